#include "BoardView.h"

#include "00/00_ginterface.h"
#include "Input.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace tq
{
namespace
{
/// Moves into the open that a piece whose middle is covered may take (its
/// own, or its neighbours' when it shows nowhere), the gap by which an open
/// place keeps clear of the pieces around it and the step of the search
/// for one, in fractions of the picture.  The games deal their pieces at
/// random, and a heap of four or five pieces over one another can take a
/// move each.
const int kUncoverMoves = 8;
const float kOpenGap = 0.005f;
const float kOpenStep = 0.005f;
/// Points a side of the grid over a piece searched for a place to take it.
const int kGrabGrid = 9;
/// Points of a piece tried for one where picking keeps finding it.
const size_t kGrabTries = 6;
} // namespace

const ScreenRect* BoardView::rectOf(const CObject* piece) const
{
    for (const auto& p : pieces)
        if (p.first == piece)
            return &p.second;
    return nullptr;
}

std::vector<CObject*> BoardView::over(float x, float y, const CObject* except) const
{
    std::vector<CObject*> out;
    for (const auto& p : pieces)
        if (p.first != except && x > p.second.left - kOpenGap && x < p.second.right + kOpenGap &&
            y > p.second.top - kOpenGap && y < p.second.bottom + kOpenGap)
            out.push_back(p.first);
    return out;
}

std::vector<ScreenPoint> BoardView::gridPoints(const CObject* piece) const
{
    std::vector<ScreenPoint> points;
    const ScreenRect* r = rectOf(piece);
    if (!r)
        return points;
    for (int i = 0; i < kGrabGrid; ++i)
        for (int j = 0; j < kGrabGrid; ++j)
        {
            const float px = r->left + r->width() * (0.1f + 0.8f * static_cast<float>(i) / (kGrabGrid - 1));
            const float py = r->top + r->height() * (0.1f + 0.8f * static_cast<float>(j) / (kGrabGrid - 1));
            if (inPlay(px, py, false))
                points.emplace_back(px, py);
        }
    return points;
}

std::vector<ScreenPoint> BoardView::clearPoints(const CObject* piece) const
{
    std::vector<ScreenPoint> points = gridPoints(piece);
    points.erase(std::remove_if(points.begin(), points.end(),
                                [&](const ScreenPoint& p) { return !over(p.first, p.second, piece).empty(); }),
                 points.end());
    std::sort(points.begin(), points.end(), [](const ScreenPoint& a, const ScreenPoint& b) {
        return std::hypot(a.first - 0.5f, a.second - 0.45f) < std::hypot(b.first - 0.5f, b.second - 0.45f);
    });
    return points;
}

bool BoardView::openPlace(const CObject* piece, float mx, float my, float& x, float& y) const
{
    const ScreenRect* own = rectOf(piece);
    if (!own)
        return false;
    const float halfW = own->width() / 2.0f + kOpenGap, halfH = own->height() / 2.0f + kOpenGap;
    float best = -1.0f;
    for (float cy = board.top + halfH; cy <= board.bottom - halfH; cy += kOpenStep)
        for (float cx = board.left + halfW; cx <= board.right - halfW; cx += kOpenStep)
        {
            const bool free = std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
                const ScreenRect& r = p.second;
                return p.first != piece && cx + halfW > r.left && cx - halfW < r.right && cy + halfH > r.top &&
                       cy - halfH < r.bottom;
            });
            const float d = (cx - mx) * (cx - mx) + (cy - my) * (cy - my);
            if (free && inPlay(cx, cy) && (best < 0.0f || d < best))
            {
                best = d;
                x = cx;
                y = cy;
            }
        }
    return best >= 0.0f;
}

