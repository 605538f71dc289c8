// The in-game interface with its real peers on the headless engine: the
// mini-game starter refusing a game it does not know, and the dialog player
// asked for a dialog that has no content.  Either way the interface's task
// is answered and the thread goes on, out of mini-game or dialog mode.  Two
// threads that reach their dialogs at once hear them one after the other.
#include "02/02_dialogs.h"
#include "GInterfaceFixture.h"

#include <gtest/gtest.h>

namespace test_00_ginterface_peers
{
using GI = sc_00_ginterface;

class Peers : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_loader", "00_hint", "interface", "01_cam_move", "journal", "00_sfx_env"});
        prop("00_minigame_starter", "00_minigame_starter.sc");
        prop("02_dialogs", "02_dialogs.sc");
        start();
    }
    void play()
    {
        notify(555);
        notify(550);
    }
};

TEST_F(Peers, AnUnknownMiniGameIsAnsweredAndTheInterfaceLeavesMiniGameMode)
{
    gi->threadAdd();
    gi->taskAddMiniGame("00_minigame_starter", 1099);
    gi->taskAddSetParam("after_game", 1);
    play();
    engine.frames(4);
    EXPECT_NE(engine.log().find("there is no mini-game 99"), std::string::npos);
    EXPECT_EQ(var("after_game"), 1);
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(gi->inventoryDisabled, 0);
    EXPECT_EQ(gApp.mPickMask, 1u);
}

TEST_F(Peers, AnUnknownDialogIsAnsweredAtOnceWithAWarning)
{
    gi->threadAdd();
    gi->taskAddDialog(7000);
    gi->taskAddSetParam("after_dialog", 1);
    play();
    engine.frames(4);
    EXPECT_NE(engine.log().find("there is no dialog 7000"), std::string::npos);
    EXPECT_EQ(var("after_dialog"), 1);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(CVirtualScript::getConfigI("is_dialog_start"), 0);
}

// Two threads reach a dialog in the same moment: the dialog player plays the
// second after the first and answers each, each thread goes on when its own
// dialog has ended (were the first replaced by the second, its thread would
// wait for good), and the player gets the interface back only when the
// second has ended too.  (Location lines without voices: each waits for the
// player's click.)
TEST_F(Peers, DialogsAskedForAtOnceArePlayedInTurnAndTheInterfaceWaitsForTheLast)
{
    gi->threadAdd();
    gi->taskAddGetParam("go", 1);
    gi->taskAddDialog(5006);
    gi->taskAddSetParam("after_first", 1);
    gi->threadAdd();
    gi->taskAddGetParam("go", 1);
    gi->taskAddDialog(5008);
    gi->taskAddSetParam("after_second", 1);
    play();
    ASSERT_EQ(gi->interfaceActive, 1); // free play
    CVirtualScript::setVarI("go", 1);
    notify(1); // any message: the threads look at the variable they wait for
    auto* dialogs = tq::HeadlessEngine::scriptOf<sc_02_dialogs>(gApp.findObject("02_dialogs"));
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogs->mDialogId, 5006);
    ASSERT_EQ(dialogs->mWaiting.size(), 1u);
    EXPECT_EQ(gi->interfaceActive, 0);
    EXPECT_EQ(gi->inventoryDisabled, 1);

    clickAt(0.5f, 0.3f); // the first line heard
    engine.frames(3);
    EXPECT_EQ(var("after_first"), 1);
    EXPECT_EQ(var("after_second"), 0);
    EXPECT_EQ(dialogs->mDialogId, 5008);
    EXPECT_EQ(CVirtualScript::getConfigI("is_dialog_start"), 1);
    EXPECT_EQ(gi->interfaceActive, 0) << "the interface taken back while the second dialog plays";
    // The end of a dialog task opens the inventory, whatever plays next.
    EXPECT_EQ(gi->inventoryDisabled, 0);

    clickAt(0.5f, 0.3f); // the second line heard
    engine.frames(3);
    EXPECT_EQ(var("after_second"), 1);
    EXPECT_TRUE(dialogs->mWaiting.empty());
    EXPECT_EQ(CVirtualScript::getConfigI("is_dialog_start"), 0);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(gi->inventoryDisabled, 0);
}

// The first of two such dialogs is stopped (as a cut scene's ending stops
// the dialog player): it answers nobody and its thread waits, but once the
// second has ended the player has the interface and the inventory back.
TEST_F(Peers, AStoppedDialogDoesNotKeepTheInventoryShutAfterTheLast)
{
    gi->threadAdd();
    gi->taskAddGetParam("go", 1);
    gi->taskAddDialog(5006);
    gi->threadAdd();
    gi->taskAddGetParam("go", 1);
    gi->taskAddDialog(5008);
    gi->taskAddSetParam("after_second", 1);
    play();
    CVirtualScript::setVarI("go", 1);
    notify(1);
    engine.notify(gApp.findObject("02_dialogs"), 10000, nullptr);
    engine.frames(3);
    EXPECT_EQ(gi->threads[0].cur_task, 1); // still at its dialog
    clickAt(0.5f, 0.3f);
    engine.frames(3);
    EXPECT_EQ(var("after_second"), 1);
    EXPECT_EQ(CVirtualScript::getConfigI("is_dialog_start"), 0);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(gi->inventoryDisabled, 0);
}
} // namespace test_00_ginterface_peers
