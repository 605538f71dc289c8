/*
 * Drives an X display for tests through two channels: xdotool run by the shell for searching,
 * focusing, keys and clicks, and Xlib connections opened and closed within one call for sizes,
 * pixels, colour counts and the close request. Each wait polls, with pause between tries and a
 * number of tries set by the seconds asked for. Calls that read pixels run drawLatest first, so
 * the capture shows the newest frame. The fork helpers flush stdio before forking, and the
 * children end with _exit.
 */
#include "XDriver.h"

#include "GameFrames.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace tq
{
namespace
{
// Each single quote inside is written as '\'' so that the shell keeps the text as one word: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
    {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}
} // namespace

void pause(int milliseconds)
{
    // 1500 ms gives 1 s and 500000000 ns; nanosleep writes the time left into ts, so a signal only
    // shortens one round of the loop.
    timespec ts{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR)
    {
    }
}

bool hasDisplay()
{
    // An unset or empty DISPLAY is answered without trying to connect.
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

std::string shellOutput(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[512];
    size_t got;
    // fread keeps the output byte for byte; only the trailing line breaks are cut afterwards.
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        out.append(buffer, got);
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

bool shell(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

std::vector<unsigned long> findWindows(const std::string& namePattern)
{
    std::vector<unsigned long> windows;
    // xdotool prints one decimal window id a line; its error output is dropped, and no match gives
    // an empty list.
    std::istringstream lines(shellOutput("xdotool search --onlyvisible --name " + quoted(namePattern) + " 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            windows.push_back(std::strtoul(line.c_str(), nullptr, 10));
    return windows;
}

unsigned long waitForWindow(const std::string& namePattern, double seconds, pid_t alive)
{
    // 30 seconds give 300 tries of 100 ms each, plus the time each search takes.
    for (int tries = static_cast<int>(seconds * 10); tries > 0; --tries)
    {
        const std::vector<unsigned long> windows = findWindows(namePattern);
        if (!windows.empty())
            return windows.front();
        if (alive > 0)
        {
            // Ended already?  Look without reaping, so the caller still can.
            siginfo_t info{};
            // With WNOHANG and the zeroed info, a child still running leaves si_pid at 0; a waitid
            // error, as for a process that is not a child, also ends the wait.
            if (::waitid(P_PID, static_cast<id_t>(alive), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                info.si_pid == alive)
                return 0;
        }
        pause(100);
    }
    return 0;
}

std::string windowName(unsigned long window)
{
    return shellOutput("xdotool getwindowname " + std::to_string(window) + " 2>/dev/null");
}

bool windowSize(unsigned long window, int& width, int& height)
{
    // Asked of the server directly: a test that reads the window every few
    // frames would otherwise start a process each time.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // A window that is gone is an answer of false, not the end of the test
    // (Xlib's own handler would exit).
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes;
    const bool ok = XGetWindowAttributes(display, window, &attributes) != 0;
    XSetErrorHandler(previous);
    if (ok)
    {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(display);
    return ok;
}

bool focusWindow(unsigned long window)
{
    return shell("xdotool windowfocus --sync " + std::to_string(window) + " >/dev/null 2>&1");
}

bool pressKeys(const std::string& keys)
{
    return shell("xdotool key --delay 20 " + keys + " >/dev/null 2>&1");
}

bool clickAt(unsigned long window, int x, int y)
{
    return shell("xdotool mousemove --sync --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                 std::to_string(y) + " click 1 >/dev/null 2>&1");
}

bool sendCloseRequest(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // A ClientMessage of type WM_PROTOCOLS carrying WM_DELETE_WINDOW is the form a window manager
    // uses to ask a window to close.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // XSync pushes the event to the server before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
}

bool windowPixel(unsigned long window, int x, int y, unsigned& rgb)
{
    drawLatest();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    bool ok = false;
    if (image)
    {
        const unsigned long value = XGetPixel(image, 0, 0);
        XColor colour;
        colour.pixel = value;
        XQueryColor(display, DefaultColormap(display, DefaultScreen(display)), &colour);
        // XColor holds 16-bit channels, and the top 8 bits of each are packed: red 0xFFFF, green
        // 0x8000 and blue 0 give 0xFF8000.
        rgb = (static_cast<unsigned>(colour.red >> 8) << 16) | (static_cast<unsigned>(colour.green >> 8) << 8) |
              static_cast<unsigned>(colour.blue >> 8);
        XDestroyImage(image);
        ok = true;
    }
    XCloseDisplay(display);
    return ok;
}

void keepWindowPicture(unsigned long window, const std::string& path)
{
    drawLatest();
    shell("import -window " + std::to_string(window) + " " + path);
}

int windowColours(unsigned long window, float left, float top, float right, float bottom)
{
    drawLatest();
    int width = 0, height = 0;
    // The whole window is captured once and then sampled, so every sample comes from the same
    // moment.
    if (!windowSize(window, width, height) || width <= 0 || height <= 0)
        return 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    std::set<unsigned long> colours;
    if (image)
    {
        // Two grids, the second twice as fine: a small thing of its own
        // colour (a piece, a spark) is found wherever it happens to stand,
        // not only when it covers a point of the coarse grid.
        for (const int grid : {32, 64})
            for (int i = 0; i < grid; ++i)
                for (int j = 0; j < grid; ++j)
                {
                    // Each sample sits in the middle of its grid cell: with left 0, right 1 and a
                    // grid of 32, cell 0 lies at 1/64 of the width.
                    const int x = static_cast<int>((left + (right - left) * (i + 0.5f) / grid) * width);
                    const int y = static_cast<int>((top + (bottom - top) * (j + 0.5f) / grid) * height);
                    // A rectangle reaching past the window (a thing projected
                    // off the screen) counts only what lies inside it.
                    if (x >= 0 && x < width && y >= 0 && y < height)
                        colours.insert(XGetPixel(image, x, y));
                }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    // This counts distinct pixel values, not RGB colours; it is 0 when the capture failed.
    return static_cast<int>(colours.size());
}

pid_t forkDriver(const std::function<bool()>& fn)
{
    // Flushing first keeps output buffered before the fork from being written by both processes.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(fn() ? 0 : 1);
    return pid;
}

bool waitForExit(pid_t pid, double seconds, int& status)
{
    // 60 seconds give 1200 tries of 50 ms; a waitpid error returns false at once, without a kill.
    for (int tries = static_cast<int>(seconds * 20); tries > 0; --tries)
    {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return true;
        if (done < 0)
            return false;
        pause(50);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // When the time runs out, the process has been killed and reaped, so status holds how the kill
    // ended it.
    return false;
}

bool driverSucceeded(pid_t pid)
{
    int status = 0;
    // A failed fork (pid -1) or a driver ended by a signal counts as failure.
    return pid > 0 && waitForExit(pid, 60, status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t spawnIn(const std::string& folder, const std::string& program, const std::vector<std::string>& args,
              const std::string& outFile, const std::string& errFile)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // A child that cannot enter the folder or start the program exits with 127.
    if (::chdir(folder.c_str()) != 0)
        ::_exit(127);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A file that cannot be opened leaves the child with the stream it inherited.
    if (out >= 0)
        ::dup2(out, 1);
    if (err >= 0)
        ::dup2(err, 2);
    std::vector<char*> argv;
    // program is both the path run and argv[0], and the vector ends with the null entry that execv
    // needs.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}
} // namespace tq
