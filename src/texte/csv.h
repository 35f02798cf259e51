#ifndef PUPITRE_SRC_TEXTE_CSV_H
#define PUPITRE_SRC_TEXTE_CSV_H

#include <string>
#include <string_view>

// The rules of a spreadsheet's CSV cell, which the sheet's writer and the
// prompts' journal both write, and the sheet's reader reads.
namespace pupitre {
namespace texte {

// Text a spreadsheet would run as a formula: beginning with '=', '+', '-',
// '@', a tab or a carriage return, after any apostrophes. A writer puts
// one more apostrophe before it, which the spreadsheet shows as text, and
// the reader takes one off.
bool formule(std::string_view texte);

// Appends `cellule` as a CSV file holds it, `separateur` between cells: an
// apostrophe before it where it is a formula and `defendre` says so; in
// quotes, each quote doubled, where it holds the separator, a quote, a line
// break or blanks at its ends, which a spreadsheet would drop, and where it
// is the file's first cell (`premiere`) that a reader would take for the
// line that names the separator or for a byte order mark.
void ecrireCellule(std::string_view cellule, char separateur, bool premiere, bool defendre, std::string& sortie);

}  // namespace texte
}  // namespace pupitre

#endif
