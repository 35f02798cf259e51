#include "src/terminal/lecteur.h"

#include "src/terminal/codes.h"
#include "src/terminal/echeance.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <utility>

namespace pupitre {
namespace terminal {

namespace {

using horloge = std::chrono::steady_clock;

// What the screen shows of a message on its last row: the part after its
// last newline.
std::string dernierRangDe(const std::string& message) {
    const std::size_t saut = message.rfind('\n');
    return saut == std::string::npos ? message : message.substr(saut + 1);
}

// The answer to "\x1b[6n" at the start of `recu`: "\x1b[" row ";" column
// "R". Its length, 0 when `recu` does not start with one, and -1 when it
// starts with what may still become one.
int reponse(const std::string& recu, std::size_t debut, std::size_t& colonne) {
    static const char attendu[] = "\x1b[";
    std::size_t i = debut;
    for (std::size_t k = 0; k < 2; ++k, ++i) {
        if (i == recu.size()) return -1;
        if (recu[i] != attendu[k]) return 0;
    }
    bool rang = false, pointVirgule = false, chiffres = false;
    std::size_t valeur = 0;
    for (; i < recu.size(); ++i) {
        char c = recu[i];
        if (c >= '0' && c <= '9') {
            if (pointVirgule) {
                chiffres = true;
                if (valeur < 100000) valeur = valeur * 10 + static_cast<std::size_t>(c - '0');
            } else {
                rang = true;
            }
        } else if (c == ';' && rang && !pointVirgule) {
            pointVirgule = true;
        } else if (c == 'R' && chiffres) {
            colonne = valeur > 0 ? valeur - 1 : 0;
            return static_cast<int>(i + 1 - debut);
        } else {
            return 0;
        }
    }
    return -1;
}

}  // namespace

terminalBrut::lu lecteurDeLignes::suivant(char& octet, int attente) {
    if (!enAvance.empty()) {
        octet = enAvance.front();
        enAvance.pop_front();
        return terminalBrut::lu::octet;
    }
    return terminal.lire(octet, attente);
}

// The column the cursor stands at, as the terminal tells it. Whatever is
// typed before its answer is kept for the line, in order. A terminal that
// does not answer in time is not asked again; the column is then the one
// the message's last row ends at. An answer that comes late arrives as an
// unknown sequence, which the editor drops.
std::size_t lecteurDeLignes::colonne(const std::string& dernierRang) {
    std::size_t largeur = terminal.largeur();
    std::size_t estimee = disposition::colonneApres(dernierRang, largeur);
    long dite = terminal.colonneDuCurseur();
    if (dite >= 0) return static_cast<std::size_t>(dite);
    if (!repondu) return estimee;
    terminal.ecrire(codes::demanderLaPlace);
    std::string recu;
    auto limite = horloge::now() + std::chrono::milliseconds(attenteColonne);
    for (;;) {
        auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now()).count();
        char octet = 0;
        auto r = reste > 0 ? terminal.lire(octet, static_cast<int>(reste)) : terminalBrut::lu::delai;
        if (r == terminalBrut::lu::signal) continue;
        if (r != terminalBrut::lu::octet) break;
        recu += octet;
        for (std::size_t debut = recu.find('\x1b'); debut != std::string::npos; debut = recu.find('\x1b', debut + 1)) {
            std::size_t lue = 0;
            int n = reponse(recu, debut, lue);
            if (n <= 0) continue;
            recu.erase(debut, static_cast<std::size_t>(n));
            enAvance.insert(enAvance.end(), recu.begin(), recu.end());
            // A message that ends on the last column leaves the cursor there,
            // and the next character on the next row.
            if (!dernierRang.empty() && estimee == largeur && lue + 1 == largeur) return largeur;
            return lue;
        }
    }
    repondu = false;
    enAvance.insert(enAvance.end(), recu.begin(), recu.end());
    return estimee;
}

std::optional<std::string> lecteurDeLignes::lire(const demande& d) {
    surTerminal = terminal.entrer();
    if (!surTerminal) return std::nullopt;
    const std::string message = dernierRangDe(d.message);
    std::size_t depart = colonne(message);
    edition.annoncer(message, d.message.substr(0, d.message.size() - message.size()));
    edition.proposer(d.propositions, d.parMorceaux, d.plies);
    const auto vue = !d.cachee   ? disposition::vue::claire
                     : d.etoiles ? disposition::vue::etoiles
                                 : disposition::vue::cachee;
    edition.commencer(terminal.largeur(), depart, !d.cachee, vue);
    std::string secours = edition.versLaFin();
    terminal.preparerSortie(secours);
    std::optional<std::string> ligne;
    // The keys the terminal sent at once (a paste) are shown at once, and
    // the way out for a signal made ready only when it changed.
    std::string aEcrire;
    for (;;) {
        char octet = 0;
        auto r = suivant(octet, echeance::attente(edition.enSuspens() ? attenteSuite : -1));
        editeur::resultat fait = editeur::resultat::enCours;
        if (r == terminalBrut::lu::delai && echeance::epuisee()) {
            // The ask's time ran out: the line typed goes, its row ends.
            echeance::noterEcoulee();
            edition.delaiEcoule();
            terminal.ecrire(aEcrire + edition.prendreSortie() + edition.versLaFin());
            break;
        } else if (r == terminalBrut::lu::delai) {
            edition.delaiEcoule();
        } else if (r == terminalBrut::lu::signal) {
            // The program handled an interrupt, and the typed line went with
            // it as it does at a terminal; or the process was stopped and
            // goes on. Either way the screen moved on, from what was written
            // last: the line is drawn again, whole, on the row the cursor is
            // on. A new size redraws from what the screen shows.
            auto vu = terminal.evenementVu();
            if (vu == terminalBrut::evenement::redimensionne) {
                if (!aEcrire.empty()) terminal.ecrire(aEcrire);
                aEcrire.clear();
                edition.redimensionner(terminal.largeur());
            } else if (vu != terminalBrut::evenement::aucun) {
                aEcrire.clear();
                if (vu == terminalBrut::evenement::interrompu) edition.abandonner();
                edition.redessiner(message, false);
            }
        } else if (r == terminalBrut::lu::fin) {
            edition.delaiEcoule();
            terminal.ecrire(aEcrire + edition.prendreSortie() + edition.versLaFin());
            break;
        } else {
            edition.changerLargeur(terminal.largeur());
            fait = edition.recevoir(octet);
        }
        aEcrire += edition.prendreSortie();
        const bool finie = fait != editeur::resultat::enCours;
        if (finie || !terminal.tientDesOctets()) {
            if (!aEcrire.empty()) terminal.ecrire(aEcrire);
            aEcrire.clear();
        }
        if (fait == editeur::resultat::ligneFinie) ligne = edition.ligne();
        if (finie) break;
        if (aEcrire.empty()) {
            std::string versLaFin = edition.versLaFin();
            if (versLaFin != secours) terminal.preparerSortie(versLaFin);
            secours = std::move(versLaFin);
        }
    }
    terminal.sortir();
    return ligne;
}

// As a line is read, but with the list's keys; the signals are handled
// the same way.
selecteur::resultat lecteurDeLignes::choisir(selecteur& liste, const std::string& message) {
    surTerminal = terminal.entrer();
    if (!surTerminal) return selecteur::resultat::finDEntree;
    const std::string dernierRang = dernierRangDe(message);
    liste.annoncer(message);
    liste.commencer(terminal.largeur(), terminal.hauteur(), colonne(dernierRang));
    selecteur::resultat fait = selecteur::resultat::enCours;
    while (fait == selecteur::resultat::enCours) {
        terminal.preparerSortie(selecteur::versLaFin());
        std::string octets = liste.prendreSortie();
        if (!octets.empty()) terminal.ecrire(octets);
        char octet = 0;
        auto r = suivant(octet, echeance::attente(liste.enSuspens() ? attenteSuite : -1));
        if (r == terminalBrut::lu::delai && echeance::epuisee()) {
            echeance::noterEcoulee();
            terminal.ecrire(selecteur::versLaFin());
            fait = selecteur::resultat::finDEntree;
        } else if (r == terminalBrut::lu::delai) {
            liste.delaiEcoule();
        } else if (r == terminalBrut::lu::signal) {
            auto vu = terminal.evenementVu();
            if (vu == terminalBrut::evenement::redimensionne)
                liste.changerTaille(terminal.largeur(), terminal.hauteur());
            if (vu != terminalBrut::evenement::aucun) liste.redessiner(dernierRang);
        } else if (r == terminalBrut::lu::fin) {
            terminal.ecrire(selecteur::versLaFin());
            fait = selecteur::resultat::finDEntree;
        } else {
            fait = liste.recevoir(octet);
        }
    }
    std::string octets = liste.prendreSortie();
    if (!octets.empty()) terminal.ecrire(octets);
    terminal.sortir();
    return fait;
}

bool lecteurDeLignes::attendreUneTouche(bool enDebutDeRangee) {
    surTerminal = terminal.entrer();
    if (!surTerminal) return false;
    decodeurDeTouches touches;
    frappe frappes[2];
    bool touche = false, fin = false;
    while (!touche && !fin) {
        char octet = 0;
        auto r = suivant(octet, echeance::attente(touches.enSuspens() ? attenteSuite : -1));
        if (r == terminalBrut::lu::delai && !touches.enSuspens()) {
            // The wait the ask's time gave ended: no key came. A wait may end
            // a little before the time itself; the next one takes the rest.
            if (echeance::epuisee()) {
                echeance::noterEcoulee();
                fin = true;
            }
        } else if (r == terminalBrut::lu::delai) {
            // Escape alone, or a character cut short: a key all the same.
            touches.delaiEcoule(frappes);
            touche = true;
        } else if (r == terminalBrut::lu::fin) {
            fin = true;
        } else if (r == terminalBrut::lu::octet) {
            touche = touches.recevoir(static_cast<unsigned char>(octet), frappes) > 0;
        }
    }
    if (!enDebutDeRangee) terminal.ecrire("\r\n");
    terminal.sortir();
    return touche;
}

void tamponLigne::demander(demande d) { prochaine = std::move(d); }

// What the program wrote goes out first, whatever its stream mode: the
// line is edited after it.
tamponLigne::int_type tamponLigne::underflow() {
    if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
    std::cout.flush();
    std::fflush(stdout);
    if (actif) {
        demande d;
        std::swap(d, prochaine);
        auto ligne = lecteur.lire(d);
        if (ligne) {
            tenu = *ligne + '\n';
            setg(&tenu[0], &tenu[0], &tenu[0] + tenu.size());
            return traits_type::to_int_type(tenu[0]);
        }
        if (lecteur.surTerminal) return traits_type::eof();
    }
    tenu.resize(4096);
    std::size_t n = terminal.lireTel(&tenu[0], tenu.size());
    if (n == 0) return traits_type::eof();
    setg(&tenu[0], &tenu[0], &tenu[0] + n);
    return traits_type::to_int_type(tenu[0]);
}

}  // namespace terminal
}  // namespace pupitre
