// Location 6's framed mini-games solved by the automated player on the real
// game under Xvfb.  The location is loaded as the one before hands over to
// it; each game is started by a task of the game interface, as the plan of
// the location starts it, and then played only through the input layer:
// the pieces the player sees are pressed, carried and let go with the mouse.
// The game's own win is what ends it: its result is shown (the frame's
// "minigame_ending"), the game keeps its end mark, and once the result is
// clicked away the interface's task is over and play is handed back.  While
// the game runs the window shows the board, not one flat colour (with
// TQ_SHOTS=<folder> its pictures are kept there).
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "00/00_minigame_starter.h"
#include "ScreenCheck.h"
#include "steps/BoxCorners.h"
#include "steps/SlidingPicture.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <unordered_map>

namespace
{
/// A name of a numbered series: base and the number in two digits.
std::string numbered(const std::string& base, int n)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%02d", n);
    return base + digits;
}

// The sliding picture's and the chest's solutions are the automated
// player's own (tests/support/steps), as its walkthrough steps use them.
using tq::Carry;
using tq::Field;
using tq::Pictures;
using tq::Slide;
using tq::carriesFor;
using tq::slide;
using tq::slidesFor;

class PlayedMiniGames : public tq::LocationRooms
{
protected:
    static sc_00_minigame_starter* starter()
    {
        CObject* object = gApp.findObject("00_minigame_starter");
        return object ? dynamic_cast<sc_00_minigame_starter*>(object->getScript()) : nullptr;
    }

    /// The object is shown on screen, where picking finds it; why not in
    /// mWhy.
    bool seen(const std::string& name)
    {
        CObject* object = gApp.findObject(name);
        if (!object || !object->getNode() || !object->mEntity || !object->mEntity->isVisible())
        {
            mWhy = name + " is not shown";
            return false;
        }
        float x = 0.0f, y = 0.0f;
        return player.objectPoint(name, x, y, mWhy);
    }

