#ifndef PUPITRE_SRC_SYSTEME_FICHIERS_H
#define PUPITRE_SRC_SYSTEME_FICHIERS_H

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// What the readers, the writer and the prompts' journal ask of the system
// about a file.
namespace pupitre {
namespace systeme {

// The name given in UTF-8 opened as such, so that "élève.txt" is found on
// Windows too, where a narrow name is taken in the ANSI code page; another
// name is passed on as it is.
std::filesystem::path cheminDe(const std::string& nom);

// True when `chemin` cannot be opened as a file: a folder opens like one on
// some systems and fails only at its first read.
bool dossier(const std::filesystem::path& chemin);

// The file at `chemin` opened for writing at its end, created when it is
// not there, in binary mode; nullptr when it does not open.
std::FILE* ouvrirEnAjout(const std::filesystem::path& chemin);

// The environment variable `nom`, in UTF-8 (on Windows from the wide
// environment); nothing when it is not set, or when it is empty unless
// `memeVide`.
std::optional<std::string> variable(const char* nom, bool memeVide = false);

// The file at `chemin` opened for reading in binary mode, with the C
// library, whatever characters its name has; nullptr when it does not open.
std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin);

// At most `taille` bytes of `fichier`, opened by ouvrirEnLecture and read
// by nothing else, into `place`: what it holds now, once it holds
// something, as a pipe gives it, so that a file that is a pipe is read as
// it comes. Their count, 0 at the end, -1 on an error.
std::ptrdiff_t lireCeQuiVient(std::FILE* fichier, char* place, std::size_t taille);

// True when the regular file at `chemin` opens but its first read fails, as
// /proc/self/mem does: some standard libraries' file buffers report that as
// a plain end of file.
bool lectureEchoue(const std::filesystem::path& chemin);

}  // namespace systeme
}  // namespace pupitre

#endif
