// The tutorial window: a step slides in beside its target, the close button
// and code 100 slide it out, and the step's sender is answered once at the
// end of the fade-out; the check box writes "tutorial_on" at once; the
// highlight follows the cursor; a replaced step answers only the last
// sender; missing targets are warned about.
#include "00/00_tutorial.h"
#include "HeadlessEngine.h"
#include "RealTutorial.h"
#include "SpyNotes.h"
#include "Input.h"
#include "TestSupport.h"

#include <OgreSceneNode.h>
#include <OgreSceneManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_00_tutorial
{
using tq::RecordingScript;
using tq::Calls;
using tq::note;
using tq::notes;


Ogre::OverlayElement* element(const char* name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

const float kTick = 0.05f;

class Tutorial : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gApp.mInput = new CInput(nullptr, -1, std::string());
        gApp.mInput->mCursorX = 0.0f;
        gApp.mInput->mCursorY = 0.0f;
        gApp.mStrings.load("00132", Ogre::UTFString(std::string("Your things are kept in the bag down here.")));
        CVirtualScript::setVarI("tutorial_on", 1);
        CVirtualScript::setConfigI("tutorial_arrow_pos_x", 50);
        CVirtualScript::setConfigI("tutorial_arrow_pos_y", 80);
        iface = engine.addRecorder("00_game_interface");
        tutorial = tq::RealTutorial::add(engine);
        engine.frames(3, kTick);
        script = tq::HeadlessEngine::scriptOf<sc_00_tutorial>(tutorial);
        RecordingScript::calls().clear();
        engine.clearLog();
    }
    void TearDown() override
    {
        delete gApp.mInput;
        gApp.mInput = nullptr;
    }

    /// Puts the cursor inside the rectangle at (x, y) of size (sx, sy).
    static void pointAt(float x, float y, float sx, float sy)
    {
        gApp.mInput->mCursorX = x + sx / 2;
        gApp.mInput->mCursorY = y + sy / 2;
    }

    void click()
    {
        gApp.mInput->mLeftDown = true;
        engine.frame(kTick);
        gApp.mInput->mLeftDown = false;
        engine.frame(kTick);
    }

    tq::TempDir dir;
    tq::HeadlessEngine engine;
    tq::OverlayScope overlays;
    CObject* iface = nullptr;
    CObject* tutorial = nullptr;
    sc_00_tutorial* script = nullptr;
};

TEST_F(Tutorial, StepSlidesInBesideItsTargetAndTheCloseButtonAnswersOnce)
{
    // The window starts hidden after its first frames, answering no one.
    EXPECT_EQ(script->menu.state, 0);
    EXPECT_FALSE(element("MainBorder")->isVisible());

    engine.notify(tutorial, 3, iface); // step 2: the spot from the options
    engine.frames(25, kTick);
    EXPECT_EQ(script->menu.state, 2);
    EXPECT_TRUE(element("MainBorder")->isVisible());
    EXPECT_TRUE(element("TutorialArrow")->isVisible());
    String caption;
    CVirtualScript::overlayGetCaption("tutorialOverlay", "MainBorder", "MainText", caption);
    EXPECT_EQ(caption, "Your things are kept in the bag\ndown here.");
    const float h = 2 * 0.03125f + 0.17f;
    EXPECT_NEAR(element("MainBorder")->getWidth(), 0.43f, 1e-5f);
    EXPECT_NEAR(element("MainBorder")->getHeight(), h, 1e-5f);
    // Left of the target (0.5, 0.8), the arrow mirrored at its right end.
    const float left = 0.5f - 0.43f;
    const float top = 0.8f - (h + 0.06f);
    EXPECT_NEAR(element("MainBorder")->getLeft(), left, 1e-4f);
    EXPECT_NEAR(element("MainBorder")->getTop(), top, 1e-4f);
    EXPECT_EQ(element("TutorialArrow")->getMaterialName(), "TutorialArrowMirror");
    EXPECT_NEAR(element("TutorialArrow")->getLeft(), 0.325f, 1e-5f);
    EXPECT_NEAR(element("TutorialArrow")->getTop(), h - 0.065f, 1e-5f);

    // The check box and the separator stand below the text, the close
    // button at the window's top, its caption where the options put it
    // (their defaults here).
    EXPECT_NEAR(element("TutorialCheckBox1Ball")->getTop(), 2 * 0.03125f + 0.1f, 1e-5f);
    EXPECT_NEAR(element("TutorialLine")->getWidth(), 0.37f, 1e-5f);
    EXPECT_NEAR(element("TutorialSkipButton")->getLeft(), 0.158f, 1e-5f);
    EXPECT_NEAR(element("TutorialSkipButton")->getTop(), -0.015f, 1e-5f);
    EXPECT_NEAR(element("MainOk")->getLeft(), 0.17f, 1e-5f);
    EXPECT_NEAR(element("MainOk")->getTop(), 0.025f, 1e-5f);
    EXPECT_NEAR(element("MainOk2")->getLeft(), 0.167f, 1e-5f);
    EXPECT_NEAR(element("MainOk2")->getTop(), 0.023f, 1e-5f);
    // The close button lights up under the cursor and closes on release.
    pointAt(left + 0.158f, top - 0.015f, 0.125f, 0.083333f);
    engine.frames(2, kTick);
    EXPECT_TRUE(element("MenuLight2")->isVisible());
    click();
    EXPECT_EQ(script->menu.state, 3);
    engine.frames(12, kTick); // 0.7 s since the close
    EXPECT_TRUE(notes("00_game_interface").empty());
    engine.frames(4, kTick);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(3, tutorial)});
    EXPECT_FALSE(element("MainBorder")->isVisible());
    EXPECT_FALSE(element("MenuLight2")->isVisible());
    engine.frames(20, kTick);
    EXPECT_EQ(notes("00_game_interface").size(), 1u);
    EXPECT_EQ(script->step, -1);
}

