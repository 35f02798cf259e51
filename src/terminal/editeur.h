#ifndef PUPITRE_SRC_TERMINAL_EDITEUR_H
#define PUPITRE_SRC_TERMINAL_EDITEUR_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "src/terminal/disposition.h"
#include "src/terminal/touches.h"

// The line editor's engine, with no terminal of its own: keys come in a byte
// at a time, and it keeps the line, the cursor, and the bytes that show each
// change on a terminal of a given width. Everything here is portable.
namespace pupitre {
namespace terminal {

class editeur {
public:
    enum class resultat { enCours, ligneFinie, finDEntree };

    // A new line, edited where the cursor stands: at `colonne` of a screen
    // `largeur` columns wide. A column equal to the width is the state a
    // terminal is in once its last column was written: the next character
    // goes to the next row. With `memoriser` false the line is not put in
    // the history; `vue` says whether it is shown, hidden, or as stars.
    void commencer(std::size_t largeur, std::size_t colonne, bool memoriser = true,
                   disposition::vue vue = disposition::vue::claire);

    // One byte typed, decoded into keys, each mapped to its action. Once it
    // gives ligneFinie or finDEntree the line is over and the cursor stands
    // on the row after it.
    resultat recevoir(char octet);

    // True in the middle of an escape sequence or of a UTF-8 character: the
    // next byte should come at once, and a driver waits only briefly for it.
    bool enSuspens() const;

    // No byte came after the start of a sequence: a lone Escape key is
    // dropped, and the start of a character is kept as the bytes it was.
    void delaiEcoule();

    // The screen got another width: the line is laid out again.
    void changerLargeur(std::size_t largeur);
    // The window's new width: the message's last row and the line drawn
    // again from the line's first row, as the old width had laid it out.
    void redimensionner(std::size_t largeur);

    // The screen was cleared (`effacer`) or left behind, with the cursor at
    // the start of a row: draws `avant` (the message's last row), then the
    // line, and puts the cursor back in it.
    void redessiner(const std::string& avant, bool effacer);

    // Drops the line being typed, as an interrupt does.
    void abandonner();

    // The bytes that show what changed since they were last taken.
    std::string prendreSortie();

    // The bytes that take the cursor to the end of the line and to the row
    // after it, for a driver that must leave the line as it is.
    std::string versLaFin() const;

    // What the user sees: characters typed that could not be told apart
    // from the start of a sequence are not in it yet.
    const std::string& ligne() const { return texte; }

    // The cursor, as a byte offset in the line.
    std::size_t curseur() const { return position; }

    // The prompt's message, as the screen shows its last row: the part after
    // its last newline. A redraw shows it before the line.
    void annoncer(std::string message, std::string rangsAvant = std::string()) {
        invite = std::move(message);
        avantInvite = std::move(rangsAvant);
    }
    const std::string& message() const { return invite; }

    // The words Tab completes the line with, none (nullptr) for a Tab typed
    // as a character; with `parMorceaux`, each word of a list separated by
    // commas or blanks is completed, not the whole line. They are referred
    // to, not copied: they must last as long as the line is edited.
    // `plies` are the same words through texte::plier(); without them the
    // editor folds them itself, once, at the first Tab.
    void proposer(const std::vector<std::string>* mots, bool parMorceaux,
                  const std::vector<std::string>* plies = nullptr) {
        propositions = mots && !mots->empty() ? mots : nullptr;
        completerParMorceaux = parMorceaux;
        pliees = plies && mots && plies->size() == mots->size() ? plies : nullptr;
        pliesPropres.clear();
    }
    void proposer(const std::vector<std::string>& mots, bool parMorceaux) { proposer(&mots, parMorceaux); }
    void proposer(std::vector<std::string>&&, bool) = delete;

    // The lines entered, the oldest first.
    const std::vector<std::string>& lignesEntrees() const { return historique; }

    // The lines Up brings back at the most, as a shell keeps its last ones.
    static constexpr std::size_t historiqueMax = 500;
    // The matches a second Tab lists without asking first, as a shell does.
    static constexpr std::size_t listeSansQuestion = 100;

private:
    using place = disposition::place;
    using morceau = disposition::morceau;

    void disposer();
    place finDeLigne() const;
    place placeDe(std::size_t octet) const;
    std::string montrer(const morceau& m, const std::string& ligne) const;
    std::string deplacement(place de, place vers) const;
    void aller(place vers);
    void ecrireDepuis(std::size_t premier);
    void deplacer(std::size_t curseur);
    void remplacer(std::size_t debut, std::size_t fin, const std::string& ajout, std::size_t curseur);
    void changer(const std::string& nouveau, std::size_t curseur);

    resultat appliquer(const frappe& f);
    void inserer(const std::string& octets);
    void effacer(std::size_t debut, std::size_t fin);
    void couper(std::size_t debut, std::size_t fin);
    void finirLigne();
    void completer(bool lister);
    void repondre(const frappe& f);
    std::string enColonnes(const std::vector<std::size_t>& rangs) const;

    std::size_t precedent(std::size_t octet) const;
    std::size_t suivant(std::size_t octet) const;
    std::size_t motAvant(std::size_t octet, bool blancsSeuls) const;
    std::size_t motApres(std::size_t octet) const;
    void historiqueVers(std::size_t rang);

    std::string invite;
    // The message's rows above its last one, with their newlines: drawn
    // again when the screen is cleared.
    std::string avantInvite;
    std::vector<std::string> historique;
    const std::vector<std::string>* propositions = nullptr;
    const std::vector<std::string>* pliees = nullptr;
    std::vector<std::string> pliesPropres;  // made at the first Tab without them
    const std::vector<std::string>& plies();
    bool completerParMorceaux = false;

    std::string texte;
    // The layout of `texte`, kept between keys.
    std::vector<morceau> morceaux;
    std::size_t position = 0;
    std::size_t colonnes = 80;
    std::size_t depart = 0;  // the column the line starts at
    place curseurEcran;      // where the terminal's cursor stands
    bool memoire = true;
    disposition::vue masque = disposition::vue::claire;
    std::string sortie;

    std::vector<std::string>::size_type rangHistorique = 0;
    std::string enCours;  // the line being typed, while the history is shown
    std::string coupe;    // what the last kill took, for Ctrl-Y

    decodeurDeTouches touches;
    bool apresRetour = false;      // the last line ended with a carriage return
    bool apresTabulation = false;  // the last key was a Tab that completed
    // The matches a second Tab asked about listing, until the next key.
    std::vector<std::size_t> aLister;
    bool question = false;
};

}  // namespace terminal
}  // namespace pupitre

#endif
