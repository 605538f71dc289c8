// The string table's look-ups and the font definition written from the code
// points of its texts.
#include "Log.h"
#include "StringTable.h"
#include "TestSupport.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace
{
// Wraps a UTF-8 literal in the table's text type; every test below loads its texts through it,
// including bytes beyond ASCII.
StringTable::Text utf8(const char* text)
{
    return StringTable::Text(std::string(text));
}

TEST(StringTable, LooksUpByFiveDigitIdAndReportsMissingOnes)
{
    StringTable table;
    table.load("00007", utf8("seven"));
    table.load("1234567", utf8("long"));
    // get takes a number and finds it under its five-digit key, so 7 reaches "00007"; find takes
    // the key as written, so "7" misses on the last line.
    EXPECT_EQ(table.get(7).asUTF8(), "seven");
    EXPECT_EQ(table.find("00007").asUTF8(), "seven");
    // More than five digits are used as they are.
    EXPECT_EQ(table.get(1234567).asUTF8(), "long");
    // A missing id gives the fixed text "string not found!" rather than an empty one.
    EXPECT_EQ(table.get(8).asUTF8(), "string not found!");
    EXPECT_EQ(table.find("7").asUTF8(), "string not found!");
}

// Three rounds ask for the same ids, yet each missing id must be logged only once.
TEST(StringTable, AMissingIdIsLoggedTheFirstTimeItIsAskedFor)
{
    StringTable table;
    table.load("00007", utf8("seven"));
    Log::captureBegin();
    for (int round = 0; round < 3; ++round)
    {
        table.get(7);
        table.get(10144);
        table.get(20101);
        // Id 0 misses but logs nothing: with 7 present, only 10144 and 20101 add to the total of
        // two.
        table.get(0); // no text: a caption before its text comes
    }
    const std::string log = Log::captured();
    Log::captureEnd();
    const auto count = [&](const std::string& text) {
        size_t n = 0;
        // Searching again one character past each hit counts every occurrence, overlapping ones
        // included.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    // The leading line break checks that the warning starts a line of its own.
    EXPECT_EQ(count("\nWARNING: No text with the id 10144 in the string table"), 1u) << log;
    EXPECT_EQ(count("\nWARNING: No text with the id 20101 in the string table"), 1u) << log;
    EXPECT_EQ(count("No text with the id"), 2u) << log;
}

TEST(StringTable, FirstTextOfAnIdStays)
{
    StringTable table;
    table.load("00001", utf8("first"));
    // The second load of the same key is ignored, so the size stays 1.
    table.load("00001", utf8("second"));
    EXPECT_EQ(table.get(1).asUTF8(), "first");
    EXPECT_EQ(table.size(), 1u);
}

TEST(StringTable, EscapedLineBreaksBecomeLineBreaks)
{
    struct Case
    {
        const char* stored;
        const char* expected;
    };
    // Only a backslash followed by n becomes a break: stored a, backslash, backslash, n, b gives
    // a, backslash, break, b; a lone backslash before other letters stays.
    const Case cases[] = {
        {"one\\ntwo", "one\ntwo"},
        {"\\n\\n", "\n\n"},
        {"a\\\\nb", "a\\\nb"}, // the backslash before the pair stays
        {"no breaks", "no breaks"},
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        StringTable table;
        table.load("00001", utf8(c.stored));
        EXPECT_EQ(table.get(1).asUTF8(), c.expected) << c.stored;
    }
}

TEST(StringTable, KeepsTextsBeyondAsciiAsUtf16)
{
    StringTable table;
    table.load("00002", utf8("\xC5\xBEluva \xE2\x82\xAC"));
    const StringTable::Text text = table.get(2);
    // Seven UTF-16 units: the caron letter, four letters, a space and the euro sign, so index 0 is
    // 0x17E and index 6 is 0x20AC.
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text[0], 0x17E);
    EXPECT_EQ(text[6], 0x20AC);
}

TEST(StringTable, FontDefinitionListsCollectedCodePointsByteForByte)
{
    tq::TempDir dir;
    StringTable table;
    // Collecting must be switched on before load, so that the loaded texts' code points are
    // gathered.
    table.mCollectCodePoints = true;
    table.load("00001", utf8("BABA"));
    table.load("00002", utf8("A"));
    table.writeFontDef();
    // "BABA" and "A" give the two distinct points 65 and 66, each written as a one-point range
    // followed by a space.
    EXPECT_EQ(tq::readFile(dir.file("texts/font.fontdef")),
              "\n//Auto-generated fontdef file for 2 code points\n\n"
              "00_font_01\n{\ntype\ttruetype\nsource\tgeorgia.ttf\nsize\t16\nresolution\t96\n"
              "code_points\t65-65 66-66 \n}");
}

TEST(StringTable, FontDefinitionOrdersCodePointsNumerically)
{
    tq::TempDir dir;
    StringTable table;
    table.mCollectCodePoints = true;
    // A line break from "\n", a space, a letter with a caron and the euro sign.
    table.load("00001", utf8("\xE2\x82\xAC z\\n\xC5\xBE"));
    table.writeFontDef();
    // The escaped break is counted as 10, so escapes are turned into breaks before collecting;
    // points come out in numeric order even though the euro sign came first.
    EXPECT_EQ(tq::readFile(dir.file("texts/font.fontdef")),
              "\n//Auto-generated fontdef file for 5 code points\n\n"
              "00_font_01\n{\ntype\ttruetype\nsource\tgeorgia.ttf\nsize\t16\nresolution\t96\n"
              "code_points\t10-10 32-32 122-122 382-382 8364-8364 \n}");
}

TEST(StringTable, NoCollectingWritesNoFontDefinition)
{
    tq::TempDir dir;
    StringTable table;
    table.load("00001", utf8("AB"));
    table.writeFontDef();
    // Without collecting, no points are kept and no file is created.
    EXPECT_TRUE(table.codePoints().empty());
    EXPECT_FALSE(Platform::fileExists(dir.file("texts/font.fontdef")));
}
} // namespace

