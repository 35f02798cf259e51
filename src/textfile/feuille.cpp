#include "pupitre/textfile/feuille.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>
#include <utility>

#include "src/systeme/fichiers.h"
#include "src/systeme/sortie.h"
#include "src/systeme/systeme.h"
#include "src/texte/blancs.h"
#include "src/texte/casse.h"
#include "src/texte/cp1252.h"
#include "src/textfile/feuille.h"
#include "src/textfile/messages.h"

namespace pupitre {

namespace detail {

namespace {

// A sheet is read in pieces of this size, more only for a longer record.
constexpr std::size_t piece = 1 << 16;
constexpr std::size_t marge = 1;

// A header as a name is compared with it: surrounding blanks left out, and
// folded as the word choice folds words.
std::string commeNom(std::string_view texte) {
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && texte::espaceOuTabulation(texte[debut])) ++debut;
    while (fin > debut && texte::espaceOuTabulation(texte[fin - 1])) --fin;
    return texte::plier(std::string(texte.substr(debut, fin - debut)));
}

}  // namespace

feuilleLue::~feuilleLue() {
    if (fichierC) std::fclose(fichierC);
}

bool feuilleLue::remplir() {
    if (toutLu) return false;
    if (debut > 0) {
        std::memmove(tampon.data(), tampon.data() + debut, fin - debut);
        fin -= debut;
        debut = 0;
    }
    // One byte more than the bytes kept, for the line end the cutting
    // stops at.
    if (fin + marge >= tampon.size()) tampon.resize(tampon.size() < piece ? piece + marge : tampon.size() * 2);
    std::size_t lus = 0;
    const std::size_t libre = tampon.size() - marge - fin;
    if (enUtf8) {
        // Windows-1252 read apart, then written as UTF-8, three bytes a
        // byte at most.
        brut.resize(std::max<std::size_t>(libre / 3, 1));
        lus = lireSource(brut.data(), brut.size());
        if (fin + 3 * lus + marge > tampon.size()) tampon.resize(fin + 3 * lus + marge);
        char* const place = tampon.data() + fin;
        fin += static_cast<std::size_t>(texte::cp1252::ecrireUtf8(brut.data(), lus, place) - place);
    } else {
        lus = lireSource(tampon.data() + fin, libre);
        fin += lus;
    }
    tampon[fin] = '\n';
    if (lus == 0) toutLu = true;
    return lus > 0;
}

// A file gives what it holds, a pipe as it comes. A stream gives what it
// has: the rest of its buffer's area, or one
// character it waits for, so that a pipe is read as it comes. A buffer
// with no area (std::cin synchronised with stdio, a stream of one byte at
// a time) gives with that character what came with it: the C stream's
// bytes where the runtime tells them, else the rest of the line, which the
// cut waits for anyway. A record is then cut again only at a line's end,
// never after each byte.
std::size_t feuilleLue::lireSource(char* place, std::size_t libre) {
    std::size_t lus = 0;
    if (fichierC) {
        const std::ptrdiff_t n = systeme::lireCeQuiVient(fichierC, place, libre);
        if (n < 0) echec = true;
        lus = n > 0 ? static_cast<std::size_t>(n) : 0;
    } else if (flux) {
        try {
            std::streambuf* source = flux->rdbuf();
            if (source && source->sgetc() != std::char_traits<char>::eof()) {
                const std::streamsize la = source->in_avail();
                if (la > 0) {
                    lus = static_cast<std::size_t>(source->sgetn(
                        place,
                        static_cast<std::streamsize>(std::min<std::size_t>(static_cast<std::size_t>(la), libre))));
                } else {
                    *place = static_cast<char>(source->sbumpc());
                    lus = 1;
                    const char* tenus = nullptr;
                    const std::size_t deja = systeme::surLeFluxC(source) ? systeme::tenusParStdin(tenus) : 0;
                    if (tenus) {
                        lus += std::fread(place + 1, 1, std::min(deja, libre - 1), stdin);
                    } else {
                        while (lus < libre && place[lus - 1] != '\n') {
                            const int c = source->sbumpc();
                            if (c == std::char_traits<char>::eof()) break;
                            place[lus++] = static_cast<char>(c);
                        }
                    }
                }
            }
        } catch (...) {
            echec = true;
        }
    }
    return lus;
}

// Once the sheet is known to be in Windows-1252, the bytes not yet cut are
// written as UTF-8, and every piece read after them: the cut then takes
// UTF-8 it need not check.
void feuilleLue::passerEnUtf8() {
    std::vector<char> utf8(3 * (fin - debut) + marge);
    const char* const bout = texte::cp1252::ecrireUtf8(tampon.data() + debut, fin - debut, utf8.data());
    fin = static_cast<std::size_t>(bout - utf8.data());
    debut = 0;
    utf8.resize(std::max(fin + marge, piece + marge));
    tampon.swap(utf8);
    tampon[fin] = '\n';
    enUtf8 = true;
    coupe.code = textfile::encodage::utf8Fait;
}

void feuilleLue::direOuverture() {
    if (aDire == ouverture::bonne) return;
    systeme::brancherSortie();
    if (aDire == ouverture::absente)
        textfile::direAbsent(*messages, nom);
    else
        textfile::direVide(*messages, nom);
    aDire = ouverture::bonne;
}

void feuilleLue::commencer() {
    direOuverture();
    if (commencee) return;
    commencee = true;
    if (!ouverte) return;
    // A first line "sep=X" names the separator. Whether there is one is
    // known at six bytes, at a line end before them, or at the end.
    auto saitSiSep = [this] {
        if (fin - debut >= 6 || toutLu) return true;
        for (std::size_t i = debut; i < fin; ++i)
            if (tampon[i] == '\n' || tampon[i] == '\r') return true;
        return false;
    };
    while (!saitSiSep() && remplir()) {
    }
    std::size_t n = fin - debut;
    const char* p = tampon.data() + debut;
    auto finDeLigne = [](char c) { return c == '\n' || c == '\r'; };
    if (n >= 5 && std::memcmp(p, "sep=", 4) == 0 && !finDeLigne(p[4]) && (n == 5 ? toutLu : finDeLigne(p[5]))) {
        coupe.separateur = p[4];
        separateurDonne = true;
        if (n == 6 && p[5] == '\r' && remplir()) {
            n = fin - debut;
            p = tampon.data() + debut;
        }
        debut += n == 5 ? 5 : p[5] == '\r' && n > 6 && p[6] == '\n' ? 7 : 6;
        if (n > 5) ++lignes;
    }
    if (!separateurDonne) {
        for (;;) {
            bool incomplet = false;
            const char c = textfile::compterSeparateurs(tampon.data() + debut, tampon.data() + fin, toutLu, incomplet);
            // The whole source is read when it must be: once nothing is
            // left, the record ends where the bytes do.
            if (incomplet) {
                remplir();
                continue;
            }
            if (c) coupe.separateur = c;
            break;
        }
    }
    if (!avecEntetes) return;
    ligne premiere;
    if (!lire(premiere)) return;
    entetes.assign(premiere.cases.begin(), premiere.cases.begin() + static_cast<std::ptrdiff_t>(premiere.nombre));
    for (const std::string& e : entetes) entetesPlies.push_back(commeNom(e));
}

const feuilleLue* etatDe(const feuille& f) { return f.etat; }

bool feuilleLue::lire(ligne& l) {
    l.source = this;
    l.nombre = 0;
    if (!ouverte || echec) return false;
    for (;;) {
        const char* suite = nullptr;
        std::size_t sauts = 0;
        examines += fin - debut;
        const auto r = coupe.lire(tampon.data() + debut, tampon.data() + fin, toutLu, l.cases, l.nombre, suite, sauts);
        if (r == textfile::decoupe::incomplet) {
            remplir();
            continue;
        }
        if (r == textfile::decoupe::rien) {
            l.nombre = 0;
            return false;
        }
        if (r == textfile::decoupe::guillemetOuvert) {
            systeme::brancherSortie();
            *messages << nom << ':' << lignes + sauts << ": guillemet ouvert à cette ligne et jamais fermé"
                      << std::endl;
            echec = true;
            l.nombre = 0;
            return false;
        }
        l.debut = lignes;
        lignes += sauts;
        debut = static_cast<std::size_t>(suite - tampon.data());
        if (coupe.code == textfile::encodage::cp1252 && !enUtf8) passerEnUtf8();
        for (std::size_t i = 0; i < l.nombre; ++i)
            if (!l.cases[i].empty()) return true;
    }
}

std::size_t feuilleLue::colonne(std::string_view cherche) {
    for (std::size_t i = 0; i < entetes.size(); ++i)
        if (entetes[i] == cherche) return i;
    for (const auto& [vu, rang] : noms)
        if (vu == cherche) return rang;
    const std::string plie = commeNom(cherche);
    std::size_t rang = std::string::npos;
    for (std::size_t i = 0; i < entetesPlies.size() && rang == std::string::npos; ++i)
        if (entetesPlies[i] == plie) rang = i;
    noms.emplace_back(std::string(cherche), rang);
    if (rang == std::string::npos) {
        systeme::brancherSortie();
        *messages << "colonne " << textfile::entreGuillemets(cherche) << " absente de " << nom;
        if (avecEntetes) {
            *messages << " (colonnes : ";
            for (std::size_t i = 0; i < entetes.size(); ++i) *messages << (i ? ", " : "") << entetes[i];
            *messages << ')';
        } else {
            *messages << " (lue sans en-t\u00eates)";
        }
        *messages << std::endl;
    }
    return rang;
}

std::string feuilleLue::nomDeColonne(std::size_t rang) const {
    if (rang < entetes.size()) return textfile::entreGuillemets(entetes[rang]);
    std::string lettres;
    for (std::size_t n = rang + 1; n > 0; n = (n - 1) / 26) lettres.insert(lettres.begin(), char('A' + (n - 1) % 26));
    return lettres;
}

}  // namespace detail

