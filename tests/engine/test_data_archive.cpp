// The "Data" archive: packs written by tq_packer, read through OGRE's
// resource API and directly; damaged packs; the stream and the buffer pool.
#include "Application.h"
#include "DataArchive.h"
#include "Log.h"
#include "ResourceNames.h"
#include "TestSupport.h"

#include <OgreArchiveManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace test_data_archive
{
// Fills size bytes from a linear congruential step on seed, each byte taking bits 16 to 23 of the
// new state. The same seed always gives the same bytes, so a test can rebuild the content it
// packed and compare against it.
std::string randomBytes(size_t size, uint32_t seed)
{
    std::string bytes(size, '\0');
    for (char& c : bytes)
    {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Builds numbered CRLF lines whose numbers cycle from 0 to 36, cut to exactly size bytes. The text
// repeats, so deflate shrinks it, and its length is exact for size checks.
std::string textOf(size_t size)
{
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += "material line " + std::to_string(i % 37) + "\r\n";
    text.resize(size);
    return text;
}

uint32_t wordAt(const std::string& bytes, size_t offset)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset;
    // Little-endian 32-bit read; p[3] is widened to uint32_t before the shift by 24 so that a high
    // bit does not land in the sign bit of int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void putWord(std::string& bytes, size_t offset, uint32_t value)
{
    // Writes value little-endian, the inverse of wordAt, to patch index fields in place.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

class DataArchive : public ::testing::Test
{
protected:
    // Runs tq_packer in the test's folder.
    void pack(const std::string& arguments)
    {
        // TQ_BIN_DIR holds the built tools; a non-zero exit from the packer fails the test at
        // once.
        const std::string command = std::string(TQ_BIN_DIR) + "/tq_packer " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void write(const std::string& name, const std::string& bytes) { ASSERT_TRUE(tq::writeFile(dir.file(name), bytes)); }
    // The headless engine with the packs mounted as "Data" locations of "General".
    void mount(const std::vector<std::string>& packs)
    {
        std::string cfg = "[General]\n";
        for (const std::string& p : packs)
            cfg += "Data=" + (p[0] == '/' ? p : dir.file(p)) + "\n";
        write("resources.cfg", cfg);
        // setupHeadless reads this resources.cfg, so each pack becomes a location of type "Data"
        // in group "General".
        ASSERT_TRUE(gApp.setupHeadless(dir.file("resources.cfg")));
    }
    std::string readResource(const std::string& name)
    {
        // Reads through OGRE's resource groups, so the name is looked up in every mounted pack
        // rather than in one archive object.
        return Ogre::ResourceGroupManager::getSingleton().openResource(name, "General")->getAsString();
    }

    tq::TempDir dir;
};

TEST_F(DataArchive, ReadsStoredCompressedAndZeroSizeEntriesThroughOgre)
{
    const std::string text = textOf(20000);
    const std::string noise = randomBytes(5000, 7);
    const std::string hundred = textOf(100);
    write("Text.txt", text);
    write("noise.bin", noise);
    write("hundred.txt", hundred);
    write("after.txt", "the block after the zero-size entry");
    write("empty.txt", "");
    // Five entries go into one pack, each packed a different way, so that every kind of entry is
    // read back below.
    pack("game.pak --deflate Text.txt noise.bin --store0 hundred.txt --store after.txt --auto empty.txt");

    // The index as written: S = 0 for the zero-size entry, S < U for deflate.
    const std::string file = tq::readFile(dir.file("game.pak"));
    // The word at offset 10 holds the entry count. The first entry starts at 18, with the
    // uncompressed size U at +0 and the stored size S at +4.
    EXPECT_EQ(wordAt(file, 10), 5u);
    EXPECT_EQ(wordAt(file, 18), text.size());
    EXPECT_LT(wordAt(file, 22), text.size());

    mount({"game.pak"});
    // Asked for as "text.txt" though packed as "Text.txt", because lookup ignores letter case.
    EXPECT_EQ(readResource("text.txt"), text);
    EXPECT_EQ(readResource("noise.bin"), noise);
    EXPECT_EQ(readResource("hundred.txt"), hundred);
    // The zero-size entry took 100 + 4 bytes of the data area.
    EXPECT_EQ(readResource("after.txt"), "the block after the zero-size entry");
    EXPECT_EQ(readResource("empty.txt"), "");

    Ogre::FileInfoListPtr infos =
        Ogre::ResourceGroupManager::getSingleton().findResourceFileInfo("General", "*.txt");
    // Four names end in ".txt"; noise.bin is not matched by the pattern.
    ASSERT_EQ(infos->size(), 4u);
    for (const Ogre::FileInfo& info : *infos)
        if (info.filename == "hundred.txt")
        {
            // The entry packed with --store0 reports 100 for both sizes.
            EXPECT_EQ(info.compressedSize, 100u);
            EXPECT_EQ(info.uncompressedSize, 100u);
            EXPECT_EQ(info.archive->getType(), "Data");
        }
}

TEST_F(DataArchive, TwoPacksMountedAtOnceEachReadTheirOwnFile)
{
    write("one.txt", textOf(3000));
    write("two.txt", randomBytes(3000, 11));
    write("three.txt", textOf(777));
    pack("first.pak one.txt three.txt");
    pack("second.pak two.txt");
    mount({"first.pak", "second.pak"});
    // Interleaved: each open after the other pack was read last.
    for (int round = 0; round < 3; ++round)
    {
        // Reads alternate between the two packs, so each read follows one from the other pack and
        // must still come from its own file.
        EXPECT_EQ(readResource("one.txt"), textOf(3000));
        EXPECT_EQ(readResource("two.txt"), randomBytes(3000, 11));
        EXPECT_EQ(readResource("three.txt"), textOf(777));
    }
    Ogre::DataStreamPtr a = Ogre::ResourceGroupManager::getSingleton().openResource("three.txt", "General");
    Ogre::DataStreamPtr b = Ogre::ResourceGroupManager::getSingleton().openResource("two.txt", "General");
    // Both streams are open at once and are read in the opposite order to their opening, so one
    // stream's data must not depend on the other's reads.
    EXPECT_EQ(b->getAsString(), randomBytes(3000, 11));
    EXPECT_EQ(a->getAsString(), textOf(777));
}

TEST_F(DataArchive, FirstOfTwoEqualNamesWinsAndBaseMaterialComesFirst)
{
    write("first.txt", "first");
    write("second.txt", "second");
    write("aa.material", "// a");
    write("base.material", "// base");
    write("zz.material", "// z");
    // --name sets the name stored in the index in place of the file's own name; the two "same.txt"
    // names differ only by case.
    pack("dup.pak aa.material --name Same.TXT first.txt --name same.txt second.txt --name 00_Base.Material "
         "base.material zz.material");
    CDataArchive archive(dir.file("dup.pak"), "Data");
    archive.load();
    // Of two entries whose names match when case is ignored, the first in the pack wins.
    EXPECT_EQ(archive.open("SAME.txt")->getAsString(), "first");
    // list() gives pack order, with names lowercased and the duplicate dropped.
    EXPECT_EQ(*archive.list(), (Ogre::StringVector{"aa.material", "same.txt", "00_base.material", "zz.material"}));
    EXPECT_TRUE(archive.exists("00_BASE.material"));
    EXPECT_FALSE(archive.exists("missing.material"));
    EXPECT_THROW(archive.open("missing.material"), Ogre::Exception);

    // findFileInfo matches its pattern regardless of case and returns the matches sorted by name,
    // so "00_base.material" comes before the other materials.
    Ogre::FileInfoListPtr infos = archive.findFileInfo("*.MATERIAL");
    ASSERT_EQ(infos->size(), 3u);
    EXPECT_EQ((*infos)[0].filename, "00_base.material");
    EXPECT_EQ((*infos)[1].filename, "aa.material");
    EXPECT_EQ((*infos)[2].filename, "zz.material");
    // find() also ignores case: "Z*" finds "zz.material".
    EXPECT_EQ(*archive.find("Z*"), (Ogre::StringVector{"zz.material"}));
    EXPECT_FALSE(archive.isCaseSensitive());
}

// The packs were made on a file system that ignores letter case, accented
// and Cyrillic letters included.
TEST_F(DataArchive, NamesBeyondAsciiAreFoundWhateverTheirLetterCase)
{
    write("a.txt", "accented");
    write("c.txt", "cyrillic");
    pack("wide.pak --name \xC3\x84rmel.TXT a.txt --name \xD0\x94\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C.txt c.txt");
    mount({"wide.pak"});
    const struct
    {
        const char* asked;
        const char* text;
    } cases[] = {
        {"\xC3\xA4rmel.txt", "accented"},
        {"\xC3\x84RMEL.txt", "accented"},
        {"\xD0\xB4\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C.TXT", "cyrillic"}, // дверь
        {"\xD0\x94\xD0\x92\xD0\x95\xD0\xA0\xD0\xAC.txt", "cyrillic"}, // ДВЕРЬ
    };
    for (const auto& c : cases)
    {
        // Each row asks for a stored name in another letter case; both the name check and the read
        // must find it.
        EXPECT_TRUE(CResourceNames::exists("General", c.asked)) << c.asked;
        EXPECT_EQ(readResource(c.asked), c.text) << c.asked;
    }
    Ogre::StringVectorPtr found = Ogre::ResourceGroupManager::getSingleton().findResourceNames("General", "\xC3\x84*");
    // A pattern in another case still matches, and the result gives the name as the archive keeps
    // it, in lower case.
    EXPECT_EQ(*found, (Ogre::StringVector{"\xC3\xA4rmel.txt"}));
}

TEST_F(DataArchive, LoadLogListsOpenedNamesOnlyInALogRun)
{
    write("Mixed.Case.TXT", "x");
    pack("log.pak Mixed.Case.TXT");
    CDataArchive archive(dir.file("log.pak"), "Data");
    archive.load();
    // sLoadLog is static and shared by every archive, so it is set back to false at the end;
    // otherwise later tests would write load.log.
    CDataArchive::sLoadLog = false;
    archive.open("mixed.case.txt");
    struct stat st;
    // With logging off, open() does not create load.log at all.
    EXPECT_NE(stat(dir.file("load.log").c_str(), &st), 0);
    CDataArchive::sLoadLog = true;
    archive.open("MIXED.case.txt");
    archive.open("mixed.case.txt");
    // Each open appends the lowercased name and a newline, whatever case it was asked in, and
    // repeated opens are logged again.
    EXPECT_EQ(tq::readFile(dir.file("load.log")), "mixed.case.txt\nmixed.case.txt\n");
    CDataArchive::sLoadLog = false;
}

// Damaged packs give a log line and an archive with what could be checked.
TEST_F(DataArchive, DamagedIndexesAreLoggedAndRefused)
{
    write("a.txt", textOf(500));
    write("b.txt", textOf(300));
    pack("good.pak a.txt b.txt");
    const std::string good = tq::readFile(dir.file("good.pak"));
    // The entry count is at 10 and the index at 18. An entry is 24 fixed bytes plus its name, so
    // with name "a.txt" and an empty path the second entry starts at 18 + 24 + 5 = 47.
    const size_t firstEntry = 18;
    const size_t secondEntry = firstEntry + 24 + 5; // name "a.txt", empty path
    struct Case
    {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* logged;
        size_t entriesLeft;
    };
    // Each row damages a copy of a good two-entry pack and gives a text the log must hold and the
    // number of entries kept. Damage to the header, or to either entry's name or path, or a cut
    // inside the index, refuses the whole index, while a bad block, size or data of b.txt drops
    // only b.txt. The "negative entry count" row expects "", which find always matches, so that
    // row checks only the count.
    const Case cases[] = {
        {"shorter than its header", [](std::string& f) { f.resize(12); }, "too short for its header", 0},
        {"entry count beyond the file", [](std::string& f) { putWord(f, 10, 0x7FFFFFFF); }, "claims 2147483647", 0},
        {"negative entry count", [](std::string& f) { putWord(f, 10, 0xFFFFFFFF); }, "", 0},
        {"name length beyond the file", [&](std::string& f) { putWord(f, firstEntry + 16, 0xFFFFFFF0u); },
         "damaged at entry 0", 0},
        {"path length beyond the file", [&](std::string& f) { putWord(f, secondEntry + 25, 100000); },
         "damaged at entry 1", 0},
        {"index cut short", [&](std::string& f) { f.resize(secondEntry + 10); }, "it stays empty", 0},
        {"block beyond the end of the file",
         [&](std::string& f) {
             // Both size words of b.txt are set near 4 GiB, so its block lies past the end of the
             // file.
             putWord(f, secondEntry, 0xFFFFFF00u);
             putWord(f, secondEntry + 4, 0xFFFFFF00u);
         },
         "entry b.txt of the Data archive", 1},
        {"compressed size wraps the offsets",
         [&](std::string& f) { putWord(f, firstEntry + 4, 0xFFFFFFFFu); }, "lies outside the file", 0},
        {"inflated size no stream can reach",
         [&](std::string& f) { putWord(f, secondEntry, 0xFFFFFFF0u); }, "claims too many bytes", 1},
        {"data cut short", [&](std::string& f) { f.resize(f.size() - 50); }, "entry b.txt", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string file = good;
        c.damage(file);
        write("bad.pak", file);
        Log::captureBegin();
        CDataArchive archive(dir.file("bad.pak"), "Data");
        archive.load();
        EXPECT_NE(Log::captured().find(c.logged), std::string::npos) << Log::captured();
        // Zero means the whole index was refused; one means only a.txt survived.
        EXPECT_EQ(archive.list()->size(), c.entriesLeft);
        if (c.entriesLeft)
        {
            // The surviving entry is always a.txt, and its data still reads back whole.
            EXPECT_EQ(archive.open("a.txt")->getAsString(), textOf(500));
        }
    }
}

TEST_F(DataArchive, UnopenablePackIsLoggedWithItsPathAndStaysEmpty)
{
    Log::captureBegin();
    // Mounting still succeeds with a missing pack; the failure is logged with the pack's full
    // path, and the pack adds no resource.
    mount({"nowhere.pak"});
    EXPECT_NE(Log::captured().find("Can't open the Data archive " + dir.file("nowhere.pak")), std::string::npos)
        << Log::captured();
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("anything.txt"));
}

TEST_F(DataArchive, DamagedEntriesFailToOpenVisibly)
{
    write("a.txt", textOf(4000));
    write("b.txt", textOf(4000));
    pack("z.pak --deflate a.txt b.txt");
    std::string file = tq::readFile(dir.file("z.pak"));
    const size_t secondEntry = 18 + 24 + 5;
    // The data area follows the two index entries, at 47 + 24 + 5 = 76, and holds a.txt's block
    // first.
    const size_t dataStart = secondEntry + 24 + 5;
    const uint32_t firstPacked = wordAt(file, 18 + 4);
    // XOR with a non-zero value changes one byte in the middle of a.txt's compressed block, whose
    // length S is read from 18 + 4.
    file[dataStart + firstPacked / 2] ^= 0x5A;                 // a.txt: damaged stream
    // U of b.txt is now one more than its stream inflates to, so inflation ends a byte short.
    putWord(file, secondEntry, wordAt(file, secondEntry) + 1); // b.txt: inflates short of U
    write("z.pak", file);
    mount({"z.pak"});
    for (const char* name : {"a.txt", "b.txt"})
    {
        SCOPED_TRACE(name);
        Log::captureBegin();
        // Both failures throw out of the open and log a zlib error naming the entry; afterwards
        // the pool must hold no buffer in use.
        EXPECT_THROW(readResource(name), Ogre::Exception);
        EXPECT_NE(Log::captured().find(std::string("ERROR: Zlib decompress error on file ") + name),
                  std::string::npos)
            << Log::captured();
    }
    // Nothing of the failed opens stays in use.
    EXPECT_EQ(CDecompressBufferPool::instance().inUseCount(), 0u);
}

TEST_F(DataArchive, TheGameMountsItsSamplePackFromResourcesCfg)
{
    const std::string cfg = tq::readFile(std::string(TQ_GAME_DIR) + "/resources.cfg");
    // The leading "\n" makes the match a line of its own; the game's resources.cfg names
    // sample.pak by a relative path.
    ASSERT_NE(cfg.find("\nData=sample.pak"), std::string::npos) << cfg;
    mount({std::string(TQ_GAME_DIR) + "/sample.pak"});
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists("General", "00_base.material"));
    // The materials in 00_base.material are parsed when the pack is mounted, so their names exist
    // right after the mount.
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("00_base_black", "General"));
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("00_base_white", "General"));
}

TEST(DataArchiveStream, ReadsLinesSkipsAndSeeksInsideItsData)
{
    tq::TempDir dir;
    ASSERT_TRUE(tq::writeFile(dir.file("lines.txt"), "first\r\nsecond\nthird;fourth"));
    const std::string command = std::string(TQ_BIN_DIR) + "/tq_packer " + dir.file("s.pak") + " --store " +
                                dir.file("lines.txt");
    ASSERT_EQ(std::system(command.c_str()), 0);
    CDataArchive archive(dir.file("s.pak"), "Data");
    archive.load();
    Ogre::DataStreamPtr stream = archive.open("lines.txt");
    // 26 bytes: "first\r\n" (7), "second\n" (7) and "third;fourth" (12).
    EXPECT_EQ(stream->size(), 26u);
    EXPECT_EQ(stream->getName(), "lines.txt");
    char buffer[16];
    // The carriage return before the line feed is left out of both the buffer and the count,
    // though the stream moves past both.
    EXPECT_EQ(stream->readLine(buffer, 15, "\n"), 5u);
    EXPECT_STREQ(buffer, "first");
    // With a maximum of 3 the read stops after "sec", leaving "ond\n" for skipLine.
    EXPECT_EQ(stream->readLine(buffer, 3, "\n"), 3u); // cut at max count, delimiter not reached
    EXPECT_STREQ(buffer, "sec");
    EXPECT_EQ(stream->skipLine("\n"), 4u); // "ond" and the line feed
    EXPECT_EQ(stream->readLine(buffer, 15, ";"), 5u);
    EXPECT_STREQ(buffer, "third");
    // 7 + 7 + 6 = 20: the ";" delimiter was consumed though not copied.
    EXPECT_EQ(stream->tell(), 20u);
    // skip clamps at both ends: far back stops at 0, and far forward stops at the end of the data.
    stream->skip(-1000);
    EXPECT_EQ(stream->tell(), 0u);
    stream->skip(1000);
    EXPECT_TRUE(stream->eof());
    EXPECT_EQ(stream->read(buffer, 4), 0u);
    stream->seek(1000);
    // Seeking past the end clamps the position to the size.
    EXPECT_EQ(stream->tell(), 26u);
    stream->seek(20);
    // No delimiter follows position 20, so getLine runs to the end of the data.
    EXPECT_EQ(stream->getLine(), "fourth");
    stream->seek(0);
    EXPECT_EQ(stream->getLine(), "first");
    // getAsString returns the whole entry, although the position is already past the first line.
    EXPECT_EQ(stream->getAsString(), "first\r\nsecond\nthird;fourth");
}

TEST(DecompressBufferPool, KeepsBuffersUpToItsCapAndReusesThem)
{
    // The cap of 1000 limits the bytes held in all buffers, in use or free. release frees a buffer
    // when keeping it would pass that cap.
    CDecompressBufferPool pool(1000);
    unsigned char* a = pool.acquire(400);
    unsigned char* b = pool.acquire(500);
    // 400 + 500 = 900 bytes in all is within the cap, so a is kept as a free buffer.
    pool.release(a);
    EXPECT_EQ(pool.freeBufferCount(), 1u); // 900 bytes in all: kept
    EXPECT_EQ(pool.acquire(300), a) << "a free buffer large enough is reused";
    // c is a new buffer: 400 + 500 + 200 = 1100 bytes in all.
    unsigned char* c = pool.acquire(200);
    EXPECT_EQ(pool.totalSize(), 1100u);
    pool.release(c); // more than the cap in all: freed, its entry left empty
    EXPECT_EQ(pool.totalSize(), 900u);
    // c's entry remains even though its buffer was freed.
    EXPECT_EQ(pool.entryCount(), 3u);
    EXPECT_EQ(pool.freeBufferCount(), 0u);
    pool.acquire(50); // the empty entry is used again
    EXPECT_EQ(pool.entryCount(), 3u);
    // Releasing nullptr, or a pointer the pool never handed out, changes nothing.
    pool.release(nullptr);
    pool.release(reinterpret_cast<unsigned char*>(&pool)); // unknown: ignored
    // Clearing frees what is not in use but not what a stream still reads.
    pool.release(a);
    // clear frees the free buffer a and drops its entry; b and the 50-byte buffer are in use and
    // stay, which leaves 2 entries.
    pool.clear();
    EXPECT_EQ(pool.entryCount(), 2u);
    // b is still writable after clear, up to its last byte.
    b[499] = 1;
    pool.release(b);
    // With b back, the pool holds one free buffer, and 500 + 50 bytes is under the cap.
    EXPECT_EQ(pool.freeBufferCount(), 1u);
}

TEST(DecompressBufferPool, KeepsOneSpareLargerThanItsCapForTheNextLargeEntry)
{
    CDecompressBufferPool pool(1000);
    unsigned char* big = pool.acquire(3000);
    pool.release(big);
    // A buffer larger than the whole cap is kept as the one spare instead of being freed.
    EXPECT_EQ(pool.spareSize(), 3000u) << "kept beyond the cap";
    EXPECT_EQ(pool.acquire(2000), big) << "the next large entry takes the spare";
    pool.release(big);

    // Two large buffers at once: only the larger stays once both are back.
    unsigned char* first = pool.acquire(2500);
    // first takes the 3000-byte spare, since 2500 fits in it; second needs 5000 and gets a new
    // buffer.
    unsigned char* second = pool.acquire(5000);
    EXPECT_EQ(first, big);
    pool.release(second);
    // With both back, only the larger buffer, 5000, stays as the spare; the 3000-byte one is
    // freed, so the total is 5000.
    pool.release(first);
    EXPECT_EQ(pool.spareSize(), 5000u);
    EXPECT_EQ(pool.freeBufferCount(), 1u);
    EXPECT_EQ(pool.totalSize(), 5000u);

    // Small buffers still keep to the cap beside the spare.
    unsigned char* a = pool.acquire(600);
    // a takes the 5000-byte spare, the only free buffer.
    EXPECT_EQ(a, second) << "the smallest free buffer that fits";
    unsigned char* b = pool.acquire(700);
    // b (700) and c (400) are new buffers.
    unsigned char* c = pool.acquire(400);
    pool.release(a);
    pool.release(c); // 1100 bytes besides the spare: past the cap, freed
    pool.release(b);
    EXPECT_EQ(pool.spareSize(), 5000u);
    // The 5000-byte spare plus b's 700 bytes kept: 5700.
    EXPECT_EQ(pool.totalSize(), 5700u);
}
} // namespace test_data_archive
