// What a frame costs in each location's first room, in the real game on its
// window (run it under Xvfb), beside the two anchors of bench/GameBench.h
// measured in the same run, round by round between the room's frames; and
// what a room change costs, frame by frame (BM_RoomChange, below).
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env ALSOFT_DRIVERS=null
//     LP_NUM_THREADS=2 taskset -c 7 build-rel/bench/bench_room_frame [<game folder>]
//     [--shots=<folder>] [--benchmark_filter=...]
//
// Without XDG_DATA_HOME the game opens full screen at 1024x768.  Arguments:
// the location, and what is shown: 0 the room at rest, 1 the room's 3D scene
// alone (no overlays, no render textures), 2 the overlays alone, 3 the room
// with every entity in one flat colour (what the looks' textures cost), 4
// the first room while the opening's dialog plays, before the location
// hands over the mouse (location 3's; "rounds_in_dialog" says how many
// rounds ended still in it, and its anchors are measured after the rounds,
// so that the dialog's time goes to its own frames).
// Counters: "cpu_ms" the process's CPU time a frame (every thread of the
// software renderer counted), median of the rounds; "anchor_empty_ms" and
// "anchor_quad_ms" the anchors' medians; "x_quad" the room against the quad.
//
// --shots=<folder> keeps what the player sees ("room_<location>_<view>.png",
// bench/Shots.h).  --draw-idle-passes draws the passes that change nothing
// on the screen, as OGRE does by itself (source/engine/IdlePasses.h): what
// leaving them out saves; --filter-as-materials filters every texture as
// its material says (source/engine/TextureFilters.h).
#include "00/00_exit.h"
#include "DrawFill.h"
#include "GameBench.h"
#include "GamePlayer.h"
#include "Shots.h"
#include "TextureFilters.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>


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
    DIALOG,      ///< the room while the location's opening dialog plays
};

const char* const kViewNames[] = {"room", "scene_only", "overlays_only", "flat", "dialog"};

bool inDialog()
{
    return CVirtualScript::getConfigI("is_dialog_start") != 0;
}

bool gDrawIdlePasses = false;
bool gFill = false;

tq::GamePlayer& player()
{
    static tq::GamePlayer player([] { bench::frame(); });
    return player;
}

// The location as a player enters it: a new game from the main menu once,
// then the loader's code for the location, as the last task of the one
// before sends it, until play is handed over in its first room, or, with
// toDialog, only until the opening's dialog is under way (the loading
// window clicked away as a player does).
bool enter(int location, std::string& error, bool toDialog = false)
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
    const bool entered =
        player().waitUntil([&] { return tq::GamePlayer::var("cur_loc") == location; }, 3000, "the load") &&
        (toDialog ? player().waitUntil(
                        [&] {
                            if (player().loadingWindowWaits())
                                player().clickAt(0.02f, 0.02f);
                            return inDialog();
                        },
                        3000, "the opening's dialog")
                  : player().enterLocation());
    if (!entered)
    {
        error = player().error();
        return false;
    }
    if (!toDialog)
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
    static Ogre::SceneManager::SceneMgrQueuedRenderableVisitor everyPass;
    if (gDrawIdlePasses)
        gApp.mSceneMgr->setQueuedRenderableVisitor(&everyPass);
    if (access((bench::gameFolder() + "/media/" + sceneOf(location)).c_str(), R_OK) != 0)
    {
        state.SkipWithError("the game folder has no such location");
        return;
    }
    state.SetLabel(kViewNames[view]);
    std::string error;
    if (!enter(location, error, view == DIALOG))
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
    // What the window drew in the last frame (its render textures apart).
    const double batches = static_cast<double>(gApp.mWindow->getStatistics().batchCount);
    const double triangles = static_cast<double>(gApp.mWindow->getStatistics().triangleCount);
    if (view == ROOM || view == DIALOG)
        bench::shoot(state, "room_" + std::to_string(location) + "_" + kViewNames[view]);
    if (gFill)
    {
        static bench::DrawFill fill;
        static const bool counting = fill.attach(gApp.mSceneMgr);
        if (counting)
        {
            fill.start();
            bench::frame();
            fill.stop();
            fill.print(stdout, ("location " + std::to_string(location) + " " + kViewNames[view]).c_str());
            std::fflush(stdout);
        }
    }

    const int frames = view == DIALOG ? 30 : 60;
    std::vector<double> room, empty, quad;
    int roundsInDialog = 0;
    auto anchors = [&] {
        empty.push_back(bench::anchorCpuMs(bench::Anchor::EMPTY, frames));
        quad.push_back(bench::anchorCpuMs(bench::Anchor::QUAD, frames));
    };
    for (auto _ : state)
    {
        room.push_back(bench::cpuMsPerFrame(frames));
        state.SetIterationTime(room.back() / 1000.0);
        if (view == DIALOG)
            roundsInDialog += inDialog();
        else
            anchors();
    }
    if (view == DIALOG)
    {
        for (size_t i = 0; i < room.size(); ++i)
            anchors();
        state.counters["rounds_in_dialog"] = roundsInDialog;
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
    state.counters["batches"] = batches;
    state.counters["triangles"] = triangles;
    state.counters["width"] = gApp.mViewport->getActualWidth();
    state.counters["height"] = gApp.mViewport->getActualHeight();
}
// Location 3's opening dialog, first: the opening plays on the first visit.
BENCHMARK(BM_RoomFrameCpu)
    ->Args({3, DIALOG})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Name("BM_RoomFrameDialog");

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
// An exit of the current room, one that works from the current camera when
// fromHere; null when there is none.  Rooms are told apart by their
// objects' names, "LL_RR_...".
CObject* exitOfRoom(bool fromHere)
{
    const int room = tq::GamePlayer::var("cur_room");
    for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* object = gObjectCollector.at(slot);
        sc_00_exit* exit = object ? dynamic_cast<sc_00_exit*>(object->getScript()) : nullptr;
        const char* name = object ? object->getNodeName() : nullptr;
        if (exit && name && std::strlen(name) > 5 && std::atoi(name + 3) == room && exit->mToRoom != room &&
            (!fromHere || exit->condsCheck()))
            return object;
    }
    return nullptr;
}

