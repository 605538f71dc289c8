// The fixture of the mini-games played to their wins in tests of their own,
// beside the location plays that win them on the way: the real game under Xvfb, the
// location loaded as the one before hands over to it, a mini-game started
// by a task of the interface as the location's plan starts it, and the
// automated player's steps (walkthrough lines of the test's own) through
// the input layer.
#pragma once

#include "LocationRoomsFixture.h"

#include <OgreEntity.h>

#include <array>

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
    /// The mini-game started as above, then the frames until its piece is
    /// drawn and the view has come to rest; the view kept as `shot`
    /// (keepShot).
    void startMiniGameShowing(int code, const std::string& piece, const std::string& shot)
    {
        ASSERT_NO_FATAL_FAILURE(startMiniGame(code));
        ASSERT_TRUE(player.waitUntil([&] { return shown(piece) && player.settled(); }, 600, piece + " drawn", 30))
            << player.error();
        keepShot(shot);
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
    /// A number wheel's window: the front of its mesh's unit cube, towards
    /// the camera that the wheel hangs under.
    static Face wheelWindow()
    {
        return {Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, -0.5f, 0.5f),
                Ogre::Vector3(-0.5f, -0.5f, 0.5f)};
    }

    /// The digits that a panel's three wheels ("<prefix>00" to 02) show.
    static std::vector<int> wheelsShown(const std::string& prefix, std::string& why)
    {
        std::vector<int> digits;
        for (int i = 0; i < 3; ++i)
            digits.push_back(digitShown(numbered(prefix, i), wheelWindow(), why));
        return digits;
    }

    /// A panel of three wheels ("<prefix>00" to 02) opened on the saved
    /// digits 9, 0, 5 (the game variables "<saved>3" to 5): the window shows
    /// them; a click on each of the first two rolls it on by one, the first
    /// over the wrap to 0, and once the rolls have come to rest the window
    /// shows 0, 1, 5.  The views are kept as "<shots>_opened" and
    /// "<shots>_rolled" (keepShot).
    void expectWheelsShownAndRolledOn(const std::string& prefix, const std::string& saved, const std::string& shots)
    {
        std::string why;
        EXPECT_EQ(wheelsShown(prefix, why), std::vector<int>({9, 0, 5})) << why << "; see " << screenshot();
        keepShot(shots + "_opened");
        for (int wheel : {0, 1})
        {
            const std::string name = numbered(prefix, wheel), digit = saved + std::to_string(3 + wheel);
            const int before = tq::GamePlayer::var(digit);
            ASSERT_TRUE(player.clickObject(name, tq::GamePlayer::kClickBudget)) << player.error();
            ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var(digit) == (before + 1) % 10; }, 300,
                                         name + " rolled on"))
                << player.error();
        }
        player.frames(90);
        why.clear();
        EXPECT_EQ(wheelsShown(prefix, why), std::vector<int>({0, 1, 5})) << why << "; see " << screenshot();
        keepShot(shots + "_rolled");
    }

    /// The mean colour (0 to 1) of a small patch of the window where the
    /// front face (+Z) of a box piece shows its point (u, v), each from -0.5
    /// to 0.5 of the face from its middle.
    static Ogre::Vector3 faceColour(const std::string& name, float u, float v)
    {
        const Ogre::Vector2 at = onScreen(gApp.findObject(name)->getNode()->_getFullTransform() *
                                          Ogre::Vector3(u, v, 0.5f));
        return meanColourIn(at.x - 0.003f, at.y - 0.003f, at.x + 0.003f, at.y + 0.003f) / 255.0f;
    }

    static std::string numbered(const std::string& prefix, int n)
    {
        return prefix + (n < 10 ? "0" : "") + std::to_string(n);
    }
};
} // namespace tq
