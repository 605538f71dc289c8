// The "game.env" line format, recording into it and replaying it on the
// headless engine.
#include "Application.h"
#include "EventRecorder.h"
#include "Log.h"
#include "PickingFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
using tq::RecordingScript;

// Builds a CEventRecord field by field, so a table row fits on one line.
CEventRecord record(uint32_t time, int device, int code, int action, float x, float y, const std::string& object)
{
    CEventRecord e;
    e.time = time;
    e.device = device;
    e.code = code;
    e.action = action;
    e.x = x;
    e.y = y;
    e.object = object;
    return e;
}

const int MOUSE = CEventRecord::DEVICE_MOUSE;
const int KBRD = CEventRecord::DEVICE_KEYBOARD;
const int PRS = CEventRecord::ACTION_PRESS;
const int REL = CEventRecord::ACTION_RELEASE;
const int MOV = CEventRecord::ACTION_MOVE;

TEST(EventFile, FormatsOneLinePerEvent)
{
    struct Case
    {
        CEventRecord event;
        const char* line;
    };
    // The time is zero-padded to 8 digits, but a longer number is written whole. The code is
    // padded to 2 digits, and -1 is kept as it stands. Coordinates get two decimals, so 0.999
    // gives 1.00 and 0.125 gives 0.12. An empty object is written as "null", and a name with a
    // space is written as it is.
    const Case cases[] = {
        {record(1234, MOUSE, 0, PRS, 0.5f, 0.25f, "door"), "00001234 mouse 00 prs 0.50 0.25 door\n"},
        {record(7, MOUSE, -1, MOV, 0.125f, 1.0f, ""), "00000007 mouse -1 mov 0.12 1.00 null\n"},
        {record(123456789, KBRD, 56, REL, 0, 0, "x"), "123456789 kbrd 56 rel 0.00 0.00 null\n"},
        {record(0, MOUSE, 2, REL, 0.999f, 0.001f, "old chest"), "00000000 mouse 02 rel 1.00 0.00 old chest\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventFile::formatLine(c.event), c.line);
}

TEST(EventFile, ReadsLinesOfTheFormatAndSkipsTheRest)
{
    using EventFile::LINE_EVENT;
    using EventFile::LINE_MALFORMED;
    using EventFile::LINE_SKIPPED;
    struct Case
    {
        const char* line;
        EventFile::LineKind kind;
        CEventRecord event;
    };
    // A line may start with spaces and end in spaces, CR or LF, and "null" as the object means no
    // object. A device field containing "mouse" is a mouse, "keys" still reads as keyboard, and an
    // action with neither "prs" nor "rel" reads as a move. Lines holding "//", empty lines and
    // single tokens are skipped. A missing object, a doubled space, a time that is negative, not a
    // number or too large, a non-numeric code, and a coordinate of nan, of 1e30 or with trailing
    // letters all make a line malformed.
    const Case cases[] = {
        {"00001234 mouse 00 prs 0.50 0.25 door", LINE_EVENT, record(1234, MOUSE, 0, PRS, 0.5f, 0.25f, "door")},
        {"  00000010 kbrd 56 rel 0.00 0.00 null \r\n", LINE_EVENT, record(10, KBRD, 56, REL, 0, 0, "")},
        {"00000011 mouse -1 mov 0.10 0.90 null", LINE_EVENT, record(11, MOUSE, -1, MOV, 0.1f, 0.9f, "")},
        // Device and action are found anywhere in their fields.
        {"5 xmousex 3 aprsb 1 0 lamp", LINE_EVENT, record(5, MOUSE, 3, PRS, 1, 0, "lamp")},
        {"5 keys 3 xrel 1 0 lamp", LINE_EVENT, record(5, KBRD, 3, REL, 1, 0, "lamp")},
        {"5 mouse 3 what 1 0 lamp", LINE_EVENT, record(5, MOUSE, 3, MOV, 1, 0, "lamp")},
        // A name with spaces is the whole rest of the line.
        {"00000020 mouse 00 rel 0.50 0.50 old  oak chest", LINE_EVENT,
         record(20, MOUSE, 0, REL, 0.5f, 0.5f, "old  oak chest")},
        {"//ENGINE EVENT PLAYER FILE", LINE_SKIPPED, {}},
        {"00000020 mouse 00 rel 0.50 0.50 a//b", LINE_SKIPPED, {}},
        {"", LINE_SKIPPED, {}},
        {"x\n", LINE_SKIPPED, {}},
        {"00000020 mouse 00 rel 0.50 0.50", LINE_MALFORMED, {}},
        {"00000020 mouse 00 rel 0.50 0.50 ", LINE_MALFORMED, {}},
        {"00000020 mouse 00", LINE_MALFORMED, {}},
        {"00000020  mouse 00 rel 0.50 0.50 door", LINE_MALFORMED, {}},
        {"time mouse 00 rel 0.50 0.50 door", LINE_MALFORMED, {}},
        {"-5 mouse 00 rel 0.50 0.50 door", LINE_MALFORMED, {}},
        {"99999999999 mouse 00 rel 0.50 0.50 door", LINE_MALFORMED, {}},
        {"1 mouse zz rel 0.50 0.50 door", LINE_MALFORMED, {}},
        {"1 mouse 00 rel nan 0.50 door", LINE_MALFORMED, {}},
        {"1 mouse 00 rel 0.5 1e30 door", LINE_MALFORMED, {}},
        {"1 mouse 00 rel 0.5x 0.5 door", LINE_MALFORMED, {}},
    };
    for (const Case& c : cases)
    {
        CEventRecord got;
        ASSERT_EQ(EventFile::parseLine(c.line, got), c.kind) << c.line;
        // Fields are compared only for LINE_EVENT rows; the other kinds give no event to check.
        if (c.kind != LINE_EVENT)
            continue;
        EXPECT_EQ(got.time, c.event.time) << c.line;
        EXPECT_EQ(got.device, c.event.device) << c.line;
        EXPECT_EQ(got.code, c.event.code) << c.line;
        EXPECT_EQ(got.action, c.event.action) << c.line;
        EXPECT_FLOAT_EQ(got.x, c.event.x) << c.line;
        EXPECT_FLOAT_EQ(got.y, c.event.y) << c.line;
        EXPECT_EQ(got.object, c.event.object) << c.line;
    }
}

TEST(EventFile, DamagedLinesAreSkippedWithAWarning)
{
    Log::captureBegin();
    int malformed = -1;
    const std::vector<CEventRecord> events = EventFile::parse("//ENGINE EVENT PLAYER FILE\n"
                                                              "00000010 mouse 00 prs 0.50 0.50 door\n"
                                                              "00000011 mouse 00\n"
                                                              "\n"
                                                              "00000012 mouse 00 rel 0.50 0.50 door\n",
                                                              &malformed);
    // Only the cut-off third line counts as malformed; the comment line and the empty line are
    // skipped without being counted.
    EXPECT_EQ(malformed, 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].time, 10u);
    EXPECT_EQ(events[1].time, 12u);
    // The warning names the line by its 1-based number in the text.
    EXPECT_NE(Log::captured().find("\nWARNING: Event file line 3 is outside the format"), std::string::npos);
    Log::captureEnd();
}

TEST(EventRecorder, WritesTheHeaderAndTimesSinceItsStart)
{
    tq::TempDir dir;
    // The recorder takes the game clock at its construction as time zero, so 5250 - 5000 writes
    // 250 and 6000 - 5000 writes 1000.
    gApp.mGameClock = 5000;
    {
        CEventPlayer recorder(CEventPlayer::MODE_RECORD, "game.env", nullptr);
        gApp.mGameClock = 5250;
        recorder.writeEvent(record(0, MOUSE, 0, PRS, 0.5f, 0.5f, "door"));
        // Lines are on disk at once, so that an abrupt end keeps them.
        EXPECT_EQ(tq::readFile(dir.file("game.env")),
                  "//ENGINE EVENT PLAYER FILE\n00000250 mouse 00 prs 0.50 0.50 door\n");
        gApp.mGameClock = 6000;
        // A keyboard event with no object writes "null" for it.
        recorder.writeEvent(record(0, KBRD, 62, REL, 0, 0, ""));
    }
    // Leaving the scope closes the recorder; the file then holds the header and both lines.
    EXPECT_EQ(tq::readFile(dir.file("game.env")), "//ENGINE EVENT PLAYER FILE\n"
                                                  "00000250 mouse 00 prs 0.50 0.50 door\n"
                                                  "00001000 kbrd 62 rel 0.00 0.00 null\n");
}

TEST(EventRecorder, UnwritableFileRecordsNothingAndSaysSo)
{
    tq::TempDir dir;
    Log::captureBegin();
    CEventPlayer recorder(CEventPlayer::MODE_RECORD, "missing/folder/game.env", nullptr);
    recorder.writeEvent(record(0, MOUSE, 0, PRS, 0.5f, 0.5f, "door"));
    // The file stays unopened, so writeEvent writes nothing and does not fail.
    EXPECT_EQ(recorder.mFile, nullptr);
    EXPECT_NE(Log::captured().find("\nWARNING: Can't open event file missing/folder/game.env"), std::string::npos);
    Log::captureEnd();
}

// ---------------------------------------------------------------------------
// Replay on the headless engine

class EventPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The two plates stand at x = -3 and x = 3, both at z = -10, so each shows at its own
        // window point.
        door_ = world_.plate("door", -3, 0, -10);
        lamp_ = world_.plate("lamp", 3, 0, -10);
        // One frame puts the plates in place before any picking; its script calls are then cleared
        // so that they are not counted.
        world_.engine.frame();
        RecordingScript::calls().clear();
    }

    /// A player on the given recording, owned by the input layer.
    CEventPlayer& play(const std::string& text)
    {
        tq::writeFile(dir_.file("game.env"), text);
        // Any earlier player is deleted first, because the input layer owns the player it holds;
        // deleting nullptr does nothing.
        delete gApp.mInput->mEventPlayer;
        gApp.mInput->mEventPlayer = new CEventPlayer(CEventPlayer::MODE_PLAY, "game.env", gApp.mInput);
        return *gApp.mInput->mEventPlayer;
    }

    /// The window fraction at which a world point shows, as a recording writes it.
    static std::string at(const Ogre::Vector3& world)
    {
        Ogre::Camera* camera = gApp.mCamera;
        // Maps the point through view and projection to normalised device coordinates (-1 to 1),
        // then to window fractions. y is turned over because window y grows downward, so the
        // centre prints "0.50 0.50".
        const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        char text[64];
        std::snprintf(text, sizeof(text), "%.2f %.2f", p.x * 0.5f + 0.5f, 0.5f - p.y * 0.5f);
        return text;
    }

    static std::vector<std::string> named(const std::vector<std::string>& calls)
    {
        std::vector<std::string> result;
        for (const std::string& call : calls)
            if (call.find("BUTTON") != std::string::npos || call.find("FOCUS") != std::string::npos)
                result.push_back(call.substr(0, call.find('(')));
        return result;
    }

    tq::TempDir dir_;
    tq::PickingWorld world_;
    CObject* door_ = nullptr;
    CObject* lamp_ = nullptr;
};