    /// Frames until every one of the pieces is seen (a board comes up with
    /// the game, after the fade and the view's flight).
    void waitForPieces(const std::vector<std::string>& pieces)
    {
        ASSERT_TRUE(player.waitUntil([&] {
            return std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return seen(p); });
        }, 600, "the game's pieces in view", 10))
            << player.error() << " (" << mWhy << "); see " << screenshot();
    }

    /// The lowest weight standing in the cup at `cup` shows whole in the game's
    /// view: up its middle, from just over its foot to its top, the window
    /// shows the weight's grey, not the brass of the cup's pan in front of it.
    static void expectLowestWeightWhole(const std::vector<std::string>& weights, const Ogre::Vector3& cup, int number)
    {
        const std::string* lowest = nullptr;
        Ogre::Vector3 base;
        for (const std::string& w : weights)
        {
            const Ogre::Vector3 at = gApp.findObject(w)->getNode()->_getDerivedPosition();
            if (std::fabs(at.x - cup.x) < 5.0f && std::fabs(at.y - cup.y) < 5.0f && (!lowest || at.z < base.z))
                lowest = &w, base = at;
        }
        ASSERT_TRUE(lowest) << "cup " << number << " holds no weight";
        const float height = gApp.findObject(*lowest)->getNode()->_getDerivedScale().z;
        std::string hidden;
        for (float up = 0.2f; up < 0.95f; up += 0.1f)
        {
            const Ogre::Vector2 at = onScreen(base + Ogre::Vector3(0.0f, 0.0f, up * height));
            const Ogre::Vector3 c =
                meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f) / 255.0f;
            // The weight's body is a cool grey; the pan's brass is far redder
            // than it is blue, the room behind dark.
            if (!(c.z > c.x - 0.03f && c.x + c.y + c.z > 0.6f))
                hidden += " " + Ogre::StringConverter::toString(up) + ":" + Ogre::StringConverter::toString(c);
        }
        EXPECT_EQ(hidden, "") << *lowest << ", the lowest in cup " << number
                              << ", does not show at these shares of its height (colours)";
    }

    /// The object shows whole in the game's view and clear of the interface
    /// round it by a margin of the window: inside the frame's sides and top
    /// (16 of the interface's 1024 by 768) and above the journal and the bar
    /// along the foot of the picture, so that nothing of it is cut off by
    /// the frame or taken for a button.
    void expectClearOfTheFrame(const std::string& name, const std::string& when)
    {
        CObject* object = gApp.findObject(name);
        ASSERT_TRUE(object && object->getEntity()) << name;
        const tq::ScreenRect r = boundsOnScreen(object);
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        float buttons = 1.0f;
        for (const char* button : {"__GameInterface__MenuItem_04", "__GameInterfaceInventory__MenuItem_12"})
        {
            ASSERT_TRUE(overlays.hasOverlayElement(button)) << button;
            buttons = std::min(buttons, overlays.getOverlayElement(button)->_getDerivedTop());
        }
        const float margin = 0.04f;
        EXPECT_TRUE(r.left >= 16.0f / 1024.0f + margin && r.right <= 1.0f - 16.0f / 1024.0f - margin &&
                    r.top >= 16.0f / 768.0f + margin && r.bottom <= buttons - margin)
            << name << " " << when << " shows at " << r.left << ".." << r.right << " across, " << r.top << ".."
            << r.bottom
            << " down, not " << margin << " clear of the frame and of the buttons (their top at " << buttons
            << "); see " << screenshot();
    }

    /// Where the middle of an object is on the window, as fractions of it.
    static bool screenPoint(const std::string& name, float& x, float& y)
    {
        CObject* object = gApp.findObject(name);
        if (!object || !object->getNode())
            return false;
        Ogre::SceneNode* node = object->getNode();
        node->_update(true, false);
        Ogre::Camera* camera = gApp.mCamera;
        const Ogre::Vector3 middle = node->_getWorldAABB().getCenter();
        if ((camera->getViewMatrix() * middle).z >= 0.0f)
            return false;
        const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * middle;
        x = p.x * 0.5f + 0.5f;
        y = 0.5f - p.y * 0.5f;
        return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
    }

    /// The number at the end of the material an object shows, -1 when it
    /// shows none of base's.
    static int pictureOf(const std::string& name, const std::string& base)
    {
        const std::string material = shows(name);
        if (material.compare(0, base.size(), base) != 0 || material.size() == base.size())
            return -1;
        return std::atoi(material.c_str() + base.size());
    }

    /// The material that an object shows (its first part).
    static std::string shows(const std::string& name)
    {
        CObject* object = gApp.findObject(name);
        if (!object || !object->mEntity || object->mEntity->getNumSubEntities() == 0)
            return std::string();
        return object->mEntity->getSubEntity(0)->getMaterialName();
    }

    /// One walkthrough step played by the player, as a walkthrough's line.
    bool play(const std::string& line)
    {
        tq::Walkthrough walk;
        if (!walk.parse(line + "\n", "the game's solution"))
        {
            ADD_FAILURE() << walk.error;
            return false;
        }
        return player.play(walk);
    }

    /// The game started by a task of the interface, as the plan starts it;
    /// then the frame's fade and the camera's flight, until play is handed
    /// to the player with the board up.
    /// lead: the tasks that the plan runs just before the game, if any.
    void startAsThePlanDoes(int code, const std::function<void(sc_00_ginterface*)>& lead = {})
    {
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        ASSERT_NE(starter(), nullptr);
        player.tolerated = kElsewhere;
        // The location's opening plays out first (its cut scenes and lines),
        // until its story waits for the player's first use of an item.
        ASSERT_TRUE(play("dialog")) << player.error();
        ASSERT_TRUE(player.waitUntil([&] {
            const auto& story = gi->threads.front();
            return gi->playMode == 1 && player.settled() && story.cur_task >= 0 &&
                   story.cur_task < story.task_count() &&
                   story.tasks[story.cur_task].type == sc_00_ginterface::TT_USE;
        }, 1800, "the opening's end", 30))
            << player.error();
        gi->threadAdd();
        if (lead)
            lead(gi);
        gi->taskAddMiniGame("00_minigame_starter", code);
        mThread = static_cast<int>(gi->threads.size()) - 1;
        gi->threadStart(gi->threads.back());
        ASSERT_TRUE(player.waitUntil([&] { return gi->playMode == 2 && starter()->state == 1 && player.settled(); },
                                     900, "the game to begin"))
            << player.error() << "; " << player.state();
        player.frames(30);
    }

    /// The win is shown, clicked away, and the plan's task is over.
    void expectWonAndHandedBack(int game, bool keepsEnd)
    {
        ASSERT_TRUE(player.waitUntil([&] { return CVirtualScript::getConfigI("minigame_ending") == 1; }, 900,
                                     "the game's win"))
            << player.error();
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        ASSERT_TRUE(player.waitUntil([&] {
            player.clickAt(0.5f, 0.45f);
            const auto& thread = gi->threads[mThread];
            return thread.cur_task >= thread.task_count() && gi->playMode == 1 && player.settled();
        }, 1200, "the result clicked away and play handed back"))
            << player.error() << "; " << player.state();
        if (keepsEnd)
        {
            EXPECT_EQ(tq::GamePlayer::var("6_" + std::to_string(game) + "_variable_game_end"), 1)
                << "game " << game << " did not keep its win";
        }
        EXPECT_EQ(faults(), "");
    }

    /// A piece pressed where picking finds it, the pointer carried with
    /// the button held by (dx, dy) of the window in small steps, and let go.
    void dragBy(const std::string& piece, float dx, float dy)
    {
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(player.waitUntil([&] { return player.settled() && player.objectPoint(piece, x, y, mWhy); }, 300,
                                     piece + " to be taken", 10))
            << player.error() << " (" << mWhy << ")";
        player.moveTo(x, y);
        player.frames(3);
        player.press();
        player.frames(3);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
        {
            player.moveTo(x + dx * i / steps, y + dy * i / steps);
            player.frames(1);
        }
        player.frames(10);
        player.release();
        // The line eases back onto whole cells.
        player.frames(15);
    }

    /// The board is drawn, not one flat colour.  Looked at before a game's
    /// last move at the latest: the result that the win brings up covers
    /// the board, sooner or later after the move depending on the frames.
    void expectBoardShown(const std::string& when)
    {
        const int colours = coloursIn(0.1f, 0.1f, 0.9f, 0.8f);
        EXPECT_GE(colours, 6) << when << ": " << colours << " colours; see " << screenshot();
        if (const char* keep = std::getenv("TQ_SHOTS"))
        {
            std::string name = when;
            std::replace(name.begin(), name.end(), ' ', '_');
            name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
            size_t shown = 0;
            tq::ScreenCheck::screenshot(gApp.mWindow, std::string(keep) + "/" + name + ".png", shown);
        }
    }

    /// The pointer moved beside the board, and the frames until a light
    /// that it left on a piece has faded.
    void pointerOffTheBoard()
    {
        player.moveTo(0.98f, 0.5f);
        player.frames(45);
    }

    /// The pointer rested on a piece lights the board round it: the window
    /// at (x, y), a point beside the piece, grows lighter by far; the view is
    /// kept as "<shot>" (TQ_SHOTS).
    void expectLitRoundUnderPointer(const std::string& piece, float x, float y, const std::string& shot)
    {
        auto brightness = [&] {
            const Ogre::Vector3 c = meanColourIn(x - 0.003f, y - 0.003f, x + 0.003f, y + 0.003f) / 255.0f;
            return (c.x + c.y + c.z) / 3.0f;
        };
        pointerOffTheBoard();
        const float before = brightness();
        float px = 0.0f, py = 0.0f;
        ASSERT_TRUE(player.objectPoint(piece, px, py, mWhy)) << mWhy;
        player.moveTo(px, py);
        player.frames(24);
        expectBoardShown(shot);
        EXPECT_GT(brightness() - before, 0.25f)
            << "no light round " << piece << " under the pointer (" << before << " before); see " << screenshot();
    }

    /// The chest's field as a person reads it before a move, in a corner of
    /// each cell beside its box: the walls of the cross stand out light from
    /// its free cells, and each corner block shows the colour of the boxes
    /// that belong there (group k, boxes 4k to 4k + 3, in block k: top left,
    /// top right, bottom left, bottom right), read off those boxes' middles.
    void expectFieldReadByEye(const tq::ChestGrid& grid, const std::vector<std::array<float, 2>>& boxes)
    {
        pointerOffTheBoard();
        const float dx = 0.3f * (grid.x[1] - grid.x[0]), dy = 0.3f * (grid.y[1] - grid.y[0]);
        auto corner = [&](int cell) {
            const float x = grid.x[cell / 5] + dx, y = grid.y[cell % 5] + dy;
            return meanColourIn(x - 0.002f, y - 0.002f, x + 0.002f, y + 0.002f) / 255.0f;
        };
        auto brightness = [](const Ogre::Vector3& c) { return (c.x + c.y + c.z) / 3.0f; };
        float darkestWall = 1.0f, lightestFree = 0.0f;
        for (int cell = 0; cell < 25; ++cell)
        {
            if (tq::cornerOf(cell) >= 0)
                continue;
            const bool wall = std::find(std::begin(tq::kChestWalls), std::end(tq::kChestWalls), cell) !=
                              std::end(tq::kChestWalls);
            (wall ? darkestWall : lightestFree) =
                wall ? std::min(darkestWall, brightness(corner(cell))) : std::max(lightestFree, brightness(corner(cell)));
        }
        EXPECT_GT(darkestWall - lightestFree, 0.2f)
            << "the cross's walls (darkest " << darkestWall << ") do not stand out from its free cells (lightest "
            << lightestFree << "); see " << screenshot();
        // A colour's hue, apart from how light it is.
        auto hue = [](Ogre::Vector3 c) {
            c -= Ogre::Vector3((c.x + c.y + c.z) / 3.0f);
            return c.length() > 0.02f ? c.normalisedCopy() : c;
        };
        std::array<Ogre::Vector3, 4> group;
        for (int g = 0; g < 4; ++g)
        {
            const float x = boxes[static_cast<size_t>(4 * g)][0], y = boxes[static_cast<size_t>(4 * g)][1];
            group[static_cast<size_t>(g)] = hue(meanColourIn(x - 0.002f, y - 0.002f, x + 0.002f, y + 0.002f));
        }
        for (int cell = 0; cell < 25; ++cell)
        {
            const int block = tq::cornerOf(cell);
            if (block < 0)
                continue;
            const Ogre::Vector3 tint = hue(corner(cell));
            int nearest = 0;
            for (int g = 1; g < 4; ++g)
                if ((tint - group[static_cast<size_t>(g)]).length() < (tint - group[static_cast<size_t>(nearest)]).length())
                    nearest = g;
            EXPECT_EQ(nearest, block) << "cell " << cell << " of corner " << block << " shows " << corner(cell)
                                      << "; see " << screenshot();
        }
    }

    int mThread = -1;
    std::string mWhy;
};

