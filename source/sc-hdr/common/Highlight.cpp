/*
 * State changes of the highlight: it is reset to a hidden, dark frame, shown or marked over a
 * piece, and faded, and it is hidden when it goes dark.
 */
#include "Highlight.h"
#include "Trace.h"


#include <algorithm>

namespace MiniGame
{
void CHighlight::reset(const char* name)
{
    TQ_TRACE(" reset(const char* name)");
    object = CVirtualScript::findObjectHandle(name);
    brightness = 0.0f;
    material = name;
    CVirtualScript::setVisible(object, false);
    piece = -1;
}

void CHighlight::mark(int i, const String& name)
{
    TQ_TRACE(" mark(int i, const String& name)");
    show(i);
    material = name;
    CVirtualScript::setMaterial(object, 0, material);
}

void CHighlight::show(int i)
{
    TQ_TRACE(" show(int i)");
    CVirtualScript::setVisible(object, true);
    piece = i;
}

void CHighlight::hide() const
{
    TQ_TRACE(" hide()");
    CVirtualScript::setVisible(object, false);
}

void CHighlight::fade(bool lit, float dt, DarkAt dark)
{
    TQ_TRACE(" fade(bool lit, float dt, DarkAt dark)");
    if (lit)
    {
        // The frame brightens at three units a second, capped at 1, and dims at one unit a second.
        brightness = std::min(1.0f, brightness + 3.0f * dt);
        return;
    }
    brightness -= dt;
    // With kAtZero, a level landing exactly on 0 hides the frame at once. kBelowZero waits until
    // the level crosses below 0.
    if (brightness < 0.0f || (dark == kAtZero && brightness == 0.0f))
    {
        brightness = 0.0f;
        CVirtualScript::setVisible(object, false);
    }
}
} // namespace MiniGame