TEST_F(EventPlayer, ReplaysDueMouseEventsOnePerFrameInFileOrder)
{
    const std::string door = at(Ogre::Vector3(-3, 0, -10));
    CEventPlayer& player = play("//ENGINE EVENT PLAYER FILE\n"
                                "00000001 mouse -1 mov " + door + " null\n"
                                "00000002 kbrd 30 prs 0.00 0.00 null\n"
                                "00000003 mouse 00 prs " + door + " door\n"
                                "00000004 mouse 00 rel " + door + " door\n"
                                "00090000 mouse 00 prs " + door + " door\n");
    // All five lines are pending before any frame.
    EXPECT_EQ(player.pending(), 5u);
    world_.engine.frame(0.001f); // the clock has not passed the first event yet
    EXPECT_EQ(player.pending(), 5u);
    // Over five frames of 10 ms the four early events go, one per frame, the keyboard line among
    // them; the event at 90000 stays pending.
    world_.engine.frames(5, 0.010f);
    EXPECT_EQ(player.pending(), 1u);
    // In file order, and each button event reaches the door script twice in this list.
    EXPECT_EQ(named(RecordingScript::calls()),
              (std::vector<std::string>{"door:ON_SETFOCUS", "door:ON_LBUTTONDOWN", "door:ON_LBUTTONDOWN",
                                        "door:ON_LBUTTONUP", "door:ON_LBUTTONUP"}));
    // Keyboard events are consumed without effect.
    EXPECT_EQ(gApp.mInput->mKeyDown[30], 0);
}

