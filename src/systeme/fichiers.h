#ifndef PUPITRE_SRC_SYSTEME_FICHIERS_H
#define PUPITRE_SRC_SYSTEME_FICHIERS_H

#include <cstdio>
#include <filesystem>

// What the reader asks of the system about a file.
namespace pupitre {
namespace systeme {

// The file at `chemin` opened for reading in binary mode, with the C
// library, whatever characters its name has; nullptr when it does not open.
std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin);

// True when the regular file at `chemin` opens but its first read fails, as
// /proc/self/mem does: some standard libraries' file buffers report that as
// a plain end of file.
bool lectureEchoue(const std::filesystem::path& chemin);

}  // namespace systeme
}  // namespace pupitre

#endif
