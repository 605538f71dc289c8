// Location 2's letter jigsaw played by the automated player on the real
// game under Xvfb from a deal in which one letter lies all but wholly under
// another.  The letters float over the room in front of the camera with no
// board of their own: the player takes one of the two into the open among
// the others and joins the whole inscription.
#include "PlayedGame.h"
#include "ScreenGeometry.h"

#include "02/02_minigame_34.h"
#include "VirtualScript.h"

namespace
{
class LettersDealtUnderLetters : public tq::PlayedGame
{
};

TEST_F(LettersDealtUnderLetters, ALetterHiddenUnderAnotherIsUncoveredAndTheInscriptionJoined)
{
    if (!hasRooms(2))
        GTEST_SKIP() << "the game data holds no rooms of location 2 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(2));

    // A deal that a random draw made (x, y of each letter, 0..100, every
    // letter alone): letter 4 lies over letter 2 but for a sliver, among a
    // heap of five at the field's top.
    const int deal[][2] = {{24, 32}, {55, 84}, {36, 78}, {51, 68}, {36, 77}, {43, 87},
                           {14, 35}, {53, 41}, {32, 87}, {22, 35}, {63, 60}};
    for (int i = 0; i < sc_02_minigame_34::kLetters; ++i)
    {
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i), deal[i][0]);
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 1), deal[i][1]);
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 2), i);
    }

    // The walkthrough up to the last envelope, which opens the game.
    const tq::Walkthrough walk = walkthrough("02.txt");
    const int letters = walk.stepIndex("letters");
    ASSERT_GE(letters, 0);
    ASSERT_LT(letters + 1, static_cast<int>(walk.steps.size()));
    ASSERT_EQ(walk.steps[letters + 1].verb, "won");
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, 0, letters));

    // The deal is on the screen: letter 2's middle shows letter 4.
    CObject* covering = gApp.findObject("02_02_game_letter_04");
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(player.waitUntil([&] {
        return player.settled() && tq::nodeOnScreen("02_02_game_letter_02", x, y) && player.steadyPick(x, y) == covering;
    }, 300, "letter 4 over letter 2's middle")) << player.error() << "; the screen is in " << screenshot();

    // The player uncovers letter 2, joins the inscription and the game
    // closes won.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, letters, letters + 2));
    EXPECT_EQ(tq::GamePlayer::var("2_34_variable_game_end"), 1);
}
} // namespace
