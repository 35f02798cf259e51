#ifndef PUPITRE_SRC_TEXTFILE_MESSAGES_H
#define PUPITRE_SRC_TEXTFILE_MESSAGES_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// What the text-file reader and the spreadsheet's share: the opening's
// lines and the words of a value that was expected and not found.
namespace pupitre {
namespace textfile {

// What a read expected, as its line names it; the date is feminine.
extern const char* const nomEntier;
extern const char* const nomEntierPositif;
extern const char* const nomReel;
extern const char* const nomDate;
extern const char* const nomHeure;

// A text between French quotes: « Note ».
std::string entreGuillemets(std::string_view texte);

// How every line about a file names it: le fichier "notes.txt".
std::string leFichier(const std::string& nom);

void direAbsent(std::ostream& sortie, const std::string& nom);
void direVide(std::ostream& sortie, const std::string& nom);

// "nombre réel attendu au lieu de « abc »", or "… hors des limites de son
// type : « 1e999 »"; what was found is cut after 20 characters with "…".
void direAttendu(std::ostream& sortie, const char* quoi, bool feminin, const std::string& trouve, bool horsLimites);

// What is left of a line once its record is read: notes.txt:1: « absent »
// de trop. `coupe` when more followed what `reste` holds.
void direDeTrop(std::ostream& sortie, const std::string& nom, std::size_t ligne, const std::string& reste, bool coupe);

}  // namespace textfile
}  // namespace pupitre

#endif
