#ifndef PUPITRE_CONSOLE_AFFICHAGE_H
#define PUPITRE_CONSOLE_AFFICHAGE_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../texte/date.h"
#include "../texte/virgule.h"

// What a program shows: widths counted as a terminal shows the text, and
// values padded to a column.
namespace pupitre {

// The columns a terminal gives `texte` (UTF-8): a combining mark takes
// none, an East-Asian wide character two, a control character none, a byte
// that is no valid UTF-8 one. largeur("Élève") is 5, whether its accents
// are one code point each or a letter and a mark.
std::size_t largeur(const std::string& texte);

// The characters of `texte`: its code points, a byte that is no valid
// UTF-8 counting as one. caracteres("çœur") is 4.
std::size_t caracteres(const std::string& texte);

// Where a value stands in its column.
enum alignement { aGauche, aDroite, auCentre };

namespace detail {
// A value shown in a column or in a table's cell: text as it is; a number,
// a truth value, a date or a time as the stream it goes to writes it, in its locale
// (14,5 with virguleDecimale()).
struct valeur {
    enum class genre { texte, entier, naturel, reel, reelLong, booleen, jour, horaire };
    genre quoi = genre::texte;
    std::string texte;
    long long entier = 0;
    unsigned long long naturel = 0;
    double reel = 0;
    long double reelLong = 0;
    bool vrai = false;
    date jour;
    heure horaire;
};

// Text and a character as text; every number type, a bool, a date and a time as
// what they are.
template <typename T>
valeur valeurDe(const T& v) {
    valeur x;
    using genre = valeur::genre;
    if constexpr (std::is_same_v<T, date>) {
        x.quoi = genre::jour;
        x.jour = v;
    } else if constexpr (std::is_same_v<T, heure>) {
        x.quoi = genre::horaire;
        x.horaire = v;
    } else if constexpr (std::is_same_v<T, char>) {
        x.texte = std::string(1, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        x.quoi = genre::booleen;
        x.vrai = v;
    } else if constexpr (std::is_same_v<T, long double>) {
        x.quoi = genre::reelLong;
        x.reelLong = v;
    } else if constexpr (std::is_floating_point_v<T>) {
        x.quoi = genre::reel;
        x.reel = v;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        x.quoi = genre::entier;
        x.entier = v;
    } else if constexpr (std::is_integral_v<T>) {
        x.quoi = genre::naturel;
        x.naturel = v;
    } else {
        x.texte = std::string(v);
    }
    return x;
}

// A value to write padded to `largeur` columns.
struct enColonne {
    valeur v;
    std::size_t largeur;
    alignement cote;
};
std::ostream& operator<<(std::ostream& sortie, const enColonne& c);

template <typename T>
constexpr bool estMontrable = std::is_arithmetic_v<T> || std::is_same_v<T, date> || std::is_same_v<T, heure> ||
                              std::is_convertible_v<const T&, std::string>;
}  // namespace detail

// `valeur` padded with spaces to `largeur` columns, as a terminal counts
// them, on the side `cote` says; a longer value is written whole, never
// cut. Text, a character, every number type, pupitre::date and pupitre::heure:
//     std::cout << pupitre::colonne("Élève", 12) << pupitre::colonne(14.5, 6, pupitre::aDroite);
template <typename T>
detail::enColonne colonne(const T& valeur, std::size_t largeur, alignement cote = aGauche) {
    static_assert(
        detail::estMontrable<T>,
        "colonne(valeur, largeur) : un texte, un caractere, un nombre, une pupitre::date ou une pupitre::heure");
    return {detail::valeurDe(valeur), largeur, cote};
}

// Colours and styles, written as stream manipulators:
//     std::cout << pupitre::rouge << "Refusé" << pupitre::normal << "\n";
// They write their escape code only to standard output or standard error,
// where it shows: at a terminal (a Windows console through its virtual
// terminal mode), or wherever CLICOLOR_FORCE (not "0") or FORCE_COLOR is
// set; never with NO_COLOR set to a non-empty value, nor with TERM=dumb,
// nor to any other stream. normal ends every colour and style.
std::ostream& rouge(std::ostream& sortie);
std::ostream& vert(std::ostream& sortie);
std::ostream& jaune(std::ostream& sortie);
std::ostream& bleu(std::ostream& sortie);
std::ostream& magenta(std::ostream& sortie);
std::ostream& cyan(std::ostream& sortie);
std::ostream& gras(std::ostream& sortie);
std::ostream& souligne(std::ostream& sortie);
std::ostream& normal(std::ostream& sortie);

// True when the manipulators above write their codes to `sortie`.
bool couleursSur(std::ostream& sortie);

namespace detail {
struct accesTableau;
}  // namespace detail

// How a table is drawn: with box characters (┌─┬┐│├┼┤└┴┘), with +, - and |,
// or with no border, the columns apart by two spaces and a rule under the
// header. Box characters become ASCII where TERM=dumb.
enum bordure { boites, ascii, aucune };

// A header row, then rows, printed with every column as wide as its widest
// cell as a terminal counts it:
//     pupitre::tableau t({"Élève", "Note", "Appréciation"});
//     t.ajouter("Léa", 14.5, "Très bien");
//     std::cout << t;
// Text is on the left; numbers, whether given as numbers or as text that is
// one, are on the right, lined up on their decimal separator, and written
// as the stream writes them, in its locale; dates too. A cell holding a
// line break shows on several rows of its column. Printed to standard
// output at a terminal, the table fits the terminal's width: the widest
// text columns wrap between words, a word longer than its column is cut
// with "…", numbers never wrap. Anywhere else nothing wraps. A row with fewer cells
// than the header has empty ones. The header is bold where colours are
// written (see couleursSur).
class tableau {
public:
    explicit tableau(std::vector<std::string> entetes);

