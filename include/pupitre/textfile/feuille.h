#ifndef PUPITRE_TEXTFILE_FEUILLE_H
#define PUPITRE_TEXTFILE_FEUILLE_H

#include <cstddef>
#include <fstream>
#include <iosfwd>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../texte/date.h"

namespace pupitre {

class feuille;

namespace detail {
struct feuilleLue;
// The state of a sheet being read, for the tests of its parts.
const feuilleLue* etatDe(const feuille& f);

// T itself, where it is not to be deduced: the bounds of a read take the
// target's type, lire("Note", note, 0, 20) with a double note.
template <typename T>
struct meme {
    using type = T;
};
template <typename T>
using leMeme = typename meme<T>::type;
}  // namespace detail

// One record of a spreadsheet: its cells, as UTF-8 text, found by their
// number (from 0) or by their column's header. A record shorter than the
// header row has its missing cells empty.
//
// A record refers to the sheet it was read from, for the headers and the
// lines it prints: use it while the sheet is there.
class ligne {
public:
    std::size_t size() const { return nombre; }

    // The cell, or an empty one past the record's end.
    const std::string& operator[](std::size_t rang) const { return rang < nombre ? cases[rang] : vide(); }

    // The cell of the column whose header is `entete`: as written, else
    // ignoring letter case, accents and surrounding blanks ("prenom" finds
    // "Prénom"). An unknown header gives an empty cell, and one line per
    // name and sheet on its output:
    //   colonne « Classe » absente de 3A.csv (colonnes : Nom, Prénom, Note)
    const std::string& operator[](std::string_view entete) const;

    // The file's line where the record starts, from 1.
    std::size_t numero() const { return debut; }

    std::vector<std::string> cellules() const;

    // The cell read as a value of type T: every number type (with a comma
    // or a point before the decimals, blanks around, digits in groups of
    // three after a space, a no-break space or a narrow no-break space:
    // "1 234,5"), std::string, pupitre::date (jj/mm/aaaa as the date
    // prompt takes it, or aaaa-mm-jj) or pupitre::heure (14h30, 14:30 as the
    // time prompt takes them, or 14:30:00 as a spreadsheet writes it). On
    // failure, the target holds the neutral value (0, "", date{0, 0, 0},
    // heure{0, 0}) and one line goes to the sheet's output:
    //   3A.csv:4: colonne « Note » : nombre réel attendu au lieu de « abs »
    // Returns whether the value was read.
    template <typename T>
    bool lire(std::string_view entete, T& cible) const;
    template <typename T>
    bool lire(std::size_t rang, T& cible) const;

    // The same, for a number, a date or a time that must lie from `min` to `max`,
    // both included. A value read outside them is refused as a failure is,
    // the target then neutral, with one line:
    //   3A.csv:4: colonne « Note » : 25 hors de 0 à 20
    template <typename T>
    bool lire(std::string_view entete, T& cible, detail::leMeme<T> min, detail::leMeme<T> max) const;
    template <typename T>
    bool lire(std::size_t rang, T& cible, detail::leMeme<T> min, detail::leMeme<T> max) const;

private:
    friend struct detail::feuilleLue;

    template <typename T>
    bool lireCase(std::size_t rang, T& cible) const;
    template <typename T>
    bool lireEnEntier(std::size_t rang, T& cible) const;
    template <typename T>
    bool dansLesBornes(std::size_t rang, T& cible, const T& min, const T& max) const;
    static const std::string& vide();

