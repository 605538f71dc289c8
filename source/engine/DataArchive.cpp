/*
 * Serves OGRE the resources of a packed "Data" file. load() reads the little-endian index through
 * IndexReader, checks each entry against the file's size and deflate's expansion bound, and keeps
 * the first entry of each case-folded name, reached through the name-to-slot map mIndex. open()
 * returns a CDataArchiveStream. That stream reads the entry's bytes at mDataStart plus its offset
 * and inflates them with zlib when the packed and stored sizes differ. It holds them in a buffer
 * from the process-wide CDecompressBufferPool and gives the buffer back on close. The factory
 * makes and deletes archives of the type "Data".
 */
#include "DataArchive.h"

#include "Log.h"
#include "platform/Platform.h"

#include <OgreException.h>
#include <OgreStringVector.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const kArchiveType = "Data";
// In bytes. A buffer larger than this is handled as the pool's single spare, and once all buffers
// besides that spare exceed this total, a buffer given back is freed rather than kept.
const size_t kPoolCap = 1024 * 1024;
const size_t kHeaderBytes = 10;
// Ten opaque bytes, then the entry count and mHeaderWord: 18 bytes before the index.
const uint64_t kHeaderSize = kHeaderBytes + 8;
// The smallest index entry: four size words and two length words with empty names. A 1000-byte
// file can hold at most (1000 - 18) / 24 = 40 entries.
const uint64_t kMinIndexEntrySize = 6 * 4;
// Names and paths of resources are short; a longer length is damage.
const uint32_t kMaxNameLength = 4096;
// deflate cannot expand data by more than this factor when inflated.
const uint64_t kMaxInflateRatio = 1032;
const char* const kBaseMaterial = "00_base.material";

// Names compare without regard to letter case, as on the file system the
// packs were made on, whatever the C locale says.
std::string lowerCase(const std::string& text)
{
    return Platform::foldCase(text);
}

// Little-endian: the bytes 01 02 00 00 give 0x201 = 513.
uint32_t wordFrom(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Sequential reads of the index through positioned reads in large chunks.
class IndexReader
{
public:
    // The window is 64 KiB, or the file's size when smaller, and at least one byte, so an empty
    // file still has a buffer to read into.
    explicit IndexReader(const Platform::CReadOnlyFile& file)
        : mFile(file), mBuffer(static_cast<size_t>(std::min<uint64_t>(64 * 1024, std::max<uint64_t>(file.size(), 1))))
    {
    }

    uint64_t position() const { return mPos; }

    // Copies from the buffered window while mPos lies inside it, else refills the window from
    // mPos. It is false once readAt yields nothing, with the bytes already copied kept and mPos
    // advanced past them.
    bool read(void* out, size_t count)
    {
        unsigned char* dest = static_cast<unsigned char*>(out);
        while (count > 0)
        {
            if (mPos >= mBufferStart && mPos < mBufferStart + mBufferLength)
            {
                const size_t offset = static_cast<size_t>(mPos - mBufferStart);
                const size_t n = std::min(count, mBufferLength - offset);
                std::memcpy(dest, mBuffer.data() + offset, n);
                dest += n;
                count -= n;
                mPos += n;
                continue;
            }
            mBufferStart = mPos;
            mBufferLength = mFile.readAt(mPos, mBuffer.data(), mBuffer.size());
            if (mBufferLength == 0)
                return false;
        }
        return true;
    }

    bool readWord(uint32_t& value)
    {
        unsigned char bytes[4];
        if (!read(bytes, 4))
            return false;
        value = wordFrom(bytes);
        return true;
    }

    // A name or path: its length, then its bytes; a zero byte ends it early.
    bool readName(std::string& text, uint32_t& length, uint64_t fileSize)
    {
        // The length is checked against the file's remaining bytes before any allocation, so a
        // damaged length of 5000 (over 4096) or one running past the end fails here.
        if (!readWord(length) || length > kMaxNameLength || mPos + length > fileSize)
            return false;
        text.assign(length, '\0');
        if (length > 0 && !read(&text[0], length))
            return false;
        // All bytes of the field are consumed, so the next field stays aligned, but the text stops
        // at its first zero: "abc\0de" of length 6 becomes "abc".
        text.resize(std::strlen(text.c_str()));
        return true;
    }

private:
    const Platform::CReadOnlyFile& mFile;
    std::vector<unsigned char> mBuffer;
    uint64_t mBufferStart = 0;
    size_t mBufferLength = 0;
    uint64_t mPos = 0;
};
} // namespace