bool viewBoard(CObject* piece, BoardView& view, std::string& why)
{
    const Ogre::Node* parent = piece->getNode()->getParent();
    view = BoardView();
    float boardArea = -1.0f;
    for (int slot = 0; parent && slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* other = gObjectCollector.at(slot);
        ScreenRect r;
        if (!other || !other->getNode() || other->getNode()->getParent() != parent || !other->getEntity() ||
            !other->getEntity()->isVisible() || !screenRectOf(other, r))
            continue;
        if (other->mPickable)
            view.pieces.emplace_back(other, r);
        else if (r.width() * r.height() > boardArea)
        {
            view.board = r;
            boardArea = r.width() * r.height();
        }
    }
    if (!view.rectOf(piece))
    {
        why = std::string(piece->getNodeName()) + " is not in view of camera " +
              std::to_string(GamePlayer::var("cur_cam"));
        return false;
    }
    if (boardArea < 0.0f)
    {
        // A game without a board of its own (the letters that float over
        // the room in front of the camera) deals its pieces over a field:
        // the span of the pieces is the part of it the player can be sure of.
        for (const BoardView::Piece& p : view.pieces)
        {
            view.board.left = std::min(view.board.left, p.second.left);
            view.board.top = std::min(view.board.top, p.second.top);
            view.board.right = std::max(view.board.right, p.second.right);
            view.board.bottom = std::max(view.board.bottom, p.second.bottom);
        }
    }
    return true;
}

bool uncoverMiddle(GamePlayer& player, CObject* piece, float& x, float& y, int budget)
{
    // Where two pieces overlap, picking finds the first whose bounds the
    // ray meets, not the one drawn on top; and the game lifts the piece it
    // has in focus, which can hand the pick over to the other and back,
    // a few frames each.  A press there may find the game's focus on
    // either or on none.  So the middle must lie clear of every other
    // piece, and a piece is taken up only where nothing else lies.
    const std::string name = piece->getNodeName();
    // Pieces that a carry left where they lay (one the game holds in its
    // place, though picking still finds it): a person sees them stay and
    // moves another.
    std::vector<CObject*> stay;
    auto stays = [&stay](const CObject* m) { return std::find(stay.begin(), stay.end(), m) != stay.end(); };
    for (int moves = 0;; ++moves)
    {
        std::string why;
        BoardView view;
        if (!player.waitUntil([&] {
                player.handOffButtons();
                return player.settled() && centreOnScreen(name, x, y, why) && viewBoard(piece, view, why);
            }, budget, "the middle of " + name + " in view", GamePlayer::kRestFrames, &why))
            return false;
        const std::vector<CObject*> over = view.over(x, y, piece);
        if (over.empty() && inPlay(x, y) && player.steadyPick(x, y) == piece)
            return true;
        if (moves == kUncoverMoves)
            return player.fail("the middle of " + name + " is not clear of " +
                        (over.empty() ? std::string("the interface") : over.front()->getNodeName()) + " after " +
                        std::to_string(moves) + " moves into the open");
        // The piece goes where some part of it lies clear; one that lies
        // wholly under others stays, and one of those over its middle goes.
        std::vector<CObject*> movers;
        if (!stays(piece))
            movers.push_back(piece);
        for (CObject* o : over)
            if (!stays(o))
                movers.push_back(o);
        CObject* mover = nullptr;
        float gx = 0.0f, gy = 0.0f, mx = 0.0f, my = 0.0f, ox = 0.0f, oy = 0.0f;
        for (CObject* m : movers)
        {
            // A point picking keeps on the piece: the interface's panels may
            // claim one near the borders.
            const std::vector<ScreenPoint> points = view.clearPoints(m);
            for (size_t i = 0; !mover && i < points.size() && i < kGrabTries; ++i)
                if (player.steadyPick(points[i].first, points[i].second) == m)
                {
                    mover = m;
                    gx = points[i].first;
                    gy = points[i].second;
                }
            if (mover)
                break;
        }
        if (!mover)
        {
            // Pieces lying all but wholly on one another: the one that
            // picking keeps at the middle goes.
            gx = x;
            gy = y;
            mover = player.steadyPick(gx, gy);
            if (!mover)
                return player.fail("picking does not stay on one piece at the middle of " + name);
            // A piece that stays holds the middle: the piece is taken
            // where picking finds it over that one.
            if (stays(mover) && !stays(piece))
                for (const ScreenPoint& p : view.gridPoints(piece))
                    if (player.steadyPick(p.first, p.second) == piece)
                    {
                        mover = piece;
                        gx = p.first;
                        gy = p.second;
                        break;
                    }
            if (stays(mover))
                return player.fail(std::string("the middle of ") + name + " is held by " + mover->getNodeName() +
                                   ", which a carry does not move");
            if (std::find(movers.begin(), movers.end(), mover) == movers.end())
                return player.fail(std::string("the middle of ") + name + " holds " + mover->getNodeName() +
                            ", which lies on the board without covering it");
        }
        if (!centreOnScreen(mover->getNodeName(), mx, my, why) || !view.openPlace(mover, mx, my, ox, oy))
            return player.fail(why.empty() ? "no open place on the board for " + std::string(mover->getNodeName()) : why);
        player.carry(gx, gy, gx + ox - mx, gy + oy - my);
        player.release();
        player.frames(GamePlayer::kHoldFrames);
        if (!player.waitUntil(StandingStill(player, {mover}, Ogre::Degree(0.01f)), budget,
                              std::string(mover->getNodeName()) + " to come to rest", GamePlayer::kRestFrames))
            return false;
        float nx = 0.0f, ny = 0.0f;
        if (centreOnScreen(mover->getNodeName(), nx, ny, why) && std::hypot(nx - mx, ny - my) < kOpenStep)
            stay.push_back(mover);
    }
}

