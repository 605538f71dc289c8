// The mini-games that the player wins with clicks and drags worked out
// beforehand (PuzzleSolvers.h): pieces traded until each shows what it
// wants, pairs of tiles taken in an order that empties the grid, darts
// thrown to a sum, a chain drawn from its free end, a square filled from
// its clues, pieces turned upright, hot zones clicked along a ride and a
// lock of sliding switches opened by its lamps.
#include "BoardView.h"
#include "PuzzleSolvers.h"

#include "00/00_interface.h"
#include "Object.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cmath>
#include <cstdlib>

namespace tq
{
namespace
{
/// Frames within which a pair of tiles taken has faded away.
const int kPairFrames = 60;
/// Checks a lock of slots 1 to 4 above a wrong bottom one needs at most.
const int kLockChecks = 4;
/// A switch taken is raised by this much of the picture's height a frame,
/// for at most this many frames, until it jumps a slot up.
const float kSlideStep = 0.002f;
const int kSlideMoves = 150;

int number(const std::string& text)
{
    return std::atoi(text.c_str());
}

/// Frames until a point is found where picking finds the object, with the
/// game settled for a moment.
bool waitForPoint(GamePlayer& player, const std::string& name, float& x, float& y, int budget)
{
    std::string why;
    return player.waitUntil([&] { return player.settled() && player.objectPoint(name, x, y, why); }, budget,
                            "a point where " + name + " can be taken", GamePlayer::kRestFrames, &why);
}

/// Takes a switch with the button held and raises it until it jumps to the
/// next slot up, lets it go and waits for it to come to rest.
bool raiseSwitch(GamePlayer& player, const std::string& name, int budget)
{
    float px = 0.0f, py = 0.0f;
    if (!waitForPoint(player, name, px, py, budget))
        return false;
    Ogre::SceneNode* node = gApp.findObject(name)->getNode();
    const float before = node->getPosition().y;
    player.rest();
    player.moveTo(px, py);
    player.frames(GamePlayer::kHoldFrames);
    player.press();
    player.frames(GamePlayer::kHoldFrames);
    // Up a little a frame until the switch leaves its slot for the next:
    // it jumps from slot to slot, never rests between two.
    bool jumped = false;
    for (int i = 1; i <= kSlideMoves && !jumped; ++i)
    {
        player.moveTo(px, py - kSlideStep * static_cast<float>(i));
        player.frames(1);
        jumped = node->getPosition().y > before + 0.01f;
    }
    player.frames(GamePlayer::kHoldFrames);
    player.release();
    player.frames(GamePlayer::kHoldFrames);
    if (!jumped)
        return player.fail(name + " did not leave its slot for the one above it");
    float last = node->getPosition().y;
    return player.waitUntil([&] {
        const float now = node->getPosition().y;
        const bool resting = now == last;
        last = now;
        return resting && player.settled();
    }, budget, name + " to come to rest", GamePlayer::kRestFrames);
}
} // namespace

bool swapPieces(GamePlayer& player, const StepArgs& a, int budget)
{
    // The array holds an entry of three for each piece that matters: the
    // piece's number (from first on), what it should show, what it shows.
    // A person clicks a piece that shows the wrong thing, then one that
    // shows what the first wants, and waits for the two to trade.
    const std::string& prefix = a[0];
    const int first = number(a[1]), entries = number(a[3]);
    auto at = [&](int e, int k) { return GamePlayer::var(a[2] + std::to_string(3 * e + k)); };
    for (int round = 0; round <= entries; ++round)
    {
        std::vector<TradePiece> row(static_cast<size_t>(entries));
        for (int e = 0; e < entries; ++e)
            row[static_cast<size_t>(e)] = {at(e, 1), at(e, 2)};
        int wrong = -1, other = -1;
        nextTrade(row, wrong, other);
        if (wrong == -1)
            return true;
        if (other == -1)
            return player.fail("no piece of " + prefix + " shows what piece " + std::to_string(at(wrong, 0) + first) +
                               " wants");
        const int wanted = at(wrong, 1);
        if (!player.clickObject(prefix + std::to_string(at(wrong, 0) + first), budget) ||
            !player.clickObject(prefix + std::to_string(at(other, 0) + first), budget) ||
            !player.waitUntil([&] { return at(wrong, 2) == wanted && player.settled(); }, budget,
                              "pieces " + std::to_string(at(wrong, 0) + first) + " and " +
                                  std::to_string(at(other, 0) + first) + " of " + prefix + " to trade"))
            return false;
    }
    return player.fail(prefix + " still wrong after " + std::to_string(entries + 1) + " trades");
}

bool clearPairs(GamePlayer& player, const StepArgs& a, int budget)
{
    // A person works out the order from the letters shown: a pair taken
    // too early can leave no pair among the free tiles.
    const std::string& prefix = a[0];
    std::vector<int> cells(static_cast<size_t>(number(a[2]) * number(a[3])));
    for (size_t l = 0; l < cells.size(); ++l)
        cells[l] = GamePlayer::var(a[1] + std::to_string(l));
    std::vector<std::pair<int, int>> order;
    if (!pairOrder(cells, number(a[2]), order))
        return player.fail("no order of pairs empties the grid of " + prefix);
    // The grid may still be rolling in: its tiles take clicks once they rest.
    CObject* first = order.empty() ? nullptr : gApp.findObject(numberedName(prefix, order[0].first));
    Ogre::Vector3 last = Ogre::Vector3::ZERO;
    if (first && first->getNode() &&
        !player.waitUntil([&] {
            const Ogre::Vector3 now = first->getNode()->_getDerivedPosition();
            const bool resting = now == last;
            last = now;
            return resting && player.settled();
        }, budget, "the tiles of " + prefix + " to rest", GamePlayer::kRestFrames))
        return false;
    // A pair is taken when both its tiles are gone.  A click the game did
    // not take (the grid not quite at rest) leaves them: a person clicks
    // the first again, which takes the pair when the second was chosen,
    // and else the second too.
    auto gone = [&](int l) {
        CObject* tile = gApp.findObject(numberedName(prefix, l));
        return !tile || !tile->mEntity || !tile->mEntity->getVisible();
    };
    for (const std::pair<int, int>& pair : order)
    {
        const auto taken = [&] { return gone(pair.first) && gone(pair.second); };
        bool done = false;
        for (int attempt = 0; attempt < 3 && !done; ++attempt)
        {
            if (!player.clickObject(numberedName(prefix, pair.first), budget))
                return false;
            if (attempt > 0 && (done = player.waitUntil(taken, kPairFrames, std::string())))
                break;
            if (!player.clickObject(numberedName(prefix, pair.second), budget))
                return false;
            done = player.waitUntil(taken, kPairFrames,
                                    attempt < 2 ? std::string()
                                                : "tiles " + std::to_string(pair.first) + " and " +
                                                      std::to_string(pair.second) + " of " + prefix + " to go");
        }
        if (!done)
            return false;
    }
    return true;
}

bool throwDarts(GamePlayer& player, const StepArgs& a, int budget)
{
    // One dart to a sector: a person looks for five sectors that make the
    // number asked for and drags a dart from the hand into each, holding it
    // there until it sits under the pointer.
    const std::string &dart = a[0], &board = a[1];
    const int target = valueOf(a[2]);
    const std::vector<int> sectors = dartSectors(target);
    if (sectors.empty())
        return player.fail("no five sectors of " + board + " add up to " + std::to_string(target));
    CObject* boardObject = gApp.findObject(board);
    if (!boardObject || !boardObject->getNode())
        return player.fail("no object " + board);
    for (size_t i = 0; i < sectors.size(); ++i)
    {
        const std::string name = numberedName(dart, static_cast<int>(i));
        float x = 0.0f, y = 0.0f;
        if (!waitForPoint(player, name, x, y, budget))
            return false;
        Ogre::SceneNode* node = gApp.findObject(name)->getNode();
        // The sector's middle, halfway out on the board, at the depth of
        // the hand the dart is carried in (the board's and the darts' frame).
        const float angle = Ogre::Math::TWO_PI * static_cast<float>(sectors[i]) / kDartSectors;
        const Ogre::Vector3 centre = boardObject->getNode()->getPosition();
        const Ogre::Vector3 aim(centre.x + 15.0f * std::sin(angle), centre.y + 15.0f * std::cos(angle),
                                node->getPosition().z);
        Ogre::Node* parent = node->getParent();
        const Ogre::Vector3 world = parent ? parent->_getFullTransform() * aim : aim;
        Ogre::Camera* camera = gApp.mCamera;
        const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * world;
        const float tx = p.x * 0.5f + 0.5f, ty = 0.5f - p.y * 0.5f;
        player.rest();
        player.moveTo(x, y);
        player.frames(GamePlayer::kHoldFrames);
        player.press();
        player.frames(GamePlayer::kHoldFrames);
        const int kMoveFrames = 20, kSettleFrames = 60;
        for (int f = 1; f <= kMoveFrames; ++f)
        {
            const float t = static_cast<float>(f) / kMoveFrames;
            player.moveTo(x + (tx - x) * t, y + (ty - y) * t);
            player.frames(1);
        }
        player.frames(kSettleFrames);
        player.release();
        player.frames(kSettleFrames);
    }
    return true;
}

bool turnUpright(GamePlayer& player, const StepArgs& a, int budget)
{
    // A piece that turns a quarter a click on its middle: a person looks at
    // how it stands and clicks its middle until it stands upright.  The
    // game turns only the piece under the pointer, and only when the click
    // lands on its middle; a click elsewhere on it takes it up instead.  A
    // piece whose middle a neighbour covers is first taken into the open
    // (or, wholly hidden, the neighbour is), even one that stands upright,
    // so that the next step finds it.
    const std::string& name = a[0];
    CObject* piece = gApp.findObject(name);
    if (!piece || !piece->getNode())
        return player.fail("no object " + name);
    auto turned = [piece] {
        const float degrees = piece->getNode()->getOrientation().getRoll().valueDegrees();
        return std::fabs(std::remainder(degrees, 360.0f)) > 1.0f;
    };
    for (int clicks = 0;; ++clicks)
    {
        float x = 0.0f, y = 0.0f;
        if (!uncoverMiddle(player, piece, x, y, budget))
            return false;
        if (!turned())
            return true;
        if (clicks == 4)
            return player.fail(name + " turned 4 times without standing upright");
        const Ogre::Quaternion start = piece->getNode()->getOrientation();
        player.clickAt(x, y);
        if (!player.waitUntil(StandingStill(player, {piece}, Ogre::Degree(0.01f)), budget,
                              name + " to come to rest", GamePlayer::kRestFrames))
            return false;
        if (piece->getNode()->getOrientation().equals(start, Ogre::Degree(1.0f)))
            return player.fail("a click on the middle of " + name + " did not turn it");
    }
}

bool drawChain(GamePlayer& player, const StepArgs& a, int budget)
{
    // A person who knows the chain starts at its free end and draws the
    // line on to each next piece, one drag a link.  Piece n's successor is
    // the array's entry stride * n + offset.
    const std::string &prefix = a[0], &array = a[1];
    std::vector<int> next(static_cast<size_t>(number(a[2])));
    for (size_t n = 0; n < next.size(); ++n)
        next[n] = GamePlayer::var(array + std::to_string(number(a[3]) * static_cast<int>(n) + number(a[4])));
    std::vector<int> order;
    std::string why;
    if (!chainOrder(next, order, why))
        return player.fail("the chain of " + array + " " + why);
    for (size_t i = 1; i < order.size(); ++i)
        if (!player.dragPiece(numberedName(prefix, order[i - 1]), numberedName(prefix, order[i]), budget))
            return false;
    return true;
}

bool fillSquare(GamePlayer& player, const StepArgs& a, int budget)
{
    // The array holds the boxes: for box j, its place (the cell, or 100 +
    // the cell of a clue, -1 off the board) at entry j and its symbol (+ 10
    // for a clue) at entry 17 + j.  A person reads the clues off the board
    // and works out the rest.
    const std::string &palette = a[0], &cells = a[1], &array = a[2];
    const int kBoxes = 17, kClue = 100;
    std::vector<int> grid(16, -1);
    for (int j = 0; j < kBoxes; ++j)
    {
        const int place = GamePlayer::var(array + std::to_string(j));
        if (place >= 0)
            grid[place % kClue] = GamePlayer::var(array + std::to_string(kBoxes + j)) % 10;
    }
    const std::vector<int> given = grid;
    if (!fillSquare(grid))
        return player.fail("the clues of " + cells + " leave no way to fill the square");
    for (int cell = 0; cell < 16; ++cell)
    {
        if (given[cell] != -1)
            continue;
        if (!player.dragPiece(numberedName(palette, grid[cell]), numberedName(cells, cell), budget))
            return false;
        // The box glides onto its cell before the next is taken.
        player.frames(30);
    }
    return true;
}

bool pullAlongRide(GamePlayer& player, const StepArgs& a, int budget)
{
    // The view rides past the row and the zones pass through it: a person
    // clicks each one still up while it is in sight, and one the pointer
    // missed as it slid on again while it still is.  Run out of time, the
    // game may bring every zone back for a new ride: they are clicked again.
    const std::string& prefix = a[0];
    const int count = number(a[1]);
    auto shown = [&](int n) {
        CObject* zone = gApp.findObject(numberedName(prefix, n));
        return zone && zone->mEntity && zone->mEntity->getVisible();
    };
    std::string why, left;
    return player.waitUntil([&] {
        int up = 0;
        bool clicked = false;
        for (int n = 1; n <= count; ++n)
        {
            if (!shown(n))
                continue;
            ++up;
            float x = 0.0f, y = 0.0f;
            if (!clicked && !GamePlayer::menuShown(sc_00_interface::MENU_TIP) &&
                player.objectPoint(numberedName(prefix, n), x, y, why))
            {
                player.clickAt(x, y);
                clicked = true;
            }
        }
        left = std::to_string(up) + " of them still up" + (why.empty() ? std::string() : ", " + why);
        return up == 0;
    }, budget, "the ride to take every zone of " + prefix, 1, &left);
}

bool openLock(GamePlayer& player, const StepArgs& a, int budget)
{
    // A combination lock of switches standing in slots from the bottom up:
    // a person raises every switch whose lamp is not green by a slot and
    // presses the button, until a check shows every lamp green.  The bar
    // fills with each check; its growth says the check has been made.
    const std::string &prefix = a[0], &button = a[2], &lamps = a[3], &bar = a[4];
    const int count = number(a[1]);
    CObject* barObject = gApp.findObject(bar);
    if (!barObject || !barObject->getNode())
        return player.fail("no object " + bar);
    // A lamp's colour is the picture its material shows.
    auto green = [&](int i) {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(numberedName(lamps, i));
        if (!m || !m->getTechnique(0) || !m->getTechnique(0)->getPass(0) ||
            !m->getTechnique(0)->getPass(0)->getTextureUnitState(0))
            return false;
        return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName().find("green") !=
               std::string::npos;
    };
    std::vector<bool> right(static_cast<size_t>(count), false);
    for (int check = 0; check < kLockChecks; ++check)
    {
        for (int i = 0; i < count; ++i)
            if (!right[static_cast<size_t>(i)] && !raiseSwitch(player, numberedName(prefix, i), budget))
                return false;
        const float before = barObject->getNode()->getScale().y;
        if (!player.clickObject(button, budget))
            return false;
        float last = before;
        if (!player.waitUntil([&] {
                const float now = barObject->getNode()->getScale().y;
                const bool grown = now > before && now == last;
                last = now;
                return grown && player.settled();
            }, budget, bar + " to grow with the check", GamePlayer::kRestFrames))
            return false;
        bool all = true;
        for (int i = 0; i < count; ++i)
        {
            right[static_cast<size_t>(i)] = green(i);
            all = all && right[static_cast<size_t>(i)];
        }
        if (all)
            return true;
    }
    return player.fail("the lock did not open within " + std::to_string(kLockChecks) + " checks");
}
} // namespace tq