// A step of more lines moves the separator down under its text; it glides
// there, and frames of uneven length with a hitch of a second on the way
// take it to its place, never past it under the window's edge.
TEST_F(Tutorial, TheSeparatorGlidesUnderALongerTextNeverPastItsPlace)
{
    gApp.mStrings.load("00134", Ogre::UTFString(std::string(
                                    "A longer step: its words fill the window's width more than once, and then "
                                    "once more, so that the separator stands lower beneath them all.")));
    engine.notify(tutorial, 3, iface);
    engine.frames(40, kTick);
    const float from = element("TutorialLine")->getTop();
    engine.notify(tutorial, 5, iface);
    engine.frame(kTick);
    const float to = script->menu.items[script->line].ty;
    ASSERT_GT(to - from, 0.05f);
    for (float dt : {0.01f, 0.1f, 1.0f, 0.03f, 0.1f})
    {
        engine.frame(dt);
        const float top = element("TutorialLine")->getTop();
        EXPECT_TRUE(top >= from - 1e-5f && top <= to + 1e-5f) << dt << ": " << top << " not within " << from
                                                               << " to " << to;
    }
    EXPECT_NEAR(element("TutorialLine")->getTop(), to, 1e-4f);
}

TEST_F(Tutorial, UntickingTheCheckBoxSwitchesTheTutorialOffAtOnce)
{
    engine.notify(tutorial, 4, iface); // step 3: the right edge
    engine.frames(25, kTick);
    const sc_00_tutorial::BORDER& border = script->menu.borders[script->border];
    const sc_00_tutorial::ITEM& box = script->menu.items[script->check_box];
    EXPECT_EQ(box.tick, 1);
    pointAt(border.x + box.x, border.y + box.y, box.tick_sx, box.tick_sy);
    click();
    EXPECT_EQ(CVirtualScript::getVarI("tutorial_on"), 0);
    EXPECT_EQ(script->menu.state, 2);
    engine.frames(10, kTick);
    EXPECT_LT(box.check_amount, 0.01f);
    EXPECT_TRUE(notes("00_game_interface").empty());
    click();
    EXPECT_EQ(CVirtualScript::getVarI("tutorial_on"), 1);
}

TEST_F(Tutorial, HundredClosesOnlyWhatIsShownAndOnlyTheLastStepIsAnswered)
{
    // Stand-in kept: which step is answered is read on a recorder; the
    // in-game interface meets the real window in test_00_ginterface_menus.
    engine.notify(tutorial, 100, iface);
    engine.frames(40, kTick);
    EXPECT_TRUE(notes("00_game_interface").empty());
    EXPECT_FALSE(element("MainBorder")->isVisible());

    CObject* other = engine.addRecorder("other");
    engine.notify(tutorial, 5, iface);
    engine.frames(10, kTick);
    engine.notify(tutorial, 7, other);
    engine.frames(10, kTick);
    // Stand-in kept: as above.
    engine.notify(tutorial, 100, iface);
    engine.frames(40, kTick);
    EXPECT_TRUE(notes("00_game_interface").empty());
    EXPECT_EQ(notes("other"), Calls{note(7, tutorial)});
}

