// The platform layer's files, INI, text and lock services.
#include "TestSupport.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
TEST(Ini, KeysAreFoundWithoutCaseAndValuesAreCut)
{
    tq::TempDir dir;
    ASSERT_TRUE(tq::writeFile("a.ini", "[Other]\r\nKey=no\r\n[options]\r\n key = \"quoted\" \r\nlong=abcdef\r\n"));
    std::string out;
    EXPECT_EQ(Platform::getPrivateProfileString("Options", "KEY", "def", out, 64, "a.ini"), 6u);
    EXPECT_EQ(out, "quoted");
    EXPECT_EQ(Platform::getPrivateProfileString("Options", "long", "", out, 4, "a.ini"), 3u);
    EXPECT_EQ(out, "abc");
    EXPECT_EQ(Platform::getPrivateProfileString("Options", "missing", "def", out, 64, "a.ini"), 3u);
    EXPECT_EQ(out, "def");
    EXPECT_EQ(Platform::getPrivateProfileString("Options", "k", "", out, 64, "nofile.ini"), 0u);
}

// The size counts characters of UTF-16, as Windows' reader does, not bytes
// of the UTF-8 text: a value beyond ASCII is cut after as many characters as
// an ASCII one, and never inside a character.
TEST(Ini, ValuesAreCutInCharactersNotBytes)
{
    tq::TempDir dir;
    std::string e70;
    for (int i = 0; i < 70; ++i)
        e70 += "\xc3\xa9"; // U+00E9, two bytes, one UTF-16 unit
    const std::string e40 = e70.substr(0, 80), e63 = e70.substr(0, 126);
    const std::string clef = "\xf0\x9d\x84\x9e"; // U+1D11E, two UTF-16 units
    ASSERT_TRUE(tq::writeFile("c.ini", "[Options]\r\nforty=" + e40 + "\r\nseventy=" + e70 + "\r\nclef=ab" + clef +
                                           "\r\nraw=\xe9\xe9\xe9\xe9\xe9\r\n"));
    struct Case
    {
        const char* key;
        size_t size;
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"forty", 64, e40, 40},
        {"seventy", 64, e63, 63},
        {"clef", 5, "ab" + clef, 4},
        {"clef", 4, "ab", 2}, // a surrogate pair is never split
        {"raw", 4, "\xe9\xe9\xe9", 3}, // bytes that are no UTF-8 count one each
    };
    for (const Case& c : cases)
    {
        std::string out;
        EXPECT_EQ(Platform::getPrivateProfileString("Options", c.key, "", out, c.size, "c.ini"), c.units) << c.key;
        EXPECT_EQ(out, c.text) << c.key << " " << c.size;
    }
}

TEST(Ini, WritesReplaceInPlaceAndAddSectionsAndKeys)
{
    tq::TempDir dir;
    ASSERT_TRUE(tq::writeFile("b.ini", "; comment\n[Options]\nA=1\n\n[Other]\nA=9\n"));
    EXPECT_TRUE(Platform::writePrivateProfileString("Options", "a", "2", "b.ini"));
    EXPECT_TRUE(Platform::writePrivateProfileString("Options", "B", "3", "b.ini"));
    EXPECT_TRUE(Platform::writePrivateProfileString("New", "C", "4", "b.ini"));
    std::string out;
    Platform::getPrivateProfileString("Options", "A", "", out, 64, "b.ini");
    EXPECT_EQ(out, "2");
    Platform::getPrivateProfileString("Options", "B", "", out, 64, "b.ini");
    EXPECT_EQ(out, "3");
    Platform::getPrivateProfileString("Other", "A", "", out, 64, "b.ini");
    EXPECT_EQ(out, "9");
    Platform::getPrivateProfileString("New", "C", "", out, 64, "b.ini");
    EXPECT_EQ(out, "4");
    EXPECT_NE(tq::readFile("b.ini").find("; comment"), std::string::npos);
}

