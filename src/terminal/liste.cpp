#include "src/terminal/liste.h"

#include <algorithm>
#include <utility>

#include "src/terminal/codes.h"
#include "src/terminal/disposition.h"
#include "src/texte/casse.h"
#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace pupitre {
namespace terminal {

selecteur::selecteur(const std::vector<std::string>& lesMots, std::size_t courant, std::vector<bool> coches)
    : mots(&lesMots), rang(courant < lesMots.size() ? courant : 0), ici(rang), tiques(std::move(coches)) {
    if (!tiques.empty()) tiques.resize(lesMots.size(), false);
}

std::size_t selecteur::visibles(std::size_t nombre, std::size_t hauteur) {
    return std::min(nombre, std::max<std::size_t>(hauteur > 2 ? hauteur - 2 : 1, 1));
}

void selecteur::commencer(std::size_t largeur, std::size_t hauteur, std::size_t colonneMessage) {
    colonnes = std::max<std::size_t>(largeur, 8);
    lignes = hauteur;
    haut = 0;
    aller(ici);
    placerReponse(colonneMessage);
    dessiner();
}

void selecteur::changerTaille(std::size_t largeur, std::size_t hauteur) {
    colonnes = std::max<std::size_t>(largeur, 8);
    lignes = hauteur;
    aller(ici);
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
    if (!tape.empty()) ecrireFiltre();
    dessiner();
}

// The answer is written where the next character would go: after a message
// that fills its row, at the start of the next one, which the cursor is
// taken to, so that nothing is written over the message's last character.
void selecteur::placerReponse(std::size_t apresMessage) {
    const disposition::place fin{0, std::min(apresMessage, colonnes)};
    const disposition::place reponse = disposition::suivante(fin, colonnes);
    sortie += disposition::deplacement(fin, reponse, colonnes);
    colonne = repos = reponse.colonne;
}

// The filter and its count where the answer goes, cut to the row, the
// cursor left after the filter. A combining mark that starts it is shown on
// a dotted circle, as the editor shows one, never on the message.
void selecteur::ecrireFiltre() {
    std::string filtre = tape;
    char32_t premier = 0;
    if (!tape.empty() && texte::utf8::decoder(tape.data(), tape.size(), premier) > 0 && texte::largeur(premier) == 0)
        filtre = "\u25cc" + tape;
    std::string montre;
    if (!tape.empty()) montre = filtre + "  " + std::to_string(nombre()) + "/" + std::to_string(mots->size());
    const std::size_t place = colonnes - 1 > colonne ? colonnes - 1 - colonne : 0;
    const std::string vu = texte::abreger(montre, place);
    sortie += codes::sequence(colonne + 1, 'G') + codes::effacerLaRangee + vu;
    repos = colonne + std::min(texte::largeur(filtre), texte::largeur(vu));
    sortie += codes::sequence(repos + 1, 'G');
}

// A word's row, written at the end of the output: the marker, the box,
// the word, cut where it would reach the last column, where a terminal may
// wrap; the current word in reverse video, its marker saying it without
// colour.
void selecteur::ecrireRangee(std::size_t p) {
    const std::size_t i = mot(p);
    if (p == ici) sortie += codes::inverse;
    const std::size_t debut = sortie.size();
    sortie += p == ici ? "> " : "  ";
    if (!tiques.empty()) sortie += tiques[i] ? "[x] " : "[ ] ";
    sortie += (*mots)[i];
    const std::size_t plusLarge = colonnes - 1 == 0 ? 1 : colonnes - 1;
    if (texte::largeur(sortie.data() + debut, sortie.size() - debut) > plusLarge) {
        const std::string coupe = texte::abreger(sortie.substr(debut), plusLarge);
        sortie.replace(debut, std::string::npos, coupe);
    }
    if (p == ici) sortie += codes::normal;
}

// Up `n` rows, to the message's row, and to the column the cursor rests at.
void selecteur::remonter(std::size_t n) {
    if (n > 0) codes::ajouterSequence(sortie, n, 'A');
    codes::ajouterSequence(sortie, repos + 1, 'G');
}

// Each row is written whole from its start, the rest of it erased, and
// what a longer list showed below erased too; the cursor then goes back up
// to the message's row and column. With no word kept, one row says so.
void selecteur::dessiner() {
    if (nombre() == 0) {
        sortie += std::string("\r\n") + codes::effacerLaRangee +
                  texte::abreger("aucun mot ne contient \u00ab " + tape + " \u00bb", colonnes - 1) +
                  codes::effacerLaFin;
        remonter(1);
        return;
    }
    const std::size_t n = visibles(nombre(), lignes);
    for (std::size_t p = haut; p < haut + n; ++p) {
        sortie += "\r\n";
        sortie += codes::effacerLaRangee;
        ecrireRangee(p);
    }
    if (!retenus.empty() || !tape.empty()) sortie += codes::effacerLaFin;
    remonter(n);
}

// One row written again, its word's, from the message's row and back to
// it. The rows are there already, so that going down with line feeds, as
// the whole list is drawn, scrolls nothing; a Windows console does not take
// every cursor move down.
void selecteur::redessinerRangee(std::size_t p) {
    const std::size_t bas = p - haut + 1;
    sortie.append(bas, '\n');
    sortie += '\r';
    sortie += codes::effacerLaRangee;
    ecrireRangee(p);
    remonter(bas);
}

// The words kept by `nouveau`. A filter that holds the one before keeps
// fewer words, found among those kept: a letter typed looks at them only.
// The words are folded once: by the prompt, or here at the first character.
void selecteur::filtrer(std::string nouveau) {
    tape = std::move(nouveau);
    const std::string avant = cle;
    cle = texte::plier(tape);
    const std::size_t debut = cle.find_first_not_of(" \t");
    cle = debut == std::string::npos ? std::string() : cle.substr(debut, cle.find_last_not_of(" \t") + 1 - debut);
    if (cle.empty()) {
        retenus.clear();
        ici = rang;
    } else {
        if (!plisDuPrompt && plisFaits.size() != mots->size()) {
            plisFaits.reserve(mots->size());
            for (const auto& m : *mots) plisFaits.push_back(texte::plier(m));
        }
        const std::vector<std::string>& plies = plisDuPrompt ? *plisDuPrompt : plisFaits;
        std::vector<std::size_t> gardes;
        if (!avant.empty() && cle.find(avant) != std::string::npos) {
            for (std::size_t i : retenus)
                if (plies[i].find(cle) != std::string::npos) gardes.push_back(i);
        } else {
            for (std::size_t i = 0; i < plies.size(); ++i)
                if (plies[i].find(cle) != std::string::npos) gardes.push_back(i);
        }
        retenus.swap(gardes);
        // The current word stays while it is kept; else the first kept.
        auto trouve = std::lower_bound(retenus.begin(), retenus.end(), rang);
        if (trouve != retenus.end() && *trouve == rang) {
            ici = static_cast<std::size_t>(trouve - retenus.begin());
        } else {
            ici = 0;
            if (!retenus.empty()) rang = retenus.front();
        }
    }
    haut = 0;
    aller(ici);
    ecrireFiltre();
    dessiner();
}

// The window of words shown follows the current one, and never runs past
// the last word kept: a window grown taller shows the words above it again.
void selecteur::aller(std::size_t vers) {
    if (nombre() == 0) return;
    ici = std::min(vers, nombre() - 1);
    rang = mot(ici);
    const std::size_t n = visibles(nombre(), lignes);
    if (ici < haut) haut = ici;
    if (ici >= haut + n) haut = ici + 1 - n;
    if (haut + n > nombre()) haut = nombre() - n;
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

namespace {

// A character the filter takes: valid UTF-8, and no control, of C0 or C1.
bool montrable(const std::string& texte) {
    char32_t point = 0;
    return !texte.empty() && texte::utf8::decoder(texte.data(), texte.size(), point) == texte.size() && point >= 0x20 &&
           !(point >= 0x7f && point < 0xa0);
}

// The filter without its last character.
std::string sansLeDernier(const std::string& texte) {
    std::size_t fin = texte.size();
    while (fin > 0 && (static_cast<unsigned char>(texte[fin - 1]) & 0xC0) == 0x80) --fin;
    return texte.substr(0, fin > 0 ? fin - 1 : 0);
}

}  // namespace

selecteur::resultat selecteur::appliquer(const frappe& f) {
    if (mots->empty()) return resultat::finDEntree;
    const std::size_t avant = ici, hautAvant = haut;
    bool coche = false;
    switch (f.quoi) {
        case touche::entree:
            if (nombre() == 0) break;
            if (repos != colonne) sortie += codes::sequence(colonne + 1, 'G');
            sortie += codes::effacerLaFin + reponse() + "\r\n";
            return resultat::choisi;
        case touche::haut:
            aller(ici == 0 ? 0 : ici - 1);
            break;
        case touche::bas:
            aller(ici + 1);
            break;
        case touche::debut:
            aller(0);
            break;
        case touche::fin:
            aller(nombre() == 0 ? 0 : nombre() - 1);
            break;
        case touche::effacement:
            if (!tape.empty()) filtrer(sansLeDernier(tape));
            return resultat::enCours;
        case touche::echap:
            if (!tape.empty()) filtrer(std::string());
            return resultat::enCours;
        case touche::controle:
            if (f.lettre == 'P') aller(ici == 0 ? 0 : ici - 1);
            if (f.lettre == 'N') aller(ici + 1);
            if (f.lettre == 'D') {
                sortie += versLaFin();
                return resultat::finDEntree;
            }
            if (f.lettre == 'L') effacerEtRedessiner();
            break;
        case touche::caractere:
            if (f.texte == " " && !tiques.empty()) {
                if (nombre() == 0) break;
                tiques[rang] = !tiques[rang];
                coche = true;
                break;
            }
            if (montrable(f.texte)) filtrer(tape + f.texte);
            return resultat::enCours;
        default:
            break;
    }
    // The rows that change, only: the whole window when it moved.
    if (haut != hautAvant) {
        dessiner();
    } else if (ici != avant) {
        redessinerRangee(avant);
        redessinerRangee(ici);
    } else if (coche) {
        redessinerRangee(ici);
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