    std::vector<std::string> cases;
    std::size_t nombre = 0;
    std::size_t debut = 0;
    detail::feuilleLue* source = nullptr;
};

// Reads a spreadsheet's CSV export as it comes: its separator, its encoding
// and its header row found.
//
//     pupitre::feuille classe("3A.csv");
//     for (const pupitre::ligne& l : classe)
//         std::cout << l["Nom"] << '\n';
//
// - The separator: the one a first line "sep=X" names (that line is no
//   record); else the one given with separateur(); else the one of ';',
//   tab and ',' seen most often outside quotes in the first record, ';'
//   when none is.
// - The encoding: a UTF-8 byte order mark is passed over. The first byte
//   outside ASCII decides for the whole file: a valid UTF-8 sequence means
//   UTF-8 (a byte that is not is then read as U+FFFD); anything else means
//   Windows-1252, as a spreadsheet's plain CSV is written on Windows, and
//   the cells are converted. Cells are always UTF-8.
// - Records end at "\r\n", "\n" or a lone "\r"; a record of empty cells
//   only (";;;;") or an empty line is passed over.
// - A quote never closed is told with the line where it opened, and the
//   reading stops.
//
// The lines it prints go to standard output, as the text-file reader's do,
// or where messagesVers() says.
class feuille {
public:
    // An absent or empty file is told in the text-file reader's words, at
    // the sheet's first use (its test, separateur(), entetes(), lire(), the
    // loop), so that messagesVers() called before applies; or when the
    // sheet goes, unused.
    explicit feuille(std::string nom);
    // A stream is read as a file is: a pipe record by record as it comes.
    // `nom` names it in the lines printed.
    explicit feuille(std::istream& entree, std::string nom = "<entrée>");
    ~feuille();
    // Moved, never copied.
    feuille(feuille&& autre) noexcept;
    feuille& operator=(feuille&& autre) noexcept;

    // False when the file is absent or empty, or once a quote was never
    // closed or the file could not be read to its end.
    explicit operator bool() const;

    // Before the first record: the separator to use, records only with no
    // header row, and where the lines go (a stream that outlives the
    // sheet). Each returns the sheet.
    feuille& separateur(char separateur) &;
    [[nodiscard]] feuille&& separateur(char c) && { return std::move(separateur(c)); }
    feuille& sansEntetes() &;
    [[nodiscard]] feuille&& sansEntetes() && { return std::move(sansEntetes()); }
    feuille& messagesVers(std::ostream& sortie) &;
    [[nodiscard]] feuille&& messagesVers(std::ostream& sortie) && { return std::move(messagesVers(sortie)); }

    // The separator used, found once the first record is read.
    char separateur();

    // The header row's cells; none with sansEntetes().
    const std::vector<std::string>& entetes();

    // The next record into `l`; false at the end or after a failure.
    bool lire(ligne& l);

    class iterateur {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ligne;
        using difference_type = std::ptrdiff_t;
        using pointer = const ligne*;
        using reference = const ligne&;

        iterateur() = default;
        const ligne& operator*() const;
        const ligne* operator->() const { return &**this; }
        iterateur& operator++();
        bool operator==(const iterateur& autre) const { return lue == autre.lue; }
        bool operator!=(const iterateur& autre) const { return lue != autre.lue; }

    private:
        friend class feuille;
        explicit iterateur(feuille* source);
        feuille* lue = nullptr;
    };

    // The records, each read when the loop comes to it.
    iterateur begin();
    iterateur end() { return iterateur(); }

private:
    friend const detail::feuilleLue* detail::etatDe(const feuille& f);
    detail::feuilleLue* etat;
};

namespace detail {
struct finDeLigne {};

// The writer's members, moved as one: the writer moved then writes to its
// own file where it wrote to the other's.
struct etatTableur {
    std::ofstream fichierEcrit;
    // The file written, or the stream given.
    std::ostream* sortie = nullptr;
    std::ostream* messages = nullptr;
    std::string nomDuFichier;
    std::string enCours;
    std::string nombreEcrit;
    char sep = ';';
    bool avecVirgule = true;
    bool avecBom = true;
    bool defense = true;
    int chiffres = -1;
    bool commence = false;
    bool enregistrementOuvert = false;
    bool premiereCase = true;
    bool echoue = false;
    bool echecDit = false;
};
}  // namespace detail

// Ends a record written with a tableur.
inline constexpr detail::finDeLigne finLigne{};

// Writes a spreadsheet's CSV file that Excel and LibreOffice open in French
// as it is, with no question: ';' between cells, the decimal comma, UTF-8
// with a byte order mark, "\r\n" line ends. What it writes, a feuille reads
// back cell for cell.
//
//     pupitre::tableur bilan("bilan.csv");
//     bilan << "Nom" << "Moyenne" << pupitre::finLigne;
//     bilan << "Léa" << 14.5 << pupitre::finLigne;  // Léa;14,5
//
// A cell holding the separator, a quote, a line break or blanks at its ends
// is written in quotes. Numbers are written in their shortest exact form
// (14,5, never 14,500000), the same bytes with every standard library. An
// infinity, NaN, a date that does not exist (the date{0, 0, 0} a failed
// read leaves) and an empty std::optional are written as an empty cell. Text that a spreadsheet would run as a formula
// (beginning with '=', '+', '-', '@', a tab or a carriage return) is written
// after an apostrophe, which the spreadsheet shows as text.
class tableur : private detail::etatTableur {
public:
    // The file is written from its start; the French line
    //   le fichier "bilan.csv" ne peut pas être écrit
    // says when it cannot be, on standard output.
    explicit tableur(std::string nom);
    // Written to a stream, which must outlive the writer.
    explicit tableur(std::ostream& sortie);
    // A record begun and not ended is ended, and the file closed.
    ~tableur();
    // Moved, never copied.
    tableur(tableur&& autre) noexcept;
    tableur& operator=(tableur&& autre) noexcept;

