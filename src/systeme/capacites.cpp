#include "src/systeme/capacites.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "src/systeme/systeme.h"

namespace pupitre {
namespace systeme {

namespace {
const sortiesImitees* imitees = nullptr;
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
    const char* nom = std::getenv("TERM");
    return nom && *nom && !terminalMuet(nom);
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
        const char* pasDeCouleur = std::getenv("NO_COLOR");
        return imitees->colonnes > 0 && !(pasDeCouleur && *pasDeCouleur);
    }
    static const bool sortie = couleursALEcran(false);
    static const bool erreurs = couleursALEcran(true);
    return couleursSelon(std::getenv("NO_COLOR"), std::getenv("CLICOLOR_FORCE"), std::getenv("FORCE_COLOR"),
                         std::getenv("TERM"), true, flux == canal::erreur ? erreurs : sortie);
}

bool cadresVisibles() { return imitees || !terminalMuet(std::getenv("TERM")); }

std::size_t colonnesDe(canal flux) {
    if (flux == canal::autre) return 0;
    return imitees ? imitees->colonnes : colonnesDeLaSortie(flux == canal::erreur);
}

}  // namespace systeme
}  // namespace pupitre
