// A play recorded by the event recorder ("-record") while the automated
// player plays in this process, then replayed ("-play") from the same start
// in a fresh process of this test program, which runs the game as its binary
// does but on frames of the same fixed game time as the recording's: the
// replay clicks the same objects in the same order, and its window shows the
// room.  Both runs draw the scripts' random numbers from the same seed, so
// the replay is the recording's play again however slow or busy the machine.
// Keyboard events are not replayed, so both runs start from a profile that
// already exists.
#include "AppState.h"
#include "PlayedGame.h"
#include "VirtualScript.h"
#include "Walkthrough.h"

#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// The recording's folder, given to the replaying process.
const char* const kReplayFrom = "TQ_REPLAY_FROM";
const uint32_t kSeed = 20240601;
const float kFrameSeconds = 0.05f;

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

    static std::vector<std::string> linesOf(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    /// The replaying process: the recording of the folder "from" played on
    /// the game started with "-play" from the recorded profile, until it has
    /// made the recorded clicks or run out of frames.
    void replay(const std::string& from)
    {
        gApp.mAppState.loadLocConfig("loc.cfg");
        const fs::path users = gApp.mAppState.getUserFolderA();
        fs::remove_all(users);
        fs::create_directories(users.parent_path());
        fs::copy(from + "/profile", users, fs::copy_options::recursive);
        fs::copy_file(from + "/game.env", gameDir() + "/game.env", fs::copy_options::overwrite_existing);
        const std::vector<std::string> recorded = linesOf(tq::readFile(from + "/recorded.txt"));
        const int budget = std::atoi(tq::readFile(from + "/frames.txt").c_str()) + 600;

        player.frameSeconds = kFrameSeconds;
        CVirtualScript::randomSeed(kSeed);
        ASSERT_NO_FATAL_FAILURE(start("-log -nosfx -play"));
        std::vector<std::string> replayed;
        while (player.frames() < budget && replayed.size() < recorded.size())
        {
            player.frames(50);
            replayed = clicks(Log::captured());
        }
        tq::writeFile(from + "/replay.log", Log::captured());
        std::printf("the replay: %zu of the clicks in %d frames\n", replayed.size(), player.frames());
        EXPECT_EQ(replayed, recorded);
        if (gApp.findObject("01_az_angar"))
            expectRoomAndInterfaceShown("the replay");
        else
            std::printf("the game data holds no rooms of location 1 yet: only the replay's clicks count\n");
    }
};

TEST_F(ReplayRecording, ARecordedPlayReplaysOntoTheSameObjects)
{
    if (const char* from = std::getenv(kReplayFrom))
    {
        replay(from);
        return;
    }

    // The recording; the player rests a moment before every click, as a
    // person waits for the view to come to rest.
    gApp.mAppState.loadLocConfig("loc.cfg");
    ASSERT_NO_FATAL_FAILURE(prepareProfile(gApp.mAppState));
    const fs::path users = gApp.mAppState.getUserFolderA();
    fs::copy(users, mDir.path() + "/profile", fs::copy_options::recursive);

    player.frameSeconds = kFrameSeconds;
    player.restMs = 1500;
    // Without sound the opening's lines go by at once; the sound's start-up
    // says so in the log.
    player.tolerated = {"Sound disabled", "to cache failed"};
    CVirtualScript::randomSeed(kSeed);
    ASSERT_NO_FATAL_FAILURE(start("-log -nosfx -record"));
    // The menus' own lines (the logos) are not the location's: the log is
    // watched from the new game on.
    player.logFault();
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();

    tq::Walkthrough walk;
    if (gApp.findObject("01_az_angar"))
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
    std::printf("the recording: %zu clicks on objects in %.1f s of game time, %d frames\n", recorded.size(),
                gApp.mGameClock / 1000.0, player.frames());
    ASSERT_FALSE(recorded.empty());
    const int recordedFrames = player.frames();
    TearDown(); // closes the recording

    // The replay, in a process of its own: a game started in this one would
    // find the scripts' and the engine's statics as the recording left them.
    fs::copy_file(gameDir() + "/game.env", mDir.file("game.env"));
    std::string list;
    for (const std::string& name : recorded)
        list += name + "\n";
    ASSERT_TRUE(tq::writeFile(mDir.file("recorded.txt"), list));
    ASSERT_TRUE(tq::writeFile(mDir.file("frames.txt"), std::to_string(recordedFrames)));
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    setenv(kReplayFrom, mDir.path().c_str(), 1);
    const pid_t replaying =
        tq::spawnIn(mDir.path(), self, {std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
                    mDir.file("replay_out.txt"), mDir.file("replay_err.txt"));
    unsetenv(kReplayFrom);
    int status = 0;
    ASSERT_TRUE(tq::waitForExit(replaying, 900, status)) << "the replay did not end";
    const std::string replayOut = tq::readFile(mDir.file("replay_out.txt"));
    const size_t said = replayOut.find("the replay: ");
    if (said != std::string::npos)
        std::printf("%s\n", replayOut.substr(said, replayOut.find('\n', said) - said).c_str());
    const std::vector<std::string> replayed = clicks(tq::readFile(mDir.file("replay.log")));
    EXPECT_EQ(replayed, recorded);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(passed) << tq::readFile(mDir.file("replay_out.txt"));
    if (!passed || replayed != recorded)
    {
        // What the replay did, left beside the recording's log.
        const std::string log = leftBehind("_replay.log");
        fs::copy_file(mDir.file("replay.log"), log, fs::copy_options::overwrite_existing);
        fs::copy_file(mDir.file("game.env"), leftBehind("_replay.env"), fs::copy_options::overwrite_existing);
        std::cout << "the replay's log is in " << log << ", its recording beside it\n";
    }
}
} // namespace