TEST_F(PlayedMiniGames, TheCasketsFiguresAreLaidOnTheGraphByTheMouseUntilTheGameIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(6));
    ASSERT_NO_FATAL_FAILURE(startAsThePlanDoes(1014));

    // The figures a person sees: each shows its picture.  The board's
    // pattern (node n takes the picture that the game drew for it) is laid
    // one node at a time with any figure that shows that picture: figures
    // alike are the same to the game's rule.
    std::vector<std::string> figures;
    player.waitUntil([&] {
        figures.clear();
        for (int shape = 0; shape < 3; ++shape)
            for (int copy = 0; copy < 8; ++copy)
            {
                const std::string name = numbered(numbered("06_04_game_figure_", shape) + "_", copy);
                CObject* figure = gApp.findObject(name);
                if (figure && figure->mEntity && figure->mEntity->isVisible())
                    figures.push_back(name);
            }
        return figures.size() == 10u;
    }, 600, "the figures");
    ASSERT_EQ(figures.size(), 10u) << "the figures on the strips are not all shown; " << player.state();
    ASSERT_NO_FATAL_FAILURE(waitForPieces(figures));
    expectBoardShown("the figures' game");
    // The board's own colour in a corner below the left strip, where no
    // figure stands: each figure laid on a node makes it pulse once.
    CObject* fon = gApp.findObject("06_04_game_fon");
    ASSERT_TRUE(fon && fon->getNode());
    const vec3 corner = fon->getNode()->_getFullTransform() * vec3(-0.42f, -0.4f, 0.5f);
    const float dark = brightnessAround(corner, 0.004f);
    std::set<std::string> laid;
    for (int node = 0; node < 10; ++node)
    {
        const std::string picture =
            numbered("06_04_game_figure_", tq::GamePlayer::var("6_14_variable_" + std::to_string(4 * node + 2)));
        std::string figure;
        for (const std::string& f : figures)
            if (figure.empty() && !laid.count(f) && shows(f) == picture)
                figure = f;
        ASSERT_FALSE(figure.empty()) << "no figure left shows " << picture;
        laid.insert(figure);
        if (node == 9)
            expectBoardShown("the figures on the graph but the last");
        // A figure laid on a node shows there as it did on its strip (its
        // neighbours' shapes and colours are what the next move is judged by).
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(screenPoint(figure, x, y)) << figure;
        const Ogre::Vector3 onStrip = meanColourIn(x - 0.002f, y - 0.002f, x + 0.002f, y + 0.002f) / 255.0f;
        const std::string target = numbered("06_04_game_node_", node);
        ASSERT_TRUE(play("drag " + figure + " " + target)) << player.error();
        if (node == 0)
        {
            float brightest = dark;
            player.waitUntil([&] {
                brightest = std::max(brightest, brightnessAround(corner, 0.004f));
                return brightest > dark + 20.0f;
            }, 300, "");
            keepShot("06_figures_board_pulse");
            EXPECT_GT(brightest, dark + 20.0f)
                << "the board does not pulse when a figure is laid on a node (" << dark << " before); see " << screenshot();
        }
        if (node < 9)
        {
            EXPECT_EQ(CVirtualScript::getConfigI("minigame_ending"), 0) << "won with " << node + 1 << " figures laid";
            ASSERT_TRUE(screenPoint(target, x, y)) << target;
            const Ogre::Vector3 onNode = meanColourIn(x - 0.002f, y - 0.002f, x + 0.002f, y + 0.002f) / 255.0f;
            EXPECT_LT((onNode - onStrip).length(), 0.2f)
                << figure << " shows " << onStrip << " on its strip but " << onNode << " on " << target << "; see "
                << screenshot();
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectWonAndHandedBack(14, true));
}
} // namespace

