// The number-wheel panel on the headless engine: its wheels under the
// board group, the plate and the lamp in the room, spies for its close-up
// zone, the interface and the script that lights the plate; the wheels'
// presses come as their pieces send them.
#include "02/02_minigame_18.h"
#include "MiniGameFixture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

namespace
{
using tq::note;
using tq::notes;

// The panel carries the script under test; the zone, by contrast, is only a recorder, and
// notes(kZone) shows what the panel reports to it, such as 555 once solved.
const char* const kPanel = "02_03_az_room_stol_diski_door_mg";
const char* const kZone = "02_03_az_room_stol_diski_door_npm";
const char* const kPlateDigits[] = {"orig_02_plahka_svet/02_nomer1", "orig_02_plahka_svet/02_nomer2",
                                    "orig_02_plahka_svet/02_nomer3"};
const char* const kLampLit = "02_torsher/02_torsher_nl";
const float kTick = 0.1f;

// The V scroll a wheel's texture should stand at for a digit: a tenth per digit, offset by -0.09,
// so 0 gives -0.09, 1 gives -0.19 and 9 gives -0.99.
float number(int digit)
{
    return digit * -0.1f - 0.09f;
}

// Builds the scene by hand rather than through BoardFixture, since the panel is created by its
// zone and not by the mini-game starter.
class Wheels : public ::testing::Test, public tq::ScriptFixture
{
protected:
    void SetUp() override
    {
        // Recorders stand in for the objects the panel talks to, so each message it sends them can
        // be read back with notes().
        for (const char* spy : {kZone, "interface", "00_game_interface", "02_03_scene"})
            engine->addRecorder(spy);
        camera = engine->addObject("Camera");
        board = engine->addObject("02_minigame_18.scene");
        // The lamp gets the two-section mesh so that its section 1 can take the lit material,
        // which the plate tests check with subMaterial(lamp, 1).
        tq::makeSectionsMesh("one.mesh", 1);
        tq::makeSectionsMesh("two.mesh", 2);
        for (int i = 0; i < 3; ++i)
        {
            const std::string name = "02_03_game_number_0" + std::to_string(i);
            // Each wheel has its own material of its own name, and scroll() reads that material's
            // texture unit.
            material(name);
            CObject* wheel = engine->addObject(name, std::string(), board->getNode());
            tq::giveEntity(wheel, "one.mesh");
            wheels.push_back(wheel);
        }
        plate = engine->addObject("02_plahka_svet");
        // plateShown() reads the visibility of the plate node's first attached object, so the
        // billboard set is attached here.
        plate->getNode()->attachObject(gApp.mSceneMgr->createBillboardSet("plate_look"));
        lamp = engine->addObject("02_torsher");
        tq::giveEntity(lamp, "two.mesh");
        material("orig_02_plahka_svet/orig_02_plahka_svet");
        for (const char* digits : kPlateDigits)
        {
            // Each digit material gets a second texture unit: the plate test expects unit 0 to
            // keep its scroll and unit 1 to carry the target digit.
            material(digits);
            Ogre::MaterialManager::getSingleton().getByName(digits)->getTechnique(0)->getPass(0)
                ->createTextureUnitState();
        }
        material(kLampLit, 2);
        engine->frame();
    }

    /// The panel, with a saved state when one is given.
    void create(const std::vector<int>& state = {}, int solved = 0)
    {
        // With no state given, nothing is saved, and the panel draws new targets itself, as the
        // first test relies on.
        if (!state.empty())
            tq::BoardFixture::saveArray(2, 18, state, solved);
        panel = engine->addObject(kPanel, "02_minigame_18.sc");
        engine->frame();
        script = tq::HeadlessEngine::scriptOf<sc_02_minigame_18>(panel);
        ASSERT_NE(script, nullptr);
        // Clears what the recorders saw during creation, so each test's notes start empty.
        tq::RecordingScript::calls().clear();
    }

