// What a frame costs in each location's first room, in the real game on its
// window (run it under Xvfb), beside the two anchors of bench/GameBench.h
// measured in the same run, round by round between the room's frames.
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env ALSOFT_DRIVERS=null
//     LP_NUM_THREADS=2 taskset -c 7 build-rel/bench/bench_room_frame [<game folder>]
//     [--shots=<folder>] [--benchmark_filter=...]
//
// Without XDG_DATA_HOME the game opens full screen at 1024x768.  Arguments:
// the location, and what is shown: 0 the room at rest, 1 the room's 3D scene
// alone (no overlays, no render textures), 2 the overlays alone, 3 the room
// with every entity in one flat colour (what the looks' textures cost).
// Counters: "cpu_ms" the process's CPU time a frame (every thread of the
// software renderer counted), median of the rounds; "anchor_empty_ms" and
// "anchor_quad_ms" the anchors' medians; "x_quad" the room against the quad.
//
// --shots=<folder> keeps what the player sees: the first time a room's
// picture is written there ("room_<location>_<view>.png"); when it is
// there already, the new picture is compared with it pixel for pixel
// ("differing_pixels": pixels with a channel more than 8 apart, of 786,432
// at 1024x768; "max_difference": the largest channel difference).  Write
// the pictures before a change, compare after it.
#include "GameBench.h"
#include "GamePlayer.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
std::string gShots;

std::string sceneOf(int location)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%02d_location_start.scene", location);
    return name;
}

enum View
{
    ROOM,        ///< the first room as the player sees it
    SCENE_ONLY,  ///< the 3D scene alone
    OVERLAYS,    ///< the overlays alone
    FLAT,        ///< every entity in one flat, opaque colour
};

const char* const kViewNames[] = {"room", "scene_only", "overlays_only", "flat"};

tq::GamePlayer& player()
{
    static tq::GamePlayer player([] { bench::frame(); });
    return player;
}

// The location as a player enters it: a new game from the main menu once,
// then the loader's code for the location, as the last task of the one
// before sends it, until play is handed over in its first room.
bool enter(int location, std::string& error)
{
    static bool started = false;
    if (!started && !player().startNewGame("Bench"))
    {
        error = player().error();
        return false;
    }
    started = true;
    CObject* loader = gApp.findObject("00_loader");
    if (!loader)
    {
        error = "no loader";
        return false;
    }
    CVirtualScript::sendNotify(loader->getHandle(), 0, 1000 + location);
    if (!player().waitUntil([&] { return tq::GamePlayer::var("cur_loc") == location; }, 3000, "the load") ||
        !player().enterLocation())
    {
        error = player().error();
        return false;
    }
    for (int i = 0; i < 60; ++i)
        bench::frame();
    return true;
}

// The render textures of the room: on or off.
void renderTextures(bool on)
{
    for (Ogre::RenderTarget* target : bench::renderTextures())
        target->setAutoUpdated(on);
}

struct Flat
{
    std::vector<std::pair<Ogre::SubEntity*, Ogre::MaterialPtr>> saved;
};

void flatten(Flat& flat)
{
    Ogre::MaterialPtr plain = Ogre::MaterialManager::getSingleton().getByName("bench/flat");
    if (!plain)
    {
        plain = Ogre::MaterialManager::getSingleton().create("bench/flat", "General");
        plain->getTechnique(0)->getPass(0)->setLightingEnabled(false);
    }
    for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
    {
        Ogre::Entity* entity = static_cast<Ogre::Entity*>(named.second);
        for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        {
            Ogre::SubEntity* sub = entity->getSubEntity(i);
            flat.saved.emplace_back(sub, sub->getMaterial());
            sub->setMaterial(plain);
        }
    }
}

void unflatten(Flat& flat)
{
    for (auto& saved : flat.saved)
        saved.first->setMaterial(saved.second);
    flat.saved.clear();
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

// Writes the window's picture, or compares it with the one written before;
// the counters of the comparison.
void shoot(benchmark::State& state, const std::string& name)
{
    if (gShots.empty())
        return;
    Ogre::RenderWindow* window = gApp.mWindow;
    const unsigned width = window->getWidth(), height = window->getHeight();
    Ogre::Image now(Ogre::PF_BYTE_RGB, width, height);
    BackBuffer reader(now);
    gApp.mRoot->addFrameListener(&reader);
    bench::frame();
    gApp.mRoot->removeFrameListener(&reader);
    const std::string path = gShots + "/" + name + ".png";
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

void BM_RoomFrameCpu(benchmark::State& state)
{
    const int location = static_cast<int>(state.range(0));
    const View view = static_cast<View>(state.range(1));
    if (!bench::startGame())
    {
        state.SkipWithError("the game did not start (no display?)");
        return;
    }
    if (access((bench::gameFolder() + "/media/" + sceneOf(location)).c_str(), R_OK) != 0)
    {
        state.SkipWithError("the game folder has no such location");
        return;
    }
    state.SetLabel(kViewNames[view]);
    std::string error;
    if (!enter(location, error))
    {
        state.SkipWithError(("the location was not entered: " + error).c_str());
        return;
    }
    Flat flat;
    if (view == SCENE_ONLY || view == OVERLAYS)
    {
        renderTextures(false);
        gApp.mViewport->setOverlaysEnabled(view == OVERLAYS);
        gApp.mViewport->setVisibilityMask(view == OVERLAYS ? 0u : 0xFFFFFFFFu);
    }
    if (view == FLAT)
        flatten(flat);
    for (int i = 0; i < 20; ++i)
        bench::frame();
    if (view == ROOM)
        shoot(state, "room_" + std::to_string(location) + "_" + kViewNames[view]);

    const int frames = 60;
    std::vector<double> room, empty, quad;
    for (auto _ : state)
    {
        room.push_back(bench::cpuMsPerFrame(frames));
        state.SetIterationTime(room.back() / 1000.0);
        empty.push_back(bench::anchorCpuMs(bench::Anchor::EMPTY, frames));
        quad.push_back(bench::anchorCpuMs(bench::Anchor::QUAD, frames));
    }
    unflatten(flat);
    renderTextures(true);
    gApp.mViewport->setOverlaysEnabled(true);
    gApp.mViewport->setVisibilityMask(0xFFFFFFFFu);
    const double cpu = bench::median(room), quadMs = bench::median(quad);
    state.counters["cpu_ms"] = cpu;
    state.counters["anchor_empty_ms"] = bench::median(empty);
    state.counters["anchor_quad_ms"] = quadMs;
    state.counters["x_quad"] = quadMs > 0.0 ? cpu / quadMs : 0.0;
    state.counters["width"] = gApp.mViewport->getActualWidth();
    state.counters["height"] = gApp.mViewport->getActualHeight();
}
BENCHMARK(BM_RoomFrameCpu)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {ROOM}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Where a room's frame goes: its 3D scene, its overlays, its looks.
BENCHMARK(BM_RoomFrameCpu)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {SCENE_ONLY, OVERLAYS, FLAT}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Name("BM_RoomFrameLayers");
} // namespace

int main(int argc, char** argv)
{
    bench::takeGameFolder(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--shots=", 8) == 0)
        {
            gShots = argv[i] + 8;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::finish();
}