namespace
{
TEST_F(PlayedMiniGames, TheSlidingPictureIsPutTogetherLineByLineWithTheMouseUntilTheGameIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(6));
    ASSERT_NO_FATAL_FAILURE(startAsThePlanDoes(1013));

    // What the boxes show and what the small grid beside them asks for.
    const std::string pictures = "06_01_game_pic_";
    std::vector<std::string> boxes;
    for (int k = 0; k < 25; ++k)
        boxes.push_back(numbered("06_01_game_box_", k));
    ASSERT_NO_FATAL_FAILURE(waitForPieces(boxes));
    expectBoardShown("the sliding picture");
    Pictures shown{}, wanted{};
    for (int k = 0; k < 25; ++k)
    {
        shown[k] = pictureOf(numbered("06_01_game_box_", k), pictures);
        wanted[k] = pictureOf(numbered(pictures, k), pictures);
        ASSERT_TRUE(shown[k] >= 0 && wanted[k] >= 0) << "box " << k << " shows no picture";
    }
    ASSERT_NE(shown, wanted) << "the picture came already put together";
    // Where the boxes stand at rest: a line slides by the cells the pointer
    // is carried over, whatever box it takes the line by.
    std::array<std::array<float, 2>, 25> home;
    for (int k = 0; k < 25; ++k)
        ASSERT_TRUE(screenPoint(numbered("06_01_game_box_", k), home[k][0], home[k][1])) << "box " << k;
    const std::vector<Slide> slides = slidesFor(shown, wanted);
    ASSERT_FALSE(slides.empty()) << "no way found to put the picture together";
    // The pointer on a box: light round it, between it and its neighbours.
    ASSERT_NO_FATAL_FAILURE(expectLitRoundUnderPointer("06_01_game_box_12", 0.5f * (home[12][0] + home[13][0]),
                                                       0.5f * (home[12][1] + home[17][1]),
                                                       "the sliding picture's box under the pointer"));

