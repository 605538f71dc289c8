// The locker lock of location 5's dock office on the real game under Xvfb,
// as the player meets it: the poster by the lockers, once read, shows the
// lock's code on its sheet, a digit a wheel; the lock's close-up shows each
// wheel's saved digit whole in its window, and a click rolls a wheel on to
// the next digit (past 9 to 0).  The wheels' digits are read off the window
// dot by dot (PlayedMiniGame::digitShown).
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>

namespace
{
class LockerLock : public tq::PlayedMiniGame
{
protected:
    /// The digits that the poster's sheet shows, left to right: each digit's
    /// text shown and standing on the sheet; "?" for one that is not.
    static std::string posterDigits()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        if (!overlays.hasOverlayElement("05_PaperText_01"))
            return "no sheet";
        Ogre::OverlayElement* sheet = overlays.getOverlayElement("05_PaperText_01");
        if (!sheet->isVisible())
            return "sheet hidden";
        const float left = sheet->_getDerivedLeft(), top = sheet->_getDerivedTop();
        const float right = left + sheet->getWidth(), bottom = top + sheet->getHeight();
        std::string digits;
        float before = -1.0f;
        for (int i = 0; i < 3; ++i)
        {
            Ogre::OverlayElement* digit = overlays.getOverlayElement("05_PaperText_01_digit_" + std::to_string(i));
            const float x = digit->_getDerivedLeft(), y = digit->_getDerivedTop();
            const bool onSheet = digit->isVisible() && x > left && x < right && y > top && y < bottom && x > before;
            digits += onSheet ? digit->getCaption().asUTF8() : std::string("?");
            before = x;
        }
        return digits;
    }

    /// From the office's first camera into the lock's close-up, through the
    /// locker's zone with a task of its own in the game interface's plan, as
    /// the location's plan opens it; back once the lock shows.
    void enterTheLock()
    {
        ASSERT_TRUE(cutToCamera(1, 1)) << player.error();
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        gi->threadAdd();
        gi->taskAddNearPlaneMini("05_01_az_shkaf_door08", 1, 8);
        gi->threadStart(gi->threads.back());
        ASSERT_TRUE(player.clickObject("05_01_az_shkaf_door08", tq::GamePlayer::kClickBudget)) << player.error();
        ASSERT_TRUE(player.waitUntil([&] { return shown("05_01_game_number_00") && player.settled(); }, 900,
                                     "the lock shown", 30))
            << player.error() << "; see " << screenshot();
    }
};

TEST_F(LockerLock, ThePosterGivesTheCodeAndEachWheelShowsItsDigitAndRollsOnAClick)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    // The rooms round the lock's office are closed all round: each ring
    // camera stands within its room's walls and sees them across the top of
    // its picture, not the dark beyond (the office's north camera inside
    // the office, not over its west wall).
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(5, 6));

    // A save's own values, which the lock loads as it opens: the code 1, 2,
    // 8 and the wheels at 9, 0, 5.
    const int saved[6] = {1, 2, 8, 9, 0, 5};
    for (int i = 0; i < 6; ++i)
        CVirtualScript::setVarI("5_24_variable_" + std::to_string(i), saved[i]);

    // The poster clicked in its close-up, and its sheet read.
    ASSERT_TRUE(cutToCamera(1, 9)) << player.error();
    ASSERT_TRUE(player.clickObject("05_01_az_plakat_01", tq::GamePlayer::kClickBudget)) << player.error();
    ASSERT_TRUE(player.waitUntil([&] { return posterDigits() == "128"; }, 600, "the poster's code",
                                 10))
        << player.error() << "; the sheet shows " << posterDigits() << "; see " << screenshot();
    keepShot("05_poster_read");
    ASSERT_NO_FATAL_FAILURE(play("read 05_01_plakat_01\n"));
    EXPECT_EQ(posterDigits(), "sheet hidden");

    // The lock's close-up, through the locker's zone as the plan opens it.
    ASSERT_NO_FATAL_FAILURE(enterTheLock());
    // The saved digits shown; a click rolls a wheel on by one.
    ASSERT_NO_FATAL_FAILURE(expectWheelsShownAndRolledOn("05_01_game_number_", "5_24_variable_", "05_lock"));

    // From 0 1 5 the wheels are rolled to 1 2 7, and the last wheel on to
    // 8 as the player leaves: the cases below.
    for (int wheel : {0, 1, 2, 2})
        ASSERT_TRUE(player.clickObject(numbered("05_01_game_number_", wheel), tq::GamePlayer::kClickBudget))
            << player.error();
    player.frames(60);
    ASSERT_EQ(tq::GamePlayer::var("5_24_variable_5"), 7);
    EXPECT_EQ(player.logFault(), "");
}

