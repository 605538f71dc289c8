#include "BoardView.h"

#include "00/00_ginterface.h"
#include "Application.h"
#include "GamePlayer.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cstdio>

namespace tq
{
namespace
{
/// Frames in a row that the pieces stand still before the next move.
const int kStillFrames = 6;
}

std::string numberedName(const std::string& prefix, int n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return prefix + digits;
}

bool worldOnScreen(const Ogre::Vector3& world, float& x, float& y)
{
    Ogre::Camera* camera = gApp.mCamera;
    if (!camera || (camera->getViewMatrix() * world).z >= 0.0f)
        return false;
    const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * world;
    x = p.x * 0.5f + 0.5f;
    y = 0.5f - p.y * 0.5f;
    return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}

bool nodeOnScreen(const std::string& name, float& x, float& y)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->getNode())
        return false;
    object->getNode()->_update(true, false);
    return worldOnScreen(object->getNode()->_getDerivedPosition(), x, y);
}

bool besideOnScreen(CObject* piece, const Ogre::Vector3& local, float& x, float& y)
{
    if (!piece || !piece->getNode())
        return false;
    Ogre::Node* parent = piece->getNode()->getParent();
    if (!parent)
        return worldOnScreen(local, x, y);
    parent->_update(true, false);
    return worldOnScreen(parent->_getFullTransform() * local, x, y);
}

void dragBetween(GamePlayer& player, float fromX, float fromY, float toX, float toY)
{
    player.carry(fromX, fromY, toX, toY);
    player.release();
    player.frames(3);
}

bool waitStill(GamePlayer& player, const std::vector<CObject*>& objects, int budget, const std::string& what)
{
    std::vector<Ogre::Vector3> before(objects.size());
    std::vector<Ogre::Quaternion> turned(objects.size());
    return player.waitUntil([&] {
        bool still = player.settled();
        for (size_t i = 0; i < objects.size(); ++i)
        {
            Ogre::SceneNode* node = objects[i] ? objects[i]->getNode() : nullptr;
            if (!node)
                continue;
            const Ogre::Vector3 at = node->getPosition();
            const Ogre::Quaternion turn = node->getOrientation();
            still = still && at.squaredDistance(before[i]) < 1e-6f && turn.equals(turned[i], Ogre::Degree(0.1f));
            before[i] = at;
            turned[i] = turn;
        }
        return still;
    }, budget, what, kStillFrames);
}

namespace
{
template <class T>
T* scriptOf(const char* name)
{
    CObject* object = gApp.findObject(name);
    return object ? dynamic_cast<T*>(object->getScript()) : nullptr;
}
} // namespace

bool waitBoardUp(GamePlayer& player, const std::vector<std::string>& pieces, int budget)
{
    std::string missing;
    const bool up = player.waitUntil([&] {
        const sc_00_ginterface* gi = scriptOf<sc_00_ginterface>("00_game_interface");
        if (!gi || gi->playMode != 2 || !player.settled())
            return false;
        for (const std::string& name : pieces)
        {
            CObject* piece = gApp.findObject(name);
            float x = 0.0f, y = 0.0f;
            if (!piece || !piece->mEntity || !piece->mEntity->isVisible() || !nodeOnScreen(name, x, y))
            {
                missing = name;
                return false;
            }
        }
        return true;
    }, budget, "the game's board to come up", 10);
    if (!up && !missing.empty())
        player.fail(missing + " is not shown");
    return up;
}

bool takePoint(GamePlayer& player, const std::string& name, float& x, float& y, int budget)
{
    // A few looks over it first (each runs frames of its own).
    std::string why;
    for (int look = 0; look < 3; ++look)
    {
        if (player.settled() && player.objectPoint(name, x, y, why))
            return true;
        player.frames(kStillFrames);
    }
    // Down by the interface's border, where the player's look at the
    // middle of the picture does not reach: any point that picking keeps
    // on the piece.
    CObject* piece = gApp.findObject(name);
    if (piece && piece->getNode() && player.settled())
    {
        piece->getNode()->_update(true, false);
        const Ogre::AxisAlignedBox box = piece->getNode()->_getWorldAABB();
        float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : box.getAllCorners())
        {
            float cx = 0.0f, cy = 0.0f;
            worldOnScreen(corner, cx, cy);
            left = std::min(left, cx);
            right = std::max(right, cx);
            top = std::min(top, cy);
            bottom = std::max(bottom, cy);
        }
        const int n = 5;
        for (int i = 0; !box.isNull() && i < n * n; ++i)
        {
            x = std::max(0.02f, std::min(0.98f, left + (right - left) * ((i % n) + 0.5f) / n));
            y = std::max(0.02f, std::min(0.98f, top + (bottom - top) * ((i / n) + 0.5f) / n));
            if (player.steadyPick(x, y) == piece)
                return true;
        }
    }
    // Covered by other pieces: taken into the open of its board.
    piece = gApp.findObject(name);
    return piece && player.uncoverMiddle(piece, x, y, budget);
}

// won VAR: the game just won closes (its end kept in VAR, "none" for a game
// that keeps none) and hands the view back to the room.
bool waitGameClosed(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    return (a[0] == "none" ||
            player.waitUntil([&] { return gameVar(a[0]) == 1; }, 4 * budget, a[0] + " to be set by the win")) &&
           player.waitUntil([&] {
               const sc_00_ginterface* gi = scriptOf<sc_00_ginterface>("00_game_interface");
               return gi && gi->playMode != 2;
           }, 4 * budget, "the won game to close");
}

int gameVar(const std::string& name)
{
    return CVirtualScript::getVarI(name);
}
} // namespace tq
