#include <algorithm>
#include <locale>
#include <ostream>
#include <sstream>

#include <iostream>

#include "pupitre/console/affichage.h"
#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/texte/blancs.h"
#include "src/texte/largeur.h"
#include "src/texte/nombres.h"

namespace pupitre {

namespace {

// A cell as it is shown: its rows, and for a number the columns before its
// decimal separator and from it on.
struct montree {
    std::vector<std::string> rangs;
    bool nombre = false;
    std::size_t avant = 0, apres = 0;
};

// The columns of each row of a cell, measured once.
std::size_t largeurDe(const montree& m, std::size_t r) {
    if (r >= m.rangs.size()) return 0;
    return m.nombre ? m.avant + m.apres : texte::largeur(m.rangs[r]);
}

// True when all of `texte`, blanks around it aside, is one number, written
// with a point or a comma.
bool estUnNombre(const std::string& texte) {
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && texte::blancClassique(texte[debut])) ++debut;
    while (fin > debut && texte::blancClassique(texte[fin - 1])) --fin;
    struct {
        const char* p;
        const char* fin;
        const char* finDuNombre;
        int courant() const { return p != fin ? static_cast<unsigned char>(*p) : -1; }
        void prendre() { ++p; }
        void separateur() {}
        void nombre() { finDuNombre = p; }
    } scan{texte.data() + debut, texte.data() + fin, nullptr};
    texte::parcourirReel<0>(scan);
    return scan.finDuNombre != nullptr && scan.finDuNombre == texte.data() + fin;
}

std::vector<std::string> rangsDe(const std::string& texte) {
    std::vector<std::string> rangs;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t saut = texte.find('\n', debut);
        std::string rang = texte.substr(debut, saut == std::string::npos ? std::string::npos : saut - debut);
        if (!rang.empty() && rang.back() == '\r') rang.pop_back();
        rangs.push_back(std::move(rang));
        if (saut == std::string::npos) return rangs;
        debut = saut + 1;
    }
}

// The number's parts on either side of its separator: `point` for one the
// stream wrote, a comma or a point for one given as text.
montree nombre(std::string texte, char point) {
    montree m;
    m.nombre = true;
    const std::size_t separateur = point ? texte.find(point) : texte.find_first_of(",.");
    const std::size_t coupe = separateur == std::string::npos ? texte.size() : separateur;
    m.avant = texte::largeur(texte.data(), coupe);
    m.apres = texte::largeur(texte.data() + coupe, texte.size() - coupe);
    m.rangs.push_back(std::move(texte));
    return m;
}

std::string repeter(const char* motif, std::size_t fois) {
    std::string texte;
    for (std::size_t i = 0; i < fois; ++i) texte += motif;
    return texte;
}

// A row of text in rows of at most `colonnes` columns, cut between words;
// a word longer than that is cut with "…".
std::vector<std::string> plier(const std::string& rang, std::size_t colonnes) {
    std::vector<std::string> rangs;
    std::string courant;
    std::size_t debut = 0;
    while (debut <= rang.size()) {
        std::size_t fin = rang.find(' ', debut);
        if (fin == std::string::npos) fin = rang.size();
        std::string mot = rang.substr(debut, fin - debut);
        debut = fin + 1;
        if (mot.empty()) continue;
        if (texte::largeur(mot) > colonnes) mot = texte::couperA(mot, colonnes - 1) + "\u2026";
        if (!courant.empty() && texte::largeur(courant) + 1 + texte::largeur(mot) > colonnes) {
            rangs.push_back(courant);
            courant.clear();
        }
        courant += (courant.empty() ? "" : " ") + mot;
    }
    rangs.push_back(courant);
    return rangs;
}

void plier(montree& m, std::size_t colonnes) {
    if (m.nombre) return;
    std::vector<std::string> rangs;
    for (const auto& rang : m.rangs)
        for (auto& morceau : plier(rang, colonnes)) rangs.push_back(std::move(morceau));
    m.rangs = std::move(rangs);
}

