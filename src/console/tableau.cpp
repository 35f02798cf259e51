/*
 * Turns a table's headers and cells into lines of text and writes them to a stream. Each value is
 * first classed as a number, an uncuttable date or time, or free text, and that class decides
 * later how its column is aligned and whether it may be narrowed. One miseEnPage carries the whole
 * state: measuring fills it, fitting lowers its widths and rewraps its cells, drawing only reads
 * it. The steps must run in that order, since drawing subtracts cell widths from column widths and
 * relies on no cell being wider than its column. Widths are counted in screen columns through
 * texte::largeur, not in bytes.
 */
#include "src/console/tableau.h"

#include <algorithm>
#include <locale>
#include <ostream>

#include "src/console/valeur.h"
#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/terminal/codes.h"
#include "src/texte/blancs.h"
#include "src/texte/date.h"
#include "src/texte/largeur.h"
#include "src/texte/nombres.h"

namespace pupitre {

namespace console {

namespace {

// The columns of each row of a cell, measured once.
std::size_t largeurDe(const montree& m, std::size_t r) {
    // A cell with fewer rows than its tallest neighbour has nothing on this row, so the whole
    // column width becomes padding.
    if (r >= m.rangs.size()) return 0;
    return m.nombre ? m.avant + m.apres : texte::largeur(m.rangs[r]);
}

// True when all of `texte`, blanks around it aside, is one number, written
// with a point or a comma.
bool estUnNombre(const std::string& texte) {
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && texte::blancClassique(texte[debut])) ++debut;
    while (fin > debut && texte::blancClassique(texte[fin - 1])) --fin;
    // The scanner reports through these callbacks: finDuNombre stays null until it announces a
    // number, then holds where that number stopped.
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
    // A number that stops before the trimmed end has other text behind it: "12,5" passes, "12,5
    // kg" does not.
    return scan.finDuNombre != nullptr && scan.finDuNombre == texte.data() + fin;
}

// True when all of `texte`, spaces and tabs around it aside, is a date
// (jj/mm/aaaa, aaaa-mm-jj) or a time (14h30, 14h, h:mm, hh:mm:ss).
bool estUneDateOuUneHeure(const std::string& texte) {
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && texte::espaceOuTabulation(texte[debut])) ++debut;
    // Both start with a digit: most text is told apart at once.
    if (debut == fin || !texte::chiffre(texte[debut])) return false;
    while (fin > debut && texte::espaceOuTabulation(texte[fin - 1])) --fin;
    const char* p = texte.data() + debut;
    const char* const bout = texte.data() + fin;
    int jour = 0, mois = 0, annee = 0;
    int heures = 0, minutes = 0;
    // Each reader must stop exactly at the end of the trimmed text; a date followed by anything
    // else is left as plain text.
    if (texte::lireDate(p, bout, jour, mois, annee) == bout || texte::lireDateIso(p, bout, jour, mois, annee) == bout ||
        texte::lireHeure(p, bout, heures, minutes) == bout)
        return true;
    // Takes up to `plus` digits, moving the shared `p` past them, and returns how many it took.
    auto chiffres = [&p, bout](int plus) {
        int n = 0;
        while (p != bout && n < plus && texte::chiffre(*p)) ++p, ++n;
        return n;
    };
    if (chiffres(2) == 0) return false;
    for (int parties = 0; parties < 2 && p != bout; ++parties)
        if (*p++ != ':' || chiffres(2) != 2) return false;
    // The length test refuses one or two digits without a colon, which also reach the end here:
    // "12" has 2 characters, while the shortest time, "9:05", has 4.
    return p == bout && fin - debut >= 4;
}

// Cuts at each '\n' and drops one '\r' before it, so "a\r\nb" gives "a" and "b". The result has at
// least one row: an empty text gives one empty row, and a final '\n' adds an empty one.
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
    // The separator counts with the part after it: "1234,5" gives avant 4 and apres 2, and a
    // number without a separator has apres 0. Both parts are measured before the text is moved
    // into the cell.
    montree m;
    m.nombre = true;
    const std::size_t separateur = point ? texte.find(point) : texte.find_first_of(",.");
    const std::size_t coupe = separateur == std::string::npos ? texte.size() : separateur;
    m.avant = texte::largeur(texte.data(), coupe);
    m.apres = texte::largeur(texte.data() + coupe, texte.size() - coupe);
    m.rangs.push_back(std::move(texte));
    return m;
}

montree entier(std::string texte) {
    montree m;
    m.rangs.push_back(std::move(texte));
    m.entier = true;
    return m;
}

