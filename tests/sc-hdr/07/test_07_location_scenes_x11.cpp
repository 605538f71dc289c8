// The scenes of location 7 loaded by the real game under Xvfb, through the
// loader as the game asks for them: each visit of the story's frame, chosen
// by the game variable "flashback", with its cut scene played on it, and
// each mini-game scene that the main menu starts on its own.  Every load
// logs no missing object or resource, no exception and no error, every node
// it binds to a script runs that script, no shown thing of a visit carries
// every visibility flag, and the window shows a picture
// (many colours), not the black of a load or one flat colour.  The gem's
// glow of both prologues (location 1's and the visit's) and the things in
// the hero's hand of the finale are looked for in the picture.
// ctest: timeout 1200
#include "LocationRoomsFixture.h"

#include "00/00_minigame_starter.h"
#include "06/06_10_scene.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>

namespace
{
class LocationSeven : public tq::LocationRooms
{
protected:
    /// The loader asked for a scene by its code, as a script would; then
    /// the scene loaded and its fade-in over.
    void load(int code, const std::string& scene)
    {
        CObject* loader = gApp.findObject("00_loader");
        ASSERT_NE(loader, nullptr) << "the scene before " << scene << " has no loader";
        player.logFault();
        mLogFrom = Log::captured().size();
        CVirtualScript::sendNotify(loader->getHandle(), 0, code);
        const std::string loaded = "Scene " + scene + " loaded";
        ASSERT_TRUE(player.waitUntil([&] { return Log::captured().find(loaded, mLogFrom) != std::string::npos; },
                                     3000, loaded))
            << player.error();
        // A visit of the story's frame waits on the loading window for a
        // key or click, as every location does; a mini-game scene does not.
        ASSERT_TRUE(player.waitUntil([&] {
            player.clickAt(0.02f, 0.02f);
            return !tq::GamePlayer::overlayShown("loadingWindow");
        }, 600, "the loading window's end")) << player.error();
        player.frames(90);
        expectEveryBoundScriptCreated(scene);
        EXPECT_EQ(mMissing.lines, "") << scene << " names resources that the data lacks";
        mMissing.lines.clear();
    }

    void expectPicture(const std::string& when)
    {
        const int colours = coloursIn(0.1f, 0.1f, 0.9f, 0.8f);
        // The rooms' flat looks give a scene of a few objects six colours
        // or more; a load's black, the sky or one wall give one or two.
        EXPECT_GE(colours, 6) << when << ": " << colours << " colours; see " << screenshot();
        if (const char* keep = std::getenv("TQ_SHOTS"))
        {
            unsigned long window = 0;
            gApp.mWindow->getCustomAttribute("WINDOW", &window);
            std::string name = when;
            for (char& c : name)
                if (c == ' ' || c == ',')
                    c = '_';
            tq::keepWindowPicture(window, keep + ("/" + name + ".png"));
        }
    }

    /// The prologue (07_01_scene) is playing: when its gem's glow flashes up,
    /// in the flight's view, it stands at the gem before the machine and
    /// lights a patch of the picture that a player sees.
    void expectPrologueGlowSeenWhenItFlashes(const std::string& shot)
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasBillboardSet("07_tolvane1_01_bb"));
        Ogre::BillboardSet* glow = gApp.mSceneMgr->getBillboardSet("07_tolvane1_01_bb");
        ASSERT_TRUE(player.waitUntil([&] { return glow->getVisible(); }, 40 * 30, "the gem's flash")) << player.error();
        player.frames(2);
        keepShot(shot);
        const vec3 at = glow->getParentSceneNode()->_getDerivedPosition();
        const vec3 gem = boundsOf("07_tolvane1_01").getCenter();
        EXPECT_LT(at.distance(gem), 30.0f) << "the glow is at " << at << ", the gem at " << gem;
        const Ogre::Vector2 where = onScreen(at);
        EXPECT_TRUE(where.x > 0.1f && where.x < 0.9f && where.y > 0.1f && where.y < 0.9f)
            << "the glow is out of the flight's view, at " << where << "; see " << screenshot();
        const int lit = pixelsDrawnBy(glow);
        EXPECT_GE(lit, pixelsSeenByEye()) << "the gem's glow lights " << lit << " pixels; see " << screenshot();
    }
    /// A cut scene started as the game interface's task starts it, and
    /// played a while: clicks end its dialog lines.
    void playCutScene(const char* script)
    {
        CObject* scene = gApp.findObject(script);
        ASSERT_NE(scene, nullptr) << script;
        CVirtualScript::sendNotify(scene->getHandle(), 0, 100);
        for (int i = 0; i < 25; ++i)
        {
            player.clickAt(0.02f, 0.02f);
            player.frames(30);
        }
    }
};

