/*
 * Replays a fixed string of keys to the line editor and draws the result on a model of a screen.
 * Byte-by-byte reads and whole-line reads advance the same position in that string, so either kind
 * resumes where the other stopped. A signal byte is reported in two steps: the read returns
 * signal, then evenementVu() tells which.
 */
#include "src/terminal/imite.h"

#include "src/terminal/echeance.h"

#include <algorithm>
#include <utility>

namespace pupitre {
namespace terminal {

terminalImite::terminalImite(std::string lesTouches, std::size_t lesColonnes, std::size_t lesLignes)
    : ecran(lesColonnes, lesLignes), touches(std::move(lesTouches)), colonnes(lesColonnes), lignes(lesLignes) {}

terminalBrut::lu terminalImite::lire(char& octet, int attente) {
    if (lues == touches.size()) {
        // No key will come: an ask with a time limit sees it run out now.
        echeance::epuiser();
        return attente >= 0 ? lu::delai : lu::fin;
    }
    octet = touches[lues++];
    if (octet == '\x03' || octet == '\x1a') {
        vu = octet == '\x03' ? evenement::interrompu : evenement::repris;
        return lu::signal;
    }
    return lu::octet;
}

// Reading the event clears it, so one Ctrl-C is handled once.
terminalBrut::evenement terminalImite::evenementVu() { return std::exchange(vu, evenement::aucun); }

// Never negative, so lecteurDeLignes::colonne() takes it without writing its query to the screen.
long terminalImite::colonneDuCurseur() { return static_cast<long>(ecran.passeLaFin() ? colonnes : ecran.colonne()); }

std::size_t terminalImite::lireTel(char* place, std::size_t taille) {
    std::string ligne;
    // With room for 4, "abcdef" and Enter give "abcd"; the next call finds "ef\n" here and takes
    // no key.
    ligne.swap(enReserve);
    while (ligne.empty() || ligne.back() != '\n') {
        if (lues == touches.size()) break;
        const char c = touches[lues++];
        if (c == '\x7f' || c == '\b') {
            if (!ligne.empty()) {
                ligne.pop_back();
                if (echo) ecran.ecrire("\b \b");
            }
            continue;
        }
        // Zero reads as end of input in tamponLigne; after other characters, this byte joins the
        // line.
        if (c == '\x04' && ligne.empty()) return 0;
        const bool fin = c == '\r' || c == '\n';
        ligne += fin ? '\n' : c;
        if (echo || fin) ecran.ecrire(fin ? std::string("\r\n") : std::string(1, c));
        if (fin) break;
    }
    const std::size_t n = std::min(taille, ligne.size());
    std::copy(ligne.begin(), ligne.begin() + static_cast<std::ptrdiff_t>(n), place);
    enReserve = ligne.substr(n);
    return n;
}

}  // namespace terminal
}  // namespace pupitre