TEST_F(EventPlayer, ClickOnNothingIsReplayedWithoutTheObjectCheck)
{
    // Both events name no object, so they are replayed at their point without checking what lies
    // under it; y = 0.05 is above both plates.
    play("00000000 mouse 00 prs 0.50 0.05 null\n00000000 mouse 00 rel 0.50 0.05 null\n");
    world_.engine.frames(4);
    EXPECT_TRUE(named(RecordingScript::calls()).empty());
    EXPECT_EQ(world_.engine.log().find("Event player can't found"), std::string::npos);
    // The release comes through too, leaving the left button up.
    EXPECT_FALSE(gApp.mInput->mLeftDown);
}

TEST_F(EventPlayer, ClickMissingItsObjectIsReplayedAtOnceAndAgainOnTheObject)
{
    // Recorded over the door, but the lamp is named: the lamp has moved
    // since the recording.
    const std::string door = at(Ogre::Vector3(-3, 0, -10));
    CEventPlayer& player = play("00000000 mouse 00 prs " + door + " lamp\n"
                                "00000000 mouse 00 rel " + door + " lamp\n");
    world_.engine.frame(); // the clock passes the events' time
    RecordingScript::calls().clear();
    world_.engine.clearLog();
    // Each goes at once where it was recorded, and its copy in the next
    // frame where the lamp stands.  The copied press finds the button still
    // held, so it sends no second button-down; the copied release reaches
    // the lamp.
    const struct
    {
        std::vector<std::string> calls;
        size_t pending;
    } frames[] = {
        {{"door:ON_SETFOCUS", "door:ON_LBUTTONDOWN", "door:ON_LBUTTONDOWN"}, 2},
        {{"door:ON_KILLFOCUS", "lamp:ON_SETFOCUS"}, 1},
        {{"lamp:ON_KILLFOCUS", "door:ON_SETFOCUS", "door:ON_LBUTTONUP", "door:ON_LBUTTONUP"}, 1},
        {{"door:ON_KILLFOCUS", "lamp:ON_SETFOCUS", "lamp:ON_LBUTTONUP", "lamp:ON_LBUTTONUP"}, 0},
    };
    // Each row lists one frame's calls and the count still pending after it. Both lists are
    // sorted, so the order within a frame is not checked.
    for (const auto& f : frames)
    {
        RecordingScript::calls().clear();
        world_.engine.frame();
        std::vector<std::string> calls = named(RecordingScript::calls());
        std::sort(calls.begin(), calls.end());
        std::vector<std::string> expected = f.calls;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(calls, expected);
        // A missed event adds its copy, so after the press 2 remain (the release and the copy);
        // the release's own copy keeps 1 pending after the third frame.
        EXPECT_EQ(player.pending(), f.pending);
    }
    const std::string log = world_.engine.log();
    const std::string missed = "\n* * * * * *\nERROR: Event player can't found lamp (try 101) door!\n* * * * * * *\n";
    EXPECT_NE(log.find(missed), std::string::npos) << log;
    // Searching again from one past the first match finds the release's own miss line.
    EXPECT_NE(log.find(missed, log.find(missed) + 1), std::string::npos) << "the release misses it too";
}

