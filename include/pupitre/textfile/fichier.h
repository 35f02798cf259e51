#ifndef PUPITRE_TEXTFILE_FICHIER_H
#define PUPITRE_TEXTFILE_FICHIER_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <utility>

#include "../texte/date.h"
#include "../texte/detail/zone.h"
#include "../texte/virgule.h"

namespace pupitre {

namespace detail {
class tamponSuivi;

// The buffer that knows the line read, once detailed lines are asked for:
// made then, and deleted with the reader.
class suiviPossede {
public:
    suiviPossede() = default;
    ~suiviPossede();
    suiviPossede(suiviPossede&& autre) noexcept : tampon(autre.tampon) { autre.tampon = nullptr; }
    suiviPossede& operator=(suiviPossede&& autre) noexcept;

    void reset(tamponSuivi* nouveau);
    tamponSuivi* get() const { return tampon; }
    tamponSuivi* operator->() const { return tampon; }
    explicit operator bool() const { return tampon != nullptr; }

private:
    tamponSuivi* tampon = nullptr;
};

// The reader's members, moved as one: the reader moved then puts the buffer
// that follows its reads in front of its stream again.
struct etatFichier {
    std::ifstream flux;
    // Once detailed lines are asked for, the buffer every read goes
    // through.
    suiviPossede suivi;
    std::ostream* messages;  // set by the constructor
    std::string nomDuFichier;
    // Where the extraction under way started in the buffer that follows
    // the reads, once detailed lines are asked for.
    std::uint64_t debutExtraction = 0;
    // The decimal point of the stream's locale when the fast paths read as
    // it does: '.' for the classic locale, ',' for the decimal comma's (a
    // comma or a point for the reals), and 0 for any other, which the
    // stream's own extractions read in. The reals' is 0 for the classic
    // locale where the standard library cannot convert them in place.
    char point = '.';
    char pointReels = '.';
    std::size_t lignes = 1;
    // What makes the fast paths stand aside, one bit each, so that they test
    // one byte: a lone carriage return taken from the end of the buffer's
    // area while skipping blanks, which is read before the buffer's next
    // character; and one record per line, once asked for.
    enum : std::uint8_t { retourTenu = 1, unParLigne = 2 };
    std::uint8_t aCote = 0;
    bool retourEstTenu() const { return (aCote & retourTenu) != 0; }
    void tenirRetour(bool tenu) { aCote = static_cast<std::uint8_t>(tenu ? aCote | retourTenu : aCote & ~retourTenu); }
    bool parLigne() const { return (aCote & unParLigne) != 0; }
    // Whether the reader had failed when the extraction under way started.
    bool dejaEchoue = false;
    // One record per line: the line a value of the record under way started
    // on (0 before any), whose rest is then told.
    std::size_t ligneDuRecord = 0;
};
}  // namespace detail

// Reads values from a text file and says in French, on standard output, what
// went wrong: an absent or empty file at opening, and each failed extraction,
// whose target then holds a neutral value (0, 0.0, the character 0, "").
//
// A failure sticks: once an extraction has failed, every later one fails too.
// A reading loop therefore stops on both conditions:
//
//     while (f.sauterBlancs() && f) f >> valeur;
class fichier : private detail::etatFichier {
public:
    explicit fichier(std::string nom);
    fichier(fichier&& autre) noexcept;
    fichier& operator=(fichier&& autre) noexcept;

    // True when the file is open and holds at least one character. A UTF-8
    // byte order mark at its start is passed over.
    bool ouvrir(std::string nom);
    void fermer();

    // Passes over spaces, newlines and "\r\n" pairs; false exactly when the
    // end of the file has been reached. A stream that is not good has
    // nothing to skip; its flags are left as they are, so that a file read
    // to its end does not look failed. With parLignes(), it ends the record
    // read since the last call: what is left of its line is told once and
    // passed over.
    bool sauterBlancs();

    // False once an opening (absent, unreadable or empty file) or an
    // extraction has failed.
    explicit operator bool() const { return !flux.fail(); }

    // Goes on past a bad line: clears the failure and passes over what is
    // left of the line where the reader stopped, its newline included.
    // False at the end of the file, or with no file open. The usual loop,
    // with parLignes(), then reports every bad line and reads the rest:
    //
    //     f.parLignes();
    //     while (f.sauterBlancs()) {
    //         f >> nom >> note;
    //         if (!f && !f.reprendre()) break;
    //     }
    bool reprendre();

    // The locale the numbers are read in, as a stream's own; the previous
    // one is returned. With virguleDecimale(), reals take a comma or a
    // point before their decimals, one per number: 14,5 and 14.5 are both
    // 14.5, 1,5e3 is 1500, and 1,5.25 is 1.5 then 0.25. Integers and words
    // read as before.
    std::locale imbue(const std::locale& lieu);

    // The rest of the current line, up to its newline, which is consumed
    // and not stored, nor the "\r" before it. A last line without a
    // newline counts. At the end of the file it fails as every read does,
    // and prints " attendu ligne".
    fichier& lireLigne(std::string& ligne);

