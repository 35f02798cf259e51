// Arbitrary bytes read as a sheet. The first byte chooses the options (no
// header row, a separator given) and the size of the pieces the stream
// gives; the rest is the file. The reading must end, every cell be valid
// UTF-8, the line numbers grow, and the records be the same whatever the
// pieces: read whole in one piece, then in pieces of 1 to 8 bytes.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"
#include "memoire.h"
#include "pupitre/textfile/feuille.h"
#include "src/texte/utf8.h"

namespace {

using fuzz::require;

std::string readAll(const std::string& text, std::size_t piece, std::uint8_t options) {
    test::InPieces source(test::cut(text, piece));
    std::istream in(&source);
    std::ostringstream printed;
    pupitre::feuille f(in, "x");
    f.messagesVers(printed);
    if (options & 1) f.sansEntetes();
    if (options & 2) f.separateur(",;\t|"[(options >> 2) & 3]);
    std::string seen;
    for (const std::string& e : f.entetes()) {
        require(pupitre::texte::utf8::valide(e));
        seen += e + '\x1F';
    }
    std::size_t numero = 0;
    for (const pupitre::ligne& l : f) {
        require(l.numero() > numero);
        numero = l.numero();
        seen += std::to_string(numero) + ':';
        bool quelquechose = false;
        for (std::size_t i = 0; i < l.size(); ++i) {
            require(pupitre::texte::utf8::valide(l[i]));
            quelquechose = quelquechose || !l[i].empty();
            seen += l[i] + '\x1F';
        }
        require(quelquechose);
        double d = 0;
        pupitre::date j;
        if (l.size() > 0) {
            l.lire(0, d);
            l.lire(l.size() - 1, j);
            (void)l[l[0]];
        }
        seen += '\x1E';
    }
    seen += f ? "ok" : "failed";
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string whole = readAll(text, text.size() + 1, options);
    require(readAll(text, 1 + (options >> 5), options) == whole);
    return 0;
}
