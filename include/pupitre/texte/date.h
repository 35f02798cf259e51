#ifndef PUPITRE_TEXTE_DATE_H
#define PUPITRE_TEXTE_DATE_H

#include <iosfwd>

namespace pupitre {

// A day of the calendar, in the French order, which the date prompt gives
// and the reader reads. It holds any three numbers; both give only days
// that exist, from 1/1/0001 to 31/12/9999.
struct date {
    int jour = 0;
    int mois = 0;
    int annee = 0;
};

// Calendar order: the year, then the month, then the day.
inline bool operator<(const date& a, const date& b) {
    if (a.annee != b.annee) return a.annee < b.annee;
    if (a.mois != b.mois) return a.mois < b.mois;
    return a.jour < b.jour;
}
inline bool operator==(const date& a, const date& b) {
    return a.jour == b.jour && a.mois == b.mois && a.annee == b.annee;
}
inline bool operator!=(const date& a, const date& b) { return !(a == b); }
inline bool operator>(const date& a, const date& b) { return b < a; }
inline bool operator<=(const date& a, const date& b) { return !(b < a); }
inline bool operator>=(const date& a, const date& b) { return !(a < b); }

// jj/mm/aaaa, with zeros: 01/09/2024, 25/12/0987. The stream's width and
// fill are left as they are, and apply to the date as one text.
std::ostream& operator<<(std::ostream& sortie, const date& d);

// A time of day, to the minute, which the time prompt gives and the
// readers read. It holds any two numbers; they give only times from 0h00
// to 23h59.
struct heure {
    int heures = 0;
    int minutes = 0;
};

// In the day's order.
inline bool operator<(const heure& a, const heure& b) {
    return a.heures != b.heures ? a.heures < b.heures : a.minutes < b.minutes;
}
inline bool operator==(const heure& a, const heure& b) { return a.heures == b.heures && a.minutes == b.minutes; }
inline bool operator!=(const heure& a, const heure& b) { return !(a == b); }
inline bool operator>(const heure& a, const heure& b) { return b < a; }
inline bool operator<=(const heure& a, const heure& b) { return !(b < a); }
inline bool operator>=(const heure& a, const heure& b) { return !(a < b); }

// As French writes it: 14h30, 9h05, 18h00. The stream's width and fill
// apply to it as one text.
std::ostream& operator<<(std::ostream& sortie, const heure& h);

}  // namespace pupitre

#endif