const std::string& ligne::vide() {
    static const std::string aucune;
    return aucune;
}

const std::string& ligne::operator[](std::string_view entete) const {
    if (!source) return vide();
    return (*this)[source->colonne(entete)];
}

std::vector<std::string> ligne::cellules() const {
    return std::vector<std::string>(cases.begin(), cases.begin() + static_cast<std::ptrdiff_t>(nombre));
}

// A file saved as "UTF-8 with BOM" starts with the mark; it is passed over
// before the file is found empty or not.
feuille::feuille(std::string nom) : etat(new detail::feuilleLue) {
    systeme::brancherSortie();
    etat->messages = &std::cout;
    etat->nom = nom;
    const std::filesystem::path chemin = systeme::cheminDe(nom);
    if (!systeme::dossier(chemin)) etat->fichierC = systeme::ouvrirEnLecture(chemin);
    if (!etat->fichierC) {
        etat->aDire = detail::feuilleLue::ouverture::absente;
        return;
    }
    etat->remplir();
    if (etat->echec) {
        etat->aDire = detail::feuilleLue::ouverture::absente;
        return;
    }
    while (etat->fin < 3 && etat->remplir()) {
    }
    if (etat->fin >= 3 && std::memcmp(etat->tampon.data(), "\xEF\xBB\xBF", 3) == 0) etat->debut = 3;
    if (etat->debut == etat->fin && !etat->remplir()) {
        etat->aDire = detail::feuilleLue::ouverture::vide;
        return;
    }
    etat->ouverte = true;
}

