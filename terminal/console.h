#ifndef PUPITRE_TERMINAL_CONSOLE_H
#define PUPITRE_TERMINAL_CONSOLE_H

#include <cstddef>
#include <streambuf>
#include <string>

#include "terminal/utf16.h"

// When standard output or standard input is a Windows console, the buffers
// below stand behind std::cout and std::cin and convert both ways. The
// console itself is behind an interface: the Windows system file gives the
// real one, the tests a scripted one, so that all of this is tested on
// every system.
namespace pupitre {
namespace terminal {

// What the buffers need of a console: writing and reading UTF-16.
class sortieConsole {
public:
    virtual ~sortieConsole() = default;
    // Shows all of `texte`; false when the console refused it.
    virtual bool ecrire(const char16_t* texte, std::size_t taille) = 0;
};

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

// Behind std::cout when standard output is a console. Nothing is kept back
// but the start of a cut sequence, so that the order with the program's
// other output holds.
class tamponEcran : public std::streambuf {
public:
    tamponEcran(sortieConsole& ecran, decodeur ansi) : console(ecran), conversion(ansi) {}
    ~tamponEcran() override { finir(); }
    // Shows what is held, as the text ends there.
    void finir();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool montrer(const char* s, std::size_t n);
    sortieConsole& console;
    versUtf16 conversion;
    std::u16string texte;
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
    versUtf8 conversion;
    std::string lu;
    bool cache = false;
    bool retourTenu = false;   // a '\r' ended the last read
    bool finAttendue = false;  // the next read is the end of input
    bool jeterLigne = false;   // the rest of a line after Ctrl-Z
};

}  // namespace terminal
}  // namespace pupitre

#endif