    // Each slide is a drag of the line's middle box by up to two cells,
    // left or down for a slide of three or four, as the line runs round.
    for (size_t n = 0; n < slides.size(); ++n)
    {
        const Slide& s = slides[n];
        if (n + 1 == slides.size())
            expectBoardShown("the picture put together but its last line");
        const int to = (2 + s.by) % 5;
        const int from = s.row ? 5 * s.line + 2 : 10 + s.line;
        const int target = s.row ? 5 * s.line + to : 5 * to + s.line;
        ASSERT_NO_FATAL_FAILURE(dragBy(numbered("06_01_game_box_", from), home[target][0] - home[from][0],
                                       home[target][1] - home[from][1]));
        slide(shown, s);
        for (int k = 0; k < 25; ++k)
            ASSERT_EQ(pictureOf(numbered("06_01_game_box_", k), pictures), shown[k])
                << "box " << k << " after slide " << n + 1 << " of " << slides.size() << " ("
                << (s.row ? "row " : "column ") << s.line << " by " << s.by << ")";
        if (n + 1 < slides.size())
        {
            EXPECT_EQ(CVirtualScript::getConfigI("minigame_ending"), 0) << "won after slide " << n + 1;
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectWonAndHandedBack(13, true));
}

TEST_F(PlayedMiniGames, TheChestsBoxesAreCarriedIntoTheirCornersWithTheMouseUntilTheGameIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(6));
    ASSERT_NO_FATAL_FAILURE(startAsThePlanDoes(1015));