// ---------------------------------------------------------------------------
// CDecompressBufferPool

CDecompressBufferPool::CDecompressBufferPool(size_t cap) : mCap(cap) {}

CDecompressBufferPool::~CDecompressBufferPool()
{
    for (Entry& entry : mEntries)
        std::free(entry.buffer);
}

CDecompressBufferPool& CDecompressBufferPool::instance()
{
    // Made on the first call and never deleted, so its destructor never runs and the pool stays
    // usable however late a stream is closed.
    static CDecompressBufferPool* pool = new CDecompressBufferPool(kPoolCap);
    return *pool;
}

unsigned char* CDecompressBufferPool::acquire(size_t size)
{
    // A size of 0 still gets a one-byte buffer, so a null return always means a failed allocation.
    const size_t wanted = std::max<size_t>(size, 1);
    // The smallest free buffer that is large enough; else the first free
    // entry, whose buffer is replaced by one of the wanted size.
    Entry* best = nullptr;
    Entry* firstFree = nullptr;
    for (Entry& entry : mEntries)
    {
        if (entry.inUse)
            continue;
        if (!firstFree)
            firstFree = &entry;
        // Best fit: with free buffers of 100, 40 and 300 bytes, a request for 80 takes the 100. A
        // request for 500 takes the first free entry (the 100) and replaces its buffer.
        if (entry.buffer && entry.size >= wanted && (!best || entry.size < best->size))
            best = &entry;
    }
    Entry* chosen = best ? best : firstFree;
    if (!chosen)
    {
        mEntries.emplace_back();
        chosen = &mEntries.back();
    }
    if (!chosen->buffer || chosen->size < wanted)
    {
        std::free(chosen->buffer);
        chosen->buffer = static_cast<unsigned char*>(std::malloc(wanted));
        chosen->size = chosen->buffer ? wanted : 0;
        // On failure the entry is left empty and not in use, so a later request can fill it.
        if (!chosen->buffer)
            return nullptr;
    }
    chosen->inUse = 1;
    return chosen->buffer;
}

// Finds the entry by buffer address; an address the pool never handed out is ignored.
void CDecompressBufferPool::release(unsigned char* buffer)
{
    if (!buffer)
        return;
    for (Entry& entry : mEntries)
    {
        if (entry.buffer != buffer)
            continue;
        entry.inUse = 0;
        if (entry.size > mCap)
        {
            // A buffer larger than the whole pool is kept as the one spare
            // (the larger of two), so that a run of large entries does not
            // allocate and free a buffer for each.
            for (Entry& other : mEntries)
                if (&other != &entry && !other.inUse && other.size > mCap)
                {
                    // With free spares of 2 MB and 3 MB, the 2 MB one is freed and its entry
                    // emptied.
                    Entry& smaller = other.size < entry.size ? other : entry;
                    std::free(smaller.buffer);
                    smaller = Entry();
                    break;
                }
            return;
        }
        // In-use buffers count toward the total too: with a 1 MB cap, 600 KB in use and 500 KB
        // given back, 1.1 MB exceeds the cap and the returned buffer is freed.
        if (totalSize() - spareSize() > mCap)
        {
            std::free(entry.buffer);
            // The entry stays in the vector, empty, for acquire() to refill.
            entry = Entry();
        }
        return;
    }
}

// The first free buffer over the cap; release() leaves at most one such buffer free.
size_t CDecompressBufferPool::spareSize() const
{
    for (const Entry& entry : mEntries)
        if (!entry.inUse && entry.size > mCap)
            return entry.size;
    return 0;
}

// Frees every free buffer but keeps those in use, so an open stream can still release its buffer
// later.
void CDecompressBufferPool::clear()
{
    std::vector<Entry> kept;
    for (Entry& entry : mEntries)
    {
        if (entry.inUse)
            kept.push_back(entry);
        else
            std::free(entry.buffer);
    }
    mEntries.swap(kept);
}

size_t CDecompressBufferPool::totalSize() const
{
    size_t total = 0;
    for (const Entry& entry : mEntries)
        total += entry.size;
    return total;
}

size_t CDecompressBufferPool::freeBufferCount() const
{
    size_t count = 0;
    for (const Entry& entry : mEntries)
        if (!entry.inUse && entry.buffer)
            ++count;
    return count;
}

