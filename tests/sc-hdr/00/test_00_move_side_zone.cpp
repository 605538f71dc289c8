// The moving and rotating zone: its motion over frames, the objects inside,
// the hot spot hiding itself, clicks, requests with their answers (and the
// real task engine waiting for one), its real alternative zones closing,
// locking, the state restored from a saved game and odd .scene data.
#include "00/00_move_side_zone.h"
#include "GInterfaceFixture.h"
#include "ZoneFixture.h"

#include <OgreSceneNode.h>

namespace test_00_move_side_zone
{
using tq::Told;
typedef sc_00_move_side_zone Zone;

class MoveSideZone00 : public tq::ZoneFixture
{
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        spies({"00_game_interface", "00_movies", "00_hint", "room"});
        // The alternatives are zones of their own, without moving parts.
        altA = prop("alt_a", "00_move_side_zone.sc", {{"move_parts_num", "0"}});
        altB = prop("alt_b", "00_move_side_zone.sc", {{"move_parts_num", "0"}});
        door = prop("door");
        flap = prop("flap");
        coin = prop("coin");
        ring = prop("ring");
        coin->getNode()->setVisible(false);
        ring->getNode()->setVisible(false);
        CVirtualScript::setVarI("ring@picked", 1);
    }

    CObject* zone(const std::string& name, const Params& extra = {})
    {
        Params params = {{"move_parts_num", "2"},        {"move_obj_00", "door"},
                         {"move_obj_00_x", "2"},         {"move_obj_01", "flap"},
                         {"rotate_obj_01_x", "0"},       {"rotate_obj_01_z", "1"},
                         {"rotate_obj_01_angle", "90"},  {"rotate_obj_01_func", "1"},
                         {"open_obj_00_name", "coin"},   {"open_obj_01_name", "ring"},
                         {"alt_obj_00", "alt_a"},        {"alt_obj_01", "alt_b"},
                         {"sound_open", "601"},          {"sound_close", "602"}};
        params.insert(params.end(), extra.begin(), extra.end());
        return prop(name, "00_move_side_zone.sc", params);
    }

    static Zone* script(CObject* z) { return tq::HeadlessEngine::scriptOf<Zone>(z); }
    static float doorX(CObject* d) { return d->getNode()->getPosition().x; }
    /// Where the flap's front (its X axis) points.
    static vec3 flapFacing(CObject* f) { return f->getNode()->getOrientation() * vec3::UNIT_X; }
    int var(const std::string& key) { return CVirtualScript::getVarI("kartina_msz@" + key); }

    /// Frames of 0.1 s until the zone's state is reached (at most 40).
    void runUntil(CObject* z, int state)
    {
        for (int i = 0; i < 40 && script(z)->state != state; ++i)
            engine.frame(0.1f);
    }

    CObject* altA = nullptr;
    CObject* altB = nullptr;
    CObject* door = nullptr;
    CObject* flap = nullptr;
    CObject* coin = nullptr;
    CObject* ring = nullptr;
};

