// The sound device on OpenAL Soft and libvorbisfile.
//
// Every sound is played non-spatially (relative to the listener, at its
// position, no distance attenuation): the game sets loudness itself.  One
// mutex guards all state, because the refill thread decodes streams while
// the game thread plays and stops them.
#include "platform/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace SoundDevice
{
namespace
{
// Four buffers of a quarter second each keep about one second queued per
// stream: far more than the refill thread's period, so a busy frame or a
// loading scene never starves a stream.
const int kStreamBuffers = 4;
// Each stream buffer holds frequency / 4 frames: at 44100 Hz that is 11025 frames, or 44100 bytes
// in stereo.
const int kStreamBufferDivisor = 4;
// The refill thread's wait_for returns at least this often, and sooner when shutdown notifies it.
const auto kRefillPeriod = std::chrono::milliseconds(10);
// Loopback rendering refills streams between chunks of this many frames.
const size_t kRenderChunk = 1024;

// One playback voice of a loaded sample: its own OpenAL source with the sample's buffer attached,
// plus the handle of that sample.
struct SampleChannel
{
    ALuint source = 0;
    Handle sample = 0;
    bool held = false; ///< playing when the global pause began, or started during it
};

// A decoded sample: 16-bit interleaved PCM kept in pcm for sampleGetData, and one OpenAL buffer
// filled from it for playback. channels lists the live voices; sampleGetChannel keeps their count
// at or below maxPlaybacks.
struct Sample
{
    ALuint buffer = 0;
    SampleInfo info;
    std::vector<int16_t> pcm;
    // Clamped to at least 1 by sampleLoad, so the oldest-voice reuse in sampleGetChannel always
    // has a voice to take.
    int maxPlaybacks = 1;
    std::vector<Handle> channels; ///< oldest first
};

// An Ogg Vorbis file decoded bit by bit into a fixed ring of OpenAL buffers queued on one source.
// Played buffers are unqueued, refilled and requeued by refillStream. active, eof and held decide
// whether a refill happens and whether a stopped source is restarted or treated as finished.
struct Stream
{
    // Valid only while fileOpen is true; freeStream clears it.
    OggVorbis_File file;
    bool fileOpen = false;
    ALuint source = 0;
    // Generated once in streamCreateFile and reused for the stream's whole life.
    ALuint buffers[kStreamBuffers] = {};
    ALenum format = AL_FORMAT_MONO16;
    // Taken from the file's first link; readFrames fails if a later chained link differs, so one
    // buffer format fits the whole stream.
    int frequency = 0;
    int channels = 0;
    bool loop = false;
    bool active = false; ///< played and neither stopped nor finished
    bool eof = false;    ///< everything up to the end is queued
    bool held = false;
    // Decode buffer reused by every fill, sized to frequency / 4 frames times channels int16
    // values.
    std::vector<int16_t> scratch;
};

// Everything belonging to the open device. The one instance lives in gDevice from openDevice until
// shutdown. Every field below the mutex is read and written only with the mutex held.
struct Device
{
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device whose library exports the render function; renderLoopback
    // fails with ERROR_DRIVER while it is null.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    // Interleaved values per rendered frame, used to advance the output pointer between render
    // chunks.
    int outputChannels = 2;
    bool directChannels = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::thread refiller;
    // Set under the mutex by shutdown. It is the predicate of the refill thread's wait, so a
    // notify cannot be missed.
    bool quit = false;
    // While set, a play request marks its voice held instead of starting it, and start later plays
    // every held voice.
    bool paused = false;

    // One counter shared by samples, streams and channels, so each new handle of any kind is
    // distinct from the previous ones until the counter wraps.
    Handle nextHandle = 1;
    std::map<Handle, std::unique_ptr<Sample>> samples;
    std::map<Handle, std::unique_ptr<Stream>> streams;
    std::map<Handle, SampleChannel> channels;
};

// Heap-held and reached only through functions, so that nothing depends on
// the order in which static objects die at exit.
Device* gDevice = nullptr;
ErrorCode gError = ERROR_NONE;

// Records the error and returns false. Functions returning a Handle use "return fail(X), 0;": the
// comma discards the false and returns 0, the failure handle.
bool fail(ErrorCode code)
{
    gError = code;
    return false;
}

// Clears the error so lastError reflects the latest call.
bool succeed()
{
    gError = ERROR_NONE;
    return true;
}

// Returns the counter and advances it; called with the mutex held. Once the counter passes
// 0x7fffffff it restarts at 1, so 0 (the failure value) is never handed out. For example, h =
// 0x7fffffff leaves the counter at 0x80000000, which is reset to 1.
Handle newHandle(Device& d)
{
    Handle h = d.nextHandle++;
    if (d.nextHandle == 0 || d.nextHandle > 0x7fffffffu) // handles fit in an int
        d.nextHandle = 1;
    return h;
}

// ---------------------------------------------------------------- Ogg Vorbis in memory
struct MemoryFile
{
    // A read cursor over the caller's encoded bytes; pos stays within 0..size.
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// An fread-style read callback for libvorbisfile. It copies whole items only and advances pos.
// With size 1, count 4096 and 100 bytes left, it copies 100 and returns 100. A return of 0 tells
// the decoder the data has ended. A zero size returns early so the division cannot fault.
size_t memoryRead(void* out, size_t size, size_t count, void* source)
{
    MemoryFile* f = static_cast<MemoryFile*>(source);
    if (size == 0)
        return 0;
    size_t items = std::min(count, (f->size - f->pos) / size);
    std::memcpy(out, f->data + f->pos, items * size);
    f->pos += items * size;
    return items;
}

// An fseek-style callback: SEEK_SET measures from 0, SEEK_CUR from pos, SEEK_END from size. With
// size 1000, SEEK_END and offset -10 gives pos 990. A target outside 0..size returns -1 and leaves
// pos unchanged.
int memorySeek(void* source, ogg_int64_t offset, int whence)
{
    MemoryFile* f = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(f->pos);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(f->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(f->size))
        return -1;
    f->pos = static_cast<size_t>(target);
    return 0;
}

long memoryTell(void* source)
{
    return static_cast<long>(static_cast<MemoryFile*>(source)->pos);
}

// Reads up to maxFrames frames; stops early at the end of the data, at a
// change of channel count or rate between chained links, or at damage that
// the decoder cannot skip.  Returns frames read, -1 on such an error.
long readFrames(OggVorbis_File& vf, int channels, int frequency, int16_t* out, long maxFrames)
{
    // The loop is needed because one ov_read call may return less than asked for.
    long frames = 0;
    while (frames < maxFrames)
    {
        int section = 0;
        // Arguments 0, 2 and 1 ask for little-endian, 16-bit, signed output. The byte budget is
        // the remaining frames times channels times 2: 4096 stereo frames are 16384 bytes.
        const long bytes = ov_read(&vf, reinterpret_cast<char*>(out + frames * channels),
                                   static_cast<int>((maxFrames - frames) * channels * 2), 0, 2, 1,
                                   &section);
        // Zero bytes is the end of the data.
        if (bytes == 0)
            break;
        if (bytes == OV_HOLE)
            continue; // a gap in the data: the decoder resynchronises
        if (bytes < 0)
            return -1;
        // section is the link the bytes came from, checked on every read so the caller's fixed
        // format stays true.
        vorbis_info* info = ov_info(&vf, section);
        if (!info || info->channels != channels || info->rate != frequency)
            return -1;
        // Converts bytes back to frames: 16384 bytes of stereo is 4096 frames.
        frames += bytes / (2 * channels);
    }
    return frames;
}

// Only 1 or 2 reach here, because both loaders reject any other channel count.
ALenum formatFor(int channels)
{
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// Creates a voice that the listener does not spatialise. Relative to the listener at the origin
// with zero rolloff means no distance gain or panning. Where AL_SOFT_direct_channels exists, the
// buffer's channels go straight to the output. The pending error is cleared first so the check
// sees only alGenSources.
bool makeSource(Device& d, ALuint& source)
{
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return false;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    if (d.directChannels)
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return true;
}

ALint sourceState(ALuint source)
{
    // Starts as AL_STOPPED, so a failed query reads as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// ---------------------------------------------------------------- streams
// Decodes the next buffer's worth; wraps to the start when looping.
// Returns false when nothing was decoded (the end, or damage).
bool fillBuffer(Stream& s, ALuint buffer)
{
    // At 48000 Hz this is 12000 frames; in stereo that is 24000 int16 values or 48000 bytes.
    const long want = s.frequency / kStreamBufferDivisor;
    s.scratch.resize(static_cast<size_t>(want * s.channels));
    long have = 0;
    // True after a seek back to the start with no frames read since. A second empty read then ends
    // the stream instead of seeking forever.
    bool wrappedEmpty = false;
    while (have < want && !s.eof)
    {
        const long got = readFrames(s.file, s.channels, s.frequency,
                                    s.scratch.data() + have * s.channels, want - have);
        if (got > 0)
        {
            have += got;
            wrappedEmpty = false;
            continue;
        }
        // The end, or damage: a loop starts again unless the start itself
        // gives nothing (then looping would spin for ever).
        if (got == 0 && s.loop && !wrappedEmpty && ov_pcm_seek(&s.file, 0) == 0)
        {
            wrappedEmpty = true;
            continue;
        }
        s.eof = true;
    }
    // Nothing was decoded, so the caller must not queue this buffer.
    if (have == 0)
        return false;
    // The final buffer may be shorter than want frames.
    alBufferData(buffer, s.format, s.scratch.data(), static_cast<ALsizei>(have * s.channels * 2),
                 s.frequency);
    return true;
}

void refillStream(Stream& s)
{
    // A held stream is skipped so a refill cannot restart a source the global pause stopped.
    if (!s.active || s.held)
        return;
    ALint processed = 0;
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    // Each played buffer is unqueued. It is refilled and requeued only while data remains, so
    // after eof the queue shrinks to zero as the tail plays.
    while (processed-- > 0)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(s.source, 1, &buffer);
        if (!s.eof && fillBuffer(s, buffer))
            alSourceQueueBuffers(s.source, 1, &buffer);
    }
    ALint queued = 0;
    alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
    const ALint state = sourceState(s.source);
    // A stopped source with buffers still queued has underrun; with none queued, the stream is
    // done and refills skip it from then on.
    if (state == AL_STOPPED || state == AL_INITIAL)
    {
        if (queued > 0)
            alSourcePlay(s.source); // it ran dry before the refill came: go on
        else
            s.active = false; // played to its end
    }
}

// The caller holds the mutex.
void refillAll(Device& d)
{
    for (auto& entry : d.streams)
        refillStream(*entry.second);
}

// Holds the lock except inside wait_for, which releases it while sleeping so game-thread calls can
// run. Returns once quit is seen.
void refillLoop(Device* d)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    while (!d->quit)
    {
        d->wake.wait_for(lock, kRefillPeriod, [d] { return d->quit; });
        if (!d->quit)
            refillAll(*d);
    }
}

// The source is stopped first because OpenAL only lets AL_BUFFER change on a stopped or initial
// source.
void resetSource(ALuint source)
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0); // unqueues every buffer
}

// The queue is emptied before the buffers are deleted, because queued buffers cannot be deleted.
// The caller erases the Stream itself.
void freeStream(Stream& s)
{
    resetSource(s.source);
    alDeleteSources(1, &s.source);
    alDeleteBuffers(kStreamBuffers, s.buffers);
    if (s.fileOpen)
        ov_clear(&s.file);
    s.fileOpen = false;
}

// Every voice's source is removed before the buffer is deleted, because a buffer still attached to
// a source cannot be deleted. The caller erases the Sample from samples.
void freeSample(Device& d, Sample& sample)
{
    for (Handle h : sample.channels)
    {
        auto it = d.channels.find(h);
        if (it == d.channels.end())
            continue;
        resetSource(it->second.source);
        alDeleteSources(1, &it->second.source);
        d.channels.erase(it);
    }
    sample.channels.clear();
    alDeleteBuffers(1, &sample.buffer);
}

// Takes ownership of device: on failure it closes it, on success it stores it with a current
// context and starts the refill thread. gDevice is set before the thread starts. The atexit
// registration happens at most once per process, even across repeated init and shutdown.
bool openDevice(ALCdevice* device, const ALCint* attributes, bool loopback, int outputChannels)
{
    if (!device)
        return fail(ERROR_DRIVER);
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context))
    {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return fail(ERROR_DRIVER);
    }
    Device* d = new Device();
    d->device = device;
    d->context = context;
    d->outputChannels = outputChannels;
    if (loopback)
        d->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    d->directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    gDevice = d;
    d->refiller = std::thread(refillLoop, d);

    // A device left open at exit would be torn down by the library while our
    // thread still uses it; closing it first is always safe.
    static bool atExitRegistered = false;
    if (!atExitRegistered)
    {
        std::atexit(shutdown);
        atExitRegistered = true;
    }
    return succeed();
}

