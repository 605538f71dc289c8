// The sound system on the platform's sound device.
#include "SfxCore.h"

#include "Application.h"
#include "Log.h"
#include "ResourceNames.h"
#include "platform/FileIO.h"
#include "platform/Platform.h"
#include "platform/SoundDevice.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// 0 until init opens a sound device, then 1; while it is 0, loadSound gives -1 and playing,
// stopping, freeing and volume calls return at once.
int CSfxCore::mEnabled = 0;
// Per-group loudness on a 0 to 100 scale, kept even while sound is off; a channel gets the group
// value times the slot's own volume over 10000, so group 80 with slot volume 50 plays at 0.4.
float CSfxCore::mGroupVolume[CSfxCore::kGroupCount] = {};
// A master factor for the environment sound, which updateEnvSound moves towards mEnvTarget at
// mEnvSpeed a second and multiplies into both fade volumes.
float CSfxCore::mEnvTarget = 1.0f;
float CSfxCore::mEnvCurrent = 1.0f;
float CSfxCore::mEnvSpeed = 0.0f;
// Slot ids of the environment sound fading in (current) and the one fading out (previous); -1
// means none.
int CSfxCore::mCurEnvSound = -1;
int CSfxCore::mPrevEnvSound = -1;
// Fade levels from 0 to 100; addEnvSound hands the fade-in level over to the fade-out when the
// sound changes.
float CSfxCore::mFadeInVolume = 0.0f;
float CSfxCore::mFadeOutVolume = 0.0f;
// Slot ids of the environment sounds that init loads, in the order of their file numbers; -1 where
// one failed to load or has been freed since.
int CSfxCore::mEnvSoundIds[CSfxCore::kEnvSoundCount] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                                         -1, -1, -1, -1, -1, -1, -1, -1};
// -1 while init loads the environment sounds themselves, so that loadSound does not answer them
// from the cache that is still being filled; 0 once that is done.
int CSfxCore::mEnvCacheReady = 0;
// Only kept and logged here.
uint32_t CSfxCore::mListener = 0;

