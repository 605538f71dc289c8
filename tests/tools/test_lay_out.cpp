// The game folder's layout (cmake/LayOut.cmake) leaves exactly what the
// present sources make: a step's files that a later run no longer makes are
// removed, while the files the game writes at run time and those of the
// other steps stay.  The step here is a small shell generator, run by the
// same script the build runs, in a folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class LayOut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("tq_lay_out_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        game = root / "game";
        fs::remove_all(root);
        fs::create_directories(game / "media");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the step "gen" that writes the given shell commands' files into
    // its own folder ($1), as a generator writes its output folder.
    int generate(const std::string& writes) { return std::system(generation(writes).c_str()); }
    std::string generation(const std::string& writes)
    {
        return command("-DSTAGE=" + (root / "stage").string() + " -DDEST=" + (game / "media").string() +
                       " -DMANIFEST=" + (game / ".layout" / "gen.manifest").string() + " -P " + script() +
                       " -- sh -c '" + writes + "' gen " + (root / "stage").string());
    }
    // Lays the folder "source" out as it is, as the copy of data/game does.
    int copySource()
    {
        return run("-DSTAGE=" + (root / "source").string() + " -DDEST=" + game.string() +
                   " -DMANIFEST=" + (game / ".layout" / "game.manifest").string() + " -P " + script());
    }
    static std::string script() { return std::string(TQ_TEST_SOURCE_DIR) + "/../cmake/LayOut.cmake"; }
    static int run(const std::string& arguments) { return std::system(command(arguments).c_str()); }
    static std::string command(const std::string& arguments) { return "cmake " + arguments + " >/dev/null 2>&1"; }
    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    fs::path game;
};

TEST_F(LayOut, aFileNoLongerMadeIsRemovedAndNothingElse)
{
    fs::create_directories(game / "media");
    ASSERT_EQ(0, generate("mkdir -p $1/sub; echo old > $1/a.material; echo 1 > $1/b.scene; echo 1 > $1/sub/c.tga"));
    EXPECT_EQ("old\n", read(game / "media" / "a.material"));
    EXPECT_TRUE(fs::exists(game / "media" / "sub" / "c.tga"));

    // What the game writes at run time, and a file another step laid out.
    write(game / "game.log", "log\n");
    write(game / "media" / "font.fontdef", "font\n");
    write(root / "source" / "media" / "d.material", "d\n");
    ASSERT_EQ(0, copySource());

    ASSERT_EQ(0, generate("echo new > $1/a.material"));
    EXPECT_EQ("new\n", read(game / "media" / "a.material"));
    EXPECT_FALSE(fs::exists(game / "media" / "b.scene"));
    EXPECT_FALSE(fs::exists(game / "media" / "sub" / "c.tga"));
    EXPECT_EQ("log\n", read(game / "game.log"));
    EXPECT_EQ("font\n", read(game / "media" / "font.fontdef"));
    EXPECT_EQ("d\n", read(game / "media" / "d.material"));

    // A file that moves from one step to another stays laid out.
    ASSERT_EQ(0, generate("echo d > $1/d.material"));
    fs::remove(root / "source" / "media" / "d.material");
    ASSERT_EQ(0, copySource());
    EXPECT_EQ("d\n", read(game / "media" / "d.material"));
    EXPECT_FALSE(fs::exists(game / "media" / "a.material"));
}

TEST_F(LayOut, aSourceFolderIsCopiedAndAFileItLostIsRemoved)
{
    write(root / "source" / "loc.cfg", "cfg\n");
    write(root / "source" / "media" / "03_minigame_36.material", "m\n");
    ASSERT_EQ(0, copySource());
    EXPECT_EQ("m\n", read(game / "media" / "03_minigame_36.material"));

    fs::remove(root / "source" / "media" / "03_minigame_36.material");
    ASSERT_EQ(0, copySource());
    EXPECT_FALSE(fs::exists(game / "media" / "03_minigame_36.material"));
    EXPECT_EQ("cfg\n", read(game / "loc.cfg"));
    EXPECT_EQ("cfg\n", read(root / "source" / "loc.cfg"));
}

// Ninja runs the steps side by side.  Another step, half-way through laying
// out a file that this step made before and makes no longer, holds the
// layout's lock: this step waits for it (the kernel lists it as waiting on
// the lock) and then finds the file in the other's list, and keeps it.
TEST_F(LayOut, aStepWaitsUntilAnotherHasLaidItsFilesOutAndListedThem)
{
    ASSERT_EQ(0, generate("echo gen > $1/x.material"));
    const fs::path lock = game / ".layout" / "cmake.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0) << lock;
    struct flock whole;
    std::memset(&whole, 0, sizeof(whole));
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(0, ::fcntl(held, F_SETLKW, &whole));
    struct stat lockFile;
    ASSERT_EQ(0, ::stat(lock.c_str(), &lockFile));
    const std::string waiting = ":" + std::to_string(lockFile.st_ino) + " ";
    write(game / "media" / "x.material", "other\n");

    const std::string again = generation("true");
    const pid_t step = ::fork();
    if (step == 0)
    {
        ::execl("/bin/sh", "sh", "-c", again.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(step, 0);
    int status = 0;
    bool ranOn = false;
    for (;;)
    {
        if (::waitpid(step, &status, WNOHANG) == step)
        {
            ranOn = true;
            break;
        }
        std::ifstream locks("/proc/locks");
        std::string line;
        bool found = false;
        while (!found && std::getline(locks, line))
            found = line.find("->") != std::string::npos && line.find(waiting) != std::string::npos;
        if (found)
            break;
        ::usleep(1000);
    }
    EXPECT_FALSE(ranOn) << "the step did not wait while another laid its files out";
    write(game / ".layout" / "other.manifest", (game / "media" / "x.material").string() + "\n");
    ::close(held);
    if (!ranOn)
        ASSERT_EQ(step, ::waitpid(step, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ("other\n", read(game / "media" / "x.material"));
    EXPECT_EQ("\n", read(game / ".layout" / "gen.manifest"));
    EXPECT_FALSE(fs::exists(game / ".layout" / "gen.manifest.part"));
}

TEST_F(LayOut, aFailingGeneratorFailsTheStepAndRemovesNothing)
{
    ASSERT_EQ(0, generate("echo 1 > $1/a.material; echo 1 > $1/b.scene"));
    EXPECT_NE(0, generate("echo 2 > $1/a.material; exit 3"));
    EXPECT_TRUE(fs::exists(game / "media" / "b.scene"));
    EXPECT_EQ("1\n", read(game / "media" / "a.material"));
}
} // namespace
