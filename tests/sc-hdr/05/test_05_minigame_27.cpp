// The fish machine on the headless engine: the attract screen, the cabinet
// buttons, a game started and steered, fish that come in one after another,
// the outcome of every kind of fish at the player's fish, food and chasers
// that flee and chase, the game over with its hint points, the tips near
// the machine and the sounds that only play in view of it.
#include "05/05_minigame_27.h"
#include "SfxCore.h"
#include "ZoneFixture.h"

#include "../../platform/SoundTestHelpers.h"
#include "platform/SoundDevice.h"

#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace
{
using tq::Told;

// Builds the fish machine under one group node: three cabinet buttons at x 0, 10 and 20, five
// fish, the player's fish, the flying points, the game-over picture, the backgrounds and a
// four-digit score. Each test then drives the script through notify codes and reads its fields
// directly through scriptOf.
class Fish0527 : public tq::ZoneFixture
{
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        // These three objects are watched so told() can report the codes the script sends them;
        // forgetTold() empties that record.
        spies({"interface", "00_game_interface", "00_movies"});
        // Every material the script may switch to is created with one texture unit, so look() and
        // unit() find a real material and a unit to read.
        for (const char* m :
             {"05_02_fish_00", "05_02_fish_01", "05_02_fish_02", "05_02_fish_03", "05_02_fish_04", "05_02_fish_04_mir",
              "05_02_fish_06", "05_02_fish_07", "05_02_fish_me", "05_02_fish_02_me", "05_02_fon", "05_02_fon2",
              "05_02_game_over", "orig_05_game/05_game_knopka", "orig_05_game/05_game_knopka_nl",
              "orig_05_game/05_game_displei"})
            material(m);
        // The ten digit materials; each name ends in two characters after the twelve-character
        // prefix, which digits() relies on.
        for (int i = 0; i < 10; ++i)
            material("05_02_score_0" + std::to_string(i));
        // The five frames of the food fish, 05_02_fish_05_00 to 05_02_fish_05_04.
        for (int i = 0; i < 5; ++i)
            material("05_02_fish_05_0" + std::to_string(i));

        group = prop("05_minigame_27.scene");
        Ogre::SceneNode* under = group->getNode();
        const char* const buttonNames[3] = {"05_02_game_knopka_02", "05_02_game_knopka", "05_02_game_knopka_01"};
        for (int i = 0; i < 3; ++i)
        {
            // Each button is a child of the group node; its position is set so the press offset
            // can be measured against a known rest point.
            buttons[i] = prop(buttonNames[i], "", {}, under);
            buttons[i]->getNode()->setPosition(10.0f * i, 5.0f, 1.0f);
        }
        for (int i = 0; i < 5; ++i)
            fish[i] = prop("05_02_fish_0" + std::to_string(i), "", {}, under);
        me = prop("05_02_fish_me", "", {}, under);
        scoreMsg = prop("05_02_fish_msg", "", {}, under);
        gameOver = prop("05_02_game_over", "", {}, under);
        background = prop("05_02_fon", "", {}, under);
        left = prop("05_02_fon_left", "", {}, under);
        right = prop("05_02_fon_right", "", {}, under);
        // The score needs one sub-entity per digit, which prop() does not make, so it is built by
        // hand.
        score = fourDigits("05_02_score", under);
    }

    static void material(const std::string& name)
    {
        Ogre::MaterialManager::getSingleton()
            .create(name, "General")
            ->getTechnique(0)
            ->getPass(0)
            ->createTextureUnitState();
    }
    static Ogre::TextureUnitState* unit(const std::string& name)
    {
        return Ogre::MaterialManager::getSingleton().getByName(name)->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    }

    /// The score object: four sub-entities, one per digit.
    CObject* fourDigits(const std::string& name, Ogre::SceneNode* parent)
    {
        // Four begin/end sections give four sub-entities, one triangle each; the geometry only has
        // to exist, its shape is never checked.
        Ogre::ManualObject* manual = gApp.mSceneMgr->createManualObject();
        for (int d = 0; d < 4; ++d)
        {
            manual->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
            manual->position(d, 0, 0);
            manual->position(d + 1.0f, 0, 0);
            manual->position(d, 1, 0);
            manual->triangle(0, 1, 2);
            manual->end();
        }
        manual->convertToMesh("digits4");
        gApp.mSceneMgr->destroyManualObject(manual);
        // The entity is attached here by hand, since the object is made without a mesh.
        CObject* object = engine.addObject(name, "", parent);
        object->mEntity = gApp.mSceneMgr->createEntity(name, "digits4");
        object->getNode()->attachObject(object->mEntity);
        return object;
    }

    void create()
    {
        // The first frame runs the script's set-up; forgetTold() then drops what it said during
        // set-up, so tests see only later codes.
        machine = prop("05_02_game_mg", "05_minigame_27.sc");
        engine.frame();
        forgetTold();
    }

    /// A button event from the cabinet's pieces, then a short frame.
    void button(int code)
    {
        engine.notify(machine, code);
        // A near-zero frame lets the script react without moving anything by time.
        engine.frame(0.001f);
    }

    /// The machine created and a game started with the start button.
    void play()
    {
        create();
        // Press then let go of the start button; ASSERT stops the test early if no game is
        // running.
        button(30001);
        engine.frame(0.001f);
        button(40001);
        ASSERT_EQ(script()->playing, 1);
        forgetTold();
    }

    /// Fish 0 of kind k swimming, at the player's fish.
    void fishAtPlayer(int kind)
    {
        sc_05_minigame_27::Fish& f = script()->fish[0];
        f.kind = kind;
        f.state = 0;
        f.vx = 0.0f;
        f.pos = script()->me.pos + vec3(1.0f, 1.0f, 0.0f);
    }

    // The material name of one sub-entity, which is how the script's choice of look is read back.
    std::string look(CObject* object, int sub = 0) { return object->getEntity()->getSubEntity(sub)->getMaterialName(); }
    std::string digits()
    {
        std::string text;
        // substr(12) strips "05_02_score_" and keeps two characters per digit, so a score of 5
        // reads "00000005".
        for (int d = 0; d < 4; ++d)
            text += look(score, d).substr(12);
        return text;
    }
    sc_05_minigame_27* script() { return tq::HeadlessEngine::scriptOf<sc_05_minigame_27>(machine); }

    CObject* group = nullptr;
    CObject* buttons[3] = {};
    CObject* fish[5] = {};
    CObject* me = nullptr;
    CObject* scoreMsg = nullptr;
    CObject* gameOver = nullptr;
    CObject* background = nullptr;
    CObject* left = nullptr;
    CObject* right = nullptr;
    CObject* score = nullptr;
    CObject* machine = nullptr;
};

