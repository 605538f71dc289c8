// Location 5's framed mini-games on their own (its walkthrough wins them too
// on the way), each started in the loaded location as its plan starts it and
// solved by the automated player through the input layer on the real game under Xvfb: the lever ride on
// the wagon, whose view rides past the switchboard while the player pulls
// the fifteen levers' hot zones, and the safe's square of symbols, filled
// by dragging symbols from its palette onto the cells that its clues leave
// empty.  The player's screen is looked at while the game runs, and the
// game's own win is what ends it.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include "05/05_minigame_25.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>

namespace
{
using PlayedMiniGamesFive = tq::PlayedMiniGame;

/// The ride seen from the wagon at one moment of its time: where the wagon
/// is, and where each lever shows in the window (fractions of it).
struct RideLook
{
    float seconds = 0.0f;
    float wagonX = 0.0f;
    std::array<Ogre::Vector2, sc_05_minigame_25::kLevers> levers;
};

class LeverRide : public PlayedMiniGamesFive
{
protected:
    /// Waits until the ride's clock (the game's own, which a pause stops
    /// with the wagon) reaches `seconds`, then looks: every lever in view
    /// must be drawn where the camera puts it.  The picture is kept as
    /// "05_ride_<seconds>" (keepShot).
    void lookAt(float seconds, RideLook& look)
    {
        sc_05_minigame_25* game = tq::scriptNamed<sc_05_minigame_25>("05_minigame_25");
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(player.waitUntil([&] { return game->elapsed >= seconds; }, 2400,
                                     "the ride at " + std::to_string(seconds) + " s"))
            << player.error();
        look.seconds = game->elapsed;
        look.wagonX = wagonPosition().x;
        for (int n = 1; n <= sc_05_minigame_25::kLevers; ++n)
            look.levers[n - 1] = onScreen(positionOf(numbered("05_04_Rubilnik_", n)));
        keepShot("05_ride_" + std::to_string(static_cast<int>(seconds)));
        expectLeversDrawnWhereTheyShow(look);
    }
    /// The wagon where its ride has carried it: its body's bone, which the
    /// ride moves away from the wagon's node.
    static Ogre::Vector3 wagonPosition()
    {
        CObject* wagon = gApp.findObject("05_03_Vagon01");
        if (!wagon || !wagon->mEntity || !wagon->mEntity->hasSkeleton())
            return Ogre::Vector3::ZERO;
        const Ogre::Bone* body = wagon->mEntity->getSkeleton()->getBone("05_03_Vagon01_bone01");
        return wagon->getNode()->_getFullTransform() * body->_getDerivedPosition();
    }
    static bool inView(const Ogre::Vector2& at)
    {
        return at.x > 0.05f && at.x < 0.95f && at.y > 0.05f && at.y < 0.95f;
    }
    /// A lever in view shows where the camera puts it: its red hot zone
    /// before it while it is up, its knob's green glow once pulled.
    void expectLeversDrawnWhereTheyShow(const RideLook& look)
    {
        for (int n = 1; n <= sc_05_minigame_25::kLevers; ++n)
        {
            const Ogre::Vector2 at = look.levers[n - 1];
            if (!inView(at))
                continue;
            const Ogre::Vector3 c = meanColourIn(at.x - 0.004f, at.y - 0.004f, at.x + 0.004f, at.y + 0.004f);
            const bool red = c.x > 100.0f && c.x > 2.0f * std::max(c.y, c.z);
            const bool green = c.y > 100.0f && c.y > 2.0f * std::max(c.x, c.z);
            EXPECT_TRUE(red || green) << "lever " << n << " at " << at << " shows " << c << " at " << look.seconds
                                      << " s of the ride; see " << screenshot();
        }
    }
};

TEST_F(LeverRide, IsWonByPullingEveryLeverAsTheWagonRidesPastTheSwitchboardFromItsStartToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1025));

    // The view sits on the wagon's seat, over the wagon, and sees the
    // switchboard's levers, all still down, with the counter of levers left.
    CObject* wagon = gApp.findObject("05_03_Vagon01");
    ASSERT_NE(wagon, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return gApp.mCameraBoneSource == wagon; }, 300, "the view on the wagon"))
        << player.error();
    player.frames(5);
    const Ogre::Vector3 seat = gApp.mCamera->getDerivedPosition();
    const Ogre::Vector3 body = wagon->getNode()->_getDerivedPosition();
    EXPECT_LT(Ogre::Vector2(seat.x - body.x, seat.y - body.y).length(), 300.0f) << seat << " over " << body;
    EXPECT_GT(seat.z, body.z);
    expectPictureShown("the ride's view");
    EXPECT_TRUE(tq::GamePlayer::overlayShown("Minigame31"));
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(shown(numbered("05_04_az_Rubilnik_", n)));

    // A ride whose time runs out with levers still down fails: the screen
    // goes black, and behind the black the levers and the ride start again;
    // the view comes back once the failure's message has been read.
    {
        sc_05_minigame_25* game = tq::scriptNamed<sc_05_minigame_25>("05_minigame_25");
        ASSERT_NE(game, nullptr);
        const Ogre::Vector3 riding = meanColourIn(0.1f, 0.2f, 0.7f, 0.8f);
        game->elapsed = 56.0f; // the player let the levers go by
        ASSERT_TRUE(player.waitUntil([&] { return game->fadeDirection == 1 && game->fadeAlpha > 0.9f; }, 300,
                                     "the failed ride's fade to black"))
            << player.error();
        keepShot("05_ride_failed");
        const Ogre::Vector3 failed = meanColourIn(0.1f, 0.2f, 0.7f, 0.8f);
        EXPECT_LT(failed.length(), 0.2f * riding.length())
            << "the view is " << failed << " at the failed ride's black, " << riding << " riding; see " << screenshot();
        ASSERT_TRUE(player.waitUntil([&] { return game->running && !game->paused && game->fadeAlpha == 0.0f; }, 900,
                                     "the ride again after its failure"))
            << player.error();
        expectPictureShown("the ride's view after the failure");
        for (int n = 1; n <= 15; ++n)
            EXPECT_TRUE(shown(numbered("05_04_az_Rubilnik_", n)));
    }

    // As the ride begins the switchboard comes in from the right: the first
    // lever in view, the last still ahead.
    RideLook start;
    ASSERT_NO_FATAL_FAILURE(lookAt(1.0f, start));
    EXPECT_TRUE(inView(start.levers.front())) << start.levers.front() << "; see " << screenshot();
    EXPECT_GT(start.levers.front().x, 0.5f) << "the ride begins past the first lever; see " << screenshot();
    EXPECT_GT(start.levers.back().x, 1.0f) << "the last lever is in view as the ride begins; see " << screenshot();

    // Clicked one by one where the player sees them, as the wagon rolls on.
    ASSERT_NO_FATAL_FAILURE(play("levers 05_04_az_Rubilnik_ 15 budget=1800\n"));
    for (int n = 1; n <= 15; ++n)
    {
        CObject* lever = gApp.findObject(numbered("05_04_Rubilnik_", n));
        ASSERT_TRUE(lever && lever->mEntity);
        EXPECT_EQ(lever->mEntity->getSubEntity(1)->getMaterialName(), "05_Rubilnik/05_Rubilnik3") << n;
    }

    // The wagon rolls on the whole ride, the board sliding by to the left,
    // and by its end the first lever is left behind, the last in view.
    RideLook middle, end;
    ASSERT_NO_FATAL_FAILURE(lookAt(30.0f, middle));
    ASSERT_NO_FATAL_FAILURE(lookAt(54.0f, end));
    for (const auto& [before, after] : {std::make_pair(&start, &middle), std::make_pair(&middle, &end)})
    {
        EXPECT_GT(after->wagonX - before->wagonX, 300.0f)
            << "the wagon from " << before->seconds << " to " << after->seconds << " s of the ride";
        for (int n = 1; n <= 15; ++n)
        {
            if (!inView(before->levers[n - 1]) && !inView(after->levers[n - 1]))
                continue;
            EXPECT_LT(after->levers[n - 1].x, before->levers[n - 1].x - 0.15f)
                << "lever " << n << " from " << before->seconds << " to " << after->seconds
                << " s of the ride; see " << screenshot();
        }
    }
    EXPECT_LT(end.levers.front().x, 0.0f) << "the first lever still in view at the ride's end; see " << screenshot();
    EXPECT_TRUE(inView(end.levers.back())) << end.levers.back() << "; see " << screenshot();
    EXPECT_LT(end.levers.back().x, 0.5f) << "the ride ends before the last lever; see " << screenshot();

    // When the ride's time is up the game wins.
    expectWonAndBackInTheRoom("5_25_variable_game_end");
}

TEST_F(PlayedMiniGamesFive, TheSafesSquareIsWonByDraggingTheMissingSymbolsOntoItsCells)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1010));

    // The board in front of the view: the palette, the clues on the grid.
    player.frames(30);
    EXPECT_TRUE(shown("05_06_game_fon"));
    int clues = 0;
    for (int j = 0; j < 17; ++j)
        clues += tq::GamePlayer::var("5_10_variable_" + std::to_string(j)) >= 100;
    EXPECT_GT(clues, 0);
    EXPECT_LT(clues, 16);
    expectPictureShown("the square");

    ASSERT_NO_FATAL_FAILURE(play("square 05_06_game_box_ 05_06_game_box_empty_ 5_10_variable_\n"));
    // Every cell holds a box: the clues and the ones the player laid.
    int boxesShown = 0;
    for (int j = 0; j < 17; ++j)
        boxesShown += shown(numbered("05_06_game_boxm_", j));
    EXPECT_EQ(boxesShown, 16);

    expectWonAndBackInTheRoom("5_10_variable_game_end");
}
} // namespace
