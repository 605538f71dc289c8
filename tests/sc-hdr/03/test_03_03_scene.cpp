// The lord and the villain in room 03_03 on the headless engine: the start,
// the camera flight's echo that places them and starts the dialog, the
// dialog's echo that answers, and the clearing.
#include "02/02_dialogs.h"
#include "03/03_03_scene.h"
#include "ActorSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using tq::note;
using tq::notes;
using Calls = std::vector<std::string>;

class LordScene : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    /// With realDialogs the dialog player itself stands in place of its spy.
    explicit LordScene(bool realDialogs = false)
        : ActorSceneFixture({"01_cam_move", "00_movies", "00_sfx_env", "00_game_interface", "03_panno_drakon",
                             "03_03_az_kartina2_msz", "03_03_glazok"})
    {
        lord = actor("02_lord", {});
        villain = actor("04_villain", {});
        if (realDialogs)
            dialogs = engine->addObject("02_dialogs", "02_dialogs.sc");
        else
            engine->addRecorder("02_dialogs");
        room = scene("03_03_scene");
    }

    void send(int code)
    {
        engine->notify(room, code);
        engine->frames(2);
    }

    CAnimatableObject* lord = nullptr;
    CAnimatableObject* villain = nullptr;
    CObject* dialogs = nullptr;
    CObject* room = nullptr;
};

TEST_F(LordScene, FlightThenDialogThenAnswer)
{
    EXPECT_FALSE(shown("04_villain"));
    EXPECT_TRUE(shown("02_lord"));

    send(100);
    EXPECT_EQ(notes("00_sfx_env"), Calls{note(5005, nullptr)});
    EXPECT_EQ(notes("00_movies"), Calls{note(3041, nullptr)});
    EXPECT_EQ(notes("01_cam_move"), Calls{note(10302, room)});
    EXPECT_EQ(notes("03_panno_drakon"), Calls{note(100, nullptr)});
    EXPECT_EQ(notes("03_03_az_kartina2_msz"), Calls{note(100, nullptr)});
    EXPECT_TRUE(notes("02_dialogs").empty());

    send(10302);
    EXPECT_EQ(notes("01_cam_move"), (Calls{note(10302, room), note(5433, nullptr)}));
    EXPECT_NEAR(at("02_lord").x, 737.676f, 1e-3f);
    EXPECT_NEAR(turn("02_lord"), 130.8f, 1e-3f);
    EXPECT_NEAR(at("04_villain").y, 962.732f, 1e-3f);
    EXPECT_NEAR(turn("04_villain"), -47.5f, 1e-3f);
    // Placed, not shown: the villain stays hidden.
    EXPECT_FALSE(shown("04_villain"));
    EXPECT_EQ(notes("02_dialogs"), Calls{note(3062, room)});
    EXPECT_TRUE(notes("00_game_interface").empty());

    send(3062);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
}

TEST_F(LordScene, ClearingCutsBackAndHidesBoth)
{
    send(100);
    send(1100);
    EXPECT_EQ(notes("01_cam_move").back(), note(5302, nullptr));
    EXPECT_FALSE(shown("02_lord"));
    EXPECT_FALSE(shown("04_villain"));
    EXPECT_TRUE(notes("00_game_interface").empty());

    // The flight's end that comes after the clearing (the player skipped
    // the scene in the frame the view landed) starts nothing: the view
    // stays in room 3, no dialog begins; a new start flies again.
    send(10302);
    EXPECT_EQ(notes("01_cam_move").back(), note(5302, nullptr));
    EXPECT_TRUE(notes("02_dialogs").empty());
    EXPECT_FALSE(shown("04_villain"));
    send(100);
    send(10302);
    EXPECT_EQ(notes("01_cam_move").back(), note(5433, nullptr));
    EXPECT_EQ(notes("02_dialogs"), Calls{note(3062, room)});
}

/// The scene and the dialog player it asks for its dialog, both real.  The
/// player skips the scene in the frame its flight lands: the flight's end,
/// the interface's stop to the dialog player and its clearing of the scene
/// come in one pass, and the dialog asked for at the flight's end reaches
/// the dialog player in the next, after the stop.  The clearing takes it
/// back: it neither plays in room 4 over the game that goes on nor waits
/// behind the dialog the interface asks for next.
class LordSceneAndDialogs : public LordScene
{
protected:
    LordSceneAndDialogs() : LordScene(true) {}

    sc_02_dialogs* player() { return tq::HeadlessEngine::scriptOf<sc_02_dialogs>(dialogs); }

    /// The skip in the frame the flight lands, with the interface's next
    /// dialog after it when there is one; then the pass after.
    void skipAsTheFlightLands(int nextDialog)
    {
        engine->notify(room, 100);
        engine->frames(2);
        engine->notify(room, 10302);
        engine->notify(dialogs, 10000);
        engine->notify(room, 1100);
        // Where the clearing's cut puts the view (the camera mover is a spy).
        CVirtualScript::setVarI("cur_room", 3);
        CVirtualScript::setVarI("cur_cam", 2);
        if (nextDialog)
            engine->notify(dialogs, nextDialog, gApp.findObject("00_game_interface"));
        engine->frames(3);
    }
};

TEST_F(LordSceneAndDialogs, ASkipAsTheFlightLandsWithdrawsTheDialogItAskedFor)
{
    for (const int nextDialog : {0, 3007})
    {
        SCOPED_TRACE(nextDialog ? "the interface's next dialog plays" : "nothing plays");
        skipAsTheFlightLands(nextDialog);
        EXPECT_EQ(player()->mDialogId, nextDialog) << "the scene's dialog played on";
        EXPECT_TRUE(player()->mWaiting.empty()) << "the scene's dialog waits to play";
        EXPECT_EQ(notes("01_cam_move").back(), note(5302, nullptr)) << "the view is not back in room 3";
        const Calls told = notes("00_game_interface");
        EXPECT_EQ(std::count(told.begin(), told.end(), note(100, room)), 0) << "the scene answered the interface";
        // The next dialog ends and none follows it.
        engine->notify(dialogs, 10000);
        engine->frames(3);
        EXPECT_EQ(player()->mDialogId, 0);
        tq::RecordingScript::calls().clear();
    }
}
}
