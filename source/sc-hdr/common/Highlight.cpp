#include "Highlight.h"

#include "Application.h"

#include <algorithm>

namespace MiniGame
{
void CHighlight::reset(const char* name)
{
    object = gApp.findObjectHandle(name);
    brightness = 0.0f;
    material = name;
    CVirtualScript::setVisible(object, false);
    piece = -1;
}

void CHighlight::mark(int i, const String& name)
{
    show(i);
    material = name;
    CVirtualScript::setMaterial(object, 0, material);
}

void CHighlight::show(int i)
{
    CVirtualScript::setVisible(object, true);
    piece = i;
}

void CHighlight::hide() const
{
    CVirtualScript::setVisible(object, false);
}

void CHighlight::fade(bool lit, float dt, DarkAt dark)
{
    if (lit)
    {
        brightness = std::min(1.0f, brightness + 3.0f * dt);
        return;
    }
    brightness -= dt;
    if (brightness < 0.0f || (dark == kAtZero && brightness == 0.0f))
    {
        brightness = 0.0f;
        CVirtualScript::setVisible(object, false);
    }
}
} // namespace MiniGame
