// The program run on Windows: a process with its three standard streams on
// pipes, fed and read by threads of the runner's own, waited for at most
// the time given, then ended. A Windows program that crashes ends with an
// exception's code, which is told as its exit status.

#include <windows.h>

#include <string>
#include <thread>

#include "src/lanceur/processus.h"

namespace pupitre {
namespace lanceur {

namespace {

std::wstring large(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring texte(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &texte[0], n);
    return texte;
}

// One argument as the C runtime splits the command line: in quotes when it
// has blanks or quotes, a quote and the backslashes before one doubled.
std::wstring cite(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring cite = L"\"";
    std::size_t barres = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++barres;
            continue;
        }
        cite.append(c == L'"' ? barres * 2 + 1 : barres, L'\\');
        barres = 0;
        cite += c;
    }
    cite.append(barres * 2, L'\\');
    return cite + L"\"";
}

void lireTout(HANDLE lecture, std::string* recu) {
    char morceau[4096];
    DWORD lus = 0;
    while (ReadFile(lecture, morceau, sizeof morceau, &lus, nullptr) && lus > 0) recu->append(morceau, lus);
}

void ecrireTout(HANDLE ecriture, const std::string* texte) {
    std::size_t faits = 0;
    while (faits < texte->size()) {
        DWORD ecrits = 0;
        const DWORD n = static_cast<DWORD>(texte->size() - faits < 65536 ? texte->size() - faits : 65536);
        if (!WriteFile(ecriture, texte->data() + faits, n, &ecrits, nullptr) || ecrits == 0) break;
        faits += ecrits;
    }
    CloseHandle(ecriture);
}

}  // namespace

fin executer(const std::vector<std::string>& commande, const std::string& entree, const std::string& journal,
             double secondes) {
    fin f;
    if (commande.empty()) return f;
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE entreeLue, entreeEcrite, sortieLue, sortieEcrite, erreurLue, erreurEcrite;
    if (!CreatePipe(&entreeLue, &entreeEcrite, &heritable, 0)) return f;
    if (!CreatePipe(&sortieLue, &sortieEcrite, &heritable, 0)) return f;
    if (!CreatePipe(&erreurLue, &erreurEcrite, &heritable, 0)) return f;
    // The runner's own ends are not inherited.
    SetHandleInformation(entreeEcrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(sortieLue, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(erreurLue, HANDLE_FLAG_INHERIT, 0);
    std::wstring ligne;
    for (const auto& a : commande) ligne += (ligne.empty() ? L"" : L" ") + cite(large(a));
    SetEnvironmentVariableW(L"PUPITRE_JOURNAL", large(journal).c_str());
    STARTUPINFOW depart{};
    depart.cb = sizeof depart;
    depart.dwFlags = STARTF_USESTDHANDLES;
    depart.hStdInput = entreeLue;
    depart.hStdOutput = sortieEcrite;
    depart.hStdError = erreurEcrite;
    PROCESS_INFORMATION processus{};
    f.lance = CreateProcessW(nullptr, &ligne[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &depart, &processus);
    CloseHandle(entreeLue);
    CloseHandle(sortieEcrite);
    CloseHandle(erreurEcrite);
    if (!f.lance) {
        CloseHandle(entreeEcrite);
        CloseHandle(sortieLue);
        CloseHandle(erreurLue);
        return f;
    }
    std::thread ecrivain(ecrireTout, entreeEcrite, &entree);
    std::thread lecteurSortie(lireTout, sortieLue, &f.sortie);
    std::thread lecteurErreurs(lireTout, erreurLue, &f.erreurs);
    const DWORD attente = static_cast<DWORD>(secondes * 1000);
    if (WaitForSingleObject(processus.hProcess, attente) != WAIT_OBJECT_0) {
        f.aTemps = false;
        TerminateProcess(processus.hProcess, 1);
        WaitForSingleObject(processus.hProcess, INFINITE);
    }
    DWORD code = 0;
    GetExitCodeProcess(processus.hProcess, &code);
    f.code = static_cast<int>(code);
    CloseHandle(processus.hThread);
    CloseHandle(processus.hProcess);
    ecrivain.join();
    lecteurSortie.join();
    lecteurErreurs.join();
    CloseHandle(sortieLue);
    CloseHandle(erreurLue);
    return f;
}

std::string nomDuSignal(int) { return ""; }

}  // namespace lanceur
}  // namespace pupitre