    // The code a wheel's piece sends on a click: 30000 plus the wheel's index.
    void press(int wheel) { engine->notify(panel, 30000 + wheel); }

    static float scroll(int wheel)
    {
        return unit("02_03_game_number_0" + std::to_string(wheel))->getTextureVScroll();
    }
    bool boardShown() const { return wheels[0]->getEntity()->getVisible(); }
    bool plateShown() const { return plate->getNode()->getAttachedObject(0)->getVisible(); }
    static float plateColour()
    {
        return unit("orig_02_plahka_svet/orig_02_plahka_svet")->getColourBlendMode().colourArg2.r;
    }

    CObject* camera = nullptr;
    CObject* board = nullptr;
    CObject* plate = nullptr;
    CObject* lamp = nullptr;
    CObject* panel = nullptr;
    std::vector<CObject*> wheels;
    sc_02_minigame_18* script = nullptr;
};

TEST_F(Wheels, ANewPanelDrawsItsTargetsAndWaitsDarkUnderTheCamera)
{
    create();
    int solved = -1;
    const std::vector<int> s = tq::BoardFixture::savedArray(2, 18, 7, &solved);
    EXPECT_TRUE(CVirtualScript::isGameEndSet(2, 18));
    EXPECT_EQ(solved, 0);
    // Of the seven saved values, 0..2 are the targets, 3..5 the wheels' digits and 6 the plate's
    // lit flag; a new panel has every wheel on 0 and the plate dark.
    EXPECT_EQ(std::vector<int>(s.begin() + 3, s.end()), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(boardShown());
    EXPECT_EQ(board->getNode()->getParent(), camera->getNode());
    EXPECT_FALSE(plateShown());
    // No tick runs until the panel is shown.
    EXPECT_EQ(panel->mTimers.live, 0);

    // The plate carries eight digits: targets are 0..7, and each occurs.
    std::vector<int> seen(10);
    // One hundred draws give 300 targets, which on average puts about 37 on each of the eight
    // digits, so a digit that never occurs points to a narrowed range rather than chance.
    for (int k = 0; k < 100; ++k)
    {
        script->genData();
        for (int i = 0; i < 3; ++i)
            ++seen[tq::BoardFixture::savedArray(2, 18, 7)[i]];
    }
    EXPECT_EQ(seen[8] + seen[9], 0);
    for (int d = 0; d < 8; ++d)
        EXPECT_GT(seen[d], 0) << d;
}

TEST_F(Wheels, RollingTheWheelsOntoThePlatesDigitsSolvesThePanel)
{
    // Targets 2, 0, 5 and wheels 1, 9, 5: one press each on wheels 0 and 1 (9 rolls on past the
    // wrap to 0) solves it.
    create({2, 0, 5, 1, 9, 5, 0});
    // Code 1 shows the panel; its tick starts from here.
    engine->notify(panel, 1);
    engine->frame(kTick);
    engine->frame(kTick);
    EXPECT_TRUE(boardShown());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tq::subMaterial(wheels[i], 0), "02_03_game_number_0" + std::to_string(i));
    EXPECT_FLOAT_EQ(scroll(0), number(1));
    EXPECT_FLOAT_EQ(scroll(1), number(9));

    press(0);
    press(1);
    engine->frames(3, kTick);
    // Wheel 1 rolls down over the wrap rather than back over all digits.
    EXPECT_GT(scroll(1), -0.12f);
    EXPECT_LT(scroll(1), 0.011f);
    // Wheel 0 is on its digit but still rolling.
    engine->frames(2, kTick);
    EXPECT_TRUE(notes(kZone).empty());
    // The new digits are saved at the press, before the roll has ended and before any report.
    EXPECT_EQ(tq::BoardFixture::savedArray(2, 18, 7)[3], 2);
    EXPECT_EQ(tq::BoardFixture::savedArray(2, 18, 7)[4], 0);

    // The report follows only after 14 ticks in all, once both wheels have stopped exactly on
    // their digits.
    engine->frames(9, kTick);
    EXPECT_EQ(notes(kZone), std::vector<std::string>{note(555, panel)});
    EXPECT_NEAR(scroll(0), number(2), 1e-5f);
    EXPECT_NEAR(scroll(1), number(0), 1e-5f);
    int solved = 0;
    tq::BoardFixture::savedArray(2, 18, 7, &solved);
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(panel->mTimers.live, 0) << "the wheels stop with the solution";
}

TEST_F(Wheels, APressOnARollingWheelRollsOnFromWhereItStands)
{
    // Wheel 2 stands at 3; after four ticks its scroll lies between number(3), -0.39, and
    // number(4), -0.49, with 0.02 of slack.
    create({7, 7, 7, 3, 3, 3, 0});
    engine->notify(panel, 1);
    engine->frame(kTick);
    press(2);
    engine->frames(4, kTick);
    const float midway = scroll(2);
    EXPECT_LT(midway, number(3));
    EXPECT_GT(midway, number(4) - 0.02f);
    // The second press aims at 5 from the current scroll, which number(5), -0.59, confirms after
    // twelve ticks.
    press(2);
    engine->frame(0.016f);
    EXPECT_NEAR(scroll(2), midway, 0.02f) << "no jump back to the last digit";
    engine->frames(12, kTick);
    EXPECT_NEAR(scroll(2), number(5), 1e-5f);
    EXPECT_EQ(script->wheels[2].digit, 5);

    // A press for a wheel the panel does not have changes nothing.
    press(7);
    engine->frame(kTick);
    EXPECT_NE(engine->log().find("press on wheel 7"), std::string::npos);
}

TEST_F(Wheels, WheelsSetBeforehandSolveWhenShownAndEveryShowingReports)
{
    // The wheels already match their targets, so only showing the panel is needed to solve it.
    create({4, 1, 6, 4, 1, 6, 0});
    engine->frames(3, kTick);
    EXPECT_TRUE(notes(kZone).empty()) << "not while the panel is hidden";
    engine->notify(panel, 1);
    engine->frames(3, kTick);
    EXPECT_EQ(notes(kZone).size(), 1u);

    // Hiding with code 2 and showing again gives a second report, so a report is sent at each
    // showing and not only the first.
    engine->notify(panel, 2);
    engine->frame(kTick);
    EXPECT_FALSE(boardShown());
    engine->notify(panel, 1);
    engine->frames(3, kTick);
    EXPECT_EQ(notes(kZone).size(), 2u);
}

// The panel is its zone's: the frame's start, close, save, pause and the
// result's echo are not its codes, and hiding it saves nothing (the wheels
// save at every press).
TEST_F(Wheels, TheFramesCodesAreNotThePanelsAndHidingSavesNothing)
{
    engine->addRecorder("00_minigame_starter");
    create({4, 1, 6, 0, 0, 0, 0});
    for (int code : {1200, 1100, 1300, 2000, 1400, 1500})
    {
        SCOPED_TRACE(code);
        engine->notify(panel, code);
        engine->frames(2, kTick);
        EXPECT_FALSE(boardShown());
        EXPECT_EQ(panel->mTimers.live, 0);
        EXPECT_TRUE(notes("interface").empty());
        EXPECT_TRUE(notes("00_minigame_starter").empty());
    }
    engine->notify(panel, 1);
    engine->frames(2, kTick);
    ASSERT_TRUE(boardShown());
    // Not a pause: the wheels go on rolling.
    engine->notify(panel, 1400);
    press(0);
    engine->frames(3, kTick);
    EXPECT_NE(scroll(0), number(0));
    // A state written behind the panel's back stays as it is when the
    // panel hides, and so does one that 1300 would have saved.
    tq::BoardFixture::saveArray(2, 18, {4, 1, 6, 7, 7, 7, 0}, 0);
    engine->notify(panel, 1300);
    engine->notify(panel, 2);
    engine->frames(2, kTick);
    EXPECT_FALSE(boardShown());
    EXPECT_EQ(tq::BoardFixture::savedArray(2, 18, 7)[3], 7);
}

TEST_F(Wheels, ThePlateLightsInTwoSecondsAndAnswersItsRequester)
{
    create({3, 6, 1, 0, 0, 0, 0});
    EXPECT_FALSE(plateShown());
    // Sent as from 02_03_scene, which the panel answers once the glow is full.
    engine->notify(panel, 100, gApp.findObject("02_03_scene"));
    engine->frame(kTick);
    EXPECT_TRUE(plateShown());
    // The plate shows its targets in eighths of its texture: 3, 6 and 1 give 0.375, 0.75 and
    // 0.125.
    const float digits[] = {0.375f, 0.75f, 0.125f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(unit(kPlateDigits[i])->getTextureVScroll(), 0.0f) << "unit 0 keeps its place";
    for (int i = 0; i < 3; ++i)
    {
        Ogre::TextureUnitState* digitsUnit =
            Ogre::MaterialManager::getSingleton().getByName(kPlateDigits[i])->getTechnique(0)->getPass(0)
                ->getTextureUnitState(1);
        EXPECT_FLOAT_EQ(digitsUnit->getTextureVScroll(), digits[i]);
    }
    EXPECT_EQ(tq::subMaterial(lamp, 1), kLampLit);
    EXPECT_EQ(tq::BoardFixture::savedArray(2, 18, 7)[6], 1);

    engine->frames(10, kTick);
    // After 1.1 s of a two-second glow the colour is near half, and the lamp's alpha follows the
    // plate's colour exactly.
    EXPECT_NEAR(plateColour(), 0.5f, 0.06f);
    EXPECT_NEAR(unit(kLampLit, 1)->getAlphaBlendMode().alphaArg2, plateColour(), 1e-6f);
    EXPECT_TRUE(notes("02_03_scene").empty());
    engine->frames(12, kTick);
    EXPECT_FLOAT_EQ(plateColour(), 1.0f);
    // The requester receives 100 back only once the colour reaches 1.
    EXPECT_EQ(notes("02_03_scene"), std::vector<std::string>{note(100, panel)});
    EXPECT_EQ(panel->mTimers.live, 0);
}

TEST_F(Wheels, APanelCreatedWithItsPlateLitLightsItAgain)
{
    // The lit flag is already 1, so the plate and lamp light at creation and glow to full, but no
    // requester exists to answer.
    create({3, 6, 1, 0, 0, 0, 1});
    EXPECT_TRUE(plateShown());
    EXPECT_EQ(tq::subMaterial(lamp, 1), kLampLit);
    engine->frames(25, kTick);
    EXPECT_FLOAT_EQ(plateColour(), 1.0f);
    EXPECT_TRUE(notes("02_03_scene").empty());
    EXPECT_EQ(panel->mTimers.live, 0);
}

TEST_F(Wheels, HintTheTipsAnswerAndDamagedDigits)
{
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    // Damaged values are brought into range: target 9 becomes 1 in the plate's eight digits, and
    // wheel digits 12 and -3 become 2 and 7 in ten.
    create({9, 2, 3, 12, -3, 3, 0});
    engine->notify(panel, 1);
    engine->frames(2, kTick);
    EXPECT_EQ(notes("interface"), std::vector<std::string>{note(16034, panel)});
    EXPECT_EQ(script->saved[0], 1);
    EXPECT_EQ(script->wheels[0].digit, 2);
    EXPECT_EQ(script->wheels[1].digit, 7);
    EXPECT_NE(engine->log().find("saved digit 12 at 3"), std::string::npos);

    // After 2010 and 26034, the interface gets a second note and the game interface receives 3.
    engine->notify(panel, 2010);
    engine->notify(panel, 26034);
    engine->frames(2, kTick);
    EXPECT_EQ(notes("interface").size(), 2u);
    EXPECT_EQ(notes("00_game_interface"), std::vector<std::string>{note(3, panel)});
}
} // namespace