// More voices than the 255 sound slots can ask for, besides the streams.
const ALCint kMonoSources = 256;
// Stereo voices are counted apart from mono ones by OpenAL, so streams and stereo samples draw on
// this pool.
const ALCint kStereoSources = 64;
} // namespace

// ---------------------------------------------------------------- device
bool init(int frequency)
{
    // A second init fails without touching the open device.
    if (gDevice)
        return fail(ERROR_ALREADY);
    const ALCint attributes[] = {ALC_FREQUENCY,      frequency,      ALC_MONO_SOURCES, kMonoSources,
                                 ALC_STEREO_SOURCES, kStereoSources, 0};
    // Opens the default output device. The stereo count passed here is only read by loopback
    // rendering.
    return openDevice(alcOpenDevice(nullptr), attributes, false, 2);
}

bool initLoopback(int frequency, int outputChannels)
{
    if (gDevice)
        return fail(ERROR_ALREADY);
    // Loopback output is limited to mono or stereo signed 16-bit.
    if (outputChannels != 1 && outputChannels != 2)
        return fail(ERROR_FORMAT);
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return fail(ERROR_DRIVER);
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openLoopback)
        return fail(ERROR_DRIVER);
    // A loopback device must be given its full format: rate, channel layout and sample type.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 frequency,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 outputChannels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_MONO_SOURCES,
                                 kMonoSources,
                                 ALC_STEREO_SOURCES,
                                 kStereoSources,
                                 0};
    return openDevice(openLoopback(nullptr), attributes, true, outputChannels);
}