// The characters of each border: left, between, right, for the rule above,
// the one under the header, the one below, and the cells' rows; and the
// horizontal rule's character.
struct traits {
    const char* haut[3];
    const char* milieu[3];
    const char* bas[3];
    const char* cote[3];
    const char* trait;
};

const traits enBoites{{"┌", "┬", "┐"}, {"├", "┼", "┤"}, {"└", "┴", "┘"}, {"│ ", " │ ", " │"}, "─"};
const traits enAscii{{"+", "+", "+"}, {"+", "+", "+"}, {"+", "+", "+"}, {"| ", " | ", " |"}, "-"};

}  // namespace

tableau::tableau(std::vector<std::string> lesEntetes) : entetes(std::move(lesEntetes)) {}

tableau& tableau::ajouter(const std::vector<std::string>& cellules) {
    std::vector<cellule> rangee;
    for (const auto& texte : cellules) rangee.push_back(celluleDe(texte));
    lignes.push_back(std::move(rangee));
    return *this;
}

std::ostream& operator<<(std::ostream& sortie, const tableau& t) {
    systeme::brancherSortie();
    const bool sortieStandard = systeme::canalDe(sortie) == systeme::canal::sortie;
    detail::ecrireTableau(sortie, t, sortieStandard ? systeme::colonnesDe(systeme::canal::sortie) : 0);
    return sortie;
}

