#include "console/systeme.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#endif

namespace pupitre {
namespace systeme {

#if defined(_WIN32)
bool entreeEstFichier() {
    auto poignee = reinterpret_cast<HANDLE>(_get_osfhandle(0));
    return poignee != INVALID_HANDLE_VALUE && GetFileType(poignee) == FILE_TYPE_DISK;
}
#else
bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}
#endif

#if defined(__GLIBCXX__)
// libstdc++ puts a file buffer on descriptor 0 behind std::cin once the
// stdio synchronisation is turned off.
bool tamponDeLEntree(std::streambuf* tampon) {
    auto* fichier = dynamic_cast<__gnu_cxx::stdio_filebuf<char>*>(tampon);
    return fichier != nullptr && fichier->fd() == 0;
}
#else
// Elsewhere std::cin keeps the buffer it started with.
bool tamponDeLEntree(std::streambuf*) { return false; }
#endif

}  // namespace systeme
}  // namespace pupitre
