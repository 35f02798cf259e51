// A cell read as a value: numbers as a French spreadsheet shows them, and
// dates; on failure, the neutral value and one line naming the record's
// line, the column and what was found.

#include <cstring>
#include <ostream>
#include <string>
#include <type_traits>

#include "pupitre/textfile/feuille.h"
#include "terminal/sortie.h"
#include "texte/dates.h"
#include "texte/nombres.h"
#include "texte/reels.h"
#include "textfile/lue.h"
#include "textfile/messages.h"

namespace pupitre {

namespace {

// The blanks around a cell's value, and between its digit groups: a space,
// a tab at the ends only, a no-break space, a narrow no-break space.
std::size_t espace(const char* p, const char* fin) {
    // Gives the blank's length in bytes, so that callers can step over it: 1 for a space, 2 or 3
    // for the no-break ones, 0 for none. The end is tested first because *p must not be read
    // there.
    if (p == fin) return 0;
    if (*p == ' ') return 1;
    const std::size_t reste = static_cast<std::size_t>(fin - p);
    if (reste >= 2 && std::memcmp(p, "\xC2\xA0", 2) == 0) return 2;
    if (reste >= 3 && std::memcmp(p, "\xE2\x80\xAF", 3) == 0) return 3;
    return 0;
}

// The same measure looking back from p, with the tab counted; the distance from debut is checked
// before each look so that nothing ahead of the cell is read.
std::size_t espaceFinal(const char* debut, const char* p) {
    const std::size_t avant = static_cast<std::size_t>(p - debut);
    if (avant >= 1 && (p[-1] == ' ' || p[-1] == '\t')) return 1;
    if (avant >= 2 && std::memcmp(p - 2, "\xC2\xA0", 2) == 0) return 2;
    if (avant >= 3 && std::memcmp(p - 3, "\xE2\x80\xAF", 3) == 0) return 3;
    return 0;
}

// The cell without the blanks at its ends.
std::string_view sansBlancs(const std::string& cellule) {
    const char* debut = cellule.data();
    const char* fin = debut + cellule.size();
    // espace() does not count a tab, so that one cannot separate digit groups; here n is then 0
    // and the step is 1.
    for (std::size_t n; debut != fin && ((n = espace(debut, fin)) || *debut == '\t');) debut += n ? n : 1;
    // Stopping at debut makes a cell of blanks an empty view. The view points into cellule and is
    // valid only as long as that string is unchanged.
    for (std::size_t n; fin != debut && (n = espaceFinal(debut, fin));) fin -= n;
    return std::string_view(debut, static_cast<std::size_t>(fin - debut));
}

// The number of a cell as a point-decimal token: the digit groups joined
// ("1 234,5" is "1234.5"), the comma made a point. False when the groups
// are not of three digits after the first, or the token is too long to be a
// number.
bool jeton(std::string_view valeur, std::string& sortie) {
    sortie.clear();
    const char* p = valeur.data();
    const char* const fin = p + valeur.size();
    if (p != fin && (*p == '+' || *p == '-')) sortie += *p++;
    // Digits seen since the start or the last blank. The first group may have one to three once a
    // blank follows, each later one exactly three; a number without blanks may have as many as it
    // likes.
    std::size_t groupe = 0;
    bool groupes = false;
    for (; p != fin; ++p) {
        if (nombres::chiffre(*p)) {
            sortie += *p;
            ++groupe;
            continue;
        }
        const std::size_t n = espace(p, fin);
        if (n == 0) break;
        // "1234 567" is refused here, its first group having four digits; "12 34" passes here and
        // is refused after the loop, its last group having two.
        if (groupe == 0 || groupe > 3 || (groupes && groupe != 3)) return false;
        // A blank must lead straight to a digit, so "1  234" and "12 ,5" are refused.
        if (p + n == fin || !nombres::chiffre(p[n])) return false;
        groupes = true;
        groupe = 0;
        // The loop's own ++p steps over the last byte of the blank.
        p += n - 1;
    }
    if (groupes && groupe != 3) return false;
    // What follows the whole part is copied unchecked, so "12abc" or "1,2,3" still returns true;
    // the conversion in lireCase() refuses them because it must use up the whole token.
    for (; p != fin; ++p) sortie += *p == ',' ? '.' : *p;
    return true;
}

template <typename T>
const char* nomDuType() {
    if constexpr (std::is_floating_point_v<T>)
        return detail::nomReel;
    else if constexpr (std::is_unsigned_v<T>)
        return detail::nomEntierPositif;
    else
        return detail::nomEntier;
}

}  // namespace

// Shared by both forms of lire(). Success returns from inside the branch for the type; whatever
// falls out of those branches is a failure, which resets cible and prints the message.
template <typename T>
bool ligne::lireCase(std::size_t rang, const std::string& colonne, T& cible) const {
    const std::string& cellule = (*this)[rang];
    // A text cell is copied as it stands, blanks at its ends included, and cannot fail.
    if constexpr (std::is_same_v<T, std::string>) {
        cible = cellule;
        return true;
    } else {
        const std::string_view valeur = sansBlancs(cellule);
        bool horsLimites = false;
        const char* quoi = nullptr;
        if constexpr (std::is_same_v<T, date>) {
            quoi = detail::nomDate;
            int j = 0, m = 0, a = 0;
            const char* texte = valeur.data();
            const char* fin = texte + valeur.size();
            // Reaching fin is the test of success, so a date followed by other text is refused in
            // both forms.
            if (dates::lire(texte, fin, j, m, a) == fin || dates::lireIso(texte, fin, j, m, a) == fin) {
                cible = date{j, m, a};
                return true;
            }
        } else {
            quoi = nomDuType<T>();
            std::string texte;
            if (jeton(valeur, texte)) {
                const char* tete = texte.data();
                const char* fin = tete + texte.size();
                if constexpr (std::is_floating_point_v<T>) {
                    if (nombres::convertir(tete, fin, cible)) return true;
                    horsLimites = nombres::horsLimites(tete, fin, true, false);
                } else {
                    bool negatif = false, deborde = false;
                    unsigned long long grandeur = 0;
                    // Three conditions: the token is used up, its magnitude fits unsigned long
                    // long, and entierDe() accepts it with its sign for the type T, which may be
                    // much narrower.
                    if (nombres::lireEntier(tete, fin, negatif, grandeur, deborde) == fin && !deborde &&
                        nombres::entierDe(negatif, grandeur, cible))
                        return true;
                    // Only chooses the wording of the message. A negative number for an unsigned
                    // type is reported as not being of the expected kind, not as out of range.
                    horsLimites =
                        nombres::horsLimites(tete, fin, false, false) && !(std::is_unsigned_v<T> && texte[0] == '-');
                }
            }
        }
        // Overwrites anything a failed conversion may have left, so the caller does not see a
        // partial value.
        cible = T();
        // A record with no sheet behind it has no name and no stream to report to, so it fails
        // silently.
        if (!source) return false;
        terminal::brancherSortie();
        std::ostream& sortie = *source->messages;
        sortie << source->nom << ':' << debut << ": colonne " << colonne << " : ";
        // "Date" is feminine in French and the names of numbers are masculine, hence attendue or
        // attendu.
        const bool feminin = std::is_same_v<T, date>;
        if (valeur.empty())
            sortie << quoi << (feminin ? " attendue" : " attendu") << " dans une cellule vide";
        else
            detail::direAttendu(sortie, quoi, feminin, std::string(valeur), horsLimites);
        sortie << std::endl;
        return false;
    }
}

template <typename T>
bool ligne::lire(std::size_t rang, T& cible) const {
    return lireCase(rang, source ? source->nomDeColonne(rang) : std::string(), cible);
}

template <typename T>
bool ligne::lire(std::string_view entete, T& cible) const {
    // With an unknown heading, or no sheet, there is no cell to read: cible gets its neutral value
    // and this function prints nothing itself.
    const std::size_t rang = source ? source->colonne(entete) : std::string::npos;
    if (rang == std::string::npos) {
        cible = T();
        return false;
    }
    return lireCase(rang, source->nomDeColonne(rang), cible);
}

// The template bodies are in this .cpp, so only the types listed below can be linked from
// elsewhere. A type added to the list is treated as a number by lireCase() unless it is given a
// branch there, as std::string and date are.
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
#undef PUPITRE_LIRE

}  // namespace pupitre