// out must hold frames * outputChannels int16 values. The lock is held for the whole call, so the
// refill thread cannot interleave. Streams are refilled before each chunk, and 1024 frames is far
// below one buffer, so queues never run dry. For example, 2500 frames renders as 1024, 1024 and
// 452. Zero frames does nothing.
bool renderLoopback(int16_t* out, size_t frames)
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED);
    Device& d = *gDevice;
    if (!d.render)
        return fail(ERROR_DRIVER);
    std::lock_guard<std::mutex> lock(d.mutex);
    while (frames > 0)
    {
        const size_t n = std::min(frames, kRenderChunk);
        refillAll(d);
        d.render(d.device, out, static_cast<ALCsizei>(n));
        out += n * static_cast<size_t>(d.outputChannels);
        frames -= n;
    }
    return true;
}

void shutdown()
{
    // Also runs from atexit. Setting gDevice to null makes a second call do nothing.
    Device* d = gDevice;
    if (!d)
        return;
    {
        // quit is set under the lock and the thread joined before anything it touches is freed.
        std::lock_guard<std::mutex> lock(d->mutex);
        d->quit = true;
    }
    d->wake.notify_all();
    d->refiller.join();
    for (auto& entry : d->streams)
        freeStream(*entry.second);
    for (auto& entry : d->samples)
        freeSample(*d, *entry.second);
    d->streams.clear();
    d->samples.clear();
    // The context is released before it is destroyed, and the device is closed last.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d->context);
    alcCloseDevice(d->device);
    gDevice = nullptr;
    delete d;
}