feuille::feuille(std::istream& entree, std::string nom) : etat(new detail::feuilleLue) {
    systeme::brancherSortie();
    etat->messages = &std::cout;
    etat->nom = std::move(nom);
    etat->flux = &entree;
    // What may still be a byte order mark is read whole.
    while (etat->fin < 3 && etat->remplir())
        if (std::memcmp(etat->tampon.data(), "\xEF\xBB\xBF", std::min<std::size_t>(etat->fin, 3)) != 0) break;
    if (etat->fin >= 3 && std::memcmp(etat->tampon.data(), "\xEF\xBB\xBF", 3) == 0) etat->debut = 3;
    if (etat->debut == etat->fin && !etat->remplir()) {
        etat->aDire = detail::feuilleLue::ouverture::vide;
        return;
    }
    etat->ouverte = true;
}

feuille::~feuille() {
    if (etat) etat->direOuverture();
    delete etat;
}

feuille::feuille(feuille&& autre) noexcept : etat(autre.etat) { autre.etat = nullptr; }

feuille& feuille::operator=(feuille&& autre) noexcept {
    if (this != &autre) {
        if (etat) etat->direOuverture();
        delete etat;
        etat = autre.etat;
        autre.etat = nullptr;
    }
    return *this;
}

feuille::operator bool() const {
    if (!etat) return false;
    etat->direOuverture();
    return etat->ouverte && !etat->echec;
}

feuille& feuille::separateur(char separateur) & {
    if (etat && !etat->commencee) {
        etat->coupe.separateur = separateur;
        etat->separateurDonne = true;
    }
    return *this;
}

feuille& feuille::sansEntetes() & {
    if (etat && !etat->commencee) etat->avecEntetes = false;
    return *this;
}

feuille& feuille::messagesVers(std::ostream& sortie) & {
    if (etat) etat->messages = &sortie;
    return *this;
}

char feuille::separateur() {
    if (!etat) return ';';
    etat->commencer();
    return etat->coupe.separateur;
}

const std::vector<std::string>& feuille::entetes() {
    static const std::vector<std::string> aucun;
    if (!etat) return aucun;
    etat->commencer();
    return etat->entetes;
}

bool feuille::lire(ligne& l) {
    if (!etat) return false;
    if (!etat->commencee || etat->aDire != detail::feuilleLue::ouverture::bonne) etat->commencer();
    return etat->lire(l);
}

feuille::iterateur::iterateur(feuille* source) : lue(source) { ++*this; }

const ligne& feuille::iterateur::operator*() const { return lue->etat->courante; }

feuille::iterateur& feuille::iterateur::operator++() {
    if (lue && !lue->lire(lue->etat->courante)) lue = nullptr;
    return *this;
}

feuille::iterateur feuille::begin() { return iterateur(etat ? this : nullptr); }

}  // namespace pupitre