// The copy put back at the object's place is put back once: a lamp that is
// never under its own place (hidden here) does not repeat the click forever.
TEST_F(EventPlayer, ObjectThatIsNotUnderItsOwnPlaceEither)
{
    // While hidden, the lamp is under no point, so even the copy placed at its position misses.
    lamp_->getEntity()->setVisible(false);
    const std::string door = at(Ogre::Vector3(-3, 0, -10));
    CEventPlayer& player = play("00000000 mouse 00 prs " + door + " lamp\n"
                                "00000000 mouse 00 rel " + door + " lamp\n");
    world_.engine.frames(10);
    // After ten frames nothing is pending, because each event is copied once and not again after
    // the copy misses.
    EXPECT_EQ(player.pending(), 0u);
    const std::string log = world_.engine.log();
    size_t misses = 0;
    for (size_t at = log.find("can't found lamp (try 101)"); at != std::string::npos;
         at = log.find("can't found lamp (try 101)", at + 1))
        ++misses;
    // The press and the release each miss at the recorded point and once more as the copy: 2 × 2 =
    // 4 lines.
    EXPECT_EQ(misses, 4u) << log;
    // Replayed as recorded: the click reaches what is under the recorded point.
    std::vector<std::string> buttons;
    for (const std::string& call : named(RecordingScript::callsOf("door")))
        if (call.find("BUTTON") != std::string::npos)
            buttons.push_back(call);
    // The clicks still reach the door under the recorded point, each button call listed twice as
    // in the other replays.
    EXPECT_EQ(buttons, (std::vector<std::string>{"ON_LBUTTONDOWN", "ON_LBUTTONDOWN", "ON_LBUTTONUP", "ON_LBUTTONUP"}));
}

