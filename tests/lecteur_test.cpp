// Lines read through the editor from a scripted terminal, on every system:
// the question of the cursor's column and what is typed before its answer,
// a paste of several lines through std::cin, Ctrl-D, signals, and the
// terminal's mode given back after each line.

#include "src/terminal/lecteur.h"

#include <gtest/gtest.h>

#include <deque>
#include <istream>
#include <string>
#include <vector>

#include "ecran.h"

namespace {

using pupitre::terminal::lecteurDeLignes;
using pupitre::terminal::tamponLigne;
using pupitre::terminal::terminalBrut;

// A terminal that plays a script of keys. It answers the question of the
// cursor's column from its screen, unless `answers` is false; `ahead` is
// typed before the answer comes. '\x01' after a '\0' in the script stands
// for an interrupt the program handled, '\x02' for a stop and a
// continuation.
class ScriptedTerminal : public terminalBrut {
public:
    explicit ScriptedTerminal(std::string keys, std::size_t width = 40) : screen(width), width_(width) {
        script.assign(keys.begin(), keys.end());
    }

    bool entrer() override {
        ++entered;
        raw = true;
        return usable;
    }
    void sortir() override {
        raw = false;
        ++left;
    }
    lu lire(char& octet, int attente) override {
        if (!raw) ++readsOutsideRawMode;
        if (script.empty()) return attente >= 0 ? lu::delai : lu::fin;
        octet = script.front();
        script.pop_front();
        if (octet == '\0' && !script.empty()) {
            event = script.front() == '\x01' ? evenement::interrompu : evenement::repris;
            script.pop_front();
            return lu::signal;
        }
        return lu::octet;
    }
    evenement evenementVu() override {
        auto e = event;
        event = evenement::aucun;
        return e;
    }
    void ecrire(const std::string& octets) override {
        ++writes;
        if (octets == "\x1b[6n") {
            ++questions;
            if (!answers) return;
            std::string reply = ahead + "\x1b[" + std::to_string(screen.row() + 1) + ";" +
                                std::to_string((screen.pending() ? width_ - 1 : screen.col()) + 1) + "R";
            script.insert(script.begin(), reply.begin(), reply.end());
            return;
        }
        screen.write(octets);
    }
    std::size_t largeur() override { return width_; }
    void preparerSortie(const std::string& octets) override { toTheEnd = octets; }
    std::size_t lireTel(char* place, std::size_t taille) override {
        std::size_t n = 0;
        while (n < taille && !script.empty()) {
            place[n++] = script.front();
            script.pop_front();
            if (place[n - 1] == '\n') break;
        }
        return n;
    }

    std::deque<char> script;
    test::Screen screen;
    std::string ahead;
    std::string toTheEnd;
    bool answers = true;
    bool usable = true;
    bool raw = false;
    evenement event = evenement::aucun;
    int entered = 0, left = 0, questions = 0, writes = 0, readsOutsideRawMode = 0;

private:
    std::size_t width_;
};

TEST(Lecteur, ALineIsEditedAfterTheMessageAtTheColumnTheTerminalTells) {
    ScriptedTerminal t("Hel\x1b[D\x1b[D\xc3\xa9\r");
    t.screen.write("Nom : ");
    lecteurDeLignes lecteur(t);
    auto ligne = lecteur.lire("Nom : ");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne,
              "H\xc3\xa9"
              "el");
    EXPECT_EQ(t.screen.rows(), (std::vector<std::string>{"Nom : H\xc3\xa9"
                                                         "el"}));
    EXPECT_EQ(t.entered, 1);
    EXPECT_EQ(t.left, 1);
    EXPECT_FALSE(t.raw);
    // One write a key: the question, three letters, two arrows, one accented
    // letter of two bytes, Enter.
    EXPECT_EQ(t.writes, 8);
}

TEST(Lecteur, WhatIsTypedBeforeTheTerminalAnswersIsKeptInOrder) {
    ScriptedTerminal t("c\r");
    t.ahead = "ab";
    t.screen.write("> ");
    lecteurDeLignes lecteur(t);
    auto ligne = lecteur.lire("> ");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne, "abc");
    EXPECT_TRUE(lecteur.repond());
}

