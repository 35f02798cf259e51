#include "src/textfile/messages.h"

#include <ostream>
#include <system_error>

#include "src/texte/utf8.h"

namespace pupitre {
namespace textfile {

const char* const nomEntier = "nombre entier";
const char* const nomEntierPositif = "nombre entier positif";
const char* const nomReel = "nombre réel";
const char* const nomDate = "date jj/mm/aaaa";

std::filesystem::path cheminDe(const std::string& nom) {
    return texte::utf8::valide(nom) ? std::filesystem::u8path(nom) : std::filesystem::path(nom);
}

bool dossier(const std::filesystem::path& chemin) {
    std::error_code ignore;
    return std::filesystem::is_directory(chemin, ignore);
}

void direAbsent(std::ostream& sortie, const std::string& nom) { sortie << "le fichier \"" << nom << "\" est absent\n"; }

void direVide(std::ostream& sortie, const std::string& nom) { sortie << "le fichier \"" << nom << "\" est vide\n"; }

void direAttendu(std::ostream& sortie, const char* quoi, bool feminin, const std::string& trouve, bool horsLimites) {
    std::string jeton;
    std::size_t vus = 0;
    for (char c : trouve) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++vus > 20) break;
        jeton += c;
    }
    if (vus > 20) jeton += "\u2026";
    if (horsLimites)
        sortie << quoi << " hors des limites de son type : \u00ab " << jeton << " \u00bb";
    else
        sortie << quoi << (feminin ? " attendue" : " attendu") << " au lieu de \u00ab " << jeton << " \u00bb";
}

}  // namespace textfile
}  // namespace pupitre
