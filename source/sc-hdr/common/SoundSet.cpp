/*
 * Loads a list of sounds into the sound core and keeps their ids by index. play, loop and stop go
 * through slot, which gives 0 for an index beyond the list or a sound that did not load, so such
 * calls do nothing.
 */
#include "SoundSet.h"
#include "Trace.h"

#include "SfxCore.h"

namespace
{
const int kEffectsGroup = 1;
} // namespace

void CSoundSet::load(const std::vector<const char*>& names)
{
    TQ_TRACE(" load(const std::vector<const char*>& names)");
    unload();
    // A failed load's id is kept too, so index i still matches names[i].
    for (const char* name : names)
        mIds.push_back(CSfxCore::loadSound(name, 1));
}

void CSoundSet::unload()
{
    TQ_TRACE(" unload()");
    // A sound that never loaded has no slot to free.
    for (int id : mIds)
        if (id > 0)
            CSfxCore::freeSound(id);
    mIds.clear();
}

int CSoundSet::slot(int i) const
{
    TQ_TRACE(" slot(int i)");
    // With ids {3, 0}, slot(1) and slot(2) both give 0.
    if (i < 0 || i >= static_cast<int>(mIds.size()) || mIds[i] <= 0)
        return 0;
    return mIds[i];
}

void CSoundSet::play(int i) const
{
    TQ_TRACE(" play(int i)");
    if (const int id = slot(i))
        CSfxCore::playSound(id, kEffectsGroup, 0, 0);
}

void CSoundSet::loop(int i) const
{
    TQ_TRACE(" loop(int i)");
    if (const int id = slot(i))
        CSfxCore::playSound(id, kEffectsGroup, 1, 0);
}

void CSoundSet::stop(int i) const
{
    TQ_TRACE(" stop(int i)");
    const int id = slot(i);
    // Stopping is skipped while the sound core is disabled.
    if (id && CSfxCore::isEnabled())
        CSfxCore::stopSound(id);
}