size_t CDecompressBufferPool::inUseCount() const
{
    size_t count = 0;
    for (const Entry& entry : mEntries)
        if (entry.inUse)
            ++count;
    return count;
}

// ---------------------------------------------------------------------------
// CDataArchiveStream

CDataArchiveStream::CDataArchiveStream(const Platform::CReadOnlyFile& pack, uint64_t position,
                                       const DataArchiveEntry& entry)
    : Ogre::DataStream(entry.name)
{
    // Stored entries are read straight into the output buffer. Packed ones go through a second
    // pool buffer that is given back as soon as inflating ends.
    mSize = entry.size;
    CDecompressBufferPool& pool = CDecompressBufferPool::instance();
    unsigned char* data = pool.acquire(entry.size);
    const char* failure = nullptr;
    if (!data)
        failure = "out of memory";
    else if (entry.packedSize == entry.size)
    {
        if (pack.readAt(position, data, entry.size) != entry.size)
            failure = "read error";
    }
    else
    {
        unsigned char* packed = pool.acquire(entry.packedSize);
        if (!packed)
            failure = "out of memory";
        else if (pack.readAt(position, packed, entry.packedSize) != entry.packedSize)
            failure = "read error";
        else
        {
            uLongf length = entry.size;
            const int result = uncompress(data, &length, packed, entry.packedSize);
            // Inflating to fewer bytes than the index claims also counts as damage, since the
            // stream would otherwise serve stale bytes from a reused buffer.
            if (result != Z_OK || length != entry.size)
            {
                Log::print("ERROR: Zlib decompress error on file %s", entry.name.c_str());
                failure = "zlib decompress error";
            }
        }
        pool.release(packed);
    }
    if (failure)
    {
        pool.release(data);
        // A damaged resource must not be served as if it were whole: the
        // resource load that asked for it reports the exception.
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE,
                    std::string(failure) + " on file " + entry.name + " of a Data archive",
                    "CDataArchiveStream::CDataArchiveStream");
    }
    // The stream owns this pool buffer until close().
    mData = data;
    mPos = data;
    mEnd = data + entry.size;
    mLoaded = true;
}

CDataArchiveStream::~CDataArchiveStream()
{
    close();
}

size_t CDataArchiveStream::read(void* buf, size_t count)
{
    // At most the bytes left, so 0 at the end.
    const size_t n = std::min(count, static_cast<size_t>(mEnd - mPos));
    if (n > 0)
    {
        std::memcpy(buf, mPos, n);
        mPos += n;
    }
    return n;
}

// Stops at a delimiter, at maxCount or at the end; the delimiter is consumed, not stored. buf
// needs maxCount + 1 bytes for the terminator. "ab\r\ncd" with delimiter "\n" yields "ab" and
// leaves the position on 'c'.
size_t CDataArchiveStream::readLine(char* buf, size_t maxCount, const Ogre::String& delim)
{
    const bool dropCr = delim.find('\n') != Ogre::String::npos;
    size_t length = 0;
    while (length < maxCount && mPos < mEnd)
    {
        const char c = static_cast<char>(*mPos);
        if (delim.find(c) != Ogre::String::npos)
        {
            if (dropCr && length > 0 && buf[length - 1] == '\r')
                --length;
            ++mPos;
            break;
        }
        buf[length++] = c;
        ++mPos;
    }
    buf[length] = '\0';
    return length;
}

size_t CDataArchiveStream::skipLine(const Ogre::String& delim)
{
    size_t skipped = 0;
    while (mPos < mEnd)
    {
        ++skipped;
        // The delimiter itself is counted in the bytes skipped.
        if (delim.find(static_cast<char>(*mPos++)) != Ogre::String::npos)
            break;
    }
    return skipped;
}

void CDataArchiveStream::skip(long count)
{
    // Kept inside the data: a position outside it would be read from.
    const long before = static_cast<long>(mPos - mData);
    const long after = static_cast<long>(mEnd - mPos);
    // At position 10 of 50, skip(-20) moves to 0 and skip(100) moves to 50.
    count = std::max(-before, std::min(count, after));
    mPos += count;
}

void CDataArchiveStream::seek(size_t pos)
{
    // A position past the end lands on the end.
    mPos = mData + std::min(pos, static_cast<size_t>(mEnd - mData));
}

size_t CDataArchiveStream::tell() const
{
    return static_cast<size_t>(mPos - mData);
}

bool CDataArchiveStream::eof() const
{
    return mPos >= mEnd;
}

