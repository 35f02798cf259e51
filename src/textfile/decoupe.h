#ifndef PUPITRE_SRC_TEXTFILE_DECOUPE_H
#define PUPITRE_SRC_TEXTFILE_DECOUPE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A spreadsheet's records cut from bytes, with no I/O of its own: the
// reader gives what it has read, and reads more when a record does not end
// within it.
namespace pupitre {
namespace textfile {

class balayage;

// utf8Fait: the bytes were Windows-1252, written as UTF-8 before the cut,
// which then need not check them.
enum class encodage { inconnu, utf8, cp1252, utf8Fait };

struct decoupe {
    char separateur = ';';
    // Decided by the first byte outside ASCII, for the whole file.
    encodage code = encodage::inconnu;

    enum resultat {
        enregistrement,   // a record, its cells in cases[0, nombre)
        incomplet,        // its end is not within the bytes given yet
        guillemetOuvert,  // a quote opened and the bytes ended
        rien              // no byte left at all
    };

    // One record from `debut`, as UTF-8 cells (the byte at `fin` must be a
    // line end, which ends the scan of a cell): a cell in quotes holds the
    // separator, "" for a quote and line breaks (given as "\n"); a record
    // ends at "\r\n", "\n", a lone "\r" or the end when `toutLu` says that
    // nothing follows `fin`. On a record, `suite` is where the next starts
    // and `lignes` how many line ends it took, those inside its cells too;
    // on a quote never closed, how many came before the quote opened.
    // The strings of `cases` are reused from one record to the next.
    resultat lire(const char* debut, const char* fin, bool toutLu, std::vector<std::string>& cases, std::size_t& nombre,
                  const char*& suite, std::size_t& lignes);

private:
    std::string converti;

    // What a cell's bytes were found to hold: bytes outside ASCII (`haut`),
    // an apostrophe at its start, and a carriage return, given as "\n",
    // after its first apostrophes (`defendue`).
    struct caseLue {
        bool haut = false;
        bool apostrophe = false;
        bool defendue = false;
    };
    resultat lireEntreGuillemets(balayage& b, const char*& p, const char* fin, bool toutLu, std::string& cellule,
                                 caseLue& lue, std::size_t& lignes);
    resultat simples(const balayage& b, const char* debut, const char* fin, bool toutLu, std::uint32_t* bords,
                     std::size_t n, const char* bout, std::vector<std::string>& cases, std::size_t& nombre,
                     const char*& suite, std::size_t& lignes);
    resultat finirEnregistrement(const balayage& b, const char* debut, const char* fin, const char* bout,
                                 std::vector<std::string>& cases, std::size_t nombre, const char*& suite,
                                 std::size_t& lignes);
    void finirCase(std::string& cellule, bool horsAscii, bool defendue = false);
    void reparer(std::vector<std::string>& cases, std::size_t nombre);
};

// The separator a record uses: the one of ';', tab and ',' that stands
// most often between its cells in the record from `debut`, each counted
// as quoting cuts the record with it (ties in that order); 0 when none
// does; `incomplet` when the record does not end within the bytes.
char compterSeparateurs(const char* debut, const char* fin, bool toutLu, bool& incomplet);

}  // namespace textfile
}  // namespace pupitre

#endif