void detail::ecrireTableau(std::ostream& sortie, const tableau& t, std::size_t ecran) {
    const char point = std::use_facet<std::numpunct<char>>(sortie.getloc()).decimal_point();
    std::size_t colonnes = t.entetes.size();
    for (const auto& rangee : t.lignes) colonnes = std::max(colonnes, rangee.size());

    // Every cell as it is shown, then each column's widths. The numbers are
    // written as `sortie` writes them, through one stream made like it.
    std::ostringstream commeLaSortie;
    commeLaSortie.copyfmt(sortie);
    commeLaSortie.width(0);
    auto formater = [&commeLaSortie](const auto& valeur) {
        commeLaSortie.str(std::string());
        commeLaSortie << valeur;
        return commeLaSortie.str();
    };
    std::vector<std::vector<montree>> corps;
    for (const auto& rangee : t.lignes) {
        std::vector<montree> montrees(colonnes);
        for (std::size_t c = 0; c < rangee.size(); ++c) {
            const auto& cel = rangee[c];
            using genre = tableau::cellule::genre;
            switch (cel.quoi) {
                case genre::texte:
                    montrees[c] = estUnNombre(cel.texte) ? nombre(cel.texte, 0) : montree{rangsDe(cel.texte)};
                    break;
                case genre::entier:
                    montrees[c] = nombre(formater(cel.entier), point);
                    break;
                case genre::naturel:
                    montrees[c] = nombre(formater(cel.naturel), point);
                    break;
                case genre::reel:
                    montrees[c] = nombre(formater(cel.reel), point);
                    break;
                case genre::reelLong:
                    montrees[c] = nombre(formater(cel.reelLong), point);
                    break;
                case genre::jour:
                    montrees[c] = montree{{formater(cel.jour)}};
                    break;
            }
        }
        corps.push_back(std::move(montrees));
    }
    std::vector<std::size_t> largeurs(colonnes, 0), avants(colonnes, 0), apres(colonnes, 0);
    std::vector<bool> numeriques(colonnes, false);
    for (std::size_t c = 0; c < colonnes; ++c) {
        bool nombres = false, textes = false;
        for (const auto& rangee : corps) {
            const montree& m = rangee[c];
            if (m.nombre) {
                nombres = true;
                avants[c] = std::max(avants[c], m.avant);
                apres[c] = std::max(apres[c], m.apres);
            } else {
                for (const auto& rang : m.rangs) {
                    largeurs[c] = std::max(largeurs[c], texte::largeur(rang));
                    textes = textes || !rang.empty();
                }
            }
        }
        numeriques[c] = nombres && !textes;
        largeurs[c] = std::max(largeurs[c], avants[c] + apres[c]);
        if (c < t.entetes.size())
            for (const auto& rang : rangsDe(t.entetes[c])) largeurs[c] = std::max(largeurs[c], texte::largeur(rang));
    }

    bordure style = t.style;
    if (style == boites && !systeme::cadresVisibles()) style = ascii;

    std::vector<montree> tetes(colonnes);
    for (std::size_t c = 0; c < t.entetes.size(); ++c) tetes[c] = montree{rangsDe(t.entetes[c])};

    // To fit the screen, the widest text column gives a column at a time,
    // down to its numbers' width, or one; its cells are then wrapped.
    if (ecran > 0 && colonnes > 0) {
        const std::size_t bords = style == aucune ? 2 * (colonnes - 1) : 3 * colonnes + 1;
        std::vector<std::size_t> naturelles = largeurs;
        auto total = [&] {
            std::size_t somme = bords;
            for (std::size_t l : largeurs) somme += l;
            return somme;
        };
        while (total() > ecran) {
            std::size_t plusLarge = colonnes;
            for (std::size_t c = 0; c < colonnes; ++c) {
                const std::size_t plancher = std::max<std::size_t>(avants[c] + apres[c], 1);
                if (!numeriques[c] && largeurs[c] > plancher &&
                    (plusLarge == colonnes || largeurs[c] > largeurs[plusLarge]))
                    plusLarge = c;
            }
            if (plusLarge == colonnes) break;
            --largeurs[plusLarge];
        }
        for (std::size_t c = 0; c < colonnes; ++c) {
            if (largeurs[c] == naturelles[c]) continue;
            plier(tetes[c], largeurs[c]);
            for (auto& rangee : corps) plier(rangee[c], largeurs[c]);
        }
    }
    const traits& b = style == boites ? enBoites : enAscii;
    const bool gras = couleursSur(sortie);

    auto regle = [&](const char* const(&bouts)[3]) {
        std::string texte = bouts[0];
        for (std::size_t c = 0; c < colonnes; ++c)
            texte += repeter(b.trait, largeurs[c] + 2) + (c + 1 < colonnes ? bouts[1] : bouts[2]);
        return texte + "\n";
    };
    // One row of text per row of its tallest cell; a number's column lines
    // up its separators, the block of numbers on the right.
    auto rangee = [&](std::string& texte, const std::vector<montree>& cellules, bool entete) {
        std::size_t hauteur = 1;
        for (const auto& m : cellules) hauteur = std::max(hauteur, m.rangs.size());
        for (std::size_t r = 0; r < hauteur; ++r) {
            const std::size_t debut = texte.size();
            if (style != aucune) texte += b.cote[0];
            for (std::size_t c = 0; c < colonnes; ++c) {
                const montree& m = cellules[c];
                const bool la = r < m.rangs.size();
                const bool enGras = entete && gras && la && !m.rangs[r].empty();
                const std::size_t pris = largeurDe(m, r);
                std::size_t avant = 0;
                if (m.nombre && la)
                    avant = largeurs[c] - avants[c] - apres[c] + avants[c] - m.avant;
                else if (entete && numeriques[c])
                    avant = largeurs[c] - pris;
                texte.append(avant, ' ');
                if (enGras) texte += "\x1b[1m";
                if (la) texte += m.rangs[r];
                if (enGras) texte += "\x1b[0m";
                texte.append(largeurs[c] - avant - pris, ' ');
                if (c + 1 < colonnes) texte += style == aucune ? "  " : b.cote[1];
            }
            if (style != aucune) texte += b.cote[2];
            while (style == aucune && texte.size() > debut && texte.back() == ' ') texte.pop_back();
            texte += '\n';
        }
    };

    std::string texte;
    if (style != aucune) texte += regle(b.haut);
    rangee(texte, tetes, true);
    if (style == aucune) {
        std::string trait;
        for (std::size_t c = 0; c < colonnes; ++c)
            trait += std::string(largeurs[c], '-') + (c + 1 < colonnes ? "  " : "");
        texte += trait + "\n";
    } else {
        texte += regle(b.milieu);
    }
    for (const auto& cellules : corps) rangee(texte, cellules, false);
    if (style != aucune) texte += regle(b.bas);
    sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

}  // namespace pupitre
