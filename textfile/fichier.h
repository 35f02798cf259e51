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

    // True when the file is open and holds at least one character.
    bool ouvrir(std::string nom);
    void fermer();

    // Passes over spaces and newlines; false exactly when the end of the file
    // has been reached.
    bool sauterBlancs();

    // False once an opening (absent, unreadable or empty file) or an
    // extraction has failed.
    explicit operator bool() const { return !flux.fail(); }

    fichier& operator>>(int& cible);
    fichier& operator>>(float& cible);
    fichier& operator>>(char& cible);
    fichier& operator>>(std::string& cible);

    // One word into a character array: at most N - 1 characters and a
    // terminating zero; the rest of a longer word stays for the next read.
    template <std::size_t N>
    fichier& operator>>(char (&tampon)[N]) {
        return lireMot(tampon, N);
    }

private:
    fichier& lireMot(char* tampon, std::size_t capacite);
    void signaler(const char* attendu);

    std::ifstream flux;
};

}  // namespace pupitre

#endif
