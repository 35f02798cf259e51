// The road of an answer in the process: the transcript of piped answers,
// and the refusal's reason in red when asked for.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "console.h"
#include "environnement.h"
#include "pupitre/console/affichage.h"
#include "pupitre/console/saisie.h"

namespace {

using pupitre::saisie;
using test::Seek;

using Ligne = saisie<std::string>;
using Secret = saisie<pupitre::secret>;
// Accepts whole numbers from 0 to 20 and is built afresh for each use, so a reason added with
// siRefus in one test does not reach another.
saisie<int> note() { return saisie<int>("? ", 0, 20); }

// Gives back all that one exchange writes: "abc" is refused and 5 accepted, so the message stands
// twice with the reason between. The colour setting outlives the prompt, so it is turned off again
// before returning.
std::string asked_twice(bool colours) {
    pupitre::couleurs(colours);
    test::TestInput input("abc\n5\n", test::Seek::refused);
    test::StdinFrom from(input);
    test::StdoutCapture capture;
    pupitre::saisie<int>("? ").siRefus("Un nombre.\n").demander();
    pupitre::couleurs(false);
    return capture.str();
}

TEST(Reponse, ARefusedLineSReasonIsRedOnlyWhenAskedFor) {
    test::Environment env;
    env.set("NO_COLOR", nullptr).set("CLICOLOR_FORCE", "1").set("TERM", "xterm");
    EXPECT_EQ(asked_twice(false), "? Un nombre.\n? ");
    EXPECT_EQ(asked_twice(true), "? \x1b[31mUn nombre.\x1b[0m\n? ");
    // CLICOLOR_FORCE is still set and colours are still asked for, yet NO_COLOR has the last word
    // and the reason comes out plain.
    env.set("NO_COLOR", "1");
    EXPECT_EQ(asked_twice(true), "? Un nombre.\n? ");
}

// With the transcript on, the lines read come after their message, so that
// what the program wrote reads as the session at a terminal.
TEST(ReponseTranscription, APipedSessionReadsAsAtATerminal) {
    pupitre::montrerReponses();
    // Each prompt takes its lines in turn. The mark reads a blank line, which is written back
    // without a reason or a new prompt, then 25, refused as above 20, then 12. The menu refuses
    // "x", shows its choices again and takes "VERT" for "vert". Both password lines leave only
    // their newline, and the carriage returns never reach the transcript.
    test::TestInput input("Marie\r\n\n25\r\n12\n12,5\nx\nVERT\nmdp\nmdp\no\r\nfin\n", Seek::refused);
    test::StdinFrom in(input);
    test::StdoutCapture out;
    Ligne("Nom : ").demander();
    note().siRefus("De 0 à 20.\n").demander();
    saisie<double>("Moyenne : ").demander();
    Ligne("Couleur : ", {"rouge", "vert"}).menu().demander();
    Secret("Mot de passe : ").confirmation("Encore : ").demander();
    saisie<bool>("Sûr ? ", 'o', 'n').demander();
    saisie<void>("Entrée pour finir\n").demander();
    // The setting belongs to the process, not to a prompt, so it is turned off before the next
    // test.
    pupitre::montrerReponses(false);
    EXPECT_EQ(out.str(),
              "Nom : Marie\n"
              "? \n25\nDe 0 à 20.\n? 12\n"
              "Moyenne : 12,5\n"
              "1) rouge\n2) vert\nCouleur : x\n1) rouge\n2) vert\nCouleur : VERT\n"
              "Mot de passe : \nEncore : \n"
              "Sûr ? o\n"
              "Entrée pour finir\nfin\n");
}

// At the end of input each prompt is written once and returns, with no newline added since no line
// was read. The second half runs with the transcript off again: "Marie" is read but only the
// message is written.
TEST(ReponseTranscription, NothingAtTheEndOfInputAndOffByDefault) {
    test::TestInput first("", Seek::refused);
    {
        pupitre::montrerReponses();
        test::StdinFrom in(first);
        test::StdoutCapture out;
        Ligne("Nom : ").demander();
        note().demander();
        pupitre::montrerReponses(false);
        EXPECT_EQ(out.str(), "Nom : ? ");
    }
    test::TestInput second("Marie\n", Seek::refused);
    test::StdinFrom in(second);
    test::StdoutCapture out;
    Ligne("Nom : ").demander();
    EXPECT_EQ(out.str(), "Nom : ");
}

// The spaces before the 7 are kept as read, which with the one in the message makes three, and the
// newline is added although the input has none.
TEST(ReponseTranscription, ALastLineWithoutItsNewlineIsWrittenWithOne) {
    pupitre::montrerReponses();
    test::TestInput input("  7", Seek::refused);
    test::StdinFrom in(input);
    test::StdoutCapture out;
    note().demander();
    pupitre::montrerReponses(false);
    EXPECT_EQ(out.str(), "?   7\n");
}

}  // namespace