bool isInitialised()
{
    return gDevice != nullptr;
}

ErrorCode lastError()
{
    return gError;
}

bool pause()
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED);
    Device& d = *gDevice;
    std::lock_guard<std::mutex> lock(d.mutex);
    // A repeated pause changes nothing. Only playing sample voices are held, so stopped ones stay
    // stopped after start.
    if (!d.paused)
    {
        d.paused = true;
        for (auto& entry : d.channels)
            if (sourceState(entry.second.source) == AL_PLAYING)
            {
                alSourcePause(entry.second.source);
                entry.second.held = true;
            }
        for (auto& entry : d.streams)
        {
            Stream& s = *entry.second;
            // An active stream is held even if an underrun has briefly stopped its source; start
            // refills and plays it.
            if (s.active && !s.held)
            {
                alSourcePause(s.source);
                s.held = true;
            }
        }
    }
    return succeed();
}

bool start()
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED);
    Device& d = *gDevice;
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.paused)
    {
        d.paused = false;
        for (auto& entry : d.channels)
            if (entry.second.held)
            {
                alSourcePlay(entry.second.source);
                entry.second.held = false;
            }
        for (auto& entry : d.streams)
            if (entry.second->held)
            {
                // held is cleared first because refillStream skips held streams; the refill swaps
                // out buffers played before the pause.
                entry.second->held = false;
                refillStream(*entry.second);
                alSourcePlay(entry.second->source);
            }
    }
    return succeed();
}