namespace
{
struct FontDefCase
{
    const char* label;
    const char* text;
    bool complete;
};

TEST(StringTable, FontDefinitionIsCompleteOnlyWithTheFontAndItsWholeBlock)
{
    const FontDefCase cases[] = {
        {"whole", "00_font_01\n{\ntype\ttruetype\ncode_points\t65-65 \n}", true},
        {"whole with comment", "\n//Auto\n\n00_font_01\n{\nsize\t16\n}\n", true},
        {"cut in the block", "00_font_01\n{\ntype\ttruetype\ncode_poi", false},
        {"cut before the block", "00_font_01\n", false},
        {"empty", "", false},
        {"another font", "01_font_02\n{\ntype\ttruetype\n}", false},
        {"closed before opened", "00_font_01\n}\n{", false},
    };
    for (const FontDefCase& c : cases)
        EXPECT_EQ(StringTable::isCompleteFontDef(c.text), c.complete) << c.label;
}

TEST(StringTable, AFailedFontDefinitionWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    tq::TempDir dir;
    std::filesystem::create_directories(dir.file("texts"));
    ASSERT_TRUE(tq::writeFile(dir.file("texts/font.fontdef"), "the older definition"));
    StringTable table;
    table.mCollectCodePoints = true;
    table.load("00001", utf8("The quick brown fox jumps over the lazy dog"));
    // A disk that takes 16 bytes a file: the new definition fills it half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Log::captureBegin();
    const bool written = table.writeFontDef();
    const std::string log = Log::captured();
    Log::captureEnd();
    // The old limit is restored before any check, so a failed assertion cannot leave later writes
    // cut short.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);

    EXPECT_FALSE(written);
    EXPECT_NE(log.find("\nWARNING: Can't write the font definition texts/font.fontdef ("), std::string::npos)
        << log;
    EXPECT_EQ(tq::readFile(dir.file("texts/font.fontdef")), "the older definition");
    // Neither the old file may change nor the temporary be left behind when the write fails.
    EXPECT_FALSE(Platform::fileExists(dir.file("texts/font.fontdef.tmp")));

    // With room on the disk again the whole definition replaces the old one.
    ASSERT_TRUE(table.writeFontDef());
    EXPECT_TRUE(StringTable::isCompleteFontDef(tq::readFile(dir.file("texts/font.fontdef"))));
}
} // namespace