TEST_F(Tutorial, AFullWindowRefusesMorePanelsAndItemsAndStillShowsItsSteps)
{
    sc_00_tutorial::MENU& window = script->menu;
    const int borders = sizeof(window.borders) / sizeof(window.borders[0]);
    const int items = sizeof(window.items) / sizeof(window.items[0]);
    while (window.border_count < borders)
        ASSERT_GE(script->menuAddBorder(0, "tutorialOverlay", "MainBorder"), 0);
    EXPECT_EQ(script->menuAddBorder(0, "tutorialOverlay", "SpareBorder"), -1);
    while (window.item_count < items)
        ASSERT_GE(script->menuAddItem(0, "TutorialLine", 0.0f, 0.0f, 0.0f, 0.0f), 0);
    // Each kind of item is refused alike.
    EXPECT_EQ(script->menuAddItem(0, "SpareItem", 0.0f, 0.0f, 0.0f, 0.0f), -1);
    EXPECT_EQ(script->menuAddTextArea(0, "SpareText", 21, 0.0f, 0.0f), -1);
    EXPECT_EQ(script->menuAddStaticText(0, "SpareStatic", 21, 0.0f, 0.0f), -1);
    EXPECT_EQ(script->menuAddCheckBox(0, "SpareBox", "SpareBall", "TutorialCheckBox2pass", 125, 1, 0.0f, 0.0f,
                                      0.03125f, 0.041667f),
              -1);
    const std::string log = engine.log();
    for (const char* line : {"\nERROR: menu 0 has no room for border [SpareBorder]",
                             "\nERROR: menu 0 has no room for item [SpareItem]",
                             "\nERROR: menu 0 has no room for item [SpareText]",
                             "\nERROR: menu 0 has no room for item [SpareStatic]",
                             "\nERROR: menu 0 has no room for item [SpareBox]"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(window.border_count, borders);
    EXPECT_EQ(window.item_count, items);
    EXPECT_EQ(window.items[script->check_box].element, "TutorialCheckBox1");

    // The window goes on: a step still slides in with its text.
    engine.notify(tutorial, 3, iface);
    engine.frames(25, kTick);
    EXPECT_EQ(window.state, 2);
    EXPECT_TRUE(element("MainBorder")->isVisible());
}

TEST_F(Tutorial, StepWithoutItsObjectWarnsAndStaysOnScreen)
{
    CVirtualScript::setVarI("cur_cam", 1);
    engine.notify(tutorial, 1, iface); // step 0 on camera 1
    engine.frames(25, kTick);
    EXPECT_NE(engine.log().find("\nWARNING: Can't find object [01_az_gazeta04_02_msz] by name!"), std::string::npos);
    const Ogre::OverlayElement* border = element("MainBorder");
    EXPECT_GE(border->getLeft(), 0.0f);
    EXPECT_GE(border->getTop(), 0.0f);
    EXPECT_LE(border->getLeft() + border->getWidth(), 1.0f);
    EXPECT_LE(border->getTop() + border->getHeight(), 1.0f);
}

TEST_F(Tutorial, StepWhoseTargetLiesOffTheScreenKeepsTheWindowOnIt)
{
    // The camera looks down -Z from the origin; each target lies where the
    // step's pointer would carry the window past an edge of the screen.
    Ogre::SceneNode* eye = gApp.mSceneMgr->getRootSceneNode()->createChildSceneNode();
    Ogre::Camera* camera = gApp.mSceneMgr->createCamera("TutorialTestCamera");
    camera->setNearClipDistance(1.0f);
    camera->setAspectRatio(4.0f / 3.0f);
    eye->attachObject(camera);
    gApp.mCamera = camera;
    CObject* target = engine.addObject("01_az_gazeta04_02_msz");
    const struct
    {
        Ogre::Vector3 where;
        const char* what;
    } cases[] = {
        {{-500.0f, 0.0f, -100.0f}, "far left"},
        {{500.0f, 0.0f, -100.0f}, "far right"},
        {{0.0f, 300.0f, -100.0f}, "above"},
        {{0.0f, -300.0f, -100.0f}, "below"},
        {{0.0f, 0.0f, 100.0f}, "behind the camera"},
    };
    CVirtualScript::setVarI("cur_cam", 1);
    for (const auto& c : cases)
    {
        target->getNode()->setPosition(c.where);
        engine.notify(tutorial, 1, iface); // step 0 on camera 1
        engine.frames(25, kTick);
        const Ogre::OverlayElement* border = element("MainBorder");
        EXPECT_GE(border->getLeft(), 0.0f) << c.what;
        EXPECT_GE(border->getTop(), 0.0f) << c.what;
        EXPECT_LE(border->getLeft() + border->getWidth(), 1.0f) << c.what;
        EXPECT_LE(border->getTop() + border->getHeight(), 1.0f) << c.what;
        // Stand-in kept: which step is answered is read on a recorder; the
        // in-game interface meets the real window in test_00_ginterface_menus.
        engine.notify(tutorial, 100, iface);
        engine.frames(25, kTick);
    }
    gApp.mCamera = nullptr;
}
} // namespace test_00_tutorial
