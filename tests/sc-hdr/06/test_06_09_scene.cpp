// The casket scenes of location 6: the three start codes obeyed only from
// the game interface, the swing ended by its timer, the hatch ended by its
// side zone, the lava scene with its particles and falling stones, and the
// clear code by stage.
#include "06/06_09_scene.h"
#include "Loc7Fixture.h"
#include "VirtualScript.h"

#include <vector>

namespace
{
using tq::Calls;
using tq::note;
using tq::notes;

// The test that checks emitting turns both systems off first, so anything it then sees emitting
// was started by the scene.
const char* const kLava[2] = {"06_07_lava_particles", "06_07_lava_particles2"};

class CasketScene : public tq::Loc7Fixture
{
protected:
    void SetUp() override
    {
        Loc7Fixture::SetUp();
        spies({"01_cam_move", "02_dialogs", "00_movies", "00_sfx_env", "06_07_Larec_anim", "06_07_stones",
               "06_07_stone_dust_p"});
        // These recorders serve as senders: the scene acts on start codes only from the game
        // interface, and the stranger stands for any other object.
        ginterface = engine->addRecorder("00_game_interface");
        hatch = engine->addRecorder("06_07_Ljuk_msz");
        stranger = engine->addRecorder("stranger");
        for (const char* name : {"06_07_Larec", "06_07_Kran_kristali", "06_07_Larec_Door1", "06_07_Larec_Door2"})
            casket.push_back(prop(name));
        particles({kLava[0], kLava[1]});
        self = scene("06_09_scene", "06_09_scene.sc");
    }

    // Sends a code and runs two frames of kDt so the scene's handling shows in the notes. The
    // default null sender is one the start codes ignore.
    void say(int code, CObject* sender = nullptr)
    {
        engine->notify(self, code, sender);
        engine->frames(2, kDt);
    }

    CObject *ginterface = nullptr, *hatch = nullptr, *stranger = nullptr, *self = nullptr;
    std::vector<CObject*> casket;
};

TEST_F(CasketScene, SwingEndsAfterItsTimer)
{
    // Clearing the flag first shows that the swing itself sets it to 1.
    CVirtualScript::setVarI("larec_swing", 0);
    say(100, ginterface);
    EXPECT_EQ(notes("00_movies"), Calls{note(6020, nullptr)});
    EXPECT_EQ(notes("01_cam_move"), Calls{note(5730, nullptr)});
    EXPECT_EQ(notes("06_07_Larec_anim"), Calls{note(100, self)});
    for (CObject* part : casket)
        EXPECT_FALSE(shown(part)) << part->getNode()->getName();
    EXPECT_EQ(CVirtualScript::getVarI("larec_swing"), 1);

    // No answer after 40 frames, one after 44, and still only one after 80 more, so the swing
    // timer answers once.
    engine->frames(40, kDt);
    EXPECT_TRUE(notes("00_game_interface").empty());
    engine->frames(4, kDt);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, self)});
    engine->frames(80, kDt);
    EXPECT_EQ(notes("00_game_interface").size(), 1u);
}

TEST_F(CasketScene, HatchEndsWhenItsZoneAnswers)
{
    say(200, ginterface);
    EXPECT_EQ(notes("00_movies"), Calls{note(6021, nullptr)});
    EXPECT_EQ(notes("01_cam_move"), Calls{note(5731, nullptr)});
    EXPECT_EQ(notes("06_07_Ljuk_msz"), Calls{note(100, self)});
    EXPECT_TRUE(notes("00_game_interface").empty());
    // This code is 100, the same as the swing's start, but it comes from the hatch, so it ends the
    // hatch scene and starts no swing.
    say(100, hatch);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, self)});
    // The hatch's answer started no swing.
    EXPECT_EQ(notes("01_cam_move").size(), 1u);
}

