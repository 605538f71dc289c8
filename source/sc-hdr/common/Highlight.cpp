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
    CVirtualScript::setVisible(object, true);
    piece = i;
    material = name;
    CVirtualScript::setMaterial(object, 0, material);
}

void CHighlight::hide() const
{
    CVirtualScript::setVisible(object, false);
}

void CHighlight::fade(bool lit, float dt)
{
    if (lit)
    {
        brightness = std::min(1.0f, brightness + 3.0f * dt);
        return;
    }
    brightness -= dt;
    if (brightness < 0.0f)
    {
        brightness = 0.0f;
        CVirtualScript::setVisible(object, false);
    }
}
} // namespace MiniGame
