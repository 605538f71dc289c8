// The dart board of location 4's study on the real game under Xvfb, as the
// player reads it in its close-up: each of its ten sectors shows the points
// that the game counts for a dart in it (1, 10, 2, 9, 3, 8, 4, 7, 5, 6
// clockwise from the top), read off the window dot by dot
// (LocationRooms::digitShown), so that the sum the game asks for can be
// made by eye.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "00/00_near_plane_zone_codes.h"

namespace
{
class DartBoard : public tq::LocationRooms
{
};

TEST_F(DartBoard, EachSectorShowsThePointsTheGameCountsForIt)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    ASSERT_TRUE(cutToCamera(6, 1)) << player.error();
    CVirtualScript::sendNotifyByName("04_06_az_darts_npm", NearPlaneCode::kStartGame, 0);
    ASSERT_TRUE(player.waitUntil([&] { return gApp.mPickMask == 2 && entityShown("04_06_game_darts") && player.settled(); },
                                 900, "the darts' close-up", 30))
        << player.error() << "; see " << screenshot();
    keepShot("04_dart_board");
    // The board is a box under the camera; its face towards the eye is the
    // picture, x to the right and y up in the box's own space.
    for (int sector = 1; sector <= 10; ++sector)
    {
        const int points = Picture::dartBoardPoints(sector);
        std::string shown;
        for (int digit = 0; digit < (points == 10 ? 2 : 1); ++digit)
        {
            double left = 0.0, top = 0.0;
            Picture::dartBoardNumber(sector, digit, left, top);
            const float x0 = static_cast<float>(left) - 0.5f, x1 = x0 + static_cast<float>(Picture::kDartDigitWidth);
            const float y0 = 0.5f - static_cast<float>(top), y1 = y0 - static_cast<float>(Picture::kDartDigitHeight);
            const Face face = {Ogre::Vector3(x0, y0, 0.5f), Ogre::Vector3(x1, y0, 0.5f), Ogre::Vector3(x1, y1, 0.5f),
                               Ogre::Vector3(x0, y1, 0.5f)};
            std::string why;
            const int read = digitShown("04_06_game_darts", face, why);
            shown += read < 0 ? "(" + why + ")" : std::to_string(read);
        }
        EXPECT_EQ(shown, std::to_string(points)) << "sector " << sector << "; see " << screenshot();
    }
    EXPECT_EQ(faults(), "");
}
} // namespace