// ---------------------------------------------------------------- samples
Handle sampleLoad(const void* data, size_t length, int maxPlaybacks)
{
    // No device, or empty input, returns handle 0 with the error set.
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED), 0;
    if (!data || length == 0)
        return fail(ERROR_FORMAT), 0;
    // Decoding needs no lock: nothing shared is touched until the end.
    MemoryFile memory = {static_cast<const uint8_t*>(data), length, 0};
    // No close callback: the bytes belong to the caller.
    ov_callbacks callbacks = {memoryRead, memorySeek, nullptr, memoryTell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&memory, &vf, nullptr, 0, callbacks) != 0)
        return fail(ERROR_FORMAT), 0;
    std::unique_ptr<Sample> sample(new Sample());
    vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const int frequency = info ? static_cast<int>(info->rate) : 0;
    // Only mono or stereo files with a positive rate are kept.
    bool ok = (channels == 1 || channels == 2) && frequency > 0;
    if (ok)
    {
        const long chunk = 4096;
        long frames = 0;
        // Grows pcm by 4096 frames per round; a short read means the end. For example, 10000 mono
        // frames reads 4096, 4096 and 1808, then trims pcm to 10000 values.
        for (;;)
        {
            sample->pcm.resize(static_cast<size_t>((frames + chunk) * channels));
            const long got =
                readFrames(vf, channels, frequency, sample->pcm.data() + frames * channels, chunk);
            if (got < 0)
            {
                ok = false;
                break;
            }
            frames += got;
            if (got < chunk)
                break;
        }
        sample->pcm.resize(static_cast<size_t>(frames * channels));
        // A file that decodes to no frames is rejected.
        ok = ok && frames > 0;
    }
    ov_clear(&vf);
    if (!ok)
        return fail(ERROR_FORMAT), 0;

    sample->info.frequency = frequency;
    sample->info.channels = channels;
    sample->info.bitsPerSample = 16;
    sample->info.isFloat = false;
    sample->info.lengthBytes = static_cast<uint32_t>(sample->pcm.size() * 2);
    sample->maxPlaybacks = std::max(1, maxPlaybacks);

    Device& d = *gDevice;
    std::lock_guard<std::mutex> lock(d.mutex);
    // Clears any earlier OpenAL error so only this buffer's errors are checked.
    alGetError();
    alGenBuffers(1, &sample->buffer);
    if (alGetError() != AL_NO_ERROR)
        return fail(ERROR_MEMORY), 0;
    alBufferData(sample->buffer, formatFor(channels), sample->pcm.data(),
                 static_cast<ALsizei>(sample->info.lengthBytes), frequency);
    if (alGetError() != AL_NO_ERROR)
    {
        alDeleteBuffers(1, &sample->buffer);
        return fail(ERROR_MEMORY), 0;
    }
    // The handle is issued only after the buffer is filled, so a failure leaves no entry; the
    // unique_ptr frees the Sample.
    const Handle h = newHandle(d);
    d.samples[h] = std::move(sample);
    gError = ERROR_NONE;
    return h;
}

