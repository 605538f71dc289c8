// Location 2's letter jigsaw played by the automated player on the real
// game under Xvfb from deals that random draws made, in which a letter lies
// where another covers it: at the deal, or once the inscription has grown
// over it.  The letters float over the room in front of the camera with no
// board of their own: the player takes what covers the letter out of its
// way and joins the whole inscription.
#include "PlayedGame.h"
#include "ScreenGeometry.h"

#include "02/02_minigame_34.h"
#include "VirtualScript.h"

namespace
{
struct CoveringDeal
{
    const char* name;
    /// x, y of each letter, 0..100, every letter alone.
    int places[sc_02_minigame_34::kLetters][2];
    /// The letter whose middle shows another at the deal, and that one;
    /// -1 where the cover comes only as the inscription grows.
    int covered, covering;
};

const CoveringDeal kDeals[] = {
    // Letter 4 lies over letter 2 but for a sliver, among a heap of five at
    // the field's top.
    {"UnderALooseLetter",
     {{24, 32}, {55, 84}, {36, 78}, {51, 68}, {36, 77}, {43, 87}, {14, 35}, {53, 41}, {32, 87}, {22, 35}, {63, 60}},
     2, 4},
    // Letter 9 lies in the field's middle, where the inscription is laid:
    // the inscription lies at the depth of the letter it joined last (10),
    // nearer the eye than letter 9, which it hides wholly.
    {"UnderTheInscription",
     {{17, 75}, {14, 17}, {20, 75}, {93, 30}, {65, 16}, {93, 32}, {83, 12}, {49, 86}, {37, 16}, {27, 47}, {61, 65}},
     -1, -1},
};

class LettersDealtUnderLetters : public tq::PlayedGame, public ::testing::WithParamInterface<CoveringDeal>
{
};

TEST_P(LettersDealtUnderLetters, TheCoveredLetterIsUncoveredAndTheInscriptionJoined)
{
    if (!hasRooms(2))
        GTEST_SKIP() << "the game data holds no rooms of location 2 yet";
    const CoveringDeal& deal = GetParam();
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(2));
    for (int i = 0; i < sc_02_minigame_34::kLetters; ++i)
    {
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i), deal.places[i][0]);
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 1), deal.places[i][1]);
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 2), i);
    }

    // The walkthrough up to the last envelope, which opens the game.
    const tq::Walkthrough walk = walkthrough("02.txt");
    const int letters = walk.stepIndex("letters");
    ASSERT_GE(letters, 0);
    ASSERT_LT(letters + 1, static_cast<int>(walk.steps.size()));
    ASSERT_EQ(walk.steps[letters + 1].verb, "won");
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, 0, letters));

    // The deal is on the screen: the covered letter's middle shows the
    // letter over it.
    if (deal.covered >= 0)
    {
        const std::string covered = "02_02_game_letter_0" + std::to_string(deal.covered);
        CObject* covering = gApp.findObject("02_02_game_letter_0" + std::to_string(deal.covering));
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(player.waitUntil([&] {
            return player.settled() && tq::nodeOnScreen(covered, x, y) && player.steadyPick(x, y) == covering;
        }, 300, "the covering letter over the covered one's middle")) << player.error() << "; the screen is in " << screenshot();
    }

    // The player uncovers the letter, joins the inscription and the game
    // closes won.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, letters, letters + 2));
    EXPECT_EQ(tq::GamePlayer::var("2_34_variable_game_end"), 1);
}

INSTANTIATE_TEST_SUITE_P(Deals, LettersDealtUnderLetters, ::testing::ValuesIn(kDeals),
                         [](const ::testing::TestParamInfo<CoveringDeal>& info) { return std::string(info.param.name); });
} // namespace
