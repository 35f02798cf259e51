// Options chained on a temporary, one case per option: the call that drops
// its result does nothing, and the compiler must say so. The case `nommes`
// sets the same options on named objects, the way the documentation does,
// which must compile without a word.

#include <pupitre/console/affichage.h>
#include <pupitre/console/essai.h>
#include <pupitre/console/saisie.h>
#include <pupitre/textfile/feuille.h>
#include <pupitre/textfile/fichier.h>

#include <iostream>
#include <string>
#include <vector>

namespace p = pupitre;

// Exactly one branch is compiled, picked by the CAS_ macro the build defines; if several are
// defined, the first in this order wins. Nothing here calls the function, so the result is what
// the compiler says, and names such as "x" or "f" are mere fillers. An option added to a class
// needs a branch of its own below.
void essayer() {
#if defined(CAS_nommes)
    // Each object outlives the statement that sets it, so dropping the reference or value a call
    // gives back loses nothing here. A warning on any of these lines would also hit ordinary
    // programs that set options one statement at a time.
    p::saisie<void> pause("x");
    pause.uneTouche();
    p::saisie<int> age("x");
    age.parDefaut(3).siRefus("r").essais(2);
    age.verifier([](int) { return ""; });
    p::saisie<std::string> mot("x");
    mot.menu().liste().completer({"a"}).parDefaut("a");
    p::saisie<p::secret> code("x");
    code.confirmation("y");
    p::fichier f("f");
    f.messagesDetailles().parLignes().messagesVers(std::cerr);
    p::feuille g("g");
    g.separateur(';').sansEntetes().messagesVers(std::cerr);
    p::tableur t("t");
    t.separateur(';').virgule(true).sansBom().decimales(2).formules().messagesVers(std::cerr);
    p::tableau tab({"a"});
    tab.bordures(p::bordure::aucune);
    p::progression barre("x", 10);
    barre.journal();
    p::essai e;
    e.reponses({"a"}).apres("b").terminal(80, 24);
#elif defined(CAS_uneTouche)
    // From here on each branch holds a single call, so a diagnostic, or its absence, belongs to
    // that option alone.
    p::saisie<void>("x").uneTouche();
#elif defined(CAS_parDefaut_d_un_nombre)
    // parDefaut has a case for each of several answer types, since a warning seen with int proves
    // nothing for another type's overload.
    p::saisie<int>("x").parDefaut(3);
#elif defined(CAS_siRefus)
    p::saisie<int>("x").siRefus("r");
#elif defined(CAS_verifier)
    p::saisie<int>("x").verifier([](int) { return ""; });
#elif defined(CAS_essais)
    p::saisie<int>("x").essais(2);
#elif defined(CAS_menu)
    p::saisie<std::string>("x", {"a", "b"}).menu();
#elif defined(CAS_liste)
    p::saisie<std::string>("x", {"a", "b"}).liste();
#elif defined(CAS_completer)
    p::saisie<std::string>("x").completer({"a"});
#elif defined(CAS_parDefaut_d_un_mot)
    p::saisie<std::string>("x").parDefaut("a");
#elif defined(CAS_parDefaut_d_une_liste)
    // The inner braces make a list of one default word, where the single choice above takes the
    // word itself.
    p::saisie<std::vector<std::string>>("x", {"a", "b"}).parDefaut({"a"});
#elif defined(CAS_parDefaut_d_une_lettre)
    p::saisie<char>("x", "ab").parDefaut('a');
#elif defined(CAS_parDefaut_d_un_oui)
    p::saisie<bool>("x", 'o', 'n').parDefaut(true);
#elif defined(CAS_parDefaut_d_une_date)
    p::saisie<p::date>("x").parDefaut(p::date{1, 1, 2000});
#elif defined(CAS_parDefaut_d_une_heure)
    p::saisie<p::heure>("x").parDefaut(p::heure{12, 0});
#elif defined(CAS_delai)
    // A plain number is a limit in seconds, here two.
    p::saisie<int>("x").delai(2);
#elif defined(CAS_delai_en_millisecondes)
    // The limit given as a duration is a separate case from the number of seconds: 500
    // milliseconds is half a second, which an int argument could not express.
    p::saisie<std::string>("x", {"a"}).delai(std::chrono::milliseconds(500));
#elif defined(CAS_delai_de_la_pause)
    p::saisie<void>("x").delai(2);
#elif defined(CAS_etoiles)
    p::saisie<p::secret>("x").etoiles();
#elif defined(CAS_confirmation)
    p::saisie<p::secret>("x").confirmation("y");
#elif defined(CAS_messagesDetailles)
    p::fichier("f").messagesDetailles();
#elif defined(CAS_parLignes)
    p::fichier("f").parLignes();
#elif defined(CAS_messagesVers_du_fichier)
    p::fichier("f").messagesVers(std::cerr);
#elif defined(CAS_separateur_de_la_feuille)
    p::feuille("g").separateur(';');
#elif defined(CAS_sansEntetes)
    p::feuille("g").sansEntetes();
#elif defined(CAS_messagesVers_de_la_feuille)
    p::feuille("g").messagesVers(std::cerr);
#elif defined(CAS_separateur_du_tableur)
    p::tableur("t").separateur(';');
#elif defined(CAS_virgule)
    p::tableur("t").virgule(true);
#elif defined(CAS_sansBom)
    p::tableur("t").sansBom();
#elif defined(CAS_decimales)
    p::tableur("t").decimales(2);
#elif defined(CAS_formules)
    p::tableur("t").formules();
#elif defined(CAS_messagesVers_du_tableur)
    p::tableur("t").messagesVers(std::cerr);
#elif defined(CAS_bordures)
    p::tableau({"a"}).bordures(p::bordure::aucune);
#elif defined(CAS_journal)
    p::progression("x", 10).journal();
#elif defined(CAS_reponses)
    p::essai().reponses({"a"});
#elif defined(CAS_apres)
    p::essai().apres("b");
#elif defined(CAS_terminal)
    p::essai().terminal(80, 24);
#else
#error "a case is to be named"
#endif
}