namespace
{
// The opening of every call on a sample: the device, its lock, the sample.
// Null (with the error set) when there is no device or no such sample.
Sample* lockSample(Handle handle, std::unique_lock<std::mutex>& lock)
{
    // On return the lock is held even if the handle is unknown. It is released when the caller's
    // lock goes out of scope.
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED), nullptr;
    lock = std::unique_lock<std::mutex>(gDevice->mutex);
    auto it = gDevice->samples.find(handle);
    if (it == gDevice->samples.end())
        return fail(ERROR_HANDLE), nullptr;
    return it->second.get();
}
} // namespace

bool sampleGetInfo(Handle handle, SampleInfo& info)
{
    std::unique_lock<std::mutex> lock;
    Sample* sample = lockSample(handle, lock);
    if (!sample)
        return false;
    info = sample->info;
    return succeed();
}

bool sampleGetData(Handle handle, std::vector<uint8_t>& bytes)
{
    std::unique_lock<std::mutex> lock;
    Sample* sample = lockSample(handle, lock);
    if (!sample)
        return false;
    const std::vector<int16_t>& pcm = sample->pcm;
    // Two bytes per int16 value, in the machine's byte order.
    bytes.resize(pcm.size() * 2);
    if (!pcm.empty())
        std::memcpy(bytes.data(), pcm.data(), bytes.size());
    return succeed();
}

Handle sampleGetChannel(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Sample* found = lockSample(handle, lock);
    if (!found)
        return 0;
    Device& d = *gDevice;
    Sample& sample = *found;
    SampleChannel channel;
    channel.sample = handle;
    // With maxPlaybacks 2 and voices {5, 9}, a third call stops voice 5 and erases handle 5. It
    // then gives voice 5's source, buffer still attached, to a new handle; afterwards 5 reports
    // ERROR_HANDLE.
    if (static_cast<int>(sample.channels.size()) >= sample.maxPlaybacks)
    {
        // Every allowed playback is taken: the oldest one gives up its voice.
        auto oldest = d.channels.find(sample.channels.front());
        channel.source = oldest->second.source;
        alSourceStop(channel.source);
        d.channels.erase(oldest);
        sample.channels.erase(sample.channels.begin());
    }
    else
    {
        if (!makeSource(d, channel.source))
            return fail(ERROR_MEMORY), 0;
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(sample.buffer));
    }
    // A reused source keeps the old voice's gain and looping, so both are reset. The voice is not
    // started; channelPlay does that.
    alSourcef(channel.source, AL_GAIN, 1.0f);
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    const Handle h = newHandle(d);
    d.channels[h] = channel;
    sample.channels.push_back(h);
    gError = ERROR_NONE;
    return h;
}

