#include "src/systeme/fichiers.h"

#include <system_error>

#include "src/texte/utf8.h"

namespace pupitre {
namespace systeme {

std::filesystem::path cheminDe(const std::string& nom) {
    return texte::utf8::valide(nom) ? std::filesystem::u8path(nom) : std::filesystem::path(nom);
}

bool dossier(const std::filesystem::path& chemin) {
    std::error_code ignore;
    return std::filesystem::is_directory(chemin, ignore);
}

// The C library's stream keeps the error apart from the end of file. A file
// that is not a regular one (a named pipe) is not opened again: that could
// wait for a writer.
bool lectureEchoue(const std::filesystem::path& chemin) {
    std::error_code ignore;
    if (!std::filesystem::is_regular_file(chemin, ignore)) return false;
    std::FILE* fichier = ouvrirEnLecture(chemin);
    if (!fichier) return false;
    bool echec = std::fgetc(fichier) == EOF && std::ferror(fichier);
    std::fclose(fichier);
    return echec;
}

}  // namespace systeme
}  // namespace pupitre