    // The boxes stand on the 16 cells of the corners at first, the cross
    // free: the screen's columns and rows of cells are read off them, the
    // middle ones half-way between their neighbours.
    const std::string colours = "06_07_game_box_";
    std::vector<std::array<float, 2>> at(16);
    std::vector<std::string> boxes;
    for (int b = 0; b < 16; ++b)
        boxes.push_back(numbered(colours, b));
    ASSERT_NO_FATAL_FAILURE(waitForPieces(boxes));
    expectBoardShown("the chest's boxes");
    for (int b = 0; b < 16; ++b)
        ASSERT_TRUE(screenPoint(numbered(colours, b), at[b][0], at[b][1]));
    tq::ChestGrid grid;
    ASSERT_TRUE(grid.read(at)) << "the boxes do not stand in four columns and four rows";
    ASSERT_NO_FATAL_FAILURE(expectFieldReadByEye(grid, at));
    Field field;
    field.fill(-1);
    for (int w : tq::kChestWalls)
        field[w] = -2;
    std::map<int, int> boxAt; // cell -> box
    for (int b = 0; b < 16; ++b)
    {
        const int cell = grid.cellAt(at[b][0], at[b][1]);
        const int colour = pictureOf(numbered(colours, b), colours);
        ASSERT_TRUE(colour >= 0 && colour < 4) << "box " << b << " shows no colour";
        ASSERT_EQ(field[cell], -1) << "two boxes on cell " << cell;
        field[cell] = colour;
        boxAt[cell] = b;
    }
    const std::vector<Carry> carries = carriesFor(field);
    ASSERT_FALSE(carries.empty()) << "no way found to bring the boxes into their corners";
    // The pointer on a box: light round it, in its cell's corner.
    const int firstCell = carries.front().front();
    ASSERT_NO_FATAL_FAILURE(expectLitRoundUnderPointer(
        numbered(colours, boxAt.at(firstCell)), grid.x[firstCell / 5] + 0.3f * (grid.x[1] - grid.x[0]),
        grid.y[firstCell % 5] + 0.3f * (grid.y[1] - grid.y[0]), "the chest's box under the pointer"));

    // Each move: the box pressed, the pointer taken cell by cell along its
    // way with the button held, and let go on the last cell.
    for (size_t n = 0; n < carries.size(); ++n)
    {
        const Carry& carry = carries[n];
        if (n + 1 == carries.size())
            expectBoardShown("the boxes in their corners but the last");
        const int box = boxAt.at(carry.front());
        const std::string name = numbered(colours, box);
        float x = 0.0f, y = 0.0f;
        std::string why;
        ASSERT_TRUE(player.waitUntil([&] { return player.settled() && player.objectPoint(name, x, y, why); }, 300,
                                     "box " + name + " to be taken"))
            << player.error() << " (" << why << ")";
        tq::carryBox(player, x, y, carry, grid);
        boxAt.erase(carry.front());
        boxAt[carry.back()] = box;
        // The box stands on the cell it was carried to.
        ASSERT_TRUE(screenPoint(name, x, y));
        ASSERT_EQ(grid.cellAt(x, y), carry.back())
            << "box " << box << " did not follow move " << n + 1 << " of " << carries.size();
        if (n + 1 < carries.size())
        {
            EXPECT_EQ(CVirtualScript::getConfigI("minigame_ending"), 0) << "won after move " << n + 1;
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectWonAndHandedBack(15, true));
}
} // namespace