bool sampleStop(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Sample* sample = lockSample(handle, lock);
    if (!sample)
        return false;
    // Voices stop but stay allocated, so their handles can play again. Clearing held keeps start
    // from resuming them.
    for (Handle h : sample->channels)
    {
        SampleChannel& channel = gDevice->channels[h];
        alSourceStop(channel.source);
        channel.held = false;
    }
    return succeed();
}

bool sampleFree(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Sample* sample = lockSample(handle, lock);
    if (!sample)
        return false;
    // Every channel handle of this sample becomes invalid.
    freeSample(*gDevice, *sample);
    gDevice->samples.erase(handle);
    return succeed();
}

// ---------------------------------------------------------------- streams
Handle streamCreateFile(const std::string& path)
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED), 0;
    // Opened in binary mode; the handle returned is also the stream's channel handle for
    // lockVoice.
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return fail(ERROR_FILE_OPEN), 0;
    std::unique_ptr<Stream> s(new Stream());
    // If opening fails, the file has not been taken over and is closed here.
    if (ov_open_callbacks(file, &s->file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0)
    {
        std::fclose(file);
        return fail(ERROR_FORMAT), 0;
    }
    s->fileOpen = true; // the decoder owns the file from here
    vorbis_info* info = ov_info(&s->file, -1);
    s->channels = info ? info->channels : 0;
    s->frequency = info ? static_cast<int>(info->rate) : 0;
    if ((s->channels != 1 && s->channels != 2) || s->frequency <= 0)
    {
        // With OV_CALLBACKS_DEFAULT, ov_clear also closes the file.
        ov_clear(&s->file);
        return fail(ERROR_FORMAT), 0;
    }
    s->format = formatFor(s->channels);

    Device& d = *gDevice;
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!makeSource(d, s->source))
    {
        ov_clear(&s->file);
        return fail(ERROR_MEMORY), 0;
    }
    alGetError();
    // Errors are cleared first so the check covers only this generation.
    alGenBuffers(kStreamBuffers, s->buffers);
    if (alGetError() != AL_NO_ERROR)
    {
        alDeleteSources(1, &s->source);
        ov_clear(&s->file);
        return fail(ERROR_MEMORY), 0;
    }
    const Handle h = newHandle(d);
    d.streams[h] = std::move(s);
    gError = ERROR_NONE;
    return h;
}

bool streamFree(Handle handle)
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED);
    Device& d = *gDevice;
    std::lock_guard<std::mutex> lock(d.mutex);
    auto it = d.streams.find(handle);
    if (it == d.streams.end())
        return fail(ERROR_HANDLE);
    // The queue is emptied, the source and buffers deleted and the file closed before the entry
    // goes.
    freeStream(*it->second);
    d.streams.erase(it);
    return succeed();
}

// ---------------------------------------------------------------- channels
namespace
{
// The voice behind a channel handle: a sample's channel or a stream.
struct Voice
{
    // lockVoice sets exactly one of these; source() relies on that.
    SampleChannel* channel = nullptr;
    Stream* stream = nullptr;
    ALuint source() const { return channel ? channel->source : stream->source; }
};

// The opening of every call on a channel: the device, its lock, the voice.
// False (with the error set) when there is no device or no such channel.
bool lockVoice(Handle handle, std::unique_lock<std::mutex>& lock, Voice& voice)
{
    if (!gDevice)
        return fail(ERROR_NOT_INITIALISED);
    Device& d = *gDevice;
    lock = std::unique_lock<std::mutex>(d.mutex);
    // Channels are searched before streams.
    auto c = d.channels.find(handle);
    if (c != d.channels.end())
    {
        voice.channel = &c->second;
        return true;
    }
    auto s = d.streams.find(handle);
    if (s != d.streams.end())
    {
        voice.stream = s->second.get();
        return true;
    }
    return fail(ERROR_HANDLE);
}
} // namespace