void dragBetween(GamePlayer& player, float fromX, float fromY, float toX, float toY)
{
    player.carry(fromX, fromY, toX, toY);
    player.release();
    player.frames(3);
}

StandingStill::StandingStill(const GamePlayer& player, const std::vector<CObject*>& objects, Ogre::Degree turn)
    : mPlayer(&player), mObjects(objects), mTurn(turn)
{
}

bool StandingStill::operator()()
{
    // The first look only notes where they stand.
    bool still = mPlayer->settled() && !mPlaces.empty();
    mPlaces.resize(mObjects.size());
    mTurns.resize(mObjects.size());
    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        Ogre::SceneNode* node = mObjects[i] ? mObjects[i]->getNode() : nullptr;
        if (!node)
            continue;
        const Ogre::Vector3 at = node->getPosition();
        const Ogre::Quaternion turn = node->getOrientation();
        still = still && at.squaredDistance(mPlaces[i]) < 1e-6f && turn.equals(mTurns[i], mTurn);
        mPlaces[i] = at;
        mTurns[i] = turn;
    }
    return still;
}

bool boardUp(const GamePlayer& player, const std::vector<std::string>& pieces, std::string& why)
{
    const sc_00_ginterface* gi = GamePlayer::gameInterface();
    if (!gi || gi->playMode != 2 || !player.settled())
        return false;
    for (const std::string& name : pieces)
    {
        CObject* piece = gApp.findObject(name);
        float x = 0.0f, y = 0.0f;
        if (!piece || !piece->mEntity || !piece->mEntity->isVisible() || !nodeOnScreen(name, x, y))
        {
            why = name + " is not shown";
            return false;
        }
    }
    return true;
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
    return piece && uncoverMiddle(player, piece, x, y, budget);
}

// won VAR: the game just won closes (its end kept in VAR, "none" for a game
// that keeps none) and hands the view back to the room.
bool waitGameClosed(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    return (a[0] == "none" ||
            player.waitUntil([&] { return GamePlayer::var(a[0]) == 1; }, 4 * budget, a[0] + " to be set by the win")) &&
           player.waitUntil([&] {
               const sc_00_ginterface* gi = GamePlayer::gameInterface();
               return gi && gi->playMode != 2;
           }, 4 * budget, "the won game to close");
}
} // namespace tq
