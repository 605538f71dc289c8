// The whole game in one run, played by the automated player on the real game
// under Xvfb without the tester's key: "New game", the prologue, every
// location's walkthrough from data/walkthrough in turn with the flashbacks
// that open and close the locations on the way, the ending and the main
// menu.  Each location's load shows its room and leaves the log clean, every
// thread of its plan reaches its end, each cut scene of the story's frame
// plays once on a drawn picture; how long the game took is printed, also
// when it stops early (where, the failure says).  Every mini-game the story
// starts is won by the player on the way; the options set in location 1
// are found again when the game is begun anew.
// ctest: timeout 1800
#include "00/00_interface.h"
#include "PlayedGame.h"

#include <chrono>
#include <cstdio>

namespace
{
class PlayWholeGame : public tq::PlayedGame
{
protected:
    /// Prints how long the game has been played when it goes out of scope,
    /// however the test ends.
    struct PlayTime
    {
        const tq::GamePlayer& player;
        const int& location;
        const std::chrono::steady_clock::time_point begin = std::chrono::steady_clock::now();
        ~PlayTime()
        {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            std::printf("the whole game, up to location %d: %d frames, %.1f min of game time, %.1f min\n", location,
                        player.frames(), player.frames() * player.frameSeconds / 60.0, seconds / 60.0);
        }
    };
};

TEST_F(PlayWholeGame, FromNewGameThroughEveryLocationAndFlashbackToTheEndingAndTheMainMenu)
{
    for (int location = 1; location <= 7; ++location)
        if (!hasRooms(location))
            GTEST_SKIP() << "the game data holds no rooms of location " << location << " yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    int location = 1;
    const PlayTime time{player, location};

    // A first player watches the logos to their ends.
    ASSERT_NO_FATAL_FAILURE(reachNameBox(true));
    player.logFault();
    player.afterFrame = [this] {
        noteThreads();
        noteCutScenes();
    };
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    expectCutScenePlayed("07_01_scene", true);
    for (; location <= 6; ++location)
    {
        SCOPED_TRACE("location " + std::to_string(location));
        if (location > 1)
        {
            ASSERT_TRUE(player.enterLocation()) << player.error();
        }
        EXPECT_EQ(tq::GamePlayer::var("cur_loc"), location);
        expectRoomAndInterfaceShown("location " + std::to_string(location) + " after its load");
        expectCleanLog("location " + std::to_string(location) + "'s load");
        // The flashbacks that open locations 3 and 4 played before play was
        // handed over.
        if (location == 3)
            expectCutScenePlayed("07_02_scene", true);
        if (location == 4)
            expectCutScenePlayed("07_03_scene", true);

        mLastThreads.clear();
        char file[16];
        std::snprintf(file, sizeof(file), "%02d.txt", location);
        ASSERT_NO_FATAL_FAILURE(playLocation(walkthrough(file), 0, -1));
        if (location == 6)
            break;
        // The last task asked the loader for the next location; every other
        // thread is at its end.
        EXPECT_TRUE(threadsLeft().empty()) << ::testing::PrintToString(threadsLeft());
        ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var("cur_loc") == location + 1; }, 3000,
                                     "the loader's call for the next location"))
            << player.error();
        // The priest's walk closes location 5.
        if (location == 5)
            expectCutScenePlayed("07_04_scene", true);
    }

    // Location 6's casket, the finale and the ending on the old island.
    ASSERT_NO_FATAL_FAILURE(playEndingToMainMenu());
    expectCutScenePlayed("07_05_scene", false);
    // The guard or the way behind him, whichever the player takes, closes
    // the other: that one thread stays open.
    const std::vector<std::string> left = threadsLeft();
    EXPECT_TRUE(left.size() == 1 && left[0].rfind("thread 4 ", 0) == 0) << ::testing::PrintToString(left);

    // The options set through the in-game menu in location 6 (06.txt) are
    // found again when the game is begun anew: the volumes in
    // "options.ini", the tutorial and the advanced mode in the profile.
    ASSERT_NO_FATAL_FAILURE(startAgain());
    ASSERT_NO_FATAL_FAILURE(expectOptionsShown(35, 65, 0, 1));
    ASSERT_NO_FATAL_FAILURE(clickMenuText(sc_00_interface::MENU_OPTIONS, "OptionsBack", sc_00_interface::MENU_MAIN));
    // A second player comes and goes through the profiles.
    ASSERT_NO_FATAL_FAILURE(playProfilesRound());
    const std::string ini = tq::readFile(gApp.mAppState.getSaveFolderA("options.ini", true));
    EXPECT_NE(ini.find("SoundVolume=3"), std::string::npos) << ini;
    EXPECT_NE(ini.find("MusicVolume=6"), std::string::npos) << ini;
    expectCleanLog("the game begun again");
    // Every text read on the way was one.
    EXPECT_TRUE(mUnread.empty()) << ::testing::PrintToString(mUnread);
}
} // namespace
