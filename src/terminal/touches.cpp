/*
 * Turns a terminal's bytes into keys, one byte per call, with the state kept between calls in
 * etat, parametres and caractere. recevoir() first finishes or cuts short a pending UTF-8
 * character, then steps through an escape sequence, and hands what belongs to neither to libre().
 * A sequence's final byte goes to finale(), which reads the parameters gathered before it. Since a
 * lone Escape looks like the start of a sequence, the caller must call delaiEcoule() when no byte
 * follows.
 */
#include "src/terminal/touches.h"

#include "src/texte/utf8.h"

namespace pupitre {
namespace terminal {

namespace {

constexpr unsigned char echap = 0x1b;

bool imprimable(unsigned char o) { return o >= 0x20 && o < 0x7f; }
bool finaleDeSequence(unsigned char o) { return o >= 0x40 && o <= 0x7e; }

// Returns the count of keys written, so that callers can return it as it is or add it to theirs.
std::size_t une(frappe& f, touche quoi) {
    f = frappe{quoi, 0, {}};
    return 1;
}

}  // namespace

// parametres may stay as it is: both ways into finale() clear it first.
void decodeurDeTouches::oublier() {
    etat = sequence::aucune;
    caractere.clear();
}

std::size_t decodeurDeTouches::delaiEcoule(frappe (&touches)[2]) {
    const bool seul = etat == sequence::echap;
    etat = sequence::aucune;
    if (seul && caractere.empty()) {
        touches[0] = frappe{touche::echap, 0, {}};
        return 1;
    }
    if (caractere.empty()) return 0;
    touches[0] = frappe{touche::caractere, 0, {}};
    touches[0].texte.swap(caractere);
    return 1;
}

// A character is begun only by libre(), with etat back at aucune, so the two kinds of pending
// input never overlap and two slots are enough.
std::size_t decodeurDeTouches::recevoir(unsigned char o, frappe (&touches)[2]) {
    std::size_t n = 0;
    if (!caractere.empty()) {
        auto tete = static_cast<unsigned char>(caractere[0]);
        if (texte::utf8::suiteValide(tete, caractere.size(), o)) {
            caractere += static_cast<char>(o);
            if (caractere.size() < texte::utf8::longueur(tete)) return 0;
            touches[0] = frappe{touche::caractere, 0, {}};
            touches[0].texte.swap(caractere);
            return 1;
        }
        // The byte cuts the character short: 0xC3 then 'a' gives the lone 0xC3 in touches[0] and
        // 'a' in touches[1], and 2 is returned.
        n = delaiEcoule(touches);
    }
    switch (etat) {
        case sequence::aucune:
            break;
        case sequence::echap:
            // Reset before the byte is judged, because a break below leads to libre(), which may
            // itself open a new sequence.
            etat = sequence::aucune;
            if (o == '[') {
                etat = sequence::csi;
                parametres.clear();
                return n;
            }
            if (o == 'O') {
                etat = sequence::ss3;
                return n;
            }
            if (o == echap) {
                etat = sequence::echap;
                return n;
            }
            if (o == 'b') return n + une(touches[n], touche::motGauche);
            if (o == 'f') return n + une(touches[n], touche::motDroite);
            if (imprimable(o)) return n;  // Alt and a key: dropped
            break;
        case sequence::csi:
            if (o >= 0x20 && o <= 0x3f) {
                // Bytes past the sixteenth are swallowed but not kept, which bounds the string;
                // one that long matches no parameters finale() knows.
                if (parametres.size() < 16) parametres += static_cast<char>(o);
                return n;
            }
            etat = sequence::aucune;
            if (finaleDeSequence(o)) return n + finale(static_cast<char>(o), touches[n]);
            break;
        case sequence::ss3:
            etat = sequence::aucune;
            if (finaleDeSequence(o)) {
                // Without this, the "1;5" left by an earlier Ctrl-Right would turn a plain ESC O C
                // into motDroite.
                parametres.clear();
                return n + finale(static_cast<char>(o), touches[n]);
            }
            break;
    }
    return n + libre(o, touches[n]);
}

// A byte outside any sequence.
std::size_t decodeurDeTouches::libre(unsigned char o, frappe& f) {
    if (o >= 0x80 && texte::utf8::longueur(o) >= 2) {
        caractere = static_cast<char>(o);
        return 0;
    }
    if (o >= 0x80 || imprimable(o)) {
        f = frappe{touche::caractere, 0, std::string(1, static_cast<char>(o))};
        return 1;
    }
    switch (o) {
        case echap:
            etat = sequence::echap;
            return 0;
        case '\t':
            return une(f, touche::tabulation);
        case '\n':
        case '\r':
            // The byte itself is kept, so the reader can tell a carriage return from a line feed.
            f = frappe{touche::entree, static_cast<char>(o), {}};
            return 1;
        case 0x08:  // Ctrl-H
        case 0x7f:
            return une(f, touche::effacement);
        default:
            // Only bytes below 0x20 get here: 0x04 + 0x40 is 0x44, 'D'.
            f = frappe{touche::controle, static_cast<char>(o + 0x40), {}};
            return 1;
    }
}

// The key a sequence stands for, from its final byte and its parameters:
// the arrows, Home and End alone or, for Left and Right, with Ctrl or Alt
// ("1;5", "1;3", and the short "5" and "3"); Home, End and Delete as "~"
// sequences. Any other is dropped.
std::size_t decodeurDeTouches::finale(char lettre, frappe& f) const {
    bool simple = parametres.empty() || parametres == "1";
    // "3" counts as a modifier only before C or D; before '~' it is Delete.
    bool modifiee = parametres == "1;5" || parametres == "1;3" || parametres == "5" || parametres == "3";
    switch (lettre) {
        case 'A':
            return simple ? une(f, touche::haut) : 0;
        case 'B':
            return simple ? une(f, touche::bas) : 0;
        case 'C':
            return simple ? une(f, touche::droite) : modifiee ? une(f, touche::motDroite) : 0;
        case 'D':
            return simple ? une(f, touche::gauche) : modifiee ? une(f, touche::motGauche) : 0;
        case 'H':
            return simple ? une(f, touche::debut) : 0;
        case 'F':
            return simple ? une(f, touche::fin) : 0;
        case '~':
            if (parametres == "1" || parametres == "7") return une(f, touche::debut);
            if (parametres == "4" || parametres == "8") return une(f, touche::fin);
            if (parametres == "3") return une(f, touche::suppression);
            return 0;
        default:
            return 0;
    }
}

}  // namespace terminal
}  // namespace pupitre
