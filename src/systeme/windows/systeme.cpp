// What both libraries ask of Windows: standard output at a console, which
// takes UTF-16, files opened whatever characters their names have, and the
// arguments from the wide command line.

#include <io.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "src/systeme/fichiers.h"
#include "src/systeme/systeme.h"

namespace pupitre {
namespace systeme {

namespace {

// A standard handle that is a console: GetConsoleMode succeeds only there.
HANDLE consoleDeSortie(DWORD laquelle = STD_OUTPUT_HANDLE) {
    HANDLE poignee = GetStdHandle(laquelle);
    DWORD mode = 0;
    return poignee != INVALID_HANDLE_VALUE && poignee != nullptr && GetConsoleMode(poignee, &mode) ? poignee : nullptr;
}

// What the C runtime still holds of printf's output goes first, so that the
// order of the program's output is kept.
class ecranWindows : public sortieConsole {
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

}  // namespace

sortieConsole* ecranDeLaSortie() {
    static HANDLE poignee = consoleDeSortie();
    static ecranWindows ecran(poignee);
    return poignee ? &ecran : nullptr;
}

sortieConsole* ecranDeLErreur() {
    static HANDLE poignee = consoleDeSortie(STD_ERROR_HANDLE);
    static ecranWindows ecran(poignee);
    return poignee ? &ecran : nullptr;
}

char16_t ansi(unsigned char octet) {
    char c = static_cast<char>(octet);
    wchar_t w = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &c, 1, &w, 1) != 1) return u'\uFFFD';
    return static_cast<char16_t>(w);
}

namespace {

// The modes of the consoles whose virtual terminal mode was turned on for
// colours, put back at the end of the process.
HANDLE poigneesCouleur[2] = {nullptr, nullptr};
DWORD modesAvant[2] = {0, 0};

void remettreLesModes() {
    for (int i = 0; i < 2; ++i)
        if (poigneesCouleur[i]) SetConsoleMode(poigneesCouleur[i], modesAvant[i]);
}

}  // namespace

bool couleursALEcran(bool erreur) {
    HANDLE poignee = GetStdHandle(erreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (poignee == INVALID_HANDLE_VALUE || poignee == nullptr || !GetConsoleMode(poignee, &mode)) return false;
    if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
    if (!SetConsoleMode(poignee, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return false;
    const int i = erreur ? 1 : 0;
    if (!poigneesCouleur[i]) {
        poigneesCouleur[i] = poignee;
        modesAvant[i] = mode;
        static const bool inscrit = std::atexit(remettreLesModes) == 0;
        (void)inscrit;
    }
    return true;
}

std::size_t colonnesDeLaSortie(bool erreur) {
    HANDLE poignee = consoleDeSortie(erreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO ecran;
    if (!poignee || !GetConsoleScreenBufferInfo(poignee, &ecran)) return 0;
    return static_cast<std::size_t>(ecran.srWindow.Right - ecran.srWindow.Left + 1);
}

// The wide command line split as the C runtime splits it for argv.
bool argumentsEnUtf8(int argc, std::vector<std::string>& arguments) {
    int nombre = 0;
    LPWSTR* larges = CommandLineToArgvW(GetCommandLineW(), &nombre);
    if (!larges) return false;
    if (nombre == argc) {
        for (int i = 0; i < nombre; ++i) {
            std::u16string texte;
            for (const wchar_t* p = larges[i]; *p; ++p) texte += static_cast<char16_t>(*p);
            std::string utf8;
            texte::versUtf8 conversion;
            conversion.ajouter(texte.data(), texte.size(), utf8);
            arguments.push_back(std::move(utf8));
        }
    }
    LocalFree(larges);
    return nombre == argc;
}

namespace {
// The _s form, which the C runtime of Visual C++ asks for.
std::FILE* ouvrir(const std::filesystem::path& chemin, const wchar_t* mode) {
    std::FILE* fichier = nullptr;
    return _wfopen_s(&fichier, chemin.c_str(), mode) == 0 ? fichier : nullptr;
}
}  // namespace

std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin) { return ouvrir(chemin, L"rb"); }

std::ptrdiff_t lireCeQuiVient(std::FILE* fichier, char* place, std::size_t taille) {
    const unsigned n = taille > 0x40000000u ? 0x40000000u : static_cast<unsigned>(taille);
    return _read(_fileno(fichier), place, n);
}
std::FILE* ouvrirEnAjout(const std::filesystem::path& chemin) { return ouvrir(chemin, L"ab"); }

// From the process's own environment, which _putenv also sets.
std::optional<std::string> variable(const char* nom, bool memeVide) {
    std::wstring large;
    for (const char* p = nom; *p; ++p) large += static_cast<wchar_t>(*p);
    std::wstring valeur(64, L'\0');
    SetLastError(ERROR_SUCCESS);  // an empty variable gives 0 too, with no error
    DWORD n = GetEnvironmentVariableW(large.c_str(), &valeur[0], static_cast<DWORD>(valeur.size()));
    if (n >= valeur.size()) {  // too small: n is the size it needs
        valeur.resize(n);
        n = GetEnvironmentVariableW(large.c_str(), &valeur[0], static_cast<DWORD>(valeur.size()));
    }
    if (n == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    if (n == 0 && !memeVide) return std::nullopt;
    std::u16string texte;
    for (DWORD i = 0; i < n && i < valeur.size(); ++i) texte += static_cast<char16_t>(valeur[i]);
    std::string utf8;
    texte::versUtf8 conversion;
    conversion.ajouter(texte.data(), texte.size(), utf8);
    return utf8;
}

// The C runtime's stream is opaque but in the old runtime, msvcrt.
std::size_t tenusParStdin(const char*& debut) {
#if defined(__MINGW32__) && !defined(_UCRT)
    debut = stdin->_ptr;
    return stdin->_cnt > 0 ? static_cast<std::size_t>(stdin->_cnt) : 0;
#else
    debut = nullptr;
    return 0;
#endif
}

}  // namespace systeme
}  // namespace pupitre
