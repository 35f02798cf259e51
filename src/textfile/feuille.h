#ifndef PUPITRE_SRC_TEXTFILE_FEUILLE_H
#define PUPITRE_SRC_TEXTFILE_FEUILLE_H

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pupitre/textfile/feuille.h"
#include "src/textfile/decoupe.h"

namespace pupitre {
namespace detail {

// A sheet being read: where its bytes come from, the bytes read and not yet
// cut, and what its records are read with.
struct feuilleLue {
    std::string nom;
    std::ostream* messages;
    std::FILE* fichierC = nullptr;
    std::istream* flux = nullptr;

    // The bytes from `debut` to `fin` are read and not yet cut into records;
    // `toutLu` once the source has none left.
    std::vector<char> tampon;
    std::size_t debut = 0, fin = 0;
    bool toutLu = false;
    // A sheet in Windows-1252 is kept as UTF-8 once known: each piece read
    // into `brut`, then written into `tampon`.
    bool enUtf8 = false;
    std::vector<char> brut;
    // The bytes given to the cut, counted again each time it starts over:
    // the work of a read, which tests bound.
    std::size_t examines = 0;

    textfile::decoupe coupe;
    bool separateurDonne = false;
    bool avecEntetes = true;
    bool commencee = false;
    bool ouverte = false;
    // What the opening found wrong, told at the sheet's first use, where
    // the lines then go where messagesVers() says; or when it goes unused.
    enum class ouverture { bonne, absente, vide } aDire = ouverture::bonne;
    bool echec = false;
    std::size_t lignes = 1;

    std::vector<std::string> entetes;
    std::vector<std::string> entetesPlies;
    // Each name looked for that is not a header as written, with the
    // column it found (npos: none, and it was said once).
    std::vector<std::pair<std::string, std::size_t>> noms;

    // The record the loop over the sheet is on.
    ligne courante;

    ~feuilleLue();

    // Reads more of the source after what is kept; false when it had none.
    bool remplir();
    // At most `libre` bytes of the source at `place`; how many.
    std::size_t lireSource(char* place, std::size_t libre);
    void passerEnUtf8();
    // Tells what the opening found wrong, once.
    void direOuverture();
    // Reads the first line "sep=X", the separator and the header row.
    void commencer();
    bool lire(ligne& l);

    std::size_t colonne(std::string_view nom);
    // How a column is named in a line: « Note » by its header, else by the
    // spreadsheet's letters (A, B, …, AA).
    std::string nomDeColonne(std::size_t rang) const;
};

}  // namespace detail
}  // namespace pupitre

#endif
