#ifndef PUPITRE_SRC_TERMINAL_CONSOLE_H
#define PUPITRE_SRC_TERMINAL_CONSOLE_H

#include <cstddef>
#include <streambuf>
#include <string>

#include "src/systeme/sortie.h"
#include "src/texte/utf16.h"

// When standard input is a Windows console, the buffer below stands behind
// std::cin and converts what is typed (standard output's is in sortie.h). The
// console itself is behind an interface: the Windows system file gives the
// real one, the tests a scripted one, so that all of this is tested on
// every system.
namespace pupitre {
namespace terminal {

// What the input buffer needs of a console: reading UTF-16.
class entreeConsole {
public:
    virtual ~entreeConsole() = default;
    // Waits for what was typed, at most `place` units: a line ended by
    // "\r\n", or a part of a longer one. Once cacher(true) was called, the
    // keys one by one instead, as they come: Enter as "\r", Backspace as
    // "\b". The count read, 0 on an error.
    virtual std::size_t lire(char16_t* texte, std::size_t place) = 0;
    // The reads that follow neither show what is typed nor edit it as a
    // line, or they do again.
    virtual void cacher(bool) {}
};

// Behind std::cin when standard input is a console: each line typed, as
// UTF-8, with "\n" for "\r\n". Ctrl-Z ends the input as the Windows runtime
// has it: what stands before it on its line is given, the rest of the line
// is dropped, and the next read finds the end of input, that read only.
// A hidden line is put together here from its keys, so that the console
// never holds it as a line of its own, nor keeps it in its history.
class tamponClavier : public std::streambuf {
public:
    explicit tamponClavier(entreeConsole& clavier) : console(clavier) {}
    void cacher(bool oui) {
        cache = oui;
        console.cacher(oui);
    }
    bool cachee() const { return cache; }

protected:
    int_type underflow() override;

private:
    // One read of the console into `lu`; false on an error.
    bool remplir();
    // The keys of a hidden line up to Enter, as the console gives a line;
    // false on an error.
    bool lireCachee(std::u16string& ligne);
    std::u16string tapees;  // keys read after the Enter of a hidden line
    entreeConsole& console;
    texte::versUtf8 conversion;
    std::string lu;
    bool cache = false;
    bool retourTenu = false;   // a '\r' ended the last read
    bool finAttendue = false;  // the next read is the end of input
    bool jeterLigne = false;   // the rest of a line after Ctrl-Z
};

// Keys held from a raw read of the console, as UTF-8, given as its own line
// input gives a line once editing is off: their first line, its "\r" made
// "\n", or all of them when no Enter is among them; Ctrl-Z at the line's
// start ends the input instead, and its line goes. What is taken leaves
// `tenues`; false at that end.
bool ligneTenue(std::string& tenues, std::string& ligne);

}  // namespace terminal
}  // namespace pupitre

#endif
