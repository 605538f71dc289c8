// The cursor on a mini-game's board and the grab-and-drop of the piece it
// carries, read once a frame tick: the one drag helper of the mini-games.
//
// The cursor is projected onto the board's plane in front of the camera.  A
// piece is grabbed by a press over it; it is dropped by the release that
// ends a drag (the button held and the cursor moved more than a threshold,
// 0.1 unless the game says otherwise, from the press).  A press and release
// without movement leaves the piece grabbed: it follows the cursor until a
// later press, move and release drop it.
#pragma once

#include "MiniGame.h"
#include "Trace.h"

namespace MiniGame
{
/// A game that picks pieces up and puts them down with the pointer.
class CCarrier
{
public:
    virtual ~CCarrier() = default;
    /// A press with nothing carried: pick up the piece under the cursor, if
    /// any (and then CBoardPointer::grab()).
    virtual void select() = 0;
    /// The press or release that ends a drag: put the carried piece down
    /// (and then CBoardPointer::drop()).
    virtual void deselect() = 0;
};

/// The same steps for a game that keeps its drag state (CBoardPointer's
/// DragState values) in a field of its own and reads its own mouse: whether
/// the tick's button edge is a click for the game, a press or the release
/// that ends a drag...
bool clickWanted(const Mouse& mouse, int dragState);
/// ...and a grab that becomes a drag once the button is held and the cursor
/// has moved at least reach from the press point (pressX, pressY) in x or y.
void followDrag(const Mouse& mouse, int& dragState, const vec3& cursor, float pressX, float pressY, float reach);

class CBoardPointer
{
public:
    enum DragState
    {
        kIdle = 0,
        kGrabbed = 1, ///< taken by a press; not yet moved with the button held
        kDragging = 2,
    };

    /// Reads the mouse once for this tick and projects the cursor onto the
    /// plane depth units in front of the camera, in the camera's space (the
    /// space of the board, which hangs under the camera).
    void read(float depth);
    /// Whether the button's edge of this tick is a click for the game: a
    /// press, or the release that ends a drag.
    bool clickWanted() const;
    /// A grabbed piece is being dragged once the button is held and the
    /// cursor has left the press point by more than dragThreshold in x or y.
    void followDrag();
    /// One tick of a carrying game, after read(): the click due picks up
    /// (nothing carried) or puts down (at the end of a drag), a press on a
    /// piece just grabbed does nothing; then a grab may become a drag.
    void carry(CCarrier& game);
    /// The pointer of a carrying game's tick: read() on the board's plane
    /// at depth, then carry() unless the game is won.
    void carryTick(float depth, CCarrier& game, int won);
    /// A piece was taken at the cursor.
    void grab();
    /// The piece was put down.
    void drop() { TQ_TRACE(" drop()"); dragState = kIdle; }

    Mouse mouse;
    vec3 cursor = vec3::ZERO;     ///< screen x, y (0..1) and the plane's depth
    vec3 planePoint = vec3::ZERO; ///< the cursor on the plane, camera space
    float pressPoint[2] = {0.0f, 0.0f};
    int dragState = kIdle;
    float dragThreshold = 0.1f; ///< plane units the cursor moves before a grab becomes a drag
};
} // namespace MiniGame