// Safe to call twice; the destructor calls it after any explicit close.
void CDataArchiveStream::close()
{
    if (!mData)
        return;
    CDecompressBufferPool::instance().release(mData);
    mData = mPos = mEnd = nullptr;
    mLoaded = false;
}

// ---------------------------------------------------------------------------
// CDataArchive

bool CDataArchive::sLoadLog = false;

CDataArchive::CDataArchive(const Ogre::String& name, const Ogre::String& type) : Ogre::Archive(name, type) {}

CDataArchive::~CDataArchive()
{
    unload();
}

void CDataArchive::load()
{
    unload();
    // Set before any failure, so an archive that cannot be read is loaded and empty, and unload()
    // still runs for it.
    mLoaded = true;
    mEntryCount = 0;
    mDataStart = 0;
    Log::print("\n\nUse file stream");

    std::string error;
    if (!mFile.open(mName, &error))
    {
        Log::print("\nERROR: Can't open the Data archive %s (%s); it stays empty\n", mName.c_str(), error.c_str());
        return;
    }
    const uint64_t fileSize = mFile.size();
    IndexReader reader(mFile);
    unsigned char header[kHeaderBytes];
    uint32_t count = 0;
    if (!reader.read(header, sizeof(header)) || !reader.readWord(count) || !reader.readWord(mHeaderWord))
    {
        Log::print("\nERROR: The Data archive %s is too short for its header; it stays empty\n", mName.c_str());
        return;
    }
    // Taken as signed: a count with its high bit set is negative and leaves the archive empty, as
    // does 0.
    const int32_t signedCount = static_cast<int32_t>(count);
    if (signedCount <= 0)
        return;
    // The header read succeeded, so the file has at least 18 bytes and the subtraction cannot
    // wrap.
    if (static_cast<uint64_t>(signedCount) > (fileSize - kHeaderSize) / kMinIndexEntrySize)
    {
        Log::print("\nERROR: The Data archive %s claims %d entries, more than its %llu bytes can hold; it stays "
                   "empty\n",
                   mName.c_str(), signedCount, static_cast<unsigned long long>(fileSize));
        return;
    }

    std::vector<DataArchiveEntry> entries;
    std::vector<uint64_t> offsets;
    uint64_t running = 0;
    for (int32_t i = 0; i < signedCount; ++i)
    {
        DataArchiveEntry entry;
        uint32_t nameLength = 0, pathLength = 0;
        if (!reader.readWord(entry.size) || !reader.readWord(entry.packedSize) || !reader.readWord(entry.spare1) ||
            !reader.readWord(entry.spare2) || !reader.readName(entry.name, nameLength, fileSize) ||
            !reader.readName(entry.path, pathLength, fileSize))
        {
            Log::print("\nERROR: The index of the Data archive %s is damaged at entry %d of %d; the archive stays "
                       "empty\n",
                       mName.c_str(), i, signedCount);
            return;
        }
        // A packed size of 0 marks an entry stored as is.
        if (entry.packedSize == 0)
            entry.packedSize = entry.size;
        entry.name = lowerCase(entry.name);
        entry.path = lowerCase(entry.path);
        offsets.push_back(running);
        // Each entry's packed bytes are followed by four more bytes. Packed sizes 100 and 50 give
        // offsets 0 and 104 from mDataStart, the first byte after the index.
        running += static_cast<uint64_t>(entry.packedSize) + 4;
        entries.push_back(std::move(entry));
    }
    mDataStart = reader.position();
    mEntryCount = count;

    for (size_t i = 0; i < entries.size(); ++i)
    {
        DataArchiveEntry& entry = entries[i];
        const uint64_t start = mDataStart + offsets[i];
        const bool compressed = entry.packedSize != entry.size;
        // The data must end inside the file and its offset must fit 32 bits. A packed entry of 10
        // bytes may claim at most 10 × 1032 + 64 = 10384 bytes.
        if (start + entry.packedSize > fileSize || offsets[i] > 0xFFFFFFFFu ||
            (compressed && entry.size > static_cast<uint64_t>(entry.packedSize) * kMaxInflateRatio + 64))
        {
            Log::print("\nERROR: The entry %s of the Data archive %s lies outside the file or claims too many "
                       "bytes; it is left out\n",
                       entry.name.c_str(), mName.c_str());
            continue;
        }
        entry.offset = static_cast<uint32_t>(offsets[i]);
        // Names are compared after case folding, so "A.mesh" and "a.mesh" collide.
        if (mIndex.count(entry.name))
            continue; // the first of two equal names wins
        mIndex.emplace(entry.name, mEntries.size());
        mEntries.push_back(std::move(entry));
    }
}

