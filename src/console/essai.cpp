/*
 * Runs a program's questions against prepared answers by swapping the buffers of the four standard
 * streams. An essai holds the answers and the size of the terminal; a seance built from it feeds
 * them to std::cin, through an imitated terminal or a plain pipe, and captures what is written.
 * finir gathers the report while the session still stands, and the destructor then puts back every
 * stream buffer, state and setting it took. The streams are global to the process, so sessions
 * must end in the reverse order of their start.
 */
#include "pupitre/console/essai.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <utility>

#include "src/console/journal.h"
#include "src/console/reglages.h"
#include "src/systeme/capacites.h"
#include "src/terminal/flux.h"
#include "src/terminal/imite.h"

namespace pupitre {

namespace {

// The answers, read as a pipe gives them: they cannot be sought, so that
// no prompt drops them as it drops a redirected file.
class reponsesDonnees : public std::stringbuf {
public:
    explicit reponsesDonnees(const std::string& texte) : std::stringbuf(texte, std::ios::in) {}
    // What lies between the read position and the end is what nobody consumed; looking at it
    // consumes nothing.
    std::string reste() const { return std::string(gptr(), egptr()); }

protected:
    // A position of -1 is how a stream buffer reports that a seek failed.
    pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(off_type(-1)); }
    pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(off_type(-1)); }
};

// What the program writes, kept, and shown at once on the imitated
// terminal's screen, in order with what the editor draws there.
class capture : public std::streambuf {
public:
    capture(std::string& texte, terminal::modeleEcran* ecran) : gardee(texte), vu(ecran) {}

protected:
    // No put area is ever set, so single characters arrive here and take the same path as blocks.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char octet = traits_type::to_char_type(c);
        xsputn(&octet, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        gardee.append(s, static_cast<std::size_t>(n));
        if (vu) vu->ecrire(std::string(s, static_cast<std::size_t>(n)));
        return n;
    }

private:
    // Neither is owned: the text lives in the session's report, and the screen, null without a
    // terminal, in the imitated terminal.
    std::string& gardee;
    terminal::modeleEcran* vu;
};

// The answers cut at their line ends, the last one kept when nothing ends it.
std::vector<std::string> lignesDe(const std::string& texte, char fin) {
    // With '\n' as the end, "a\n\nb" gives "a", "" and "b", while "a\n" gives "a" alone, with no
    // empty line after it.
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != fin) continue;
        lignes.push_back(texte.substr(debut, i - debut));
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.push_back(texte.substr(debut));
    return lignes;
}

}  // namespace

essai& essai::reponses(std::vector<std::string> lesLignes) & {
    lignes = std::move(lesLignes);
    return *this;
}

essai& essai::apres(std::string leReste) & {
    reste = std::move(leReste);
    return *this;
}

essai& essai::terminal(int lesColonnes, int lesLignes) & {
    // Zero or less in either size means no terminal: the session then uses a pipe.
    colonnes = lesColonnes > 0 ? lesColonnes : 0;
    rangs = lesLignes > 0 ? lesLignes : 0;
    return *this;
}

namespace detail {

// The initialisers save the streams as they stand when the state is created, before the
// constructor's body replaces anything. Members are destroyed in reverse order, so the captures go
// before the report and the screen they point to.
struct seance::etat {
    // What the run takes, given back as it was.
    std::streambuf* entree = std::cin.rdbuf();
    std::streambuf* sortie = std::cout.rdbuf();
    std::streambuf* erreur = std::cerr.rdbuf();
    std::streambuf* journal = std::clog.rdbuf();
    std::ios::iostate etats[4] = {std::cin.rdstate(), std::cout.rdstate(), std::cerr.rdstate(), std::clog.rdstate()};
    console::reglages reglages = console::reglagesEnCours();
    const systeme::sortiesImitees* sortiesAvant = systeme::sortiesImiteesEnCours();

    compteRendu rendu;
    char fin = '\n';
    std::optional<terminal::terminalImite> imite;
    std::optional<reponsesDonnees> tube;
    std::optional<capture> sortieCapturee, erreursCapturees;
    systeme::sortiesImitees sorties;
};

// The lines end with Enter: a line feed through a pipe, a carriage return
// at a terminal, as it sends the key.
seance::seance(const essai& essai) : e(new etat) {
    const bool aUnTerminal = essai.colonnes > 0 && essai.rangs > 0;
    e->fin = aUnTerminal ? '\r' : '\n';
    std::string donnees;
    for (const auto& ligne : essai.lignes) donnees += ligne + e->fin;
    // The rest is added without a line end: lines "a" and "b" with the rest "c" give "a\nb\nc"
    // through a pipe.
    donnees += essai.reste;
    terminal::modeleEcran* ecran = nullptr;
    if (aUnTerminal) {
        e->imite.emplace(std::move(donnees), static_cast<std::size_t>(essai.colonnes),
                         static_cast<std::size_t>(essai.rangs));
        ecran = &e->imite->ecran;
        std::cin.rdbuf(terminal::imiterLEntree(&*e->imite));
        e->sorties.colonnes = static_cast<std::size_t>(essai.colonnes);
    } else {
        e->tube.emplace(donnees);
        terminal::imiterLEntree(nullptr);
        std::cin.rdbuf(&*e->tube);
    }
    e->sortieCapturee.emplace(e->rendu.sortie, ecran);
    e->erreursCapturees.emplace(e->rendu.erreurs, ecran);
    std::cout.rdbuf(&*e->sortieCapturee);
    std::cerr.rdbuf(&*e->erreursCapturees);
    // std::cerr and std::clog share one capture, so the report keeps their texts in the order they
    // were written.
    std::clog.rdbuf(&*e->erreursCapturees);
    std::cin.clear();
    std::cout.clear();
    std::cerr.clear();
    std::clog.clear();
    systeme::imiterLesSorties(&e->sorties);
    console::oublierLaDerniereQuestion();
    console::suivre(&e->rendu.questions);
}

seance::~seance() {
    std::cout.flush();
    console::suivre(nullptr);
    console::oublierLaDerniereQuestion();
    console::retablir(e->reglages);
    systeme::imiterLesSorties(e->sortiesAvant);
    std::cin.rdbuf(e->entree);
    std::cout.rdbuf(e->sortie);
    std::cerr.rdbuf(e->erreur);
    std::clog.rdbuf(e->journal);
    // Setting a buffer resets the stream's error state, so the saved states can only go back after
    // the buffers.
    std::cin.clear(e->etats[0]);
    std::cout.clear(e->etats[1]);
    std::cerr.clear(e->etats[2]);
    std::clog.clear(e->etats[3]);
    terminal::finirLImitation();
    // Last, because until the buffers were put back the streams pointed into this state.
    delete e;
}

// Meant to be called once: the report is moved out, and a second call would find it emptied.
compteRendu seance::finir(int code) {
    std::cout.flush();
    std::cerr.flush();
    compteRendu& r = e->rendu;
    r.code = code;
    for (const auto& q : r.questions) r.attendait = r.attendait || q.finDeSaisie;
    // Exactly one of the two inputs exists, and its remainder is cut at the same line end that
    // joined the answers.
    r.restant = lignesDe(e->imite ? e->imite->restant() : e->tube->reste(), e->fin);
    if (e->imite) r.ecran = e->imite->ecran.rangees();
    return std::move(r);
}

}  // namespace detail
}  // namespace pupitre
