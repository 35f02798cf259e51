// The runner, pupitre-essai, as a process: a program that matches what is
// expected, one that asks once too often, one that loops forever, one that
// crashes, one whose output differs, one written without pupitre.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

const std::string kEssai = PUPITRE_ESSAI_PATH;
const std::string kBulletin = PUPITRE_BULLETIN_PATH;

struct Lance {
    test::Exit exit;
    std::string out;
};

// The runner's own input is closed, so the answers can come only from the file named in the
// arguments. The output is taken after the wait, once the runner has had its time to finish.
Lance lance(const std::vector<std::string>& args, std::chrono::milliseconds delai = 20s) {
    test::Child child(kEssai, test::StdinKind::closed, {}, args);
    Lance l;
    l.exit = child.wait(delai);
    l.out = child.out();
    return l;
}

TEST(Lanceur, AProgramThatMatchesEndsWithZero) {
    test::TempDir dir;
    // The first question stands twice in the expected output because 25 is refused and asked
    // again. Answers aren't echoed there and prompts end without a newline, so everything up to
    // "15/20" is a single line.
    const auto r = lance(
        {"--reponses", dir.write("reponses.txt", "25\n15\n12,5\n"), "--attendu",
         dir.write("attendu.txt", "Note (0 a 20) : Note (0 a 20) : Prix du livre : Note : 15/20\nPrix : 12.5 euros\n"),
         "--", kBulletin});
    EXPECT_TRUE(test::exited_with(r.exit, 0)) << r.out;
    // The order is fixed: one line a question with its answer and verdict, then the program's own
    // output, then how it ended.
    EXPECT_EQ(r.out,
              "Note (0 a 20) : 25 \u2192 refus\u00e9e\n"
              "Note (0 a 20) : 15 \u2192 accept\u00e9e\n"
              "Prix du livre : 12,5 \u2192 accept\u00e9e\n"
              "Note (0 a 20) : Note (0 a 20) : Prix du livre : Note : 15/20\nPrix : 12.5 euros\n"
              "le programme a fini avec le code 0\n");
}

TEST(Lanceur, AProgramThatAsksOnceTooOftenIsTold) {
    test::TempDir dir;
    // 15 answers the first question and leaves nothing for the second.
    const auto r = lance({"--reponses", dir.write("reponses.txt", "15\n"), "--", kBulletin});
    EXPECT_TRUE(test::exited_with(r.exit, 1)) << r.out;
    EXPECT_NE(r.out.find("Prix du livre : \u2192 aucune r\u00e9ponse\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("le programme attendait encore une r\u00e9ponse \u00e0 \u00ab Prix du livre : \u00bb "
                         "apr\u00e8s la derni\u00e8re\n"),
              std::string::npos)
        << r.out;
}

TEST(Lanceur, AProgramThatLoopsForeverIsEndedAtItsTime) {
    test::TempDir dir;
    const auto debut = std::chrono::steady_clock::now();
    // The delay is given with a decimal comma, and the message repeats it in the same form.
    const auto r =
        lance({"--reponses", dir.write("reponses.txt", "Léa\n"), "--delai", "0,5", "--", PUPITRE_BOUCLE_PATH});
    EXPECT_TRUE(test::exited_with(r.exit, 1)) << r.out;
    // Ten seconds is far above the half second allowed, to bear a slow machine, yet below the 20 s
    // that lance waits. Passing shows that the runner itself ended the loop.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 10s);
    EXPECT_NE(r.out.find("Nom : L\u00e9a \u2192 accept\u00e9e\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("le programme n'a pas fini en 0,5 s\n"), std::string::npos) << r.out;
}

TEST(Lanceur, AProgramThatCrashesIsToldWithItsSignal) {
    test::TempDir dir;
    // The runner must survive the crash: it exits with 1 instead of dying of the signal, and still
    // shows what the program wrote before it.
    const auto r = lance({"--reponses", dir.write("reponses.txt", "Léa\n"), "--", PUPITRE_PLANTE_PATH});
    EXPECT_TRUE(test::exited_with(r.exit, 1)) << r.out;
    EXPECT_NE(r.out.find("Nom : L\u00e9a \u2192 accept\u00e9e\nNom : avant\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("le programme s'est arr\u00eat\u00e9 sur le signal 6 (SIGABRT)\n"), std::string::npos)
        << r.out;
}

TEST(Lanceur, TheFirstLineThatDiffersIsTold) {
    test::TempDir dir;
    const std::string reponses = dir.write("reponses.txt", "15\n12,5\n");
    const auto autre = lance({"--reponses", reponses, "--attendu",
                              dir.write("a.txt", "Note (0 a 20) : Prix du livre : Note : 15/20\nPrix : 12,5 euros\n"),
                              "--", kBulletin});
    EXPECT_TRUE(test::exited_with(autre.exit, 1));
    EXPECT_NE(autre.out.find("ligne 2 : attendu \u00ab Prix : 12,5 euros \u00bb, obtenu \u00ab Prix : 12.5 euros "
                             "\u00bb\n"),
              std::string::npos)
        << autre.out;
    const auto court = lance({"--reponses", reponses, "--attendu",
                              dir.write("b.txt", "Note (0 a 20) : Prix du livre : Note : 15/20\n"), "--", kBulletin});
    EXPECT_NE(court.out.find("ligne 2 : attendu la fin de la sortie, obtenu \u00ab Prix : 12.5 euros \u00bb\n"),
              std::string::npos)
        << court.out;
}

TEST(Lanceur, AProgramWithoutPupitreHasNoQuestionAndAWrongCallIsTwo) {
    // No answers and no expected output are given, and a program that asks nothing adds no
    // question line before its output.
    const auto echo = lance({"--", "/bin/echo", "bonjour"});
    EXPECT_TRUE(test::exited_with(echo.exit, 0));
    EXPECT_EQ(echo.out, "bonjour\nle programme a fini avec le code 0\n");
    // An option without its value and a program that can't be found both give 2, which keeps a
    // wrong call apart from the 1 of a program that failed its check.
    EXPECT_TRUE(test::exited_with(lance({"--reponses"}).exit, 2));
    EXPECT_TRUE(test::exited_with(lance({"--", "/nulle/part"}).exit, 2));
}

}  // namespace