// The pattern is a string, not a char, because a box character takes several bytes in UTF-8.
std::string repeter(const char* motif, std::size_t fois) {
    std::string texte;
    for (std::size_t i = 0; i < fois; ++i) texte += motif;
    return texte;
}

// A row of text in rows of at most `colonnes` columns, cut between words;
// a word longer than that is cut with "…".
std::vector<std::string> enRangs(const std::string& rang, std::size_t colonnes) {
    std::vector<std::string> rangs;
    std::string courant;
    std::size_t debut = 0;
    // The bound includes rang.size(), and `debut` ends one past it after the last word. Empty
    // words are skipped, so runs of spaces shrink to one and leading spaces vanish.
    while (debut <= rang.size()) {
        std::size_t fin = rang.find(' ', debut);
        if (fin == std::string::npos) fin = rang.size();
        std::string mot = rang.substr(debut, fin - debut);
        debut = fin + 1;
        if (mot.empty()) continue;
        mot = texte::abreger(mot, colonnes);
        // The 1 is the space that would join the two words. In 10 columns, "table des" takes 9,
        // and adding "matières" would make 9 + 1 + 8 = 18, so that word starts the next row.
        if (!courant.empty() && texte::largeur(courant) + 1 + texte::largeur(mot) > colonnes) {
            rangs.push_back(courant);
            courant.clear();
        }
        courant += (courant.empty() ? "" : " ") + mot;
    }
    // Pushed even when empty, so that a blank row within a cell keeps its place.
    rangs.push_back(courant);
    return rangs;
}

// Wraps each existing row by itself, so line breaks given in the text survive. Numbers and dates
// are left whole, which keeps a number's measured parts true.
void enRangs(montree& m, std::size_t colonnes) {
    if (m.nombre || m.entier) return;
    std::vector<std::string> rangs;
    for (const auto& rang : m.rangs)
        for (auto& morceau : enRangs(rang, colonnes)) rangs.push_back(std::move(morceau));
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

// The cells' borders carry their own blanks: 2 columns on the left, 3 between and 2 on the right,
// so n columns cost 3n + 1. ajuster() and regle() count on these widths.
const traits enBoites{{"┌", "┬", "┐"}, {"├", "┼", "┤"}, {"└", "┴", "┘"}, {"│ ", " │ ", " │"}, "─"};
const traits enAscii{{"+", "+", "+"}, {"+", "+", "+"}, {"+", "+", "+"}, {"| ", " | ", " |"}, "-"};

// A cell as it is shown: text on its rows, or a number (given as one, or
// as text that is one) in its parts.
montree montrer(const detail::valeur& v, commeLeFlux& ecrire, char point) {
    using genre = detail::valeur::genre;
    switch (v.quoi) {
        case genre::texte:
            // The number test comes before the date test. The 0 tells nombre() to look for either
            // a comma or a point, since a text does not follow the stream's locale.
            if (estUnNombre(v.texte)) return nombre(v.texte, 0);
            if (estUneDateOuUneHeure(v.texte)) return entier(v.texte);
            return montree{rangsDe(v.texte)};
        case genre::entier:
        case genre::naturel:
        case genre::reel:
        case genre::reelLong:
            return nombre(ecrire(v), point);
        case genre::jour:
        case genre::horaire:
            return entier(ecrire(v));
        case genre::booleen:
            break;
    }
    return montree{{ecrire(v)}};
}

}  // namespace

namespace {

// Each column as wide as its widest cell, its header's rows included, its
// numbers' parts lined up.
void mesurerLesColonnes(miseEnPage& m) {
    // Indexes every row up to the header count, so the rows must already be padded to that length,
    // as mesurer() does.
    const std::size_t colonnes = m.tetes.size();
    m.largeurs.assign(colonnes, 0);
    m.avants.assign(colonnes, 0);
    m.apres.assign(colonnes, 0);
    m.numeriques.assign(colonnes, false);
    m.entiers.assign(colonnes, 0);
    m.motsDesTetes.assign(colonnes, 0);
    for (std::size_t c = 0; c < colonnes; ++c) {
        bool nombres = false, textes = false;
        for (const auto& rangee : m.corps) {
            const montree& cellule = rangee[c];
            if (cellule.nombre) {
                nombres = true;
                m.avants[c] = std::max(m.avants[c], cellule.avant);
                m.apres[c] = std::max(m.apres[c], cellule.apres);
                continue;
            }
            for (const auto& rang : cellule.rangs) {
                const std::size_t large = texte::largeur(rang);
                m.largeurs[c] = std::max(m.largeurs[c], large);
                if (cellule.entier) m.entiers[c] = std::max(m.entiers[c], large);
                // An empty row is no text, so a column of numbers with gaps still counts as
                // numeric.
                textes = textes || !rang.empty();
            }
        }
        m.numeriques[c] = nombres && !textes;
        // The widest parts may come from different numbers: "1234" (4 and 0) and "0,567" (1 and 4)
        // need 4 + 4 = 8 columns once their separators line up, more than either takes alone.
        m.largeurs[c] = std::max(m.largeurs[c], m.avants[c] + m.apres[c]);
        for (const auto& rang : m.tetes[c].rangs) {
            m.largeurs[c] = std::max(m.largeurs[c], texte::largeur(rang));
            for (std::size_t debut = 0; debut <= rang.size();) {
                std::size_t fin = std::min(rang.find(' ', debut), rang.size());
                m.motsDesTetes[c] = std::max(m.motsDesTetes[c], texte::largeur(rang.data() + debut, fin - debut));
                debut = fin + 1;
            }
        }
    }
}

}  // namespace

