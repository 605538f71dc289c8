/*
 * Test helpers on POSIX calls: TempDir creates a scratch folder, enters it, points the XDG data
 * and runtime homes at it, and removes it through the shell when destroyed; readFile and writeFile
 * handle whole files; runCommand captures a command's output; threadsNamed reads this process's
 * thread names from /proc.
 */
#include "TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tq
{
TempDir::TempDir()
{
    char buffer[4096];
    if (getcwd(buffer, sizeof(buffer)))
        mOldCwd = buffer;
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the X's in place, so it is
    // given a writable copy of the pattern.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tq-test-XXXXXX";
    std::string writable = pattern;
    if (!mkdtemp(&writable[0]))
        throw std::runtime_error("mkdtemp failed");
    mPath = writable;
    if (chdir(mPath.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    setenv("XDG_DATA_HOME", mPath.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", mPath.c_str(), 1);
}

TempDir::~TempDir()
{
    if (!mOldCwd.empty() && chdir(mOldCwd.c_str()) != 0)
        return;
    std::string command = "rm -rf '" + mPath + "'";
    if (std::system(command.c_str()) != 0)
        return;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

Outcome runCommand(const std::string& command)
{
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.output += buffer;
    const int status = pclose(pipe);
    // A command killed by a signal reports -1, as does a popen that failed.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int threadsNamed(const std::string& prefix)
{
    int count = 0;
    std::error_code failed;
    // With the error code, an unreadable /proc gives a count of 0 instead of throwing; comm ends
    // in a line break, which the prefix comparison ignores.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed))
        if (readFile(task.path().string() + "/comm").compare(0, prefix.size(), prefix) == 0)
            ++count;
    return count;
}
} // namespace tq
