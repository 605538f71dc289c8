// The opening of location 1 with every script of it real: the in-game
// interface running the location's own plan, the loader's fades, the
// prologue (07_01_scene) with its camera flight and the title, the call
// (01_01_scene) with the hero's walk, the phones and the professor's
// picture, the dialog player, the camera mover on a camera rig whose
// flights take a second, and the menu's yes/no box that confirms a skip.
// The player plays it through, or skips it at each of its steps; either
// way play starts at the yard's second camera and stays there.
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "02/02_cam_move.h"
#include "RealInterface.h"
#include "RealLoader.h"
#include "SceneFixture.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>

namespace
{
using GI = sc_00_ginterface;

const float kDt = 0.05f;

class Opening : public tq::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        gApp.mOverlaySystem = new Ogre::OverlaySystem();
        CVirtualScript::setConfigI("game_state", 100);
        CVirtualScript::setConfigI("load_from_save", 0);
        CVirtualScript::setVarI("cur_loc", 1);
        CVirtualScript::setVarI("tutorial_on", 0);
        gApp.mCheats = false;
        // Told only: none of them answers anything in the opening.
        spies({"00_movies", "00_sfx_env", "00_hint", "journal", "07_papirus", "01_01_scene_ds", "01_fon_01",
               "07_tolvane1_01_bb"});

        loader = tq::RealLoader::add(engine, 100);
        menu = tq::RealInterface::add(engine, 100);
        addTitle();
        addCameraMover();
        addPrologue();
        addCall();
        dialogs = engine.addObject("02_dialogs", "02_dialogs.sc");
        ginterface = prop("00_game_interface", "00_ginterface.sc");
        engine.frames(4, kDt);
        gi = tq::HeadlessEngine::scriptOf<GI>(ginterface);
        mover = tq::HeadlessEngine::scriptOf<sc_02_cam_move>(gApp.findObject("01_cam_move"));
        ASSERT_NE(gi, nullptr);
        ASSERT_NE(mover, nullptr);