    // False when the file could not be opened or written.
    explicit operator bool() const { return !echoue; }

    // Options, before the first cell: another separator, a decimal point
    // instead of the comma, no byte order mark, a fixed number of decimals
    // for the reals (negative: the shortest exact form), and text written
    // as it is, formulas run (for a program that writes formulas).
    tableur& separateur(char separateur) &;
    [[nodiscard]] tableur&& separateur(char c) && { return std::move(separateur(c)); }
    tableur& virgule(bool virgule) &;
    [[nodiscard]] tableur&& virgule(bool oui) && { return std::move(virgule(oui)); }
    tableur& sansBom() &;
    [[nodiscard]] tableur&& sansBom() && { return std::move(sansBom()); }
    tableur& decimales(int decimales) &;
    [[nodiscard]] tableur&& decimales(int n) && { return std::move(decimales(n)); }
    tableur& formules() &;
    [[nodiscard]] tableur&& formules() && { return std::move(formules()); }
    tableur& messagesVers(std::ostream& sortie) &;
    [[nodiscard]] tableur&& messagesVers(std::ostream& flux) && { return std::move(messagesVers(flux)); }

    tableur& operator<<(const std::string& texte) { return ecrireTexte(texte); }
    tableur& operator<<(std::string_view texte) { return ecrireTexte(texte); }
    tableur& operator<<(const char* texte) { return ecrireTexte(texte ? std::string_view(texte) : std::string_view()); }
    tableur& operator<<(char lettre) { return ecrireTexte(std::string_view(&lettre, 1)); }
    tableur& operator<<(short nombre) { return ecrireSigne(nombre); }
    tableur& operator<<(unsigned short nombre) { return ecrirePositif(nombre); }
    tableur& operator<<(int nombre) { return ecrireSigne(nombre); }
    tableur& operator<<(unsigned nombre) { return ecrirePositif(nombre); }
    tableur& operator<<(long nombre) { return ecrireSigne(nombre); }
    tableur& operator<<(unsigned long nombre) { return ecrirePositif(nombre); }
    tableur& operator<<(long long nombre) { return ecrireSigne(nombre); }
    tableur& operator<<(unsigned long long nombre) { return ecrirePositif(nombre); }
    tableur& operator<<(float nombre);
    tableur& operator<<(double nombre);
    tableur& operator<<(const date& jour);
    // A time as a spreadsheet writes it, 14:30, 09:05; one outside 0h00 to
    // 23h59 an empty cell.
    tableur& operator<<(const heure& h);
    tableur& operator<<(detail::finDeLigne);
    // The value, or an empty cell.
    template <typename T>
    tableur& operator<<(const std::optional<T>& valeur) {
        if (valeur) return *this << *valeur;
        return ecrireTexte(std::string_view());
    }

private:
    tableur& ecrireTexte(std::string_view texte);
    tableur& ecrireSigne(long long nombre);
    tableur& ecrirePositif(unsigned long long nombre);
    void commencerCase();
    void ecrireCase(std::string_view texte, bool defendre = false);
    void envoyer();
    void signalerEchec();
};

}  // namespace pupitre

#endif
