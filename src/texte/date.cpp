#include "src/texte/date.h"

#include <cstdio>
#include <cstring>
#include <ostream>

#include "pupitre/texte/date.h"
#include "src/texte/nombres.h"

namespace pupitre {
namespace texte {

namespace {

bool bissextile(int annee) { return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0; }

int joursDans(int mois, int annee) {
    static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && bissextile(annee) ? 29 : jours[mois - 1];
}

// From `plus` to `moins` digits at p, as a number; nullptr when there are
// fewer, or more.
const char* nombre(const char* p, const char* fin, int moins, int plus, int& valeur) {
    valeur = 0;
    int n = 0;
    for (; p != fin && texte::chiffre(*p); ++p, ++n) {
        if (n == plus) return nullptr;
        valeur = valeur * 10 + (*p - '0');
    }
    return n >= moins ? p : nullptr;
}

// How a date is written: the digits of each of its three numbers, from
// `moins` to `plus`, the separators the first one may be, which the second
// one repeats, and which number is the day, the month and the year.
struct forme {
    int moins[3], plus[3];
    const char* separateurs;
    int jour, mois, annee;
};
constexpr forme francaise{{1, 1, 4}, {2, 2, 4}, "/-.", 0, 1, 2};
constexpr forme iso{{4, 1, 1}, {4, 2, 2}, "-", 2, 1, 0};

// The three numbers of a date written in `f` from `debut`; where they end,
// nullptr when the text is not written so.
const char* troisNombres(const char* debut, const char* fin, const forme& f, int (&valeurs)[3]) {
    const char* p = debut;
    char sep = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (p == fin || *p == '\0' || (sep ? *p != sep : !std::strchr(f.separateurs, *p))) return nullptr;
            sep = *p++;
        }
        p = nombre(p, fin, f.moins[i], f.plus[i], valeurs[i]);
        if (!p) return nullptr;
    }
    return p;
}

const char* lireSelon(const char* debut, const char* fin, const forme& f, int& jour, int& mois, int& annee) {
    int v[3] = {};
    const char* p = troisNombres(debut, fin, f, v);
    if (!p || !dateValide(v[f.jour], v[f.mois], v[f.annee])) return nullptr;
    jour = v[f.jour];
    mois = v[f.mois];
    annee = v[f.annee];
    return p;
}

}  // namespace

bool dateValide(int jour, int mois, int annee) {
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12) return false;
    return jour >= 1 && jour <= joursDans(mois, annee);
}

const char* lireDate(const char* debut, const char* fin, int& jour, int& mois, int& annee) {
    return lireSelon(debut, fin, francaise, jour, mois, annee);
}

void ecrireDate(int jour, int mois, int annee, std::string& sortie) {
    char texte[40];
    const int n = std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
    if (n > 0) sortie.append(texte, static_cast<std::size_t>(n));
}

const char* lireDateIso(const char* debut, const char* fin, int& jour, int& mois, int& annee) {
    return lireSelon(debut, fin, iso, jour, mois, annee);
}

bool heureValide(int heures, int minutes) { return heures >= 0 && heures <= 23 && minutes >= 0 && minutes <= 59; }

const char* lireHeure(const char* debut, const char* fin, int& heures, int& minutes, erreurHeure* erreur) {
    erreurHeure sinon = erreurHeure::aucune;
    erreurHeure& pourquoi = erreur ? *erreur : sinon;
    pourquoi = erreurHeure::forme;
    int h = 0, m = 0;
    const char* p = nombre(debut, fin, 1, 2, h);
    if (!p || p == fin || (*p != 'h' && *p != 'H' && *p != ':')) return nullptr;
    const bool deuxPoints = *p++ == ':';
    int chiffres = 0;
    while (p + chiffres != fin && texte::chiffre(p[chiffres])) ++chiffres;
    if (chiffres > 2) return nullptr;
    if (chiffres == 1 || (chiffres == 0 && deuxPoints)) {
        pourquoi = erreurHeure::chiffres;
        return nullptr;
    }
    if (chiffres == 2) p = nombre(p, fin, 2, 2, m);
    if (h > 23 || m > 59) {
        pourquoi = h > 23 ? erreurHeure::heures : erreurHeure::minutes;
        return nullptr;
    }
    pourquoi = erreurHeure::aucune;
    heures = h;
    minutes = m;
    return p;
}

void ecrireHeure(int heures, int minutes, std::string& sortie) {
    char texte[40];
    const int n = std::snprintf(texte, sizeof texte, "%dh%02d", heures, minutes);
    if (n > 0) sortie.append(texte, static_cast<std::size_t>(n));
}

void ecrireHeureTableur(int heures, int minutes, std::string& sortie) {
    char texte[40];
    const int n = std::snprintf(texte, sizeof texte, "%02d:%02d", heures, minutes);
    if (n > 0) sortie.append(texte, static_cast<std::size_t>(n));
}

}  // namespace texte
}  // namespace pupitre

namespace pupitre {

std::ostream& operator<<(std::ostream& sortie, const heure& h) {
    std::string texte;
    texte::ecrireHeure(h.heures, h.minutes, texte);
    return sortie << texte;
}

// jj/mm/aaaa, with zeros: 01/09/2024, 25/12/0987. The stream's width and
// fill are left as they are, and apply to the date as one text.
std::ostream& operator<<(std::ostream& sortie, const date& d) {
    std::string texte;
    texte::ecrireDate(d.jour, d.mois, d.annee, texte);
    return sortie << texte;
}

}  // namespace pupitre
