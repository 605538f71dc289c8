// Location 2's tube game on the real game under Xvfb, as the player reads
// it: each tube shows which way it stands, its wide flange where its angle
// puts the top end and nothing as wide at its foot, so that a tube turned
// half round reads apart from an upright one; an upright tube has its flange
// up on the screen, and a click turns a tube a step on with the picture.
// ctest: timeout 600
#include "02/02_minigame_03.h"
#include "PlayedMiniGameFixture.h"

namespace test_02_tubes_x11
{
class TubeGame : public tq::PlayedMiniGame
{
protected:
    static std::string tube(int i) { return numbered("02_03_game_03_tube_", i); }

    /// Where a point of an object's own space shows in the window.
    static Ogre::Vector2 shownAt(const std::string& object, const Ogre::Vector3& local)
    {
        CObject* o = gApp.findObject(object);
        return o && o->getNode() ? onScreen(o->getNode()->_getFullTransform() * local) : Ogre::Vector2(-1, -1);
    }
    /// Whether the window shows a tube rather than the panel behind at a
    /// point of the tube's own space (a tube is unit long along its Y).
    bool tubeShownAt(int i, const Ogre::Vector3& local) const
    {
        const Ogre::Vector2 at = shownAt(tube(i), local);
        const float half = 0.004f;
        return meanColourIn(at.x - half, at.y - half, at.x + half, at.y + half).distance(mPanel) > 60.0f;
    }
    /// What a person sees of tube i: "top" when its flange shows at its top
    /// end and not at its foot, else what shows at the four points beside
    /// its axis (top left, top right, foot left, foot right).
    std::string endsShown(int i) const
    {
        const Ogre::Vector3 points[4] = {{-0.22f, 0.43f, 0}, {0.22f, 0.43f, 0}, {-0.22f, -0.47f, 0}, {0.22f, -0.47f, 0}};
        std::string seen;
        for (const Ogre::Vector3& p : points)
            seen += tubeShownAt(i, p) ? "#" : ".";
        return seen == "##.." ? "top" : seen;
    }
    /// The panel's own colour, off the tubes.
    void readPanel()
    {
        const Ogre::Vector2 at = shownAt("02_03_game_03_fon", Ogre::Vector3(0, -0.42f, 0));
        mPanel = meanColourIn(at.x - 0.01f, at.y - 0.01f, at.x + 0.01f, at.y + 0.01f);
    }
    Ogre::Vector3 mPanel;
};

TEST_F(TubeGame, EachTubeShowsWhichWayItStandsAndTurnsWithAClick)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(2));
    // A save's own steps of 30 degrees, which the game loads as it starts:
    // upright, half round, a quarter either way, a step either way.
    const int steps[6] = {0, 6, 3, 9, 1, 11};
    for (int i = 0; i < 6; ++i)
        CVirtualScript::setVarI("2_3_variable_" + std::to_string(i), steps[i]);
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1003));
    player.frames(150); // the room's picture fades out behind the panel
    readPanel();
    keepShot("02_tubes_started");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(endsShown(i), "top") << tube(i) << " at " << steps[i] * 30 << " degrees; see " << screenshot();
    // Upright is flange up: the top end above the foot on the screen, as
    // the half-turned tube's is below.
    EXPECT_LT(shownAt(tube(0), Ogre::Vector3(0, 0.43f, 0)).y, shownAt(tube(0), Ogre::Vector3(0, -0.43f, 0)).y);
    EXPECT_GT(shownAt(tube(1), Ogre::Vector3(0, 0.43f, 0)).y, shownAt(tube(1), Ogre::Vector3(0, -0.43f, 0)).y);

    // A click turns the half-turned tube a step on; the picture follows.
    ASSERT_TRUE(player.clickObject(tube(1), tq::GamePlayer::kClickBudget)) << player.error();
    CObject* game = gApp.findObject("02_minigame_03");
    auto* tubes = game ? dynamic_cast<sc_02_minigame_03*>(game->getScript()) : nullptr;
    ASSERT_NE(tubes, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return tubes->state[1] == 7; }, 300, "the tube turned")) << player.error();
    player.frames(60); // the turn's half second
    EXPECT_EQ(endsShown(1), "top") << "see " << screenshot();
    const Ogre::Vector2 top = shownAt(tube(1), Ogre::Vector3(0, 0.43f, 0)), foot = shownAt(tube(1), Ogre::Vector3(0, -0.43f, 0));
    EXPECT_GT(top.y, foot.y);
    EXPECT_GT(top.x, foot.x) << "a step on (a twelfth anticlockwise) from half round leans the top end right";
    keepShot("02_tubes_turned");
    EXPECT_EQ(player.logFault(), "");
}
} // namespace test_02_tubes_x11