namespace
{
// The output rate handed to the device when it is opened.
const int kFrequency = 44100;
const char* const kResourceGroup = "General";
// An environment fade runs from 0 to 100 in five seconds of game time.
const float kEnvFadePerSecond = 20.0f;
// Long frames (a loading step, a stall) move fades as if they were short.
const float kMaxFrameSeconds = 0.03f;
// Level scanning cuts a voice into windows of a tenth of a second; a window counts as sounding
// when its largest sample is above one percent of full scale (about 328 of 32768).
const float kScanWindowSeconds = 0.1f;
const float kScanThreshold = 0.01f;

// Slots keep device handles as ints, with -1 for "no channel"; any value that is not positive
// becomes 0, the device's empty handle.
SoundDevice::Handle toDevice(int handle)
{
    return handle > 0 ? static_cast<SoundDevice::Handle>(handle) : 0;
}

// -1 means "no sound" and passes silently; anything else that holds no
// sound is logged, so that a script's bad id shows in the log.
bool isUsable(int id)
{
    if (id == -1)
        return false;
    if (id < 0 || id >= CSfxCore::kSlotCount)
    {
        Log::print("\nSFX_CORE: Id is out of range!");
        return false;
    }
    // Slot 0 is never filled by loadSound, so id 0 also lands here.
    if (!CSfxCore::slot(id).mUsed)
    {
        Log::print("\nSFX_CORE: Id is already fried!");
        return false;
    }
    return true;
}

// A missing option, or text that atoi cannot read, gives 0, so a missing volume option means
// silence for those groups.
int optionInt(const char* key)
{
    const CAppState::OptionsMap& options = gApp.mAppState.mOptions;
    auto it = options.find(key);
    return it == options.end() ? 0 : std::atoi(it->second.value.c_str());
}

// An exception from the resource system counts as "no such file".
bool resourceExists(const std::string& name)
{
    try
    {
        return CResourceNames::exists(kResourceGroup, name);
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

// The whole file from the resource group; false when it cannot be read.
bool readResource(const std::string& name, std::vector<uint8_t>& bytes)
{
    try
    {
        Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(name, kResourceGroup);
        // The caller's bytes are cleared only once the stream is open, so a file that cannot be
        // opened leaves them as they were.
        if (!stream)
            return false;
        bytes.clear();
        uint8_t buffer[16384];
        size_t got = 0;
        // Reads 16 KB at a time until a read returns nothing.
        while ((got = stream->read(buffer, sizeof(buffer))) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

// Little-endian whatever the host's byte order: bytes 01 02 00 00 give 513.
uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The 32 bits are copied into the float through memcpy, not read through a cast pointer.
float readFloat(const uint8_t* p)
{
    const uint32_t bits = readU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// Lowest byte first, the mirror of readU32.
void appendU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void appendFloat(std::string& out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    appendU32(out, bits);
}

// A stream from the first "FileSystem" location of "resources.cfg" that
// holds the file.
SoundDevice::Handle openStream(const std::string& fileName)
{
    Ogre::ConfigFile config;
    try
    {
        // Tab, colon and equals sign separate keys from values; without the config file there is
        // nowhere to look and no stream is made.
        config.load("resources.cfg", "\t:=", true);
    }
    catch (const Ogre::Exception&)
    {
        return 0;
    }
    // Locations are tried in the order the config file returns them, and the first one whose file
    // opens as a stream wins.
    for (const auto& section : config.getSettingsBySection())
        for (const auto& setting : section.second)
        {
            if (setting.first != "FileSystem")
                continue;
            // The data names its music as a file system that ignores
            // letter case finds it.
            const std::string folder = Platform::normalisePath(setting.second);
            std::string spelled;
            if (!Platform::findPathNoCase(folder, fileName, spelled))
                spelled = Platform::normalisePath(fileName);
            if (SoundDevice::Handle stream = SoundDevice::streamCreateFile(folder + "/" + spelled))
                return stream;
        }
    return 0;
}

// Resets only the environment fade state; group volumes, mEnabled and the cache flag are left to
// the caller.
void clearCore()
{
    CSfxCore::mEnvTarget = 1.0f;
    CSfxCore::mEnvCurrent = 1.0f;
    CSfxCore::mEnvSpeed = 0.0f;
    CSfxCore::mCurEnvSound = -1;
    CSfxCore::mPrevEnvSound = -1;
    CSfxCore::mFadeInVolume = 0.0f;
    CSfxCore::mFadeOutVolume = 0.0f;
    for (int& id : CSfxCore::mEnvSoundIds)
        id = -1;
}
} // namespace

// No range check: every caller checks that id lies between 0 and kSlotCount minus 1 first.
CSfxSlot& CSfxCore::slot(int id)
{
    // Never freed: the application object frees sounds from its destructor,
    // which may run after this file's static objects are gone.
    static CSfxSlot* const table = new CSfxSlot[kSlotCount];
    return table[id];
}

void CSfxCore::init()
{
    // A second start-up (the set-up runs again after a failure) begins clean.
    if (mEnabled)
        freeAllSounds();
    mEnabled = 0;
    // Group 0 plays the environment loops, the game's music; groups 1 to 3
    // play effects, voices and room loops.  The options menu sets them the
    // same way.
    const int music = optionInt("MusicVolume");
    const int sound = optionInt("SoundVolume");
    mGroupVolume[0] = static_cast<float>(music);
    for (int group = 1; group < kGroupCount; ++group)
        mGroupVolume[group] = static_cast<float>(sound);
    clearCore();

    // A device that is open already (a loopback one in tests) is used as it is.
    const bool device = gApp.mSound && (SoundDevice::isInitialised() || SoundDevice::init(kFrequency));
    if (!device)
    {
        Log::print("\nERROR: Bass initalization failed. Sound disabled.");
        return;
    }
    mEnabled = 1;
    // Slots are cleared only when a device exists; a failed start-up leaves them untouched.
    for (int id = 0; id < kSlotCount; ++id)
        slot(id).clear();
    mEnvCacheReady = -1;
    for (int i = 0; i < kEnvSoundCount; ++i)
    {
        char name[16];
        // The first name is "00_env_01"; these loads pass memFlag 0, so each is streamed, and the
        // underscore in the name skips the level scan.
        std::snprintf(name, sizeof(name), "00_env_%02d", i + 1);
        mEnvSoundIds[i] = loadSound(name, 0);
    }
    mEnvCacheReady = 0;
}

void CSfxCore::freeAllSounds()
{
    // Starts at 1, since slot 0 never holds a sound.
    for (int id = 1; id < kSlotCount; ++id)
        if (slot(id).mUsed)
            freeSound(id);
}

void CSfxCore::shutdown()
{
    freeAllSounds();
    // Sounds are freed before the device is shut down, while their handles are still valid.
    SoundDevice::shutdown();
    mEnabled = 0;
}

int CSfxCore::isEnabled()
{
    return mEnabled;
}

void CSfxCore::pauseOutput()
{
    if (mEnabled)
        SoundDevice::pause();
}

void CSfxCore::resumeOutput()
{
    if (mEnabled)
        SoundDevice::start();
}

int CSfxCore::loadSound(const std::string& name, int memFlag)
{
    if (!mEnabled)
        return -1;
    // The free slot is found before the cache lookup, so a full table refuses even a cached
    // environment sound.
    int id = 1;
    while (id < kSlotCount && slot(id).mUsed)
        ++id;
    if (id == kSlotCount)
    {
        Log::print("\nSFX_CORE: No free slot for %s!", name.c_str());
        return -1;
    }

    // The environment sounds stay loaded: scripts that ask for one share it.
    if (mEnvCacheReady == 0 && name.find("00_env") != std::string::npos && name.size() > 7)
    {
        // The number is read from the eighth character on: "00_env_05" gives 5 and answers with
        // mEnvSoundIds[4], which may be -1 if that sound failed to load.
        const int number = std::atoi(name.c_str() + 7);
        if (number >= 1 && number <= kEnvSoundCount)
        {
            Log::print("\nSFX_CORE: Use env cache for %s file", name.c_str());
            return mEnvSoundIds[number - 1];
        }
    }

    const std::string fileName = name + ".ogg";
    // The stored name and its terminating zero must fit the slot, hence "less than", not "at
    // most".
    if (fileName.size() >= static_cast<size_t>(CSfxSlot::kNameSize))
    {
        Log::print("\nSFX_CORE: Sound name %s is too long!", name.c_str());
        return -1;
    }

    SoundDevice::Handle handle = 0;
    // memFlag 1 reads the whole file from the resource group into a sample; any other value
    // streams it from a file system location through openStream, and only samples can be scanned
    // for levels.
    if (memFlag == 1)
    {
        std::vector<uint8_t> bytes;
        if (!resourceExists(fileName))
        {
            Log::print("\nSFX_CORE: File %s doesn't exist!", fileName.c_str());
            return -1;
        }
        if (readResource(fileName, bytes))
            handle = SoundDevice::sampleLoad(bytes.data(), bytes.size(), 1);
    }
    else
        handle = openStream(fileName);
    if (!handle)
    {
        Log::print("\nSFX_CORE: Couldn't load file %s! Error code: %d", fileName.c_str(),
                   static_cast<int>(SoundDevice::lastError()));
        return -1;
    }

    CSfxSlot& s = slot(id);
    s.clear();
    std::memcpy(s.mName, fileName.c_str(), fileName.size() + 1);
    s.mHandle = static_cast<int>(handle);
    s.mStream = memFlag != 1;
    // Names without an underscore get a level table, read from a .lvl file or scanned now; the
    // slot's name and handle must already be set, since scanLevels reads both.
    if (name.find('_') == std::string::npos)
        scanLevels(id);
    s.mUsed = 1;
    s.mChannel = -1;
    s.mLoop = 0;
    s.mGroup = -1;
    s.mVolume = 100.0f;
    s.mEnvState = 0;
    Log::print("\nSFX_CORE: Sound %s loaded (id: %d)", name.c_str(), id);
    return id;
}

// Playing again first stops the slot's running channel; a sample gets a new channel on each play,
// while a stream's channel is its own handle.
void CSfxCore::playSound(int id, int group, int loop, int tag)
{
    if (!mEnabled || !isUsable(id))
        return;
    if (group < 0 || group >= kGroupCount)
    {
        Log::print("\nSFX_CORE: Group %d is out of range!", group);
        return;
    }
    CSfxSlot& s = slot(id);
    if (s.mChannel != -1)
        SoundDevice::channelStop(toDevice(s.mChannel));
    const SoundDevice::Handle channel =
        s.mStream ? toDevice(s.mHandle) : SoundDevice::sampleGetChannel(toDevice(s.mHandle));
    if (!channel)
    {
        Log::print("\nSFX_CORE: No channel for %s! Error code: %d", s.mName,
                   static_cast<int>(SoundDevice::lastError()));
        s.mChannel = -1;
        return;
    }
    s.mChannel = static_cast<int>(channel);
    // mGroup is set before setGroupVolume below, which reaches this slot only through its group
    // and so gives it group volume times slot volume.
    s.mGroup = group;
    s.mTag = tag;
    s.mLoop = loop;
    // Loop flag and volume before the start: the first moments must not be
    // heard at full loudness, and a stream played once must not keep the
    // loop flag of an earlier playback.
    SoundDevice::channelSetLoop(channel, loop != 0);
    setGroupVolume(group, mGroupVolume[group]);
    SoundDevice::channelPlay(channel);
}

void CSfxCore::stopSound(int id)
{
    if (!mEnabled || !isUsable(id))
        return;
    CSfxSlot& s = slot(id);
    // A sample may have several channels; sampleStop ends them all, not just the one remembered.
    if (!s.mStream)
        SoundDevice::sampleStop(toDevice(s.mHandle));
    if (s.mChannel != -1)
        SoundDevice::channelStop(toDevice(s.mChannel));
    s.mChannel = -1;
}

void CSfxCore::freeSound(int id)
{
    if (!mEnabled || !isUsable(id))
        return;
    // Channels are stopped before the handle is freed.
    stopSound(id);
    CSfxSlot& s = slot(id);
    if (s.mStream)
        SoundDevice::streamFree(toDevice(s.mHandle));
    else
        SoundDevice::sampleFree(toDevice(s.mHandle));
    s.clear();
    // Nothing may go on pointing at the slot: the next sound loaded into it
    // is another one.
    for (int& envId : mEnvSoundIds)
        if (envId == id)
            envId = -1;
    if (mCurEnvSound == id)
        mCurEnvSound = -1;
    if (mPrevEnvSound == id)
        mPrevEnvSound = -1;
}

void CSfxCore::applyVolume(int id, float volume)
{
    if (!mEnabled || !isUsable(id))
        return;
    CSfxSlot& s = slot(id);
    // The volume is stored even without a channel, so the next playSound applies it through
    // setGroupVolume.
    s.mVolume = volume;
    if (s.mGroup < 0 || s.mGroup >= kGroupCount || s.mChannel == -1)
        return;
    // Slot volume and group volume both run 0 to 100: 100 and 100 give full loudness 1.0, 50 and
    // 50 give 0.25.
    SoundDevice::channelSetVolume(toDevice(s.mChannel), mGroupVolume[s.mGroup] * volume / 10000.0f);
}

void CSfxCore::setGroupVolume(int group, float volume)
{
    if (!mEnabled)
        return;
    if (group < 0 || group >= kGroupCount)
    {
        Log::print("\nSFX_CORE: Group %d is out of range!", group);
        return;
    }
    // Each used slot of the group gets its stored volume again at the new group level.
    mGroupVolume[group] = volume;
    for (int id = 1; id < kSlotCount; ++id)
    {
        CSfxSlot& s = slot(id);
        if (s.mUsed && s.mGroup == group)
            applyVolume(id, s.mVolume);
    }
}

void CSfxCore::addEnvSound(int id, int loop, int tag)
{
    // Asking again for the current sound changes nothing, so a caller may ask every frame without
    // restarting the fade.
    if (id == mCurEnvSound)
        return;
    if (mCurEnvSound != -1 && (mCurEnvSound < 0 || mCurEnvSound > kEnvSoundCount))
    {
        Log::print("mERROR: CurEnvSound damaged (value=%d)!", mCurEnvSound);
        return;
    }
    // Environment sounds take the first slots at start-up: any other id
    // would be taken for one of them by the update.
    if (id != -1 && (id < 0 || id > kEnvSoundCount))
    {
        Log::print("\nSFX_CORE: Id is out of range!");
        return;
    }
    // The sound being left fades out from wherever the fade-in had reached: a change at 40 fades
    // the old sound out from 40.
    mPrevEnvSound = mCurEnvSound;
    mCurEnvSound = id;
    if (mPrevEnvSound != -1)
    {
        slot(mPrevEnvSound).mEnvState = -1;
        mFadeOutVolume = mFadeInVolume;
    }
    if (mCurEnvSound != -1)
    {
        CSfxSlot& s = slot(mCurEnvSound);
        s.mEnvState = 1;
        // Only a stopped sound starts again, at volume 0, with the fade-in from 0; one that still
        // plays (say, while fading out) goes on, and its fade-in continues from the present
        // fade-in value.
        if (SoundDevice::channelIsActive(toDevice(s.mChannel)) == SoundDevice::CHANNEL_STOPPED)
        {
            mFadeInVolume = 0.0f;
            playSound(mCurEnvSound, 0, loop, tag);
            applyVolume(mCurEnvSound, 0.0f);
        }
    }
    Log::print("\nSFX_CORE: addEnvSound [%d]", id);
}

void CSfxCore::updateEnvSound()
{
    // Frames are capped at 30 ms: a 16 ms frame raises a fade by 0.32, and a 100 ms frame raises
    // it by only 0.6, not 2.
    const float dt = std::min(static_cast<float>(gApp.mFrameMs) / 1000.0f, kMaxFrameSeconds);
    if (mCurEnvSound != -1 && (mCurEnvSound < 0 || mCurEnvSound > kEnvSoundCount))
    {
        Log::print("mERROR: CurEnvSound damaged (value=%d)\n!", mCurEnvSound);
        mCurEnvSound = -1;
        return;
    }
    // Previous is -1 or an id that addEnvSound accepted as current before.
    if (mPrevEnvSound < -1 || mPrevEnvSound > kEnvSoundCount)
        mPrevEnvSound = -1;

    bool masterChanged = false;
    if (mEnvSpeed != 0.0f)
    {
        // The master factor moves at mEnvSpeed a second and is clamped to the target as soon as it
        // passes it, which also ends the movement.
        mEnvCurrent += dt * mEnvSpeed;
        if ((mEnvSpeed < 0.0f && mEnvCurrent < mEnvTarget) ||
            (mEnvSpeed > 0.0f && mEnvCurrent > mEnvTarget))
        {
            mEnvCurrent = mEnvTarget;
            mEnvSpeed = 0.0f;
        }
        masterChanged = true;
    }

    bool fadingIn = false;
    if (mCurEnvSound != -1 && slot(mCurEnvSound).mEnvState == 1)
    {
        fadingIn = true;
        // A full fade-in from 0 to 100 takes five seconds of capped frame time.
        mFadeInVolume += dt * kEnvFadePerSecond;
        if (mFadeInVolume > 100.0f)
        {
            mFadeInVolume = 100.0f;
            slot(mCurEnvSound).mEnvState = 0;
            // Only the environment sounds themselves: a slot of the first
            // sixteen may hold another sound when one of them did not load.
            for (int envId : mEnvSoundIds)
                if (envId != -1 && envId != mCurEnvSound && slot(envId).mUsed)
                {
                    stopSound(envId);
                    slot(envId).mEnvState = 0;
                }
            // Once the fade-in ends, every other environment sound has been stopped, so the
            // fade-out below is skipped.
            mPrevEnvSound = -1;
        }
    }

    bool fadingOut = false;
    if (mPrevEnvSound != -1)
    {
        // The fade-out value falls every frame, but the previous sound's volume is set only while
        // its state is -1 or the master factor moves.
        fadingOut = slot(mPrevEnvSound).mEnvState == -1;
        mFadeOutVolume -= dt * kEnvFadePerSecond;
        if (mFadeOutVolume < 0.0f)
        {
            slot(mPrevEnvSound).mEnvState = 0;
            if (mEnabled && slot(mPrevEnvSound).mUsed)
                stopSound(mPrevEnvSound);
            // The stopped sound keeps its state 0 from here on, so the fade-out block no longer
            // changes its volume.
            mFadeOutVolume = -1.0f;
        }
    }

    // The volume passed is fade times master: fade 50 at master 1 gives 50, which is 0.4 in a
    // group at 80.
    if (mCurEnvSound != -1 && (masterChanged || fadingIn) && slot(mCurEnvSound).mUsed)
        applyVolume(mCurEnvSound, mFadeInVolume * mEnvCurrent);
    if (mPrevEnvSound != -1 && (masterChanged || fadingOut) && slot(mPrevEnvSound).mUsed)
        applyVolume(mPrevEnvSound, mFadeOutVolume * mEnvCurrent);
}

int CSfxCore::findSound(const std::string& text)
{
    // The first used slot in id order whose name contains the text; 0, not -1, when none does.
    for (int id = 1; id < kSlotCount; ++id)
    {
        const CSfxSlot& s = slot(id);
        if (s.mUsed && std::strstr(s.mName, text.c_str()))
            return id;
    }
    return 0;
}

float CSfxCore::getLevel(int id, float time)
{
    // No sound (-1, or a slot that holds none, such as the 0 of a talk
    // point without voice) has no table: full loudness, and nothing logged,
    // since the lip layer asks every frame.
    if (id == -1)
        return 1.0f;
    if (id < 0 || id >= kSlotCount)
    {
        Log::print("\nSFX_CORE: Id is out of range!");
        return 1.0f;
    }
    const CSfxSlot& s = slot(id);
    if (!s.mUsed)
        return 1.0f;
    const std::vector<CSfxLevel>& levels = s.mLevels;
    if (!s.mLevelsLoaded || levels.empty())
        return 1.0f;
    // Times are in seconds, as scanLevels measures them from sample counts.
    const float last = levels.back().time;
    if (time > last)
    {
        if (!s.mLoop)
            return 0.0f;
        if (!(last > 0.0f))
            return 0.0f; // a table without length cannot repeat
        // A looping sound wraps around the table's length; an exact multiple of it maps to the
        // end, not to 0.
        time = std::fmod(time, last);
        if (time == 0.0f)
            time = last;
    }
    for (size_t i = 0; i + 1 < levels.size(); ++i)
    {
        const CSfxLevel& a = levels[i];
        const CSfxLevel& b = levels[i + 1];
        if (a.time <= time && time <= b.time)
        {
            if (b.time == a.time)
                return a.level;
            // Straight-line blend between two neighbours: (0.1 s, 0) and (0.2 s, 1) give 0.5 at
            // 0.15 s.
            return a.level + (time - a.time) / (b.time - a.time) * (b.level - a.level);
        }
    }
    // Reached by a time before the first entry, such as a negative one.
    return 0.0f;
}

std::string CSfxCore::encodeLevels(const std::vector<CSfxLevel>& levels)
{
    // A 4-byte count, then 8 bytes a pair, level before time: three pairs make 28 bytes.
    std::string out;
    out.reserve(4 + levels.size() * 8);
    appendU32(out, static_cast<uint32_t>(levels.size()));
    for (const CSfxLevel& pair : levels)
    {
        appendFloat(out, pair.level);
        appendFloat(out, pair.time);
    }
    return out;
}

bool CSfxCore::decodeLevels(const uint8_t* data, size_t size, std::vector<CSfxLevel>& levels)
{
    // The count must fit the file: a damaged count would read far past it.
    if (size < 4 || (size - 4) / 8 < readU32(data))
        return false;
    const uint32_t count = readU32(data);
    // Pairs are gathered apart and appended only once all of them pass, so a bad file adds nothing
    // to the slot's table.
    std::vector<CSfxLevel> read;
    read.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* pair = data + 4 + static_cast<size_t>(i) * 8;
        const CSfxLevel level{readFloat(pair + 4), readFloat(pair)};
        // Levels move a character's lips: a value that is no number would
        // reach the animation.
        if (!std::isfinite(level.time) || !std::isfinite(level.level))
            return false;
        read.push_back(level);
    }
    levels.insert(levels.end(), read.begin(), read.end());
    return true;
}

bool CSfxCore::loadLevels(int id)
{
    if (id < 1 || id >= kSlotCount)
        return false;
    CSfxSlot& s = slot(id);
    // The slot's name already ends in ".ogg", so the table of "hello.ogg" is "hello.ogg.lvl".
    const std::string fileName = std::string(s.mName) + ".lvl";
    if (!resourceExists(fileName))
        return false;
    std::vector<uint8_t> bytes;
    if (!readResource(fileName, bytes) || !decodeLevels(bytes.data(), bytes.size(), s.mLevels))
    {
        Log::print("\nERROR: Levels file %s is damaged!", fileName.c_str());
        return false;
    }
    Log::print("\nLoaded levels for %s from file", s.mName);
    // Only a good read marks the table as loaded; otherwise getLevel gives full loudness.
    s.mLevelsLoaded = 1;
    return true;
}

void CSfxCore::saveLevels(int id)
{
    if (id < 1 || id >= kSlotCount)
        return;
    const CSfxSlot& s = slot(id);
    const std::string fileName = Platform::normalisePath(std::string(s.mName) + ".lvl");
    // Replaced as a whole: a run cut short never leaves a half table that
    // the next run would read.
    const std::string bytes = encodeLevels(s.mLevels);
    std::string error;
    // The whole table is written in one go through replaceFile; a failure is only logged.
    if (Platform::replaceFile(fileName, bytes.data(), bytes.size(), &error) != Platform::REPLACE_OK)
    {
        Log::print("\nWARNING: Can't write levels file %s (%s)", fileName.c_str(), error.c_str());
        return;
    }
    Log::print("\nSave levels for %s from file", s.mName);
}

void CSfxCore::scanLevels(int id)
{
    if (id < 1 || id >= kSlotCount)
        return;
    // A table saved by an earlier run is used instead of a new scan.
    if (loadLevels(id))
        return;
    CSfxSlot& s = slot(id);
    SoundDevice::SampleInfo info;
    if (s.mStream || !SoundDevice::sampleGetInfo(toDevice(s.mHandle), info))
    {
        Log::print("\nERROR: Scan levels of '%d' failed. memFlag in loadSound should be 1!", id);
        return;
    }
    // Only 16-bit, integer, one-channel samples are scanned; any other format leaves no table, and
    // getLevel then gives 1.
    if (info.bitsPerSample != 16 || info.isFloat || info.channels != 1 || info.frequency <= 0)
        return;

    const uint32_t started = Platform::milliseconds();
    s.mLevelsLoaded = 1;
    std::vector<uint8_t> bytes;
    SoundDevice::sampleGetData(toDevice(s.mHandle), bytes);
    const size_t count = bytes.size() / 2;
    const float frequency = static_cast<float>(info.frequency);
    std::vector<CSfxLevel>& levels = s.mLevels;
    // The table opens with silence at time 0 and closes, after the loop, with silence at the
    // sound's full length.
    levels.push_back(CSfxLevel{0.0f, 0.0f});
    int largest = 0;
    float nextWindow = 0.0f;
    for (size_t n = 0; n < count; ++n)
    {
        int16_t value;
        std::memcpy(&value, bytes.data() + n * 2, sizeof(value));
        largest = std::max(largest, static_cast<int>(value));
        const float time = static_cast<float>(n) / frequency;
        // A window closes on the first sample after nextWindow and records 1 or 0 from the largest
        // sample since the last close.
        if (time > nextWindow)
        {
            levels.push_back(CSfxLevel{time, largest / 32768.0f > kScanThreshold ? 1.0f : 0.0f});
            largest = 0;
            nextWindow = time + kScanWindowSeconds;
        }
    }
    levels.push_back(CSfxLevel{static_cast<float>(count) / frequency, 0.0f});

    // Every level is divided by the largest one, so the loudest point is 1.
    float loudest = 0.0f;
    for (const CSfxLevel& pair : levels)
        loudest = std::max(loudest, pair.level);
    if (loudest > 0.0f)
        for (CSfxLevel& pair : levels)
            pair.level /= loudest;
    // A five-point smoothing whose weights add to 1, done in place, so the two points before k are
    // already smoothed; the first two and last two entries stay as they are, and a lone 1 among 0s
    // becomes 0.5.
    for (size_t k = 2; k + 2 < levels.size(); ++k)
        levels[k].level = 0.05f * levels[k + 2].level + 0.2f * levels[k + 1].level +
                          0.5f * levels[k].level + 0.2f * levels[k - 1].level +
                          0.05f * levels[k - 2].level;

    Log::print("\nScaning levels of %d kBytes takes %d msec", static_cast<int>(bytes.size() / 1024),
               static_cast<int>(Platform::milliseconds() - started));
    // Saved so the next load of this sound reads the table instead of scanning again.
    saveLevels(id);
}

int CSfxCore::getSoundLength(const std::string& name)
{
    const int id = findSound(name);
    // A loaded table gives the length without touching the file: a last time of 2.5 s gives 2500
    // ms.
    if (id > 0 && slot(id).mLevelsLoaded && !slot(id).mLevels.empty())
        return static_cast<int>(slot(id).mLevels.back().time * 1000.0f);

    const std::string fileName = name + ".ogg";
    // -1 when the file is missing, 0 when it cannot be read or is no Ogg file.
    if (!resourceExists(fileName))
        return -1;
    std::vector<uint8_t> bytes;
    if (!readResource(fileName, bytes))
    {
        Log::print("\nError! There is no file\n");
        return 0;
    }
    return decodeOggLength(bytes.data(), bytes.size());
}

int CSfxCore::decodeOggLength(const uint8_t* data, size_t size)
{
    if (size < 4 || std::memcmp(data, "OggS", 4) != 0)
    {
        Log::print("\nError! File is no OGG\n");
        return 0;
    }
    // The identification header: packet type 1, "vorbis", version, channels, rate.
    size_t pos = 5;
    // The search starts at 5 so that the packet type byte just before "vorbis" always lies inside
    // the data.
    while (pos + 6 <= size && std::memcmp(data + pos, "vorbis", 6) != 0)
        ++pos;
    if (pos + 6 > size || data[pos - 1] != 1)
    {
        Log::print("Error! Packet type != -1\n");
        return 0;
    }
    pos += 6;
    if (pos + 9 > size)
        return -1;
    // After "vorbis" come a 4-byte version and a 1-byte channel count, so the sample rate starts 5
    // bytes further on.
    const uint32_t rate = readU32(data + pos + 5);
    if (rate == 0)
        return -1;
    pos += 9;
    // The last page carries the stream's length in samples.
    for (;;)
    {
        while (pos + 4 <= size && std::memcmp(data + pos, "OggS", 4) != 0)
            ++pos;
        if (pos + 14 > size)
            return -1;
        // Byte 5 of a page header holds its flags; values from 4 up include the end-of-stream bit,
        // and that page's 8-byte granule position at offset 6 is the length in samples.
        const uint8_t headerType = data[pos + 5];
        if (headerType >= 4)
        {
            const int64_t granule = static_cast<int64_t>(static_cast<uint64_t>(readU32(data + pos + 6)) |
                                                         (static_cast<uint64_t>(readU32(data + pos + 10)) << 32));
            // A damaged position must not overflow into a plausible length.
            const int64_t ms = granule >= 0 && granule <= INT64_MAX / 1000
                                   ? granule * 1000 / static_cast<int64_t>(rate)
                                   : -1;
            return ms >= 0 && ms <= INT32_MAX ? static_cast<int>(ms) : -1;
        }
        // Moves past this page's "OggS" to search for the next page.
        pos += 4;
    }
}

int CSfxCore::cacheVoice(const std::string& name)
{
    // Loads nothing: only the length in milliseconds, found as getSoundLength finds it.
    return getSoundLength(name);
}

void CSfxCore::setListener(uint32_t handle)
{
    mListener = handle;
    Log::print("\nSFX_CORE: Listener %d assigned", static_cast<int>(handle));
}
