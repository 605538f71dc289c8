// What a frame of the main menu costs, layer by layer, beside two anchors
// drawn by plain OGRE in the same window: a frame that draws nothing (the
// clear and the swap) and one full-screen textured quad.  The menu is the
// one a returning player rests on: the survey's question answered, the
// first character on the stage behind the panels, playing.  The game's time
// moves by a fixed step a frame, so every run draws the same pictures.
//
//   xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env ALSOFT_DRIVERS=null
//     LP_NUM_THREADS=2 XDG_DATA_HOME=<temp> build-rel/bench/bench_menu_frame
//     <game folder> --benchmark_repetitions=5
//
// The window is the one the game opens from the options in XDG_DATA_HOME
// (windowed 800x600 on a 1024x768 screen by default; write "Full Screen=Yes"
// and "Video Mode=1024 x 768" under [Options] for the full screen).
// Counters: "cpu_ms" is the process's CPU time a frame, every thread of
// the software renderer counted; "batches"/"triangles" what the window's
// last frame drew; "width"/"height" the viewport's size.
// --shots=<folder> keeps what the player sees ("menu.png", bench/Shots.h),
// the same frame in every run.
// BM_WindowEvents: what reading the window system costs a frame.
// BM_MenuAgainstAnchors gives the figure that matters, the menu over the
// quad, from rounds that take the three by turns.  --uncovered draws the
// scene under the opaque overlay panels too, and blends what needs no
// blending, and filters every texture as its material says, as OGRE does by
// itself (source/engine/OverlayCover.h, TextureFilters.h): what sparing
// them saves.
#include "GameBench.h"
#include "Shots.h"
#include "00/00_interf_bk.h"
#include "00/00_interface.h"
#include "Object.h"
#include "OverlayCover.h"
#include "TextureFilters.h"

#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