TEST(Lecteur, ATerminalThatDoesNotAnswerIsAskedOnceAndTheMessageGivesTheColumn) {
    ScriptedTerminal t("ab\r");
    t.answers = false;
    t.screen.write("Nom : ");
    lecteurDeLignes lecteur(t);
    auto ligne = lecteur.lire("Nom : ");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne, "ab");
    EXPECT_FALSE(lecteur.repond());
    EXPECT_EQ(t.screen.rows(), (std::vector<std::string>{"Nom : ab"}));
    t.script = {'c', '\r'};
    t.screen.write("Age : ");
    ligne = lecteur.lire("Age : ");
    EXPECT_EQ(t.questions, 1);
    EXPECT_EQ(t.screen.rows(), (std::vector<std::string>{"Nom : ab", "Age : c"}));
}

TEST(Lecteur, CtrlDOnAnEmptyLineIsTheEndOfThatReadOnly) {
    ScriptedTerminal t(
        "\x04"
        "ab\r");
    lecteurDeLignes lecteur(t);
    EXPECT_FALSE(lecteur.lire(""));
    EXPECT_TRUE(lecteur.surTerminal);
    auto ligne = lecteur.lire("");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne, "ab");
    EXPECT_FALSE(t.raw);
}

TEST(Lecteur, AnInterruptTheProgramHandledDropsTheLineAndTheEditGoesOn) {
    ScriptedTerminal t(
        std::string("abc\0\x01"
                    "de\r",
                    8));
    t.screen.write("> ");
    lecteurDeLignes lecteur(t);
    auto ligne = lecteur.lire("> ");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne, "de");
}

TEST(Lecteur, AStopAndAContinuationRedrawTheLineAndKeepIt) {
    ScriptedTerminal t(
        std::string("abc\0\x02"
                    "d\r",
                    7));
    t.screen.write("> ");
    lecteurDeLignes lecteur(t);
    auto ligne = lecteur.lire("> ");
    ASSERT_TRUE(ligne);
    EXPECT_EQ(*ligne, "abcd");
    EXPECT_EQ(t.screen.rows().back(), "> abcd");
}

TEST(Lecteur, TheWayToTheEndIsReadyForASignalAtEveryKey) {
    ScriptedTerminal t("abc\x01");
    t.screen.write("> ");
    lecteurDeLignes lecteur(t);
    lecteur.lire("> ");
    // The script ran out with the cursor at the start: the way to the row
    // after the line was ready, and went out at the end of input.
    EXPECT_EQ(t.screen.row(), 1u);
    EXPECT_EQ(t.screen.col(), 0u);
}

TEST(Lecteur, AnInputThatIsNoLongerATerminalIsReadAsItComes) {
    ScriptedTerminal t("un\x1b[D\ndeux\n");
    t.usable = false;
    tamponLigne tampon(t);
    std::istream in(&tampon);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, "un\x1b[D");
    EXPECT_EQ(b, "deux");
}

TEST(Lecteur, APasteOfThreeLinesAnswersThreeReadsInOrder) {
    ScriptedTerminal t("un\rdeux\r\ntrois\r");
    tamponLigne tampon(t);
    std::istream in(&tampon);
    std::vector<std::string> lines(3);
    for (auto& line : lines) {
        tampon.demander({"Ligne : ", false, {}, false});
        t.screen.write("Ligne : ");
        std::getline(in, line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"un", "deux", "trois"}));
    EXPECT_EQ(t.screen.rows(), (std::vector<std::string>{"Ligne : un", "Ligne : deux", "Ligne : trois"}));
    EXPECT_EQ(t.readsOutsideRawMode, 0);
}

TEST(Lecteur, TheBufferHandsTheLineOverWithItsNewlineAndTheEndOfInputOnce) {
    ScriptedTerminal t(
        "12 ab\r\x04"
        "7\r");
    tamponLigne tampon(t);
    std::istream in(&tampon);
    int n = 0;
    std::string word;
    in >> n >> word;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    in.clear();
    in >> n;
    EXPECT_EQ(n, 7);
}

TEST(Lecteur, OnceCutTheBufferReadsTheTerminalAsItComes) {
    ScriptedTerminal t("a\x1b[Db\n");
    tamponLigne tampon(t);
    tampon.couper();
    std::istream in(&tampon);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "a\x1b[Db");
    EXPECT_EQ(t.entered, 0);
}

}  // namespace
