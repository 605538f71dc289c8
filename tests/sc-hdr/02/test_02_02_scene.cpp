// The smoker cut scene on the headless engine: the break-in, the counted
// 100s from the villain's way-point, the dialog's echo, the photograph's
// animation and the end timer, the glow and smoke timetables, and the
// growing burnt and burning spots with the photograph's smoke; and the
// cigarette's real glow, as the room's data makes it, following the scene.
#include "02/02_02_scene.h"
#include "00/00_billbord_depth_glow.h"
#include "Scene.h"
#include "SceneFixture.h"

#include <OgreAnimationState.h>
#include <OgreBillboardSet.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <OgreParticleEmitter.h>
#include <OgreResourceGroupManager.h>

#include <fstream>
#include <sstream>

namespace
{
using tq::Names;
using tq::Told;

class Scene0202 : public tq::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        spies({"01_cam_move", "02_dialogs", "00_game_interface", "00_movies", "00_sfx_env", "01_01_scene_ds",
               "02_02_az_door2_anim"});
        if (realGlow)
            loadGlow();
        else
            spies({"00_sigara_glow"});
        villain = actor("04_villain", {"04_villain_rot_04"}, {"02_01", "02_02", "02_03"});
        villain->getNode()->setPosition(5, 5, 5);
        cigarette = actor("00_sigara", {"00_sigara_bone_02"}, {"02_01", "02_03"});
        photo = rig("02_foto_prof", {"00_fono_prof_bone_01"});
        skeleton("02_02_foto_prof_anim01.skeleton", {"00_fono_prof_bone_01"}, {"anim01"});
        skeleton("02_02_foto_prof_anim02.skeleton", {"00_fono_prof_bone_01"}, {"anim02"});
        door = rig("02_door1_anim");
        skeleton("02_door1_anim_break.skeleton", {}, {"break"});
        material("orig_00_fono_prof_burning", 1, 2);
        material("orig_00_fono_prof_fire", 2, 3);
        sigaraSmoke = particles("02_sigara_smoke");
        villainSmoke = particles("02_rot_smoke");
        photoSmoke = particles("02_foto_smoke", {"Ring", "Point"});
        sigaraSmoke->getEmitter(0)->setEnabled(true);
        door1 = prop("02_01_door1");
        wall = prop("02_02_stena");
        room = prop("02_01_room_part", "", {}, engine.addObject("02_01_room.scene")->getNode());
        scene = prop("02_02_scene", "02_02_scene.sc");
        engine.frame();
        forgetTold();
    }

    sc_02_02_scene* script() { return tq::HeadlessEngine::scriptOf<sc_02_02_scene>(scene); }
    /// The code, and the frames in which the scene's answers arrive.
    void send(int code, CObject* from = nullptr)
    {
        engine.notify(scene, code, from);
        engine.frames(2);
    }
    static bool emitting(Ogre::ParticleSystem* p) { return p->getEmitter(0)->getEnabled(); }

    /// The glow's node as the build writes it into the room's scene file,
    /// alone in a scene of its own, loaded as the game loads a room.
    void loadGlow()
    {
        std::ifstream in(TQ_GAME_DIR "/media/02_02_objects_dyn.scene");
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        const size_t from = all.find("<node name=\"00_sigara_glow\"");
        const size_t to = all.find("</node>", from);
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
        tq::writeFile(dir.file("glow.scene"), "<scene formatVersion=\"0.2.0\"><nodes>" +
                                                  all.substr(from, to + 7 - from) + "</nodes></scene>\n");
        // Its material from the generated script, read on its own (the rest
        // of it names textures).
        std::ifstream materials(TQ_GAME_DIR "/media/00_rooms.material");
        text.str("");
        text << materials.rdbuf();
        const std::string script = text.str();
        const size_t begin = script.find("material 02_sigara_glow\n");
        ASSERT_NE(begin, std::string::npos);
        std::string block = script.substr(begin, script.find("\n}\n", begin) + 3 - begin);
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&block[0], block.size(), false, true));
        Ogre::MaterialManager::getSingleton().parseScript(stream, "General");

        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.path(), "FileSystem", "General");
        Scene::loadSceneFile("glow.scene", "General", true);
        glow = gApp.findObject("00_sigara_glow");
        ASSERT_NE(tq::HeadlessEngine::scriptOf<sc_00_billbord_depth_glow>(glow), nullptr);
    }
    static bool glowShown() { return gApp.mSceneMgr->getBillboardSet("00_sigara_glow")->getVisible(); }
    /// How bright the glow's material draws its picture (0 puts the added
    /// light out).
    static float glowLevel()
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName("02_sigara_glow");
        if (!m)
            return -1.0f;
        return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getColourBlendMode().colourArg2.r;
    }

    bool realGlow = false;
    CObject* glow = nullptr;

    CAnimatableObject* villain = nullptr;
    CAnimatableObject* cigarette = nullptr;
    CObject* photo = nullptr;
    CObject* door = nullptr;
    Ogre::ParticleSystem* sigaraSmoke = nullptr;
    Ogre::ParticleSystem* villainSmoke = nullptr;
    Ogre::ParticleSystem* photoSmoke = nullptr;
    CObject* door1 = nullptr;
    CObject* wall = nullptr;
    CObject* room = nullptr;
    CObject* scene = nullptr;
};

