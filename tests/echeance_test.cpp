// The time an ask may take, as the readers ask it: a wait cut to what is
// left, none without a limit, and the time run out told once it is.

#include "src/terminal/echeance.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

namespace echeance = pupitre::terminal::echeance;
using std::chrono::milliseconds;

TEST(Echeance, WithoutALimitEveryWaitIsAsAsked) {
    echeance::commencer(milliseconds(-1));
    EXPECT_EQ(echeance::attente(), -1);
    EXPECT_EQ(echeance::attente(100), 100);
    EXPECT_FALSE(echeance::epuisee());
    echeance::finir();
}

TEST(Echeance, AWaitIsCutToWhatIsLeftAndNeverEndsEarly) {
    echeance::commencer(milliseconds(1000));
    const int reste = echeance::attente();
    EXPECT_GT(reste, 900);
    EXPECT_LE(reste, 1001);
    EXPECT_EQ(echeance::attente(100), 100) << "a shorter wait stays as asked";
    EXPECT_LE(echeance::attente(5000), 1001);
    EXPECT_FALSE(echeance::epuisee());
    echeance::finir();
    EXPECT_EQ(echeance::attente(), -1) << "the ask over, no limit is left";
}

TEST(Echeance, OnceSpentTheWaitIsNoneAndTheNewAskForgetsIt) {
    echeance::commencer(milliseconds(20));
    // Waited for by the clock itself: no thread library on every system.
    const auto fin = std::chrono::steady_clock::now() + milliseconds(40);
    while (std::chrono::steady_clock::now() < fin) {
    }
    EXPECT_TRUE(echeance::epuisee());
    EXPECT_EQ(echeance::attente(), 0);
    EXPECT_EQ(echeance::attente(100), 0);
    echeance::noterEcoulee();
    EXPECT_TRUE(echeance::ecoulee());
    echeance::commencer(milliseconds(-1));
    EXPECT_FALSE(echeance::ecoulee());
    echeance::finir();
}

}  // namespace