TEST(Text, Utf8RoundTripAndMalformedInput)
{
    const std::string text = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8E\xB2";
    std::wstring wide;
    ASSERT_TRUE(Platform::utf8ToWide(text, wide));
    EXPECT_EQ(wide, std::wstring(L"Zo\u00EB \u20AC \U0001F3B2"));
    std::string back;
    ASSERT_TRUE(Platform::wideToUtf8(wide, back));
    EXPECT_EQ(back, text);
    const char* const bad[] = {"\xC3", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xFF"};
    for (const char* b : bad)
        EXPECT_FALSE(Platform::utf8ToWide(b, wide)) << b;
}

TEST(Files, PathsAreNormalisedAndFoldersCreated)
{
    tq::TempDir dir;
    EXPECT_EQ(Platform::normalisePath("texts\\font.fontdef"), "texts/font.fontdef");
    EXPECT_TRUE(Platform::createFolders(dir.file("a\\b/c")));
    EXPECT_TRUE(Platform::createFolders(dir.file("a/b/c"))); // existing is fine
    ASSERT_TRUE(tq::writeFile(dir.file("a/b/c/f"), "x"));
    EXPECT_TRUE(Platform::fileExists("a\\b\\c\\f"));
    EXPECT_TRUE(Platform::deleteFile("a/b/c/f"));
    EXPECT_FALSE(Platform::fileExists("a/b/c/f"));
}

TEST(Files, NamesFoldAsAFileSystemThatIgnoresLetterCase)
{
    const struct
    {
        const char* name;
        const char* folded;
    } cases[] = {
        {"Door_01.PNG", "door_01.png"},
        {"\xC3\x84RMEL.ogg", "\xC3\xA4rmel.ogg"},         // accented Latin
        {"\xD0\x94\xD0\xB2\xD0\x95\xD0\xA0\xD0\xAC", // Cyrillic: ДвЕРЬ
         "\xD0\xB4\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C"},
        {"Bad\xFF\xC4Name", "bad\xFF\xC4name"}, // no UTF-8: its ASCII letters only
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::foldCase(c.name), c.folded) << c.name;

    tq::TempDir dir;
    ASSERT_TRUE(Platform::createFolders(dir.file("Media/Sounds")));
    ASSERT_TRUE(tq::writeFile(dir.file("Media/Sounds/Music_\xC3\x84.ogg"), "x"));
    ASSERT_TRUE(tq::writeFile(dir.file("Media/exact.txt"), "x"));
    ASSERT_TRUE(tq::writeFile(dir.file("Media/EXACT.txt"), "x"));
    const struct
    {
        const char* relative;
        const char* actual; // null: none
    } paths[] = {
        {"media/sounds/music_\xC3\xA4.ogg", "Media/Sounds/Music_\xC3\x84.ogg"},
        {"MEDIA\\SOUNDS\\MUSIC_\xC3\x84.OGG", "Media/Sounds/Music_\xC3\x84.ogg"},
        {"Media/EXACT.txt", "Media/EXACT.txt"}, // an exact name wins
        {"media/Exact.TXT", "Media/EXACT.txt"}, // else the first in name order
        {"media/sounds/missing.ogg", nullptr},
        {"", nullptr},
    };
    for (const auto& p : paths)
    {
        std::string actual = "unchanged";
        EXPECT_EQ(Platform::findPathNoCase(dir.path(), p.relative, actual), p.actual != nullptr) << p.relative;
        EXPECT_EQ(actual, p.actual ? p.actual : "unchanged") << p.relative;
    }
}

TEST(Files, AppDataFolderFollowsXdgThenHome)
{
    tq::TempDir dir;
    EXPECT_EQ(Platform::appDataFolder(), dir.path());
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Platform::appDataFolder(), "/home/someone/.local/share");
}

TEST(InstanceLock, SecondHolderIsRefusedWhileTheFirstLives)
{
    tq::TempDir dir;
    ASSERT_TRUE(Platform::acquireInstanceLock("tq-test-lock"));
    const pid_t child = fork();
    if (child == 0)
        _exit(Platform::acquireInstanceLock("tq-test-lock") ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process took the lock";
}
// A runtime folder that does not exist is no sign of another instance: the
// game starts, and its lock, kept in /tmp, still refuses a second one.
TEST(InstanceLock, AMissingRuntimeFolderKeepsTheLockInTmp)
{
    tq::TempDir dir;
    setenv("XDG_RUNTIME_DIR", (dir.path() + "/missing").c_str(), 1);
    const std::string name = "tq-test-lock-" + std::to_string(getpid());
    ASSERT_TRUE(Platform::acquireInstanceLock(name)) << "the game would end at once, saying nothing";
    EXPECT_TRUE(Platform::fileExists("/tmp/" + name + ".lock"));
    const pid_t child = fork();
    if (child == 0)
        _exit(Platform::acquireInstanceLock(name) ? 1 : 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process took the lock";
    Platform::deleteFile("/tmp/" + name + ".lock");
}

// The heap keeps what a frame freed for the next one: megabytes freed in
// small blocks stay at its top (the program break stays where it was)
// until the game hands free memory back, as after a room's unload.  In a
// child process, so that the heap's settings stay the test program's own.
TEST(Heap, FreedBlocksStayForTheNextFrameUntilHandedBack)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        Platform::mapLargeBlocksApart();
        Platform::keepFreedHeapTop();
        std::vector<void*> blocks;
        for (int i = 0; i < 64; ++i) // 4 MB in blocks of 64 KB, as the renderer takes them
        {
            blocks.push_back(std::malloc(64 * 1024));
            std::memset(blocks.back(), 1, 64 * 1024);
        }
        void* const top = sbrk(0);
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
            std::free(*it);
        const bool kept = sbrk(0) == top;
        Platform::releaseFreeMemory();
        const bool handedBack = sbrk(0) < top;
        _exit((kept ? 0 : 1) | (handedBack ? 0 : 2));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the freed blocks were handed back at once";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "the freed blocks were not handed back when asked";
}
} // namespace
