// A location's load on the generated locations, in the real game on its
// window (run it under Xvfb): the frame that unloads the scene, the frame
// that loads the location's scene, and the first frame after it, which
// starts the scripts and draws the room (the change of rooms inside a
// location is bench/room_frame.cpp's BM_RoomChange).  Also the resident
// memory at the main menu and in every location that the game folder holds.
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env ALSOFT_DRIVERS=null
//     LP_NUM_THREADS=2 XDG_DATA_HOME=<temp> build-rel/bench/bench_room_change
//     <game folder> --benchmark_repetitions=5
//
// The time of a frame is the engine's work and the drawing, up to the swap;
// the frame pacer's sleep after the swap is left out.
//
// Where the memory lies: with TQ_MEM_REPORT=<folder>, every place of
// BM_ResidentMemory writes its mappings, the heap's arenas and OGRE's
// resources there (bench/MemoryReport.h), as tour<stop>.* and alone<place>.*.
// TQ_TOUR_ONLY=1 runs the tour without the processes alone and ends the
// program at the menu, for a heap profiler: what is live at its end is what
// the menu holds after the tour (heaptrack -o <file> ...; heaptrack_print -d
// against a run with --resident-alone=0).  --sequence=0,3,0 visits the places
// in that order in one process and prints each one's resident size, before
// and after malloc_trim, the heap's figures and the render states drawn so
// far (bench/DrawStates.h).  --uncovered before it draws as OGRE does by
// itself, every unit filtered as its material says and every panel drawn
// whole and blended (source/engine/OverlayCover.h, TextureFilters.h): what
// the game's own ways of drawing add to the driver's states.
#include "AnimatableObject.h"
#include "DrawStates.h"
#include "GameBench.h"
#include "LoadProgress.h"
#include "MemoryReport.h"
#include "OverlayCover.h"
#include "RunLog.h"
#include "TextureFilters.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
using bench::frame;
using bench::now;

// Kibibytes resident, from the process's status.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

std::string sceneOf(int location)
{
    if (location == 0)
        return "00_interface_start.scene";
    char name[64];
    std::snprintf(name, sizeof(name), "%02d_location_start.scene", location);
    return name;
}

bool exists(int location)
{
    return access((bench::gameFolder() + "/media/" + sceneOf(location)).c_str(), R_OK) == 0;
}

bool setUp()
{
    static int state = 0;
    if (state == 0)
    {
        state = -1;
        if (!bench::startGame())
            return false;
        for (int i = 0; i < 30; ++i)
            frame();
        state = 1;
    }
    return state == 1;
}

/// The game runs and has the location; otherwise the benchmark is skipped
/// with the reason.
bool startedWith(benchmark::State& state, int location)
{
    if (!setUp())
    {
        state.SkipWithError("the game did not start (no display?)");
        return false;
    }
    if (!exists(location))
    {
        state.SkipWithError("the game folder has no such location");
        return false;
    }
    return true;
}

struct Change
{
    double unload = 0.0;
    double load = 0.0;
    double first = 0.0;
    int steps = 0; ///< the loading bar's steps, as the loader counted them
};

// Unloads whatever is shown and loads the location as the loader script
// does; frames until the load was made, then the first frame after it.
Change changeTo(int location)
{
    Change change;
    gApp.mAppState.mVars["cur_loc"] = std::to_string(location);
    gApp.postUnloadScene();
    gApp.postLoadScene(sceneOf(location));
    change.unload = frame();
    change.load = frame();
    if (gApp.mLoadProgress)
        change.steps = gApp.mLoadProgress->mExpected;
    change.first = frame();
    return change;
}

