// The board of location 6's figures-on-a-graph game on the real game under
// Xvfb, as the player reads it before a move: each figure shows its shape
// (round, square or a diamond, the shape the game gives its object) and the
// colour of its picture's third (red, yellow or green), read off the window;
// and every pair of nodes that the game joins shows a line between them.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include <OgreSubEntity.h>

namespace
{
class FiguresBoard : public tq::PlayedMiniGame
{
protected:
    /// The window's colour (0 to 1) at a point of the picture in fractions.
    static Ogre::Vector3 colourAt(const Ogre::Vector2& at)
    {
        const Ogre::Vector3 c = meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f);
        return c / 255.0f;
    }
    static bool boardAt(const Ogre::Vector3& c, const Ogre::Vector3& board) { return (c - board).length() < 0.08f; }

    /// The shape that a figure shows, from how far it reaches out of its
    /// middle on the window before the board shows: along the diagonals
    /// farther than along the picture's axes for a square (1.4 times, less
    /// the cube's sides that the view sees), as far for a round figure, and
    /// less far for a diamond.
    static std::string shapeShown(CObject* figure, const Ogre::Vector3& board)
    {
        Ogre::RenderWindow* window = gApp.mWindow;
        const int width = static_cast<int>(window->getWidth()), height = static_cast<int>(window->getHeight());
        const std::vector<unsigned char> shot = tq::ScreenCheck::pixels(window, 0, 0, width, height);
        const Ogre::Vector2 middle = onScreen(figure->getNode()->_getDerivedPosition());
        const int cx = static_cast<int>(middle.x * width), cy = static_cast<int>(middle.y * height);
        auto reach = [&](int dx, int dy) {
            for (int step = 1; step < 60; ++step)
            {
                const int x = cx + dx * step, y = cy + dy * step;
                if (x < 0 || y < 0 || x >= width || y >= height)
                    return 1000.0f;
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
                if (boardAt(Ogre::Vector3(shot[i], shot[i + 1], shot[i + 2]) / 255.0f, board))
                    return static_cast<float>(step - 1) * std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            }
            return 1000.0f;
        };
        const float axes = reach(1, 0) + reach(-1, 0) + reach(0, 1) + reach(0, -1);
        const float diagonals = reach(1, 1) + reach(-1, 1) + reach(1, -1) + reach(-1, -1);
        const float ratio = diagonals / axes;
        return ratio > 1.12f ? "square" : ratio < 0.88f ? "diamond" : "round";
    }

    /// The colour that a figure shows in its middle.
    static std::string colourShown(CObject* figure)
    {
        const Ogre::Vector3 c = colourAt(onScreen(figure->getEntity()->getWorldBoundingBox(true).getCenter()));
        if (c.x > 0.35f && c.y > 0.3f && c.z < 0.5f * c.y)
            return "yellow";
        if (c.x > 2.0f * c.y && c.x > 2.0f * c.z)
            return "red";
        if (c.y > 2.0f * c.x && c.y > 1.5f * c.z)
            return "green";
        return "unclear (" + Ogre::StringConverter::toString(c) + ")";
    }
};

TEST_F(FiguresBoard, EachFigureShowsItsShapeAndColourAndEveryJoinedPairOfNodesItsLine)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(6));
    ASSERT_NO_FATAL_FAILURE(startMiniGameShowing(1014, "06_04_game_node_00", "06_figures_board"));
    // The board's own colour, in a corner of it where nothing stands.
    CObject* fon = gApp.findObject("06_04_game_fon");
    ASSERT_TRUE(fon && fon->getNode());
    const Ogre::Vector3 board = colourAt(onScreen(fon->getNode()->_getFullTransform() * Ogre::Vector3(-0.42f, -0.4f, 0.5f)));

    const char* const kShapes[3] = {"round", "square", "diamond"};
    const char* const kColours[3] = {"red", "yellow", "green"};
    int figures = 0;
    for (int shape = 0; shape < 3; ++shape)
        for (int copy = 0; copy < 8; ++copy)
        {
            const std::string name = numbered("06_04_game_figure_", shape) + numbered("_", copy);
            if (!shown(name))
                continue;
            ++figures;
            CObject* figure = gApp.findObject(name);
            const std::string material = figure->getEntity()->getSubEntity(0)->getMaterialName();
            const int picture = std::atoi(material.substr(material.size() - 2).c_str());
            EXPECT_EQ(shapeShown(figure, board), kShapes[shape]) << name << "; see " << screenshot();
            EXPECT_EQ(colourShown(figure), kColours[picture / 3]) << name << " wears " << material;
            // In its full colour, not darkened by the room's dim light.
            const Ogre::Vector3 c = colourAt(onScreen(figure->getEntity()->getWorldBoundingBox(true).getCenter()));
            EXPECT_GT(std::max(c.x, std::max(c.y, c.z)), 0.8f) << name << " reads dark: " << c << "; see " << screenshot();
        }
    EXPECT_EQ(figures, 10);

    // The lines: the middle between two joined nodes is no longer the board.
    const int kLines[14][2] = {{0, 5}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 6},
                               {5, 7}, {4, 7}, {3, 8}, {6, 8}, {7, 9}, {8, 9}, {2, 6}};
    for (const auto& line : kLines)
    {
        const Ogre::Vector3 a = positionOf(numbered("06_04_game_node_", line[0]));
        const Ogre::Vector3 b = positionOf(numbered("06_04_game_node_", line[1]));
        EXPECT_FALSE(boardAt(colourAt(onScreen((a + b) * 0.5f)), board))
            << "no line between nodes " << line[0] << " and " << line[1] << "; see " << screenshot();
    }
    EXPECT_EQ(player.logFault(), "");
}
} // namespace
