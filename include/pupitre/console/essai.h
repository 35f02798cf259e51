#ifndef PUPITRE_CONSOLE_ESSAI_H
#define PUPITRE_CONSOLE_ESSAI_H

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Testing a program that asks: a part of it run in the process with its
// answers given ahead, each question it asked reported, and a terminal
// imitated where its lines are edited and its lists drawn.
namespace pupitre {

// One answer a prompt asked for.
struct question {
    // The prompt's message as shown (a menu's words aside), without the
    // blanks at its end.
    std::string message;
    // The line read, without its line end: empty for an empty line and for
    // a hidden answer, which is never kept; for a list at a terminal, the
    // word chosen, several joined by ", ".
    std::string reponse;
    bool acceptee = false;
    // The reason shown when the answer was refused, without its line end;
    // empty when none was.
    std::string raison;
    // The input had ended: no line was read.
    bool finDeSaisie = false;
    bool cachee = false;
};

// What a run did.
struct compteRendu {
    // What the program wrote to std::cout, and to std::cerr and std::clog,
    // as bytes: UTF-8, with no escape sequence unless a terminal is
    // imitated.
    std::string sortie;
    std::string erreurs;
    // In order, one for each answer asked for: a refused answer and the ask
    // after it are two; a blank line a number prompt passes over is none.
    std::vector<question> questions;
    // The answers no prompt read.
    std::vector<std::string> restant;
    // The program asked once the answers had run out.
    bool attendait = false;
    // What the programme returned, 0 when it returns nothing.
    int code = 0;
    // At an imitated terminal, its screen at the end, a string a row, as
    // many as it has, without the blanks at a row's end; empty otherwise.
    std::vector<std::string> ecran;
};

// Keys as a terminal sends them, to join with the text of an answer at an
// imitated terminal: std::string("Hu") + pupitre::touche::tab.
namespace touche {
inline constexpr const char* haut = "\x1b[A";
inline constexpr const char* bas = "\x1b[B";
inline constexpr const char* droite = "\x1b[C";
inline constexpr const char* gauche = "\x1b[D";
inline constexpr const char* debut = "\x1b[H";
inline constexpr const char* fin = "\x1b[F";
inline constexpr const char* tab = "\t";
inline constexpr const char* espace = " ";
inline constexpr const char* entree = "\r";
inline constexpr const char* retour = "\x7f";
inline constexpr const char* suppr = "\x1b[3~";
inline constexpr const char* echap = "\x1b";
inline constexpr const char* ctrlC = "\x03";
inline constexpr const char* ctrlD = "\x04";
inline constexpr const char* ctrlL = "\x0c";
inline constexpr const char* ctrlU = "\x15";
}  // namespace touche

class essai;

namespace detail {
// An essai under way: the standard streams and the process's switches taken
// for the run, and given back by the destructor, whatever ends the run.
class seance {
public:
    explicit seance(const essai& e);
    ~seance();
    seance(const seance&) = delete;
    seance& operator=(const seance&) = delete;

    compteRendu finir(int code);

private:
    struct etat;
    etat* e;
};
}  // namespace detail

// A program's part run in the process, its answers given ahead:
//     pupitre::compteRendu r = pupitre::essai().reponses({"Léa", "25", "15"}).lancer(bulletin);
// For the run, std::cin reads the answers, and std::cout and std::cerr (with
// std::clog) are captured apart; all three are given back as they were
// afterwards, also when the programme throws, the exception going on to the
// caller. The prompts, the pause, the reader's lines and the progress row
// behave as they do through a pipe, unless a terminal is imitated. Two runs
// share nothing: the process's switches (montrerReponses(), couleurs(),
// sansEdition()) are put back as they were.
class essai {
public:
    // Each line as typed, then Enter; a line may hold keys (see touche).
    essai& reponses(std::vector<std::string> lignes) &;
    [[nodiscard]] essai&& reponses(std::vector<std::string> lesLignes) && {
        return std::move(reponses(std::move(lesLignes)));
    }
    // What is given after those lines, as it is: no Enter is added.
    essai& apres(std::string reste) &;
    [[nodiscard]] essai&& apres(std::string leReste) && { return std::move(apres(std::move(leReste))); }
    // The prompts see a terminal of that size: line editing, the history,
    // lists, Tab, the hidden line, colours (unless NO_COLOR is set), the
    // screen clearing, the table's width, the progress row.
    essai& terminal(int colonnes, int lignes) &;
    [[nodiscard]] essai&& terminal(int lesColonnes, int lesLignes) && {
        return std::move(terminal(lesColonnes, lesLignes));
    }

    // `programme`: anything callable with no argument that returns nothing
    // or an int.
    template <typename F>
    compteRendu lancer(F programme) {
        using rendu = decltype(programme());
        static_assert(std::is_void_v<rendu> || std::is_convertible_v<rendu, int>,
                      "essai::lancer : un programme qui ne rend rien, ou un int");
        detail::seance s(*this);
        if constexpr (std::is_void_v<rendu>) {
            programme();
            return s.finir(0);
        } else {
            return s.finir(static_cast<int>(programme()));
        }
    }

private:
    friend class detail::seance;
    std::vector<std::string> lignes;
    std::string reste;
    int colonnes = 0;
    int rangs = 0;
};

}  // namespace pupitre

#endif
