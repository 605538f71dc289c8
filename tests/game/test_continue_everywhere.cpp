// Every location played by the automated player with a trip to the main
// menu (which saves) and "Continue" at every step boundary of its
// walkthrough: in the middle of every multi-object task, between every two
// moves of a mini-game, in every close-up and after every dialog.  Each trip
// must keep what was shown, hidden, picked, used and counted
// (PlayedGame::keptState), and the location must still be finished.  The
// boundaries where a dialog, a cut scene or a document holds the game, and
// the in-game menu cannot be opened, are passed by and counted.  A
// location a case, as the default run's plays do at their save points only.
// TQ_CONTINUE_LINES=<first>-<last> keeps the trips before the steps of those
// lines of the walkthrough (to look again at one stretch of a play).
// ctest: long
// ctest: timeout 7200
#include "PlayedGame.h"

#include <cstdio>
#include <cstdlib>

namespace
{
class ContinueEverywhere : public tq::PlayedGame, public ::testing::WithParamInterface<int>
{
};

TEST_P(ContinueEverywhere, EveryStepBoundaryKeepsWhatThePlayerDidAndTheLocationIsFinished)
{
    const int location = GetParam();
    if (!hasRooms(location))
        GTEST_SKIP() << "the game data holds no rooms of location " << location << " yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(location));
    expectCleanLog("location " + std::to_string(location) + "'s load");

    char file[16];
    std::snprintf(file, sizeof(file), "%02d.txt", location);
    const tq::Walkthrough walk = walkthrough(file);
    mSkipWhereMenuClosed = true;
    int first = 0, last = 1 << 30;
    if (const char* lines = std::getenv("TQ_CONTINUE_LINES"))
    {
        ASSERT_EQ(std::sscanf(lines, "%d-%d", &first, &last), 2) << "TQ_CONTINUE_LINES=" << lines;
    }
    // Once the last move of a mini-game is made, the game decides its end
    // by itself (the wagon's timed run rides on to its end, and a save made
    // on the way starts the run over): the player leaves after it has closed,
    // at the next boundary.
    std::vector<int> everyStep;
    for (int i = 1; i < static_cast<int>(walk.steps.size()); ++i)
        if (walk.steps[i].line >= first && walk.steps[i].line <= last && walk.steps[i].verb != "won")
            everyStep.push_back(i);
    if (location == 6)
    {
        // The last location ends in the ending, which no save stops.
        ASSERT_NO_FATAL_FAILURE(playThroughStops(walk, location, everyStep));
        ASSERT_NO_FATAL_FAILURE(playEndingToMainMenu());
        return;
    }
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walk, location, everyStep));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), location + 1);
}

INSTANTIATE_TEST_SUITE_P(Locations, ContinueEverywhere, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Location" + std::to_string(info.param);
                         });
} // namespace
