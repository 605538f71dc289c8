// The one base of a room's hot spots as the pointer meets them: over a hot
// spot the pointer takes its sparkle form (while the game variable
// "az_sparkle" is on) and the hot spot's hint shows on the hint panel;
// leaving it brings the plain pointer back and hides the hint.  A hot spot
// may answer the pointer only on a condition of its own: the camera it is
// seen from, or the game variables of its task.
#pragma once

#include "CodeScript.h"
#include "Trace.h"

class CHotSpot : public virtual CodeScript
{
public:
    void ON_SETFOCUS() override;
    void ON_KILLFOCUS() override;

protected:
    /// Whether the pointer is answered now: always, unless a hot spot says.
    virtual bool answersPointer() { TQ_TRACE(" answersPointer()"); return true; }
    /// The hint shown over the hot spot (0: none).
    virtual int pointerHint() { TQ_TRACE(" pointerHint()"); return 0; }
};
