// What differs between standard libraries: the buffers they put behind
// std::cin and std::cout once the stdio synchronisation is turned off.

#include "src/systeme/systeme.h"

#include <cstdio>
#include <iostream>

#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#include <ext/stdio_sync_filebuf.h>
#endif

namespace pupitre {
namespace systeme {

#if defined(__GLIBCXX__)
// libstdc++ puts file buffers on descriptors 0 and 1 behind std::cin and
// std::cout.
namespace {
bool surDescripteur(std::streambuf* tampon, int descripteur) {
    auto* fichier = dynamic_cast<__gnu_cxx::stdio_filebuf<char>*>(tampon);
    return fichier != nullptr && fichier->fd() == descripteur;
}
}  // namespace
bool tamponDeLEntree(std::streambuf* tampon) { return surDescripteur(tampon, 0); }
bool tamponDeLaSortie(std::streambuf* tampon) { return surDescripteur(tampon, 1); }
bool tamponDeLErreur(std::streambuf* tampon) { return surDescripteur(tampon, 2); }
bool surLeFluxC(std::streambuf* tampon) {
    auto* synchronise = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char>*>(tampon);
    return synchronise != nullptr && synchronise->file() == stdin;
}
#else
// Elsewhere std::cin keeps the buffer it started with, over stdin.
namespace {
std::streambuf* const entreeDuDemarrage = std::cin.rdbuf();
}  // namespace
bool surLeFluxC(std::streambuf* tampon) { return tampon != nullptr && tampon == entreeDuDemarrage; }
// Elsewhere std::cin and std::cout keep the buffers they started with.
bool tamponDeLEntree(std::streambuf*) { return false; }
bool tamponDeLaSortie(std::streambuf*) { return false; }
bool tamponDeLErreur(std::streambuf*) { return false; }
#endif

}  // namespace systeme
}  // namespace pupitre
