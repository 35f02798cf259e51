#include "terminal/terminal.h"

#include <iostream>
#include <optional>

#include "terminal/systeme.h"
#include "terminal/utf8.h"

namespace pupitre {
namespace terminal {

namespace {

constexpr char16_t remplacement = u'\uFFFD';
constexpr char16_t ctrlZ = u'\x1A';

void utf16(char32_t point, std::u16string& sortie) {
    if (point < 0x10000) {
        sortie += static_cast<char16_t>(point);
    } else {
        point -= 0x10000;
        sortie += static_cast<char16_t>(0xD800 + (point >> 10));
        sortie += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
}

void versOctets(char32_t point, std::string& sortie) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (point >> 18));
        sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

bool utf8Valide(const std::string& texte) {
    for (std::size_t i = 0; i < texte.size();) {
        char32_t point = 0;
        std::size_t n = utf8::decoder(texte.data() + i, texte.size() - i, point);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// The held bytes make a whole sequence: its code point, in UTF-16.
void versUtf16::unite(std::u16string& sortie) {
    utf16(utf8::point(tenus, nombre), sortie);
    nombre = 0;
}

// A byte that cannot go on the held sequence shows the held bytes as ANSI
// text (after the head they are continuation bytes, which start nothing),
// and is then taken afresh.
void versUtf16::ajouter(const char* octets, std::size_t taille, std::u16string& sortie) {
    for (std::size_t i = 0; i < taille; ++i) {
        auto octet = static_cast<unsigned char>(octets[i]);
        if (nombre > 0) {
            if (utf8::suiteValide(tenus[0], nombre, octet)) {
                tenus[nombre++] = octet;
                if (nombre == utf8::longueur(tenus[0])) unite(sortie);
                continue;
            }
            finir(sortie);
        }
        std::size_t n = utf8::longueur(octet);
        if (n == 1)
            sortie += static_cast<char16_t>(octet);
        else if (n == 0)
            sortie += ansi(octet);
        else
            tenus[nombre++] = octet;
    }
}

void versUtf16::finir(std::u16string& sortie) {
    for (std::size_t i = 0; i < nombre; ++i) sortie += ansi(tenus[i]);
    nombre = 0;
}

void versUtf8::ajouter(const char16_t* texte, std::size_t taille, std::string& sortie) {
    for (std::size_t i = 0; i < taille; ++i) {
        char16_t u = texte[i];
        if (haute != 0) {
            char16_t premiere = haute;
            haute = 0;
            if (u >= 0xDC00 && u <= 0xDFFF) {
                versOctets(0x10000 + ((char32_t{premiere} - 0xD800) << 10) + (char32_t{u} - 0xDC00), sortie);
                continue;
            }
            versOctets(remplacement, sortie);
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            haute = u;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            versOctets(remplacement, sortie);
        else
            versOctets(u, sortie);
    }
}

void tamponEcran::finir() {
    texte.clear();
    conversion.finir(texte);
    if (!texte.empty()) console.ecrire(texte.data(), texte.size());
}

bool tamponEcran::montrer(const char* s, std::size_t n) {
    texte.clear();
    conversion.ajouter(s, n, texte);
    return texte.empty() || console.ecrire(texte.data(), texte.size());
}

tamponEcran::int_type tamponEcran::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char octet = traits_type::to_char_type(c);
    return montrer(&octet, 1) ? c : traits_type::eof();
}

std::streamsize tamponEcran::xsputn(const char* s, std::streamsize n) {
    return montrer(s, static_cast<std::size_t>(n)) ? n : 0;
}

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

// A line is read whole unless it is longer than the read, in which case the
// next read brings the rest at once. A '\r' that ends a read waits for the
// next one to know whether a '\n' follows it.
bool tamponClavier::remplir() {
    char16_t brut[1024];
    std::size_t n = console.lire(brut, sizeof brut / sizeof brut[0]);
    if (n == 0) return false;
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

namespace {

// The consoles of this process, the buffers made for them, and the buffers
// the standard library started with.
struct consoles {
    consoles() {
        if (auto* e = systeme::ecranDeLaSortie()) ecran.emplace(*e, systeme::ansi);
        if (auto* c = systeme::clavierDeLEntree()) clavier.emplace(*c);
        if (auto* t = systeme::terminalDeLEntree()) ligne.emplace(*t);
    }
    // The program ends: the library's own buffers are put back for whatever
    // it writes after this, and the console buffer, as it goes, shows what
    // it still holds.
    ~consoles() {
        if (ecran && std::cout.rdbuf() == &*ecran) std::cout.rdbuf(sortieRemplacee);
        if (clavier && std::cin.rdbuf() == &*clavier) std::cin.rdbuf(entreeRemplacee);
        if (ligne && std::cin.rdbuf() == &*ligne) std::cin.rdbuf(entreeRemplacee);
    }
    consoles(const consoles&) = delete;
    consoles& operator=(const consoles&) = delete;

    std::streambuf* const sortieInitiale = std::cout.rdbuf();
    std::streambuf* const entreeInitiale = std::cin.rdbuf();
    std::streambuf* sortieRemplacee = nullptr;
    std::streambuf* entreeRemplacee = nullptr;
    std::optional<tamponEcran> ecran;
    std::optional<tamponClavier> clavier;
    std::optional<tamponLigne> ligne;
    bool edition = true;
    bool echoCoupe = false;
};

consoles& lesConsoles() {
    static consoles c;
    return c;
}

// Before main, so that the program's own first output is converted too.
[[maybe_unused]] const bool brancheAuDemarrage = (brancher(), true);

}  // namespace

bool entreeStandard(std::streambuf* tampon) {
    auto& c = lesConsoles();
    return tampon == c.entreeInitiale || (c.clavier && tampon == &*c.clavier) || (c.ligne && tampon == &*c.ligne) ||
           systeme::tamponDeLEntree(tampon);
}

void annoncer(const std::string& message) {
    auto& c = lesConsoles();
    if (c.ligne && c.edition && std::cin.rdbuf() == &*c.ligne) c.ligne->annoncer(message);
}

// What the editor still holds of a line is read first; when it holds
// nothing, std::cin gets its own buffer back at once.
void sansEdition() {
    auto& c = lesConsoles();
    c.edition = false;
    if (!c.ligne) return;
    c.ligne->couper();
    if (std::cin.rdbuf() == &*c.ligne && !c.ligne->tientEncore()) std::cin.rdbuf(c.entreeRemplacee);
}

// The editor hides its next line itself, and a Windows console its next
// reads; a terminal read through its own line discipline has its echo cut
// for the line, its newline still shown.
void cacherLaLigne() {
    brancher();
    auto& c = lesConsoles();
    auto* entree = std::cin.rdbuf();
    if (c.ligne && entree == &*c.ligne)
        c.ligne->cacher(true);
    else if (c.clavier && entree == &*c.clavier)
        c.clavier->cacher(true);
    else if (entreeStandard(entree))
        c.echoCoupe = systeme::couperEcho();
}

void montrerLesLignes() {
    auto& c = lesConsoles();
    if (c.ligne) c.ligne->cacher(false);
    if (c.clavier && std::cin.rdbuf() == &*c.clavier) {
        c.clavier->cacher(false);
        std::cout << '\n' << std::flush;
    }
    if (c.echoCoupe) systeme::retablirEcho();
    c.echoCoupe = false;
}

void brancher() {
    auto& c = lesConsoles();
    auto* sortie = std::cout.rdbuf();
    if (c.ecran && sortie != &*c.ecran && (sortie == c.sortieInitiale || systeme::tamponDeLaSortie(sortie))) {
        if (sortie) sortie->pubsync();
        c.sortieRemplacee = std::cout.rdbuf(&*c.ecran);
    }
    auto* entree = std::cin.rdbuf();
    bool deLaBibliotheque = entree == c.entreeInitiale || systeme::tamponDeLEntree(entree);
    if (c.clavier && entree != &*c.clavier && deLaBibliotheque) c.entreeRemplacee = std::cin.rdbuf(&*c.clavier);
    if (c.ligne && c.edition && entree != &*c.ligne && deLaBibliotheque) c.entreeRemplacee = std::cin.rdbuf(&*c.ligne);
}

}  // namespace terminal
}  // namespace pupitre
