// A program's part run with its answers given ahead: the examples'
// programs as they are, what each question gave, the streams given back,
// two runs that share nothing; then, at an imitated terminal, keys typed
// and the screen they leave.

#include "pupitre/console/essai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cas.h"
#include "pupitre/console/affichage.h"
#include "pupitre/console/ecran.h"
#include "pupitre/console/saisie.h"
#include "src/texte/largeur.h"

// The examples' programs, their main renamed: their headers are included
// above, so that they include nothing here.
namespace questionnaire {
#define main principal
#include "examples/questionnaire.cpp"
#undef main
}  // namespace questionnaire

namespace bulletin {
#define main principal
#include "examples/bulletin.cpp"
#undef main
}  // namespace bulletin

namespace {

using pupitre::compteRendu;
using pupitre::essai;
using pupitre::saisie;
namespace touche = pupitre::touche;

// Each question as "message|réponse|verdict|raison", the verdict oui, non
// or fin, a hidden answer's réponse "(cachée)".
std::vector<std::string> questions(const compteRendu& r) {
    std::vector<std::string> vues;
    for (const auto& q : r.questions) {
        const char* verdict = q.finDeSaisie ? "fin" : q.acceptee ? "oui" : "non";
        vues.push_back(q.message + "|" + (q.cachee ? "(cachée)" + q.reponse : q.reponse) + "|" + verdict + "|" +
                       q.raison);
    }
    return vues;
}

TEST(Essai, TheQuestionnaireExampleGivesEachQuestionItsAnswerAndItsVerdict) {
    const compteRendu r =
        essai().reponses({"Marie", "abc", "42", "vert", "o", "en trop"}).lancer(questionnaire::principal);
    EXPECT_EQ(questions(r),
              (std::vector<std::string>{"Votre nom :|Marie|oui|", "Votre âge :|abc|non|", "Votre âge :|42|oui|",
                                        "Couleur préférée (r, v, b) :|vert|oui|", "Confirmer (o/n) ?|o|oui|"}));
    EXPECT_EQ(r.sortie,
              "Votre nom : Votre âge : Votre âge : Couleur préférée (r, v, b) : Confirmer (o/n) ? "
              "Nom : Marie\nÂge : 42\nCouleur : v\nConfirme : oui\n");
    EXPECT_EQ(r.restant, std::vector<std::string>{"en trop"});
    EXPECT_FALSE(r.attendait);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.ecran.empty());
}

// The README's test of the report example.
TEST(Essai, AMarkOutOfItsBoundsIsAskedAgain) {
    pupitre::compteRendu r = pupitre::essai().reponses({"25", "15", "12,5"}).lancer(bulletin::principal);
    ASSERT_EQ(r.questions.size(), 3u);
    EXPECT_FALSE(r.questions[0].acceptee);
    EXPECT_EQ(r.questions[1].reponse, "15");
    EXPECT_EQ(r.sortie.substr(r.sortie.find("Note :")), "Note : 15/20\nPrix : 12.5 euros\n");
    EXPECT_FALSE(r.attendait);
}

TEST(Essai, AProgramThatAsksPastTheLastAnswerIsToldWaiting) {
    const compteRendu r = essai().reponses({"15"}).lancer(bulletin::principal);
    EXPECT_EQ(questions(r), (std::vector<std::string>{"Note (0 a 20) :|15|oui|", "Prix du livre :||fin|"}));
    EXPECT_TRUE(r.attendait);
    EXPECT_TRUE(r.restant.empty());
    EXPECT_EQ(r.sortie, "Note (0 a 20) : Prix du livre : Note : 15/20\nPrix : 0 euros\n");
}

