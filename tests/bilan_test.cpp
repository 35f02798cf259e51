// The spreadsheet example as a process, linked to the reader's library
// alone: a class's export from Excel read, its marks averaged, and the
// result written for a spreadsheet to open.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;

std::string contenu(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Bilan, TheReadmeSheetIsAveragedAndWrittenForTheSpreadsheet) {
    test::TempDir dir;
    const std::string classe = dir.write("3A.csv", contenu(PUPITRE_EXAMPLES_DIR "/3A.csv"));
    const std::string bilan = dir.path("bilan.csv");
    test::Child child(PUPITRE_BILAN_PATH, test::StdinKind::closed, {}, {classe, bilan});
    EXPECT_TRUE(test::exited_with(child.wait(10s)));
    EXPECT_EQ(child.out(), classe +
                               ":3: colonne « Note » : nombre réel attendu au lieu de « abs »\n"
                               "Inès Petit : pas de note\n"
                               "2 notes, moyenne 13,375\n");
    EXPECT_EQ(contenu(bilan),
              "\xEF\xBB\xBFNom;Prénom;Note\r\nDupont;Léa;14,5\r\nBernard;Noël;12,25\r\nMoyenne;;13,375\r\n");
}

}  // namespace
