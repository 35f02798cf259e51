// The Windows console and the Windows file system, for the console buffers,
// the screen clearing and the reader.

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "terminal/fichiers.h"
#include "terminal/systeme.h"

namespace pupitre {
namespace systeme {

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

// The console's mode as it was before a hidden read. It is put back on
// every way out: the end of the line, Ctrl-C (before the program's handler
// or the console's own ending of the process), and the process's exit.
HANDLE clavierCache = nullptr;
DWORD modeAvantCache = 0;

void remettre() {
    if (clavierCache) SetConsoleMode(clavierCache, modeAvantCache);
}

BOOL WINAPI surControle(DWORD) {
    remettre();
    return FALSE;
}

// A hidden line is read a key at a time, from the console's input events,
// with its line input off as well as its echo: with line input on, the
// console edits the line itself and keeps it in its history, where Up at a
// later prompt would bring it back. Key events are never echoed, whatever
// the mode: a Ctrl-C that the program handles, after the mode was put back
// for it, shows nothing of what is typed next. Each read puts the hidden
// mode back. Backspace and Enter come as characters, which the console
// buffer handles.
class clavierWindows : public terminal::entreeConsole {
public:
    explicit clavierWindows(HANDLE entree) : poignee(entree) {}
    void cacher(bool oui) override {
        if (oui && !clavierCache && GetConsoleMode(poignee, &modeAvantCache)) {
            static const bool installe = (SetConsoleCtrlHandler(surControle, TRUE), std::atexit(remettre), true);
            (void)installe;
            clavierCache = poignee;
            SetConsoleMode(poignee, modeCache());
        } else if (!oui && clavierCache) {
            SetConsoleMode(poignee, modeAvantCache);
            clavierCache = nullptr;
        }
    }
    std::size_t lire(char16_t* texte, std::size_t place) override {
        if (clavierCache) return lireTouches(texte, place);
        wchar_t morceau[1024];
        DWORD lus = 0;
        DWORD n = place < 1024 ? static_cast<DWORD>(place) : 1024;
        if (!ReadConsoleW(poignee, morceau, n, &lus, nullptr)) return 0;
        for (DWORD i = 0; i < lus; ++i) texte[i] = static_cast<char16_t>(morceau[i]);
        return lus;
    }

private:
    static DWORD modeCache() { return modeAvantCache & ~static_cast<DWORD>(ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT); }

    // The characters of the next key pressed, repeats included; other
    // events (a key released, the mouse, a resize) are passed over.
    std::size_t lireTouches(char16_t* texte, std::size_t place) {
        SetConsoleMode(poignee, modeCache());
        for (;;) {
            INPUT_RECORD evenement;
            DWORD lus = 0;
            if (!ReadConsoleInputW(poignee, &evenement, 1, &lus)) return 0;
            if (lus == 0 || evenement.EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& touche = evenement.Event.KeyEvent;
            if (!touche.bKeyDown || touche.uChar.UnicodeChar == 0) continue;
            std::size_t n = touche.wRepeatCount > 0 ? touche.wRepeatCount : 1;
            if (n > place) n = place;
            for (std::size_t i = 0; i < n; ++i) texte[i] = static_cast<char16_t>(touche.uChar.UnicodeChar);
            return n;
        }
    }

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
bool entreeEstTerminal() { return console(STD_INPUT_HANDLE) != nullptr; }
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

std::FILE* ouvrirEnLecture(const std::filesystem::path& chemin) { return _wfopen(chemin.c_str(), L"rb"); }

}  // namespace systeme
}  // namespace pupitre