TEST_F(MoveSideZone00, AClickOpensOverFramesAndTheNextOneCloses)
{
    CObject* z = zone("kartina_msz");
    engine.frame(0.1f);
    EXPECT_EQ(var("lock"), 1);
    EXPECT_EQ(var("moved"), 0);
    // One alternative open, the other closed.
    engine.click(altA);
    runUntil(altA, 2);
    forgetTold();

    engine.click(z);
    engine.frame(0.1f);
    EXPECT_EQ(script(z)->state, 1);
    EXPECT_EQ(var("moved"), 1);
    engine.frame(0.1f);
    EXPECT_EQ(told("00_game_interface"), (Told{"777 from kartina_msz"}));
    EXPECT_EQ(told("00_movies"), (Told{"601"}));
    // Both alternatives close; the closed one too, which hides its hot spot
    // as every closing of a zone without "no_hide" does.
    EXPECT_EQ(script(altA)->state, 3);
    EXPECT_FALSE(visible(altB));
    EXPECT_EQ(CVirtualScript::getVarI("alt_b@picked"), 1);

    // Each frame moves the progress by the frame's share of "time"; the
    // door follows the eased progress, the objects inside appear past 0.2.
    float before = script(z)->progress;
    while (script(z)->state == 1)
    {
        engine.frame(0.1f);
        const float progress = script(z)->progress;
        if (script(z)->state == 1)
        {
            EXPECT_NEAR(progress - before, 0.1f, 1e-4f);
        }
        EXPECT_NEAR(doorX(door), 2.0f * Zone::cosFunc(progress), 1e-4f);
        EXPECT_EQ(visible(coin), progress > 0.2f);
        EXPECT_EQ(visible(z), progress <= 0.2f);
        before = progress;
    }
    EXPECT_EQ(script(z)->state, 2);
    EXPECT_FLOAT_EQ(script(z)->progress, 1.0f);
    EXPECT_NEAR(doorX(door), 2.0f, 1e-3f);
    EXPECT_NEAR(flapFacing(flap).y, 1.0f, 1e-3f); // a quarter turn about Z
    EXPECT_FALSE(visible(ring)); // taken before: never shown
    EXPECT_EQ(var("lock"), 0);
    EXPECT_EQ(var("picked"), 1);
    EXPECT_EQ(z->mTimers.live, 0); // the timer lives only while it moves
    runUntil(altA, 0);
    EXPECT_EQ(script(altA)->state, 0);
    EXPECT_EQ(CVirtualScript::getVarI("alt_a@lock"), 1);

    engine.click(z);
    engine.frame(0.1f);
    EXPECT_EQ(script(z)->state, 3);
    EXPECT_FALSE(visible(coin)); // at the start of the closing
    EXPECT_EQ(var("moved"), 0);
    runUntil(z, 0);
    EXPECT_EQ(script(z)->state, 0);
    EXPECT_NEAR(doorX(door), 0.0f, 1e-4f);
    EXPECT_NEAR(flapFacing(flap).x, 1.0f, 1e-4f);
    EXPECT_EQ(var("lock"), 1);
    EXPECT_EQ(z->mTimers.live, 0);
    engine.frame(0.1f);
    EXPECT_EQ(told("00_movies"), (Told{"602"}));
    EXPECT_TRUE(told("00_game_interface").empty()); // closing is not reported
}

TEST_F(MoveSideZone00, ClicksThatDoNothing)
{
    CObject* z = zone("kartina_msz", {{"cur_cam", "4"}, {"no_hide", "1"}});
    engine.frame(0.1f);

    struct Case
    {
        int camera;
        int dragged;
    } blocked[] = {{3, 0}, {4, 205}};
    for (const Case& c : blocked)
    {
        CVirtualScript::setVarI("cur_cam", c.camera);
        CVirtualScript::setConfigI("drag_item", c.dragged);
        engine.click(z);
        engine.frame(0.1f);
        EXPECT_EQ(script(z)->state, 0);
    }
    CVirtualScript::setVarI("cur_cam", 4);
    CVirtualScript::setConfigI("drag_item", 0);
    engine.click(z);
    engine.frame(0.1f);
    engine.frame(0.1f);
    const float progress = script(z)->progress;
    engine.click(z); // moving: ignored
    engine.frame(0.1f);
    EXPECT_EQ(script(z)->state, 1);
    EXPECT_GT(script(z)->progress, progress);
    runUntil(z, 2);
    EXPECT_TRUE(visible(z)); // "no_hide"
    EXPECT_EQ(var("picked"), 0);
    EXPECT_TRUE(visible(coin));
}