        // The loading window waits for the player's click; play starts.
        click(0.5f, 0.5f);
        for (int i = 0; i < 100 && gi->started == 0; ++i)
            engine.frame(kDt);
        ASSERT_EQ(gi->started, 1);
    }

    void addTitle()
    {
        // A text-area template needs a font, which the headless engine
        // cannot load: a panel template gives the lines their defaults.
        Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", "Comment", true);
        for (const char* name : {"00_title", "00_title/text1", "00_title/text2", "00_title/text3"})
            material(name);
        prop("00_title", "00_title.sc", {{"pos_y", "0.1"}, {"size", "0.8"}});
    }

    /// A camera animation "a" of the rig's bone, as long as the game's.
    static void flight(const std::string& name, float seconds)
    {
        Ogre::SkeletonPtr skel = Ogre::SkeletonManager::getSingleton().create(name, "General", true);
        Ogre::Bone* root = skel->createBone("root", 0);
        root->addChild(skel->createBone("00_anim_cam_bone", 1));
        skel->setBindingPose();
        Ogre::NodeAnimationTrack* track = skel->createAnimation("a", seconds)->createNodeTrack(1, skel->getBone(1));
        track->createNodeKeyFrame(0.0f);
        track->createNodeKeyFrame(seconds)->setTranslate(vec3(0.0f, 0.0f, 50.0f));
    }

    /// The mover on a rig with the camera bone, and the camera animations
    /// of the opening.
    void addCameraMover()
    {
        skeleton("01_cam_move.skeleton", {"00_anim_cam_bone"}, {});
        skinnedMesh("01_cam_move.mesh", "01_cam_move.skeleton");
        flight("00_anim_cam_07_02.skeleton", 5.0f);
        flight("00_anim_cam_01_01.skeleton", 4.0f);
        flight("00_anim_cam_01_02.skeleton", 4.0f);
        for (int room = 1; room <= 2; ++room)
            for (int cam : {1, 2, 3, 4, 20, 21, 22, 23})
            {
                char name[32];
                std::snprintf(name, sizeof(name), "01_%02d_Camera%02d", room, cam);
                engine.addObject(name)->getNode()->setPosition(100.0f * room, 10.0f * cam, 0.0f);
            }
        engine.addObject("Camera");
        CObject* rig = engine.addObject("01_cam_move", "02_cam_move.sc");
        rig->mEntity = gApp.mSceneMgr->createEntity("01_cam_move", "01_cam_move.mesh");
        rig->getNode()->attachObject(rig->mEntity);
    }

    void addPrologue()
    {
        actor("08_priest", {}, {"hrenovina"});
        rig("07_hrenovina");
        prop("07_tolvane1_01");
        prop("Spot_hrenovina");
        material("07_hrenovina/hrenovina2");
        material("07_hrenovina/zelen");
        prop("07_01_scene", "07_01_scene.sc");
    }

    void addCall()
    {
        hero = actor("01_hero", {"01_hero_Bip01_R_Hand"},
                     {"static", "walk", "take_phone", "phone_static", "phone_dlg", "rot_static", "rot_01"});
        professor = actor("03_professor", {"03_prof_Bip01_R_Hand"},
                          {"static", "phone_static", "phone_dlg", "phone_worry", "rot", "rot_static"});
        material("01_01_professor_plane", 2);
        renderTexture("01_04_rtt");
        prop("01_01_professor_plane");
        prop("01_telefon");
        prop("01_telefon2");
        engine.addObject("CameraRtt");
        engine.addObject("01_01_Camera_prof_01");
        engine.addObject("01_01_Camera_prof_02");
        group = engine.addObject("01_01_scene.scene");
        prop("01_prof_fon", "", {}, group->getNode());
        prop("01_prof_stena", "", {}, group->getNode());
        prop("01_01_scene", "01_01_scene.sc");
    }

    /// A press and release at (x, y), a frame each.
    void click(float x, float y)
    {
        mInput->mCursorX = x;
        mInput->mCursorY = y;
        mInput->mLeftDown = true;
        engine.frame(kDt);
        mInput->mLeftDown = false;
        engine.frame(kDt);
    }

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

    /// The player presses the skip button; the menu's box asks him.
    void pressSkip()
    {
        const GI::__MENU_ITEM& button = gi->menus[3].items[GI::ID_SKIP];
        ASSERT_NE(button.showState, 0) << "no skip button";
        click(button.main.scrPos.x + button.main.scrSize.x / 2, button.main.scrPos.y + button.main.scrSize.y / 2);
        tq::RealInterface::settle(engine);
        ASSERT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(menu)->mDialogKind, 2) << "no skip box";
    }

    /// The player reads each line of a dialog for a second and clicks on,
    /// in a corner of the view.
    void readLines()
    {
        if (CVirtualScript::getConfigI("is_dialog_start") == 1)
        {
            engine.frames(20, kDt);
            click(0.02f, 0.02f);
        }
        else
            engine.frame(kDt);
    }

    /// Play has begun: the opening's thread went past its last scene.
    static bool playing() { return heard("00_sfx_env", 5009); }
    static bool heard(const std::string& spy, int code)
    {
        for (const std::string& call : tq::RecordingScript::callsOf(spy))
            if (call.rfind("ON_NOTIFY(" + std::to_string(code) + ",", 0) == 0)
                return true;
        return false;
    }
    bool titleShown() const
    {
        Ogre::Overlay* title = Ogre::OverlayManager::getSingleton().getByName("TitleOverlay");
        return title && title->isVisible();
    }
    static int var(const char* key) { return CVirtualScript::getVarI(key); }

    /// What the player sees once play has begun, and that it holds.
    void expectPlayAtTheYardsSecondCamera()
    {
        for (int second = 0; second < 2; ++second)
        {
            SCOPED_TRACE(second == 0 ? "at once" : "twenty seconds later");
            EXPECT_EQ(gi->playMode, 1);
            EXPECT_EQ(var("cur_room"), 1);
            EXPECT_EQ(var("cur_cam"), 2);
            EXPECT_EQ(var("is_camera_moving"), 0);
            EXPECT_FALSE(titleShown());
            EXPECT_FALSE(shown("01_hero"));
            EXPECT_FALSE(shown("03_professor"));
            EXPECT_EQ(group->getNode()->getParent(), gApp.mSceneMgr->getRootSceneNode());
            EXPECT_EQ(CVirtualScript::getConfigI("is_dialog_start"), 0);
            EXPECT_FALSE(tq::RealLoader::black(loader));
            EXPECT_TRUE(mInput->cursorOn());
            // The prologue's rise and glow ended with it.
            EXPECT_EQ(gApp.findObject("07_01_scene")->mTimers.live, 0);
            gApp.mSceneMgr->_applySceneAnimations();
            EXPECT_TRUE(gApp.findObject("01_cam_move")
                            ->getNode()
                            ->_getDerivedPosition()
                            .positionEquals(gApp.findObject("01_01_Camera02")->getNode()->getPosition(), 0.01f));
            engine.frames(400, kDt);
        }
    }

    CObject* loader = nullptr;
    CObject* menu = nullptr;
    CObject* dialogs = nullptr;
    CObject* ginterface = nullptr;
    CObject* group = nullptr;
    CAnimatableObject* hero = nullptr;
    CAnimatableObject* professor = nullptr;
    GI* gi = nullptr;
    sc_02_cam_move* mover = nullptr;
};

