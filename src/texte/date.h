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

// Why a time of day was not read.
enum class erreurHeure {
    aucune,
    forme,     // not hours then 'h' or ':' ("14.30", "midi")
    heures,    // hours above 23 ("24h00", "25:00")
    minutes,   // minutes above 59 ("14h60")
    chiffres,  // minutes of one digit, or none after ':' ("14h5", "14:")
};

// A time of day written from `debut`: one or two digits for the hours,
// from 0 to 23, then 'h' (or 'H') with two digits for the minutes or none
// ("14h" is 14h00), or ':' with two digits. Where it ends, or nullptr when
// no such time is written there, `erreur` then saying why. What follows it
// is the caller's to judge.
const char* lireHeure(const char* debut, const char* fin, int& heures, int& minutes, erreurHeure* erreur = nullptr);

// True from 0h00 to 23h59.
bool heureValide(int heures, int minutes);

// Appends the time as French writes it: 14h30, 9h05, 18h00.
void ecrireHeure(int heures, int minutes, std::string& sortie);

// Appends the time as a spreadsheet writes it: 14:30, 09:05.
void ecrireHeureTableur(int heures, int minutes, std::string& sortie);

}  // namespace texte
}  // namespace pupitre

#endif
