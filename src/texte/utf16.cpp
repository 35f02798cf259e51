#include "src/texte/utf16.h"

#include "src/texte/utf8.h"

namespace pupitre {
namespace texte {

namespace {

constexpr char16_t remplacement = u'\uFFFD';

void utf16(char32_t point, std::u16string& sortie) {
    if (point < 0x10000) {
        sortie += static_cast<char16_t>(point);
    } else {
        point -= 0x10000;
        sortie += static_cast<char16_t>(0xD800 + (point >> 10));
        sortie += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
}

}  // namespace

// The held bytes make a whole sequence: its code point, in UTF-16.
void versUtf16::unite(std::u16string& sortie) {
    utf16(utf8::point(tenus, nombre), sortie);
    nombre = 0;
}

// A byte that cannot go on the held sequence shows the held bytes as ANSI
// text (after the head they are continuation bytes, which start nothing),
// and is then taken afresh.
void versUtf16::ajouter(const char* octets, std::size_t taille, std::u16string& sortie) {
    for (std::size_t i = 0; i < taille; ++i) {
        auto octet = static_cast<unsigned char>(octets[i]);
        if (nombre > 0) {
            if (utf8::suiteValide(tenus[0], nombre, octet)) {
                tenus[nombre++] = octet;
                if (nombre == utf8::longueur(tenus[0])) unite(sortie);
                continue;
            }
            finir(sortie);
        }
        std::size_t n = utf8::longueur(octet);
        if (n == 1)
            sortie += static_cast<char16_t>(octet);
        else if (n == 0)
            sortie += ansi(octet);
        else
            tenus[nombre++] = octet;
    }
}

void versUtf16::finir(std::u16string& sortie) {
    for (std::size_t i = 0; i < nombre; ++i) sortie += ansi(tenus[i]);
    nombre = 0;
}

void versUtf8::ajouter(const char16_t* texte, std::size_t taille, std::string& sortie) {
    for (std::size_t i = 0; i < taille; ++i) {
        char16_t u = texte[i];
        if (haute != 0) {
            char16_t premiere = haute;
            haute = 0;
            if (u >= 0xDC00 && u <= 0xDFFF) {
                utf8::encoder(0x10000 + ((char32_t{premiere} - 0xD800) << 10) + (char32_t{u} - 0xDC00), sortie);
                continue;
            }
            utf8::encoder(remplacement, sortie);
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            haute = u;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            utf8::encoder(remplacement, sortie);
        else
            utf8::encoder(u, sortie);
    }
}

}  // namespace texte
}  // namespace pupitre
