#ifndef PUPITRE_SRC_TEXTE_DATE_H
#define PUPITRE_SRC_TEXTE_DATE_H

#include <string>

// The rules of a date written in the French order, which the date prompt
// reads, and a reader of dates would share.
namespace pupitre {
namespace texte {

// True when the day exists: a month of 1 to 12, a year of 1 to 9999, and a
// day the month has, February having 29 in the Gregorian leap years
// (divisible by 4, except the centuries not divisible by 400).
bool dateValide(int jour, int mois, int annee);

// The date written from `debut`: one or two digits for the day, one or two
// for the month, four for the year, with '/', '-' or '.' between them, the
// same one twice. Where it ends, or nullptr when no such date is written
// there or it does not exist. What follows it is the caller's to judge.
const char* lireDate(const char* debut, const char* fin, int& jour, int& mois, int& annee);

// Appends the date as jj/mm/aaaa, with zeros: 01/09/2024, 25/12/0987.
void ecrireDate(int jour, int mois, int annee, std::string& sortie);

// The date written in the international order, aaaa-mm-jj: four digits for
// the year, then one or two for the month and for the day, with '-'.
const char* lireDateIso(const char* debut, const char* fin, int& jour, int& mois, int& annee);

}  // namespace texte
}  // namespace pupitre

#endif
