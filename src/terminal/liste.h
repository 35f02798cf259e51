#ifndef PUPITRE_SRC_TERMINAL_LISTE_H
#define PUPITRE_SRC_TERMINAL_LISTE_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "src/terminal/codes.h"
#include "src/terminal/touches.h"

// A list of words chosen with the keys, below the prompt's message: the
// engine, with no terminal of its own, as the line editor's is. Keys come
// in a byte at a time; it keeps the current word, the words ticked, the
// filter typed, and the bytes that show each change. Everything here is
// portable.
//
// The characters typed (Space too, but in a list of several words, where
// it ticks) build a filter, shown after the message with the count of the
// words it keeps ("élè  3/120"): a word is kept when it holds the filter
// anywhere, as texte::plier() compares them, blanks at the filter's ends
// aside. Backspace shortens it, Escape empties it. The current word stays
// while it is kept, else the first kept one is; a word ticked stays ticked
// while hidden. With no word kept, Enter does nothing.
namespace pupitre {
namespace terminal {

class selecteur {
public:
    enum class resultat { enCours, choisi, finDEntree };

    // `coches` has a flag a word when several words are chosen, and is
    // empty when one is. The words are the prompt's, referred to and not
    // copied: they must last as long as the list.
    selecteur(const std::vector<std::string>& mots, std::size_t courant, std::vector<bool> coches);
    selecteur(std::vector<std::string>&&, std::size_t, std::vector<bool>) = delete;

    // The words through texte::plier(), when the prompt made them: the list
    // then folds none itself. The prompt's, referred to.
    void plies(const std::vector<std::string>& formes) {
        if (formes.size() == mots->size()) plisDuPrompt = &formes;
    }

    // The prompt's whole message, its rows above the last one included,
    // which Ctrl-L draws again on a cleared screen.
    void annoncer(std::string message) { texteDuMessage = std::move(message); }

    // Draws the list on the rows below the cursor's, then puts the cursor
    // back where it stood: at `colonne` of a screen `largeur` by `hauteur`.
    void commencer(std::size_t largeur, std::size_t hauteur, std::size_t colonne);

    // One byte typed. Once it gives choisi or finDEntree the list is erased
    // and the cursor stands on the row after the message's, which shows the
    // answer (reponse()) after the message, or nothing more.
    resultat recevoir(char octet);

    bool enSuspens() const { return touches.enSuspens(); }
    void delaiEcoule();

    // The screen was left behind, the cursor at the start of a row: draws
    // `avant` (the message's last row), then the list.
    // The window's new size, before the list is drawn again.
    void changerTaille(std::size_t largeur, std::size_t hauteur);
    void redessiner(const std::string& avant);

    // The bytes that show what changed since they were last taken.
    std::string prendreSortie();

    // The bytes that erase the list and take the cursor to the next row,
    // for a driver that must leave the screen as it is.
    static std::string versLaFin() { return std::string(codes::effacerLaFin) + "\r\n"; }

    // The current word's rank among all the words.
    std::size_t courant() const { return rang; }
    // The filter as typed, and the number of words it keeps.
    const std::string& filtre() const { return tape; }
    std::size_t gardes() const { return nombre(); }
    const std::vector<bool>& coches() const { return tiques; }

    // What the message's row shows once the words are chosen: the word, or
    // the words ticked joined by ", ".
    std::string reponse() const;

    // The lines the list takes on a screen of `hauteur` rows: the message's
    // row, and one kept free below the list.
    static std::size_t visibles(std::size_t nombre, std::size_t hauteur);

private:
    resultat appliquer(const frappe& f);
    // Positions among the words kept, which are all of them without a
    // filter: the word at position `p`, and how many there are.
    std::size_t mot(std::size_t p) const { return cle.empty() ? p : retenus[p]; }
    std::size_t nombre() const { return cle.empty() ? mots->size() : retenus.size(); }
    void filtrer(std::string nouveau);
    void ecrireFiltre();
    void aller(std::size_t vers);
    void placerReponse(std::size_t apresMessage);
    void dessiner();
    void effacerEtRedessiner();
    void redessinerRangee(std::size_t i);
    void ecrireRangee(std::size_t p);
    void remonter(std::size_t n);

    const std::vector<std::string>* mots;
    std::vector<std::string> plisFaits;                      // the words through texte::plier(), at the first letter
    const std::vector<std::string>* plisDuPrompt = nullptr;  // or the prompt's
    std::string tape;                                        // the filter as typed
    std::string cle;                   // the same through texte::plier(), blanks at its ends aside
    std::vector<std::size_t> retenus;  // with a filter, the ranks of the words kept, in order
    std::size_t rang = 0;              // the current word's rank among all
    std::size_t ici = 0;               // its position among the words kept
    std::size_t repos = 0;             // the column the cursor rests at, after the filter
    std::vector<bool> tiques;
    std::size_t colonnes = 80, lignes = 24;
    std::size_t colonne = 0;  // where the answer goes, on the cursor's row
    std::size_t haut = 0;     // the position of the first word shown
    std::string sortie;
    std::string texteDuMessage;
    decodeurDeTouches touches;
};

}  // namespace terminal
}  // namespace pupitre

#endif