TEST_F(Fish0527, TheMachineWaitsOnItsAttractScreen)
{
    // The flag is set to 1 first to prove create() clears it to 0.
    CVirtualScript::setConfigI("fish_game@game_over", 1);
    engine.clearLog();
    create();
    EXPECT_TRUE(visible(background));
    EXPECT_EQ(look(background), "05_02_fon2");
    for (CObject* hidden : {fish[0], fish[4], me, scoreMsg, gameOver, left, right, score})
        EXPECT_FALSE(visible(hidden)) << hidden->getNodeName();
    EXPECT_TRUE(visible(buttons[1]));
    EXPECT_EQ(CVirtualScript::getConfigI("fish_game@game_over"), 0);
    engine.frame();
    // After one more frame the machine has told the movies object 100 and scrolled the player's
    // fish texture, with no warning in the log.
    EXPECT_EQ(told("00_movies"), (Told{"100"}));
    EXPECT_FLOAT_EQ(unit("05_02_fish_02_me")->getTextureVScroll(), -0.1f);
    EXPECT_EQ(engine.log().find("WARNING"), std::string::npos);
}

TEST_F(Fish0527, ButtonsGoDownWhileHeldAndTheStartButtonStartsAGame)
{
    create();
    const vec3 rest = buttons[1]->getNode()->getPosition();
    // Focus alone leaves the button's material untouched.
    button(10001); // focus: nothing
    EXPECT_EQ(look(buttons[1]), "BaseWhite");
    button(30001);
    EXPECT_EQ(look(buttons[1]), "orig_05_game/05_game_knopka_nl");
    engine.frames(5, 0.02f);
    // Five frames of 0.02 s are enough for the pressed button to reach its full push from rest.
    EXPECT_EQ(buttons[1]->getNode()->getPosition(), rest + vec3(-0.3f, 0.1f, -2.4f));
    EXPECT_EQ(script()->playing, 1);
    EXPECT_EQ(look(background), "05_02_fon");
    EXPECT_TRUE(visible(me));
    EXPECT_TRUE(visible(fish[3]));
    EXPECT_TRUE(visible(left));
    EXPECT_EQ(digits(), "00000000");

    button(20001); // the mouse left it: up again
    EXPECT_EQ(look(buttons[1]), "orig_05_game/05_game_knopka");
    engine.frames(5, 0.02f);
    EXPECT_EQ(buttons[1]->getNode()->getPosition(), rest);
    // Index 7 names no button, so nothing is held.
    button(30007); // no such button
    EXPECT_EQ(script()->buttons[1].held, 0);
}