TEST_F(CasketScene, LavaFlaresForItsTimeAndStonesFallAfterTheFirstFlight)
{
    // Set beforehand so the test can see the lava scene put the flag back to 0.
    CVirtualScript::setVarI("larec_swing", 1);
    for (const char* lava : kLava)
        CVirtualScript::particleSetEmitting(lava, false);
    say(400, ginterface);
    EXPECT_EQ(CVirtualScript::getVarI("larec_swing"), 0);
    EXPECT_EQ(notes("00_movies"), Calls{note(6022, nullptr)});
    EXPECT_EQ(notes("00_sfx_env"), Calls{note(5004, nullptr)});
    EXPECT_EQ(notes("01_cam_move"), Calls{note(10609, self)});
    EXPECT_EQ(notes("06_07_Larec_anim"), Calls{note(300, self)});
    EXPECT_TRUE(emitting(kLava[0]) && emitting(kLava[1]));

    // The camera's end of the first flight is sent with no sender. Unlike the start codes, it is
    // obeyed.
    say(10609);
    EXPECT_EQ(notes("00_movies").back(), note(6035, nullptr));
    EXPECT_EQ(notes("01_cam_move").back(), note(10613, self));
    EXPECT_EQ(notes("06_07_stones"), Calls{note(100, nullptr)});
    EXPECT_EQ(notes("06_07_stone_dust_p"), Calls{note(200, nullptr)});

    // The lava still emits after 53 frames and has stopped by 57, well before the second flight
    // ends.
    engine->frames(53, kDt);
    EXPECT_TRUE(emitting(kLava[0]));
    engine->frames(4, kDt);
    EXPECT_FALSE(emitting(kLava[0]) || emitting(kLava[1]));
    EXPECT_TRUE(notes("00_game_interface").empty());
    say(10613);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, self)});
}

TEST_F(CasketScene, StartCodesFromAnyoneElseDoNothing)
{
    // Each start code is sent once from the stranger and once with no sender. No spy may record
    // anything, and the casket parts stay shown.
    for (int code : {100, 200, 400})
    {
        say(code, stranger);
        say(code);
    }
    EXPECT_TRUE(tq::RecordingScript::calls().empty());
    for (CObject* part : casket)
        EXPECT_TRUE(shown(part));
}

TEST_F(CasketScene, ClearPutsTheCameraBackByStage)
{
    struct Case
    {
        int start; // 0: none
        Calls camera, casketAnim;
    };
    // The rows run on one scene in order: no start, swing, hatch, lava. Only the swing and the
    // hatch send the camera back with 5701, and only the swing also tells the casket animation
    // 200.
    const Case cases[] = {
        {0, {}, {}},
        {100, {note(5701, nullptr)}, {note(200, nullptr)}},
        {200, {note(5701, nullptr)}, {}},
        {400, {}, {}},
    };
    for (const Case& c : cases)
    {
        if (c.start)
            say(c.start, ginterface);
        // Forgets the start's notifications so only the clear's are compared.
        tq::RecordingScript::calls().clear();
        say(1100);
        EXPECT_EQ(notes("01_cam_move"), c.camera) << c.start;
        EXPECT_EQ(notes("06_07_Larec_anim"), c.casketAnim) << c.start;
    }
}

TEST_F(CasketScene, AFlightsEndAfterTheClearStartsNothing)
{
    // Skipped during either flight of the lava scene: the clearing comes
    // first, the flight's end after it.  The first flight's end would fly
    // on and drop the stones; the second's would answer the interface.
    struct Case
    {
        std::vector<int> before; // the codes that led to the flight under way
        int flightEnd;
    };
    // The first row clears during the first flight and then ends it. The second row ends the first
    // flight, clears during the second, then ends that.
    const Case cases[] = {{{}, 10609}, {{10609}, 10613}};
    for (const Case& c : cases)
    {
        say(400, ginterface);
        for (int code : c.before)
            say(code);
        say(1100);
        // Forgets the clear's own notifications so only the flight end's effects are counted.
        tq::RecordingScript::calls().clear();
        say(c.flightEnd);
        EXPECT_TRUE(tq::RecordingScript::calls().empty()) << c.flightEnd;
    }
}

TEST_F(CasketScene, EveryTimerTickIsLogged)
{
    // Emptied so the searches below can match only lines written during this test.
    engine->clearLog();
    say(100, ginterface);
    // A nonzero id shows that starting the swing gave the scene a timer.
    const int id = tq::HeadlessEngine::scriptOf<sc_06_09_scene>(self)->swingTimer;
    ASSERT_NE(id, 0);
    // A timer the scene does not know of is logged too.
    const int other = CObject::createTimer(self, 100, 1, nullptr);
    engine->frames(4, kDt);
    // Each logged line gives the id of the timer that fired, then the swing timer's id, then 0.
    EXPECT_NE(engine->log().find("\n 06_09_timer " + std::to_string(other) + " " + std::to_string(id) + " 0"),
              std::string::npos);
    engine->frames(50, kDt);
    EXPECT_NE(engine->log().find("\n 06_09_timer " + std::to_string(id) + " " + std::to_string(id) + " 0"),
              std::string::npos);
}
} // namespace
