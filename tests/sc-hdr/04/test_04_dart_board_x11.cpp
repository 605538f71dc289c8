// The dart board of location 4's study on the real game under Xvfb, as the
// player reads it in its close-up: each of its ten sectors shows the points
// that the game counts for a dart in it (1, 10, 2, 9, 3, 8, 4, 7, 5, 6
// clockwise from the top), read off the window dot by dot
// (LocationRooms::digitShown), so that the sum the game asks for can be
// made by eye; then the study's video telephone plays its tape, and its
// screen, standing at the telephone, shows the girl filmed for it, once
// and upright, as the player walks up to it.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "00/00_near_plane_zone_codes.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreEntity.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>

namespace
{
class DartBoard : public tq::LocationRooms
{
protected:
    /// The telephone's screen is read in kCells x kCells cells.
    static constexpr int kCells = 4;
    void playTheCall();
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
    // The same study's video telephone, from the same game start.
    ASSERT_NO_FATAL_FAILURE(playTheCall());
    EXPECT_EQ(faults(), "");
}

/// The pixels (red, green, blue, alpha bytes, row by row) of a render
/// texture, drawn afresh, kept as <name>.png with TQ_SHOTS set.
std::vector<unsigned char> textureShown(const std::string& texture, const std::string& name, size_t& width)
{
    Ogre::TexturePtr t = Ogre::TextureManager::getSingleton().getByName(texture, Ogre::RGN_AUTODETECT);
    if (!t)
        return {};
    t->getBuffer()->getRenderTarget()->update();
    width = t->getWidth();
    std::vector<unsigned char> bytes(width * t->getHeight() * 4);
    Ogre::PixelBox box(static_cast<Ogre::uint32>(width), t->getHeight(), 1, Ogre::PF_BYTE_RGBA, bytes.data());
    t->getBuffer()->blitToMemory(box);
    if (const char* keep = std::getenv("TQ_SHOTS"))
    {
        Ogre::Image image;
        image.loadDynamicImage(bytes.data(), static_cast<Ogre::uint32>(width), t->getHeight(), Ogre::PF_BYTE_RGBA);
        image.save(std::string(keep) + "/" + name + ".png");
    }
    return bytes;
}

/// The video telephone of the study plays the tape: its screen shows the
/// girl in the middle of its picture, not an empty room.  What she covers
/// is read against the same picture drawn without her.
void DartBoard::playTheCall()
{
    CVirtualScript::sendNotifyByName("04_02_scene", 100, 0);
    ASSERT_TRUE(player.waitUntil([&] { return CVirtualScript::getConfigI("show_girl_video") == 1; }, 300,
                                 "the call", 10))
        << player.error();
    player.frames(10);
    // The telephone as the player comes up to it from the room's south side.
    const vec3 telephone = positionOf("04_06_az_VideoTel");
    lookAt(telephone + vec3(0, -120, 90), telephone);
    player.frames(3);
    keepShot("04_video_telephone");
    // The screen's picture in the window, cell by cell over its bounds in
    // the world: a screen upright across the room's north-south axis, its
    // picture's top at its top, seen from the south.
    CObject* screen = gApp.findObject("04_06_VideoTel_plane");
    ASSERT_TRUE(screen && screen->getEntity()) << "no telephone screen";
    const Ogre::AxisAlignedBox box = screen->getEntity()->getWorldBoundingBox(true);
    const vec3 low = box.getMinimum(), size = box.getSize();
    std::vector<Ogre::Vector3> seen;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
        {
            auto at = [&](float u, float v) {
                return onScreen(vec3(low.x + size.x * u, low.y + size.y / 2, low.z + size.z * (1 - v)));
            };
            const Ogre::Vector2 from = at((column + 0.2f) / kCells, (row + 0.2f) / kCells);
            const Ogre::Vector2 to = at((column + 0.8f) / kCells, (row + 0.8f) / kCells);
            seen.push_back(meanColourIn(from.x, from.y, to.x, to.y));
        }
    lookBack();
    CObject* girl = gApp.findObject("09_girl");
    ASSERT_TRUE(girl && girl->getEntity() && girl->getEntity()->isVisible()) << "the girl is not shown";
    size_t width = 0;
    const std::vector<unsigned char> with = textureShown("girl_rtt", "04_video_telephone_rtt", width);
    ASSERT_FALSE(with.empty()) << "no render texture girl_rtt";
    // The telephone shows that picture once and upright, facing the eye:
    // each cell of the screen in the window has the colour of the same cell
    // of the picture (no frame has passed since the window was drawn).
    {
        const size_t high = with.size() / 4 / width;
        std::string unlike;
        for (int row = 0; row < kCells; ++row)
            for (int column = 0; column < kCells; ++column)
            {
                const size_t x0 = width * (5 * column + 1) / (5 * kCells), x1 = width * (5 * column + 4) / (5 * kCells);
                const size_t y0 = high * (5 * row + 1) / (5 * kCells), y1 = high * (5 * row + 4) / (5 * kCells);
                Ogre::Vector3 sum = Ogre::Vector3::ZERO;
                for (size_t y = y0; y < y1; ++y)
                    for (size_t x = x0; x < x1; ++x)
                        sum += Ogre::Vector3(with[(y * width + x) * 4], with[(y * width + x) * 4 + 1],
                                             with[(y * width + x) * 4 + 2]);
                const Ogre::Vector3 picture = sum / float((y1 - y0) * (x1 - x0));
                const Ogre::Vector3 shown = seen[size_t(row * kCells + column)];
                const Ogre::Vector3 d = picture - shown;
                const float off = std::abs(d.x) + std::abs(d.y) + std::abs(d.z);
                if (off > 40)
                    unlike += " " + std::to_string(row) + "," + std::to_string(column) + " (off by " +
                              std::to_string(int(off)) + ")";
            }
        EXPECT_EQ(unlike, "") << "cells (row,column) of the telephone's screen unlike its picture; see "
                              << "04_video_telephone.png against 04_video_telephone_rtt.png with TQ_SHOTS";
    }
    girl->getEntity()->setVisible(false);
    const std::vector<unsigned char> without = textureShown("girl_rtt", "04_video_telephone_rtt_empty", width);
    girl->getEntity()->setVisible(true);
    ASSERT_EQ(with.size(), without.size());
    const size_t height = with.size() / 4 / width;
    size_t covered = 0, coveredInMiddle = 0;
    for (size_t i = 0; i < with.size() / 4; ++i)
    {
        int change = 0;
        for (size_t c = 0; c < 3; ++c)
            change += std::abs(int(with[i * 4 + c]) - int(without[i * 4 + c]));
        if (change < 30)
            continue;
        ++covered;
        const size_t x = i % width, y = i / width;
        if (x > width / 4 && x < width * 3 / 4 && y > height / 6 && y < height * 5 / 6)
            ++coveredInMiddle;
    }
    // Her body fills a good part of the picture, most of it in its middle.
    EXPECT_GT(covered, with.size() / 4 / 20) << "the girl is missing from the telephone's picture";
    EXPECT_GT(coveredInMiddle, covered * 2 / 3) << "the girl stands at the edge of the telephone's picture";
}
} // namespace