TEST_F(MoveSideZone00, RequestsAreAnsweredOnceAtTheEndOfTheirMotion)
{
    CObject* z = zone("kartina_msz");
    engine.frame(0.1f);
    engine.click(z);
    runUntil(z, 2);

    engine.notify(z, 201, spy("room"));
    runUntil(z, 0);
    engine.frame(0.1f);
    EXPECT_EQ(told("room"), (Told{"201 from kartina_msz"}));
    // The alternatives were closed: their closing ends at once, and they
    // stay closed.
    for (CObject* alt : {altA, altB})
    {
        EXPECT_EQ(script(alt)->state, 0);
        EXPECT_EQ(CVirtualScript::getVarI(std::string(alt->getNodeName()) + "@lock"), 1);
        EXPECT_EQ(alt->mTimers.live, 0);
    }

    // 300: open, then close again at once, one answer at the very end.
    // Stand-in kept: the one script that sends 300 (05_06_scene, met in
    // TheWorriedScenes... below) asks without a requester to answer.
    forgetTold();
    engine.notify(z, 300, spy("room"));
    runUntil(z, 3);
    EXPECT_TRUE(told("room").empty());
    runUntil(z, 0);
    engine.frame(0.1f);
    EXPECT_EQ(told("room"), (Told{"300 from kartina_msz"}));
    EXPECT_EQ(told("00_movies"), (Told{"601", "602"}));
    EXPECT_EQ(var("lock"), 1);
}

// The casket scene of location 6 asks its hatch's zone to open and ends when
// the zone answers, both real: one answer, at the end of the motion, and the
// scene passes the end on to the interface's task once.
TEST_F(MoveSideZone00, TheCasketSceneEndsWhenItsHatchHasOpened)
{
    spies({"01_cam_move"});
    CObject* part = prop("06_07_Ljuk");
    CObject* hatch = prop("06_07_Ljuk_msz", "00_move_side_zone.sc",
                          {{"move_parts_num", "1"}, {"time", "1"}, {"move_obj_00", "06_07_Ljuk"},
                           {"move_obj_00_x", "30"}});
    CObject* scene = prop("06_09_scene", "06_09_scene.sc");
    engine.frame(0.1f);
    forgetTold();

    engine.notify(scene, 200, spy("00_game_interface"));
    engine.frames(3, 0.1f);
    EXPECT_EQ(script(hatch)->state, 1);
    EXPECT_TRUE(told("00_game_interface").empty()); // not before the hatch is open

    runUntil(hatch, 2);
    engine.frames(2, 0.1f);
    EXPECT_NEAR(part->getNode()->getPosition().x, 30.0f, 1e-3f);
    EXPECT_EQ(told("00_game_interface"), (Told{"100 from 06_09_scene"}));
    engine.frames(10, 0.1f);
    EXPECT_TRUE(told("00_game_interface").empty()); // answered once
    EXPECT_EQ(hatch->mTimers.live, 0);
}

// The scenes that end with a zone set at once, both real, the scene told
// its end (1100) without a sender as the plan's last rows tell it: the ride
// of location 5 leaves its zone open, the hall scene of location 3 locks
// its cupboard's zone shut, mid-way too; neither motion runs on, and
// neither zone answers anyone.
TEST_F(MoveSideZone00, ScenesSetTheirZonesOpenOrShutAtOnceWhenTheyEnd)
{
    spies({"01_cam_move"});
    CObject* ride = zone("05_07_scene_msz");
    CObject* cupboard = zone("03_04_az_hall_shk2_msz", {{"move_obj_00", "flap"}, {"move_parts_num", "1"}});
    CObject* rideScene = prop("05_07_scene", "05_07_scene.sc");
    CObject* hallScene = prop("03_07_scene", "03_07_scene.sc");
    engine.frame(0.1f);
    forgetTold();

    engine.notify(rideScene, 1100);
    engine.frames(2, 0.1f); // the scene's end, then its code to the zone
    EXPECT_EQ(script(ride)->state, 2);
    EXPECT_NEAR(doorX(door), 2.0f, 1e-3f);
    EXPECT_EQ(CVirtualScript::getVarI("05_07_scene_msz@lock"), 0);
    EXPECT_EQ(ride->mTimers.live, 0);

    engine.click(cupboard);
    engine.frames(3, 0.1f);
    ASSERT_EQ(script(cupboard)->state, 1); // mid-way
    engine.notify(hallScene, 1100);
    engine.frames(3, 0.1f);
    EXPECT_EQ(script(cupboard)->state, 0);
    EXPECT_EQ(CVirtualScript::getVarI("03_04_az_hall_shk2_msz@lock"), 1);
    EXPECT_EQ(cupboard->mTimers.live, 0);
    EXPECT_NEAR(flap->getNode()->getPosition().x, 0.0f, 1e-4f);
    engine.frames(10, 0.1f);
    EXPECT_EQ(script(ride)->state, 2);
    EXPECT_EQ(script(cupboard)->state, 0);
    EXPECT_TRUE(told("room").empty());
}

