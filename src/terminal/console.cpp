#include "src/terminal/console.h"

namespace pupitre {
namespace terminal {

namespace {

constexpr char16_t ctrlZ = u'\x1A';

bool basse(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

tamponClavier::int_type tamponClavier::underflow() {
    if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        if (finAttendue) {
            finAttendue = false;
            return traits_type::eof();
        }
        if (!remplir()) return traits_type::eof();
        if (!lu.empty()) {
            setg(&lu[0], &lu[0], &lu[0] + lu.size());
            return traits_type::to_int_type(lu[0]);
        }
    }
}

// Backspace takes back a whole character: both halves of a pair. Enter
// ends the line, given as the console gives one, with "\r\n" at its end.
// Keys that came in the same read after Enter were typed ahead: they wait
// for the next line.
bool tamponClavier::lireCachee(std::u16string& ligne) {
    ligne.clear();
    for (;;) {
        if (tapees.empty()) {
            char16_t touches[64];
            std::size_t n = console.lire(touches, sizeof touches / sizeof touches[0]);
            if (n == 0) return false;
            tapees.assign(touches, n);
        }
        std::size_t i = 0;
        for (; i < tapees.size(); ++i) {
            char16_t u = tapees[i];
            if (u == u'\r' || u == u'\n') break;
            if (u == u'\b') {
                if (!ligne.empty() && basse(ligne.back())) ligne.pop_back();
                if (!ligne.empty()) ligne.pop_back();
                continue;
            }
            ligne += u;
        }
        if (i < tapees.size()) {
            tapees.erase(0, i + 1);
            ligne += u"\r\n";
            return true;
        }
        tapees.clear();
    }
}

// A line is read whole unless it is longer than the read, in which case the
// next read brings the rest at once. A '\r' that ends a read waits for the
// next one to know whether a '\n' follows it.
bool tamponClavier::remplir() {
    std::u16string brut;
    if (cache || !tapees.empty()) {
        if (!lireCachee(brut)) return false;
    } else {
        brut.resize(1024);
        std::size_t n = console.lire(&brut[0], brut.size());
        if (n == 0) return false;
        brut.resize(n);
    }
    const std::size_t n = brut.size();
    std::u16string ligne;
    if (retourTenu && brut[0] != u'\n') ligne += u'\r';
    retourTenu = false;
    for (std::size_t i = 0; i < n; ++i) {
        char16_t u = brut[i];
        if (jeterLigne) {
            jeterLigne = u != u'\n';
            continue;
        }
        if (u == ctrlZ) {
            finAttendue = true;
            jeterLigne = true;
            for (++i; i < n && jeterLigne; ++i) jeterLigne = brut[i] != u'\n';
            break;
        }
        if (u == u'\r') {
            if (i + 1 == n) {
                retourTenu = true;
                continue;
            }
            if (brut[i + 1] == u'\n') continue;
        }
        ligne += u;
    }
    lu.clear();
    conversion.ajouter(ligne.data(), ligne.size(), lu);
    return true;
}

bool ligneTenue(std::string& tenues, std::string& ligne) {
    const std::size_t entree = tenues.find_first_of("\r\n");
    const std::size_t bout = entree == std::string::npos ? tenues.size() : entree + 1;
    ligne = tenues.substr(0, bout);
    tenues.erase(0, bout);
    if (!ligne.empty() && ligne[0] == static_cast<char>(ctrlZ)) {
        ligne.clear();
        return false;
    }
    if (!ligne.empty() && ligne.back() == '\r') ligne.back() = '\n';
    return true;
}

}  // namespace terminal
}  // namespace pupitre