TEST_F(Fish0527, TheButtonsSteerThePlayersFishUpToTheEdges)
{
    play();
    button(30000);
    const float x = script()->me.pos.x;
    // Script time runs three times faster than frame time, and the fish moves 20 per unit, so 0.1
    // s moves it 0.3 × 20 = 6.
    engine.frame(0.1f); // dt 0.3: 6 to the right
    EXPECT_NEAR(script()->me.pos.x, x + 6.0f, 1e-4f);
    EXPECT_NEAR(me->getNode()->getPosition().x, x + 6.0f, 1e-4f);
    engine.frames(20, 0.1f);
    // It stops once past 40.
    EXPECT_GE(script()->me.pos.x, 40.0f);
    EXPECT_LT(script()->me.pos.x, 46.0f);
    button(40000);
    button(30002);
    engine.frames(30, 0.1f);
    EXPECT_LT(script()->me.pos.x, -40.0f);
    EXPECT_GE(script()->me.pos.x, -46.0f);
}

TEST_F(Fish0527, FishComeInOneAfterAnotherForFivePointsEach)
{
    play();
    sc_05_minigame_27* g = script();
    // Fish 0 waits 5 units of dt, fish 1 nine: 1.67 s and 3 s.
    engine.frames(9, 0.2f);
    EXPECT_EQ(g->fish[0].state, 0);
    EXPECT_EQ(g->fish[1].state, 1);
    EXPECT_GT(g->fish[0].pos.y, 40.0f);
    EXPECT_GE(g->fish[0].pos.x, -40.0f);
    EXPECT_LT(g->fish[0].pos.x, 40.0f);
    EXPECT_EQ(g->score, 5);
    EXPECT_EQ(digits(), "00000005");
    // Seven more frames make 3.2 s, so fish 1 enters and adds its five points.
    engine.frames(7, 0.2f);
    EXPECT_EQ(g->fish[1].state, 0);
    EXPECT_EQ(g->score, 10);
}

TEST_F(Fish0527, WhatEachKindOfFishDoesToThePlayersFish)
{
    play();
    sc_05_minigame_27* g = script();
    struct Case
    {
        int kind;
        int meState;        // the player's fish afterwards
        const char* meLook; // its look afterwards
        const char* fishLook;
        bool meShown;
        int score;
    };
    const Case cases[] = {
        {4, 0, "05_02_fish_me", "05_02_fish_05_00", true, 100}, // food: eaten
        {0, 1, "05_02_fish_07", nullptr, true, 0},              // eats the player
        {3, 1, "05_02_fish_07", nullptr, true, 0},              // a chaser eats it too
        {2, 1, "05_02_fish_me", "05_02_fish_02_me", false, 0},  // catches it
        {1, 2, "05_02_fish_me", nullptr, true, 0},              // a bomb
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh game with the over flag cleared and the told record empty,
        // so earlier cases leave no trace.
        g->startGame();
        CVirtualScript::setConfigI("fish_game@game_over", 0);
        engine.frame(0.001f);
        forgetTold();
        fishAtPlayer(c.kind);
        engine.frame(0.01f);
        EXPECT_EQ(g->me.state, c.meState) << c.kind;
        EXPECT_EQ(look(me), c.meLook) << c.kind;
        EXPECT_EQ(visible(me), c.meShown) << c.kind;
        if (c.fishLook)
        {
            EXPECT_EQ(look(fish[0]), c.fishLook) << c.kind;
        }
        EXPECT_EQ(g->score, c.score) << c.kind;
        // The points fly up from where it happened.
        EXPECT_TRUE(visible(scoreMsg)) << c.kind;
        EXPECT_EQ(g->scoreMsg.state, 1) << c.kind;
        EXPECT_EQ(look(scoreMsg), "05_02_fish_06") << c.kind;
        const bool death = c.meState != 0;
        // Only the cases where the player's fish ends in a non-zero state raise the over flag.
        EXPECT_EQ(CVirtualScript::getConfigI("fish_game@game_over"), death ? 1 : 0) << c.kind;
        engine.frame(0.001f);
        // Those cases also make the machine tell the movies object 100 on the next frame.
        EXPECT_EQ(told("00_movies"), death ? Told{"100"} : Told{}) << c.kind;
    }
}

