#include "src/systeme/capacites.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "src/systeme/fichiers.h"
#include "src/systeme/systeme.h"

namespace pupitre {
namespace systeme {

namespace {
const sortiesImitees* imitees = nullptr;

// A variable of the environment as the rules take it: nullptr when it is
// not set, its text, empty or not, when it is.
struct variableDe {
    explicit variableDe(const char* nom) : valeur(variable(nom, true)) {}
    const char* texte() const { return valeur ? valeur->c_str() : nullptr; }
    std::optional<std::string> valeur;
};
}  // namespace

void imiterLesSorties(const sortiesImitees* imitation) { imitees = imitation; }
const sortiesImitees* sortiesImiteesEnCours() { return imitees; }

canal canalDe(const std::ostream& flux) {
    if (&flux == &std::cout) return canal::sortie;
    if (&flux == &std::cerr || &flux == &std::clog) return canal::erreur;
    return canal::autre;
}

bool terminalMuet(const char* nom) { return nom && std::strcmp(nom, "dumb") == 0; }

bool terminalAvecCodes() {
    const variableDe nom("TERM");
    return nom.valeur && !nom.valeur->empty() && !terminalMuet(nom.texte());
}

// NO_COLOR first, then the variables that force colours, then a dumb
// terminal, then the stream itself.
bool couleursSelon(const char* pasDeCouleur, const char* forcer, const char* forcerCouleur, const char* terminal,
                   bool standard, bool aLEcran) {
    if (!standard) return false;
    if (pasDeCouleur && *pasDeCouleur) return false;
    if ((forcer && std::strcmp(forcer, "0") != 0) || forcerCouleur) return true;
    if (terminalMuet(terminal)) return false;
    return aLEcran;
}

// Whether each standard stream shows colours is asked of the system once.
bool couleursSur(canal flux) {
    if (flux == canal::autre) return false;
    if (imitees) {
        return imitees->colonnes > 0 && !variable("NO_COLOR");
    }
    static const bool sortie = couleursALEcran(false);
    static const bool erreurs = couleursALEcran(true);
    return couleursSelon(variableDe("NO_COLOR").texte(), variableDe("CLICOLOR_FORCE").texte(),
                         variableDe("FORCE_COLOR").texte(), variableDe("TERM").texte(), true,
                         flux == canal::erreur ? erreurs : sortie);
}

bool cadresVisibles() { return imitees || !terminalMuet(variableDe("TERM").texte()); }

std::size_t colonnesDe(canal flux) {
    if (flux == canal::autre) return 0;
    return imitees ? imitees->colonnes : colonnesDeLaSortie(flux == canal::erreur);
}

}  // namespace systeme
}  // namespace pupitre
