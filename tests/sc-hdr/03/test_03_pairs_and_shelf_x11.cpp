// Location 3's picture pairs and bookshelf on the real game under Xvfb, as
// the player reads them: each part of the two pictures looks like its
// partner on the other picture and like no other part; and from the view
// that the bookshelf's game takes, the whole shelf stands in the window,
// each book showing the colour that the game gave it, its present colour
// below and the colour it wants above, the row standing on the table.  The
// parts' signs stand upright.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>

#include <algorithm>
#include <array>

namespace
{
class PairsAndShelf : public tq::PlayedMiniGame
{
protected:
    /// What a part shows: the colours of its face on the window at the
    /// points of a 5 x 5 grid over its picture.
    static std::vector<Ogre::Vector3> looks(const std::string& name)
    {
        std::vector<Ogre::Vector3> points;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 5; ++col)
                points.push_back(faceColour(name, -0.32f + 0.16f * col, -0.32f + 0.16f * row));
        return points;
    }
    /// How many points of a 9 x 9 grid over a part's face, inside its frame
    /// and as the window shows it, the sign's colour takes (not the ivory
    /// nor the ink) in each third of the face: left, right, top, bottom.
    static std::array<int, 4> signByThirds(const std::string& name)
    {
        const Ogre::Matrix4 face = gApp.findObject(name)->getNode()->_getFullTransform();
        const Ogre::Vector2 a = onScreen(face * Ogre::Vector3(-0.5f, -0.5f, 0.5f));
        const Ogre::Vector2 b = onScreen(face * Ogre::Vector3(0.5f, 0.5f, 0.5f));
        const Ogre::Vector2 low(std::min(a.x, b.x), std::min(a.y, b.y)), high(std::max(a.x, b.x), std::max(a.y, b.y));
        std::array<int, 4> thirds{};
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
            {
                const float x = low.x + (high.x - low.x) * (0.15f + 0.7f * col / 8.0f);
                const float y = low.y + (high.y - low.y) * (0.15f + 0.7f * row / 8.0f);
                const Ogre::Vector3 c = meanColourIn(x - 0.001f, y - 0.001f, x + 0.001f, y + 0.001f) / 255.0f;
                if (std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z}) < 0.3f)
                    continue;
                thirds[0] += col < 3, thirds[1] += col > 5, thirds[2] += row < 3, thirds[3] += row > 5;
            }
        return thirds;
    }

    static float unlike(const std::vector<Ogre::Vector3>& a, const std::vector<Ogre::Vector3>& b)
    {
        float sum = 0.0f;
        for (size_t i = 0; i < a.size(); ++i)
            sum += (a[i] - b[i]).length();
        return sum / static_cast<float>(a.size());
    }

    /// The colour of a material as a lit book shows it, its share of red,
    /// green and blue (what lighting leaves alike).
    static Ogre::Vector3 hueOf(const Ogre::Vector3& c) { return c / std::max(1e-3f, c.x + c.y + c.z); }
    static Ogre::Vector3 materialHue(const std::string& name)
    {
        const Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name);
        const Ogre::ColourValue c = m->getTechnique(0)->getPass(0)->getAmbient();
        return hueOf(Ogre::Vector3(c.r, c.g, c.b));
    }
    /// The book's colour (0 plain, 1 to 5) that a point of the window reads
    /// as: the nearest in hue of the game's six book materials.
    static int bookColourAt(const Ogre::Vector3& world)
    {
        const Ogre::Vector2 at = onScreen(world);
        const Ogre::Vector3 hue = hueOf(meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f));
        int best = -1;
        float nearest = 1e9f;
        for (int c = 0; c <= 5; ++c)
        {
            const float d = (hue - materialHue(c == 0 ? "03_superkniga" : numbered("03_superkniga_", c))).length();
            if (d < nearest)
                nearest = d, best = c;
        }
        return best;
    }
};

