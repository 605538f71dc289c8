// The main of every test program.  A test program holds the cases of many
// test files; ctest names each case after its file, and lists a file's
// cases with a filter pattern "file=<name>" (test_save_game.cpp), which
// stands here for the names of the cases that file defines.  Every other
// pattern is gtest's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
std::string baseName(const char* path)
{
    std::string name = path ? path : "";
    return name.substr(name.find_last_of('/') + 1);
}

/// The pattern "file=<name>" in a filter as the cases of that file.
std::string casesOfFiles(const std::string& filter)
{
    const std::string mark = "file=";
    std::string result;
    size_t start = 0;
    bool negative = false;
    while (start <= filter.size())
    {
        size_t end = filter.find_first_of(":-", start);
        if (end == std::string::npos)
            end = filter.size();
        std::string pattern = filter.substr(start, end - start);
        if (!negative && pattern.compare(0, mark.size(), mark) == 0)
        {
            // A file with no case keeps the pattern, which matches nothing.
            std::string file = pattern.substr(mark.size()), cases;
            const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
            for (int i = 0; i < unit.total_test_suite_count(); ++i)
            {
                const testing::TestSuite& suite = *unit.GetTestSuite(i);
                for (int j = 0; j < suite.total_test_count(); ++j)
                {
                    const testing::TestInfo& info = *suite.GetTestInfo(j);
                    if (baseName(info.file()) == file)
                        cases += std::string(cases.empty() ? "" : ":") + suite.name() + "." + info.name();
                }
            }
            if (!cases.empty())
                pattern = cases;
        }
        result += pattern;
        if (end == filter.size())
            break;
        if (filter[end] == '-')
            negative = true;
        result += filter[end];
        start = end + 1;
    }
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    // Mesa's software renderer (llvmpipe) draws on the thread that calls GL,
    // whatever the environment asks: with rasterizer threads of its own it
    // frees a finished frame's fence while the last of those threads may
    // still be signalling it (its "done" check reads the count without the
    // fence's lock), and that thread's unlock then writes into the freed
    // block: now and then the heap breaks ("free(): corrupted unsorted
    // chunks"), more often on a loaded machine.  The games that the tests
    // start as programs of their own inherit the setting.
    setenv("LP_NUM_THREADS", "0", 1);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(filter, casesOfFiles(GTEST_FLAG_GET(filter)));
    return RUN_ALL_TESTS();
}