TEST_F(Opening, PlayedThroughItStartsPlayAtTheYardsSecondCamera)
{
    // The prologue answers the interface at the end of its title; the
    // interface then covers the view with the loader's black.
    ASSERT_TRUE(until([&] { return titleShown(); })) << "no title";
    EXPECT_EQ(gi->playMode, 3);
    ASSERT_TRUE(until([&] { return gi->playMode == 4; })) << "the prologue never answered";
    ASSERT_TRUE(until([&] { return tq::RealLoader::black(loader); }, 5.0f)) << "no black after the prologue";
    ASSERT_TRUE(until([&] {
        readLines();
        return playing();
    }, 120.0f)) << "play never began";
    expectPlayAtTheYardsSecondCamera();
}

// Each step of the opening, by what the player sees when he skips, and
// each way of answering the box that asks whether to skip.
enum Answer
{
    kYes,      ///< yes at once
    kNo,       ///< no: the opening plays on
    kYesLate,  ///< the box stays up for six seconds, then yes
    kTwice,    ///< the skip button pressed again under the box, then yes
    kYesAtPlay, ///< the box stays up until play has begun, then yes
    kPressing,  ///< the box never answered: the skip button pressed again
                ///< every two seconds while it is shown, and no line read
};

class OpeningSkipped : public Opening, public ::testing::WithParamInterface<std::tuple<int, Answer>>
{
};

TEST_P(OpeningSkipped, PlayStartsAtTheYardsSecondCamera)
{
    const auto flying = [&](int code) { return mover->lastCode == code && var("is_camera_moving") == 1; };
    const std::function<bool()> moments[] = {
        [&] { return flying(10702) && gi->interfaceActive == 1; },         // the prologue's flight
        [&] { return titleShown(); },                                      // the title
        [&] { return hero->isRunning() && shown("01_hero"); },             // the hero's walk
        [&] { return var("cur_cam") == 20; },                              // the phones
        [&] { return flying(10102); },                                     // the picture's flight
        [&] { return CVirtualScript::getConfigI("is_dialog_start") == 1; }, // the call
        [&] { return var("cur_cam") == 21; },                              // the professor, closer
    };
    ASSERT_TRUE(until([&] {
        readLines();
        return moments[std::get<0>(GetParam())]();
    })) << "the moment never came";
    pressSkip();
    const Answer answer = std::get<1>(GetParam());
    if (answer == kYesLate)
        until([&] {
            readLines();
            return false;
        }, 6.0f);
    if (answer == kTwice)
        pressSkip();
    if (answer == kYesAtPlay)
    {
        ASSERT_TRUE(until([&] {
            readLines();
            return playing();
        }, 60.0f)) << "play never began under the box";
    }
    if (answer == kPressing)
    {
        // Each press reaches the dialog's line as well and moves it on; the
        // box goes with the end of the scene.
        ASSERT_TRUE(until([&] {
            const GI::__MENU_ITEM& button = gi->menus[3].items[GI::ID_SKIP];
            if (button.showState != 0)
                click(button.main.scrPos.x + button.main.scrSize.x / 2,
                      button.main.scrPos.y + button.main.scrSize.y / 2);
            engine.frames(40, kDt);
            return playing();
        }, 60.0f)) << "play never began";
        tq::RealInterface::settle(engine);
        EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(menu)->mMenus[sc_00_interface::MENU_DIALOG].state, 0);
    }
    else
        tq::RealInterface::answer(engine, answer != kNo);
    // A call skipped goes straight to its closing fade; a prologue skipped
    // leaves the call to be played.
    const bool callSkipped = answer != kNo && answer != kPressing && std::get<0>(GetParam()) >= 2;
    ASSERT_TRUE(until([&] {
        readLines();
        return playing();
    }, callSkipped ? 5.0f : 60.0f)) << "play never began";
    expectPlayAtTheYardsSecondCamera();
}

const char* const kMomentNames[] = {"PrologueFlight", "Title", "HerosWalk", "Phones", "PictureFlight", "Call",
                                    "ProfessorCloser"};
const char* const kAnswerNames[] = {"Yes", "No", "YesLate", "Twice", "YesAtPlay", "Pressing"};
INSTANTIATE_TEST_SUITE_P(AtEachStep, OpeningSkipped,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Values(kYes, kNo, kYesLate, kTwice, kYesAtPlay, kPressing)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Answer>>& info) {
                             return std::string(kMomentNames[std::get<0>(info.param)]) +
                                    kAnswerNames[std::get<1>(info.param)];
                         });
} // namespace
