// The fixture of the mini-games played to their wins in tests of their own,
// beside the location plays that win them on the way: the real game under Xvfb, the
// location loaded as the one before hands over to it, a mini-game started
// by a task of the interface as the location's plan starts it, and the
// automated player's steps (walkthrough lines of the test's own) through
// the input layer.
#pragma once

#include "LocationRoomsFixture.h"

#include <OgreEntity.h>

namespace tq
{
class PlayedMiniGame : public tq::LocationRooms
{
protected:
    /// The location loaded and its opening clicked through; the log looked
    /// at from here on.
    void enterLocation(int location)
    {
        ASSERT_NO_FATAL_FAILURE(startFirstGame());
        ASSERT_NO_FATAL_FAILURE(enter(location));
        // The opening's cut scene ends with its clear, which starts play and
        // takes the view back from whatever has it: a mini-game started
        // before then would be closed under the player's hands.
        for (int i = 0; i < kOpeningClicks && !openingOver(); ++i)
        {
            player.clickAt(0.02f, 0.02f);
            player.frames(30);
        }
        ASSERT_TRUE(player.waitUntil([&] { return openingOver(); }, 900, "the opening to hand over play"))
            << player.error();
        player.forbidden = kForbidden;
        player.tolerated = kElsewhere;
        player.logFault();
    }
    static constexpr int kOpeningClicks = 60;
    bool openingOver()
    {
        sc_00_ginterface* gi = gameInterface();
        return gi && gi->started == 1 && gi->playMode == 1 && player.settled();
    }
    /// A thread of its own with the mini-game's task, as the plan has it;
    /// then the frames until the game has the view and takes clicks.
    void startMiniGame(int code)
    {
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        gi->threadAdd();
        gi->taskAddMiniGame("00_minigame_starter", code);
        gi->threadStart(gi->threads.back());
        ASSERT_TRUE(player.waitUntil([&] { return gameInterface()->playMode == 2 && player.settled(); }, 900,
                                     "mini-game " + std::to_string(code) + " to start"))
            << player.error();
    }
    /// Plays walkthrough lines of the test's own.
    void play(const std::string& lines)
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(lines, "minigame")) << walk.error;
        ASSERT_TRUE(player.play(walk)) << player.error();
    }
    /// The game's own win: its line in the log, then play back in the room
    /// with the game's end saved under its variable.
    void expectWonAndBackInTheRoom(const std::string& endVariable)
    {
        ASSERT_TRUE(player.waitUntil([&] { return Log::captured().find("YOU WIN !!!") != std::string::npos; },
                                     2400, "the game's win"))
            << player.error();
        // The frame shows the win a while before the game closes and saves.
        ASSERT_TRUE(player.waitUntil([&] {
            return tq::GamePlayer::var(endVariable) == 1 && gameInterface()->playMode == 1 && player.settled();
        }, 2400, "play back in the room with " + endVariable + " set"))
            << player.error();
        EXPECT_EQ(player.logFault(), "");
    }
    /// The screen shows more than a flat colour.
    void expectPictureShown(const std::string& what)
    {
        EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.8f), 4) << what << " is nearly one colour; see " << screenshot();
    }
    static bool shown(const std::string& name)
    {
        CObject* o = gApp.findObject(name);
        return o && o->mEntity && o->mEntity->getVisible();
    }
    static std::string numbered(const std::string& prefix, int n)
    {
        return prefix + (n < 10 ? "0" : "") + std::to_string(n);
    }
};
} // namespace tq
