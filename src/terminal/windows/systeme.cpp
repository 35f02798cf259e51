// The Windows console, for the console buffers, the list, the hidden
// answer and the screen clearing; what the reader needs is in sortie.cpp.

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "src/terminal/codes.h"
#include "src/terminal/systeme.h"
#include "src/texte/utf16.h"

namespace pupitre {
namespace terminal {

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
class clavierWindows : public entreeConsole {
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

// The console as the line editor and the list of words need it: the keys
// one by one from the input events, given as the bytes a terminal sends
// for them, and the line or the list drawn with escape codes. The console
// never edits a line itself, so its own history never holds an answer.
// Both modes are put back on the way out, Ctrl-C included, which stays the
// console's own.
HANDLE entreeTouches = nullptr, sortieTouches = nullptr;
DWORD modeEntreeAvant = 0, modeSortieAvant = 0;
bool touchesActives = false;
std::wstring avantSignal;  // what a Ctrl-C writes before the modes go back

void remettreTouches() {
    if (!touchesActives) return;
    touchesActives = false;
    SetConsoleMode(entreeTouches, modeEntreeAvant);
    SetConsoleMode(sortieTouches, modeSortieAvant);
}

BOOL WINAPI surControleTouches(DWORD) {
    if (touchesActives && !avantSignal.empty()) {
        DWORD ecrits = 0;
        WriteConsoleW(sortieTouches, avantSignal.data(), static_cast<DWORD>(avantSignal.size()), &ecrits, nullptr);
    }
    remettreTouches();
    return FALSE;
}

std::wstring large(const std::string& octets) {
    int n = MultiByteToWideChar(CP_UTF8, 0, octets.data(), static_cast<int>(octets.size()), nullptr, 0);
    std::wstring texte(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, octets.data(), static_cast<int>(octets.size()), &texte[0], n);
    return texte;
}

class touchesWindows : public terminalBrut {
public:
    bool entrer() override {
        entreeTouches = console(STD_INPUT_HANDLE);
        sortieTouches = console(STD_OUTPUT_HANDLE);
        if (!entreeTouches || !sortieTouches) return false;
        if (!GetConsoleMode(entreeTouches, &modeEntreeAvant) || !GetConsoleMode(sortieTouches, &modeSortieAvant))
            return false;
        static const bool installe =
            (SetConsoleCtrlHandler(surControleTouches, TRUE), std::atexit(remettreTouches), true);
        (void)installe;
        DWORD entree = (modeEntreeAvant | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT) &
                       ~static_cast<DWORD>(ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT | ENABLE_MOUSE_INPUT);
        if (!SetConsoleMode(sortieTouches,
                            modeSortieAvant | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
            return false;
        modeEntree = entree;
        modeSortie = modeSortieAvant | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
        touchesActives = dedans = true;
        SetConsoleMode(entreeTouches, entree);
        return true;
    }

    void sortir() override {
        dedans = false;
        remettreTouches();
    }

    // The wait is cut in slices, so that a Ctrl-C the program handled,
    // which put the modes back, is seen soon: the modes are set again, and
    // the reading loop draws the line or the list again. A new size of the
    // console's buffer is told as a terminal's new size.
    lu lire(char& octet, int attente) override {
        DWORD reste = attente < 0 ? INFINITE : static_cast<DWORD>(attente);
        while (enAttente.empty()) {
            if (dedans && !touchesActives) {
                SetConsoleMode(sortieTouches, modeSortie);
                SetConsoleMode(entreeTouches, modeEntree);
                touchesActives = interrompu = true;
                return lu::signal;
            }
            DWORD tranche = reste < 200 ? reste : 200;
            DWORD pret = WaitForSingleObject(entreeTouches, tranche);
            if (pret == WAIT_TIMEOUT) {
                if (reste != INFINITE) reste -= tranche;
                if (reste == 0) return lu::delai;
                continue;
            }
            if (pret != WAIT_OBJECT_0) return lu::fin;
            INPUT_RECORD recu;
            DWORD lus = 0;
            if (!ReadConsoleInputW(entreeTouches, &recu, 1, &lus)) return lu::fin;
            if (lus == 1 && recu.EventType == WINDOW_BUFFER_SIZE_EVENT && dedans) {
                redimensionne = true;
                return lu::signal;
            }
            if (lus == 1 && recu.EventType == KEY_EVENT) traduire(recu.Event.KeyEvent);
        }
        octet = enAttente.front();
        enAttente.erase(0, 1);
        return lu::octet;
    }

    evenement evenementVu() override {
        evenement vu = interrompu ? evenement::interrompu : redimensionne ? evenement::redimensionne : evenement::aucun;
        interrompu = redimensionne = false;
        return vu;
    }

    void ecrire(const std::string& octets) override {
        std::wstring texte = large(octets);
        DWORD ecrits = 0;
        WriteConsoleW(sortieTouches, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr);
    }

    std::size_t largeur() override {
        CONSOLE_SCREEN_BUFFER_INFO ecran;
        if (!GetConsoleScreenBufferInfo(sortieTouches, &ecran)) return 80;
        return static_cast<std::size_t>(ecran.srWindow.Right - ecran.srWindow.Left + 1);
    }

    std::size_t hauteur() override {
        CONSOLE_SCREEN_BUFFER_INFO ecran;
        if (!GetConsoleScreenBufferInfo(sortieTouches, &ecran)) return 24;
        return static_cast<std::size_t>(ecran.srWindow.Bottom - ecran.srWindow.Top + 1);
    }

    long colonneDuCurseur() override {
        CONSOLE_SCREEN_BUFFER_INFO ecran;
        if (!GetConsoleScreenBufferInfo(sortieTouches, &ecran)) return -1;
        return ecran.dwCursorPosition.X - ecran.srWindow.Left;
    }

    void preparerSortie(const std::string& octets) override { avantSignal = large(octets); }

    // With editing off, the console's own line input: each line typed, in
    // UTF-8, its "\r\n" as "\n"; Ctrl-Z at a read's start ends the input.
    // The keys held from the raw reads come first, by the same rules.
    std::size_t lireTel(char* place, std::size_t taille) override {
        if (!enAttente.empty() && taille > 0) {
            std::string ligne;
            if (!ligneTenue(enAttente, ligne)) return 0;
            if (ligne.size() > taille) {
                enAttente.insert(0, ligne, taille, std::string::npos);
                ligne.resize(taille);
            }
            std::copy(ligne.begin(), ligne.end(), place);
            if (!ligne.empty()) return ligne.size();
        }
        HANDLE entree = console(STD_INPUT_HANDLE);
        if (!entree) return 0;
        // Three bytes at most for each unit read.
        wchar_t morceau[1024];
        const std::size_t voulu = taille / 3 < 1024 ? taille / 3 : 1024;
        DWORD lus = 0;
        if (voulu == 0 || !ReadConsoleW(entree, morceau, static_cast<DWORD>(voulu), &lus, nullptr) || lus == 0)
            return 0;
        if (morceau[0] == L'\x1A') return 0;
        std::u16string texte;
        for (DWORD i = 0; i < lus; ++i)
            if (!(morceau[i] == L'\r' && i + 1 < lus && morceau[i + 1] == L'\n'))
                texte += static_cast<char16_t>(morceau[i]);
        std::string octets;
        conversion.ajouter(texte.data(), texte.size(), octets);
        std::copy(octets.begin(), octets.end(), place);
        return octets.size();
    }

private:
    // A key pressed, as a terminal sends it: the arrows, Home and End as
    // escape sequences (Ctrl with an arrow as xterm sends it), the rest as
    // its character in UTF-8. A character typed as Alt and its code on the
    // keypad comes when Alt is released.
    void traduire(const KEY_EVENT_RECORD& touche) {
        const bool altRelache = touche.wVirtualKeyCode == VK_MENU && touche.uChar.UnicodeChar != 0;
        if (!touche.bKeyDown && !altRelache) return;
        const bool controle = (touche.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
        const char* sequence = nullptr;
        switch (touche.wVirtualKeyCode) {
            case VK_UP:
                sequence = "\x1b[A";
                break;
            case VK_DOWN:
                sequence = "\x1b[B";
                break;
            case VK_RIGHT:
                sequence = controle ? "\x1b[1;5C" : "\x1b[C";
                break;
            case VK_LEFT:
                sequence = controle ? "\x1b[1;5D" : "\x1b[D";
                break;
            case VK_HOME:
                sequence = "\x1b[H";
                break;
            case VK_END:
                sequence = "\x1b[F";
                break;
            case VK_DELETE:
                sequence = "\x1b[3~";
                break;
            default:
                break;
        }
        const std::size_t fois = touche.wRepeatCount > 0 && !altRelache ? touche.wRepeatCount : 1;
        for (std::size_t i = 0; i < fois; ++i) {
            if (sequence) {
                enAttente += sequence;
                continue;
            }
            wchar_t c = touche.uChar.UnicodeChar;
            if (c == 0) return;
            if (c >= 0xD800 && c <= 0xDBFF) {
                moitie = c;
                return;
            }
            std::wstring unite = moitie && c >= 0xDC00 && c <= 0xDFFF ? std::wstring{moitie, c} : std::wstring(1, c);
            moitie = 0;
            int n = WideCharToMultiByte(CP_UTF8, 0, unite.data(), static_cast<int>(unite.size()), nullptr, 0, nullptr,
                                        nullptr);
            std::string octets(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
            if (n > 0)
                WideCharToMultiByte(CP_UTF8, 0, unite.data(), static_cast<int>(unite.size()), &octets[0], n, nullptr,
                                    nullptr);
            enAttente += octets;
        }
    }

    std::string enAttente;
    wchar_t moitie = 0;
    texte::versUtf8 conversion;  // for lireTel, a pair cut between two reads
    DWORD modeEntree = 0, modeSortie = 0;
    bool dedans = false;         // between entrer() and sortir()
    bool interrompu = false;     // the modes were set again after a Ctrl-C
    bool redimensionne = false;  // the console's buffer changed its size
};

}  // namespace

terminalBrut* consoleDesTouches() {
    static touchesWindows touches;
    return console(STD_INPUT_HANDLE) && console(STD_OUTPUT_HANDLE) ? &touches : nullptr;
}

entreeConsole* clavierDeLEntree() {
    static HANDLE poignee = console(STD_INPUT_HANDLE);
    static clavierWindows clavier(poignee);
    return poignee ? &clavier : nullptr;
}

terminalBrut* terminalDeLEntree() { return consoleDesTouches(); }
bool sortieEstTerminal() { return false; }
bool entreeEstTerminal() { return console(STD_INPUT_HANDLE) != nullptr; }
bool couperEcho() { return false; }
void retablirEcho() {}

// A pipe is looked at every few milliseconds, as Windows tells no wait on
// one; a console's handle is signalled while it holds input events.
bool entreeLisible(int attente) {
    HANDLE poignee = reinterpret_cast<HANDLE>(_get_osfhandle(0));
    if (poignee == INVALID_HANDLE_VALUE) return true;
    const DWORD genre = GetFileType(poignee);
    if (genre == FILE_TYPE_CHAR && console(STD_INPUT_HANDLE))
        return WaitForSingleObject(poignee, attente < 0 ? INFINITE : static_cast<DWORD>(attente)) == WAIT_OBJECT_0;
    if (genre != FILE_TYPE_PIPE) return true;
    const ULONGLONG limite = GetTickCount64() + static_cast<ULONGLONG>(attente < 0 ? 0 : attente);
    for (;;) {
        DWORD dispo = 0;
        if (!PeekNamedPipe(poignee, nullptr, 0, nullptr, &dispo, nullptr) || dispo > 0) return true;
        if (attente >= 0 && GetTickCount64() >= limite) return false;
        Sleep(10);
    }
}

// With escape codes where the console takes them, and otherwise with the
// console's own functions, over the visible window only.
bool effacerConsole() {
    HANDLE poignee = console(STD_OUTPUT_HANDLE);
    if (!poignee) return false;
    DWORD mode = 0;
    GetConsoleMode(poignee, &mode);
    if (SetConsoleMode(poignee, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
        const std::wstring effacer = large(codes::effacerLEcran);
        DWORD ecrits = 0;
        bool fait = WriteConsoleW(poignee, effacer.data(), static_cast<DWORD>(effacer.size()), &ecrits, nullptr) &&
                    ecrits == effacer.size();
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

}  // namespace terminal
}  // namespace pupitre
