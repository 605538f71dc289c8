/*
 * Plays ambient sound tracks from a playlist. A code in the game variable "sfx_var" selects a base
 * track, and plGenerate builds a list around it and the track's family. setSfxEnv starts a track's
 * sound and arms a one-shot timer that fires shortly before the track ends. ON_TIME then plays the
 * next list entry, so the chain continues while tracks have known lengths. Codes up to
 * SfxEnvCode::kVolumeFull set the ambient volume target instead.
 */
#include "00_sfx_env.h"
#include "00_sfx_env_codes.h"

#include "Log.h"
#include "ScriptObject.h"
#include "SfxCore.h"
#include "Trace.h"

namespace
{
const int kEnvBase = SfxEnvCode::kPlayList;
const int kRepeatBase = SfxEnvCode::kPlayListAlone;
// Each track's timer fires this many ms before the track's end, so the next track starts while the
// last one is still playing.
const int kCrossFadeMs = 5000;
const float kVolumeRate = 0.4f;
} // namespace

void sc_00_sfx_env::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    calcLens();
    // In game state 0 the stored code is forced to base track 4. A stored code of 0 or less plays
    // nothing.
    if (getConfigI("game_state") == 0)
        setVarI("sfx_var", kEnvBase + 4);
    const int env = getVarI("sfx_var");
    if (env > 0)
    {
        setSfxEnv(env - kEnvBase);
        plGenerate(env - kEnvBase, 0);
    }
}

void sc_00_sfx_env::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    if (code <= SfxEnvCode::kVolumeFull)
    {
        // For example, code 50 gives a target of 0.5. The sign of mEnvSpeed points from the
        // current level to the target.
        CSfxCore::mEnvTarget = static_cast<float>(code) / 100.0f;
        CSfxCore::mEnvSpeed = CSfxCore::mEnvTarget >= CSfxCore::mEnvCurrent ? kVolumeRate : -kVolumeRate;
        return;
    }
    int doNotMix = 0;
    if (code > kRepeatBase)
    {
        // This maps kRepeatBase + n to kEnvBase + n. Such a list repeats track n alone instead of
        // being mixed.
        code -= kRepeatBase - kEnvBase;
        doNotMix = 1;
    }
    const int env = getVarI("sfx_var");
    Log::print("======= %d %d", env, code);
    // A code equal to the stored one changes nothing, so the running list is not rebuilt.
    if (env == code)
        return;
    setVarI("sfx_var", code);
    setSfxEnv(code - kEnvBase);
    plGenerate(code - kEnvBase, doNotMix);
}

void sc_00_sfx_env::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    setSfxEnv(plGoNext());
}

void sc_00_sfx_env::calcLens()
{
    TQ_TRACE(" calcLens()");
    // Lengths of tracks 1 to kTrackCount in ms, read by setSfxEnv as mLens[track - 1].
    static const float lengths[kTrackCount] = {60000, 37000, 95500, 105000, 108000, 52700,
                                               106100, 45400, 68000, 13100, 99800, 44600};
    for (int i = 0; i < kTrackCount; ++i)
        mLens[i] = lengths[i];
}

int sc_00_sfx_env::plGetFamily(int tr)
{
    TQ_TRACE(" plGetFamily(int tr)");
    // Tracks 1 to 4 pair with 5 to 8 and back; for example, 2 gives 6 and 6 gives 2. Other numbers
    // map to themselves.
    if (tr < 5)
        return tr + 4;
    if (tr < 9)
        return tr - 4;
    return tr;
}

int sc_00_sfx_env::getRandomNotNumbers(int min, int max, const int* i1, int count)
{
    TQ_TRACE(" getRandomNotNumbers(int min, int max, const int* i1, int count)");
    int r = min;
    // The draw gives up after 100 tries and returns the last value, even if it is already in the
    // list.
    for (int draw = 0; draw < 100; ++draw)
    {
        r = randomInt() % (max - min + 1) + min;
        bool taken = false;
        for (int i = 0; i < count && !taken; ++i)
            taken = i1[i] == r;
        if (!taken)
            break;
    }
    return r;
}

void sc_00_sfx_env::plGenerate(int base_track, int do_not_mix_tracks)
{
    TQ_TRACE(" plGenerate(int base_track, int do_not_mix_tracks)");
    for (int& entry : mPl)
        entry = base_track;
    if (do_not_mix_tracks)
        return;
    // Entries 2 to 7 avoid every earlier entry, including the base at index 0. The list thus opens
    // and closes with the base track and its family.
    mPl[1] = plGetFamily(base_track);
    for (int i = 2; i <= 7; ++i)
        mPl[i] = getRandomNotNumbers(1, 8, mPl, i);
    mPl[8] = base_track;
    mPl[9] = plGetFamily(base_track);
    // When tracks are not mixed, the index is kept and nothing is printed; every step then returns
    // the base track.
    mPlIndex = 0;
    plPrint();
}

int sc_00_sfx_env::plGoNext()
{
    TQ_TRACE(" plGoNext()");
    // The list wraps, so play goes round it forever.
    mPlIndex = (mPlIndex + 1) % kListSize;
    return plGetCurrent();
}

int sc_00_sfx_env::plGetCurrent()
{
    TQ_TRACE(" plGetCurrent()");
    return mPl[mPlIndex];
}

void sc_00_sfx_env::plPrint()
{
    TQ_TRACE(" plPrint()");
    Log::print("\n\n* * * PLAY LIST * * *");
    for (int i = 0; i < kListSize; ++i)
        Log::print("\n%d. track = %d", i, mPl[i]);
}

void sc_00_sfx_env::setSfxEnv(int track)
{
    TQ_TRACE(" setSfxEnv(int track)");
    // Tracks are numbered from 1; codes of 101 to 1000 give none at all.
    if (track >= 100 || track < 1)
        return;
    // A repeated track is not re-added, but its timer is re-armed below. -1 marks a slot with no
    // sound.
    if (track != mCurTrack && track <= CSfxCore::kEnvSoundCount)
    {
        // The sound of a track is found by its number: a sound that failed
        // to load at start-up shifts the slots of the ones after it.  The
        // track loops, so that a repeated track (which is not restarted)
        // goes on until the list moves on.
        const int id = CSfxCore::mEnvSoundIds[track - 1];
        if (id != -1)
            CSfxCore::addEnvSound(id, 1, 0);
    }
    Log::print("\n\nsetSfxEnv(%d)", track);
    mCurTrack = track;
    // Tracks without a known length play on until the next change.
    if (track > kTrackCount)
        return;
    // For example, the 37000 ms track 2 fires after 32000 ms; tracks shorter than 5000 ms fire at
    // once.
    mInterval = static_cast<int>(mLens[track - 1]) - kCrossFadeMs;
    if (mInterval < 0)
        mInterval = 0;
    // The timer is one-shot; ON_TIME calls back into setSfxEnv, which arms the next one.
    ScriptObject::startTimer(getOwner(), static_cast<uint32_t>(mInterval), 1);
}
