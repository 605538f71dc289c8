// The sounds of one mini-game or board: loaded whole into memory when the
// game is created, played in the effects group, freed when it goes.  A
// sound that did not load (no file, no device, no free slot) stays silent.
#pragma once

#include <vector>
#include "Trace.h"

class CSoundSet
{
public:
    /// Loads the sounds (".ogg" files) in index order, after freeing any
    /// loaded before.
    void load(const std::vector<const char*>& names);
    /// Frees every loaded sound.
    void unload();
    /// Plays sound i once; an index beyond the list does nothing.
    void play(int i) const;
    /// Plays sound i without end, until stop(i).
    void loop(int i) const;
    /// Stops sound i.
    void stop(int i) const;
    /// The sound core's ids of the sounds in index order, as they loaded
    /// (an id below 1 for one that did not); empty once unloaded.
    const std::vector<int>& ids() const { TQ_TRACE(" ids()"); return mIds; }

private:
    /// The slot of sound i, or 0 when it did not load or i is beyond the list.
    int slot(int i) const;

    std::vector<int> mIds;
};
