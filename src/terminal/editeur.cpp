#include "src/terminal/editeur.h"

#include <algorithm>
#include <cstdio>

#include "src/terminal/codes.h"
#include "src/texte/blancs.h"
#include "src/texte/casse.h"
#include "src/texte/largeur.h"
#include "src/texte/nombres.h"

namespace pupitre {
namespace terminal {

namespace {

// Letters, digits and every byte of a multi-byte character make words.
bool deMot(char c) {
    auto o = static_cast<unsigned char>(c);
    return o >= 0x80 || (o >= '0' && o <= '9') || (o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z');
}

}  // namespace

void editeur::aller(place vers) {
    sortie += deplacement(curseurEcran, vers);
    curseurEcran = vers.colonne >= colonnes ? place{vers.rang + 1, 0} : vers;
}

// Writes the line from its character `premier` on, over what the screen had
// there, from where the character before it ended: a character that does
// not fit the rest of a row is wrapped by the terminal itself.
void editeur::ecrireDepuis(std::size_t premier) {
    place depuis = premier > 0 ? morceaux[premier - 1].apres : place{0, depart};
    if (depuis.rang != curseurEcran.rang || depuis.colonne != curseurEcran.colonne) aller(depuis);
    if (curseurEcran.colonne < colonnes) sortie += codes::effacerLaFin;
    for (std::size_t i = premier; i < morceaux.size(); ++i) sortie += montrer(morceaux[i], texte);
    if (premier < morceaux.size()) curseurEcran = finDeLigne();
}

namespace {

// The start of the character that holds byte `octet`; the byte itself past
// the end.
template <typename Morceaux>
std::size_t debutDe(const Morceaux& morceaux, std::size_t octet) {
    for (const auto& m : morceaux)
        if (octet < m.fin) return m.debut;
    return octet;
}

}  // namespace

// The cursor at `curseur`, moved to the end of a character it would cut.
void editeur::deplacer(std::size_t curseur) {
    const std::size_t i = disposition::rangDe(morceaux, curseur);
    if (i < morceaux.size() && curseur > morceaux[i].debut) curseur = morceaux[i].fin;
    position = curseur;
    aller(placeDe(position));
}

// Bytes `debut` to `fin` become `ajout`, in place, and the cursor goes to
// `curseur`, moved to the end of a character it would cut: bytes inserted
// before a stray continuation byte may make one character with it. The
// layout is kept between keys and made again only from a few bytes before
// the change; only what changed is written again, from a byte where a
// character starts in both the old line and the new one: what stands before
// it is laid out the same in both.
void editeur::remplacer(std::size_t debut, std::size_t fin, const std::string& ajout, std::size_t curseur) {
    // The first byte that differs: the change may start as the text it
    // replaces does.
    const std::size_t ancienne = texte.size(), nouvelle = ancienne - (fin - debut) + ajout.size();
    auto nouvelOctet = [&](std::size_t i) {
        return i < debut + ajout.size() ? ajout[i - debut] : texte[i - ajout.size() + (fin - debut)];
    };
    std::size_t commun = debut;
    while (commun < ancienne && commun < nouvelle && nouvelOctet(commun) == texte[commun]) ++commun;
    if (commun == ancienne && commun == nouvelle) {
        deplacer(curseur);
        return;
    }
    // The characters that may change, as they were.
    const std::size_t gardes = disposition::rangDe(morceaux, commun >= 4 ? commun - 4 : 0);
    std::vector<morceau> anciens;
    for (std::size_t i = gardes; i < morceaux.size() && morceaux[i].debut <= commun; ++i)
        anciens.push_back(morceaux[i]);
    texte.replace(debut, fin - debut, ajout);
    disposition::decouperDepuis(texte, morceaux, gardes, depart, colonnes, masque);
    std::size_t dernier = gardes;
    while (dernier < morceaux.size() && morceaux[dernier].debut <= commun) ++dernier;
    const std::vector<morceau> nouveaux(morceaux.begin() + static_cast<long>(gardes),
                                        morceaux.begin() + static_cast<long>(dernier));
    std::size_t depuis = commun;
    for (;;) {
        std::size_t x = debutDe(anciens, depuis), y = debutDe(nouveaux, depuis);
        if (x == depuis && y == depuis) break;
        depuis = std::min(x, y);
    }
    std::size_t premier = gardes;
    while (premier < morceaux.size() && morceaux[premier].debut < depuis) ++premier;
    ecrireDepuis(premier);
    deplacer(curseur);
}

// The line becomes `nouveau`, from the first byte where the two differ.
void editeur::changer(const std::string& nouveau, std::size_t curseur) {
    std::size_t commun = 0;
    while (commun < nouveau.size() && commun < texte.size() && nouveau[commun] == texte[commun]) ++commun;
    remplacer(commun, texte.size(), nouveau.substr(commun), curseur);
}

void editeur::disposer() { morceaux = disposition::decouper(texte, depart, colonnes, masque); }

void editeur::commencer(std::size_t largeur, std::size_t colonne, bool memoriser, disposition::vue vue) {
    masque = vue;
    colonnes = std::max<std::size_t>(largeur, 4);
    depart = std::min(colonne, colonnes);
    curseurEcran = {0, depart};
    texte.clear();
    position = 0;
    memoire = memoriser;
    rangHistorique = historique.size();
    enCours.clear();
    touches.oublier();
    question = false;
    aLister.clear();
    morceaux.clear();
}

editeur::place editeur::finDeLigne() const { return disposition::fin(morceaux, depart); }

editeur::place editeur::placeDe(std::size_t octet) const { return disposition::placeDe(morceaux, octet, depart); }

std::string editeur::montrer(const morceau& m, const std::string& ligne) const {
    if (masque == disposition::vue::cachee) return std::string();
    if (masque == disposition::vue::etoiles) return "*";
    return disposition::montrer(m, ligne);
}

std::string editeur::deplacement(place de, place vers) const { return disposition::deplacement(de, vers, colonnes); }

std::string editeur::prendreSortie() {
    std::string s;
    s.swap(sortie);
    return s;
}

// While the second Tab's question waits, the cursor is after it, below the
// line: the row after the question.
std::string editeur::versLaFin() const {
    if (question) return "\r\n";
    return deplacement(curseurEcran, {finDeLigne().rang + 1, 0});
}

void editeur::changerLargeur(std::size_t largeur) {
    largeur = std::max<std::size_t>(largeur, 4);
    if (largeur == colonnes) return;
    colonnes = largeur;
    depart = std::min(depart, colonnes);
    disposer();
    if (!question) curseurEcran = placeDe(position);
}

void editeur::redimensionner(std::size_t largeur) {
    if (question) {
        changerLargeur(largeur);
        return;
    }
    if (curseurEcran.rang > 0) sortie += codes::sequence(curseurEcran.rang, 'A');
    colonnes = std::max<std::size_t>(largeur, 4);
    redessiner(invite, false);
}

// A cleared screen shows the whole message again, its rows above the last
// one too.
void editeur::redessiner(const std::string& avant, bool effacer) {
    // A question the second Tab asked is gone with the screen it was on.
    question = false;
    aLister.clear();
    sortie += effacer ? codes::effacerLEcran : "\r";
    if (!effacer) sortie += codes::effacerLaFin;
    if (effacer)
        for (char c : avantInvite) sortie += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The message's last row is laid out as a line of its own from column 0,
    // shown even when the line is hidden.
    const auto morceauxAvant = disposition::decouper(avant, 0, colonnes);
    for (const morceau& m : morceauxAvant) sortie += disposition::montrer(m, avant);
    depart = disposition::fin(morceauxAvant, 0).colonne;
    curseurEcran = {0, depart};
    disposer();
    ecrireDepuis(0);
    aller(placeDe(position));
}

void editeur::abandonner() {
    texte.clear();
    morceaux.clear();
    position = 0;
    rangHistorique = historique.size();
    touches.oublier();
}

bool editeur::enSuspens() const { return touches.enSuspens(); }

void editeur::delaiEcoule() {
    frappe f[2];
    for (std::size_t i = 0, n = touches.delaiEcoule(f); i < n; ++i) appliquer(f[i]);
}

std::size_t editeur::precedent(std::size_t octet) const {
    if (octet == 0) return 0;
    const std::size_t i = disposition::rangDe(morceaux, octet - 1);
    return i < morceaux.size() ? morceaux[i].debut : octet;
}

std::size_t editeur::suivant(std::size_t octet) const {
    const std::size_t i = disposition::rangDe(morceaux, octet);
    return i < morceaux.size() ? morceaux[i].fin : texte.size();
}

// Back over white space, then over a word. With `blancsSeuls` a word is
// whatever is not a space or a tab, punctuation and accented letters
// included, as Ctrl-W has it in a shell; otherwise it is letters and
// digits only.
std::size_t editeur::motAvant(std::size_t octet, bool blancsSeuls) const {
    auto dans = [&](char c) { return blancsSeuls ? !texte::espaceOuTabulation(c) : deMot(c); };
    while (octet > 0 && !dans(texte[octet - 1])) --octet;
    while (octet > 0 && dans(texte[octet - 1])) --octet;
    return octet;
}

std::size_t editeur::motApres(std::size_t octet) const {
    while (octet < texte.size() && !deMot(texte[octet])) ++octet;
    while (octet < texte.size() && deMot(texte[octet])) ++octet;
    return octet;
}

void editeur::historiqueVers(std::size_t rang) {
    if (rangHistorique == historique.size()) enCours = texte;
    rangHistorique = rang;
    const std::string& ligne = rang == historique.size() ? enCours : historique[rang];
    changer(ligne, ligne.size());
}

void editeur::inserer(const std::string& octets) { remplacer(position, position, octets, position + octets.size()); }

// Bytes `debut` to `fin` of the line go, and the cursor stands where they
// were. An empty range changes nothing, and writes nothing.
void editeur::effacer(std::size_t debut, std::size_t fin) {
    if (debut >= fin) return;
    remplacer(debut, fin, std::string(), debut);
}

// The same, kept for Ctrl-Y; as in a shell, an empty range keeps what was
// cut before.
void editeur::couper(std::size_t debut, std::size_t fin) {
    if (debut >= fin) return;
    coupe = texte.substr(debut, fin - debut);
    effacer(debut, fin);
}

void editeur::finirLigne() {
    aller({finDeLigne().rang + 1, 0});
    if (memoire && !texte.empty() && (historique.empty() || historique.back() != texte)) {
        // The oldest line goes once the history is full.
        if (historique.size() >= historiqueMax) historique.erase(historique.begin());
        historique.push_back(texte);
    }
    rangHistorique = historique.size();
}

editeur::resultat editeur::recevoir(char octet) {
    auto o = static_cast<unsigned char>(octet);
    // A line ended by "\r\n", as a paste from some systems has it, is one
    // line: the line feed after the carriage return is no empty line.
    bool apres = apresRetour;
    apresRetour = false;
    if (apres && o == '\n' && texte.empty() && !enSuspens()) return resultat::enCours;
    frappe f[2];
    resultat fait = resultat::enCours;
    for (std::size_t i = 0, n = touches.recevoir(o, f); i < n && fait == resultat::enCours; ++i) fait = appliquer(f[i]);
    return fait;
}

namespace {

// What a key does to the line being edited.
enum class action {
    aucune,
    inserer,
    tabulation,
    valider,
    avant,
    apres,
    motAvant,
    motApres,
    debut,
    fin,
    effacerAvant,
    supprimer,
    supprimerOuFinir,
    finirSiVide,
    couperFin,
    couperDebut,
    couperMot,
    coller,
    precedente,
    suivante,
    redessiner,
};

// Each action with its key, its Ctrl and a letter, or both. Any key not
// here does nothing.
struct liaison {
    constexpr liaison(action a, touche t, char lettre = 0) : fait(a), quoi(t), controle(lettre) {}
    constexpr liaison(action a, char lettre) : fait(a), quoi(touche::controle), controle(lettre) {}
    action fait;
    touche quoi;    // touche::controle for none but Ctrl and the letter
    char controle;  // 0 for none
};
constexpr liaison liaisons[] = {
    {action::inserer, touche::caractere},
    {action::tabulation, touche::tabulation},
    {action::valider, touche::entree},
    {action::avant, touche::gauche, 'B'},
    {action::apres, touche::droite, 'F'},
    {action::debut, touche::debut, 'A'},
    {action::fin, touche::fin, 'E'},
    {action::motAvant, touche::motGauche},
    {action::motApres, touche::motDroite},
    {action::effacerAvant, touche::effacement},
    {action::supprimer, touche::suppression},
    {action::supprimerOuFinir, 'D'},
    {action::couperFin, 'K'},
    {action::couperDebut, 'U'},
    {action::couperMot, 'W'},
    {action::coller, 'Y'},
    // The Windows console's key for the end of input; a POSIX terminal
    // makes it a signal.
    {action::finirSiVide, 'Z'},
    {action::precedente, touche::haut, 'P'},
    {action::suivante, touche::bas, 'N'},
    {action::redessiner, 'L'},
};

action actionDe(const frappe& f) {
    for (const liaison& l : liaisons) {
        const bool controle = f.quoi == touche::controle;
        if (controle ? l.controle == f.lettre : l.quoi == f.quoi) return l.fait;
    }
    return action::aucune;
}

}  // namespace

editeur::resultat editeur::appliquer(const frappe& f) {
    // The key that answers the second Tab's question ends the run of Tabs:
    // the question comes back at the second Tab again, as the first time.
    if (question) {
        apresTabulation = false;
        repondre(f);
        return resultat::enCours;
    }
    const bool tabulationAvant = apresTabulation;
    apresTabulation = false;
    switch (actionDe(f)) {
        case action::aucune:
            break;
        case action::inserer:
            inserer(f.texte);
            break;
        case action::tabulation:
            if (!propositions) {
                inserer("\t");
                break;
            }
            completer(tabulationAvant);
            apresTabulation = true;
            break;
        case action::valider:
            finirLigne();
            apresRetour = f.lettre == '\r';
            return resultat::ligneFinie;
        case action::avant:
            deplacer(precedent(position));
            break;
        case action::apres:
            deplacer(suivant(position));
            break;
        case action::motAvant:
            deplacer(motAvant(position, false));
            break;
        case action::motApres:
            deplacer(motApres(position));
            break;
        case action::debut:
            deplacer(0);
            break;
        case action::fin:
            deplacer(texte.size());
            break;
        case action::effacerAvant:
            effacer(precedent(position), position);
            break;
        case action::supprimerOuFinir:
            if (texte.empty()) {
                finirLigne();
                return resultat::finDEntree;
            }
            effacer(position, suivant(position));
            break;
        case action::finirSiVide:
            if (!texte.empty()) break;
            finirLigne();
            return resultat::finDEntree;
        case action::supprimer:
            effacer(position, suivant(position));
            break;
        case action::couperFin:
            couper(position, texte.size());
            break;
        case action::couperDebut:
            couper(0, position);
            break;
        case action::couperMot:
            couper(motAvant(position, true), position);
            break;
        case action::coller:
            inserer(coupe);
            break;
        case action::precedente:
            if (rangHistorique > 0) historiqueVers(rangHistorique - 1);
            break;
        case action::suivante:
            if (rangHistorique < historique.size()) historiqueVers(rangHistorique + 1);
            break;
        case action::redessiner:
            redessiner(invite, true);
            break;
    }
    return resultat::enCours;
}

// The word being typed runs from the line's start, or with `parMorceaux`
// from after the last comma or blank before the cursor, to the cursor.
// One word starts with it: the word, as listed. Several: the start they
// share, and at the second Tab in a row, the words on the rows below,
// then the message and the line again.
void editeur::completer(bool lister) {
    std::size_t debut = 0;
    if (completerParMorceaux) {
        std::size_t coupure = texte.find_last_of(", \t", position == 0 ? 0 : position - 1);
        debut = coupure == std::string::npos || position == 0 ? 0 : coupure + 1;
    }
    const std::vector<std::string>& formes = plies();
    const std::vector<std::size_t> rangs = texte::commencantPar(formes, texte.substr(debut, position - debut));
    if (rangs.empty()) return;
    const std::string mot =
        rangs.size() == 1 ? (*propositions)[rangs[0]] : texte::partCommune(*propositions, formes, rangs);
    changer(texte.substr(0, debut) + mot + texte.substr(position), debut + mot.size());
    if (rangs.size() < 2 || !lister) return;
    sortie += versLaFin();
    if (rangs.size() > listeSansQuestion) {
        sortie += "Afficher les " + texte::enGroupes(rangs.size()) + " possibilit\u00e9s ? (o/n)";
        aLister = rangs;
        question = true;
        return;
    }
    sortie += enColonnes(rangs);
    redessiner(invite, false);
}

// The key after the question: o (or y, or Space) lists the matches, any
// other key lists nothing; either way the message and the line come back
// below, and the key goes no further.
void editeur::repondre(const frappe& f) {
    question = false;
    const bool oui = f.quoi == touche::caractere &&
                     (f.texte == "o" || f.texte == "O" || f.texte == "y" || f.texte == "Y" || f.texte == " ");
    sortie += "\r\n";
    if (oui) sortie += enColonnes(aLister);
    aLister.clear();
    redessiner(invite, false);
}

const std::vector<std::string>& editeur::plies() {
    if (pliees) return *pliees;
    if (pliesPropres.size() != propositions->size()) {
        pliesPropres.clear();
        for (const auto& mot : *propositions) pliesPropres.push_back(texte::plier(mot));
    }
    return pliesPropres;
}

// The words of `rangs` in columns, as a shell lists them: down each column,
// then the next, two spaces between them, whole words within the window; a
// word wider than the window is cut with "…".
std::string editeur::enColonnes(const std::vector<std::size_t>& rangs) const {
    // A row may fill the window: the line end that follows leaves no blank
    // row after it.
    const std::size_t largeurMax = colonnes > 1 ? colonnes : 1;
    std::vector<std::string> mots;
    std::vector<std::size_t> largeurs;
    std::size_t plusLarge = 1;
    for (std::size_t r : rangs) {
        std::string mot = (*propositions)[r];
        mot = texte::abreger(mot, largeurMax);
        largeurs.push_back(texte::largeur(mot));
        plusLarge = std::max(plusLarge, largeurs.back());
        mots.push_back(std::move(mot));
    }
    const std::size_t parRangee = std::max<std::size_t>(1, (largeurMax + 2) / (plusLarge + 2));
    const std::size_t rangees = (mots.size() + parRangee - 1) / parRangee;
    std::string liste;
    for (std::size_t l = 0; l < rangees; ++l) {
        for (std::size_t c = 0; c < parRangee; ++c) {
            const std::size_t i = c * rangees + l;
            if (i >= mots.size()) break;
            if (c > 0) liste += "  ";
            liste += mots[i];
            const bool dernier = c + 1 == parRangee || (c + 1) * rangees + l >= mots.size();
            if (!dernier) liste.append(plusLarge - largeurs[i], ' ');
        }
        liste += "\r\n";
    }
    return liste;
}

}  // namespace terminal
}  // namespace pupitre
