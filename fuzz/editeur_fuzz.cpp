// The line editor's engine on arbitrary keys: the first byte sets the
// screen's width, the second the message's length, the rest is typed. After
// each key the screen model must show the message and the line as if
// written in one go, with the cursor where the text before it ends; each
// line ended starts a fresh screen, the history kept.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ecran.h"
#include "src/terminal/editeur.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 256) return 0;
    std::size_t width = 4 + data[0] % 60;
    std::string message(data[1] % 90, 'm');
    // Room for the longest line: four columns a byte at most.
    std::size_t height = (message.size() + 4 * size) / width + 4;
    pupitre::terminal::editeur e;
    e.annoncer(message);
    // Tab completes with one word at times: a second Tab never lists.
    static const std::vector<std::string> un = {"L\u00e9onie"}, aucun;
    e.proposer(data[1] >= 128 ? un : aucun, (data[1] & 1) != 0);

    auto start = [&](test::Screen& screen) {
        screen = test::Screen(width, height);
        screen.write(message);
        e.commencer(width, screen.pending() ? width : screen.raw_col());
    };
    test::Screen screen(width, height);
    start(screen);
    for (std::size_t i = 2; i < size; ++i) {
        auto fait = e.recevoir(static_cast<char>(data[i]));
        // Ctrl-Y can make the line longer than the keys typed: past the
        // screen's rows, the model would scroll, and the run ends there.
        if ((message.size() + 4 * e.ligne().size()) / width + 2 >= height) return 0;
        screen.write(e.prendreSortie());
        require(!screen.unknown_sequence() && !screen.raw_bytes());
        require(e.curseur() <= e.ligne().size());
        if (fait != pupitre::terminal::editeur::resultat::enCours) {
            auto whole = test::drawn(width, message, e.ligne(), height);
            require(screen.row() == whole.row() + (whole.pending() ? 0 : 1) && screen.col() == 0);
            start(screen);
            continue;
        }
        if (e.enSuspens()) continue;
        auto whole = test::drawn(width, message, e.ligne(), height);
        auto before = test::drawn(width, message, e.ligne().substr(0, e.curseur()), height);
        require(screen.rows() == whole.rows());
        require(screen.row() == before.row() && screen.col() == before.col());
    }
    return 0;
}
