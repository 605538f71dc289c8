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
// --shots=<folder> keeps what the player sees ("room_<location>_<view>.png",
// bench/Shots.h).
#include "GameBench.h"
#include "GamePlayer.h"
#include "Shots.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <benchmark/benchmark.h>


namespace
{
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
        bench::shoot(state, "room_" + std::to_string(location) + "_" + kViewNames[view]);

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
    bench::takeShotsFolder(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::finish();
}
