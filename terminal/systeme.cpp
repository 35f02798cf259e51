#include "terminal/systeme.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cstdio>
#include <system_error>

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

namespace {

// A standard handle that is a console: GetConsoleMode succeeds only there.
HANDLE console(DWORD laquelle) {
    HANDLE poignee = GetStdHandle(laquelle);
    DWORD mode = 0;
    return poignee != INVALID_HANDLE_VALUE && poignee != nullptr && GetConsoleMode(poignee, &mode) ? poignee : nullptr;
}

// What the C runtime still holds of printf's output goes first, so that the
// order of the program's output is kept.
class ecranWindows : public terminal::sortieConsole {
public:
    explicit ecranWindows(HANDLE sortie) : poignee(sortie) {}
    bool ecrire(const char16_t* texte, std::size_t taille) override {
        std::fflush(stdout);
        while (taille > 0) {
            wchar_t morceau[1024];
            DWORD n = taille < 1024 ? static_cast<DWORD>(taille) : 1024;
            for (DWORD i = 0; i < n; ++i) morceau[i] = static_cast<wchar_t>(texte[i]);
            DWORD ecrits = 0;
            if (!WriteConsoleW(poignee, morceau, n, &ecrits, nullptr) || ecrits == 0) return false;
            texte += ecrits;
            taille -= ecrits;
        }
        return true;
    }

private:
    HANDLE poignee;
};

// The console's mode as it was before a hidden read, put back on Ctrl-C
// too, before the console's own handling ends the process.
HANDLE clavierCache = nullptr;
DWORD modeAvantCache = 0;

BOOL WINAPI surControle(DWORD) {
    if (clavierCache) SetConsoleMode(clavierCache, modeAvantCache);
    return FALSE;
}

class clavierWindows : public terminal::entreeConsole {
public:
    explicit clavierWindows(HANDLE entree) : poignee(entree) {}
    void cacher(bool oui) override {
        if (oui && !clavierCache && GetConsoleMode(poignee, &modeAvantCache)) {
            static const bool installe = SetConsoleCtrlHandler(surControle, TRUE) != 0;
            (void)installe;
            clavierCache = poignee;
            SetConsoleMode(poignee, modeAvantCache & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
        } else if (!oui && clavierCache) {
            SetConsoleMode(poignee, modeAvantCache);
            clavierCache = nullptr;
        }
    }
    std::size_t lire(char16_t* texte, std::size_t place) override {
        wchar_t morceau[1024];
        DWORD lus = 0;
        DWORD n = place < 1024 ? static_cast<DWORD>(place) : 1024;
        if (!ReadConsoleW(poignee, morceau, n, &lus, nullptr)) return 0;
        for (DWORD i = 0; i < lus; ++i) texte[i] = static_cast<char16_t>(morceau[i]);
        return lus;
    }

private:
    HANDLE poignee;
};

}  // namespace

terminal::sortieConsole* ecranDeLaSortie() {
    static HANDLE poignee = console(STD_OUTPUT_HANDLE);
    static ecranWindows ecran(poignee);
    return poignee ? &ecran : nullptr;
}

terminal::entreeConsole* clavierDeLEntree() {
    static HANDLE poignee = console(STD_INPUT_HANDLE);
    static clavierWindows clavier(poignee);
    return poignee ? &clavier : nullptr;
}

terminal::terminalBrut* terminalDeLEntree() { return nullptr; }
bool sortieEstTerminal() { return false; }
bool couperEcho() { return false; }
void retablirEcho() {}

// With escape codes where the console takes them, and otherwise with the
// console's own functions, over the visible window only.
bool effacerConsole() {
    HANDLE poignee = console(STD_OUTPUT_HANDLE);
    if (!poignee) return false;
    DWORD mode = 0;
    GetConsoleMode(poignee, &mode);
    if (SetConsoleMode(poignee, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
        DWORD ecrits = 0;
        bool fait = WriteConsoleW(poignee, L"\x1b[H\x1b[2J", 7, &ecrits, nullptr) && ecrits == 7;
        SetConsoleMode(poignee, mode);
        if (fait) return true;
    }
    CONSOLE_SCREEN_BUFFER_INFO ecran;
    if (!GetConsoleScreenBufferInfo(poignee, &ecran)) return true;
    SHORT largeur = static_cast<SHORT>(ecran.srWindow.Right - ecran.srWindow.Left + 1);
    for (SHORT rang = ecran.srWindow.Top; rang <= ecran.srWindow.Bottom; ++rang) {
        COORD debut{ecran.srWindow.Left, rang};
        DWORD faits = 0;
        FillConsoleOutputCharacterW(poignee, L' ', static_cast<DWORD>(largeur), debut, &faits);
        FillConsoleOutputAttribute(poignee, ecran.wAttributes, static_cast<DWORD>(largeur), debut, &faits);
    }
    SetConsoleCursorPosition(poignee, COORD{ecran.srWindow.Left, ecran.srWindow.Top});
    return true;
}

char16_t ansi(unsigned char octet) {
    char c = static_cast<char>(octet);
    wchar_t w = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &c, 1, &w, 1) != 1) return u'\uFFFD';
    return static_cast<char16_t>(w);
}
#else
bool entreeEstFichier() {
    struct stat etat {};
    return fstat(0, &etat) == 0 && S_ISREG(etat.st_mode);
}

// The terminals of other systems take UTF-8 as it is.
terminal::sortieConsole* ecranDeLaSortie() { return nullptr; }
bool effacerConsole() { return false; }
terminal::entreeConsole* clavierDeLEntree() { return nullptr; }
char16_t ansi(unsigned char octet) { return octet; }
#endif

namespace {

std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin) {
#if defined(_WIN32)
    return _wfopen(chemin.c_str(), L"rb");
#else
    return std::fopen(chemin.c_str(), "rb");
#endif
}

}  // namespace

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

#if defined(__GLIBCXX__)
// libstdc++ puts file buffers on descriptors 0 and 1 behind std::cin and
// std::cout once the stdio synchronisation is turned off.
namespace {
bool surDescripteur(std::streambuf* tampon, int descripteur) {
    auto* fichier = dynamic_cast<__gnu_cxx::stdio_filebuf<char>*>(tampon);
    return fichier != nullptr && fichier->fd() == descripteur;
}
}  // namespace
bool tamponDeLEntree(std::streambuf* tampon) { return surDescripteur(tampon, 0); }
bool tamponDeLaSortie(std::streambuf* tampon) { return surDescripteur(tampon, 1); }
#else
// Elsewhere std::cin and std::cout keep the buffers they started with.
bool tamponDeLEntree(std::streambuf*) { return false; }
bool tamponDeLaSortie(std::streambuf*) { return false; }
#endif

}  // namespace systeme
}  // namespace pupitre
