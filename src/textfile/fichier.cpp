#include "pupitre/textfile/fichier.h"

#include <iostream>
#include <locale>
#include <type_traits>
#include <utility>

#include "src/systeme/fichiers.h"
#include "src/systeme/sortie.h"
#include "src/texte/blancs.h"
#include "src/texte/date.h"
#include "src/texte/enligne.h"
#include "src/texte/largeur.h"
#include "src/texte/nombres.h"
#include "src/textfile/enplace.h"
#include "src/textfile/messages.h"
#include "src/textfile/suivi.h"

namespace pupitre {

namespace detail {

suiviPossede::~suiviPossede() { delete tampon; }

suiviPossede& suiviPossede::operator=(suiviPossede&& autre) noexcept {
    if (this == &autre) return *this;
    reset(autre.tampon);
    autre.tampon = nullptr;
    return *this;
}

void suiviPossede::reset(tamponSuivi* nouveau) {
    if (nouveau == tampon) return;
    delete tampon;
    tampon = nouveau;
}

}  // namespace detail

namespace {

// The decimal point of the locales the fast paths read in as the stream
// does: their white space and their integers are the classic ones.
char pointDe(const std::locale& lieu) {
    if (lieu == std::locale::classic()) return '.';
    if (lieu == virguleDecimale()) return ',';
    return 0;
}

// The reals' point: the same, but for the classic locale where the
// standard library cannot convert them in place.
char pointDesReels(char point) { return textfile::reelsEnPlace() || point == ',' ? point : 0; }

// Runs a read straight on the stream's buffer (the file's own, or the one in
// front of it that follows the reads for the detailed lines) and records its
// outcome in the stream's flags; a read error of the buffer becomes the bad
// flag, as the stream's own extractions record it.
template <typename Lire>
void surLeTampon(std::ifstream& flux, std::streambuf* suivi, Lire lire) {
    std::ios::iostate etat = std::ios::goodbit;
    try {
        etat = lire(suivi ? *suivi : *flux.rdbuf());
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
        surLeTampon(flux, static_cast<std::istream&>(flux).rdbuf(), [&moins](std::streambuf& tampon) {
            moins = tampon.sgetc() == '-';
            return std::ios::goodbit;
        });
    return moins;
}

}  // namespace

fichier::fichier(std::string nom) {
    messages = &std::cout;
    point = pointDe(flux.getloc());
    pointReels = pointDesReels(point);
    ouvrir(std::move(nom));
}

// The buffer that follows the reads reads the moved file buffer, and stands
// again before it.
fichier::fichier(fichier&& autre) noexcept : detail::etatFichier(std::move(autre)) {
    if (suivi) brancherSuivi();
}

fichier& fichier::operator=(fichier&& autre) noexcept {
    if (this == &autre) return *this;
    detail::etatFichier::operator=(std::move(autre));
    if (suivi) brancherSuivi();
    return *this;
}

// Changing a stream's buffer clears its flags: a reader that had failed (an
// absent file) must stay failed.
void fichier::brancherSuivi() {
    suivi->changerSource(*flux.rdbuf());
    const std::ios::iostate etat = flux.rdstate();
    static_cast<std::istream&>(flux).rdbuf(suivi.get());
    flux.setstate(etat);
}

std::locale fichier::imbue(const std::locale& lieu) {
    point = pointDe(lieu);
    pointReels = pointDesReels(point);
    return flux.imbue(lieu);
}

// A folder opens like a file on some systems and fails only at its first
// read, which some standard libraries report as a plain end of file: the
// file system is asked instead, and a folder is absent, as when it cannot be
// opened at all. The reader is then left closed and failed, so that it tests
// false. A file saved as "UTF-8 with BOM" starts with the mark; it is passed
// over before the file is found empty or not. A name in UTF-8 is opened as
// such, so that "élève.txt" is found on Windows too, where a narrow name is
// taken in the ANSI code page.
bool fichier::ouvrir(std::string nom) {
    systeme::brancherSortie();
    tenirRetour(false);
    lignes = 1;
    ligneDuRecord = 0;
    nomDuFichier = nom;
    const std::filesystem::path chemin = systeme::cheminDe(nom);
    flux.open(chemin);
    if (suivi) suivi->commencer("");
    if (!flux.fail() && systeme::dossier(chemin)) {
        flux.close();
        flux.setstate(std::ios::failbit);
    }
    if (flux.fail()) {
        textfile::direAbsent(*messages, nom);
        return false;
    }
    surLeTampon(flux, suivi.get(), [](std::streambuf& tampon) {
        textfile::sauterMarque(tampon);
        return std::ios::goodbit;
    });
    if (suivi) suivi->oublierLeDebut();
    if (flux.peek() == std::ifstream::traits_type::eof()) {
        // A read error: the file cannot be read, which is absent to its user.
        if (flux.bad() || systeme::lectureEchoue(chemin))
            textfile::direAbsent(*messages, nom);
        else
            textfile::direVide(*messages, nom);
        flux.setstate(std::ios::failbit);
        return false;
    }
    return true;
}

bool fichier::reprendre() {
    if (!flux.is_open()) return false;
    tenirRetour(false);
    flux.clear();
    surLeTampon(flux, suivi.get(), [this](std::streambuf& tampon) {
        const auto fin = std::ifstream::traits_type::eof();
        for (int c = tampon.sgetc(); c != fin; c = tampon.snextc()) {
            if (c != '\n') continue;
            ++lignes;
            return tampon.snextc() == fin ? std::ios::eofbit : std::ios::goodbit;
        }
        return std::ios::eofbit;
    });
    return !flux.eof();
}

void fichier::fermer() {
    tenirRetour(false);
    flux.close();
}

// The buffer is read directly while the stream is good: a peek and a get per
// character would each build a sentry.
bool fichier::sauterBlancsEnEntier() {
    if (retourEstTenu()) return true;
    if (parLigne() && ligneDuRecord == lignes && flux.good()) direLeResteDeLaLigne();
    if (flux.good()) {
        bool tenu = false;
        surLeTampon(flux, suivi.get(),
                    [this, &tenu](std::streambuf& tampon) { return textfile::sauterBlancs(tampon, tenu, lignes); });
        tenirRetour(tenu);
    }
    return retourEstTenu() || !flux.eof();
}

// What the record left on its line, its blanks around it left out; kept to
// its first bytes, more than a line shows.
void fichier::direLeResteDeLaLigne() {
    std::string reste;
    bool plus = false;
    surLeTampon(flux, suivi.get(),
                [&reste, &plus](std::streambuf& tampon) { return textfile::resteDeLaLigne(tampon, reste, 128, plus); });
    ligneDuRecord = 0;
    std::size_t debut = 0;
    std::size_t fin = reste.size();
    while (debut < fin && texte::blancClassique(reste[debut])) ++debut;
    while (fin > debut && texte::blancClassique(reste[fin - 1])) --fin;
    if (debut == fin) return;
    systeme::brancherSortie();
    textfile::direDeTrop(*messages, nomDuFichier, lignes, reste.substr(debut, fin - debut), plus);
}

// One record per line: whether the line ends before a value, the reader
// then standing before its end; at the end of the file, its flag is set. A
// value that starts on the line makes it the record's.
HORS_LIGNE bool fichier::finDeLigneAvant() {
    if (!flux.good()) return false;
    std::ios::iostate etat = std::ios::goodbit;
    surLeTampon(flux, suivi.get(), [&etat](std::streambuf& tampon) {
        etat = textfile::blancsDeLaLigne(tampon);
        return etat & std::ios::eofbit;
    });
    if (etat != std::ios::goodbit) return true;
    ligneDuRecord = lignes;
    return false;
}

// With detailed lines, a read on a reader that had already failed says
// nothing more: its line would name the place of the first failure again.
void fichier::signaler(const char* attendu, genre quoi) {
    systeme::brancherSortie();
    if (suivi) {
        if (!dejaEchoue) signalerEnDetail(quoi);
    } else {
        *messages << "erreur " << 1 << attendu << std::endl;
    }
}

void fichier::commencerExtraction() {
    dejaEchoue = flux.fail();
    if (suivi) debutExtraction = suivi->position();
}

// The place is that of the token the extraction stopped on: what it took
// of it, from its start after the blanks, then what follows, read from
// the buffer now that the reader has failed, up to a blank or the line's
// end.
void fichier::signalerEnDetail(genre quoi) {
    detail::tamponSuivi& t = *suivi.get();
    const std::string ligneLue = t.ligneJusquIci();
    const std::uint64_t debutLigne = t.position() - ligneLue.size();
    std::size_t i = static_cast<std::size_t>(std::max(debutExtraction, debutLigne) - debutLigne);
    while (i < ligneLue.size() && texte::blancClassique(ligneLue[i])) ++i;
    std::string trouve = ligneLue.substr(i);
    const auto fin = std::char_traits<char>::eof();
    try {
        for (int c = t.sgetc(); c != fin && !texte::blancClassique(c); c = t.snextc()) trouve += static_cast<char>(c);
    } catch (...) {
    }
    // A line's end found past the edge of the buffer's area has its "\r"
    // taken: the line ends where that "\r" stands.
    const bool finDeLigne = trouve.empty() && !flux.eof();
    if (finDeLigne && i != 0 && i == ligneLue.size() && ligneLue[i - 1] == '\r') --i;
    // What the extraction expected, in the order of `genre`; the line and
    // the date and the time are feminine.
    static const char* const noms[] = {
        textfile::nomEntier, textfile::nomEntierPositif, textfile::nomReel, "mot", "caract\u00e8re", "ligne",
        textfile::nomDate,   textfile::nomHeure};
    const char* quoiAttendu = noms[static_cast<int>(quoi)];
    const bool feminin = quoi == genre::ligne || quoi == genre::date || quoi == genre::heure;
    *messages << nomDuFichier << ':' << lignes << ':' << texte::caracteres(ligneLue.data(), i) + 1 << ": ";
    const bool nombre = quoi == genre::entier || quoi == genre::entierPositif || quoi == genre::reel;
    if (trouve.empty())
        *messages << quoiAttendu << (feminin ? " attendue" : " attendu")
                  << (finDeLigne ? " avant la fin de la ligne" : " avant la fin du fichier");
    else
        textfile::direAttendu(
            *messages, quoiAttendu, feminin, trouve,
            nombre &&
                texte::horsLimites(trouve.data(), trouve.data() + trouve.size(), quoi == genre::reel, point == ',') &&
                !(quoi == genre::entierPositif && trouve[0] == '-'));
    *messages << std::endl;
}

// Before a value: a carriage return held is white space, dropped; and with
// one record per line, whether the line ends first. The common case tests
// one byte.
inline bool fichier::avantUneValeur() {
    if (!aCote) return false;
    tenirRetour(false);
    return parLigne() && finDeLigneAvant();
}

// The fast paths read the buffer's characters in place and give what the
// formatted extraction gives; they stand aside for the stream's own
// extraction where they could not be exact: a locale other than the classic
// one and the decimal comma's (other white space, grouped digits), or no
// float conversion in the standard library. A stream that is not good fails
// at once either way. A carriage return held is white space to every
// extraction but the character's, which skips none.
template <typename T>
HORS_LIGNE fichier& fichier::extraire(T& cible, const char* attendu, genre quoi) {
    commencerExtraction();
    if (avantUneValeur() || !flux.good()) {
        flux.setstate(std::ios::failbit);
    } else if (std::is_floating_point_v<T> ? pointReels : point) {
        surLeTampon(flux, suivi.get(), [this, &cible](std::streambuf& tampon) {
            if constexpr (std::is_floating_point_v<T>) {
                if (pointReels != '.') return textfile::lireVirgule(tampon, cible, lignes);
            }
            return textfile::lire(tampon, cible, lignes);
        });
    } else if constexpr (std::is_unsigned_v<T>) {
        passerTousLesBlancs();
        bool moins = moinsEnTete(flux);
        flux >> cible;
        if (moins) flux.setstate(std::ios::failbit);
    } else {
        passerTousLesBlancs();
        flux >> cible;
    }
    if (flux.fail()) {
        cible = T();
        signaler(attendu, quoi);
    }
    return *this;
}

// The white space the stream's own extraction skips first, in the stream's
// locale, passed over here so that its newlines are counted. The extraction
// then starts on its first character; at the end it fails as it would.
void fichier::passerTousLesBlancs() {
    if (!flux.good()) return;
    const auto& types = std::use_facet<std::ctype<char>>(flux.getloc());
    surLeTampon(flux, suivi.get(), [this, &types](std::streambuf& tampon) {
        for (int c = tampon.sgetc();; c = tampon.snextc()) {
            if (c == std::ifstream::traits_type::eof()) return std::ios::eofbit;
            if (!types.is(std::ctype_base::space, static_cast<char>(c))) return std::ios::goodbit;
            if (c == '\n') ++lignes;
        }
    });
}

namespace {
const char* const entier = " attendu entier";
const char* const reel = " attendu naturel";

// A value tried where it stands in the buffer's area, before any other
// work: `essai` gives where it ends, or nullptr. True when it was read
// there, the area then past it.
template <typename Essai>
bool dansLaZone(std::ios& flux, Essai essai) {
    std::streambuf& tampon = *flux.rdbuf();
    char* const debut = textfile::acces::debut(tampon);
    const char* const bout = essai(debut, textfile::acces::bout(tampon));
    if (!bout) return false;
    textfile::acces::avancer(tampon, static_cast<int>(bout - debut));
    return true;
}
}  // namespace

// An integer is first tried where it stands in the buffer's area, before
// any other work: most of the values of a file end there.
template <typename T>
fichier& fichier::lireEntier(T& cible, genre quoi) {
    if (!aCote && flux.rdstate() == std::ios::goodbit && point &&
        dansLaZone(flux, [&cible](char* d, const char* b) { return textfile::entierDansLaZone(d, b, cible); }))
        return *this;
    return extraire(cible, entier, quoi);
}

fichier& fichier::operator>>(short& cible) { return lireEntier(cible, genre::entier); }
fichier& fichier::operator>>(unsigned short& cible) { return lireEntier(cible, genre::entierPositif); }
fichier& fichier::operator>>(int& cible) { return lireEntier(cible, genre::entier); }
fichier& fichier::operator>>(unsigned& cible) { return lireEntier(cible, genre::entierPositif); }
fichier& fichier::operator>>(long& cible) { return lireEntier(cible, genre::entier); }
fichier& fichier::operator>>(unsigned long& cible) { return lireEntier(cible, genre::entierPositif); }
fichier& fichier::operator>>(long long& cible) { return lireEntier(cible, genre::entier); }
fichier& fichier::operator>>(unsigned long long& cible) { return lireEntier(cible, genre::entierPositif); }
// So is a real, where the standard library converts it in place.
template <typename T>
fichier& fichier::lireReel(T& cible) {
    const bool virgule = pointReels == ',';
    if (!aCote && flux.rdstate() == std::ios::goodbit && pointReels &&
        dansLaZone(flux,
                   [&cible, virgule](char* d, const char* b) { return textfile::reelEnUnCoup(d, b, cible, virgule); }))
        return *this;
    return extraire(cible, reel, genre::reel);
}

fichier& fichier::operator>>(float& cible) { return lireReel(cible); }
fichier& fichier::operator>>(double& cible) { return lireReel(cible); }
// A word is first tried where it stands in the buffer's area, as an
// integer is.
fichier& fichier::operator>>(std::string& cible) {
    if (!aCote && flux.rdstate() == std::ios::goodbit && point &&
        dansLaZone(flux, [&cible](char* d, const char* b) { return textfile::motDansLaZone(d, b, cible); }))
        return *this;
    return extraire(cible, " attendu serie de charactere", genre::mot);
}

fichier& fichier::operator>>(char& cible) {
    commencerExtraction();
    if (retourEstTenu() && flux.good()) {
        tenirRetour(false);
        cible = '\r';
        return *this;
    }
    tenirRetour(false);
    flux.get(cible);
    if (flux.fail()) {
        cible = '\0';
        signaler(" attendu charactere", genre::caractere);
    } else if (cible == '\n') {
        ++lignes;
    } else if (parLigne()) {
        ligneDuRecord = lignes;
    }
    return *this;
}

// The buffer that follows the reads takes over from where the file buffer
// stands; what the line held before that place is what the file buffer's
// area still has of it (a byte order mark at the file's start left out).
fichier& fichier::messagesDetailles() & {
    if (suivi) return *this;
    std::streambuf& source = *flux.rdbuf();
    const char* debut = textfile::acces::base(source);
    const char* ici = textfile::acces::debut(source);
    const char* saut = ici;
    while (saut != debut && saut && saut[-1] != '\n') --saut;
    std::string avant = saut ? std::string(saut, ici) : std::string();
    if (lignes == 1 && avant.compare(0, 3, "\xEF\xBB\xBF") == 0) avant.erase(0, 3);
    suivi.reset(new detail::tamponSuivi(source));
    suivi->commencer(std::move(avant));
    brancherSuivi();
    return *this;
}

fichier& fichier::parLignes() & {
    aCote |= unParLigne;
    return *this;
}

fichier& fichier::messagesVers(std::ostream& sortie) & {
    messages = &sortie;
    return *this;
}

// A date and a time are a word, read as any word, then judged whole.
bool fichier::lireUnMot(std::string& mot) {
    commencerExtraction();
    if (avantUneValeur() || !flux.good()) {
        flux.setstate(std::ios::failbit);
    } else if (point) {
        surLeTampon(flux, suivi.get(),
                    [this, &mot](std::streambuf& tampon) { return textfile::lire(tampon, mot, lignes); });
    } else {
        passerTousLesBlancs();
        flux >> mot;
    }
    return !flux.fail();
}

fichier& fichier::operator>>(date& cible) {
    std::string mot;
    int jour = 0, mois = 0, annee = 0;
    const char* fin = mot.data();
    if (lireUnMot(mot)) fin = mot.data() + mot.size();
    if (!flux.fail() && texte::lireDate(mot.data(), fin, jour, mois, annee) == fin) {
        cible = date{jour, mois, annee};
        return *this;
    }
    flux.setstate(std::ios::failbit);
    cible = date{};
    signaler(" attendu date", genre::date);
    return *this;
}

fichier& fichier::operator>>(heure& cible) {
    std::string mot;
    int heures = 0, minutes = 0;
    const char* fin = mot.data();
    if (lireUnMot(mot)) fin = mot.data() + mot.size();
    if (!flux.fail() && texte::lireHeure(mot.data(), fin, heures, minutes) == fin) {
        cible = heure{heures, minutes};
        return *this;
    }
    flux.setstate(std::ios::failbit);
    cible = heure{};
    signaler(" attendu heure", genre::heure);
    return *this;
}

// A carriage return held starts the line: it was not followed by a newline.
fichier& fichier::lireLigne(std::string& ligne) {
    commencerExtraction();
    ligne.clear();
    const bool tenu = retourEstTenu();
    tenirRetour(false);
    if (tenu) ligne += '\r';
    if (!flux.good()) {
        flux.setstate(std::ios::failbit);
    } else {
        surLeTampon(flux, suivi.get(), [this, &ligne, tenu](std::streambuf& tampon) {
            return textfile::lireLigne(tampon, ligne, tenu, lignes);
        });
    }
    if (flux.fail()) {
        ligne.clear();
        signaler(" attendu ligne", genre::ligne);
    }
    return *this;
}

// A formatted read of one word, as the stream's own, that also ends at a
// zero character (left in the stream) and never stores more than
// capacite - 1 characters before the terminating zero.
fichier& fichier::lireMot(char* tampon, std::size_t capacite) {
    commencerExtraction();
    if (avantUneValeur())
        flux.setstate(std::ios::failbit);
    else
        passerTousLesBlancs();
    std::size_t lus = 0;
    std::istream::sentry garde(flux);
    if (garde) {
        try {
            const auto& types = std::use_facet<std::ctype<char>>(flux.getloc());
            auto* source = static_cast<std::istream&>(flux).rdbuf();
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
    if (flux.fail()) signaler(" attendu serie de charactere", genre::mot);
    return *this;
}

}  // namespace pupitre
