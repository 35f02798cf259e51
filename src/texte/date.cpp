#include "src/texte/date.h"

#include <cstdio>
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

bool separateur(char c) { return c == '/' || c == '-' || c == '.'; }

}  // namespace

bool dateValide(int jour, int mois, int annee) {
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12) return false;
    return jour >= 1 && jour <= joursDans(mois, annee);
}

const char* lireDate(const char* debut, const char* fin, int& jour, int& mois, int& annee) {
    int j = 0, m = 0, a = 0;
    const char* p = nombre(debut, fin, 1, 2, j);
    if (!p || p == fin || !separateur(*p)) return nullptr;
    const char sep = *p;
    p = nombre(p + 1, fin, 1, 2, m);
    if (!p || p == fin || *p != sep) return nullptr;
    p = nombre(p + 1, fin, 4, 4, a);
    if (!p || !dateValide(j, m, a)) return nullptr;
    jour = j;
    mois = m;
    annee = a;
    return p;
}

void ecrireDate(int jour, int mois, int annee, std::string& sortie) {
    char texte[40];
    const int n = std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
    if (n > 0) sortie.append(texte, static_cast<std::size_t>(n));
}

const char* lireDateIso(const char* debut, const char* fin, int& jour, int& mois, int& annee) {
    int j = 0, m = 0, a = 0;
    const char* p = nombre(debut, fin, 4, 4, a);
    if (!p || p == fin || *p != '-') return nullptr;
    p = nombre(p + 1, fin, 1, 2, m);
    if (!p || p == fin || *p != '-') return nullptr;
    p = nombre(p + 1, fin, 1, 2, j);
    if (!p || !dateValide(j, m, a)) return nullptr;
    jour = j;
    mois = m;
    annee = a;
    return p;
}

}  // namespace texte
}  // namespace pupitre

namespace pupitre {

// jj/mm/aaaa, with zeros: 01/09/2024, 25/12/0987. The stream's width and
// fill are left as they are, and apply to the date as one text.
std::ostream& operator<<(std::ostream& sortie, const date& d) {
    std::string texte;
    texte::ecrireDate(d.jour, d.mois, d.annee, texte);
    return sortie << texte;
}

}  // namespace pupitre