bool channelPlay(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Voice voice;
    if (!lockVoice(handle, lock, voice))
        return false;
    if (voice.channel)
    {
        // Rewinding restarts a voice from the beginning even if it is playing.
        alSourceRewind(voice.channel->source);
        // During a global pause the voice is marked held, so start begins it.
        voice.channel->held = gDevice->paused;
        if (!gDevice->paused)
            alSourcePlay(voice.channel->source);
    }
    else
    {
        Stream& s = *voice.stream;
        // The stream restarts from its first frame with an empty queue. A short file may fill
        // fewer than four buffers before eof.
        resetSource(s.source);
        ov_pcm_seek(&s.file, 0);
        s.eof = false;
        int queued = 0;
        for (int i = 0; i < kStreamBuffers && !s.eof; ++i)
            if (fillBuffer(s, s.buffers[i]))
            {
                alSourceQueueBuffers(s.source, 1, &s.buffers[i]);
                ++queued;
            }
        // A file yielding no frames leaves the stream inactive and silent.
        s.active = queued > 0;
        s.held = s.active && gDevice->paused;
        if (s.active && !s.held)
            alSourcePlay(s.source);
    }
    return succeed();
}

bool channelStop(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Voice voice;
    if (!lockVoice(handle, lock, voice))
        return false;
    if (voice.channel)
    {
        // The voice keeps its source, so it can be played again.
        alSourceStop(voice.channel->source);
        voice.channel->held = false;
    }
    else
    {
        // The queue is emptied and the stream marked inactive, so refills skip it until
        // channelPlay.
        resetSource(voice.stream->source);
        voice.stream->active = false;
        voice.stream->held = false;
    }
    return succeed();
}

bool channelSetLoop(Handle handle, bool loop)
{
    std::unique_lock<std::mutex> lock;
    Voice voice;
    if (!lockVoice(handle, lock, voice))
        return false;
    if (voice.channel)
        alSourcei(voice.channel->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    else
    {
        Stream& s = *voice.stream;
        // A stream whose end is already queued goes on from its start.
        if (loop && !s.loop && s.active && s.eof && ov_pcm_seek(&s.file, 0) == 0)
            s.eof = false;
        s.loop = loop;
    }
    return succeed();
}

bool channelSetVolume(Handle handle, float volume)
{
    std::unique_lock<std::mutex> lock;
    Voice voice;
    if (!lockVoice(handle, lock, voice))
        return false;
    // Clamped to 0..1: 1.5 becomes 1, and -2 or NaN becomes 0.
    if (!(volume > 0.0f)) // NaN too
        volume = 0.0f;
    alSourcef(voice.source(), AL_GAIN, std::min(volume, 1.0f));
    return succeed();
}

ChannelState channelIsActive(Handle handle)
{
    std::unique_lock<std::mutex> lock;
    Voice voice;
    // An unknown handle reads as stopped with ERROR_HANDLE set.
    if (!lockVoice(handle, lock, voice))
        return CHANNEL_STOPPED;
    gError = ERROR_NONE;
    const ALint state = sourceState(voice.source());
    if (voice.channel)
    {
        // A held voice counts as paused even though its source may not have started yet.
        if (voice.channel->held || state == AL_PAUSED)
            return CHANNEL_PAUSED;
        return state == AL_PLAYING ? CHANNEL_PLAYING : CHANNEL_STOPPED;
    }
    Stream& s = *voice.stream;
    if (!s.active)
        return CHANNEL_STOPPED;
    if (s.held || state == AL_PAUSED)
        return CHANNEL_PAUSED;
    // A stopped source whose data is not all queued has only underrun, and a refill will restart
    // it, so it still counts as playing. Once eof is reached and every queued buffer has played
    // (for example, 2 processed of 2 queued), the stream is finished now, without waiting for the
    // refill thread.
    if (state != AL_PLAYING && s.eof)
    {
        ALint processed = 0, queued = 0;
        alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
        alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
        if (processed >= queued)
        {
            s.active = false;
            return CHANNEL_STOPPED;
        }
    }
    return CHANNEL_PLAYING;
}
} // namespace SoundDevice
