// Location 1's remote control on the real game under Xvfb, as the player
// reads it: each of the ten top and ten bottom connectors shows the symbol
// that the game dealt it, a digit that a person tells from the others at a
// glance, read off the window dot by dot in the 5 x 7 font of the
// connectors' pictures; each upper and lower node stands out on the dark
// board, and a link dragged from an upper node to a lower one is drawn from
// the one to the other, along its whole length.
// ctest: timeout 600
#include "01/01_minigame_01.h"
#include "PlayedMiniGameFixture.h"
#include "ScreenDigits.h"

namespace test_01_remote_connectors_x11
{
class RemoteControl : public tq::PlayedMiniGame
{
protected:
    /// The remote control started from location 1 and in view, the room's
    /// picture faded out behind its board.
    void openRemote()
    {
        ASSERT_NO_FATAL_FAILURE(enterLocation(1));
        ASSERT_NO_FATAL_FAILURE(startMiniGame(1001));
        player.moveTo(0.02f, 0.5f);
        player.frames(150);
        CObject* game = gApp.findObject("01_minigame_01");
        remote = game ? dynamic_cast<sc_01_minigame_01*>(game->getScript()) : nullptr;
        ASSERT_NE(remote, nullptr);
    }
    sc_01_minigame_01* remote = nullptr;
};

TEST_F(RemoteControl, EachConnectorShowsTheDigitOfItsSymbol)
{
    ASSERT_NO_FATAL_FAILURE(openRemote());
    keepShot("01_remote_connectors");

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

TEST_F(RemoteControl, NodesAndTheLinksDraggedBetweenThemStandOutOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(openRemote());

    // Two links that lean opposite ways, neither through the board's middle.
    const std::pair<int, int> links[] = {{1, 3}, {7, 6}};
    std::string walk;
    for (const auto& [up, down] : links)
        walk += "drag " + numbered("01_01_game_up_node_", up) + " " + numbered("01_01_game_down_node_", down) + "\n";
    ASSERT_NO_FATAL_FAILURE(play(walk));
    for (const auto& [up, down] : links)
        ASSERT_EQ(remote->state[sc_01_minigame_01::kLinks + up], down) << "upper node " << up;
    player.moveTo(0.02f, 0.5f);
    player.frames(150); // the pointer's glow and the link's flash die away
    keepShot("01_remote_lines");

    // The board's own colour, at the height between the two rows of nodes,
    // left of, between and right of the links.
    CObject* board = gApp.findObject("01_01_game_fon_01");
    ASSERT_TRUE(board && board->getNode());
    const Ogre::Matrix4 onBoard = board->getNode()->_getFullTransform();
    constexpr float kPixel = 1.0f / 1024.0f;
    float boardLight = 0.0f;
    for (float u : {-0.28f, 0.03f, 0.27f})
        boardLight += brightnessAround(onBoard * vec3(u, 0.0f, 0.5f), 4 * kPixel) / 3;

    for (const char* row : {"01_01_game_up_node_", "01_01_game_down_node_"})
        for (int n = 0; n < sc_01_minigame_01::kNodes; ++n)
        {
            const float node = brightnessAround(positionOf(numbered(row, n)), 3 * kPixel);
            EXPECT_GT(std::fabs(node - boardLight), 80.0f)
                << row << n << " (" << node << ") on the board (" << boardLight << "); see " << screenshot();
        }
    for (const auto& [up, down] : links)
    {
        const vec3 from = positionOf(numbered("01_01_game_up_node_", up));
        const vec3 to = positionOf(numbered("01_01_game_down_node_", down));
        for (float along : {0.25f, 0.5f, 0.75f})
        {
            const float line = brightnessAround(from + (to - from) * along, 1.5f * kPixel);
            EXPECT_GT(std::fabs(line - boardLight), 60.0f)
                << "the link from upper node " << up << " to lower node " << down << ", " << along << " along (" << line
                << "), on the board (" << boardLight << "); see " << screenshot();
        }
    }
    EXPECT_EQ(player.logFault(), "");
}
} // namespace test_01_remote_connectors_x11
