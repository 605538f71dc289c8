// Options, loc.cfg and the user's folder.
#include "AppState.h"
#include "TestSupport.h"

#include "Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Returns the option's value, or the marker "<missing>" when the key is absent, so a check can
// tell a missing option from one whose value is empty.
std::string value(const CAppState& state, const std::string& key)
{
    auto it = state.mOptions.find(key);
    return it == state.mOptions.end() ? std::string("<missing>") : it->second.value;
}

TEST(LocConfig, ReadsEverySeparatorAndReplacesTheMap)
{
    // The relative "loc.cfg" and the user folder both resolve inside this temporary folder, as the
    // user-folder check against dir.path() in the options test shows.
    tq::TempDir dir;
    // Each of '=', ':' and a tab separates key from value, and spaces around both are trimmed, so
    // "  d =  4  " gives d = "4". A key given in two sections keeps the value of the section whose
    // name sorts last.
    ASSERT_TRUE(tq::writeFile("loc.cfg", "a=1\nb:2\nc\t3\n  d =  4  \n[Later]\nwalk_speed=9\n"
                                         "[Earlier]\nwalk_speed=5\n"));
    CAppState state;
    state.mOptions["old"].value = "x";
    // Loading replaces the whole map rather than merging into it, which is why the earlier "old"
    // entry disappears.
    state.loadLocConfig("loc.cfg");
    EXPECT_EQ(value(state, "old"), "<missing>");
    EXPECT_EQ(value(state, "a"), "1");
    EXPECT_EQ(value(state, "b"), "2");
    EXPECT_EQ(value(state, "c"), "3");
    EXPECT_EQ(value(state, "d"), "4");
    // Sections are visited in name order: the later name wins.
    EXPECT_EQ(value(state, "walk_speed"), "9");
    // Nothing read from loc.cfg is marked persistent, so saveOptions never copies it into
    // options.ini.
    for (const auto& entry : state.mOptions)
        EXPECT_EQ(entry.second.persistent, 0) << entry.first;
}

TEST(LocConfig, MissingFileLeavesAnEmptyMapAndSaysSo)
{
    tq::TempDir dir;
    CAppState state;
    state.mOptions["old"].value = "x";
    Log::captureBegin();
    state.loadLocConfig("loc.cfg");
    const std::string log = Log::captured();
    Log::captureEnd();
    // The map is cleared even when the read fails, so a missing loc.cfg leaves no option behind,
    // only the warning.
    EXPECT_TRUE(state.mOptions.empty());
    EXPECT_NE(log.find("\nWARNING: Can't read loc.cfg"), std::string::npos) << log;
}

TEST(Options, DefaultsOverwriteLocConfigAndOptionsIniOverwritesDefaults)
{
    tq::TempDir dir;
    ASSERT_TRUE(tq::writeFile("loc.cfg", "SoundVolume=10\nopt_name=Test Title\n"));
    CAppState state;
    state.loadLocConfig("loc.cfg");
    // setDefaultOptions overwrites keys that loc.cfg also gave (SoundVolume 10 becomes 80) but
    // keeps keys that only loc.cfg has, such as opt_name.
    state.setDefaultOptions();
    EXPECT_EQ(value(state, "SoundVolume"), "80");
    EXPECT_EQ(state.mOptions.size(), 12u); // eleven defaults and opt_name
    EXPECT_EQ(value(state, "RenderSubsystem"), "Direct3D8 Rendering Subsystem");
    EXPECT_EQ(value(state, "Video Mode"), "1024 x 768 @ 32-bit colour");
    EXPECT_EQ(value(state, "CurSave"), "-1");

    // The opt_name value read from loc.cfg becomes the last folder of the user folder path.
    const std::string folder = dir.path() + "/Harbolt Studios/Test Title";
    EXPECT_EQ(state.getUserFolderA(), folder);
    const std::string longValue(70, 'v');
    // Called with true so that the folder exists before options.ini is written into it; the
    // returned path is not needed here.
    state.getSaveFolderA("options.ini", true);
    // Written with CRLF line ends under an [Options] section, the same shape as the file that
    // saveOptions writes.
    ASSERT_TRUE(tq::writeFile(folder + "/options.ini",
                              "[Options]\r\nSoundVolume=55\r\nFull Screen=\r\nVideo Mode=" + longValue + "\r\n"));
    state.loadOptions();
    EXPECT_EQ(value(state, "SoundVolume"), "55");
    EXPECT_EQ(value(state, "Full Screen"), "Yes"); // an empty value keeps the default
    // A 70-character value is read back as its first 63 characters.
    EXPECT_EQ(value(state, "Video Mode"), std::string(63, 'v'));
}

