#include "src/systeme/fichiers.h"

#include <system_error>

namespace pupitre {
namespace systeme {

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
