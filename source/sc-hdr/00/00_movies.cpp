/*
 * Plays a location's voices and its room loops. ON_CREATE fills a cache of sounds: the location's
 * numbered files that exist, two shared sounds, and a fixed list borrowed from other locations. It
 * then starts a frame timer. Each notification below kStopAll plays that code once. Every
 * notification then calls checkRooms, which walks kLoopRules for the current location, room,
 * camera and story flags and fades each loop in, re-aims it or fades it out. ON_TIME moves fading
 * sounds toward their targets. All per-sound state lives in parallel arrays indexed by cache slot,
 * and each code maps to a slot through getId.
 */
#include "00_movies.h"
#include "00_sfx_env_codes.h"

#include "Log.h"
#include "SfxCore.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <cstdio>

namespace
{
// The sound group passed to CSfxCore::playSound for every sound here.
const int kGroupVoices = 1;

/// Numbered sounds of each location (1 to 6).
const int kSoundsPerLocation[] = {0, 24, 31, 48, 41, 26, 35};

/// Sounds of other locations that a location uses, loaded without a check.
const int kBorrowed2[] = {5025, 5026};
const int kBorrowed3[] = {1006, 1008, 1009, 1021, 1022, 2005, 2006, 2008, 2009,
                          2015, 2018, 2019, 2020, 2021, 2025, 2026, 5015, 5016};
const int kBorrowed4[] = {1021, 1022, 2006, 2008, 2009, 2018, 2019, 2020,
                          2021, 2025, 2026, 3006, 3029, 3030, 1008};
const int kBorrowed5[] = {1008, 1009, 1010, 1011, 1021, 1022, 2006, 2010,
                          2020, 2021, 2025, 2026, 3006, 4004, 4020};
const int kBorrowed6[] = {1021, 2019, 3043, 4004, 5015, 5016};

/// The sounds of cut scenes that 10000 stops.
const int kCutSceneSounds[] = {1023, 1004, 1005, 1020, 2028, 2029, 3024, 3025, 3026,
                               3035, 3041, 3042, 4016, 4019, 4029, 4034, 5002, 5013,
                               5018, 5019, 6008, 6016, 6019, 6025, 6026, 6035};

/// One loop of a location: in which rooms and at which cameras it plays,
/// under which story flag, and how loud.
struct LoopRule
{
    // Location in which the rule applies.
    int loc;
    // Cache code of the loop the rule drives.
    int code;
    int rooms[2];      ///< {0, 0}: any room
    bool onlyInRoom;   ///< switched only while the player is in its room, left as it is elsewhere
    const char* flag;  ///< game variable (or option) that must hold; null: none
    bool flagIsOption;
    bool flagSet;      ///< true: the flag is not 0; false: it is 0
    int camsA[6];      ///< cameras of the first loudness; {0}: any camera
    float loudA;
    int camsB[6];      ///< cameras of the second loudness; {0}: any other camera
    float loudB;       ///< 0: no second loudness
};

/// In the order in which the loops are checked.
const LoopRule kLoopRules[] = {
    {1, 1024, {0, 0}, false, "generator@on", false, true, {1}, 1.0f, {}, 0.0f},
    {3, 3033, {6, 6}, true, "03_06_az_knopka1@used", false, false, {1}, 1.0f, {2, 4, 6}, 0.3f},
    {3, 3044, {2, 2}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
    {3, 3048, {3, 3}, false, nullptr, false, false, {3}, 1.0f, {0}, 0.3f},
    {3, 3045, {5, 5}, false, nullptr, false, false, {2}, 1.0f, {}, 0.0f},
    {3, 3047, {6, 6}, false, "03_globus@click", false, true, {1}, 1.0f, {}, 0.0f},
    {3, 3043, {7, 7}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
    {4, 4039, {2, 2}, false, nullptr, false, false, {1, 3, 8, 11, 17, 18}, 1.0f, {}, 0.0f},
    {4, 4021, {3, 3}, false, "04_03_az_generator@used", false, true, {1}, 1.0f, {}, 0.0f},
    {4, 4023, {3, 3}, false, nullptr, false, false, {2, 3}, 0.5f, {9}, 1.0f},
    {4, 4022, {3, 3}, false, nullptr, false, false, {4}, 0.5f, {}, 0.0f},
    {4, 4024, {3, 3}, false, "04_03_az_printer@used", false, false, {12}, 1.0f, {}, 0.0f},
    {4, 4038, {4, 4}, false, "04_04_az_LazernajaPushka@used", false, true, {3}, 1.0f, {}, 0.0f},
    {4, 4026, {4, 4}, true, "4_21_variable_game_end", false, false, {1}, 1.0f, {8}, 0.3f},
    {4, 4033, {6, 6}, true, "show_girl_video", true, false, {4}, 0.5f, {9}, 1.0f},
    {5, 5001, {2, 2}, false, "fish_game@game_over", true, false, {3, 14}, 0.2f, {9}, 0.5f},
    {5, 5011, {3, 3}, false, "05_03_Osminog@on", false, true, {1}, 1.0f, {}, 0.0f},
    {5, 5012, {3, 3}, false, "05_03_Osminog@on", false, true, {2}, 1.0f, {}, 0.0f},
    {5, 5020, {5, 5}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
    {5, 5022, {5, 5}, false, "05_05_az_ventil@clicked", false, false, {1, 3, 5}, 1.0f, {}, 0.0f},
    {5, 5021, {7, 7}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
    {6, 6011, {2, 2}, false, nullptr, false, false, {1, 2}, 0.5f, {0}, 0.2f},
    {6, 6013, {3, 3}, false, "06_03_az_pila@stoped", false, false, {1, 4}, 0.5f, {0}, 0.2f},
    {6, 6014, {4, 4}, false, "06_04_az_Valun_msz@moved", false, false, {1}, 0.5f, {6}, 1.0f},
    {6, 6024, {7, 7}, false, "larec_swing", false, true, {1}, 1.0f, {}, 0.0f},
    {6, 3043, {4, 8}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
    {6, 6028, {6, 6}, false, nullptr, false, false, {0}, 1.0f, {}, 0.0f},
};

/// Whether cam is among the cameras (a list that starts with 0: any).
bool hasCamera(const int (&cams)[6], int cam)
{
    // A leading 0 matches every camera without looking at the rest.
    if (cams[0] == 0)
        return true;
    for (int entry : cams)
        if (entry == cam)
            return true;
    return false;
}
} // namespace

void sc_00_movies::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The cache must be filled before the timer starts, since ON_TIME walks it.
    initVoiceCache();
    mTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_00_movies::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    freeCache();
}

void sc_00_movies::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    // Example: code 3005 plays the cached "03_05" once, if it loaded.
    if (code < kStopAll)
        playSound(code);
    // Every notification, the stop code included, re-evaluates the loops.
    checkRooms();
    if (code == kStopAll)
        for (int sound : kCutSceneSounds)
            stopSound(sound);
}

void sc_00_movies::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Other timers of the owner are ignored.
    if (id != mTimer)
        return;
    const float dt = ScriptObject::frameSeconds();
    for (int i = 0; i < mCount; ++i)
    {
        if (mMode[i] == MODE_FADE_OUT)
        {
            // At speed 1 and dt 0.02, a loop at 0.3 falls silent after 15 frames and is then
            // stopped.
            mVolume[i] -= dt * mSpeed[i];
            if (mVolume[i] <= 0.0f)
            {
                mVolume[i] = 0.0f;
                if (mId[i] != -1)
                    CSfxCore::stopSound(mId[i]);
                mMode[i] = MODE_SILENT;
            }
        }
        else if (mMode[i] == MODE_FADE)
        {
            // The direction is chosen anew on each tick, so a target can be raised or lowered
            // mid-fade; reaching it ends the fade as PLAYING.
            if (mVolume[i] < mTarget[i])
            {
                mVolume[i] += dt * mSpeed[i];
                if (mVolume[i] >= mTarget[i])
                {
                    mVolume[i] = mTarget[i];
                    mMode[i] = MODE_PLAYING;
                }
            }
            else
            {
                mVolume[i] -= dt * mSpeed[i];
                if (mVolume[i] < mTarget[i])
                {
                    mVolume[i] = mTarget[i];
                    mMode[i] = MODE_PLAYING;
                }
            }
        }
        else
            continue;
        if (mId[i] != -1)
            CSfxCore::applyVolume(mId[i], static_cast<float>(static_cast<int>(mVolume[i] * 100.0f)));
    }
}

void sc_00_movies::initVoiceCache()
{
    TQ_TRACE(" initVoiceCache()");
    mCount = 0;
    // Resets every slot, not only those in use.
    for (int i = 0; i < kCacheSize; ++i)
    {
        mCode[i] = -1;
        mId[i] = -1;
        mMode[i] = MODE_SILENT;
        mVolume[i] = 0.0f;
        mTarget[i] = 1.0f;
        mSpeed[i] = 0.0f;
    }
    mLoc = getVarI("cur_loc");
    // A location outside 1 to 6 loads no numbered sounds, only the shared and borrowed ones.
    const int sounds = mLoc >= 1 && mLoc <= 6 ? kSoundsPerLocation[mLoc] : 0;
    char name[32];
    for (int n = 1; n <= sounds; ++n)
    {
        // Location 3, number 7 gives "03_07.ogg", cached as code 3007 only if the file exists.
        std::snprintf(name, sizeof(name), "%02d_%02d.ogg", mLoc, n);
        if (resourceExists(name))
            addVoiceToCache(mLoc * 1000 + n);
    }
    for (int n = 1; n <= 2; ++n)
    {
        // The shared sounds "00_01" and "00_02" get codes 1 and 2.
        std::snprintf(name, sizeof(name), "00_%02d.ogg", n);
        if (resourceExists(name))
            addVoiceToCache(n);
    }
    const int* borrowed = nullptr;
    size_t count = 0;
    switch (mLoc)
    {
    case 2: borrowed = kBorrowed2; count = sizeof(kBorrowed2) / sizeof(int); break;
    case 3: borrowed = kBorrowed3; count = sizeof(kBorrowed3) / sizeof(int); break;
    case 4: borrowed = kBorrowed4; count = sizeof(kBorrowed4) / sizeof(int); break;
    case 5: borrowed = kBorrowed5; count = sizeof(kBorrowed5) / sizeof(int); break;
    case 6: borrowed = kBorrowed6; count = sizeof(kBorrowed6) / sizeof(int); break;
    default: break;
    }
    // Borrowed sounds are added without a file check; a failed load is logged there and the slot
    // keeps id -1.
    for (size_t i = 0; i < count; ++i)
        addVoiceToCache(borrowed[i]);
}

void sc_00_movies::addVoiceToCache(int param)
{
    TQ_TRACE(" addVoiceToCache(int param)");
    char name[32];
    // The name has no extension: 5025 gives "05_25".
    std::snprintf(name, sizeof(name), "%02d_%02d", param / 1000, param % 1000);
    // The largest location needs 68 entries; one more than the cache holds
    // is refused rather than written past its end.
    if (mCount >= kCacheSize)
    {
        Log::print("\nERROR: Add sound %s to cache failed! The cache is full.", name);
        return;
    }
    const int i = mCount;
    mCode[i] = param;
    // A failed load still takes a slot, so getId finds the code but loadedIndex rejects it.
    mId[i] = CSfxCore::loadSound(name, 1);
    if (mId[i] == -1)
        Log::print("\nERROR: Add sound %s to cache failed!", name);
    else
        CSfxCore::cacheVoice(name);
    mVolume[i] = 0.0f;
    mTarget[i] = 1.0f;
    mMode[i] = MODE_SILENT;
    ++mCount;
}

void sc_00_movies::freeCache()
{
    TQ_TRACE(" freeCache()");
    for (int i = 0; i < mCount; ++i)
    {
        // Only loaded ids are freed; the slots are cleared either way.
        if (mId[i] != -1)
            CSfxCore::freeSound(mId[i]);
        mId[i] = -1;
        mCode[i] = -1;
        mMode[i] = MODE_SILENT;
    }
    mCount = 0;
}

int sc_00_movies::getId(int param)
{
    TQ_TRACE(" getId(int param)");
    // Linear search; the first slot holding the code wins.
    for (int i = 0; i < mCount; ++i)
        if (mCode[i] == param)
            return i;
    return -1;
}

int sc_00_movies::loadedIndex(int param)
{
    TQ_TRACE(" loadedIndex(int param)");
    const int i = getId(param);
    // Refuses both unknown codes and codes whose load failed, so callers never pass -1 to the
    // sound system.
    return i != -1 && mId[i] != -1 ? i : -1;
}

void sc_00_movies::playSound(int param)
{
    TQ_TRACE(" playSound(int param)");
    const int i = loadedIndex(param);
    if (i == -1)
        return;
    // The third argument is 0 here and 1 in playSoundSlow. PLAYING keeps ON_TIME from touching the
    // sound.
    CSfxCore::playSound(mId[i], kGroupVoices, 0, 0);
    mMode[i] = MODE_PLAYING;
}

void sc_00_movies::playSoundSlow(int param, float spd, float volume_rez)
{
    TQ_TRACE(" playSoundSlow(int param, float spd, float volume_rez)");
    const int i = loadedIndex(param);
    if (i == -1)
        return;
    // Only a silent sound restarts at volume 0; a playing or fading one is only re-aimed, so
    // repeated calls from checkRooms never restart it.
    if (mMode[i] == MODE_SILENT)
    {
        CSfxCore::stopSound(mId[i]);
        CSfxCore::applyVolume(mId[i], 0.0f);
        CSfxCore::playSound(mId[i], kGroupVoices, 1, 0);
    }
    mTarget[i] = volume_rez;
    mSpeed[i] = spd;
    mMode[i] = MODE_FADE;
}

void sc_00_movies::setSoundVolume(int param, float spd, float volume_rez)
{
    TQ_TRACE(" setSoundVolume(int param, float spd, float volume_rez)");
    const int i = loadedIndex(param);
    if (i == -1)
        return;
    // Unlike playSoundSlow, nothing is started; checkRooms uses this for 5010 and 6012, whose
    // loudness follows the camera.
    mTarget[i] = volume_rez;
    mSpeed[i] = spd;
    mMode[i] = MODE_FADE;
}

void sc_00_movies::stopSound(int param)
{
    TQ_TRACE(" stopSound(int param)");
    const int i = loadedIndex(param);
    if (i == -1)
        return;
    // The sound system is only told to stop sounds that are not already silent.
    if (mMode[i] != MODE_SILENT)
        CSfxCore::stopSound(mId[i]);
    mMode[i] = MODE_SILENT;
}

void sc_00_movies::stopSoundSlow(int param, float spd)
{
    TQ_TRACE(" stopSoundSlow(int param, float spd)");
    // A silent sound has nothing to fade; marking it as fading out would
    // make a start in the same frame take it for a playing loop and only
    // re-aim it, so that it would never sound.
    const int i = loadedIndex(param);
    if (i == -1 || mMode[i] == MODE_SILENT)
        return;
    // ON_TIME then lowers the volume and stops the sound at 0.
    mSpeed[i] = spd;
    mMode[i] = MODE_FADE_OUT;
}

void sc_00_movies::setMusicVolume(float volume)
{
    TQ_TRACE(" setMusicVolume(float volume)");
    // The loudness is scaled by kVolumeFull and truncated to an int before sending.
    sendNotifyByName("00_sfx_env", static_cast<int>(volume * SfxEnvCode::kVolumeFull), 0);
}

void sc_00_movies::checkRooms()
{
    TQ_TRACE(" checkRooms()");
    const int room = getVarI("cur_room");
    const int cam = getVarI("cur_cam");
    const int loc = getVarI("cur_loc");
    for (const LoopRule& rule : kLoopRules)
    {
        if (rule.loc != loc)
            continue;
        // A rule's two rooms allow a range of one or two rooms; {0, 0} means every room.
        const bool inRoom = rule.rooms[0] == 0 || room == rule.rooms[0] || room == rule.rooms[1];
        // Such a rule is skipped outside its room, so its loop stays as last set.
        if (rule.onlyInRoom && !inRoom)
            continue;
        bool on = inRoom;
        if (on && rule.flag)
        {
            const int value = rule.flagIsOption ? getConfigI(rule.flag) : getVarI(rule.flag);
            // With flagSet false, the loop plays only while the flag reads 0.
            on = rule.flagSet ? value != 0 : value == 0;
        }
        float loudness = 0.0f;
        // The first loudness wins when both lists match. For rule 4023 in room 3 at camera 9,
        // camsA {2, 3} misses, and camsB {9} gives 1.0.
        if (on && hasCamera(rule.camsA, cam))
            loudness = rule.loudA;
        else if (on && rule.loudB > 0.0f && hasCamera(rule.camsB, cam))
            loudness = rule.loudB;
        // Called on every notification: playing loops are re-aimed, and a stop on a silent loop
        // does nothing.
        if (loudness > 0.0f)
            playSoundSlow(rule.code, 1.0f, loudness);
        else
            stopSoundSlow(rule.code, 1.0f);
    }

    // Music returns to full on every call unless a location-5 room lowers it.
    float music = 1.0f;
    if (loc == 5)
    {
        // The render target updates itself only while that view is on screen.
        rttSetAutoUpdated("05_game_rtt", room == 2 && (cam == 3 || cam == 9));
        setSoundVolume(5010, 1.0f, room == 3 && cam == 1 ? 1.0f : 0.0f);
        // The pond quiets the music only until the fish game is over.
        const bool pond = room == 2 && (cam == 3 || cam == 9 || cam == 14) && getConfigI("fish_game@game_over") == 0;
        if (pond || room == 4 || room == 5 || room == 7)
            music = 0.1f;
    }
    else if (loc == 6)
        setSoundVolume(6012, 1.0f, room == 2 && cam == 2 ? 1.0f : 0.0f);
    setMusicVolume(music);
}