namespace
{
TEST_F(PlayedMiniGames, TheScalesWeightsArePutInTheirCupsWithTheMouseUntilTheGameIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(6));
    ASSERT_NO_FATAL_FAILURE(startAsThePlanDoes(1011));
    std::vector<std::string> weights;
    for (int w = 0; w < 6; ++w)
        weights.push_back(numbered("06_04_Piramida_", w));
    ASSERT_NO_FATAL_FAILURE(waitForPieces(weights));
    expectBoardShown("the scales");
    keepShot("06_scales_weights_on_shelf");
    // The shelf and the five weights on it, whole, clear of the frame.
    expectClearOfTheFrame("06_04_vesy_polka", "at the start");
    for (int w = 0; w < 5; ++w)
        expectClearOfTheFrame(weights[w], "on the shelf");

    CObject* scales = gApp.findObject("06_04_vesy_01");
    ASSERT_TRUE(scales && scales->mEntity && scales->mEntity->hasSkeleton() && scales->mEntity->isVisible())
        << "the scales are not shown";
    // The cups hang on the beams' ends (the cup on the main beam, then the
    // two on the second beam).
    const char* const cups[3] = {"bone_02", "bone_03", "bone_06"};
    auto cupAt = [&](int cup) {
        Ogre::Bone* bone = scales->mEntity->getSkeleton()->getBone(cups[cup]);
        scales->getNode()->_update(true, false);
        return scales->getNode()->_getFullTransform() * bone->_getDerivedPosition();
    };
    auto onScreen = [](const Ogre::Vector3& at, float& x, float& y) {
        Ogre::Camera* camera = gApp.mCamera;
        const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * at;
        x = p.x * 0.5f + 0.5f;
        y = 0.5f - p.y * 0.5f;
        return (camera->getViewMatrix() * at).z < 0.0f && x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
    };

    // The way a person finds by trying the weights in the cups: the first
    // two (1 and 2) balance the 3 in the second beam's cup, the third (3)
    // goes beside that 3, the fourth and fifth (4 and 5) against them all.
    const struct
    {
        int weight, cup;
    } puts[] = {{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 0}};
    for (const auto& put : puts)
    {
        SCOPED_TRACE("weight " + std::to_string(put.weight) + " into cup " + std::to_string(put.cup));
        // The beams come to rest before the next weight is put in.
        Ogre::Vector3 before = cupAt(put.cup);
        ASSERT_TRUE(player.waitUntil([&] {
            const Ogre::Vector3 now = cupAt(put.cup);
            const bool still = now.squaredDistance(before) < 0.01f;
            before = now;
            return still && player.settled();
        }, 900, "the scales to come to rest", 20))
            << player.error();
        // Let go a little above the cup's bottom, where the weight drops in.
        float tx = 0.0f, ty = 0.0f;
        ASSERT_TRUE(onScreen(cupAt(put.cup) + Ogre::Vector3(0.0f, 0.0f, 10.0f), tx, ty)) << "the cup is out of view";
        const std::string weight = weights[put.weight];
        if (&put == &puts[4])
        {
            expectBoardShown("the weights in the cups but the last");
            keepShot("06_scales_weights_in_cups");
            for (int cup = 0; cup < 3; ++cup)
                expectLowestWeightWhole(weights, cupAt(cup), cup);
            for (const std::string& w : weights)
                expectClearOfTheFrame(w, "with the cups filled but for the last");
        }
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(player.waitUntil([&] { return player.objectPoint(weight, x, y, mWhy); }, 300,
                                     weight + " to be taken", 10))
            << player.error() << " (" << mWhy << ")";
        ASSERT_NO_FATAL_FAILURE(dragBy(weight, tx - x, ty - y));
        player.frames(30);
        // The weight stands in the cup: over it, as the cup swings.
        const Ogre::Vector3 in = gApp.findObject(weight)->getNode()->_getDerivedPosition();
        const Ogre::Vector3 cup = cupAt(put.cup);
        EXPECT_LT(std::fabs(in.y - cup.y), 5.0f) << weight << " at " << in << ", the cup at " << cup;
        EXPECT_LT(std::fabs(in.x - cup.x), 5.0f) << weight << " at " << in << ", the cup at " << cup;
    }
    ASSERT_TRUE(player.waitUntil([&] { return CVirtualScript::getConfigI("minigame_ending") == 1; }, 900,
                                 "the game's win"))
        << player.error();
    keepShot("06_scales_won");
    expectClearOfTheFrame("06_04_vesy_01", "won");
    ASSERT_NO_FATAL_FAILURE(expectWonAndHandedBack(131, true));
}
} // namespace