// The last click brings the third wheel to 8, and the player presses Back
// while it still turns or before it has started: the code was set, so the
// lock is solved all the same.  The locker's lock drops and its door slides
// aside once the view is back in the room, without a second visit, and a
// Continue keeps it open.
struct LeftEarly
{
    const char* when;
    /// Frames from the click on the last wheel to Back; -1: Back pressed in
    /// the frame in which the wheel's press reaches the lock.
    int framesBeforeBack;
};

class LockerLockLeft : public LockerLock, public ::testing::WithParamInterface<LeftEarly>
{
};

TEST_P(LockerLockLeft, ACodeSetBeforeBackOpensTheLockerAtOnce)
{
    const LeftEarly& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    // The code 1, 2, 8 and the wheels at 1, 2, 7 in the save.
    const int saved[6] = {1, 2, 8, 1, 2, 7};
    for (int i = 0; i < 6; ++i)
        CVirtualScript::setVarI("5_24_variable_" + std::to_string(i), saved[i]);

    // The lock's close-up, through the locker's zone as the plan opens it,
    // whose task the location's plan waits on to open the locker.
    ASSERT_NO_FATAL_FAILURE(enterTheLock());

    const std::string door = "05_01_shkaf_door08";
    const Ogre::Vector3 doorShut = positionOf(door);
    if (c.framesBeforeBack >= 0)
    {
        ASSERT_TRUE(player.clickObject("05_01_game_number_02", tq::GamePlayer::kClickBudget)) << player.error();
        player.frames(c.framesBeforeBack);
        ASSERT_TRUE(player.clickButton(3, sc_00_ginterface::ID_BACK, tq::GamePlayer::kClickBudget)) << player.error();
    }
    else
    {
        // The wheel's press reaches the lock in the frame in which Back
        // is pressed.
        CVirtualScript::sendNotifyByName("05_01_az_zamok_mg", 30002, 0);
        gameInterface()->menuItemOnPress(3, sc_00_ginterface::ID_BACK);
        player.frames(1);
    }
    ASSERT_EQ(tq::GamePlayer::var("5_24_variable_game_end"), 0) << "the wheel stopped before Back";
    const bool opened = player.waitUntil(
        [&] {
            return tq::GamePlayer::var("cur_cam") == 1 && player.settled() &&
                   positionOf(door).distance(doorShut) > 50.0f;
        },
        1800, "the locker's door slid aside", 30);
    const std::string shot = c.framesBeforeBack < 0 ? std::string("in_the_click_s_frame")
                                                    : std::to_string(c.framesBeforeBack) + "_frames_after_the_click";
    keepShot("05_lock_solved_back_" + shot);
    ASSERT_TRUE(opened) << c.when << ": " << player.error() << "; see " << screenshot();
    EXPECT_EQ(tq::GamePlayer::var("5_24_variable_game_end"), 1);
    EXPECT_FALSE(shown("05_01_game_number_02"));
    // The view stays out in the room, where the player went.
    player.frames(120);
    EXPECT_EQ(tq::GamePlayer::var("cur_cam"), 1);
    EXPECT_EQ(tq::GamePlayer::var("cur_room"), 1);

    ASSERT_TRUE(player.leaveToMainMenu()) << player.error();
    ASSERT_TRUE(player.continueGame()) << player.error();
    ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 900, "play after the Continue")) << player.error();
    EXPECT_GT(positionOf(door).distance(doorShut), 50.0f) << "see " << screenshot();
    keepShot("05_lock_open_after_continue_back_" + shot);
    EXPECT_EQ(player.logFault(), "");
}

const LeftEarly kLeftEarly[] = {
    {"as the last wheel turns into the code", 15},
    {"right after the last wheel's click", 0},
    {"between the last wheel's click and its start", -1},
};

INSTANTIATE_TEST_SUITE_P(Back, LockerLockLeft, ::testing::ValuesIn(kLeftEarly),
                         [](const ::testing::TestParamInfo<LeftEarly>& info) {
                             const int frames = info.param.framesBeforeBack;
                             return frames < 0 ? std::string("InTheFrameOfTheClick")
                                               : std::to_string(frames) + "FramesAfterTheClick";
                         });
} // namespace