miseEnPage mesurer(const tableau& t, const std::ostream& modele) {
    const auto& entetes = detail::accesTableau::entetes(t);
    const auto& lignes = detail::accesTableau::lignes(t);
    // Taken from the same stream whose format the values follow, so that nombre() splits them at
    // the separator actually written.
    const char point = std::use_facet<std::numpunct<char>>(modele.getloc()).decimal_point();
    // Rows may be shorter or longer than the header; the longest sets the count. Missing cells
    // stay default ones, with no rows and no width.
    std::size_t colonnes = entetes.size();
    for (const auto& rangee : lignes) colonnes = std::max(colonnes, rangee.size());

    miseEnPage m;
    m.style = detail::accesTableau::style(t);
    if (m.style == boites && !systeme::cadresVisibles()) m.style = ascii;
    m.tetes.resize(colonnes);
    for (std::size_t c = 0; c < entetes.size(); ++c) m.tetes[c] = montree{rangsDe(entetes[c])};
    commeLeFlux ecrire(modele);
    for (const auto& rangee : lignes) {
        std::vector<montree> montrees(colonnes);
        for (std::size_t c = 0; c < rangee.size(); ++c) montrees[c] = montrer(rangee[c], ecrire, point);
        m.corps.push_back(std::move(montrees));
    }
    mesurerLesColonnes(m);
    return m;
}

void ajuster(miseEnPage& m, std::size_t ecran) {
    const std::size_t colonnes = m.largeurs.size();
    // Besides the unlimited screen, this turns away a table without columns, for which colonnes -
    // 1 below would wrap around.
    if (ecran == 0 || colonnes == 0) return;
    const std::size_t bords = m.style == aucune ? 2 * (colonnes - 1) : 3 * colonnes + 1;
    const std::vector<std::size_t> naturelles = m.largeurs;
    auto total = [&] {
        std::size_t somme = bords;
        for (std::size_t l : m.largeurs) somme += l;
        return somme;
    };
    // Takes one column of width at a time from the widest column that can still give. With no
    // borders in the count, 30 and 20 are brought to 20 and 20 before the second one loses
    // anything; on a tie the leftmost gives first.
    auto retrecir = [&](bool motsEntiers) {
        while (total() > ecran) {
            std::size_t plusLarge = colonnes;
            for (std::size_t c = 0; c < colonnes; ++c) {
                // The 1 keeps every width above zero, so wrapping has at least one column to work
                // with.
                std::size_t plancher = std::max<std::size_t>({m.avants[c] + m.apres[c], m.entiers[c], 1});
                if (motsEntiers) plancher = std::max(plancher, m.motsDesTetes[c]);
                if (!m.numeriques[c] && m.largeurs[c] > plancher &&
                    (plusLarge == colonnes || m.largeurs[c] > m.largeurs[plusLarge]))
                    plusLarge = c;
            }
            // `colonnes` is no valid index and means that no column can give more: the table then
            // stays wider than the screen.
            if (plusLarge == colonnes) return;
            --m.largeurs[plusLarge];
        }
    };
    retrecir(true);
    retrecir(false);
    for (std::size_t c = 0; c < colonnes; ++c) {
        // A column that kept its width is not rewrapped, which would needlessly merge the runs of
        // spaces in its text.
        if (m.largeurs[c] == naturelles[c]) continue;
        enRangs(m.tetes[c], m.largeurs[c]);
        for (auto& rangee : m.corps) enRangs(rangee[c], m.largeurs[c]);
    }
}