namespace
{
/// The texture a pillar's sign plate shows (its third part's first picture).
std::string signOn(int pillar)
{
    CObject* object = gApp.findObject(numbered("06_06_Stolbik", pillar + 1));
    if (!object || !object->mEntity || object->mEntity->getNumSubEntities() < 3)
        return std::string();
    const Ogre::MaterialPtr& material = object->mEntity->getSubEntity(2)->getMaterial();
    if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0 ||
        material->getTechnique(0)->getPass(0)->getNumTextureUnitStates() == 0)
        return std::string();
    return material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName();
}

TEST_F(PlayedMiniGames, TheLavaPillarsAreCrossedByClickingTheSafeSignOfEachRowUntilTheGameIsWon)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(6));
    // The hall's scene first, as the plan plays it before the game: the view
    // comes to the lava lake and the first two pillars rise.
    ASSERT_NO_FATAL_FAILURE(startAsThePlanDoes(1030, [](sc_00_ginterface* gi) {
        gi->taskAddCutScene3("06_07_scene", 100, 3);
    }));

    // Row by row: once its pillars stand fully risen, the sign that the
    // row asks for is found among the plates and its pillar clicked; the
    // hero's landing raises the next row.
    const int rowStart[5] = {0, 2, 5, 8, 12};
    for (int row = 0; row < 4; ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<std::string> zones;
        for (int p = rowStart[row]; p < rowStart[row + 1]; ++p)
            zones.push_back(numbered("06_06_az_Stolbik_lava", p + 1));
        ASSERT_TRUE(player.waitUntil([&] {
            for (int p = rowStart[row]; p < rowStart[row + 1]; ++p)
            {
                CObject* pillar = gApp.findObject(numbered("06_06_Stolbik", p + 1));
                if (!pillar || std::fabs(pillar->getNode()->getPosition().z - (-3895.0f + 2025.0f)) > 1.0f)
                    return false;
            }
            return player.settled();
        }, 3000, "the row's pillars to stand risen", 10))
            << player.error();
        ASSERT_NO_FATAL_FAILURE(waitForPieces(zones));
        expectBoardShown("the lava pillars' row " + std::to_string(row));
        const std::string wanted =
            numbered("06_06_stolbik_znak_", tq::GamePlayer::var("6_30_variable_" + std::to_string(row))) + ".tga";
        std::set<std::string> signs;
        int safe = -1;
        for (int p = rowStart[row]; p < rowStart[row + 1]; ++p)
        {
            const std::string sign = signOn(p);
            ASSERT_EQ(sign.compare(0, 19, "06_06_stolbik_znak_"), 0) << "pillar " << p << " shows '" << sign << "'";
            ASSERT_TRUE(Ogre::TextureManager::getSingleton().resourceExists(sign, Ogre::RGN_AUTODETECT))
                << sign << " is not loaded";
            signs.insert(sign);
            if (sign == wanted)
                safe = p;
        }
        EXPECT_EQ(signs.size(), static_cast<size_t>(rowStart[row + 1] - rowStart[row])) << "two pillars alike";
        ASSERT_GE(safe, 0) << "no pillar of the row shows " << wanted;
        EXPECT_EQ(CVirtualScript::getConfigI("minigame_ending"), 0) << "won before row " << row;
        ASSERT_TRUE(play("click " + numbered("06_06_az_Stolbik_lava", safe + 1))) << player.error();
    }
    // The last row's pillar and the jump onto the far side.
    ASSERT_TRUE(player.waitUntil([&] { return CVirtualScript::getConfigI("minigame_ending") == 1; }, 3000,
                                 "the jump onto the far side"))
        << player.error();
    ASSERT_NO_FATAL_FAILURE(expectWonAndHandedBack(30, false));
}
} // namespace
