#ifndef PUPITRE_SRC_TERMINAL_BRUT_H
#define PUPITRE_SRC_TERMINAL_BRUT_H

#include <cstddef>
#include <string>

// A terminal read a byte at a time and drawn with escape codes: what the
// line editor and the list need of one. The system files give the real
// ones (a POSIX terminal, the Windows console), the tests scripted ones.
namespace pupitre {
namespace terminal {

class terminalBrut {
public:
    virtual ~terminalBrut() = default;

    enum class lu { octet, delai, fin, signal };
    // repris: the process went on after a stop; redimensionne: the window
    // changed its size.
    enum class evenement { aucun, interrompu, repris, redimensionne };

    // Raw mode for one line, with the signals watched; false when the
    // terminal is no longer one, or its mode cannot be changed.
    virtual bool entrer() = 0;
    // The terminal's own mode back, exactly as it was.
    virtual void sortir() = 0;
    // One byte, waiting at most `attente` milliseconds (forever below 0).
    // lu::signal when a signal came meanwhile: evenementVu() tells which.
    virtual lu lire(char& octet, int attente) = 0;
    virtual evenement evenementVu() = 0;
    // Writes all of `octets` at once.
    virtual void ecrire(const std::string& octets) = 0;
    virtual std::size_t largeur() = 0;
    virtual std::size_t hauteur() { return 24; }
    // The cursor's column where the terminal tells it without being asked
    // through the keys' channel (a Windows console); -1 elsewhere.
    virtual long colonneDuCurseur() { return -1; }
    // What to write if a signal stops the process or hands it to the
    // program while a line is being edited: the way to the row after it.
    virtual void preparerSortie(const std::string& octets) = 0;
    // A read of the terminal in its own mode, for when editing is off: the
    // bytes still held from a raw read first.
    virtual std::size_t lireTel(char* place, std::size_t taille) = 0;
    // True while bytes the terminal sent are held, read at once with the
    // ones before them: lire() gives the next without waiting.
    virtual bool tientDesOctets() const { return false; }
};

}  // namespace terminal
}  // namespace pupitre

#endif