TEST_F(Fish0527, FishOnAPathAndADeadPlayerTouchNothing)
{
    play();
    sc_05_minigame_27* g = script();
    // A fish in state 1 is still entering and must not touch the player.
    fishAtPlayer(1);
    g->fish[0].state = 1; // still entering
    engine.frame(0.01f);
    EXPECT_EQ(g->me.state, 0);

    fishAtPlayer(0);
    engine.frame(0.01f);
    ASSERT_EQ(g->me.state, 1);
    const float t = g->me.t;
    // With the player already dead, a catching fish right on top of it is ignored, and its timer
    // keeps running.
    fishAtPlayer(2);
    g->fish[0].pos = g->me.pos;
    engine.frame(0.01f);
    EXPECT_TRUE(visible(me)); // not caught after it died
    EXPECT_GT(g->me.t, t);
}

TEST_F(Fish0527, FoodFleesAndChasersChase)
{
    play();
    sc_05_minigame_27* g = script();
    struct Case
    {
        int kind;
        float vx;
        float expectedX; // from x 10 with the player at 0, dt 0.3
    };
    // From x 10, vx −2 and dt 0.3 a plain fish moves 0.6 to 9.4; attraction −0.5 halves the speed
    // towards the player (9.7) and raises it by half away (10.9); attraction 0.5 does the opposite
    // (9.1 and 10.3).
    const Case cases[] = {
        {4, -2.0f, 9.7f},  // food towards the player: half speed
        {4, 2.0f, 10.9f},  // away: one and a half
        {3, -2.0f, 9.1f},  // a chaser towards it: one and a half
        {3, 2.0f, 10.3f},  // away: half
        {0, -2.0f, 9.4f},  // plain fish: its own speed
    };
    for (const Case& c : cases)
    {
        sc_05_minigame_27::Fish& f = g->fish[2];
        f.kind = c.kind;
        f.state = 0;
        f.attraction = c.kind == 4 ? -0.5f : (c.kind == 3 ? 0.5f : 0.0f);
        f.vx = c.vx;
        // The position is reset each case, so y always falls from 20 by 1.5 in the one frame.
        f.pos = vec3(10.0f, 20.0f, -100.0f);
        engine.frame(0.1f);
        EXPECT_NEAR(f.pos.x, c.expectedX, 1e-4f) << c.kind << " " << c.vx;
        EXPECT_NEAR(f.pos.y, 20.0f - 1.5f, 1e-4f);
    }
}

TEST_F(Fish0527, FoodIsWorthLessAbove1000Points)
{
    play();
    sc_05_minigame_27* g = script();
    // Food adds 100 at 1000 points (1100) but only 50 at 1001 (1051).
    for (const auto& c : std::vector<std::pair<int, int>>{{1000, 1100}, {1001, 1051}})
    {
        g->score = c.first;
        fishAtPlayer(4);
        engine.frame(0.01f);
        EXPECT_EQ(g->score, c.second) << c.first;
    }
    // The last case's 1051 shows as the digits 1, 0, 5, 1.
    EXPECT_EQ(digits(), "01000501");
}

