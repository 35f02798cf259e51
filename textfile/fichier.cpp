#include "pupitre/textfile/fichier.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <system_error>
#include <type_traits>
#include <utility>

#include "terminal/dates.h"
#include "terminal/fichiers.h"
#include "terminal/flux.h"
#include "terminal/utf8.h"
#include "textfile/enplace.h"

namespace pupitre {

namespace {

// The decimal point of the locales the fast paths read in as the stream
// does: their white space and their integers are the classic ones.
char pointDe(const std::locale& lieu) {
    if (lieu == std::locale::classic()) return '.';
    if (lieu == virguleDecimale()) return ',';
    return 0;
}

// Runs a read straight on the stream's buffer and records its outcome in the
// stream's flags; a read error of the buffer becomes the bad flag, as the
// stream's own extractions record it.
template <typename Lire>
void surLeTampon(std::ifstream& flux, Lire lire) {
    std::ios::iostate etat = std::ios::goodbit;
    try {
        etat = lire(*flux.rdbuf());
    } catch (...) {
        etat = std::ios::badbit;
    }
    if (etat != std::ios::goodbit) flux.setstate(etat);
}

// A minus sign where an unsigned number starts, for the stream's own
// extraction: the stream would wrap "-1" to the largest value.
bool moinsEnTete(std::ifstream& flux) {
    std::istream::sentry garde(flux);
    bool moins = false;
    if (garde)
        surLeTampon(flux, [&moins](std::streambuf& tampon) {
            moins = tampon.sgetc() == '-';
            return std::ios::goodbit;
        });
    return moins;
}

}  // namespace

fichier::fichier(std::string nom) : messages(&std::cout) {
    choisirChemins(flux.getloc());
    ouvrir(std::move(nom));
}

std::locale fichier::imbue(const std::locale& lieu) {
    choisirChemins(lieu);
    return flux.imbue(lieu);
}

void fichier::choisirChemins(const std::locale& lieu) {
    point = pointDe(lieu);
    pointReels = enplace::naturelsEnPlace() || point == ',' ? point : 0;
}

// A folder opens like a file on some systems and fails only at its first
// read, which some standard libraries report as a plain end of file: the
// file system is asked instead, and a folder is absent, as when it cannot be
// opened at all. The reader is then left closed and failed, so that it tests
// false. A file saved as "UTF-8 with BOM" starts with the mark; it is passed
// over before the file is found empty or not. A name in UTF-8 is opened as
// such, so that "élève.txt" is found on Windows too, where a narrow name is
// taken in the ANSI code page; another name is passed on as it is.
bool fichier::ouvrir(std::string nom) {
    terminal::brancher();
    retourTenu = false;
    lignes = 1;
    const std::filesystem::path chemin =
        terminal::utf8::valide(nom) ? std::filesystem::u8path(nom) : std::filesystem::path(nom);
    flux.open(chemin);
    std::error_code ignore;
    if (!flux.fail() && std::filesystem::is_directory(chemin, ignore)) {
        flux.close();
        flux.setstate(std::ios::failbit);
    }
    if (flux.fail()) {
        *messages << "le fichier \"" << nom << "\" est absent\n";
        return false;
    }
    surLeTampon(flux, [](std::streambuf& tampon) {
        enplace::sauterMarque(tampon);
        return std::ios::goodbit;
    });
    if (flux.peek() == std::ifstream::traits_type::eof()) {
        // A read error: the file cannot be read, which is absent to its user.
        if (flux.bad() || systeme::lectureEchoue(chemin))
            *messages << "le fichier \"" << nom << "\" est absent\n";
        else
            *messages << "le fichier \"" << nom << "\" est vide\n";
        flux.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

void fichier::fermer() {
    retourTenu = false;
    flux.close();
}

// The buffer is read directly while the stream is good: a peek and a get per
// character would each build a sentry, and this runs before every value.
bool fichier::sauterBlancs() {
    if (retourTenu) return true;
    if (flux.good()) {
        bool tenu = false;
        surLeTampon(flux,
                    [this, &tenu](std::streambuf& tampon) { return enplace::sauterBlancs(tampon, tenu, lignes); });
        retourTenu = tenu;
    }
    return retourTenu || !flux.eof();
}

void fichier::signaler(const char* attendu) {
    terminal::brancher();
    *messages << "erreur " << 1 << attendu << std::endl;
}

// The fast paths read the buffer's characters in place and give what the
// formatted extraction gives; they stand aside for the stream's own
// extraction where they could not be exact: a locale other than the classic
// one and the decimal comma's (other white space, grouped digits), or no
// float conversion in the standard library. A stream that is not good fails
// at once either way. A carriage return held is white space to every
// extraction but the character's, which skips none.
template <typename T>
fichier& fichier::extraire(T& cible, const char* attendu) {
    retourTenu = false;
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
    } else if (std::is_floating_point_v<T> ? pointReels : point) {
        surLeTampon(flux, [this, &cible](std::streambuf& tampon) {
            if constexpr (std::is_floating_point_v<T>) {
                if (pointReels != '.') return enplace::lireVirgule(tampon, cible, lignes);
            }
            return enplace::lire(tampon, cible, lignes);
        });
    } else if constexpr (std::is_unsigned_v<T>) {
        passerEspaces();
        bool moins = moinsEnTete(flux);
        flux >> cible;
        if (moins) flux.setstate(std::ios::failbit);
    } else {
        passerEspaces();
        flux >> cible;
    }
    if (flux.fail()) {
        cible = T();
        signaler(attendu);
    }
    return *this;
}

// The white space the stream's own extraction skips first, in the stream's
// locale, passed over here so that its newlines are counted. The extraction
// then starts on its first character; at the end it fails as it would.
void fichier::passerEspaces() {
    if (!flux.good()) return;
    const auto& types = std::use_facet<std::ctype<char>>(flux.getloc());
    surLeTampon(flux, [this, &types](std::streambuf& tampon) {
        for (int c = tampon.sgetc();; c = tampon.snextc()) {
            if (c == std::ifstream::traits_type::eof()) return std::ios::eofbit;
            if (!types.is(std::ctype_base::space, static_cast<char>(c))) return std::ios::goodbit;
            if (c == '\n') ++lignes;
        }
    });
}

namespace {
const char* const entier = " attendu entier";
const char* const naturel = " attendu naturel";
}  // namespace

fichier& fichier::operator>>(short& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(unsigned short& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(int& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(unsigned& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(long& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(unsigned long& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(long long& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(unsigned long long& cible) { return extraire(cible, entier); }
fichier& fichier::operator>>(float& cible) { return extraire(cible, naturel); }
fichier& fichier::operator>>(double& cible) { return extraire(cible, naturel); }
fichier& fichier::operator>>(std::string& cible) { return extraire(cible, " attendu serie de charactere"); }

fichier& fichier::operator>>(char& cible) {
    if (retourTenu && flux.good()) {
        retourTenu = false;
        cible = '\r';
        return *this;
    }
    retourTenu = false;
    flux.get(cible);
    if (flux.fail()) {
        cible = '\0';
        signaler(" attendu charactere");
    } else if (cible == '\n') {
        ++lignes;
    }
    return *this;
}

fichier& fichier::messagesVers(std::ostream& sortie) {
    messages = &sortie;
    return *this;
}

// The date is a word, read as any word, then judged whole.
fichier& fichier::operator>>(date& cible) {
    std::string mot;
    retourTenu = false;
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
    } else if (point) {
        surLeTampon(flux, [this, &mot](std::streambuf& tampon) { return enplace::lire(tampon, mot, lignes); });
    } else {
        passerEspaces();
        flux >> mot;
    }
    int jour = 0, mois = 0, annee = 0;
    const char* fin = mot.data() + mot.size();
    if (!flux.fail() && dates::lire(mot.data(), fin, jour, mois, annee) == fin) {
        cible = date{jour, mois, annee};
        return *this;
    }
    flux.setstate(std::ios::failbit);
    cible = date{};
    signaler(" attendu date");
    return *this;
}

// A carriage return held starts the line: it was not followed by a newline.
fichier& fichier::lireLigne(std::string& ligne) {
    ligne.clear();
    const bool tenu = retourTenu;
    retourTenu = false;
    if (tenu) ligne += '\r';
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
    } else {
        surLeTampon(flux, [this, &ligne, tenu](std::streambuf& tampon) {
            return enplace::lireLigne(tampon, ligne, tenu, lignes);
        });
    }
    if (flux.fail()) {
        ligne.clear();
        signaler(" attendu ligne");
    }
    return *this;
}

// A formatted read of one word, as the stream's own, that also ends at a
// zero character (left in the stream) and never stores more than
// capacite - 1 characters before the terminating zero.
fichier& fichier::lireMot(char* tampon, std::size_t capacite) {
    retourTenu = false;
    passerEspaces();
    std::size_t lus = 0;
    std::istream::sentry garde(flux);
    if (garde) {
        try {
            const auto& types = std::use_facet<std::ctype<char>>(flux.getloc());
            auto* source = flux.rdbuf();
            auto c = source->sgetc();
            while (lus + 1 < capacite && c != std::ifstream::traits_type::eof() && c != 0 &&
                   !types.is(std::ctype_base::space, static_cast<char>(c))) {
                tampon[lus++] = static_cast<char>(c);
                c = source->snextc();
            }
            if (c == std::ifstream::traits_type::eof()) flux.setstate(std::ios::eofbit);
        } catch (...) {
            flux.setstate(std::ios::badbit);
        }
        if (lus == 0) flux.setstate(std::ios::failbit);
    }
    tampon[flux.fail() ? 0 : lus] = '\0';
    if (flux.fail()) signaler(" attendu serie de charactere");
    return *this;
}

}  // namespace pupitre
