// A cell read as a value: numbers as a French spreadsheet shows them, and
// dates and times; on failure, the neutral value and one line naming the record's
// line, the column and what was found.

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <type_traits>

#include "pupitre/textfile/feuille.h"
#include "src/systeme/sortie.h"
#include "src/texte/blancs.h"
#include "src/texte/date.h"
#include "src/texte/enligne.h"
#include "src/texte/nombres.h"
#include "src/texte/reels.h"
#include "src/textfile/feuille.h"
#include "src/textfile/messages.h"

namespace pupitre {

namespace {

// The blanks around a cell's value, and between its digit groups: a space,
// a tab at the ends only, a no-break space, a narrow no-break space.
std::size_t espace(const char* p, const char* fin) {
    if (p == fin) return 0;
    if (*p == ' ') return 1;
    const std::size_t reste = static_cast<std::size_t>(fin - p);
    if (reste >= 2 && std::memcmp(p, "\xC2\xA0", 2) == 0) return 2;
    if (reste >= 3 && std::memcmp(p, "\xE2\x80\xAF", 3) == 0) return 3;
    return 0;
}

std::size_t espaceFinal(const char* debut, const char* p) {
    const std::size_t avant = static_cast<std::size_t>(p - debut);
    if (avant >= 1 && texte::espaceOuTabulation(p[-1])) return 1;
    if (avant >= 2 && std::memcmp(p - 2, "\xC2\xA0", 2) == 0) return 2;
    if (avant >= 3 && std::memcmp(p - 3, "\xE2\x80\xAF", 3) == 0) return 3;
    return 0;
}

// The cell without the blanks at its ends.
std::string_view sansBlancs(const std::string& cellule) {
    const char* debut = cellule.data();
    const char* fin = debut + cellule.size();
    for (std::size_t n; debut != fin && ((n = espace(debut, fin)) || *debut == '\t');) debut += n ? n : 1;
    for (std::size_t n; fin != debut && (n = espaceFinal(debut, fin));) fin -= n;
    return std::string_view(debut, static_cast<std::size_t>(fin - debut));
}

// The number of a cell as a point-decimal token in `sortie`, which holds
// `place` characters: the digit groups joined ("1 234,5" is "1234.5"), the
// comma made a point. Its length, or -1 when the groups are not of three
// digits after the first, or the token is too long to be a number.
std::ptrdiff_t jeton(std::string_view valeur, char* sortie, std::size_t place) {
    if (valeur.size() > place) return -1;
    const char* p = valeur.data();
    const char* const fin = p + valeur.size();
    char* o = sortie;
    if (p != fin && (*p == '+' || *p == '-')) *o++ = *p++;
    std::size_t groupe = 0;
    bool groupes = false;
    for (; p != fin; ++p) {
        if (texte::chiffre(*p)) {
            *o++ = *p;
            ++groupe;
            continue;
        }
        const std::size_t n = espace(p, fin);
        if (n == 0) break;
        if (groupe == 0 || groupe > 3 || (groupes && groupe != 3)) return -1;
        if (p + n == fin || !texte::chiffre(p[n])) return -1;
        groupes = true;
        groupe = 0;
        p += n - 1;
    }
    if (groupes && groupe != 3) return -1;
    for (; p != fin; ++p) *o++ = *p == ',' ? '.' : *p;
    return o - sortie;
}

// The common cell read at once: a number written with no blank, no digit
// group, and its comma or point, short enough to be converted at once.
// False for anything else, which the whole rule then reads or reports.
template <typename T>
bool enUnCoup(const std::string& cellule, T& cible) {
    const char* p = cellule.data();
    const char* const fin = p + cellule.size();
    if constexpr (std::is_floating_point_v<T>) {
        // A short decimal, with a comma or a point, is converted where it
        // stands, by the rule the reader and the prompts share.
        const bool signe = p != fin && (*p == '-' || *p == '+');
        // The string's terminating zero ends the digits.
        return texte::decimalCourt<T, false>(p + signe, fin, signe && *p == '-', cible, true) == fin;
    } else if constexpr (std::is_integral_v<T>) {
        bool negatif = false, deborde = false;
        unsigned long long grandeur = 0;
        return texte::lireEntier(p, fin, negatif, grandeur, deborde) == fin && !deborde &&
               texte::entierDe(negatif, grandeur, cible);
    } else {
        return false;
    }
}

template <typename T>
const char* nomDuType() {
    if constexpr (std::is_floating_point_v<T>)
        return textfile::nomReel;
    else if constexpr (std::is_unsigned_v<T>)
        return textfile::nomEntierPositif;
    else
        return textfile::nomEntier;
}

}  // namespace

template <typename T>
EN_LIGNE bool ligne::lireCase(std::size_t rang, T& cible) const {
    const std::string& cellule = (*this)[rang];
    if constexpr (std::is_same_v<T, std::string>) {
        cible = cellule;
        return true;
    } else {
        // The common cell at once; the whole rule, and its line, apart.
        return enUnCoup(cellule, cible) || lireEnEntier(rang, cible);
    }
}

template <typename T>
HORS_LIGNE bool ligne::lireEnEntier(std::size_t rang, T& cible) const {
    const std::string& cellule = (*this)[rang];
    {
        const std::string_view valeur = sansBlancs(cellule);
        bool horsLimites = false;
        const char* quoi = nullptr;
        if constexpr (std::is_same_v<T, date>) {
            quoi = textfile::nomDate;
            int j = 0, m = 0, a = 0;
            const char* texte = valeur.data();
            const char* fin = texte + valeur.size();
            if (texte::lireDate(texte, fin, j, m, a) == fin || texte::lireDateIso(texte, fin, j, m, a) == fin) {
                cible = date{j, m, a};
                return true;
            }
        } else if constexpr (std::is_same_v<T, heure>) {
            quoi = textfile::nomHeure;
            int h = 0, m = 0;
            const char* texte = valeur.data();
            const char* fin = texte + valeur.size();
            const char* apres = texte::lireHeure(texte, fin, h, m);
            // A spreadsheet writes a time with its seconds, 14:30:00; none
            // but zero seconds fits a time to the minute.
            if (apres && apres - texte >= 4 && fin - apres == 3 && apres[-3] == ':' && apres[0] == ':' &&
                apres[1] == '0' && apres[2] == '0')
                apres = fin;
            if (apres == fin) {
                cible = heure{h, m};
                return true;
            }
        } else {
            quoi = nomDuType<T>();
            char texte[128];
            const std::ptrdiff_t longueur = jeton(valeur, texte, sizeof texte);
            if (longueur >= 0) {
                const char* tete = texte;
                const char* fin = tete + longueur;
                if constexpr (std::is_floating_point_v<T>) {
                    if (texte::convertirReel(tete, fin, cible)) return true;
                    horsLimites = texte::horsLimites(tete, fin, true, false);
                } else {
                    bool negatif = false, deborde = false;
                    unsigned long long grandeur = 0;
                    if (texte::lireEntier(tete, fin, negatif, grandeur, deborde) == fin && !deborde &&
                        texte::entierDe(negatif, grandeur, cible))
                        return true;
                    horsLimites =
                        texte::horsLimites(tete, fin, false, false) && !(std::is_unsigned_v<T> && texte[0] == '-');
                }
            }
        }
        cible = T();
        if (!source) return false;
        systeme::brancherSortie();
        std::ostream& sortie = *source->messages;
        sortie << source->nom << ':' << debut << ": colonne " << source->nomDeColonne(rang) << " : ";
        const bool feminin = std::is_same_v<T, date> || std::is_same_v<T, heure>;
        if (valeur.empty())
            sortie << quoi << (feminin ? " attendue" : " attendu") << " dans une cellule vide";
        else
            textfile::direAttendu(sortie, quoi, feminin, std::string(valeur), horsLimites);
        sortie << std::endl;
        return false;
    }
}

template <typename T>
bool ligne::lire(std::size_t rang, T& cible) const {
    return lireCase(rang, cible);
}

template <typename T>
bool ligne::lire(std::string_view entete, T& cible) const {
    const std::size_t rang = source ? source->colonne(entete) : std::string::npos;
    if (rang == std::string::npos) {
        cible = T();
        return false;
    }
    return lireCase(rang, cible);
}

namespace {

// A bound as the line names it: a number in its shortest form with the
// decimal comma, a date as jj/mm/aaaa, a time as 14h30.
template <typename T>
std::string enTexte(const T& valeur) {
    std::string texte;
    if constexpr (std::is_same_v<T, date>) {
        texte::ecrireDate(valeur.jour, valeur.mois, valeur.annee, texte);
    } else if constexpr (std::is_same_v<T, heure>) {
        texte::ecrireHeure(valeur.heures, valeur.minutes, texte);
    } else if constexpr (std::is_floating_point_v<T>) {
        texte::ecrireReel(valeur, -1, texte);
        for (char& c : texte)
            if (c == '.') c = ',';
    } else {
        texte = std::to_string(valeur);
    }
    return texte;
}

}  // namespace

// A value read and out of its bounds is told as the cell holds it.
template <typename T>
bool ligne::dansLesBornes(std::size_t rang, T& cible, const T& min, const T& max) const {
    if (!lireCase(rang, cible)) return false;
    if (!(cible < min) && !(max < cible)) return true;
    cible = T();
    if (!source) return false;
    systeme::brancherSortie();
    *source->messages << source->nom << ':' << debut << ": colonne " << source->nomDeColonne(rang) << " : "
                      << sansBlancs((*this)[rang]) << " hors de " << enTexte(min) << " \u00e0 " << enTexte(max)
                      << std::endl;
    return false;
}

template <typename T>
bool ligne::lire(std::size_t rang, T& cible, detail::leMeme<T> min, detail::leMeme<T> max) const {
    return dansLesBornes(rang, cible, min, max);
}

template <typename T>
bool ligne::lire(std::string_view entete, T& cible, detail::leMeme<T> min, detail::leMeme<T> max) const {
    const std::size_t rang = source ? source->colonne(entete) : std::string::npos;
    if (rang == std::string::npos) {
        cible = T();
        return false;
    }
    return dansLesBornes(rang, cible, min, max);
}

#define PUPITRE_LIRE(T)                                       \
    template bool ligne::lire<T>(std::string_view, T&) const; \
    template bool ligne::lire<T>(std::size_t, T&) const;
PUPITRE_LIRE(short)
PUPITRE_LIRE(unsigned short)
PUPITRE_LIRE(int)
PUPITRE_LIRE(unsigned)
PUPITRE_LIRE(long)
PUPITRE_LIRE(unsigned long)
PUPITRE_LIRE(long long)
PUPITRE_LIRE(unsigned long long)
PUPITRE_LIRE(float)
PUPITRE_LIRE(double)
PUPITRE_LIRE(std::string)
PUPITRE_LIRE(date)
PUPITRE_LIRE(heure)
#undef PUPITRE_LIRE

#define PUPITRE_LIRE_BORNE(T)                                                                       \
    template bool ligne::lire<T>(std::string_view, T&, detail::leMeme<T>, detail::leMeme<T>) const; \
    template bool ligne::lire<T>(std::size_t, T&, detail::leMeme<T>, detail::leMeme<T>) const;
PUPITRE_LIRE_BORNE(short)
PUPITRE_LIRE_BORNE(unsigned short)
PUPITRE_LIRE_BORNE(int)
PUPITRE_LIRE_BORNE(unsigned)
PUPITRE_LIRE_BORNE(long)
PUPITRE_LIRE_BORNE(unsigned long)
PUPITRE_LIRE_BORNE(long long)
PUPITRE_LIRE_BORNE(unsigned long long)
PUPITRE_LIRE_BORNE(float)
PUPITRE_LIRE_BORNE(double)
PUPITRE_LIRE_BORNE(date)
PUPITRE_LIRE_BORNE(heure)
#undef PUPITRE_LIRE_BORNE

}  // namespace pupitre
