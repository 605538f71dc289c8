// Location 1's remote control on the real game under Xvfb, as the player
// reads it: each of the ten top and ten bottom connectors shows the symbol
// that the game dealt it, a digit that a person tells from the others at a
// glance, read off the window dot by dot in the 5 x 7 font of the
// connectors' pictures.
// ctest: timeout 600
#include "01/01_minigame_01.h"
#include "PlayedMiniGameFixture.h"
#include "ScreenDigits.h"

namespace test_01_remote_connectors_x11
{
using RemoteControl = tq::PlayedMiniGame;

TEST_F(RemoteControl, EachConnectorShowsTheDigitOfItsSymbol)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(1));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1001));
    player.moveTo(0.02f, 0.5f);
    player.frames(150); // the room's picture fades out behind the board
    keepShot("01_remote_connectors");
    CObject* game = gApp.findObject("01_minigame_01");
    auto* remote = game ? dynamic_cast<sc_01_minigame_01*>(game->getScript()) : nullptr;
    ASSERT_NE(remote, nullptr);

    // A connector's face towards the view; its digit fills the light face
    // inside the symbol's coloured rim.
    const tq::DigitFace front = {Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f),
                                 Ogre::Vector3(0.5f, -0.5f, 0.5f), Ogre::Vector3(-0.5f, -0.5f, 0.5f)};
    for (const auto& [row, first] : {std::pair{"01_01_game_up_connect_", sc_01_minigame_01::kTopSymbols},
                                     std::pair{"01_01_game_down_connect_", sc_01_minigame_01::kBottomSymbols}})
    {
        std::vector<int> dealt, shown;
        std::string why;
        for (int i = 0; i < 10; ++i)
        {
            CObject* connector = gApp.findObject(numbered(row, i));
            dealt.push_back(remote->state[first + i]);
            shown.push_back(tq::digitOnScreen(numbered(row, i), connector ? connector->getNode() : nullptr, front,
                                              tq::DigitBox(), false, onScreen, why));
        }
        EXPECT_EQ(shown, dealt) << row << ": " << why << "; see " << screenshot();
    }
    EXPECT_EQ(player.logFault(), "");
}
} // namespace test_01_remote_connectors_x11