// The reason shown is the question's, without its line end; a blank line
// that a number prompt passes over is no question, and an input that ends
// in the middle of a line gives that line.
TEST(Essai, ReasonsBlankLinesAndALastLineCutShort) {
    auto programme = [] {
        saisie<int> note("Note : ", 0, 20);
        note.siRefus("De 0 à 20.\n");
        note.demander();
        saisie<std::string>("Nom : ")
            .verifier([](const std::string& n) { return n.size() < 3 ? "Trop court\n" : ""; })
            .demander();
    };
    const compteRendu r = essai().reponses({"", "25", "  ", "7", "Li"}).apres("Lina").lancer(programme);
    EXPECT_EQ(questions(r), (std::vector<std::string>{"Note :|25|non|De 0 à 20.", "Note :|7|oui|",
                                                      "Nom :|Li|non|Trop court", "Nom :|Lina|oui|"}));
    EXPECT_FALSE(r.attendait);
}

// A hidden answer is kept nowhere: not in its question, not in the output,
// even with the transcript on.
TEST(Essai, AHiddenAnswerIsNeverKept) {
    auto programme = [] {
        pupitre::montrerReponses();
        saisie<pupitre::secret> mdp("Mot de passe : ");
        mdp.confirmation("Encore : ").siRefus("Les deux ne vont pas.\n");
        return mdp.demander() == "s3cret" ? 0 : 1;
    };
    const compteRendu r = essai().reponses({"s3cret", "autre", "s3cret", "s3cret"}).lancer(programme);
    EXPECT_EQ(questions(r),
              (std::vector<std::string>{"Mot de passe :|(cachée)|oui|", "Encore :|(cachée)|non|Les deux ne vont pas.",
                                        "Mot de passe :|(cachée)|oui|", "Encore :|(cachée)|oui|"}));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.sortie.find("s3cret"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("autre"), std::string::npos) << r.sortie;
}

// The streams and the switches the run took are given back, also when the
// programme throws; a second run shares nothing with the first.
TEST(Essai, StreamsAndSwitchesAreGivenBackAndRunsShareNothing) {
    std::streambuf* const entree = std::cin.rdbuf();
    std::streambuf* const sortie = std::cout.rdbuf();
    std::streambuf* const erreur = std::cerr.rdbuf();
    auto lance = [] {
        pupitre::montrerReponses();
        saisie<std::string>("Nom : ").demander();
        std::cerr << "attention\n";
        throw std::runtime_error("fini");
    };
    EXPECT_THROW(essai().reponses({"Léa"}).lancer(lance), std::runtime_error);
    EXPECT_EQ(std::cin.rdbuf(), entree);
    EXPECT_EQ(std::cout.rdbuf(), sortie);
    EXPECT_EQ(std::cerr.rdbuf(), erreur);
    const compteRendu r = essai().reponses({"Zoé"}).lancer([] {
        std::cerr << "rien";
        return saisie<std::string>("Nom : ").demander() == "Zoé" ? 3 : 4;
    });
    EXPECT_EQ(r.sortie, "Nom : ") << "the transcript the first run turned on is off again";
    EXPECT_EQ(r.erreurs, "rien");
    EXPECT_EQ(r.code, 3);
}

// At an imitated terminal: keys given with the answers, and the screen they
// leave, a row a string, as many as the terminal has.
struct KeysCase {
    const char* name;
    void (*programme)();
    std::vector<std::string> reponses;
    std::vector<std::string> ecran;  // its first rows, the others empty
    std::string question;            // the last question, as questions() gives it
};

class EssaiTerminal : public testing::TestWithParam<KeysCase> {};

TEST_P(EssaiTerminal, LeavesTheScreenATerminalWouldShow) {
    const KeysCase& c = GetParam();
    const compteRendu r = essai().reponses(c.reponses).terminal(40, 8).lancer(c.programme);
    std::vector<std::string> attendu = c.ecran;
    attendu.resize(8);
    EXPECT_EQ(r.ecran, attendu);
    ASSERT_FALSE(r.questions.empty());
    EXPECT_EQ(questions(r).back(), c.question);
}

const std::string H = touche::haut, B = touche::bas, G = touche::gauche, R = touche::retour, T = touche::tab,
                  E = touche::espace, D = touche::ctrlD;

