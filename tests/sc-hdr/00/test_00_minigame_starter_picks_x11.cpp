// A room's hot spot behind a running mini-game's board, on the real game
// under Xvfb: location 1's remote control, started by a task of the
// interface through the mini-game starter, hangs its board under camera 4
// in front of the yard.  The crate's hot spot is set up in the yard right
// behind one of the board's lower nodes, with a click task of the
// interface waiting for it.  While the game runs, the player's press on
// that node is the game's: the node takes the pointer (the board's light
// comes onto it) and the rubber band runs from it to the pointer, while the
// hot spot gets no press and its task stays open.  Once the game is won and
// the view is back in the yard, a click at the same point of the window
// reaches the hot spot and completes its task, as in free play.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

namespace
{
class BoardOverHotSpot : public tq::PlayedMiniGame
{
protected:
    static constexpr const char* kHotSpot = "01_az_yshik2";
    static constexpr const char* kNode = "01_01_game_down_node_02";

    /// The hot spot's box stands on the eye's line through (x, y) of the
    /// window, its middle `distance` from the eye, `size` across.
    static void standOnTheLine(CObject* spot, float x, float y, float distance, float size)
    {
        const Ogre::Ray ray = gApp.mCamera->getCameraToViewportRay(x, y);
        Ogre::SceneNode* node = spot->getNode();
        node->_setDerivedPosition(ray.getPoint(distance));
        node->setScale(Ogre::Vector3(size) / node->getParentSceneNode()->_getDerivedScale());
        node->_update(true, true);
    }
    /// Where the eye's line through (x, y) meets the object's bounds, as a
    /// distance from the eye; -1 when it misses them.
    static float metAt(CObject* object, float x, float y)
    {
        const Ogre::Ray ray = gApp.mCamera->getCameraToViewportRay(x, y);
        const std::pair<bool, Ogre::Real> hit = ray.intersects(object->getEntity()->getWorldBoundingBox(true));
        return hit.first ? hit.second : -1.0f;
    }
    static size_t pressesOn(const std::string& name, size_t from)
    {
        const std::string& log = Log::captured();
        const std::string line = "Object " + name + " MSG_LBUTTONDOWN";
        size_t count = 0;
        for (size_t at = log.find(line, from); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }
};

TEST_F(BoardOverHotSpot, ThePressIsTheGamesWhileItRunsAndTheHotSpotsAgainOnceItIsOver)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(1));
    ASSERT_TRUE(player.turnTo(4, tq::GamePlayer::kClickBudget)) << player.error();
    sc_00_ginterface* gi = gameInterface();
    CObject* spot = gApp.findObject(kHotSpot);
    ASSERT_TRUE(gi && spot && spot->getEntity());
    // The interface waits for a click on the hot spot, as a plan's click
    // task does.
    gi->threadAdd();
    gi->taskAddClick(spot->getHandle(), 1, 4);
    gi->threadStart(gi->threads.back());
    const std::string clicked = std::string(kHotSpot) + "@clicked";
    ASSERT_EQ(tq::GamePlayer::var(clicked), 0);

    ASSERT_NO_FATAL_FAILURE(startMiniGameShowing(1001, kNode, "00_board_over_hot_spot"));
    float x = 0.0f, y = 0.0f;
    std::string why;
    ASSERT_TRUE(player.objectPoint(kNode, x, y, why)) << why;
    // Three metres from the eye, a metre across: well behind the board,
    // which hangs 1.66 m before it, and nearer than the yard's floor and
    // walls on that line.
    standOnTheLine(spot, x, y, 300.0f, 100.0f);
    player.frames(2);
    const float nodeAt = metAt(gApp.findObject(kNode), x, y), spotAt = metAt(spot, x, y);
    ASSERT_GT(nodeAt, 0.0f);
    ASSERT_GT(spotAt, nodeAt) << "the hot spot stands behind the node";
    ASSERT_TRUE(spot->getEntity()->isVisible());

    // The pointer over the node: the node has it, and the board's light
    // comes onto it.
    const size_t logFrom = Log::captured().size();
    ASSERT_EQ(player.steadyPick(x, y), gApp.findObject(kNode)) << "see " << screenshot();
    player.frames(30);
    CObject* light = gApp.findObject("01_01_game_light");
    ASSERT_TRUE(light && light->getEntity());
    EXPECT_TRUE(light->getEntity()->isVisible());
    EXPECT_LT(light->getNode()->_getDerivedPosition().distance(gApp.findObject(kNode)->getNode()->_getDerivedPosition()),
              1.0f);

    // Pressed and carried up into the band between the rows of nodes: the
    // rubber band runs from the node to the pointer, where the board was
    // dark before.
    const float tx = x + 0.08f, ty = y - 0.1f;
    const float bandX = 0.5f * (x + tx), bandY = 0.5f * (y + ty);
    const float before = brightnessIn(bandX - 0.003f, bandY - 0.003f, bandX + 0.003f, bandY + 0.003f);
    player.carry(x, y, tx, ty);
    const float held = brightnessIn(bandX - 0.003f, bandY - 0.003f, bandX + 0.003f, bandY + 0.003f);
    keepShot("00_board_over_hot_spot_pressed");
    EXPECT_LT(before, 80.0f) << "see " << screenshot();
    EXPECT_GT(held, 80.0f) << "no line from the pressed node to the pointer; see " << screenshot();
    // Let go over the empty band: nothing is linked.
    player.release();
    player.frames(10);
    EXPECT_EQ(pressesOn(kHotSpot, logFrom), 0u);
    EXPECT_GE(pressesOn(kNode, logFrom), 1u);
    EXPECT_EQ(tq::GamePlayer::var(clicked), 0) << "the hot spot's task was done by a press on the board";

    ASSERT_NO_FATAL_FAILURE(play("ladder 01_01_game_up_node_ 01_01_game_down_node_ 1_1_variable_\n"));
    ASSERT_NO_FATAL_FAILURE(expectWonAndBackInTheRoom("1_1_variable_game_end"));
    ASSERT_EQ(tq::GamePlayer::var("cur_cam"), 4);

    // Back in the yard the same point of the window shows the hot spot,
    // and a click there is its own.
    const size_t roomFrom = Log::captured().size();
    ASSERT_EQ(player.steadyPick(x, y), spot) << "see " << screenshot();
    ASSERT_TRUE(player.clickAtScene(x, y)) << "a tutorial window took the click";
    ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var(clicked) == 1; }, 300, "the hot spot's task"))
        << player.error();
    EXPECT_EQ(pressesOn(kHotSpot, roomFrom), 1u);
    keepShot("00_board_over_hot_spot_room");
}
} // namespace