    // One row, a cell a value: text, a character, every number type,
    // pupitre::date, pupitre::heure.
    template <typename... Valeurs>
    tableau& ajouter(const Valeurs&... valeurs) {
        std::vector<detail::valeur> rangee;
        rangee.reserve(sizeof...(valeurs));
        (rangee.push_back(celluleDe(valeurs)), ...);
        lignes.push_back(std::move(rangee));
        return *this;
    }
    // One row of text cells.
    tableau& ajouter(const std::vector<std::string>& cellules);

    tableau& bordures(bordure b) & {
        style = b;
        return *this;
    }
    [[nodiscard]] tableau&& bordures(bordure b) && { return std::move(bordures(b)); }

    std::size_t nombreDeLignes() const { return lignes.size(); }

    friend std::ostream& operator<<(std::ostream& sortie, const tableau& t);

private:
    friend struct detail::accesTableau;

    // A truth value is written oui or non.
    template <typename T>
    static detail::valeur celluleDe(const T& valeur) {
        static_assert(detail::estMontrable<T>,
                      "tableau::ajouter : un texte, un caractere, un nombre, une pupitre::date ou une pupitre::heure "
                      "par cellule");
        if constexpr (std::is_same_v<T, bool>)
            return detail::valeurDe(std::string(valeur ? "oui" : "non"));
        else
            return detail::valeurDe(valeur);
    }

    std::vector<std::string> entetes;
    std::vector<std::vector<detail::valeur>> lignes;
    bordure style = boites;
};

// A progress row on standard error, so that standard output can go to a
// pipe:
//     pupitre::progression p("Lecture", total);
//     for (...) { ...; p.avancer(); }
// At a terminal (a Windows console too), one row drawn again at most ten
// times a second: the label, a bar, the percentage, "4 500/10 000" and,
// once it can be told, the time left ("reste 3 s"). Lines of the program's
// written with ecrire() appear above it, on standard output. Off a
// terminal nothing is drawn; with journal(), a plain line each tenth of the
// way. terminer(), or the destructor, draws the row as it ends and goes to
// the next line.
class progression {
public:
    progression(std::string libelle, std::size_t total);
    ~progression();
    progression(const progression&) = delete;
    progression& operator=(const progression&) = delete;

    // `n` more done. The clock is read only every few steps: most calls
    // only count.
    void avancer(std::size_t n = 1) {
        fait += n;
        if (fait >= seuil) suivre();
    }

    // A line of the program's, with its line end added, on standard output,
    // above the row.
    void ecrire(const std::string& texte);

    // Off a terminal, a line on standard error each tenth of the way:
    // "Lecture : 30 % (3 000/10 000)".
    progression& journal() &;
    [[nodiscard]] progression&& journal() && { return std::move(journal()); }

    void terminer();

private:
    void suivre();
    void dessiner(long long maintenant, bool fin);
    void noter(bool fin);

    std::string libelle;
    std::size_t total;
    std::size_t fait = 0;
    std::size_t seuil = 0;  // the count at which the clock is read again
    std::size_t pas = 1;    // how many steps there are between two readings
    bool aLEcran = false;
    bool avecJournal = false;
    bool fini = false;
    std::size_t dixiemes = 0;                    // the tenths already written to the journal
    std::size_t montree = 0;                     // the columns of the row last drawn
    long long debut = 0, dessinee = 0, lue = 0;  // times, in nanoseconds
};

}  // namespace pupitre

#endif
