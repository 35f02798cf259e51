#include "src/terminal/liste.h"

#include <algorithm>
#include <utility>

#include "src/terminal/codes.h"
#include "src/terminal/disposition.h"
#include "src/texte/casse.h"
#include "src/texte/largeur.h"

namespace pupitre {
namespace terminal {

namespace {

std::string deplacer(std::size_t n, char sens) { return n == 0 ? "" : codes::sequence(n, sens); }

}  // namespace

selecteur::selecteur(const std::vector<std::string>& lesMots, std::size_t courant, std::vector<bool> coches)
    : mots(&lesMots), rang(courant < lesMots.size() ? courant : 0), tiques(std::move(coches)) {
    if (!tiques.empty()) tiques.resize(lesMots.size(), false);
}

std::size_t selecteur::visibles(std::size_t nombre, std::size_t hauteur) {
    return std::min(nombre, std::max<std::size_t>(hauteur > 2 ? hauteur - 2 : 1, 1));
}

void selecteur::commencer(std::size_t largeur, std::size_t hauteur, std::size_t colonneMessage) {
    colonnes = std::max<std::size_t>(largeur, 8);
    lignes = hauteur;
    haut = 0;
    aller(rang);
    placerReponse(colonneMessage);
    dessiner();
}

void selecteur::changerTaille(std::size_t largeur, std::size_t hauteur) {
    colonnes = std::max<std::size_t>(largeur, 8);
    lignes = hauteur;
    aller(rang);
}

// A cleared screen shows the whole message again, its rows above the last
// one too, then the list.
void selecteur::effacerEtRedessiner() {
    const std::size_t saut = texteDuMessage.rfind('\n');
    sortie += codes::effacerLEcran;
    if (saut != std::string::npos)
        for (char c : texteDuMessage.substr(0, saut + 1)) sortie += c == '\n' ? std::string("\r\n") : std::string(1, c);
    redessiner(saut == std::string::npos ? texteDuMessage : texteDuMessage.substr(saut + 1));
}

void selecteur::redessiner(const std::string& avant) {
    sortie += std::string("\r") + codes::effacerLaFin + avant;
    placerReponse(disposition::colonneApres(avant, colonnes));
    dessiner();
}

// The answer is written where the next character would go: after a message
// that fills its row, at the start of the next one, which the cursor is
// taken to, so that nothing is written over the message's last character.
void selecteur::placerReponse(std::size_t apresMessage) {
    const disposition::place ici{0, std::min(apresMessage, colonnes)};
    const disposition::place reponse = disposition::suivante(ici, colonnes);
    sortie += disposition::deplacement(ici, reponse, colonnes);
    colonne = reponse.colonne;
}

std::string selecteur::rangee(std::size_t i) const {
    std::string texte = i == rang ? "> " : "  ";
    if (!tiques.empty()) texte += tiques[i] ? "[x] " : "[ ] ";
    texte += (*mots)[i];
    // Never into the last column, where a terminal may wrap.
    texte = texte::abreger(texte, colonnes - 1);
    // The current word in reverse video; its marker says it without colour.
    return i == rang ? codes::inverse + texte + codes::normal : texte;
}

// Up `n` rows, to the message's row, and to the answer's column on it.
std::string selecteur::remonter(std::size_t n) const { return deplacer(n, 'A') + codes::sequence(colonne + 1, 'G'); }

// Each row is written whole from its start, the rest of it erased; the
// cursor then goes back up to the message's row and column.
void selecteur::dessiner() {
    const std::size_t n = visibles(mots->size(), lignes);
    for (std::size_t i = haut; i < haut + n; ++i) sortie += std::string("\r\n") + codes::effacerLaRangee + rangee(i);
    sortie += remonter(n);
}

// One row written again, its word's, from the message's row and back to
// it. The rows are there already, so that going down with line feeds, as
// the whole list is drawn, scrolls nothing; a Windows console does not take
// every cursor move down.
void selecteur::redessinerRangee(std::size_t i) {
    const std::size_t bas = i - haut + 1;
    sortie += std::string(bas, '\n') + "\r" + codes::effacerLaRangee + rangee(i) + remonter(bas);
}

// The next word after the current one that starts with `debut`, as
// texte::plier() compares them, coming round to the first; the current one
// when none does. The words are folded once, at the first letter.
std::size_t selecteur::suivantAvec(const std::string& debut) {
    if (plies.size() != mots->size()) {
        plies.clear();
        for (const auto& mot : *mots) plies.push_back(texte::plier(mot));
    }
    const std::string cle = texte::plier(debut);
    for (std::size_t k = 1; k <= plies.size(); ++k) {
        const std::size_t i = (rang + k) % plies.size();
        if (plies[i].compare(0, cle.size(), cle) == 0) return i;
    }
    return rang;
}

// The window of words shown follows the current one, and never runs past
// the last word: a window grown taller shows the words above it again.
void selecteur::aller(std::size_t vers) {
    if (mots->empty()) return;
    rang = std::min(vers, mots->size() - 1);
    const std::size_t n = visibles(mots->size(), lignes);
    if (rang < haut) haut = rang;
    if (rang >= haut + n) haut = rang + 1 - n;
    if (haut + n > mots->size()) haut = mots->size() - n;
}

std::string selecteur::reponse() const {
    if (tiques.empty()) return mots->empty() ? std::string() : (*mots)[rang];
    std::string texte;
    for (std::size_t i = 0; i < mots->size(); ++i)
        if (tiques[i]) texte += (texte.empty() ? "" : ", ") + (*mots)[i];
    return texte;
}

selecteur::resultat selecteur::recevoir(char octet) {
    frappe lues[2];
    std::size_t n = touches.recevoir(static_cast<unsigned char>(octet), lues);
    resultat fait = resultat::enCours;
    for (std::size_t i = 0; i < n && fait == resultat::enCours; ++i) fait = appliquer(lues[i]);
    return fait;
}

void selecteur::delaiEcoule() {
    frappe lues[2];
    std::size_t n = touches.delaiEcoule(lues);
    for (std::size_t i = 0; i < n; ++i) appliquer(lues[i]);
}

// A letter goes to the next word after the current one that starts with
// it, as texte::plier() compares them, coming round to the first.
selecteur::resultat selecteur::appliquer(const frappe& f) {
    if (mots->empty()) return resultat::finDEntree;
    const std::size_t avant = rang, hautAvant = haut;
    bool coche = false;
    switch (f.quoi) {
        case touche::entree:
            sortie += codes::effacerLaFin + reponse() + "\r\n";
            return resultat::choisi;
        case touche::haut:
            aller(rang == 0 ? 0 : rang - 1);
            break;
        case touche::bas:
            aller(rang + 1);
            break;
        case touche::debut:
            aller(0);
            break;
        case touche::fin:
            aller(mots->size() - 1);
            break;
        case touche::controle:
            if (f.lettre == 'P') aller(rang == 0 ? 0 : rang - 1);
            if (f.lettre == 'N') aller(rang + 1);
            if (f.lettre == 'D') {
                sortie += versLaFin();
                return resultat::finDEntree;
            }
            if (f.lettre == 'L') effacerEtRedessiner();
            break;
        case touche::caractere: {
            if (f.texte == " " && !tiques.empty()) {
                tiques[rang] = !tiques[rang];
                coche = true;
                break;
            }
            if (f.texte.size() == 1 && f.texte[0] >= '1' && f.texte[0] <= '9') {
                auto d = static_cast<std::size_t>(f.texte[0] - '1');
                if (d < mots->size()) aller(d);
                break;
            }
            if (texte::plier(f.texte).empty() || f.texte == " ") break;
            aller(suivantAvec(f.texte));
            break;
        }
        default:
            break;
    }
    // The rows that change, only: the whole window when it moved.
    if (haut != hautAvant) {
        dessiner();
    } else if (rang != avant) {
        redessinerRangee(avant);
        redessinerRangee(rang);
    } else if (coche) {
        redessinerRangee(rang);
    }
    return resultat::enCours;
}

std::string selecteur::prendreSortie() {
    std::string octets;
    octets.swap(sortie);
    return octets;
}

}  // namespace terminal
}  // namespace pupitre