TEST_F(LocationSeven, EveryVisitOfTheStorysFrameLoadsWithEveryObjectItsCutScenesNameAndShowsItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    struct Visit
    {
        int flashback;
        std::vector<const char*> cutScenes; ///< played in this order
    };
    const Visit visits[] = {
        {0, {}},
        {1, {"07_01_scene"}},
        {2, {"07_02_scene"}},
        {3, {"07_03_scene"}},
        {4, {"07_04_scene"}},
        // The finale and then the ending; the ending leaves the game's state
        // at the main menu's, so it comes last.
        {5, {"06_10_scene", "07_05_scene"}},
    };
    for (const Visit& visit : visits)
    {
        char scene[48];
        std::snprintf(scene, sizeof(scene), "07_location_start_%02d.scene", visit.flashback);
        SCOPED_TRACE(scene);
        CVirtualScript::setVarI("flashback", visit.flashback);
        ASSERT_NO_FATAL_FAILURE(load(1007, scene));
        EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 7);
        EXPECT_EQ(faults(), "");
        EXPECT_EQ(shownInEveryView(), "") << scene << ": shown things that carry every flag";
        expectPicture(std::string(scene) + " on arrival");
        for (const char* cutScene : visit.cutScenes)
        {
            ASSERT_NO_FATAL_FAILURE(playCutScene(cutScene));
            EXPECT_EQ(faults(), "");
            expectPicture(std::string(scene) + " during " + cutScene);
        }
    }
}

// The things that the finale hangs on hands keep no scale of their node: a
// crystal or gem made a unit across would be a centimetre in the hero's
// hand.  When the dialog after the shot brings them (its step 300), the
// close-up on his hand shows each over a patch a player sees.
TEST_F(LocationSeven, TheCrystalAndTheGemInTheHerosHandAreSeenInTheFinalesCloseUp)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    CVirtualScript::setVarI("flashback", 5);
    ASSERT_NO_FATAL_FAILURE(load(1007, "07_location_start_05.scene"));
    CObject* finale = gApp.findObject("06_10_scene");
    ASSERT_NE(finale, nullptr);
    CVirtualScript::sendNotify(finale->getHandle(), 0, 100);
    player.frames(30);
    CVirtualScript::sendNotify(finale->getHandle(), 0, sc_06_10_scene::kKristal);
    ASSERT_TRUE(cutToCamera(7, 28)) << player.error();
    player.frames(10);
    keepShot("finale_hand_close_up");
    for (const char* thing : {"06_07_hero_kristall", "06_07_tolvane_bb"})
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasEntity(thing)) << thing;
        Ogre::Entity* entity = gApp.mSceneMgr->getEntity(thing);
        EXPECT_TRUE(entity->isParentTagPoint()) << thing << " hangs on no bone";
        EXPECT_GE(pixelsDrawnBy(entity), pixelsSeenByEye())
            << thing << " is hardly seen in the hero's hand; see " << screenshot();
    }
}

// Both prologues, location 1's that its plan plays first and the story's
// frame's visit: the scene sets its gem's glow at a place of the world,
// which the court's layout puts at the gem before the machine, and flashes
// it 13 s into the machine's green light, while the flight still looks on.
TEST_F(LocationSeven, EachProloguesGemGlowIsSeenAtTheGemWhenItFlashes)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    {
        SCOPED_TRACE("location 1");
        ASSERT_NO_FATAL_FAILURE(load(1001, "01_location_start.scene"));
        expectPrologueGlowSeenWhenItFlashes("01_prologue_flash");
    }
    {
        SCOPED_TRACE("location 7");
        CVirtualScript::setVarI("flashback", 1);
        ASSERT_NO_FATAL_FAILURE(load(1007, "07_location_start_01.scene"));
        CObject* prologue = gApp.findObject("07_01_scene");
        ASSERT_NE(prologue, nullptr);
        CVirtualScript::sendNotify(prologue->getHandle(), 0, 100);
        expectPrologueGlowSeenWhenItFlashes("07_prologue_flash");
    }
}

TEST_F(LocationSeven, EveryMiniGameSceneOfTheMenuLoadsAndStartsItsGame)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    // Game 12 has no game in this sample; game 11 (the scales) stands in its
    // room and is seen through the scene's own eye.
    for (int game : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15})
    {
        char scene[48];
        std::snprintf(scene, sizeof(scene), "07_minigame_start_%02d.scene", game);
        SCOPED_TRACE(scene);
        // The menu's way in: the game's number in "game_state", then the
        // loader's code for the mini-game scene.
        CVirtualScript::setConfigI("game_state", game);
        ASSERT_NO_FATAL_FAILURE(load(1050 + game, scene));
        CObject* starter = gApp.findObject("00_minigame_starter");
        ASSERT_NE(starter, nullptr);
        auto* script = dynamic_cast<sc_00_minigame_starter*>(starter->getScript());
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->game, game);
        EXPECT_NE(script->minigame, 0) << "the starter found no game " << game;
        EXPECT_EQ(faults(), "");
        expectPicture(scene);
    }
}
} // namespace
