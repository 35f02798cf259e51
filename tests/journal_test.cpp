// The journal of the questions, as a process writes it where PUPITRE_JOURNAL
// says: read back as a sheet, a second run's records under the first's, a
// hidden answer written as nothing, each record there before the next read.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "dossier.h"
#include "environnement.h"
#include "processus.h"
#include "pupitre/textfile/feuille.h"

namespace {

using namespace std::chrono_literals;

// Reads in binary, so the byte order mark and the line ends come back unchanged. A file that isn't
// there yet gives an empty string, because the iterators are at their end from the start; the
// polling loop below relies on it.
std::string contenu(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The records as "numéro|message|réponse|acceptée|raison" rows.
std::string lu(const std::string& chemin) {
    std::ostringstream rien;
    pupitre::feuille journal(chemin);
    // What the sheet has to say goes to a stream nobody reads, so only its cells reach the result.
    journal.messagesVers(rien);
    std::string vu;
    // Each header is followed by ";", the last included, while "|" stands only between cells. A
    // row ending in "|" therefore has an empty last cell.
    for (const auto& e : journal.entetes()) vu += e + ";";
    vu += "\n";
    for (const pupitre::ligne& l : journal) {
        for (std::size_t i = 0; i < l.size(); ++i) vu += (i ? "|" : "") + l[i];
        vu += "\n";
    }
    return vu;
}

// Closing the input after the last answer gives a program that asks again the end of input instead
// of a wait until the ten seconds run out.
void run(const std::string& programme, const std::string& entree) {
    test::Child child(programme, test::StdinKind::pipe);
    child.write_stdin(entree);
    child.close_stdin();
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
}

TEST(Journal, EachQuestionIsARecordAndASecondRunAppendsItsOwn) {
    test::TempDir dir;
    const std::string chemin = dir.path("journal.csv");
    test::Environment env;
    // Set before the child starts, since a process receives its environment at its start.
    env.set("PUPITRE_JOURNAL", chemin.c_str());
    run(PUPITRE_BULLETIN_PATH, "25\n15\n12,5\n");
    // One answer for two questions: the second meets the end of input and is recorded with an
    // empty answer and "fin". The numbers start again at 1 with the new process.
    run(PUPITRE_BULLETIN_PATH, "8\n");
    EXPECT_EQ(lu(chemin),
              "numéro;message;réponse;acceptée;raison;\n"
              "1|Note (0 a 20) :|25|non|\n"
              "2|Note (0 a 20) :|15|oui|\n"
              "3|Prix du livre :|12,5|oui|\n"
              "1|Note (0 a 20) :|8|oui|\n"
              "2|Prix du livre :||fin|\n");
    // Searching backwards from position 0 can match only at the very start. A second header would
    // show as one more row in the comparison above.
    EXPECT_EQ(contenu(chemin).rfind("\xEF\xBB\xBFnum\u00e9ro;", 0), 0u) << "one header, first";
}

TEST(Journal, AHiddenAnswerIsWrittenAsNothing) {
    test::TempDir dir;
    const std::string chemin = dir.path("journal.csv");
    test::Environment env;
    env.set("PUPITRE_JOURNAL", chemin.c_str());
    // "autre" doesn't match the first password, so both questions come again as records 3 and 4.
    // The name isn't hidden, which shows that answers are otherwise written.
    run(PUPITRE_SECRET_PATH, "s3cret\nautre\ns3cret\ns3cret\nMarie\n");
    EXPECT_EQ(lu(chemin),
              "numéro;message;réponse;acceptée;raison;\n"
              "1|Mot de passe :||oui|\n"
              "2|Encore une fois :||non|Les deux ne vont pas.\n"
              "3|Mot de passe :||oui|\n"
              "4|Encore une fois :||oui|\n"
              "5|Nom :|Marie|oui|\n");
    // Searches the raw bytes, so the password is found even outside the cells that the sheet gives
    // back.
    EXPECT_EQ(contenu(chemin).find("s3cret"), std::string::npos);
}

// A program killed while it waits for its next answer leaves every
// question it asked before.
TEST(Journal, ARecordIsWrittenBeforeTheNextRead) {
    test::TempDir dir;
    const std::string chemin = dir.path("journal.csv");
    test::Environment env;
    env.set("PUPITRE_JOURNAL", chemin.c_str());
    test::Child child(PUPITRE_BULLETIN_PATH, test::StdinKind::pipe);
    child.write_stdin("25\n");
    // Looks up to 200 times, 10 ms apart, and stops as soon as the record is there. The raw file
    // separates its cells with ";", not with the "|" of the rows built for comparison.
    for (int i = 0; i < 200 && contenu(chemin).find("25;non") == std::string::npos; ++i)
        child.still_running_after(10ms);
    // The input is still open, so the program must be waiting for its next answer. Had it ended,
    // the record could have been written on its way out and would prove nothing.
    EXPECT_TRUE(child.still_running_after(50ms));
    EXPECT_EQ(lu(chemin), "numéro;message;réponse;acceptée;raison;\n1|Note (0 a 20) :|25|non|\n");
}

}  // namespace
