#ifndef PUPITRE_SRC_TERMINAL_TOUCHES_H
#define PUPITRE_SRC_TERMINAL_TOUCHES_H

#include <cstddef>
#include <string>

// The keys a terminal sends, decoded from its bytes once: the control
// characters, the escape sequences of xterm, the Linux console, rxvt and
// tmux, and UTF-8 characters. What reads keys (the line editor) switches
// on the keys and never sees a byte.
namespace pupitre {
namespace terminal {

enum class touche {
    caractere,    // text to insert: one character, or a byte that starts none
    entree,       // Enter: a carriage return or a line feed
    tabulation,   // Tab
    effacement,   // Backspace, as DEL or Ctrl-H
    suppression,  // Delete
    gauche,
    droite,
    haut,
    bas,
    debut,      // Home
    fin,        // End
    motGauche,  // Ctrl-Left, Alt-Left, Alt-b
    motDroite,  // Ctrl-Right, Alt-Right, Alt-f
    controle,   // Ctrl and a letter that is none of the keys above
    echap,      // Escape alone, once nothing followed it
};

struct frappe {
    touche quoi = touche::caractere;
    char lettre = 0;    // with touche::controle, the letter in capitals: 'D' for Ctrl-D
    std::string texte;  // with touche::caractere, its bytes
};

// Bytes in, keys out. An unknown escape sequence is dropped whole, and so
// is Alt with a key it does not know; a broken one is dropped and the byte
// that broke it taken afresh.
class decodeurDeTouches {
public:
    // The keys `octet` ends: none in the middle of a sequence or of a
    // character, two when it cuts a character short (the bytes so far, as
    // they are, then its own key).
    std::size_t recevoir(unsigned char octet, frappe (&touches)[2]);

    // True in the middle of an escape sequence or of a UTF-8 character: the
    // next byte should come at once, and a driver waits only briefly for it.
    bool enSuspens() const { return etat != sequence::aucune || !caractere.empty(); }

    // No byte came after the start of a sequence: a lone Escape is the
    // Escape key, and the start of a character is given as the bytes it was.
    std::size_t delaiEcoule(frappe (&touches)[2]);

    // Forgets a sequence or a character begun, as for a new line.
    void oublier();

private:
    std::size_t libre(unsigned char octet, frappe& touche);
    std::size_t finale(char lettre, frappe& touche) const;

    enum class sequence { aucune, echap, csi, ss3 } etat = sequence::aucune;
    std::string parametres;
    std::string caractere;  // the bytes of a UTF-8 character so far
};

}  // namespace terminal
}  // namespace pupitre

#endif