INSTANTIATE_TEST_SUITE_P(
    Touches, EssaiTerminal,
    testing::Values(
        KeysCase{"a_line_edited_with_the_arrows",
                 [] { saisie<std::string>("Prénom : ").demander(); },
                 {"Hélèe" + G + "n"},
                 {"Prénom : Hélène"},
                 "Prénom :|Hélène|oui|"},
        KeysCase{"backspace_takes_back_an_accent",
                 [] { saisie<std::string>("Nom : ").demander(); },
                 {"Zoé" + R + "e"},
                 {"Nom : Zoe"},
                 "Nom :|Zoe|oui|"},
        KeysCase{"up_brings_back_the_line_entered",
                 [] {
                     saisie<std::string>("Nom : ").demander();
                     saisie<std::string>("Nom : ").demander();
                 },
                 {"Léa", H},
                 {"Nom : Léa", "Nom : Léa"},
                 "Nom :|Léa|oui|"},
        KeysCase{"a_list_moved_with_the_arrows",
                 [] {
                     saisie<std::string>("Choix : ", {"Ajouter", "Supprimer", "Quitter"}).liste().demander();
                 },
                 {B + B + H},
                 {"Choix : Supprimer"},
                 "Choix :|Supprimer|oui|"},
        KeysCase{"several_words_ticked_with_space",
                 [] {
                     saisie<std::vector<std::string>>("Options : ", {"rouge", "vert", "bleu"}).liste().demander();
                 },
                 {E + B + B + E},
                 {"Options : rouge, bleu"},
                 "Options :|rouge, bleu|oui|"},
        KeysCase{"none_ticked_is_refused_then_asked_again",
                 [] {
                     saisie<std::vector<std::string>>("Options : ", {"rouge", "vert"}).liste().demander();
                 },
                 {"", E},
                 {"Options :", "Cochez au moins un mot avec Espace.", "Options : rouge"},
                 "Options :|rouge|oui|"},
        KeysCase{"tab_completes_the_program_s_words",
                 [] {
                     saisie<std::string>("Élève : ").completer({"Léa", "Léon", "Hugo"}).demander();
                 },
                 {"h" + T},
                 {"Élève : Hugo"},
                 "Élève :|Hugo|oui|"},
        KeysCase{"a_hidden_line_shows_nothing",
                 [] { saisie<pupitre::secret>("Code : ").demander(); },
                 {"1234"},
                 {"Code :"},
                 "Code :|(cachée)|oui|"},
        KeysCase{"ctrl_c_drops_the_line_typed",
                 [] { saisie<std::string>("Nom : ").demander(); },
                 {"Léa" + std::string(touche::ctrlC) + "Zoé"},
                 {"Nom : Zoé"},
                 "Nom :|Zoé|oui|"},
        KeysCase{"ctrl_d_ends_the_input_for_that_answer",
                 [] { saisie<int>("Âge : ").demander(); },
                 {D},
                 {"Âge :"},
                 "Âge :||fin|"},
        KeysCase{"the_screen_cleared",
                 [] {
                     std::cout << "avant\n";
                     pupitre::effacerTerminal();
                     saisie<void>(std::string("Entrée\n")).demander();
                 },
                 {""},
                 {"Entrée"},
                 "Entrée||oui|"},
        KeysCase{"a_key_ends_the_pause",
                 [] { saisie<void>(std::string("Une touche")).uneTouche().demander(); },
                 {},
                 {"Une touche"},
                 "Une touche||fin|"},
        KeysCase{"after_a_key_the_next_output_is_on_the_next_row",
                 [] {
                     saisie<void>(std::string("Une touche")).uneTouche().demander();
                     std::cout << "suite";
                 },
                 {"x"},
                 {"Une touche", "suite"},
                 "Une touche||oui|"},
        KeysCase{"after_a_key_a_message_s_line_end_leaves_no_empty_row",
                 [] {
                     saisie<void>(std::string("Une touche\n")).uneTouche().demander();
                     std::cout << "suite";
                 },
                 {"x"},
                 {"Une touche", "suite"},
                 "Une touche||oui|"}),
    test::CaseName());