    // From now on each failed extraction prints, instead of its line of the
    // form "erreur 1 attendu entier", where the file's name, the line and
    // the column (in characters, from 1) of what was found, and what was
    // expected:
    //   notes.txt:3:7: nombre réel attendu au lieu de « abc »
    //   notes.txt:4:1: mot attendu avant la fin du fichier
    //   notes.txt:2:5: nombre entier hors des limites de son type : « 99999999999 »
    // What was found runs to the next blank or the line's end, cut after 20
    // characters with "…". A read on a reader that has already failed adds
    // no line: there is one line per error. Returns the reader.
    fichier& messagesDetailles() &;
    [[nodiscard]] fichier&& messagesDetailles() && { return std::move(messagesDetailles()); }

    // One record per line, from now on (before the first read, as a rule):
    // a value is looked for on the current line only, so that one missing
    // at its end fails there (notes.txt:1:4: nombre réel attendu avant la
    // fin de la ligne), and reprendre() goes on at the next line's start;
    // what is left of a line once its record is read, up to the next
    // sauterBlancs(), is told once and passed over:
    //   notes.txt:1: « absent » de trop
    // Without it, a value may be on a later line than the one before it.
    // Characters and lines read as before. Returns the reader.
    fichier& parLignes() &;
    [[nodiscard]] fichier&& parLignes() && { return std::move(parLignes()); }

    // Every line the reader prints from now on (the absent and empty file
    // lines of a later ouvrir() too) goes to `sortie` instead of standard
    // output, which must outlive the reader. Returns the reader.
    fichier& messagesVers(std::ostream& sortie) &;
    [[nodiscard]] fichier&& messagesVers(std::ostream& sortie) && { return std::move(messagesVers(sortie)); }

    // The line of the character read next, from 1: a newline, or "\r\n",
    // passed over is one line more. After a failed extraction, the line of
    // the failure.
    std::size_t ligne() const { return lignes; }

    // Numbers as the stream reads them in its locale, the classic one unless
    // the reader was given another. A failure prints " attendu entier" for
    // every integer and " attendu naturel" for float and double; a minus
    // sign before an unsigned target is a failure.
    fichier& operator>>(short& cible);
    fichier& operator>>(unsigned short& cible);
    fichier& operator>>(int& cible);
    fichier& operator>>(unsigned& cible);
    fichier& operator>>(long& cible);
    fichier& operator>>(unsigned long& cible);
    fichier& operator>>(long long& cible);
    fichier& operator>>(unsigned long long& cible);
    fichier& operator>>(float& cible);
    fichier& operator>>(double& cible);

    fichier& operator>>(std::string& cible);

    // One word written as a date: j/m/aaaa or jj/mm/aaaa, with '/', '-' or
    // '.' (the same one twice), a four-digit year, a day the month has. Any
    // other word fails as every extraction fails, " attendu date", the
    // target zeroed (date{0, 0, 0}).
    fichier& operator>>(date& cible);

    // One word written as a time of day: 14h30, 14h, 14:30, 9h05, 09:05,
    // 'h' or 'H', from 0h00 to 23h59. Any other word fails as every
    // extraction fails, " attendu heure", the target zeroed (heure{0, 0}).
    fichier& operator>>(heure& cible);

    // The very next character, a space or a newline included.
    fichier& operator>>(char& cible);

    // One word into a character array: at most N - 1 characters and a
    // terminating zero; the rest of a longer word stays for the next read.
    template <std::size_t N>
    fichier& operator>>(char (&tampon)[N]) {
        return lireMot(tampon, N);
    }

private:
    bool sauterBlancsEnEntier();
    bool finDeLigneAvant();
    bool avantUneValeur();
    void direLeResteDeLaLigne();

    // What an extraction expects, for its detailed line.
    enum class genre { entier, entierPositif, reel, mot, caractere, ligne, date, heure };

    // A word read whole for a date or a time; false when there is none.
    bool lireUnMot(std::string& mot);

    template <typename T>
    fichier& extraire(T& cible, const char* attendu, genre quoi);
    template <typename T>
    fichier& lireEntier(T& cible, genre quoi);
    template <typename T>
    fichier& lireReel(T& cible);
    void passerTousLesBlancs();
    fichier& lireMot(char* tampon, std::size_t capacite);
    void commencerExtraction();
    void brancherSuivi();
    void signaler(const char* attendu, genre quoi);
    void signalerEnDetail(genre quoi);
};

// Runs in the reading loop, before every value: the common case (spaces
// and newlines, then a value, within the buffer's area) is taken here, and
// everything else (the area's end, a carriage return, the file's end, a
// stream that is not good) by the whole rule.
inline bool fichier::sauterBlancs() {
    if (!aCote && flux.rdstate() == std::ios::goodbit) {
        std::streambuf& tampon = *flux.std::ios::rdbuf();
        char* const debut = detail::zone::debut(tampon);
        const char* const bout = detail::zone::bout(tampon);
        const char* p = debut;
        std::size_t sauts = 0;
        for (; p != bout; ++p) {
            if (*p == '\n')
                ++sauts;
            else if (*p != ' ')
                break;
        }
        if (p != bout && *p != '\r') {
            lignes += sauts;
            detail::zone::avancer(tampon, static_cast<int>(p - debut));
            return true;
        }
    }
    return sauterBlancsEnEntier();
}

}  // namespace pupitre

#endif
