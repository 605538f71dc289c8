// The three dialogs of room 05_03, each answered with the code that started
// it, and the clear code that puts the room back.
#include "05/05_03_scene.h"
#include "RoomSceneFixture.h"

namespace
{
using tq::Told;

class Scene0503 : public tq::RoomSceneFixture
{
protected:
    void SetUp() override
    {
        RoomSceneFixture::SetUp();
        // The four objects the room talks to are spies, so told() can list what each was sent,
        // with the sender's name when one is given.
        spies({"01_cam_move", "02_dialogs", "00_game_interface", "05_02_scene"});
        hero = prop("01_hero");
        worker = prop("01_hero_worker");
        room = scene("05_03_scene");
        // This drops whatever the room sent while it was being made, so each test starts from
        // empty records.
        forgetTold();
    }
    CObject* hero = nullptr;
    CObject* worker = nullptr;
    CObject* room = nullptr;
};

TEST_F(Scene0503, EachDialogIsAnsweredWithTheCodeThatStartedIt)
{
    struct Case
    {
        int start;
        int dialog;
    };
    // Each pair is a start code and the dialog it opens: for example, 102 makes the room send 5052
    // to 02_dialogs, and the answer 5052 makes it send 102 to 00_game_interface.
    const Case cases[] = {{200, 5051}, {102, 5052}, {103, 5053}};
    for (const Case& c : cases)
    {
        engine->notify(room, c.start);
        engine->frames(2);
        EXPECT_EQ(told("02_dialogs"), Told({std::to_string(c.dialog) + " from 05_03_scene"})) << c.start;
        // Starting a dialog tells the interface nothing; only the dialog's end does.
        EXPECT_EQ(told("00_game_interface"), Told()) << c.start;

        // The end arrives as the dialog number, with 02_dialogs as its sender.
        engine->notify(room, c.dialog, spy("02_dialogs"));
        engine->frames(2);
        EXPECT_EQ(told("00_game_interface"), Told({std::to_string(c.start) + " from 05_03_scene"})) << c.start;
    }
    // Again, and an answer without its start: each code works whenever it comes.
    engine->notify(room, 5053, spy("02_dialogs"));
    // Both codes go in before any frame runs: 5053 is answered with 103 with no 103 before it, and
    // 200 still opens 5051.
    engine->notify(room, 200);
    engine->frames(2);
    EXPECT_EQ(told("00_game_interface"), Told({"103 from 05_03_scene"}));
    EXPECT_EQ(told("02_dialogs"), Told({"5051 from 05_03_scene"}));
}

TEST_F(Scene0503, ClearHidesTheHeroesCutsBackAndWakesTheWoman)
{
    // 1100 is the clear code; it starts no dialog and answers nothing.
    engine->notify(room, 1100);
    engine->frames(2);
    EXPECT_FALSE(shown(hero));
    EXPECT_FALSE(shown(worker));
    // The camera gets 5101 with no sender name, unlike the dialogs.
    EXPECT_EQ(told("01_cam_move"), Told({"5101"}));
    EXPECT_EQ(told("05_02_scene"), Told({"100 from 05_03_scene"}));
    EXPECT_EQ(told("02_dialogs"), Told());
    EXPECT_EQ(told("00_game_interface"), Told());
}
} // namespace