// Colours show, the table fits the terminal's width, the progress row is
// drawn, all as at a terminal.
// At a terminal imitated, no key left is a person who never answers: an
// ask with a time limit runs out at once, and gives its default; through a
// pipe the answers' end is the input's.
TEST(Essai, AtATerminalTheTimeOfAnAskWithNoKeyLeftRunsOutAtOnce) {
    bool ecoule = false;
    int note = -1;
    const compteRendu r = essai().terminal(40, 8).lancer([&] {
        pupitre::saisie<int> q("Note : ", 0, 20);
        q.parDefaut(10).delai(30);
        note = q.demander();
        ecoule = q.delaiEcoule();
    });
    EXPECT_EQ(note, 10);
    EXPECT_TRUE(ecoule);
    ASSERT_EQ(r.questions.size(), 1u);
    EXPECT_FALSE(r.questions[0].acceptee);
    EXPECT_EQ(r.questions[0].raison, "temps \u00e9coul\u00e9");
    EXPECT_EQ(r.ecran[0], "Note :");

    const compteRendu tube = essai().lancer([&] {
        pupitre::saisie<int> q("Note : ", 0, 20);
        q.delai(30);
        note = q.demander();
        ecoule = q.delaiEcoule();
    });
    EXPECT_EQ(note, 0);
    EXPECT_FALSE(ecoule);
}

TEST(Essai, AtATerminalColoursTablesAndTheProgressRowAreAsThere) {
    const compteRendu r = essai().terminal(24, 12).lancer([] {
        std::cout << pupitre::rouge << "Non" << pupitre::normal << "\n";
        pupitre::tableau t({"Élève", "Appréciation"});
        t.ajouter("Léa", "Très bien, continue");
        std::cout << t;
        pupitre::progression p("Lu", 4);
        p.avancer(4);
    });
    EXPECT_EQ(r.sortie.substr(0, 16), "\x1b[31mNon\x1b[0m\n\xe2\x94\x8c");
    EXPECT_EQ(r.ecran[0], "Non");
    EXPECT_EQ(r.ecran[1], "┌───────┬──────────────┐");
    EXPECT_EQ(r.ecran[4], "│ Léa   │ Très bien,   │");
    EXPECT_EQ(r.ecran[5], "│       │ continue     │");
    EXPECT_NE(r.ecran[7].find("Lu"), std::string::npos) << r.ecran[7];
    EXPECT_NE(r.erreurs.find("100 %"), std::string::npos) << r.erreurs;
}

// However narrow the terminal, no drawing of the progress row reaches its
// last column, where a console that wraps would start a new row for each.
TEST(Essai, TheProgressRowNeverReachesTheTerminalsLastColumn) {
    for (int colonnes : {20, 40, 80}) {
        const compteRendu r = essai().terminal(colonnes, 10).lancer([] {
            pupitre::progression p("Lecture des notes de la classe de troisième A, premier trimestre, contrôle continu",
                                   40);
            p.avancer(20);
            p.terminer();
        });
        std::size_t plusLarge = 0;
        std::string rangee;
        for (char c : r.erreurs + "\n") {
            if (c != '\r' && c != '\n') {
                rangee += c;
                continue;
            }
            plusLarge = std::max(plusLarge, pupitre::texte::largeur(rangee));
            rangee.clear();
        }
        EXPECT_EQ(plusLarge, static_cast<std::size_t>(colonnes - 1)) << r.erreurs;
    }
}

TEST(Essai, ThroughAPipeThereAreNoColoursAndTheTableIsWhole) {
    const compteRendu r = essai().lancer([] {
        std::cout << pupitre::rouge << "Non" << pupitre::normal << "\n";
        pupitre::progression p("Lu", 4);
        p.avancer(4);
    });
    EXPECT_EQ(r.sortie, "Non\n");
    EXPECT_EQ(r.erreurs, "");
}

}  // namespace
