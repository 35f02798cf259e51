/*
 * Holds one deadline on a steady clock, which shortens the waits asked for, and a flag that
 * callers set and that outlasts the deadline until the next start.
 */
#include "src/terminal/echeance.h"

#include <optional>

namespace pupitre {
namespace terminal {
namespace echeance {

namespace {

std::optional<horloge::time_point> fin;
bool vue = false;

}  // namespace

void commencer(std::chrono::milliseconds duree) {
    vue = false;
    if (duree.count() < 0)
        fin.reset();
    else
        fin = horloge::now() + duree;
}

void finir() { fin.reset(); }

void epuiser() {
    // With no limit set, this does nothing.
    if (fin) fin = horloge::now();
}

int attente(int voulue) {
    if (!fin) return voulue;
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(*fin - horloge::now()).count();
    // Rounded up, so that a wait never ends a millisecond early.
    const long long ms = reste <= 0 ? 0 : reste + 1;
    // With `ms` at 1501, a wait of 200 stays 200, while -1, forever, becomes 1501.
    if (voulue >= 0 && voulue < ms) return voulue;
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

bool epuisee() { return fin && horloge::now() >= *fin; }

void noterEcoulee() { vue = true; }
bool ecoulee() { return vue; }

}  // namespace echeance
}  // namespace terminal
}  // namespace pupitre