TEST_F(Fish0527, GameOverGivesHintPointsAndTheMachineWaitsAgain)
{
    play();
    sc_05_minigame_27* g = script();
    // A bomb at 2000 points; 300 frames of 0.02 s give the game-over sequence time to finish.
    g->score = 2000;
    fishAtPlayer(1);
    engine.clearLog();
    engine.frames(300, 0.02f);
    EXPECT_NE(engine.log().find("\n\nGAME OVER"), std::string::npos);
    EXPECT_EQ(told("interface"), (Told{"16039"}));
    EXPECT_EQ(told("00_game_interface"), (Told{"902"}));
    // 2000 points give tip 16039, points code 902 and a hint count of 2.
    EXPECT_EQ(CVirtualScript::getVarI("fish_game_help"), 2);
    EXPECT_EQ(g->playing, 0);
    EXPECT_EQ(look(background), "05_02_fon2");
    EXPECT_TRUE(visible(background));
    EXPECT_FALSE(visible(gameOver));
    EXPECT_FALSE(visible(fish[0]));
    EXPECT_EQ(CVirtualScript::getConfigI("fish_game@game_over"), 0);

    // The bonus by score, while fewer than five points were given in all.
    struct Case
    {
        int score;
        int helpBefore;
        Told tips;
        Told points;
        int helpAfter;
    };
    // These cases pin the bonus: nothing below 1000, 1000 gives one point and 3000 gives three
    // added to the count (4 becomes 7), while a count already at 5 gives tip 16041 and no points.
    const Case cases[] = {
        {999, 0, {}, {}, 0},
        {1000, 0, {"16038"}, {"901"}, 1},
        {3000, 0, {"16040"}, {"903"}, 3},
        {3000, 4, {"16040"}, {"903"}, 7},
        {3000, 5, {"16041"}, {}, 5},
    };
    for (const Case& c : cases)
    {
        CVirtualScript::setVarI("fish_game_help", c.helpBefore);
        g->score = c.score;
        g->game_over();
        engine.frame(0.001f);
        EXPECT_EQ(told("interface"), c.tips) << c.score << " " << c.helpBefore;
        EXPECT_EQ(told("00_game_interface"), c.points) << c.score << " " << c.helpBefore;
        EXPECT_EQ(CVirtualScript::getVarI("fish_game_help"), c.helpAfter) << c.score << " " << c.helpBefore;
    }

    // The bomb left the player's fish spinning; the next game starts with
    // it still and upright.
    ASSERT_NE(g->me.spinSpeed, 0.0f);
    // A new game must reset the spin the bomb left, which the orientation check below proves.
    button(30001);
    button(40001);
    ASSERT_EQ(g->playing, 1);
    engine.frames(10, 0.02f);
    EXPECT_EQ(g->me.spin, 0.0f);
    EXPECT_TRUE(me->getNode()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Radian(1e-4f)));
}

TEST_F(Fish0527, NearTheMachineATipWhileHintPointsAreLeft)
{
    create();
    // Code 100 brings the player near; the tip is 16037 while the hint count is below 5 and 16041
    // once it is 5.
    engine.notify(machine, 100);
    engine.frames(2);
    EXPECT_EQ(told("interface"), (Told{"16037"}));
    CVirtualScript::setVarI("fish_game_help", 5);
    engine.notify(machine, 100);
    engine.frames(2);
    EXPECT_EQ(told("interface"), (Told{"16041"}));
}

TEST_F(Fish0527, SoundsOnlyInViewOfTheMachine)
{
    const std::string media = dir.file("media");
    // Four short tones of different pitch are written as the machine's sound files and made
    // findable by the resource manager.
    ASSERT_EQ(std::system(("mkdir -p '" + media + "'").c_str()), 0);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(sndtest::makeTone(media + "/27_snd_0" + std::to_string(i) + ".ogg", sndtest::kRate, 1, 1.0,
                                      300.0 + 100.0 * i, 0.5));
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(media, "FileSystem", "General");
    gApp.mSound = true;
    // A loopback device lets sounds play without hardware, so channel use can be counted.
    ASSERT_TRUE(SoundDevice::initLoopback(sndtest::kRate, 1));
    CSfxCore::init();
    create();
    sc_05_minigame_27* g = script();
    ASSERT_EQ(g->sounds.ids().size(), 4u);
    for (int id : g->sounds.ids())
        ASSERT_NE(id, -1);
    // A sound counts as playing while its slot holds a channel.
    const auto playing = [&] {
        int count = 0;
        for (int id : g->sounds.ids())
            count += CSfxCore::slot(id).mChannel != -1 ? 1 : 0;
        return count;
    };
    button(30000);
    // The same press plays nothing until cur_cam is 9, then plays one sound.
    EXPECT_EQ(playing(), 0);
    CVirtualScript::setVarI("cur_cam", 9);
    button(30000);
    EXPECT_EQ(playing(), 1);
    const int first = g->sounds.ids()[0];
    // Destroying the script frees its sound slots.
    g->ON_DESTROY();
    EXPECT_FALSE(CSfxCore::slot(first).mUsed);
}
} // namespace
