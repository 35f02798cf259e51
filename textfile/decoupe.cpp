/*
 * Cuts delimited text into records and cells from a range of bytes, and brings cells holding bytes
 * outside ASCII to UTF-8. Each call to lire reads one record into the caller's vector and passes
 * each finished cell to finirCase. The encoding guessed at the first cell that needs it stays in
 * code and governs the later ones. A range that stops before the record's end is certain gives
 * incomplet; suite is then not set, so the record has to be read again from its start with more
 * bytes.
 */
#include "textfile/decoupe.h"

#include "texte/cp1252.h"
#include "texte/utf8.h"

namespace pupitre {
namespace detail {

namespace {

bool lanceFormule(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// The first byte outside ASCII decides: a valid UTF-8 sequence there means
// UTF-8, anything else the Windows code page.
encodage deviner(const std::string& cellule) {
    for (std::size_t i = 0; i < cellule.size(); ++i) {
        if (static_cast<unsigned char>(cellule[i]) < 0x80) continue;
        char32_t p = 0;
        return texte::utf8::decoder(cellule.data() + i, cellule.size() - i, p) ? encodage::utf8 : encodage::cp1252;
    }
    // Reached only for pure ASCII text, which finirCase does not pass here.
    return encodage::inconnu;
}

}  // namespace

// Leading apostrophes are looked through, so "''=1" counts; an empty text or apostrophes alone do
// not.
bool formule(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == '\'') ++i;
    return i < texte.size() && lanceFormule(texte[i]);
}

void decoupe::finirCase(std::string& cellule, bool horsAscii, bool defendue) {
    if (horsAscii) {
        if (code == encodage::inconnu) code = deviner(cellule);
        std::string converti;
        if (code == encodage::cp1252) {
            texte::cp1252::versUtf8(cellule.data(), cellule.size(), converti);
            cellule.swap(converti);
        } else if (!texte::utf8::valide(cellule)) {
            texte::utf8::reparer(cellule.data(), cellule.size(), converti);
            cellule.swap(converti);
        }
    }
    // One apostrophe goes, and only before a formula: "'=1" becomes "=1", "''=1" becomes "'=1",
    // and "'abc" stays whole.
    if (!cellule.empty() && cellule[0] == '\'' && (defendue || formule(std::string_view(cellule).substr(1))))
        cellule.erase(0, 1);
}

decoupe::resultat decoupe::lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases,
                                std::size_t& nombre, const char*& suite, std::size_t& lignes) {
    nombre = 0;
    lignes = 0;
    if (debut == fin) return toutLu ? rien : incomplet;
    const char sep = separateur;
    const char* p = debut;
    for (;;) {
        // Strings from earlier records are reused, so cases may be longer than the record: only
        // the first nombre entries belong to it.
        if (nombre == cases.size()) cases.emplace_back();
        std::string& cellule = cases[nombre++];
        // The OR of the cell's bytes reaches 0x80 as soon as one of them is outside ASCII.
        unsigned char haut = 0;
        bool defendue = false;
        if (p != fin && *p == '"') {
            cellule.clear();
            ++p;
            for (;;) {
                const char* morceau = p;
                while (p != fin && *p != '"' && *p != '\r' && *p != '\n') haut |= static_cast<unsigned char>(*p++);
                cellule.append(morceau, p);
                if (p == fin) return toutLu ? guillemetOuvert : incomplet;
                if (*p == '"') {
                    // The next byte decides between a doubled quote and the closing one, so it
                    // must be in the range.
                    if (p + 1 == fin && !toutLu) return incomplet;
                    if (p + 1 != fin && p[1] == '"') {
                        cellule += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                // A line break in a cell: "\r\n" and a lone "\r" are "\n".
                if (*p == '\r') {
                    if (p + 1 == fin && !toutLu) return incomplet;
                    if (p + 1 != fin && p[1] == '\n') ++p;
                    // Noted before the "\r" is stored as "\n", which formule does not recognise as
                    // a formula start.
                    defendue = defendue || (!cellule.empty() && cellule.find_first_not_of('\'') == std::string::npos);
                }
                ++p;
                ++lignes;
                cellule += '\n';
            }
            // What follows the closing quote, up to the separator, is text.
            const char* reste = p;
            while (p != fin && *p != sep && *p != '\n' && *p != '\r') haut |= static_cast<unsigned char>(*p++);
            cellule.append(reste, p);
        } else {
            const char* texte = p;
            while (p != fin && *p != sep && *p != '\n' && *p != '\r') haut |= static_cast<unsigned char>(*p++);
            cellule.assign(texte, p);
        }
        // A separator at the very end still yields an empty last cell: "a;" gives two.
        if (p == fin) {
            if (!toutLu) return incomplet;
            finirCase(cellule, haut >= 0x80, defendue);
            suite = p;
            return enregistrement;
        }
        if (*p == sep) {
            ++p;
            finirCase(cellule, haut >= 0x80, defendue);
            continue;
        }
        if (*p == '\r') {
            // Ending the record here would leave a following "\n" to be read as an extra empty
            // record.
            if (p + 1 == fin && !toutLu) return incomplet;
            if (p + 1 != fin && p[1] == '\n') ++p;
        }
        finirCase(cellule, haut >= 0x80, defendue);
        suite = p + 1;
        ++lignes;
        return enregistrement;
    }
}

char compterSeparateurs(const char* debut, const char* fin, bool toutLu, bool& incomplet) {
    std::size_t points = 0, tabulations = 0, virgules = 0;
    bool guillemets = false;
    incomplet = false;
    const char* p = debut;
    for (; p != fin; ++p) {
        const char c = *p;
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == '"') guillemets = !guillemets;
        if (guillemets) continue;
        if (c == '\n' || c == '\r') break;
        points += c == ';';
        tabulations += c == '\t';
        virgules += c == ',';
    }
    if (p == fin && !toutLu) {
        incomplet = true;
        return 0;
    }
    if (points == 0 && tabulations == 0 && virgules == 0) return 0;
    // Ties go to the semicolon, then the tab: "a;1,5;2,5" has two semicolons and two commas, and
    // gives ';'.
    if (points >= tabulations && points >= virgules) return ';';
    return tabulations >= virgules ? '\t' : ',';
}

}  // namespace detail
}  // namespace pupitre
