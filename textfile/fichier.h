#ifndef PUPITRE_TEXTFILE_FICHIER_H
#define PUPITRE_TEXTFILE_FICHIER_H

#include <cstddef>
#include <fstream>
#include <string>

namespace pupitre {

// Reads values from a text file and says in French, on standard output, what
// went wrong: an absent or empty file at opening, and each failed extraction,
// whose target then holds a neutral value (0, 0.0, the character 0, "").
//
// A failure sticks: once an extraction has failed, every later one fails too.
// A reading loop therefore stops on both conditions:
//
//     while (f.sauterBlancs() && f) f >> valeur;
class fichier {
public:
    explicit fichier(std::string nom);

    // True when the file is open and holds at least one character. A UTF-8
    // byte order mark at its start is passed over.
    bool ouvrir(std::string nom);
    void fermer();

    // Passes over spaces, newlines and "\r\n" pairs; false exactly when the
    // end of the file has been reached. A stream that is not good has
    // nothing to skip; its flags are left as they are, so that a file read
    // to its end does not look failed.
    bool sauterBlancs();

    // False once an opening (absent, unreadable or empty file) or an
    // extraction has failed.
    explicit operator bool() const { return !flux.fail(); }

    // Numbers as the stream reads them in the classic locale. A failure
    // prints " attendu entier" for every integer and " attendu naturel" for
    // float and double; a minus sign before an unsigned target is a failure.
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

    // The very next character, a space or a newline included.
    fichier& operator>>(char& cible);

    // One word into a character array: at most N - 1 characters and a
    // terminating zero; the rest of a longer word stays for the next read.
    template <std::size_t N>
    fichier& operator>>(char (&tampon)[N]) {
        return lireMot(tampon, N);
    }

private:
    template <typename T>
    fichier& extraire(T& cible, const char* attendu, bool enPlace);
    fichier& lireMot(char* tampon, std::size_t capacite);
    void signaler(const char* attendu);

    std::ifstream flux;
    // The stream's locale is the classic one, which the fast paths read in.
    bool classique;
    // A lone carriage return taken from the end of the buffer's area while
    // skipping blanks: it is read before the buffer's next character.
    bool retourTenu = false;
};

}  // namespace pupitre

#endif
