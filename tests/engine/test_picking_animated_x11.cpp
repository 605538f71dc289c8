// Picking of a thing that its skeleton moves, on the game's window under an
// Xvfb of its own: a cabinet's door, a simple animator's rig, slides one
// width aside; the pointer then finds it where it is drawn, from a quarter
// of its way on, and the board it uncovered through the place where it stood.
// ctest: timeout 300
#include "Application.h"
#include "Input.h"
#include "Log.h"
#include "Object.h"
#include "VirtualScript.h"
#include "WindowedGame.h"

#include <OgreBone.h>
#include <OgreColourValue.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <filesystem>

namespace
{
class AnimatedPicking : public tq::WindowedGame
{
protected:
    void SetUp() override
    {
        WindowedGame::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        useDemoRoom(); // its materials colour the door and the board
        std::filesystem::copy_file(TQ_TEST_SOURCE_DIR "/engine/picking_rig.scene", "media/picking_rig.scene");
        Log::captureBegin();
        gApp.readSwitches("-log -nosfx");
        ASSERT_TRUE(gApp.setup());
        gApp.mWindow->getCustomAttribute("WINDOW", &mWindow);
        pump(10);
        gApp.postUnloadScene();
        gApp.postLoadScene("picking_rig.scene");
        pump(10);
        // A scene load hides the view and clears the pick mask and the
        // clicks until the room's scripts start play; here the test does.
        gApp.setCameraByName("rig_view");
        CVirtualScript::setViewportVisibilityMask(0xFFFFFFFFu);
        gApp.setPickMask(1);
        gApp.mInput->setCursor(true);
        mDoor = gApp.findObject("rig_door");
        mBehind = gApp.findObject("rig_behind");
        ASSERT_NE(mDoor, nullptr);
        ASSERT_NE(mBehind, nullptr);
    }
    void TearDown() override
    {
        Log::captureEnd();
        WindowedGame::TearDown();
    }

    /// The object under the pointer put on a world point.
    CObject* hoveredAt(const Ogre::Vector3& world)
    {
        int x = 0, y = 0;
        pixelOf(world, x, y);
        moveTo(x, y);
        return gApp.mHovered;
    }
    /// The colour the window shows at a world point.
    Ogre::ColourValue shownAt(const Ogre::Vector3& world)
    {
        int x = 0, y = 0;
        pixelOf(world, x, y);
        tq::drawLatest();
        return drawnAgain().getColourAt(x, y, 0);
    }
    const char* nameOf(CObject* object) { return object ? object->getNodeName() : "nothing"; }

    /// Frames in which no game time passes: the game reads the pointer and
    /// picks, while every motion stands where it is.
    void hold(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            tq::gameFrame(0.0f);
            tq::pause(5);
        }
    }
    /// The object under the pointer put on a world point, with the game's
    /// time held.
    CObject* hoveredStillAt(const Ogre::Vector3& world)
    {
        int x = 0, y = 0;
        pixelOf(world, x, y);
        EXPECT_TRUE(xdo("mousemove --window " + std::to_string(mWindow) + " " + std::to_string(x) + " " +
                        std::to_string(y)));
        hold(8);
        return gApp.mHovered;
    }
    /// What the player sees: the door's colour at one point, the board's
    /// blue at another.
    void expectDoorAndBoardShown(const Ogre::Vector3& door, const Ogre::Vector3& board,
                                 const Ogre::ColourValue& doorColour)
    {
        const Ogre::ColourValue atDoor = shownAt(door), atBoard = shownAt(board);
        EXPECT_LT(std::abs(atDoor.r - doorColour.r) + std::abs(atDoor.b - doorColour.b), 0.05f)
            << atDoor << " against the door's " << doorColour;
        EXPECT_GT(atBoard.b - atBoard.r, 0.2f) << atBoard << " is not the board's blue";
    }
    /// How far west the door's bone has carried it, in door widths.
    float doorSlidBy()
    {
        return -mDoor->getEntity()->getSkeleton()->getBone(0)->_getDerivedPosition().x;
    }

    CObject* mDoor = nullptr;
    CObject* mBehind = nullptr;
};

TEST_F(AnimatedPicking, ASlidDoorIsFoundWhereItIsDrawnAndTheBoardThroughItsOldPlace)
{
    // The door is one width (100) wide; the board behind it 90.
    const Ogre::Vector3 shut = mDoor->getNode()->_getDerivedPosition();
    const Ogre::Vector3 slid = shut + Ogre::Vector3(-100, 0, 0);
    const Ogre::Vector3 shutWestPart = shut + Ogre::Vector3(-40, 0, 0);

    const Ogre::ColourValue doorColour = shownAt(shut);
    EXPECT_STREQ(nameOf(hoveredAt(shut)), "rig_door");
    EXPECT_STREQ(nameOf(hoveredAt(slid)), "nothing");

    CVirtualScript::sendNotifyByName("rig_door", 100, 0);
    pumpFor(2.0);

    // What the player sees: the door where it slid to, the board where the
    // door stood.
    expectDoorAndBoardShown(slid, shut, doorColour);

    // Where it is drawn now the door is found; through its old place, also
    // where its box still reaches, the board.
    EXPECT_STREQ(nameOf(hoveredAt(slid)), "rig_door");
    EXPECT_STREQ(nameOf(hoveredAt(shut)), "rig_behind");
    EXPECT_STREQ(nameOf(hoveredAt(shutWestPart)), "rig_behind");
    // And a click there reaches the board.
    ASSERT_TRUE(xdo("click 1"));
    pump(8);
    EXPECT_NE(Log::captured().find("\nObject rig_behind MSG_LBUTTONDOWN"), std::string::npos);
    EXPECT_EQ(Log::captured().find("\nObject rig_door MSG_LBUTTONDOWN"), std::string::npos);
}

TEST_F(AnimatedPicking, ADoorAQuarterOfItsWayAsideIsFoundWhereItIsDrawnNotWhereItStood)
{
    // At a quarter of its slide the door's west part stands beyond where the
    // whole door stood, and its east end has uncovered the board's east end.
    const Ogre::Vector3 shut = mDoor->getNode()->_getDerivedPosition();
    const Ogre::Vector3 westPart = shut + Ogre::Vector3(-65, 0, 0);
    const Ogre::Vector3 uncovered = shut + Ogre::Vector3(30, 0, 0);
    const Ogre::ColourValue doorColour = shownAt(shut);

    CVirtualScript::sendNotifyByName("rig_door", 100, 0);
    for (int frame = 0; frame < 30 && doorSlidBy() < 0.25f; ++frame)
        pump(1);
    ASSERT_GE(doorSlidBy(), 0.25f);
    ASSERT_LT(doorSlidBy(), 0.35f) << "the door went past a quarter of its way";

    // What the player sees there: the door's west part, the board's east end.
    expectDoorAndBoardShown(westPart, uncovered, doorColour);

    EXPECT_STREQ(nameOf(hoveredStillAt(westPart)), "rig_door");
    EXPECT_STREQ(nameOf(hoveredStillAt(uncovered)), "rig_behind");
    EXPECT_LT(doorSlidBy(), 0.35f) << "the door moved while the game's time was held";
}
} // namespace