// The worker's worried scene of location 5 opens the wagons' two zones,
// both real: the first with the scene as its requester, the second with 300
// and no sender.  The first zone's answer at the end of its motion is the
// scene's own end code (100): the scene ends there and answers the
// interface's cut-scene task once; the second wagon opens and shuts again.
TEST_F(MoveSideZone00, TheWorriedScenesFirstWagonEndsTheSceneWhenItHasOpened)
{
    CObject* part1 = prop("05_03_Vagon_part");
    CObject* part2 = prop("05_03_Vagon2_part");
    CObject* wagon1 = prop("05_03_Vagon_msz", "00_move_side_zone.sc",
                           {{"move_parts_num", "1"}, {"time", "1"}, {"move_obj_00", "05_03_Vagon_part"},
                            {"move_obj_00_x", "0"}, {"move_obj_00_z", "40"}});
    CObject* wagon2 = prop("05_03_Vagon2_msz", "00_move_side_zone.sc",
                           {{"move_parts_num", "1"}, {"time", "1"}, {"move_obj_00", "05_03_Vagon2_part"},
                            {"move_obj_00_x", "0"}, {"move_obj_00_z", "40"}});
    CObject* scene = prop("05_06_scene", "05_06_scene.sc");
    engine.frame(0.1f);
    forgetTold();

    engine.notify(scene, 101, spy("00_game_interface"));
    engine.frames(3, 0.1f);
    EXPECT_EQ(script(wagon1)->state, 1);
    EXPECT_TRUE(told("00_game_interface").empty()); // the scene plays on

    runUntil(wagon1, 2);
    engine.frames(2, 0.1f);
    EXPECT_NEAR(part1->getNode()->getPosition().z, 40.0f, 1e-3f);
    EXPECT_EQ(told("00_game_interface"), (Told{"101 from 05_06_scene"}));

    runUntil(wagon2, 3); // shutting again
    runUntil(wagon2, 0);
    engine.frames(2, 0.1f);
    EXPECT_NEAR(part2->getNode()->getPosition().z, 0.0f, 1e-3f);
    EXPECT_EQ(wagon2->mTimers.live, 0);
    EXPECT_TRUE(told("00_game_interface").empty()); // answered once
}