void BM_LocationLoad(benchmark::State& state)
{
    const int location = static_cast<int>(state.range(0));
    if (!startedWith(state, location))
        return;
    changeTo(location);
    Change sum;
    for (auto _ : state)
    {
        const Change change = changeTo(location);
        state.SetIterationTime(change.unload + change.load + change.first);
        sum.unload += change.unload;
        sum.load += change.load;
        sum.first += change.first;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["unload_ms"] = 1000.0 * sum.unload / n;
    state.counters["load_ms"] = 1000.0 * sum.load / n;
    state.counters["first_frame_ms"] = 1000.0 * sum.first / n;
    state.counters["steps"] = changeTo(location).steps;
}
BENCHMARK(BM_LocationLoad)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->UseManualTime()->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What the game holds in one place when it came there the long way, against
// the same place loaded alone: the main menu (0), then every location in
// order in one process, and the main menu again at the end (8), each after
// 100 frames in it (textures are loaded when first drawn).  The figure
// "alone" comes from a fresh process of this program that loads only that
// place (--resident-alone=<place>); "over_alone" is what the tour left behind.
// Run the whole tour in order: --benchmark_filter=ResidentMemory.
//
// What the tour leaves at the menu (some 15 MiB over a fresh menu with
// llvmpipe) is nearly all the GL driver's: the programs and variants it
// made for each render state first drawn on the tour, 0.2 to 1.3 MiB of
// heap each, which it keeps for the life of the context (--sequence with
// TQ_DRAW_HEAP=1 lists them; bench/DrawStates.h).  A second tour draws no
// new state and leaves nothing more; LP_NUM_THREADS and the game's own ways
// of drawing (--uncovered) change it by less than a run's spread.  The most
// of those states are the lighting programs, one for each number and kind
// of lights an object is lit by (a room of four point lights and a spot
// light makes other programs than one of two point lights, and so do the
// same lights in another order of slots): the rooms' own lights.  Sorting
// each object's lights by kind saved three programs, about a megabyte, and
// cost a room's frame 10 to 50 % more, each object drawn alone.
std::string gSelf;
bool gAlone = false;
int gStop = 0;

long residentAfterFrames(int location)
{
    changeTo(location);
    for (int i = 0; i < 100; ++i)
        frame();
    if (const char* folder = std::getenv("TQ_MEM_REPORT"))
        bench::writeMemoryReport(folder, (gAlone ? "alone" : "tour") + std::to_string(gAlone ? location : gStop));
    return residentKiB();
}

long residentAlone(int location)
{
    if (std::getenv("TQ_TOUR_ONLY"))
        return 0;
    const std::string command =
        "'" + gSelf + "' '" + bench::gameFolder() + "' --resident-alone=" + std::to_string(location) + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return 0;
    long kib = 0;
    if (std::fscanf(child, "%ld", &kib) != 1)
        kib = 0;
    pclose(child);
    return kib;
}

void BM_ResidentMemory(benchmark::State& state)
{
    const int stop = static_cast<int>(state.range(0));
    const int location = stop == 8 ? 0 : stop;
    gStop = stop;
    if (!startedWith(state, location))
        return;
    long kib = 0;
    for (auto _ : state)
    {
        const double start = now();
        kib = residentAfterFrames(location);
        state.SetIterationTime(now() - start);
    }
    const long alone = residentAlone(location);
    state.counters["resident_MiB"] = static_cast<double>(kib) / 1024.0;
    state.counters["alone_MiB"] = static_cast<double>(alone) / 1024.0;
    state.counters["over_alone_MiB"] = static_cast<double>(kib - alone) / 1024.0;
    if (std::getenv("TQ_TOUR_ONLY") && stop == 8)
        std::_Exit(0);
}
BENCHMARK(BM_ResidentMemory)->DenseRange(0, 6)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

bool hasLayer(const CAnimatableObject* figure, const char* name)
{
    for (const CAnimatableObject::AnimLayer& layer : figure->mLayers)
        if (layer.state && layer.state->getAnimationName() == name)
            return true;
    return false;
}

// 100 frames in the location, after 30 to settle, with the log of a "-log"
// run: what the log costs a frame, and the lines a frame writes (a room at
// rest should write next to none).  Standard error gets the log's console
// copy: send it to /dev/null.
//
// With the second argument 1, every figure of the location that has the
// layers "dialog" and "rot" talks first, as in a dialog: its body and mouth
// layers blend in every frame.
void BM_FramesLogged(benchmark::State& state)
{
    const int location = static_cast<int>(state.range(0));
    if (!startedWith(state, location))
        return;
    changeTo(location);
    int talking = 0;
    if (state.range(1) != 0)
    {
        for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
        {
            Ogre::Entity* entity = static_cast<Ogre::Entity*>(named.second);
            CObject* object = entity->getParentSceneNode() ? gApp.findObjectByNode(entity->getParentSceneNode())
                                                           : nullptr;
            CAnimatableObject* figure = dynamic_cast<CAnimatableObject*>(object);
            if (!figure || entity->getMesh()->getName() != "01_guy.mesh" || !hasLayer(figure, "dialog") ||
                !hasLayer(figure, "rot"))
                continue;
            figure->stop();
            figure->addTalkPoint("dialog", 1000, "rot", -1, 0, 0);
            figure->start();
            ++talking;
        }
    }
    for (int i = 0; i < 30; ++i)
        frame();
    bench::enableRunLog();
    Log::captureBegin();
    const int frames = 100;
    double total = 0.0;
    for (auto _ : state)
    {
        double took = 0.0;
        for (int i = 0; i < frames; ++i)
        {
            took += frame();
            bench::endFrame();
        }
        state.SetIterationTime(took);
        total += took;
    }
    const std::string text = Log::captured();
    Log::captureEnd();
    bench::disableRunLog();
    const double n = static_cast<double>(state.iterations()) * frames;
    state.counters["ms_per_frame"] = 1000.0 * total / n;
    state.counters["log_lines_per_frame"] = static_cast<double>(std::count(text.begin(), text.end(), '\n')) / n;
    state.counters["log_KiB_per_frame"] = static_cast<double>(text.size()) / 1024.0 / n;
    state.counters["talking"] = talking;
}
BENCHMARK(BM_FramesLogged)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The places loaded alone run this program again after the game has
    // gone into its folder: by its whole path.
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    gSelf = length > 0 ? std::string(self, static_cast<size_t>(length)) : std::string(argv[0]);
    bench::takeGameFolder(argc, argv);
    // One place loaded alone, for BM_ResidentMemory: its resident KiB.
    if (argc > 1 && std::strncmp(argv[1], "--resident-alone=", 17) == 0)
    {
        const int location = std::atoi(argv[1] + 17);
        gAlone = true;
        std::printf("%ld\n", setUp() && exists(location) ? residentAfterFrames(location) : 0L);
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (argc > 1 && std::strcmp(argv[1], "--uncovered") == 0)
    {
        OverlayCover::setEnabled(false);
        TextureFilters::setEnabled(false);
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    // Places in order in one process: resident KiB, the heap in use and the
    // render states met so far.
    if (argc > 1 && std::strncmp(argv[1], "--sequence=", 11) == 0)
    {
        bench::DrawStates states;
        if (!setUp())
            return 1;
        states.attach(gApp.mSceneMgr);
        states.heap = std::getenv("TQ_DRAW_HEAP") != nullptr;
        const std::string list = argv[1] + 11;
        size_t at = 0;
        while (at < list.size())
        {
            const int location = std::atoi(list.c_str() + at);
            const long kib = residentAfterFrames(location);
            const struct mallinfo2 mi = mallinfo2();
            malloc_trim(0);
            std::printf("%d rss %.2f MiB (%.2f MiB trimmed) heap in use %.2f MiB, free %.2f MiB, mapped apart %.2f MiB; "
                        "states drawn: %zu vertex, %zu fragment, %zu variants\n",
                        location, kib / 1024.0, residentKiB() / 1024.0, mi.uordblks / 1048576.0,
                        mi.fordblks / 1048576.0, mi.hblkhd / 1048576.0, states.vertex.size(),
                        states.fragment.size(), states.variant.size());
            states.printNewKeys(stdout);
            if (states.heap)
                states.printGrown(stdout, 25);
            std::fflush(stdout);
            const size_t comma = list.find(',', at);
            at = comma == std::string::npos ? list.size() : comma + 1;
        }
        std::_Exit(0);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::finish();
}
