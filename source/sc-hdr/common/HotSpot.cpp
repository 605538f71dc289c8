/*
 * Passes pointer enter and leave to the script object's hover handlers, with the hint, but only
 * while answersPointer allows it.
 */
#include "common/HotSpot.h"

#include "00/ScriptObject.h"
#include "Trace.h"

void CHotSpot::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    if (answersPointer())
        ScriptObject::hotSpotHovered(mOwner, pointerHint());
}

void CHotSpot::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    if (answersPointer())
        ScriptObject::hotSpotLeft(mOwner, pointerHint());
}
