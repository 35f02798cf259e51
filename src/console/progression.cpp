/*
 * Shows on std::cerr how far a counted task has come. At a terminal, one row is redrawn in place;
 * elsewhere, if the journal is asked for, a line is written at each tenth. suivre does the
 * periodic work and sets seuil, the count at which it is next due, so that the steps in between
 * need no clock. terminer closes the display once, and the destructor calls it if nobody has.
 */
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "pupitre/console/affichage.h"
#include "src/systeme/capacites.h"
#include "src/systeme/sortie.h"
#include "src/texte/largeur.h"
#include "src/texte/nombres.h"

namespace pupitre {

namespace {

// The steady clock never goes back, so a change of the system's time cannot upset the durations.
long long maintenant() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr long long milliseconde = 1000000;
constexpr long long seconde = 1000 * milliseconde;

using texte::enGroupes;

std::string duree(long long nanos) {
    // Rounded up, so that any time left shows at least 1 s. 90 seconds give "1 min 30 s", and 3700
    // give "1 h 1 min".
    const long long s = (nanos + seconde - 1) / seconde;
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    return std::to_string(s / 3600) + " h " + std::to_string(s / 60 % 60) + " min";
}

std::size_t pourcent(std::size_t fait, std::size_t total) {
    // Nothing to do counts as done, which also avoids a division by zero. Otherwise the result is
    // rounded down, so 999 of 1000 is still 99.
    if (total == 0) return 100;
    return static_cast<std::size_t>(std::min<unsigned long long>(100, 100ull * fait / total));
}

}  // namespace

progression::progression(std::string texte, std::size_t nombre) : libelle(std::move(texte)), total(nombre) {
    systeme::brancherSortie();
    aLEcran = systeme::colonnesDe(systeme::canal::erreur) > 0;
    debut = lue = maintenant();
    // Dated a second back, so that the call to suivre below draws the first row at once.
    dessinee = debut - seconde;
    suivre();
}

progression::~progression() { terminer(); }

progression& progression::journal() & {
    avecJournal = true;
    // The constructor set the threshold without the journal, perhaps beyond the first tenth;
    // lowering it brings suivre back at the next step.
    seuil = std::min(seuil, fait + 1);
    return *this;
}

// The steps between two readings of the clock double while they come
// faster than a millisecond apart, and halve when they come slower than
// fifty: the clock is read some hundred times a second at most.
void progression::suivre() {
    if (fini) {
        // The largest value the type holds, out of reach of the count.
        seuil = static_cast<std::size_t>(-1);
        return;
    }
    const long long ici = maintenant();
    if (ici - lue < milliseconde && pas < (static_cast<std::size_t>(1) << 30))
        pas *= 2;
    else if (ici - lue > 50 * milliseconde && pas > 1)
        pas /= 2;
    lue = ici;
    if (aLEcran && ici - dessinee >= 100 * milliseconde) dessiner(ici, false);
    if (avecJournal && !aLEcran) noter(false);
    seuil = fait + pas;
    if (avecJournal && !aLEcran && total > 0) {
        // The tenth is rounded up to the first count that reaches it: for a total of 25, (25 + 9)
        // / 10 gives 3.
        const std::size_t prochain = (total * (dixiemes + 1) + 9) / 10;
        seuil = std::min(seuil, std::max(prochain, fait + 1));
    }
    // A growing step must not jump over the total, so that the last one is seen when it comes.
    if (total > fait) seuil = std::min(seuil, total);
}

void progression::noter(bool fin) {
    bool ecrit = false;
    // A jump across several tenths writes a line for each: from 0 to 5 of 20, it gives 10 % and 20
    // %.
    while (total > 0 && dixiemes < 10 && fait * 10 >= total * (dixiemes + 1)) {
        ++dixiemes;
        ecrit = true;
        std::cerr << libelle << " : " << dixiemes * 10 << " % (" << enGroupes(total * dixiemes / 10) << "/"
                  << enGroupes(total) << ")\n";
    }
    // A task that stops short gets a closing line with its real count, unless a tenth was just
    // written. With a total of zero the loop writes nothing, and this is the only line.
    if (fin && !ecrit && (dixiemes < 10 || total == 0))
        std::cerr << libelle << " : " << pourcent(fait, total) << " % (" << enGroupes(fait) << "/" << enGroupes(total)
                  << ")\n";
}

// The row is written over the last one from its start, padded with spaces
// where it got shorter; it is kept narrower than the terminal, so that it
// never wraps: the bar gives way first, then the row is cut.
void progression::dessiner(long long ici, bool fin) {
    dessinee = ici;
    const std::size_t colonnes = systeme::colonnesDe(systeme::canal::erreur);
    const std::size_t p = pourcent(fait, total);
    std::string apres = (p < 10    ? "  "
                         : p < 100 ? " "
                                   : "") +
                        std::to_string(p) + " % " + enGroupes(fait) + "/" + enGroupes(total);
    const long long ecoule = ici - debut;
    // The estimate assumes the pace so far: 20 of 100 steps in 10 seconds leave 10 * 80 / 20 = 40
    // seconds. The product is taken in floating point, as nanoseconds times steps could overflow
    // an integer.
    if (!fin && fait > 0 && fait < total && ecoule >= seconde)
        apres +=
            " reste " + duree(static_cast<long long>(static_cast<double>(ecoule) * static_cast<double>(total - fait) /
                                                     static_cast<double>(fait)));
    const std::size_t place = colonnes > 0 ? colonnes - 1 : 79;
    // Everything but the bar's cells: the space after the label, then the two brackets and the
    // space after them.
    const std::size_t fixe = texte::largeur(libelle) + 1 + texte::largeur(apres) + 3;
    std::string rang = libelle + " ";
    if (fixe + 10 <= place) {
        const std::size_t barre = std::min<std::size_t>(30, place - fixe);
        // Capping the count at the total keeps the filled part within the bar, or the subtraction
        // below would wrap. 50 of 200 fills 7 cells of 30.
        const std::size_t plein = total == 0 ? barre : barre * std::min(fait, total) / total;
        rang += "[" + std::string(plein, '#') + std::string(barre - plein, '.') + "] ";
    }
    rang = texte::couperA(rang + apres, place);
    const std::size_t large = texte::largeur(rang);
    std::cerr << '\r' << rang << std::string(montree > large ? montree - large : 0, ' ');
    // Writing the row again brings the cursor back from the padding to the end of the text.
    if (montree > large) std::cerr << '\r' << rang;
    montree = large;
    std::cerr.flush();
}

// Puts a line of output above the row: the row is erased, the text takes its place, and the row is
// drawn again below. Each stream is flushed in turn, since the two would otherwise reach the
// terminal out of order.
void progression::ecrire(const std::string& texte) {
    std::cout.flush();
    if (aLEcran && montree > 0 && !fini) {
        std::cerr << '\r' << std::string(montree, ' ') << '\r' << std::flush;
        montree = 0;
    }
    std::cout << texte << '\n' << std::flush;
    if (aLEcran && !fini) dessiner(maintenant(), false);
}

void progression::terminer() {
    if (fini) return;
    // Set before the last drawing, so that later calls, the destructor's among them, do nothing.
    fini = true;
    seuil = static_cast<std::size_t>(-1);
    if (aLEcran) {
        dessiner(maintenant(), true);
        std::cerr << '\n' << std::flush;
    } else if (avecJournal) {
        noter(true);
    }
}

}  // namespace pupitre
