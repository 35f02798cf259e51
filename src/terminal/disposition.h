#ifndef PUPITRE_SRC_TERMINAL_DISPOSITION_H
#define PUPITRE_SRC_TERMINAL_DISPOSITION_H

#include <cstddef>
#include <string>
#include <vector>

// Where text lands on a terminal of a given width, and how the cursor is
// moved there: the one layout of the line editor and of the list. A
// terminal that has just written its last column is left "past" it: the
// next character goes to the next row, and a cursor move starts from the
// row's start. A column equal to the width stands for that state.
namespace pupitre {
namespace terminal {
namespace disposition {

// How a line's characters are shown: as they are, not at all (a hidden
// answer), or each as one star, a letter with its combining marks as one.
enum class vue { claire, cachee, etoiles };

struct place {
    std::size_t rang = 0, colonne = 0;
};

// A character of a line as it is shown: bytes `debut` to `fin`, and where
// the cursor is once it is written.
struct morceau {
    std::size_t debut = 0, fin = 0;
    place apres;
};

// The characters of `ligne` written from column `depart` of the first row
// of a screen `colonnes` wide, shown as `v` says: hidden they take no
// column, as stars one each.
std::vector<morceau> decouper(const std::string& ligne, std::size_t depart, std::size_t colonnes, vue v = vue::claire);

// The same, the first `gardes` of `morceaux` kept as they are: laid out
// again from the end of the last one kept. A character's bytes are decoded
// at most three bytes past its start, so that the characters that end four
// bytes or more before a change are laid out the same after it.
void decouperDepuis(const std::string& ligne, std::vector<morceau>& morceaux, std::size_t gardes, std::size_t depart,
                    std::size_t colonnes, vue v = vue::claire);

// The rank of the character that holds byte `octet`: the first that ends
// after it, found by halves; the count of them past the end.
std::size_t rangDe(const std::vector<morceau>& morceaux, std::size_t octet);

// Where the cursor is once all of them are written, and where it stands on
// the character holding byte `octet` (the end past the last one).
place fin(const std::vector<morceau>& morceaux, std::size_t depart);
place placeDe(const std::vector<morceau>& morceaux, std::size_t octet, std::size_t depart);

// The bytes that show a character: a byte that is no valid UTF-8 as \xNN,
// a tab as ^I, a combining mark with nothing before it on a dotted circle.
std::string montrer(const morceau& m, const std::string& ligne);

// Where the next character goes: a place past the last column is the start
// of the next row.
place suivante(place p, std::size_t colonnes);

// The bytes that move the cursor from `de` to `vers` without writing.
std::string deplacement(place de, place vers, std::size_t colonnes);

// The column after `texte` written from column 0: the width itself when it
// ends on the last column.
std::size_t colonneApres(const std::string& texte, std::size_t colonnes);

}  // namespace disposition
}  // namespace terminal
}  // namespace pupitre

#endif