TEST(Options, RoundTripThroughOptionsIni)
{
    tq::TempDir dir;
    CAppState writer;
    writer.setDefaultOptions();
    writer.mOptions["Full Screen"].value = "No";
    writer.mOptions["MusicVolume"].value = "35";
    writer.mOptions["scratch"].value = "not saved"; // not persistent
    // saveOptions writes only persistent options, so "scratch" must be absent from both the
    // reader's map and the file text.
    writer.saveOptions();

    CAppState reader;
    reader.setDefaultOptions();
    reader.loadOptions();
    EXPECT_EQ(value(reader, "Full Screen"), "No");
    EXPECT_EQ(value(reader, "MusicVolume"), "35");
    EXPECT_EQ(value(reader, "VSync"), "Yes");
    EXPECT_EQ(value(reader, "scratch"), "<missing>");
    const std::string ini = tq::readFile(reader.getSaveFolderA("options.ini", false));
    EXPECT_EQ(ini.find("scratch"), std::string::npos);
    EXPECT_NE(ini.find("[Options]"), std::string::npos);
}

// An "options.ini" that gives the game nothing says so in the log, and the
// defaults hold; one that gives an option, or none at all, logs nothing.
TEST(Options, AnEmptyOrGarbledOptionsIniIsLogged)
{
    struct Case
    {
        const char* label;
        const char* text; ///< nullptr: no file
        const char* logLine;
    };
    // Each row gives the file text (nullptr leaves no file at all) and the warning text expected
    // after "The options file <path> ", or nullptr when nothing may be logged.
    const Case cases[] = {
        {"no file", nullptr, nullptr},
        {"empty", "", "is empty; the default options hold"},
        {"blank lines", "\r\n  \n\t\n", "is empty; the default options hold"},
        {"garbage", "\x7f\x01ELF\x02\x01 binary bytes\n%%%=\n", "holds no option of the game; the default options hold"},
        {"another section", "[Sound]\nSoundVolume=20\n", "holds no option of the game; the default options hold"},
        {"one option", "[Options]\nSoundVolume=20\n", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        tq::TempDir dir;
        CAppState state;
        state.setDefaultOptions();
        // With true the folder is created, so writeFile can put options.ini in it; the same path
        // appears in the expected warning.
        const std::string path = state.getSaveFolderA("options.ini", true);
        if (c.text)
        {
            ASSERT_TRUE(tq::writeFile(path, c.text));
        }
        Log::captureBegin();
        state.loadOptions();
        const std::string log = Log::captured();
        if (c.logLine)
        {
            EXPECT_NE(log.find("WARNING: The options file " + path + " " + c.logLine), std::string::npos) << log;
        }
        else
        {
            // When no warning is expected, no line mentioning the options file may appear at all,
            // so a missing file is silent.
            EXPECT_EQ(log.find("options file"), std::string::npos) << log;
        }
        // Only the row with an entry under [Options] moves SoundVolume off its default 80; a key
        // under another section is ignored.
        EXPECT_EQ(value(state, "SoundVolume"), std::string(c.label) == "one option" ? "20" : "80");
        EXPECT_EQ(value(state, "CurSave"), "-1");
    }
}

// Options written the way the game does at every start: defaults, then what
// options.ini holds, then everything stored back.
void startUp(CAppState& state)
{
    // Defaults come first so that loadOptions only overwrites what the file holds; the final save
    // is the one that the write-counting tests expect to be skipped when nothing changed.
    state.setDefaultOptions();
    state.loadOptions();
    state.saveOptions();
}

// Whether the file was replaced since watch() was called on it: a hard link
// keeps the old file, so a replaced name is down to one link.
class FileWatch
{
public:
    explicit FileWatch(const std::string& path) : mPath(path) {}
    // Removes the helper link so that only the test's own files are left in the folder.
    ~FileWatch() { unlink((mPath + ".seen").c_str()); }
    bool watch()
    {
        // Any earlier ".seen" link is dropped first, because link() fails when the new name
        // already exists.
        unlink((mPath + ".seen").c_str());
        return link(mPath.c_str(), (mPath + ".seen").c_str()) == 0;
    }
    bool replaced() const
    {
        struct stat st;
        // A file replaced by a new one under the same name, for example by a rename over it, has
        // only its own link; a name that is gone entirely also counts as replaced. A write into
        // the same file keeps both links and reads as not replaced.
        return stat(mPath.c_str(), &st) != 0 || st.st_nlink == 1;
    }

private:
    std::string mPath;
};

TEST(Options, WrittenOncePerChangeAndNeverWhenNothingChanged)
{
    tq::TempDir dir;
    CAppState first;
    const std::string ini = first.getSaveFolderA("options.ini", true);
    startUp(first); // a first run stores the defaults, in one write
    // On a first run there is no options.ini yet, so the defaults are stored.
    ASSERT_NE(tq::readFile(ini).find("SoundVolume=80\r\n"), std::string::npos) << tq::readFile(ini);

    FileWatch file(ini);
    ASSERT_TRUE(file.watch());
    CAppState second;
    startUp(second);
    // The second start loads exactly what it would write, so saveOptions must find no change and
    // leave the file alone.
    EXPECT_FALSE(file.replaced()) << "a start that changes nothing writes nothing";
    // saveOption with an unchanged value writes nothing either.
    second.saveOption("SoundVolume");
    EXPECT_FALSE(file.replaced());

    second.mOptions["SoundVolume"].value = "40";
    second.saveOption("SoundVolume");
    EXPECT_TRUE(file.replaced());
    EXPECT_NE(tq::readFile(ini).find("SoundVolume=40\r\n"), std::string::npos) << tq::readFile(ini);
    // The watch moves to the new file, so the following saveOptions, with no change since the last
    // write, must not replace it again.
    ASSERT_TRUE(file.watch());
    second.saveOptions();
    EXPECT_FALSE(file.replaced());
}

TEST(Options, AValueOnlyReadIsNeverWrittenBackCut)
{
    tq::TempDir dir;
    CAppState state;
    const std::string ini = state.getSaveFolderA("options.ini", true);
    const std::string longMode = "Video Mode=" + std::string(70, 'v');
    ASSERT_TRUE(tq::writeFile(ini, "[Options]\r\n" + longMode + "\r\nSoundVolume=55\r\n"));
    startUp(state);
    EXPECT_EQ(value(state, "Video Mode"), std::string(63, 'v'));
    state.mOptions["SoundVolume"].value = "20";
    state.saveOptions();
    const std::string text = tq::readFile(ini);
    // Although SoundVolume changed and the file was rewritten, the untouched Video Mode line keeps
    // all 70 characters from the file, not the 63 held in memory.
    EXPECT_NE(text.find(longMode + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SoundVolume=20\r\n"), std::string::npos) << text;
}

TEST(Options, AFailedWriteKeepsTheFileLeavesNoTemporaryAndIsLoggedOnce)
{
    tq::TempDir dir;
    CAppState state;
    const std::string ini = state.getSaveFolderA("options.ini", true);
    startUp(state);
    const std::string before = tq::readFile(ini);

    // A disk that takes no more than 16 bytes a file: the temporary file
    // fills up half-way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored so that a write past the file-size limit fails with an error instead of
    // ending the test process.
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // 16 bytes is less than the options text, so the temporary file can never be completed.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Log::captureBegin();
    state.mOptions["SoundVolume"].value = "10";
    // Two failing writes in a row, one of a single option and one of all options, must still give
    // only one error line.
    state.saveOption("SoundVolume");
    state.mOptions["MusicVolume"].value = "10";
    state.saveOptions();
    const std::string log = Log::captured();
    // The limit is restored before any ASSERT below can return early and leave it in force for
    // later tests.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);

    // The failed writes leave options.ini exactly as it was and remove their temporary file.
    EXPECT_EQ(tq::readFile(ini), before);
    EXPECT_FALSE(std::filesystem::exists(ini + ".tmp"));
    const std::string line = "\n!!! ERROR: Can't write the options to " + ini;
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // Searching again from one past the first match finds a second copy of the error line, if
    // there is one.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "logged twice:" << log;

    // Once the disk takes it again, the changes of the failed writes arrive.
    state.saveOptions();
    // The options changed during the failed writes are still pending, so this save, made with the
    // limit lifted, writes both of them.
    const std::string text = tq::readFile(ini);
    EXPECT_NE(text.find("SoundVolume=10\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MusicVolume=10\r\n"), std::string::npos) << text;
}

TEST(UserFolder, DefaultTitleAndUnsafeNamesAreRefused)
{
    tq::TempDir dir;
    const std::string base = dir.path() + "/Harbolt Studios/";
    // Names holding a slash, a backslash or "..", and the empty name, are refused, and the folder
    // falls back to the default title.
    const char* const unsafe[] = {"../escape", "a/b", "..", "a\\b", ""};
    CAppState state;
    EXPECT_EQ(state.getUserFolderA(), base + "Ostravelle Vindals - Tolvane Quirn");
    for (const char* name : unsafe)
    {
        state.mOptions["opt_name"].value = name;
        EXPECT_EQ(state.getUserFolderA(), base + "Ostravelle Vindals - Tolvane Quirn") << name;
    }
    // A backslash in a save-file name becomes a slash in the returned path.
    EXPECT_EQ(state.getSaveFolderA("texts\\a.txt", false),
              base + "Ostravelle Vindals - Tolvane Quirn/texts/a.txt");
}

TEST(MapValue, CopiesOnlyWhenPresent)
{
    CAppState::VarMap map{{"k", "v"}};
    std::string out = "keep";
    // When the key is absent, getMapValue returns false and leaves the output string untouched.
    EXPECT_FALSE(CAppState::getMapValue(map, "missing", out));
    EXPECT_EQ(out, "keep");
    EXPECT_TRUE(CAppState::getMapValue(map, "k", out));
    EXPECT_EQ(out, "v");
}
} // namespace
