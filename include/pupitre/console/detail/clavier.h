#ifndef PUPITRE_CONSOLE_DETAIL_CLAVIER_H
#define PUPITRE_CONSOLE_DETAIL_CLAVIER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../../texte/date.h"

// What the prompts' templates call: it is installed with them, but it is no
// interface of the library's. The reads go to the console engine, which
// reads every answer; the judging of a line read is pure.
namespace pupitre {
namespace detail {

// A new ask: std::cin's error state cleared, what is left of a redirected
// file thrown away; a terminal or a pipe left as it is.
void vider();

// The time the ask under way may take, from now, in milliseconds (below
// zero: no limit), and its end; whether it ran out, which the read that saw
// it gave as the end of input.
void commencerDelai(long long millisecondes);
void finirDelai();
bool tempsEcoule();

// Writes a prompt's message so that it is on screen before the next read;
// `avant` (a menu's words) before it, which is no part of it.
void montrer(const std::string& message);
void montrer(const std::string& avant, const std::string& message);

// The same for the reason a line was refused: in red where couleurs(true)
// was called and colours are written to standard output.
void montrerRaison(const std::string& raison);

// One line of std::cin, its newline and a carriage return before it not
// kept; a last line without its newline counts. False when nothing was read
// (the end of input, a read error). With `cachee`, the line is not shown at
// a terminal or a Windows console (with `etoiles`, where the line is
// edited, a star for each character); with `propositions`, Tab completes the
// line (with `parMorceaux`, its last word after a comma or a blank) at a
// terminal where lines are edited.
bool lireLigne(std::string& ligne, bool cachee = false, bool etoiles = false);
// `plies`: the words of `propositions` through texte::plier(), made once.
bool lireLigne(std::string& ligne, const std::vector<std::string>& propositions, const std::vector<std::string>& plies,
               bool parMorceaux);

// The next character, "\r\n" read as '\n'; the end-of-file value once the
// input has ended or failed.
int lireCaractere();

// The first character of the line, whole: a UTF-8 sequence, or one byte
// that starts none; "\n" for the end of the line ("\r\n" too), "" at the
// end of input.
std::string lireCaractereEntier();

// Drops the rest of the current line, its newline included. False when the
// input has ended or failed, before or during the drop.
bool sauterLigne();
bool attendreUneTouche();

// True once std::cin has reached its end or failed to read (the bad flag).
bool finie();

// How the answer just read was judged, for the record of the question: an
// essai's and the journal's. Nothing is done while neither follows them.
void noterQuestion(bool acceptee, const std::string& raison);

// True where a list of words can be moved through with the keys: at a
// terminal where lines are edited, and at a Windows console.
bool listePossible();

// The words as a list below the message just shown: `rang` the current
// word, first and once chosen; with `coches`, the words ticked, first and
// once chosen. `plies` are the words through texte::plier(), made once by
// the prompt, which the filter typed is looked for in. impossible when
// there was no terminal to draw it on after all.
enum class parcours { choisi, fin, impossible };
parcours choisirEnListe(const std::vector<std::string>& mots, const std::vector<std::string>& plies, std::size_t& rang,
                        std::vector<bool>* coches);

// True when `ligne` holds only white space, or nothing.
bool blanche(std::string_view ligne);

// The number at the start of `ligne`, after white space. An integer is a
// sign, then digits: "12abc" is 12, and a minus sign before an unsigned
// type is refused. A real takes a comma or a point before the decimals, an
// exponent after them. False when there is no number of the type there (no
// digit, out of the type's range).
bool lireNombre(const std::string& ligne, short& nombre);
bool lireNombre(const std::string& ligne, unsigned short& nombre);
bool lireNombre(const std::string& ligne, int& nombre);
bool lireNombre(const std::string& ligne, unsigned& nombre);
bool lireNombre(const std::string& ligne, long& nombre);
bool lireNombre(const std::string& ligne, unsigned long& nombre);
bool lireNombre(const std::string& ligne, long long& nombre);
bool lireNombre(const std::string& ligne, unsigned long long& nombre);
bool lireNombre(const std::string& ligne, float& nombre);
bool lireNombre(const std::string& ligne, double& nombre);

// A date at the start of `ligne`, after white space, written as the date
// prompt takes it; what follows it must be white space or nothing. False
// when there is none, or it does not exist.
bool lireDate(const std::string& ligne, int& jour, int& mois, int& annee);

// True when the day exists, from 1/1/0001 to 31/12/9999.
bool dateValide(int jour, int mois, int annee);

// A time of day at the start of `ligne`, after white space, written as the
// time prompt takes it, what follows it white space or nothing, from `min`
// to `max`. Empty when it is so, else why not, in French, with its line
// end.
std::string lireHeure(const std::string& ligne, heure& lue, const heure& min, const heure& max);

// True from 0h00 to 23h59.
bool heureValide(const heure& h);

// The words of a choice as answers are compared with them, made once when
// the prompt is built: each in lower case, and folded.
struct formesDesMots {
    std::vector<std::string> minuscules, plies;
};
formesDesMots former(const std::vector<std::string>& mots);

// Several of `mots` in `ligne`: each a word or its number as choisir()
// takes them, separated by commas, or by blanks when the line has no comma.
// `choisis` gets them in the list's order, once each. False when one is no
// word of the list, or there is none. `formes` are the words' own.
bool choisirPlusieurs(const std::vector<std::string>& mots, const formesDesMots& formes, const std::string& ligne,
                      std::vector<std::string>& choisis);

// True when `c` is, on its own, a character of `jeu` (UTF-8), without
// regard to the case of a to z.
bool dansLeJeu(const std::string& jeu, char c);

// The rank of `reponse` among `mots`: one of the words in any case, with
// or without its accents (a word written as typed first), with white space
// around it, or its number from 1. mots.size() when it is none.
std::size_t choisir(const formesDesMots& formes, std::string_view reponse);

}  // namespace detail
}  // namespace pupitre

#endif
