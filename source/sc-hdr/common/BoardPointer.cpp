/*
 * Reads the mouse each tick, projects it onto the board's plane and drives a three-state drag
 * (idle, grabbed, dragging) that tells the game when to pick up and put down. read() must come
 * first in a tick, since clickWanted() and followDrag() look at the mouse edges and planePoint it
 * leaves. The game answers select() with grab() and deselect() with drop(), so those calls set the
 * state that the next tick's carry() acts on. The free functions run the same rules on a caller's
 * own mouse and state.
 */
#include "BoardPointer.h"
#include "Trace.h"

#include <cmath>

namespace MiniGame
{
void CBoardPointer::read(float depth)
{
    TQ_TRACE(" read(float depth)");
    mouse.read();
    cursor = vec3(mouse.x, mouse.y, depth);
    CVirtualScript::screenToPlane(cursor, planePoint);
}

bool clickWanted(const Mouse& mouse, int dragState)
{
    TQ_TRACE(" MiniGame::clickWanted(const Mouse& mouse, int dragState)");
    // A release counts only when it ends a drag; the release after a plain click leaves the piece
    // grabbed.
    return mouse.pressed() || (mouse.released() && dragState == CBoardPointer::kDragging);
}

void followDrag(const Mouse& mouse, int& dragState, const vec3& cursor, float pressX, float pressY, float reach)
{
    TQ_TRACE(" MiniGame::followDrag(const Mouse& mouse, int& dragState, const vec3& cursor, float pressX, float pressY, float reach)");
    // Unlike the member version this uses at least reach (>=) and the caller's cursor, not
    // planePoint.
    if (dragState == CBoardPointer::kGrabbed && mouse.buttonNow &&
        (std::fabs(cursor.x - pressX) >= reach || std::fabs(cursor.y - pressY) >= reach))
        dragState = CBoardPointer::kDragging;
}

bool CBoardPointer::clickWanted() const
{
    TQ_TRACE(" clickWanted()");
    return MiniGame::clickWanted(mouse, dragState);
}

void CBoardPointer::followDrag()
{
    TQ_TRACE(" followDrag()");
    // With threshold 0.1 and a press at x 0.30, the cursor at 0.42 with the button held gives 0.12
    // > 0.1, so a drag starts; exactly 0.40 does not.
    if (dragState == kGrabbed && mouse.buttonNow &&
        (std::fabs(planePoint.x - pressPoint[0]) > dragThreshold ||
         std::fabs(planePoint.y - pressPoint[1]) > dragThreshold))
        dragState = kDragging;
}

void CBoardPointer::carry(CCarrier& game)
{
    TQ_TRACE(" carry(CCarrier& game)");
    // A press while grabbed matches neither branch, so nothing happens.
    if (clickWanted())
    {
        if (dragState == kIdle)
            game.select();
        else if (dragState == kDragging)
            game.deselect();
    }
    // Run after the click: a piece grabbed by this tick's press has pressPoint equal to
    // planePoint, so it cannot turn into a drag in the same tick.
    followDrag();
}

void CBoardPointer::carryTick(float depth, CCarrier& game, int won)
{
    TQ_TRACE(" carryTick(float depth, CCarrier& game, int won)");
    read(depth);
    if (!won)
        carry(game);
}

void CBoardPointer::grab()
{
    TQ_TRACE(" grab()");
    dragState = kGrabbed;
    pressPoint[0] = planePoint.x;
    pressPoint[1] = planePoint.y;
}
} // namespace MiniGame
