#ifndef PUPITRE_SRC_SYSTEME_SORTIE_H
#define PUPITRE_SRC_SYSTEME_SORTIE_H

#include <cstddef>
#include <streambuf>
#include <string>

#include "src/texte/utf16.h"

// Standard output at a Windows console, which takes UTF-16 whatever its
// code page: the buffer that stands behind std::cout there, and the
// routing that puts it there. The reader and the prompts both print
// through it; nothing here reads standard input. The console itself is
// behind an interface, so that this is tested on every system.
namespace pupitre {
namespace systeme {

// What the output buffer needs of a console: writing UTF-16.
class sortieConsole {
public:
    virtual ~sortieConsole() = default;
    // Shows all of `texte`; false when the console refused it.
    virtual bool ecrire(const char16_t* texte, std::size_t taille) = 0;
};

// Behind std::cout when standard output is a console. Nothing is kept back
// but the start of a cut sequence, so that the order with the program's
// other output holds.
class tamponEcran : public std::streambuf {
public:
    tamponEcran(sortieConsole& ecran, texte::decodeur ansi) : console(ecran), conversion(ansi) {}
    ~tamponEcran() override { finir(); }
    // Shows what is held, as the text ends there.
    void finir();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool montrer(const char* s, std::size_t n);
    sortieConsole& console;
    texte::versUtf16 conversion;
    std::u16string texte;
};

// Puts the console buffer behind std::cout where standard output is a
// Windows console and std::cout still writes through the standard
// library's own buffer, and the same for std::cerr and std::clog with
// standard error: at start-up, and again once turning off the stdio
// synchronisation has put the library's buffer back. Nothing is done
// elsewhere, nor when a program put a buffer of its own there.
void brancherSortie();

}  // namespace systeme
}  // namespace pupitre

#endif