TEST_F(MoveSideZone00, ASavedGameRestoresTheOpenZoneQuietly)
{
    struct Case
    {
        const char* name;
        int loadFromSave;
        int lock;
        bool open;
    } cases[] = {{"open_msz", 1, 0, true}, {"closed_msz", 1, 1, false}, {"new_msz", 0, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        door->getNode()->setPosition(vec3::ZERO);
        CVirtualScript::setConfigI("load_from_save", c.loadFromSave);
        CVirtualScript::setVarI(std::string(c.name) + "@lock", c.lock);
        engine.clearLog();
        CObject* z = zone(c.name);
        engine.frames(2, 0.1f);
        EXPECT_EQ(script(z)->state, c.open ? 2 : 0);
        EXPECT_NEAR(doorX(door), c.open ? 2.0f : 0.0f, 1e-3f);
        EXPECT_EQ(engine.log().find("DO OBJS"), std::string::npos);
        EXPECT_TRUE(told("00_movies").empty());
        EXPECT_EQ(CVirtualScript::getVarI(std::string(c.name) + "@lock"), c.loadFromSave ? c.lock : 1);
        z->getNode()->setVisible(false); // out of the way of the next case
    }
}

TEST_F(MoveSideZone00, OddSceneDataIsTakenSafely)
{
    Params params = {{"time", "0"},
                     {"start_obj_00", "1"},
                     {"end_obj_00", "1"},
                     {"move_parts_num", "14"},
                     {"alt_obj_02", "room"},
                     {"alt_obj_03", "room"},
                     {"alt_obj_04", "room"},
                     {"alt_obj_05", "room"}};
    CObject* z = zone("kartina_msz", params);
    engine.frame(0.1f);
    EXPECT_EQ(script(z)->alt_count, 5);
    EXPECT_EQ(script(z)->move_parts_num, 13);
    EXPECT_NE(engine.log().find("more than 5 alternative zones"), std::string::npos);
    EXPECT_NE(engine.log().find("14 moving parts"), std::string::npos);

    // A "time" of 0 moves in one tick; a window of no length puts its part
    // at the end once the progress reaches it.
    engine.click(z);
    engine.frames(3, 0.1f);
    EXPECT_EQ(script(z)->state, 2);
    EXPECT_NEAR(doorX(door), 2.0f, 1e-3f);
    engine.notify(z, 202);
    engine.frame(0.1f);
    EXPECT_NEAR(doorX(door), 0.0f, 1e-4f);
}

TEST_F(MoveSideZone00, FocusFromItsCameraShowsTheSparkleAndTheHint)
{
    CObject* z = zone("kartina_msz", {{"hint", "70"}, {"cur_cam", "2"}});
    engine.frame(0.1f);
    CVirtualScript::setVarI("az_sparkle", 1);
    struct Case
    {
        int camera;
        const char* focus;
        Told hint;
    } cases[] = {{1, "", {}}, {2, "hotspot", {"70 from kartina_msz", "100 from kartina_msz"}}};
    for (const Case& c : cases)
    {
        CVirtualScript::setVarI("cur_cam", c.camera);
        watchCursor();
        hover(z);
        EXPECT_EQ(cursor(), c.focus);
        hover(nullptr);
        EXPECT_EQ(told("00_hint"), c.hint);
    }
}
// The zone opened and closed by the real task engine of the in-game
// interface, as a location's plan does it: each step waits for the zone's
// answer.
class MoveSideZoneInTheStory : public tq::GInterfaceFixture
{
};

TEST_F(MoveSideZoneInTheStory, ThePlanWaitsForTheZoneToOpenAndToClose)
{
    spies({"00_loader", "00_hint", "interface", "01_cam_move", "journal", "00_sfx_env", "00_movies"});
    CObject* z = prop("kartina_msz", "00_move_side_zone.sc");
    start();
    gi->threadAdd();
    gi->taskAddNotify("kartina_msz", 100);
    gi->taskAddSetParam("opened", 1);
    gi->taskAddNotify("kartina_msz", 201);
    gi->taskAddSetParam("closed", 1);
    notify(555);
    notify(550);

    engine.frames(3, 0.1f);
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<Zone>(z)->state, 1);
    EXPECT_EQ(var("opened"), 0); // not before the zone is open
    engine.frames(10, 0.1f);
    EXPECT_EQ(var("opened"), 1);
    engine.frames(12, 0.1f);
    EXPECT_EQ(var("closed"), 1);
    EXPECT_EQ(CVirtualScript::getVarI("kartina_msz@lock"), 1);
}
} // namespace test_00_move_side_zone
