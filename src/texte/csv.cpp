/*
 * Writes one CSV cell in two steps: ecrireCellule puts an apostrophe before a formula when asked,
 * then ecrireTelle chooses the quotes from the resulting text and appends it, without the
 * separator that follows.
 */
#include "src/texte/csv.h"

#include "src/texte/blancs.h"

namespace pupitre {
namespace texte {

namespace {

bool lanceFormule(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// In quotes where the text must be, each quote doubled.
void ecrireTelle(std::string_view texte, char separateur, bool premiere, std::string& sortie) {
    bool citee = !texte.empty() && (espaceOuTabulation(texte.front()) || espaceOuTabulation(texte.back()));
    // substr stops at the text's end, so a shorter or empty cell compares unequal.
    if (premiere && (texte.substr(0, 4) == "sep=" || texte.substr(0, 3) == "\xEF\xBB\xBF")) citee = true;
    for (char c : texte)
        if (c == separateur || c == '"' || c == '\n' || c == '\r') citee = true;
    if (!citee) {
        sortie.append(texte);
        return;
    }
    sortie += '"';
    for (char c : texte) {
        if (c == '"') sortie += '"';
        sortie += c;
    }
    sortie += '"';
}

}  // namespace

bool formule(std::string_view texte) {
    // Skipping apostrophes keeps '=1 reversible: defended, it becomes ''=1, and taking one off
    // restores it.
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == '\'') ++i;
    return i < texte.size() && lanceFormule(texte[i]);
}

// The apostrophe is part of the text judged for the quotes.
void ecrireCellule(std::string_view cellule, char separateur, bool premiere, bool defendre, std::string& sortie) {
    if (!defendre || !formule(cellule)) return ecrireTelle(cellule, separateur, premiere, sortie);
    std::string defendue(1, '\'');
    defendue.append(cellule);
    // After a leading tab gains its apostrophe, that tab alone no longer calls for quotes.
    ecrireTelle(defendue, separateur, premiere, sortie);
}

}  // namespace texte
}  // namespace pupitre