TEST_F(Scene0202, CreationHidesTheCastAndHangsTheSmokesOnTheirBones)
{
    EXPECT_TRUE(villain->getNode()->getPosition().positionEquals(vec3::ZERO));
    for (const char* name : {"04_villain", "00_sigara", "02_foto_prof"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(hangsOn("02_sigara_smoke"), "00_sigara_bone_02");
    EXPECT_EQ(hangsOn("02_rot_smoke"), "04_villain_rot_04");
    EXPECT_EQ(hangsOn("02_foto_smoke"), "00_fono_prof_bone_01");
    for (Ogre::ParticleSystem* p : {sigaraSmoke, villainSmoke, photoSmoke})
        EXPECT_FALSE(emitting(p)) << p->getName();
    EXPECT_EQ(script()->step, 0);
}

TEST_F(Scene0202, TheVillainBreaksIn)
{
    send(100, spy("00_game_interface"));
    EXPECT_EQ(told("00_sfx_env"), (Told{"1004"}));
    EXPECT_EQ(told("01_01_scene_ds"), (Told{"10148"}));
    EXPECT_EQ(told("02_02_az_door2_anim"), (Told{"200"}));
    EXPECT_EQ(told("01_cam_move"), (Told{"5211"}));
    EXPECT_EQ(told("00_movies"), (Told{"2028"}));
    EXPECT_TRUE(shown("04_villain"));
    EXPECT_FALSE(visible(door1));
    EXPECT_TRUE(visible(wall));
    EXPECT_EQ(gApp.mSceneMgr->getEntity("02_01_room_part")->getVisibilityFlags() & 2u, 2u);
    EXPECT_EQ(points(villain), (Names{"02_01 1 -> 100@02_02_scene", "02_02 1000"}));
    EXPECT_TRUE(villain->isRunning());
    EXPECT_TRUE(shown("00_sigara"));
    EXPECT_EQ(points(cigarette), (Names{"02_01 1000"}));
    EXPECT_TRUE(visible(door));
    ASSERT_NE(door->mAnimState, nullptr);
    EXPECT_EQ(door->mAnimState->getAnimationName(), "break");
    EXPECT_EQ(scene->mTimers.live, 3);
}

TEST_F(Scene0202, TheGlowAndSmokeFollowTheirTimetable)
{
    send(100);
    engine.frame(6.25f); // 6238 ms: the villain breathes out
    EXPECT_TRUE(emitting(villainSmoke));
    EXPECT_TRUE(script()->villainSmoking);
    EXPECT_TRUE(told("00_sigara_glow").empty());
    engine.frame(0.07f); // 6311 ms: the glow goes out, the tip smokes
    EXPECT_TRUE(emitting(sigaraSmoke));
    EXPECT_FALSE(script()->cigaretteLit);
    engine.frame(0.9f); // 7190 ms
    EXPECT_EQ(told("00_sigara_glow"), (Told{"0"}));
    EXPECT_FALSE(emitting(villainSmoke));
    EXPECT_EQ(scene->mTimers.live, 0);
    EXPECT_EQ(script()->glowTimer1, -1);
}

TEST_F(Scene0202, TheDialogThePhotographAndTheFireLeadToTheEnd)
{
    send(100);
    send(100, villain); // the way-point "02_01"
    EXPECT_EQ(told("02_dialogs"), (Told{"2051 from 02_02_scene"}));
    EXPECT_EQ(told("01_cam_move"), (Told{"5211", "5212"}));

    // The dialog's echo comes back as the scene's own 100.  The first
    // timetable's pending timers give way to the second's.
    send(2051, spy("02_dialogs"));
    EXPECT_EQ(script()->step, 3);
    engine.frame();
    EXPECT_EQ(told("01_cam_move"), (Told{"10201"}));
    EXPECT_EQ(told("00_movies"), (Told{"2028", "2029"}));
    EXPECT_EQ(scene->mTimers.live, 10);
    EXPECT_EQ(points(villain), (Names{"02_03 1000"}));
    EXPECT_EQ(points(cigarette), (Names{"02_03 1000"}));
    ASSERT_NE(script()->photoAnim, 0);
    EXPECT_FALSE(shown("02_foto_prof"));

    // The photograph's first animation lasts a second; its end is step 4.
    engine.frame(0.6f);
    engine.frame(0.6f);
    engine.frame();
    EXPECT_EQ(script()->step, 4);
    EXPECT_EQ(told("01_cam_move"), (Told{"5213"}));
    EXPECT_TRUE(shown("02_foto_prof"));
    EXPECT_EQ(photo->mAnimState->getAnimationName(), "anim02");
    EXPECT_TRUE(emitting(photoSmoke));
    EXPECT_FLOAT_EQ(script()->burnSize, 0.2f);

    // 389 ms later the flame starts and grows a step a tick.
    engine.frame(0.4f);
    EXPECT_EQ(materialOf("02_foto_prof", 0), "orig_00_fono_prof_fire");
    EXPECT_FLOAT_EQ(unit("orig_00_fono_prof_fire", 0, 2)->getTextureUScale(), 0.005f);
    engine.frame(0.1f);
    EXPECT_FLOAT_EQ(script()->fireSize, 0.005f + 0.0015f);

    // The end timer, 10 s after step 4, is step 5: the answer.
    EXPECT_TRUE(told("00_game_interface").empty());
    engine.frames(13, 1.0f);
    EXPECT_EQ(script()->step, 5);
    EXPECT_EQ(told("00_game_interface"), (Told{"100 from 02_02_scene"}));
    // The photograph burns from 13.3 s after step 3 on, and the ticks go on.
    EXPECT_EQ(script()->burnStartTimer, -1);
    EXPECT_GT(script()->burnSize, 0.2f);
    EXPECT_NE(script()->burnTickTimer, -1);
    EXPECT_NE(script()->fireTickTimer, -1);

    // Further 100s only count.
    send(100);
    EXPECT_EQ(script()->step, 6);
    EXPECT_TRUE(told("00_game_interface").empty());
}

TEST_F(Scene0202, TheSpotsAndTheSmokeGrowWithTheirSizes)
{
    script()->setBurningSpotSize(0.25f);
    for (const char* m : {"orig_00_fono_prof_burning", "orig_00_fono_prof_fire"})
    {
        EXPECT_FLOAT_EQ(unit(m, 0, 1)->getTextureUScale(), 0.25f) << m;
        EXPECT_FLOAT_EQ(unit(m, 0, 1)->getTextureVScale(), 0.25f) << m;
        EXPECT_FLOAT_EQ(unit(m, 0, 1)->getTextureVScroll(), 1.0f) << m;
        EXPECT_FLOAT_EQ(unit(m, 0, 1)->getTextureUScroll(), 0.0f) << m;
    }
    script()->setFireSpotSize(0.5f);
    EXPECT_FLOAT_EQ(unit("orig_00_fono_prof_fire", 0, 2)->getTextureUScale(), 0.5f);
    EXPECT_FLOAT_EQ(unit("orig_00_fono_prof_fire", 0, 2)->getTextureVScroll(), 0.5f);
    EXPECT_FLOAT_EQ(unit("orig_00_fono_prof_fire", 1, 1)->getTextureVScale(), 0.4f);
    EXPECT_FLOAT_EQ(unit("orig_00_fono_prof_fire", 1, 1)->getTextureVScroll(), 0.625f);
    Ogre::ParticleEmitter* ring = photoSmoke->getEmitter(0);
    EXPECT_EQ(ring->getParameter("width"), "3");
    EXPECT_EQ(ring->getParameter("height"), "3");
    EXPECT_EQ(ring->getParameter("depth"), "0");
    EXPECT_FLOAT_EQ(ring->getEmissionRate(), 49.0f);
    EXPECT_FLOAT_EQ(photoSmoke->getEmitter(1)->getEmissionRate(), 49.0f);
}

TEST_F(Scene0202, ATimerThatIsNoneOfTheScenesDoesNothing)
{
    send(100);
    forgetTold();
    const int live = scene->mTimers.live;
    script()->ON_TIME(99);
    engine.frame();
    EXPECT_EQ(scene->mTimers.live, live);
    EXPECT_TRUE(told("00_game_interface").empty());
    EXPECT_TRUE(told("00_sigara_glow").empty());
    EXPECT_FALSE(shown("02_foto_prof"));
    EXPECT_EQ(script()->step, 1);
}

class Scene0202RealGlow : public Scene0202
{
protected:
    void SetUp() override
    {
        realGlow = true;
        Scene0202::SetUp();
    }
};

// The glow is dark until the scene lights the cigarette, then follows the
// timetable of the scene's second part: on, out (fading), on, out.
TEST_F(Scene0202RealGlow, TheGlowLightsAndGoesOutWithTheScenesTimetable)
{
    ASSERT_NE(gApp.mCamera, nullptr);
    engine.frames(5, 0.1f);
    EXPECT_FALSE(glowShown()) << "the cigarette is not lit before the scene";
    send(100);
    villain->stop(); // the test steps the way-point's end itself, below
    for (int i = 0; i < 40; ++i)
        engine.frame(0.2f); // past the first part's 0 at 6311 ms
    EXPECT_FALSE(glowShown());

    send(100, villain); // the way-point: the dialog
    send(2051);         // its echo: the second part
    struct Moment
    {
        float at; ///< seconds since the second part began
        bool shown;
    } moments[] = {{5.5f, false}, {6.2f, true}, {6.7f, true}, {8.3f, false}, {10.0f, true}, {14.9f, true},
                   {16.5f, false}};
    float now = 0.0f;
    // The glow fades: its material passes through half brightness on the
    // way up and on the way down, and is dark whenever the set is hidden.
    bool halfOnTheWayUp = false, halfOnTheWayDown = false, bright = false;
    float last = 0.0f;
    for (const Moment& m : moments)
    {
        for (; now < m.at; now += 0.1f)
        {
            engine.frame(0.1f);
            const float level = glowLevel();
            ASSERT_GE(level, 0.0f) << "the glow's material is missing";
            if (level > 0.15f && level < 0.55f)
                (level > last ? halfOnTheWayUp : halfOnTheWayDown) = true;
            bright = bright || level > 0.65f;
            if (!glowShown())
            {
                EXPECT_LT(level, 0.05f) << "at " << now << " s";
            }
            last = level;
        }
        EXPECT_EQ(glowShown(), m.shown) << "at " << m.at << " s";
    }
    EXPECT_TRUE(halfOnTheWayUp);
    EXPECT_TRUE(halfOnTheWayDown);
    EXPECT_TRUE(bright);
}
} // namespace
