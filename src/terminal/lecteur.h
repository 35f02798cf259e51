#ifndef PUPITRE_SRC_TERMINAL_LECTEUR_H
#define PUPITRE_SRC_TERMINAL_LECTEUR_H

#include <cstddef>
#include <deque>
#include <optional>
#include <streambuf>
#include <string>

#include "src/terminal/brut.h"
#include "src/terminal/demande.h"
#include "src/terminal/editeur.h"
#include "src/terminal/liste.h"

// Lines read through the editor at a terminal, and the buffer that stands
// behind std::cin there. The terminal itself is behind an interface
// (brut.h): the system file gives the real one, the tests a scripted one.
namespace pupitre {
namespace terminal {

// Reads lines at a terminal, one editor and its history for the process.
class lecteurDeLignes {
public:
    explicit lecteurDeLignes(terminalBrut& t) : terminal(t) {}

    // One line, without its newline, read as `d` asks; nothing at the end
    // of input (Ctrl-D on an empty line, the terminal gone). Its message is
    // what the prompt wrote before, when it is known: the editor redraws
    // its last row.
    std::optional<std::string> lire(const demande& d);
    std::optional<std::string> lire(const std::string& message, bool cache = false) {
        return lire(demande{message, cache, {}, false});
    }

    // The words of `liste` below `message`, just written, the keys read
    // until a word is chosen or the input ends for this ask. finDEntree
    // too when there is no terminal to draw on.
    selecteur::resultat choisir(selecteur& liste, const std::string& message);

    // Waits for one key, whichever it is, and shows nothing of it; false
    // at the end of input. The cursor then goes to the next row's start,
    // unless `enDebutDeRangee` says it stands there already (a message
    // that ends with its line end): no line was typed to leave a row for.
    // A key sent as an escape sequence is taken whole. The signals are
    // handled as while a line is read: the wait goes on after them.
    bool attendreUneTouche(bool enDebutDeRangee);

    // True while the terminal answers the question of the cursor's column.
    bool repond() const { return repondu; }

    // False when the last read found no terminal to edit on.
    bool surTerminal = false;

    // How long the terminal is given to tell its cursor's column, and the
    // rest of an escape sequence to arrive, in milliseconds.
    static constexpr int attenteColonne = 500;
    static constexpr int attenteSuite = 100;

    editeur edition;

private:
    std::size_t colonne(const std::string& dernierRang);
    terminalBrut::lu suivant(char& octet, int attente);

    terminalBrut& terminal;
    std::deque<char> enAvance;  // typed ahead while the column was asked
    bool repondu = true;
};

// Behind std::cin at a terminal where editing is on: each line read through
// the editor, handed over with its newline. Ctrl-D on an empty line is the
// end of input for that read only.
class tamponLigne : public std::streambuf {
public:
    explicit tamponLigne(terminalBrut& t) : lecteur(t), terminal(t) {}

    // What the next line read is asked for; once it is read, a plain line.
    void demander(demande d);

    // Reads through the terminal's own line discipline from now on.
    void couper() { actif = false; }
    bool edite() const { return actif; }
    bool tientEncore() const { return gptr() != egptr(); }
    // That, or bytes the terminal sent after the last line, read with it.
    bool resteALire() const { return tientEncore() || terminal.tientDesOctets(); }

    lecteurDeLignes lecteur;

protected:
    int_type underflow() override;

private:
    terminalBrut& terminal;
    std::string tenu;
    demande prochaine;
    bool actif = true;
};

}  // namespace terminal
}  // namespace pupitre

#endif