namespace {

// One row of text per row of its tallest cell; a number's column lines up
// its separators, the block of numbers on the right.
void dessinerRangee(std::string& texte, const miseEnPage& m, const traits& b, const std::vector<montree>& cellules,
                    bool entete, bool gras) {
    const std::size_t colonnes = m.largeurs.size();
    // At least 1, so that a row whose cells are all missing still takes a line.
    std::size_t hauteur = 1;
    for (const auto& cellule : cellules) hauteur = std::max(hauteur, cellule.rangs.size());
    for (std::size_t r = 0; r < hauteur; ++r) {
        const std::size_t debut = texte.size();
        if (m.style != aucune) texte += b.cote[0];
        for (std::size_t c = 0; c < colonnes; ++c) {
            const montree& cellule = cellules[c];
            const bool la = r < cellule.rangs.size();
            // The colour codes are added around the text and left out of `pris`, so the padding is
            // the same with or without bold.
            const bool enGras = entete && gras && la && !cellule.rangs[r].empty();
            const std::size_t pris = largeurDe(cellule, r);
            std::size_t avant = 0;
            // In a column 8 wide with apres 4, "1234" gets 8 - 4 - 4 = 0 blanks before it and
            // "0,567" gets 8 - 4 - 1 = 3, which puts the separator right after the fourth column.
            // Under a wider header the whole block moves right.
            if (cellule.nombre && la)
                avant = m.largeurs[c] - m.apres[c] - cellule.avant;
            else if (entete && m.numeriques[c])
                avant = m.largeurs[c] - pris;
            texte.append(avant, ' ');
            if (enGras) texte += terminal::codes::gras;
            if (la) texte += cellule.rangs[r];
            if (enGras) texte += terminal::codes::normal;
            texte.append(m.largeurs[c] - avant - pris, ' ');
            if (c + 1 < colonnes) texte += m.style == aucune ? "  " : b.cote[1];
        }
        if (m.style != aucune) texte += b.cote[2];
        while (m.style == aucune && texte.size() > debut && texte.back() == ' ') texte.pop_back();
        texte += '\n';
    }
}

// The 2 added to each width covers the blanks on either side of a cell. Widths 5 and 3 give 1 + 7
// + 1 + 5 + 1 = 15 columns, the same as a row of cells.
std::string regle(const miseEnPage& m, const traits& b, const char* const (&bouts)[3]) {
    const std::size_t colonnes = m.largeurs.size();
    std::string texte = bouts[0];
    for (std::size_t c = 0; c < colonnes; ++c)
        texte += repeter(b.trait, m.largeurs[c] + 2) + (c + 1 < colonnes ? bouts[1] : bouts[2]);
    return texte + "\n";
}

}  // namespace

std::string dessiner(const miseEnPage& m, bool gras) {
    const traits& b = m.style == boites ? enBoites : enAscii;
    std::string texte;
    if (m.style != aucune) texte += regle(m, b, b.haut);
    dessinerRangee(texte, m, b, m.tetes, true, gras);
    // Without borders, dashes under each header stand in for the rule, parted by the same two
    // spaces as the cells.
    if (m.style == aucune) {
        for (std::size_t c = 0; c < m.largeurs.size(); ++c)
            texte += std::string(m.largeurs[c], '-') + (c + 1 < m.largeurs.size() ? "  " : "");
        texte += "\n";
    } else {
        texte += regle(m, b, b.milieu);
    }
    for (const auto& cellules : m.corps) dessinerRangee(texte, m, b, cellules, false, gras);
    if (m.style != aucune) texte += regle(m, b, b.bas);
    return texte;
}

void ecrire(std::ostream& sortie, const tableau& t, std::size_t ecran) {
    miseEnPage m = mesurer(t, sortie);
    ajuster(m, ecran);
    const std::string texte = dessiner(m, couleursSur(sortie));
    // An unformatted write: a width or fill set on the stream does not pad the table.
    sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

}  // namespace console

tableau::tableau(std::vector<std::string> lesEntetes) : entetes(std::move(lesEntetes)) {}

// Any number of cells is accepted, whatever the header holds, since the layout evens the rows out.
// Returning the table lets calls be chained.
tableau& tableau::ajouter(const std::vector<std::string>& cellules) {
    std::vector<detail::valeur> rangee;
    for (const auto& texte : cellules) rangee.push_back(celluleDe(texte));
    lignes.push_back(std::move(rangee));
    return *this;
}

std::ostream& operator<<(std::ostream& sortie, const tableau& t) {
    systeme::brancherSortie();
    const bool sortieStandard = systeme::canalDe(sortie) == systeme::canal::sortie;
    // Only the process's standard output is fitted to a width; another stream gets 0, which leaves
    // each column at its natural width.
    console::ecrire(sortie, t, sortieStandard ? systeme::colonnesDe(systeme::canal::sortie) : 0);
    return sortie;
}

}  // namespace pupitre
