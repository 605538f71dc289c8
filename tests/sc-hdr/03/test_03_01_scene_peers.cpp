// The hall scene of location 3 with the scripts it meets in the game, all
// real: the in-game interface running the plan's rows of the scene (the cut
// scene, then the fade to black of its ending), the loader, the dialog
// player, the menu's box that confirms a skip and the butler's keeper
// "03_04_scene", which puts him back as his story state says once the hall
// is cleared.  The scene asks the loader
// for a black screen of its own half way; a skip confirmed while that fade
// runs sends the plan's own request for black into it.
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "03/03_01_scene.h"
#include "03/03_04_scene.h"
#include "RealInterface.h"
#include "RealLoader.h"
#include "SceneFixture.h"

#include <Overlay/OgreOverlaySystem.h>

#include <functional>

namespace
{
using GI = sc_00_ginterface;

const float kDt = 0.05f;

class HallWithPeers : public tq::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        gApp.mOverlaySystem = new Ogre::OverlaySystem();
        CVirtualScript::setConfigI("game_state", 100);
        CVirtualScript::setConfigI("load_from_save", 0);
        CVirtualScript::setVarI("cur_loc", 7); // no plan of its own: the rows are added below
        CVirtualScript::setVarI("tutorial_on", 0);
        gApp.mCheats = false;
        // Told only: none of them answers anything in this scene.
        spies({"01_cam_move", "00_movies", "00_sfx_env", "00_hint", "journal", "01_01_scene_ds"});

        loader = tq::RealLoader::add(engine);
        menu = tq::RealInterface::add(engine, 100);
        hero = actor("01_hero_dress", {}, {"dress_worry_static_02", "static_01", "dialog_01", "rot_01"});
        butler = actor("10_butler", {}, {"walk", "static", "dialog", "dlg", "static_01", "worry_static_01", "worry_static_02"});
        lord = actor("02_lord", {}, {"stupenki_vniz", "static", "dialog", "dlg"});
        hall = prop("03_01_scene", "03_01_scene.sc");
        for (const char* name : {"03_04_gun01", "10_butler_shpric", "10_butler_shpric2", "03_verevka_butler_01",
                                 "03_verevka_butler_02"})
            prop(name);
        prop("03_04_scene", "03_04_scene.sc");
        engine.addObject("02_dialogs", "02_dialogs.sc");
        CObject* ginterface = prop("00_game_interface", "00_ginterface.sc");
        engine.frames(4, kDt);
        gi = tq::HeadlessEngine::scriptOf<GI>(ginterface);
        ASSERT_NE(gi, nullptr);

        // The plan's rows of the scene, as location 3 has them, and a last
        // row that shows the thread went on.
        gi->threadAdd();
        gi->taskAddCutScene3("03_01_scene", 100, 2, 1);
        gi->taskAddSetParam("hall_done", 1);
        engine.notify(ginterface, 555);
        engine.notify(ginterface, 550);
        engine.frames(2, kDt);
    }

    sc_00_loader* fader() { return tq::HeadlessEngine::scriptOf<sc_00_loader>(loader); }

    /// Frames until the condition holds (false when it never did).
    bool until(const std::function<bool()>& condition, float seconds = 40.0f)
    {
        for (float t = 0.0f; t < seconds; t += kDt)
        {
            if (condition())
                return true;
            engine.frame(kDt);
        }
        return condition();
    }

    /// The player reads each line of a dialog for a second and clicks on.
    void readLines()
    {
        if (CVirtualScript::getConfigI("is_dialog_start") == 1)
        {
            engine.frames(20, kDt);
            mInput->mCursorX = 0.02f;
            mInput->mCursorY = 0.02f;
            tq::RealInterface::click(engine);
        }
        else
            engine.frame(kDt);
    }

    CObject* loader = nullptr;
    CObject* menu = nullptr;
    CObject* hall = nullptr;
    CAnimatableObject* hero = nullptr;
    CAnimatableObject* butler = nullptr;
    CAnimatableObject* lord = nullptr;
    GI* gi = nullptr;
};

TEST_F(HallWithPeers, ASkipDuringTheScenesOwnFadeGetsItsBlackAfterItAndPlayGoesOn)
{
    ASSERT_EQ(gi->playMode, 3) << "the cut scene did not start";
    // The player asks to skip while the butler still talks; the box waits
    // for an answer while the scene plays on under it.
    gi->menuItemOnPress(3, GI::ID_SKIP);
    tq::RealInterface::settle(engine);
    ASSERT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(menu)->mDialogKind, 2) << "no skip box";

    // The butler has walked out: the scene's own fade to black begins.
    ASSERT_TRUE(until([&] {
        readLines();
        return fader()->state == 2 && fader()->requester == hall->getHandle();
    })) << "the scene never asked for its black";

    // Yes, at once: the interface's row asks for black while the scene's
    // fade still runs.  It waits, and is served when that fade has ended.
    tq::RealInterface::answer(engine, true);
    EXPECT_NE(engine.log().find("\nWARNING: 00_loader: code 101 waits for the running fade-out"), std::string::npos);

    // The interface's black comes, its ending rows run, and play goes on
    // with the picture back and the hall cleared.
    ASSERT_TRUE(until([&] { return CVirtualScript::getVarI("hall_done") == 1; }, 10.0f)) << "the plan stopped";
    ASSERT_TRUE(until([&] { return fader()->alpha == 0.0f && fader()->state == 0; }, 10.0f))
        << "the screen stayed black";
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(CVirtualScript::getConfigI("loader_notify"), 0);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_FALSE(shown("02_lord"));
    EXPECT_FALSE(shown("01_hero_dress"));
    // The keeper has put the butler back where he stands before his story
    // goes on, in his idle loop.
    EXPECT_TRUE(shown("10_butler"));
    EXPECT_NEAR(butler->getNode()->getPosition().x, 563.21f, 1e-3f);
    EXPECT_EQ(butler->mLoop, 1);
    EXPECT_EQ(fader()->pending.code, 0);
}
} // namespace
