// A play recorded by the event recorder ("-record") while the automated
// player plays in this process, then replayed by the game binary ("-play")
// under Xvfb from the same start: the replay clicks the same objects in the
// same order, and its window shows the room.  Keyboard events are not
// replayed, so both runs start from a profile that already exists.
#include "AppState.h"
#include "PlayedGame.h"
#include "Walkthrough.h"

#include <regex>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

class ReplayRecording : public tq::PlayedGame
{
protected:
    /// A profile "Anna" at the very start of the game, current in the options.
    static void prepareProfile(CAppState& state)
    {
        state.mOptions["CurSave"].value = "0";
        state.mOptions["CurSave"].persistent = 1;
        state.saveOption("CurSave");
        ASSERT_TRUE(state.mapSave("save_00.sav", {{"name", "Anna"}, {"cur_loc", "0"}, {"no_survey", "1"}}));
    }

    /// The objects clicked, in order, as the log names them.
    static std::vector<std::string> clicks(const std::string& log)
    {
        std::vector<std::string> names;
        static const std::regex down("Object (\\S+) MSG_LBUTTONDOWN");
        for (std::sregex_iterator it(log.begin(), log.end(), down), end; it != end; ++it)
            names.push_back((*it)[1]);
        return names;
    }
};

TEST_F(ReplayRecording, TheGameBinaryReplaysARecordedPlayOntoTheSameObjects)
{
    // The recording.  Many of the game's motions step once a frame, so a
    // replay whose frames come slower than the recording's finds the game
    // behind where the recording clicked.  The recording's frames are long
    // (a fixed 50 ms of game time), so that a replay drawing 20 frames a
    // second or more is never behind it, however slow the machine that
    // recorded; and the player rests a moment before every click.
    gApp.mAppState.loadLocConfig("loc.cfg");
    ASSERT_NO_FATAL_FAILURE(prepareProfile(gApp.mAppState));
    const fs::path users = gApp.mAppState.getUserFolderA();
    const fs::path profile = mDir.path() + "/profile";
    fs::copy(users, profile, fs::copy_options::recursive);

    player.frameSeconds = 0.05f;
    player.restMs = 1500;
    // Without sound the opening's lines go by at once; the sound's start-up
    // says so in the log.
    player.tolerated = {"Sound disabled", "to cache failed"};
    ASSERT_NO_FATAL_FAILURE(start("-log -nosfx -record"));
    // The menus' own lines (the logos) are not the location's: the log is
    // watched from the new game on.
    player.logFault();
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();

    tq::Walkthrough walk;
    const bool rooms = gApp.findObject("01_az_angar") != nullptr;
    if (rooms)
    {
        expectRoomAndInterfaceShown("location 1 in the recorded run");
        ASSERT_TRUE(walk.load(std::string(TQ_TEST_SOURCE_DIR) + "/../data/walkthrough/01.txt")) << walk.error;
        walk.steps.resize(static_cast<size_t>(std::max(0, walk.markIndex("half"))));
    }
    else
    {
        // The sample data's demo room stands in for location 1, whose plan
        // then misses its objects.
        ASSERT_TRUE(walk.parse("click demo_ball\nclick demo_ball\n", "demo.txt"));
        player.forbidden.clear();
    }
    ASSERT_TRUE(player.play(walk)) << player.error();
    player.frames(30);
    const std::vector<std::string> recorded = clicks(Log::captured());
    const double recordedSeconds = gApp.mGameClock / 1000.0;
    std::printf("the recording: %zu clicks on objects in %.1f s of game time, %d frames\n", recorded.size(),
                recordedSeconds, player.frames());
    ASSERT_FALSE(recorded.empty());
    TearDown(); // closes the recording

    // The replay, from the same profile, in a game folder of its own.
    const std::string replayDir = mDir.path() + "/replay";
    fs::copy(TQ_GAME_DIR, replayDir, fs::copy_options::recursive);
    fs::copy_file(gameDir() + "/game.env", replayDir + "/game.env");
    fs::remove_all(users);
    fs::copy(profile, users, fs::copy_options::recursive);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("TQ_MESSAGEBOX_ANSWER", "ok", 1);
    // The replay draws its frames in step with the wall clock, and must keep
    // up with the recording's 20 frames a second: it runs ahead of the rest
    // of a busy machine's work (where the user may raise a priority; nice
    // runs the game all the same where not).
    const pid_t game = tq::spawnIn(replayDir, "/usr/bin/nice",
                                   {"-n", "-10", TQ_BIN_DIR "/tolvane_quirn", "-play", "-log", "-nosfx"},
                                   mDir.file("out.txt"), mDir.file("err.txt"));
    const unsigned long window = tq::waitForWindow("Tolvane Quirn", 60, game);
    ASSERT_NE(window, 0u) << tq::readFile(mDir.file("err.txt"));

    // The replay's clock runs with the wall clock: it needs about as long as
    // the recording's game time, and more where its frames are slow.
    std::vector<std::string> replayed;
    const auto begin = std::chrono::steady_clock::now();
    const double limit = 2.0 * recordedSeconds + 120.0;
    double seconds = 0.0;
    while (seconds < limit && replayed.size() < recorded.size())
    {
        tq::pause(250);
        replayed = clicks(tq::readFile(replayDir + "/game.log"));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    std::printf("the replay: %zu of the clicks in %.1f s\n", replayed.size(), seconds);
    EXPECT_EQ(replayed, recorded);
    if (replayed != recorded)
    {
        // What the replay did and showed, left beside the recording's log.
        const std::string log = leftBehind("_replay.log");
        fs::copy_file(replayDir + "/game.log", log, fs::copy_options::overwrite_existing);
        fs::copy_file(replayDir + "/game.env", leftBehind("_replay.env"), fs::copy_options::overwrite_existing);
        const std::string shot = leftBehind("_replay.png");
        const bool shotTaken = tq::shell("import -window " + std::to_string(window) + " " + shot + " 2>/dev/null");
        // The end of it in the test's output, for a run whose files are gone.
        const std::string text = tq::readFile(log);
        size_t from = text.size();
        for (int lines = 0; lines < 25 && from != std::string::npos && from > 0; ++lines)
            from = text.rfind('\n', from - 1);
        std::cout << "the replay's log ends:\n" << text.substr(from == std::string::npos ? 0 : from) << "\n";
        std::cout << "the replay's log is in " << log << ", its recording beside it, its screen in "
                  << (shotTaken ? shot : "(no screenshot)") << "\n";
    }
    if (!rooms)
    {
        // The demo room's location shows no room after "New game" (its plan
        // waits on cut scenes that do not exist): only the clicks count.
        tq::sendCloseRequest(window);
        int status = 0;
        tq::waitForExit(game, 30, status);
        GTEST_SKIP() << "the game data holds no rooms of location 1 yet: the replay's clicks were checked, not "
                        "its screen";
    }

    // What the replay shows: the room, not one colour.
    int width = 0, height = 0;
    ASSERT_TRUE(tq::windowSize(window, width, height));
    std::set<unsigned> colours;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 6; ++j)
        {
            unsigned rgb = 0;
            if (tq::windowPixel(window, width * i / 8, height * j / 8, rgb))
                colours.insert(rgb);
        }
    EXPECT_GE(colours.size(), 4u) << "the replay's window shows " << colours.size() << " colours";

    tq::sendCloseRequest(window);
    int status = 0;
    EXPECT_TRUE(tq::waitForExit(game, 30, status));
}
} // namespace
