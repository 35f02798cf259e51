#ifndef PUPITRE_SRC_TERMINAL_IMITE_H
#define PUPITRE_SRC_TERMINAL_IMITE_H

#include <cstddef>
#include <string>

#include "src/terminal/brut.h"
#include "src/terminal/modele.h"

// A terminal imitated, for an essai: the keys are bytes given ahead, the
// screen a model. No system call: what it reads is there already, what it
// writes goes to the model.
namespace pupitre {
namespace terminal {

class terminalImite : public terminalBrut {
public:
    terminalImite(std::string touches, std::size_t colonnes, std::size_t lignes);

    bool entrer() override { return true; }
    void sortir() override {}
    // The next byte given; the end of input once they are all read, or the
    // wait's end where a sequence waits for its next byte. Ctrl-C is an
    // interrupt the program handles and Ctrl-Z a stop and a continuation,
    // as a terminal sends them to a program that goes on.
    lu lire(char& octet, int attente) override;
    evenement evenementVu() override;
    void ecrire(const std::string& octets) override { ecran.ecrire(octets); }
    std::size_t largeur() override { return colonnes; }
    std::size_t hauteur() override { return lignes; }
    // The screen model tells where its cursor is, past the last column as
    // the width.
    long colonneDuCurseur() override;
    void preparerSortie(const std::string&) override {}
    // With editing off, a line at a time as the terminal's own line
    // discipline gives it: echoed unless the echo is cut, Enter as a line
    // feed, Backspace taking back a character.
    std::size_t lireTel(char* place, std::size_t taille) override;

    void couperEcho(bool oui) { echo = !oui; }

    // The bytes no read has taken.
    std::string restant() const { return touches.substr(lues); }

    modeleEcran ecran;

private:
    std::string touches;
    std::size_t lues = 0;
    std::string enReserve;  // what a read in the terminal's own mode had no room for
    std::size_t colonnes, lignes;
    evenement vu = evenement::aucun;
    bool echo = true;
};

}  // namespace terminal
}  // namespace pupitre

#endif
