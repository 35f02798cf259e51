#ifndef PUPITRE_TERMINAL_TERMINAL_H
#define PUPITRE_TERMINAL_TERMINAL_H

#include <cstddef>
#include <streambuf>
#include <string>

// The program's text is UTF-8; a Windows console speaks UTF-16 whatever its
// code page. When standard output or standard input is such a console, the
// buffers below stand behind std::cout and std::cin and convert both ways.
// Everything here but the console itself is portable, and is tested on
// every system against a scripted console.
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
    // "\r\n", or a part of a longer one. The count read, 0 on an error.
    virtual std::size_t lire(char16_t* texte, std::size_t place) = 0;
    // The reads that follow show what is typed, or do not.
    virtual void cacher(bool) {}
};

// How the ANSI code page shows a byte that is not part of valid UTF-8.
using decodeur = char16_t (*)(unsigned char octet);

// True when `texte` is valid UTF-8 from end to end.
bool utf8Valide(const std::string& texte);

// UTF-8 to UTF-16, a write at a time. A sequence cut between two writes is
// held until the rest comes; a byte that belongs to no valid sequence is
// shown as the ANSI code page has it.
class versUtf16 {
public:
    explicit versUtf16(decodeur pourAnsi) : ansi(pourAnsi) {}
    void ajouter(const char* octets, std::size_t taille, std::u16string& sortie);
    // The end of the text: what is still held is no valid sequence.
    void finir(std::u16string& sortie);

private:
    void unite(std::u16string& sortie);
    decodeur ansi;
    unsigned char tenus[4] = {};
    std::size_t nombre = 0;
};

// UTF-16 to UTF-8, a read at a time: the first half of a pair cut between
// two reads is held. A half without its other half is U+FFFD.
class versUtf8 {
public:
    void ajouter(const char16_t* texte, std::size_t taille, std::string& sortie);

private:
    char16_t haute = 0;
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
class tamponClavier : public std::streambuf {
public:
    explicit tamponClavier(entreeConsole& clavier) : console(clavier) {}
    void cacher(bool oui) { console.cacher(oui); }

protected:
    int_type underflow() override;

private:
    // One read of the console into `lu`; false on an error.
    bool remplir();
    entreeConsole& console;
    versUtf8 conversion;
    std::string lu;
    bool retourTenu = false;   // a '\r' ended the last read
    bool finAttendue = false;  // the next read is the end of input
    bool jeterLigne = false;   // the rest of a line after Ctrl-Z
};

// Puts the console buffers behind std::cout and std::cin where these are a
// console and still read or write through the standard library's own
// buffers: at start-up, and again once turning off the stdio
// synchronisation has put the library's buffers back. Nothing is done
// elsewhere, nor when a program put a buffer of its own there.
void brancher();

// True when `tampon` reads the process's standard input: the buffer std::cin
// started with, one the standard library put there later, the console's, or
// the line editor's.
bool entreeStandard(std::streambuf* tampon);

// At a terminal where lines are edited, `message` was just written: the
// next line is edited after it, and a redraw shows its last row.
void annoncer(const std::string& message);

// Lines are no longer edited, for the rest of the process: std::cin reads
// the terminal as its line discipline gives it.
void sansEdition();

// The next line std::cin reads is not shown, where standard input is a
// terminal or a Windows console; montrerLesLignes() once it is read. Its
// newline still shows.
void cacherLaLigne();
void montrerLesLignes();

}  // namespace terminal
}  // namespace pupitre

#endif