TEST_F(EventPlayer, MissingOrDamagedRecordingPlaysNothing)
{
    // An absent file leaves the player with nothing pending; its warning is found in the engine
    // log after the frames.
    gApp.mInput->mEventPlayer = new CEventPlayer(CEventPlayer::MODE_PLAY, "absent.env", gApp.mInput);
    EXPECT_EQ(gApp.mInput->mEventPlayer->pending(), 0u);
    world_.engine.frames(2);
    EXPECT_NE(world_.engine.log().find("\nWARNING: Event file absent.env not found"), std::string::npos);

    // None of these lines fits the format, so nothing is pending.
    CEventPlayer& player = play("garbage\n1 2 3\n\x01\x02\x03\x04 mouse 00 prs 0.5 0.5 door\n");
    EXPECT_EQ(player.pending(), 0u);
}

TEST_F(EventPlayer, LiveDevicesAreIgnoredWhilePlaying)
{
    play("00000000 mouse -1 mov 0.50 0.50 null\n");
    OIS::MouseEvent event(nullptr, OIS::MouseState());
    // With a player in play mode, the live press and key leave no state behind.
    gApp.mInput->mousePressed(event, OIS::MB_Left);
    OIS::KeyEvent key(nullptr, OIS::KC_F4, 0);
    gApp.mInput->keyPressed(key);
    EXPECT_FALSE(gApp.mInput->mLeftDown);
    EXPECT_EQ(gApp.mInput->mKeyDown[OIS::KC_F4], 0);
}

TEST_F(EventPlayer, RecordingWritesEveryListenerEventWithTheHoveredObject)
{
    // In record mode every listener call is written, together with the object hovered at that
    // moment.
    gApp.mInput->mEventPlayer = new CEventPlayer(CEventPlayer::MODE_RECORD, "game.env", gApp.mInput);
    world_.cursor(0.5f, 0.5f);
    OIS::MouseState state;
    state.width = 800;
    state.height = 600;
    // OIS on X11 reports positions 6 pixels short; the recording holds
    // the true ones.
    state.X.abs = 400 - 6;
    // In an 800 × 600 window, 394 + 6 = 400 and 144 + 6 = 150 give the fractions 0.50 and 0.25.
    state.Y.abs = 150 - 6;
    gApp.mInput->mouseMoved(OIS::MouseEvent(nullptr, state));
    // The hovered object is set only after the move, so the move line says "null" while the press
    // and key lines say "door".
    gApp.mHovered = door_;
    gApp.mInput->mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Middle);
    gApp.mInput->keyReleased(OIS::KeyEvent(nullptr, OIS::KC_ESCAPE, 0));
    // Deleting the recorder closes the file before it is read back.
    delete gApp.mInput->mEventPlayer;
    gApp.mInput->mEventPlayer = nullptr;

    const std::vector<CEventRecord> events = EventFile::parse(tq::readFile(dir_.file("game.env")));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(EventFile::formatLine(events[0]), "00000000 mouse -1 mov 0.50 0.25 null\n");
    // The middle button is written as code 02 and the Escape key as code 01, both with the hovered
    // door.
    EXPECT_EQ(EventFile::formatLine(events[1]), "00000000 mouse 02 prs 0.50 0.25 door\n");
    EXPECT_EQ(EventFile::formatLine(events[2]), "00000000 kbrd 01 rel 0.00 0.00 door\n");
}
} // namespace
