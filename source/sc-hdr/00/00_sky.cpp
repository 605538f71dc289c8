/*
 * Makes the sky materials flash in bursts of lightning on a per-frame timer once the lightning has
 * been enabled. ON_NOTIFY enables and saves it, and ON_CREATE restarts the timer when the saved
 * flag is set. Each frame, ON_TIME plans the next flash after the current one has ended, then sets
 * the material brightness from that flash's progress.
 */
#include "00_sky.h"

#include "Object.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <OgreEntity.h>

namespace
{
const char* const kEnabled = "00_sky@enabled";
const char* const kSkyMaterials[] = {"01_nebo", "01_fon"};
/// The sounds of "00_movies" that a flash may bring: one of three thunders.
const int kThunder = 1001;
const int kThunders = 3;
} // namespace

void sc_00_sky::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    if (getVarI(kEnabled) == 1)
        startFrameTimer();
}

void sc_00_sky::ON_NOTIFY(int /*code*/)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    startFrameTimer();
    setVarI(kEnabled, 1);
}

void sc_00_sky::startFrameTimer()
{
    TQ_TRACE(" startFrameTimer()");
    // Every further code would add a timer and step the lightning once more
    // per frame: one runs at most.
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_00_sky::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    CObject* own = ScriptObject::of(getOwner());
    Ogre::Entity* entity = own ? own->getEntity() : nullptr;
    if (!entity || !entity->isVisible())
        return;
    const float now = static_cast<float>(CVirtualScript::getGameClock());

    if (now > flashEnd)
    {
        --burst;
        flashDuration = static_cast<float>(200 + ScriptObject::random(100));
        pause = 0;
        // When a burst is used up, a new flash count is drawn, the next flash waits 10 s, and that
        // first flash thunders.
        if (burst <= 0)
        {
            burst = 2 + ScriptObject::random(2);
            thunder = 1;
            pause = 10000;
        }
        flashStart = now + static_cast<float>(pause);
        flashEnd = flashStart + flashDuration;
    }

    if (now > flashStart && now < flashEnd)
    {
        if (thunder != 0)
        {
            sendNotifyByName("00_movies", kThunder + ScriptObject::random(kThunders), 0);
            thunder = 0;
        }
        const float x = (flashEnd - now) / flashDuration;
        // 4x(1-x) is 0 at both ends of the flash and 1 in the middle, so brightness goes 0.5, then
        // 1, then 0.5. For example, x = 0.25 gives 0.875.
        brightness = 0.5f + 0.5f * 4.0f * x * (1.0f - x);
    }
    else if (brightness > 0.0f)
        brightness -= ScriptObject::frameSeconds();

    for (const char* material : kSkyMaterials)
        materialBlendColour(material, 1, 0, brightness, brightness, brightness, 1);
}