TEST_F(PairsAndShelf, EachPartLooksLikeItsPartnerAndNoOther)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(3));
    ASSERT_NO_FATAL_FAILURE(startMiniGameShowing(1031, "03_03_game_part_right_09", "03_picture_pairs"));
    std::vector<std::string> names;
    std::vector<std::vector<Ogre::Vector3>> seen;
    for (const char* side : {"03_03_game_part_left_", "03_03_game_part_right_"})
        for (int pair = 0; pair < 10; ++pair)
        {
            names.push_back(numbered(side, pair));
            seen.push_back(looks(names.back()));
        }
    // Two parts alike differ by the window's sampling alone (up to 0.04);
    // two pictures apart in shape and colour by 0.2 and more.
    const float kAlike = 0.1f;
    for (size_t a = 0; a < names.size(); ++a)
    {
        std::string alike;
        for (size_t b = 0; b < names.size(); ++b)
            if (b != a && unlike(seen[a], seen[b]) < kAlike)
                alike += " " + names[b];
        EXPECT_EQ(alike, " " + names[(a + 10) % 20]) << names[a] << " looks like these; see " << screenshot();
    }
    // The signs stand upright: pair 2's triangle, on both pictures, points
    // up, its broad base at the foot and its two sides alike.
    for (const char* part : {"03_03_game_part_left_02", "03_03_game_part_right_02"})
    {
        const std::array<int, 4> t = signByThirds(part);
        EXPECT_TRUE(2 * t[2] < t[3] && std::abs(t[0] - t[1]) <= 2)
            << part << "'s triangle fills " << t[0] << " points of its left third, " << t[1] << " of its right, "
            << t[2] << " of its top and " << t[3] << " of its foot; see " << screenshot();
    }
    EXPECT_EQ(player.logFault(), "");
}

TEST_F(PairsAndShelf, TheWholeShelfShowsEveryBookInItsColours)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(3));
    ASSERT_TRUE(cutToCamera(5, 1)) << player.error();
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1016));
    ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var("cur_cam") == 10 && player.settled(); }, 600,
                                 "the shelf's view", 30))
        << player.error();
    player.frames(30);
    keepShot("03_bookshelf");
    // Every book whole in the window, between the interface's frame along
    // its top and its bar at its foot.
    for (const char* half : {"03_05_superkniga_left_", "03_05_superkniga_right_"})
        for (int book = 16; book < 60; ++book)
        {
            const tq::ScreenRect r = boundsOnScreen(gApp.findObject(numbered(half, book)));
            EXPECT_TRUE(r.left > 0.02f && r.top > 0.05f && r.right < 0.98f && r.bottom < 0.85f)
                << numbered(half, book) << " stands at " << r.left << "," << r.top << " to " << r.right << ","
                << r.bottom << "; see " << screenshot();
        }
    // The row stands on the library's table, within its length: each lower
    // half on the table's top, each upper half on its lower half.  (A row
    // longer than the table hung its last books in the air past its end,
    // and the whole row a hand over its top.)
    const Ogre::AxisAlignedBox table = gApp.findObject("03_05_table")->getEntity()->getWorldBoundingBox(true);
    for (int book = 16; book < 60; ++book)
    {
        const Ogre::AxisAlignedBox lower =
            gApp.findObject(numbered("03_05_superkniga_left_", book))->getEntity()->getWorldBoundingBox(true);
        const Ogre::AxisAlignedBox upper =
            gApp.findObject(numbered("03_05_superkniga_right_", book))->getEntity()->getWorldBoundingBox(true);
        EXPECT_TRUE(lower.getMinimum().x >= table.getMinimum().x && lower.getMaximum().x <= table.getMaximum().x &&
                    lower.getMinimum().y >= table.getMinimum().y && lower.getMaximum().y <= table.getMaximum().y)
            << numbered("03_05_superkniga_left_", book) << " spans " << lower << " beyond the table's " << table;
        EXPECT_NEAR(lower.getMinimum().z, table.getMaximum().z, 5.0f)
            << numbered("03_05_superkniga_left_", book) << "'s foot and the table's top";
        EXPECT_NEAR(upper.getMinimum().z, lower.getMaximum().z, 5.0f)
            << numbered("03_05_superkniga_right_", book) << "'s foot and the top of the half under it";
    }
    // The colours as the game dealt them: each of the fifteen coloured books
    // shows its present colour on its lower half and its wanted colour on its
    // upper half; every other book is plain.
    std::vector<int> present(44, 0), wanted(44, 0);
    for (int entry = 0; entry < 15; ++entry)
    {
        const int book = tq::GamePlayer::var("3_16_variable_" + std::to_string(3 * entry));
        wanted[book] = tq::GamePlayer::var("3_16_variable_" + std::to_string(3 * entry + 1));
        present[book] = tq::GamePlayer::var("3_16_variable_" + std::to_string(3 * entry + 2));
    }
    for (int book = 0; book < 44; ++book)
    {
        const std::string left = numbered("03_05_superkniga_left_", book + 16);
        const std::string right = numbered("03_05_superkniga_right_", book + 16);
        EXPECT_EQ(bookColourAt(positionOf(left)), present[book]) << left << "; see " << screenshot();
        EXPECT_EQ(bookColourAt(positionOf(right)), wanted[book]) << right << "; see " << screenshot();
    }
    EXPECT_EQ(player.logFault(), "");
}
} // namespace