void CDataArchive::unload()
{
    if (!mLoaded)
        return;
    // The pool is shared by every archive, so this frees the idle buffers of all of them; buffers
    // still in use are kept.
    CDecompressBufferPool::instance().clear();
    mFile.close();
    mIndex.clear();
    mEntries.clear();
    mEntryCount = 0;
    mLoaded = false;
}

const DataArchiveEntry* CDataArchive::lookUp(const Ogre::String& filename) const
{
    // The name is folded the same way as at load, so any letter case finds the entry.
    auto it = mIndex.find(lowerCase(filename));
    return it == mIndex.end() ? nullptr : &mEntries[it->second];
}

Ogre::DataStreamPtr CDataArchive::open(const Ogre::String& filename, bool) const
{
    const DataArchiveEntry* entry = lookUp(filename);
    if (!entry)
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot find " + filename + " in the Data archive " + mName,
                    "CDataArchive::open");
    if (sLoadLog)
    {
        // Appends each opened name to "load.log", opening and closing the file on every call.
        if (FILE* log = std::fopen("load.log", "a+"))
        {
            std::fprintf(log, "%s\n", entry->name.c_str());
            std::fclose(log);
        }
    }
    // The stream reads and inflates the whole entry in its constructor and keeps no reference to
    // mFile afterwards.
    return std::make_shared<CDataArchiveStream>(mFile, mDataStart + entry->offset, *entry);
}

Ogre::FileInfo CDataArchive::fileInfo(const DataArchiveEntry& entry) const
{
    Ogre::FileInfo info;
    info.archive = this;
    info.filename = entry.name;
    info.basename = entry.name;
    info.path = entry.path;
    info.compressedSize = entry.packedSize;
    info.uncompressedSize = entry.size;
    return info;
}

Ogre::StringVectorPtr CDataArchive::list(bool, bool) const
{
    auto names = std::make_shared<Ogre::StringVector>();
    for (const DataArchiveEntry& entry : mEntries)
        names->push_back(entry.name);
    return names;
}

Ogre::FileInfoListPtr CDataArchive::listFileInfo(bool, bool) const
{
    auto infos = std::make_shared<Ogre::FileInfoList>();
    for (const DataArchiveEntry& entry : mEntries)
        infos->push_back(fileInfo(entry));
    return infos;
}

Ogre::StringVectorPtr CDataArchive::find(const Ogre::String& pattern, bool, bool) const
{
    auto names = std::make_shared<Ogre::StringVector>();
    const Ogre::String folded = lowerCase(pattern);
    for (const DataArchiveEntry& entry : mEntries)
        if (Ogre::StringUtil::match(entry.name, folded, false))
            names->push_back(entry.name);
    return names;
}

bool CDataArchive::exists(const Ogre::String& filename) const
{
    return lookUp(filename) != nullptr;
}

time_t CDataArchive::getModifiedTime(const Ogre::String&) const
{
    // Every entry reports 0.
    return 0;
}

Ogre::FileInfoListPtr CDataArchive::findFileInfo(const Ogre::String& pattern, bool, bool) const
{
    // The base materials come first: other material scripts refer to them.
    auto infos = std::make_shared<Ogre::FileInfoList>();
    const Ogre::String folded = lowerCase(pattern);
    for (const DataArchiveEntry& entry : mEntries)
    {
        if (!Ogre::StringUtil::match(entry.name, folded, false))
            continue;
        // Names are stored folded, so this matches the base material whatever its case in the
        // pack.
        if (entry.name == kBaseMaterial)
            infos->insert(infos->begin(), fileInfo(entry));
        else
            infos->push_back(fileInfo(entry));
    }
    return infos;
}

// ---------------------------------------------------------------------------
// CDataArchiveFactory

const Ogre::String& CDataArchiveFactory::getType() const
{
    static const Ogre::String type = kArchiveType;
    return type;
}

Ogre::Archive* CDataArchiveFactory::createInstance(const Ogre::String& name, bool)
{
    // The name is the pack file's path, opened by load().
    return new CDataArchive(name, kArchiveType);
}

void CDataArchiveFactory::destroyInstance(Ogre::Archive* archive)
{
    delete archive;
}