// A room change as a player makes it, from the location's first room: an
// exit of the room is taken (told 100, as the hint's arrow does; first
// turned to, when another camera shows it) and the view flies into the
// next room until play is handed back; each round goes on from the room it
// came to.  Counters: "frames"
// a change (of 1/30 s of game time each), "cpu_ms" the process's CPU time a
// frame over them, "worst_cpu_ms" the dearest frame (the one that shows the
// next room and hides the last), "change_cpu_ms" a change's whole CPU time.
void BM_RoomChange(benchmark::State& state)
{
    const int location = static_cast<int>(state.range(0));
    if (!bench::startGame())
    {
        state.SkipWithError("the game did not start (no display?)");
        return;
    }
    std::string error;
    if (!enter(location, error))
    {
        state.SkipWithError(("the location was not entered: " + error).c_str());
        return;
    }
    int frames = 0;
    double total = 0.0, worst = 0.0;
    for (auto _ : state)
    {
        // A person first turns to the camera the exit is seen from.
        CObject* exit = exitOfRoom(true);
        if (!exit && (exit = exitOfRoom(false)) != nullptr)
        {
            state.PauseTiming();
            if (!player().turnTo(dynamic_cast<sc_00_exit*>(exit->getScript())->mCurCam, 600))
                exit = nullptr;
            state.ResumeTiming();
        }
        if (!exit)
        {
            state.SkipWithError(("no exit out of room " + std::to_string(tq::GamePlayer::var("cur_room")) +
                                 ": " + player().error())
                                    .c_str());
            break;
        }
        const int to = dynamic_cast<sc_00_exit*>(exit->getScript())->mToRoom;
        double cpu = bench::processSeconds();
        CVirtualScript::sendNotify(exit->getHandle(), 0, 100);
        double change = 0.0;
        int n = 0;
        for (; n < 900 && !(tq::GamePlayer::var("cur_room") == to && player().settled()); ++n)
        {
            bench::frame();
            const double now = bench::processSeconds();
            worst = std::max(worst, 1000.0 * (now - cpu));
            change += 1000.0 * (now - cpu);
            cpu = now;
        }
        if (n == 900)
        {
            state.SkipWithError(("the way into room " + std::to_string(to) + " did not end").c_str());
            break;
        }
        state.SetIterationTime(change / 1000.0);
        total += change;
        frames += n;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / n;
    state.counters["cpu_ms"] = frames > 0 ? total / frames : 0.0;
    state.counters["worst_cpu_ms"] = worst;
    state.counters["change_cpu_ms"] = total / n;
}
// In the locations whose first rooms a player leaves by an exit and comes
// on to rooms with exits: location 1 is one room, location 6's first room
// is left by a task of its plan, and location 4's leads only into a room
// left through its gate's mini-game.
BENCHMARK(BM_RoomChange)->Arg(2)->Arg(3)->Arg(5)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    bench::takeGameFolder(argc, argv);
    bench::takeShotsFolder(argc, argv);
    for (int i = 1; i < argc;)
    {
        const std::string flag = argv[i];
        if (flag != "--draw-idle-passes" && flag != "--filter-as-materials" && flag != "--fill")
        {
            ++i;
            continue;
        }
        if (flag == "--draw-idle-passes")
            gDrawIdlePasses = true;
        else if (flag == "--fill")
            gFill = true;
        else
            TextureFilters::setEnabled(false);
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::finish();
}
