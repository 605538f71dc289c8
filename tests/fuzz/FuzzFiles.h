// Helpers of the fuzz targets whose readers take a file name: the bytes go
// into a file of the target's working folder first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz
{
inline bool writeBytes(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

inline std::string readBytes(const std::string& path)
{
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.append(chunk, got);
    std::fclose(file);
    return bytes;
}

/// Makes a folder of its own the user's data folder, so that the player's
/// real options and saves are never touched.  The folder lies in memory
/// (/dev/shm) where there is one: every store of the options is made durable
/// with fsync, which on a disk holds a target to some thirty inputs a second;
/// in memory the same code runs at full speed.  It is removed at exit.
inline void useLocalUserFolder()
{
    static std::string folder;
    struct stat info;
    if (::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode))
        folder = "/dev/shm/tq-fuzz-" + std::to_string(::getpid());
    else
    {
        char cwd[4096];
        if (!getcwd(cwd, sizeof(cwd)))
            std::abort();
        folder = std::string(cwd) + "/fuzz-home";
    }
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}
} // namespace fuzz
