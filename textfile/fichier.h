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
    //
    // It reads the stream buffer directly while the stream is good: a peek
    // and a get per character would each build a sentry, and this runs before
    // every value. The effect is the same, end of file included. A stream
    // that is not good has nothing to skip; its flags are left as they are,
    // so that a file read to its end does not look failed.
    bool sauterBlancs() {
        if (flux.good()) {
            try {
                auto* tampon = flux.rdbuf();
                auto c = tampon->sgetc();
                while (c == ' ' || c == '\n') c = tampon->snextc();
                if (c == std::ifstream::traits_type::eof()) flux.setstate(std::ios::eofbit);
            } catch (...) {
                flux.setstate(std::ios::badbit);  // a read error, recorded as the stream itself does
            }
        }
        return !flux.eof();
    }

    // False once an opening (absent, unreadable or empty file) or an
    // extraction has failed.
    explicit operator bool() const { return !flux.fail(); }

    fichier& operator>>(int& cible) { return extraire(cible, " attendu entier"); }
    fichier& operator>>(float& cible) { return extraire(cible, " attendu naturel"); }
    fichier& operator>>(std::string& cible) { return extraire(cible, " attendu serie de charactere"); }

    // The very next character, a space or a newline included.
    fichier& operator>>(char& cible);

    // One word into a character array: at most N - 1 characters and a
    // terminating zero; the rest of a longer word stays for the next read.
    template <std::size_t N>
    fichier& operator>>(char (&tampon)[N]) {
        return lireMot(tampon, N);
    }

private:
    // One formatted extraction; on failure the target gets its neutral value
    // (0, 0.0, "") and the error line is printed. Kept in the header: it runs
    // for every value.
    template <typename T>
    fichier& extraire(T& cible, const char* attendu) {
        flux >> cible;
        if (flux.fail()) {
            cible = T();
            signaler(attendu);
        }
        return *this;
    }

    fichier& lireMot(char* tampon, std::size_t capacite);
    void signaler(const char* attendu);

    std::ifstream flux;
};

}  // namespace pupitre

#endif
