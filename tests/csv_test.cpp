// The rules of a CSV cell: the text a spreadsheet would run as a formula,
// and a cell written with its quotes and its defence.

#include "src/texte/csv.h"

#include <gtest/gtest.h>

#include <string>

#include "cas.h"

namespace {

std::string ecrite(const std::string& cellule, bool premiere = false) {
    std::string sortie;
    pupitre::texte::ecrireCellule(cellule, ';', premiere, true, sortie);
    return sortie;
}

TEST(Csv, AFormulaIsWhatASpreadsheetWouldRun) {
    for (const char* oui : {"=SOMME(A1)", "+1", "-5", "@x", "\tx", "\rx", "''=1"})
        EXPECT_TRUE(pupitre::texte::formule(oui)) << oui;
    for (const char* non : {"", "a=b", " =1", "'", "12"}) EXPECT_FALSE(pupitre::texte::formule(non)) << non;
}

TEST(Csv, AFormulaIsWrittenAfterAnApostropheAndTheQuotesJudgedWithIt) {
    EXPECT_EQ(ecrite("=SOMME(A1)"), "'=SOMME(A1)");
    EXPECT_EQ(ecrite("\tx"), "'\tx") << "the tab is no longer at the cell's end";
    EXPECT_EQ(ecrite("-5 ;"), "\"'-5 ;\"");
    EXPECT_EQ(ecrite("sep=,", true), "\"sep=,\"");
    EXPECT_EQ(ecrite("sep=,", false), "sep=,");
}

}  // namespace
