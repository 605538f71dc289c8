// What the player sees, kept by a benchmark that changes how a picture is
// drawn: --shots=<folder> on the command line.  The first time a picture is
// written there ("<name>.png"); when it is there already, the new picture is
// compared with it pixel for pixel, and the benchmark's counters say how far
// they are apart ("differing_pixels": pixels with a channel more than 8
// apart, of 786,432 at 1024x768; "max_difference": the largest channel
// difference).  Write the pictures before a change, compare after it.
#pragma once

#include "GameBench.h"

#include <OgreDataStream.h>
#include <OgreImage.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

namespace bench
{
inline std::string& shotsFolder()
{
    static std::string folder;
    return folder;
}

/// Takes --shots=<folder> out of the arguments.
inline void takeShotsFolder(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--shots=", 8) == 0)
        {
            shotsFolder() = argv[i] + 8;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return;
        }
}

// Reads a frame drawn before it is shown: Mesa's software renderer leaves
// the front buffer of a full-screen window black.
struct BackBuffer : Ogre::FrameListener
{
    explicit BackBuffer(Ogre::Image& into) : image(into) {}
    bool frameRenderingQueued(const Ogre::FrameEvent&) override
    {
        Ogre::RenderWindow* window = gApp.mWindow;
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                     Ogre::RenderTarget::FB_BACK);
        return true;
    }
    Ogre::Image& image;
};

/// Draws a frame and writes its picture, or compares it with the one
/// written before; the counters of the comparison.
inline void shoot(benchmark::State& state, const std::string& name)
{
    if (shotsFolder().empty())
        return;
    Ogre::RenderWindow* window = gApp.mWindow;
    const unsigned width = window->getWidth(), height = window->getHeight();
    Ogre::Image now(Ogre::PF_BYTE_RGB, width, height);
    BackBuffer reader(now);
    gApp.mRoot->addFrameListener(&reader);
    frame();
    gApp.mRoot->removeFrameListener(&reader);
    const std::string path = shotsFolder() + "/" + name + ".png";
    if (access(path.c_str(), R_OK) != 0)
    {
        now.save(path);
        return;
    }
    Ogre::Image before;
    std::ifstream file(path, std::ios::binary);
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&file, false));
    before.load(stream, "png");
    if (before.getWidth() != width || before.getHeight() != height)
    {
        state.SkipWithError(("the picture " + path + " has another size").c_str());
        return;
    }
    long differing = 0;
    int most = 0;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
        {
            const Ogre::ColourValue a = before.getColourAt(x, y, 0), b = now.getColourAt(x, y, 0);
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(a[c] - b[c]) * 255.0f)));
            differing += worst > 8;
            most = std::max(most, worst);
        }
    state.counters["differing_pixels"] = static_cast<double>(differing);
    state.counters["max_difference"] = most;
}
} // namespace bench