namespace
{
using bench::frame;

// The pieces of the menu that the layers switch.
struct Menu
{
    Ogre::Entity* screen = nullptr;      ///< the background: picture and characters
    Ogre::MaterialPtr material;          ///< its two passes
    Ogre::RenderTarget* stage = nullptr; ///< the characters' render target
};
Menu gMenu;

// The game at its main menu with a profile, so that the menu itself shows
// (not the first run's name box), past the survey's question that a
// returning player is asked first, with the first character of the
// background faded in; false when it cannot start.
bool setUp()
{
    static int state = 0;
    if (state != 0)
        return state == 1;
    state = -1;
    if (!bench::startGame())
        return false;
    CAppState::VarMap profile;
    profile["name"] = "Bench";
    gApp.mAppState.mapSave("save_00.sav", profile);
    gApp.mAppState.mOptions["CurSave"].value = "0";
    gApp.mAppState.mOptions["CurSave"].persistent = 1;
    gApp.mAppState.saveOption("CurSave");
    gApp.mAppState.mVars["cur_loc"] = "0";
    gApp.postUnloadScene();
    gApp.postLoadScene("00_interface_start.scene");
    // The menu's fades; the survey's question answered as a player does.
    sc_00_interface* menu = nullptr;
    for (int i = 0; i < 300; ++i)
    {
        frame();
        CObject* object = gApp.findObject("interface");
        menu = object ? dynamic_cast<sc_00_interface*>(object->getScript()) : nullptr;
        if (menu && menu->mMenus[sc_00_interface::MENU_SURVEY].state == 2)
        {
            menu->itemProcessPress(sc_00_interface::MENU_SURVEY, menu->mSurveyOk);
            break;
        }
    }
    // The main menu and the first character come in.
    CObject* background = gApp.findObject("00_interf_bk");
    sc_00_interf_bk* characters = background ? dynamic_cast<sc_00_interf_bk*>(background->getScript()) : nullptr;
    for (int i = 0; i < 1000 && characters && characters->state != 1; ++i)
        frame();
    for (int i = 0; i < 60; ++i)
        frame();
    if (!menu || menu->mMenus[sc_00_interface::MENU_MAIN].state != 2 || !characters || characters->state != 1)
        return false;

    Ogre::SceneManager* scene = gApp.mSceneMgr;
    if (scene->hasSceneNode("00_menu_rtt"))
    {
        Ogre::SceneNode* node = scene->getSceneNode("00_menu_rtt");
        if (node->numAttachedObjects() > 0)
            gMenu.screen = dynamic_cast<Ogre::Entity*>(node->getAttachedObject(0));
    }
    gMenu.material = Ogre::MaterialManager::getSingleton().getByName("00_menu_rtt");
    Ogre::TexturePtr stage = Ogre::TextureManager::getSingleton().getByName("00_rtt_font");
    if (stage)
        gMenu.stage = stage->getBuffer()->getRenderTarget();
    if (!gMenu.screen || !gMenu.material || !gMenu.stage)
        return false;

    state = 1;
    return true;
}

// The menu's picture, kept or compared (bench/Shots.h): taken once a run, by
// the first benchmark, right after the start, so that it shows the same
// frame whichever benchmarks the run picks.
void shootOnce(benchmark::State& state)
{
    static bool taken = false;
    if (taken)
        return;
    taken = true;
    bench::shoot(state, "menu");
}

enum Layer
{
    MENU,            ///< everything the player sees
    PICTURE,         ///< the background's first pass: the picture
    CHARACTERS,      ///< its second pass: the stage's render target added over it
    STAGE,           ///< the stage drawn into its render target, nothing shown
    OVERLAYS,        ///< the title and the menu's panels
    ANCHOR_EMPTY,    ///< nothing drawn: the clear and the swap (bench/GameBench.h)
    ANCHOR_QUAD,     ///< one full-screen textured quad (bench/GameBench.h)
};

const char* const kLayerNames[] = {"menu", "picture", "characters", "stage", "overlays", "anchor_empty",
                                   "anchor_quad"};

// Shows the layer alone (on a copy of the background's material, whose
// passes it may take out), or everything again.
void show(Layer layer, bool on)
{
    const bool all = !on || layer == MENU;
    gMenu.screen->setVisible(all || layer == PICTURE || layer == CHARACTERS);
    gMenu.stage->setAutoUpdated(all || layer == CHARACTERS || layer == STAGE);
    gApp.mViewport->setOverlaysEnabled(all || layer == OVERLAYS);
    if (on && (layer == PICTURE || layer == CHARACTERS))
        gMenu.material->getTechnique(0)->removePass(layer == PICTURE ? 1 : 0);
}

void BM_MenuFrame(benchmark::State& state)
{
    if (!setUp())
    {
        state.SkipWithError("the game did not reach its main menu (no display?)");
        return;
    }
    shootOnce(state);
    const Layer layer = static_cast<Layer>(state.range(0));
    state.SetLabel(kLayerNames[layer]);
    // Passes are taken out of a copy of the material, so that the menu's
    // own comes back whole.
    Ogre::MaterialPtr original = gMenu.material;
    gMenu.material = original->clone("bench/menu_layers");
    gMenu.screen->setMaterial(gMenu.material);
    show(layer, true);
    for (int i = 0; i < 20; ++i)
        frame();
    const int frames = 100;
    double cpu = 0.0;
    for (auto _ : state)
    {
        double ms = 0.0;
        if (layer == ANCHOR_EMPTY || layer == ANCHOR_QUAD)
            ms = bench::anchorCpuMs(layer == ANCHOR_QUAD ? bench::Anchor::QUAD : bench::Anchor::EMPTY, frames);
        else
            ms = bench::cpuMsPerFrame(frames);
        state.SetIterationTime(ms / 1000.0);
        cpu += ms * frames / 1000.0;
    }
    show(layer, false);
    gMenu.screen->setMaterial(original);
    Ogre::MaterialManager::getSingleton().remove(gMenu.material);
    gMenu.material = original;
    state.counters["cpu_ms"] = 1000.0 * cpu / (static_cast<double>(state.iterations()) * frames);
    // What the window's last frame drew (the stage's render target not counted).
    state.counters["batches"] = static_cast<double>(gApp.mWindow->getStatistics().batchCount);
    state.counters["triangles"] = static_cast<double>(gApp.mWindow->getStatistics().triangleCount);
    state.counters["width"] = gApp.mViewport->getActualWidth();
    state.counters["height"] = gApp.mViewport->getActualHeight();
}
BENCHMARK(BM_MenuFrame)->DenseRange(MENU, ANCHOR_QUAD)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The menu against its anchors, taken by turns: each round draws the menu,
// the quad and the empty frame, in an order that moves on by one every
// round, so that a change in the machine's load between rounds falls on all
// three alike.  Counters: "menu_ms", "quad_ms", "empty_ms" (CPU a frame over
// the repetition's rounds), "ratio" (menu over quad) and "load" (the load
// average of the last minute when the repetition began).
void BM_MenuAgainstAnchors(benchmark::State& state)
{
    if (!setUp())
    {
        state.SkipWithError("the game did not reach its main menu (no display?)");
        return;
    }
    shootOnce(state);
    double load = 0.0;
    getloadavg(&load, 1);
    const int frames = 100;
    double sums[3] = {0.0, 0.0, 0.0}; // menu, quad, empty
    int round = 0;
    for (auto _ : state)
    {
        double total = 0.0;
        for (int turn = 0; turn < 3; ++turn)
        {
            const int which = (round + turn) % 3;
            double ms = 0.0;
            if (which == 0)
            {
                for (int i = 0; i < 20; ++i)
                    frame();
                ms = bench::cpuMsPerFrame(frames);
            }
            else
                ms = bench::anchorCpuMs(which == 1 ? bench::Anchor::QUAD : bench::Anchor::EMPTY, frames);
            sums[which] += ms;
            total += ms;
        }
        state.SetIterationTime(total * frames / 1000.0);
        ++round;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["menu_ms"] = sums[0] / rounds;
    state.counters["quad_ms"] = sums[1] / rounds;
    state.counters["empty_ms"] = sums[2] / rounds;
    state.counters["ratio"] = sums[1] > 0.0 ? sums[0] / sums[1] : 0.0;
    state.counters["load"] = load;
}
BENCHMARK(BM_MenuAgainstAnchors)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// What reading the window system costs a frame: the close request, whether
// the window has the player's attention, OGRE's own pump; wall time, as most
// of it is waiting for the X server's answers.  Argument 0: the focus follows
// the pointer, as on a display without a window manager; 1: the game's window
// holds the focus, as a window manager gives it.
void BM_WindowEvents(benchmark::State& state)
{
    if (!setUp())
    {
        state.SkipWithError("the game did not reach its main menu (no display?)");
        return;
    }
    void* display = nullptr;
    unsigned long window = 0;
    gApp.mWindow->getCustomAttribute("XDISPLAY", &display);
    gApp.mWindow->getCustomAttribute("WINDOW", &window);
    XSetInputFocus(static_cast<Display*>(display), state.range(0) ? window : PointerRoot, RevertToPointerRoot,
                   CurrentTime);
    XSync(static_cast<Display*>(display), False);
    gApp.pumpWindowEvents();
    for (auto _ : state)
        gApp.pumpWindowEvents();
    state.SetLabel(state.range(0) ? "focus held" : "focus follows the pointer");
    XSetInputFocus(static_cast<Display*>(display), PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(static_cast<Display*>(display), False);
}
BENCHMARK(BM_WindowEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    bench::takeGameFolder(argc, argv);
    bench::takeShotsFolder(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--uncovered")
        {
            OverlayCover::setEnabled(false);
            TextureFilters::setEnabled(false);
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
