// The whole game run inside a test on a real window under Xvfb, from a copy
// of the built game folder, played by the automated player.  Frames have a
// fixed length of game time, so a play takes as many frames on a slow
// machine as on a fast one; with TQ_WATCH=1 they follow the clock instead
// and a person can watch the play in the window.
#pragma once

#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "Application.h"
#include "FrameJitter.h"
#include "GameFrames.h"
#include "GamePlayer.h"
#include "Input.h"
#include "Log.h"
#include "Object.h"
#include "PrivateXServer.h"
#include "ScreenCheck.h"
#include "TestSupport.h"
#include "Walkthrough.h"
#include "XDriver.h"

#include <ois/OISKeyboard.h>

#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace tq
{
class PlayedGame : public ::testing::Test
{
protected:
    PlayedGame() : player([this] { frame(); }) {}

    void SetUp() override
    {
        mWatch = std::getenv("TQ_WATCH") && std::string(std::getenv("TQ_WATCH")) == "1";
        // Unless a person watches, the play has an X server of its own: it
        // shares no pointer, keyboard or screen with the tests beside it.
        // Its screen is the smallest the game offers: the player clicks
        // through picking and the overlays' relative metrics, the screen
        // checks count colours in fractions of the window, and Mesa's
        // software renderer takes most of a play's time, in proportion to
        // the pixels it fills.
        if (!mWatch)
        {
            mServer.start(kScreenWidth, kScreenHeight);
            fastFrames(true);
        }
        if (!hasDisplay())
            GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        // TQ_FRAME_JITTER=<seed>: uneven frames around the fixed one, the
        // same for the same seed (off in the regular runs).
        mJitter = FrameJitter::fromEnvironment(player.frameSeconds);
        if (mJitter)
            std::printf("uneven frames, seed %s\n", std::getenv("TQ_FRAME_JITTER"));
        // A folder of its own: the recording, the log and the screenshots
        // land there, and the user's folder (TempDir's XDG home) is fresh.
        std::filesystem::copy(TQ_GAME_DIR, gameDir(), std::filesystem::copy_options::recursive);
        ASSERT_EQ(chdir(gameDir().c_str()), 0);
    }
    void TearDown() override
    {
        fastFrames(false);
        // A failed play leaves the game's log beside its screenshots; so does
        // a passed one when TQ_KEEP_LOG is set, for reading what it logged.
        if (HasFailure() || std::getenv("TQ_KEEP_LOG"))
        {
            const std::string log = leftBehind(".log");
            std::ofstream(log) << Log::captured();
            std::cout << "the game's log is in " << log << "\n";
            // OGRE's log of a "-log" run (the resources it could not find
            // among the game's lines) and the archive's "load.log".
            for (const char* file : {"game.log", "load.log"})
            {
                std::error_code failed;
                std::filesystem::copy_file(gameDir() + "/" + file, leftBehind(std::string("_") + file),
                                           std::filesystem::copy_options::overwrite_existing, failed);
            }
        }
        // Shut down while the plug-ins' statics still stand.
        delete gApp.mInput;
        gApp.mInput = nullptr;
        if (gApp.mRoot)
        {
            gApp.reattachObjectNodes();
            gApp.teardown();
        }
    }

    /// Starts the game in this process with the switches.
    /// From location 1, the tester's key (right Shift and full stop) once a
    /// location until the target location's loading window is clicked
    /// away.  The locations passed on the way are the other play-throughs':
    /// their logs are not looked at here.
    void keyToLocation(int target)
    {
        for (int location = 2; location <= target; ++location)
        {
            player.logFault();
            player.pressKey(OIS::KC_RSHIFT);
            player.typeKey(OIS::KC_PERIOD, '.');
            player.releaseKey(OIS::KC_RSHIFT);
            ASSERT_TRUE(player.waitUntil([&] { return GamePlayer::var("cur_loc") == location; }, 600,
                                         "location " + std::to_string(location) + "'s load"))
                << player.error();
            ASSERT_TRUE(player.enterLocation()) << player.error();
        }
    }

    void start(const std::string& switches)
    {
        Log::captureBegin();
        // The private screen's video mode in the player's options (full
        // screen, as by default); a game started again in the same test
        // finds the options that the first one saved.
        ASSERT_TRUE(startGame(switches, [this] {
            const std::string options = mWatch ? "" : gApp.mAppState.getSaveFolderA("options.ini", true);
            if (!mWatch && !std::filesystem::exists(options))
            {
                EXPECT_TRUE(writeFile(options, "[Options]\nFull Screen=Yes\nVideo Mode=" +
                                                   std::to_string(kScreenWidth) + " x " +
                                                   std::to_string(kScreenHeight) + " @ 32-bit colour\n"));
            }
        }));
        // Mesa's software renderer draws on this thread (TestMain.cpp): its
        // own rasterizer threads break the heap now and then.
        EXPECT_EQ(threadsNamed("llvmpipe-"), 0) << "Mesa's software renderer runs threads of its own";
    }

    void frame()
    {
        if (mWatch)
        {
            gApp.mRoot->renderOneFrame();
            pause(10);
        }
        else
            gameFrame(mJitter ? mJitter->next() : player.frameSeconds);
    }

    /// How many colours the window shows on the screen in a rectangle
    /// given as fractions of its size.
    int coloursIn(float left, float top, float right, float bottom)
    {
        unsigned long window = 0;
        gApp.mWindow->getCustomAttribute("WINDOW", &window);
        return windowColours(window, left, top, right, bottom);
    }

    /// The room is drawn (several colours in the middle of the window, not
    /// one colour after a load) and the interface's overlays are up.  A view
    /// whose finds have all been taken may show no more than its sky, ground
    /// and a few flat-coloured props.
    void expectRoomAndInterfaceShown(const std::string& when, int colours = 4)
    {
        bool shown = coloursIn(0.1f, 0.1f, 0.9f, 0.8f) >= colours;
        EXPECT_TRUE(shown) << when << ": the room is not drawn";
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        for (const char* name : {"__GameInterface", "__GameInterfaceInventory"})
        {
            Ogre::Overlay* overlay = overlays.getByName(name);
            EXPECT_TRUE(overlay && overlay->isVisible()) << when << ": the overlay " << name << " is not shown";
            shown = shown && overlay && overlay->isVisible();
        }
        // Only this look's failure: a long play goes on past an earlier one.
        if (!shown)
            ADD_FAILURE() << "the screen is in " << screenshot();
    }

    /// The window's picture in a file of the temporary folder; its path.
    std::string screenshot()
    {
        const std::string shot = leftBehind("_" + std::to_string(player.frames()) + ".png");
        size_t colours = 0;
        return ScreenCheck::screenshot(gApp.mWindow, shot, colours) ? shot : "(no screenshot)";
    }

    /// A file of the temporary folder that outlives the test (its log, its
    /// screenshots), named after this process.
    static std::string leftBehind(const std::string& suffix)
    {
        return std::filesystem::temp_directory_path().string() + "/tq_play_" + std::to_string(getpid()) + suffix;
    }

    std::string gameDir() const { return mDir.path() + "/game"; }

    // -- a location played from its walkthrough -----------------------------------
    /// A walkthrough of data/walkthrough, read.
    Walkthrough walkthrough(const std::string& file)
    {
        Walkthrough walk;
        EXPECT_TRUE(walk.load(std::string(TQ_TEST_SOURCE_DIR) + "/../data/walkthrough/" + file)) << walk.error;
        return walk;
    }

    /// Every node of the scene, each before its children.
    static std::vector<Ogre::Node*> sceneNodes()
    {
        std::vector<Ogre::Node*> nodes = {gApp.mSceneMgr->getRootSceneNode()};
        for (size_t at = 0; at < nodes.size(); ++at)
            for (Ogre::Node* child : nodes[at]->getChildren())
                nodes.push_back(child);
        return nodes;
    }

    /// The location has rooms in the game data: a table under data/rooms.
    static bool hasRooms(int location)
    {
        char table[16];
        std::snprintf(table, sizeof(table), "%02d.txt", location);
        return std::filesystem::exists(std::string(TQ_TEST_SOURCE_DIR) + "/../data/rooms/" + table);
    }

    /// Plays the steps [from, to) of a walkthrough (to -1: to its end),
    /// watching the threads and the cut scenes of the location's plan; prints
    /// how long it took.
    void playLocation(const Walkthrough& walk, int from, int to)
    {
        player.afterFrame = [this] {
            noteThreads();
            noteCutScenes();
            noteTexts();
        };
        const auto begin = std::chrono::steady_clock::now();
        const int framesBefore = player.frames();
        ASSERT_TRUE(player.play(walk, from, to)) << player.error() << "; the threads stand at "
                                                 << ::testing::PrintToString(threadsNow())
                                                 << "; the screen is in " << screenshot();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::printf("%s steps %d..%d: %d frames, %.1f s of game time, %.1f s\n", walk.name.c_str(), from,
                    to < 0 ? static_cast<int>(walk.steps.size()) : to, player.frames() - framesBefore,
                    (player.frames() - framesBefore) * player.frameSeconds, seconds);
    }

    /// The logo screens clicked away up to the name box of a first run; or,
    /// watched, each played to its end.
    void reachNameBox(bool watchLogos = false)
    {
        ASSERT_TRUE(player.waitUntil([&] {
            if (!watchLogos)
                player.clickAt(0.02f, 0.02f);
            return GamePlayer::menuShown(sc_00_interface::MENU_NAME);
        }, watchLogos ? 3000 : 600, "the name box of the first run")) << player.error();
    }

    /// Plays a location's walkthrough to its end with a trip to the main
    /// menu (which saves) and "Continue" before each step of `stops` (step
    /// indices, ascending; the walkthrough's size for one after its last
    /// step); each trip must keep what the player did (keptState).  Every
    /// thread but the one asking for the next location ends.
    void playWithContinues(const Walkthrough& walk, int location, const std::vector<int>& stops)
    {
        ASSERT_NO_FATAL_FAILURE(playThroughStops(walk, location, stops));
        EXPECT_TRUE(threadsLeft().empty()) << ::testing::PrintToString(threadsLeft());
    }
    /// The same at the walkthrough's save points.
    void playWithContinues(const Walkthrough& walk, int location)
    {
        playWithContinues(walk, location, savePoints(walk));
    }
    /// The same play, the threads left as they stand at its end.
    void playThroughStops(const Walkthrough& walk, int location, const std::vector<int>& stops)
    {
        int from = 0;
        for (int stop : stops)
        {
            ASSERT_NO_FATAL_FAILURE(playLocation(walk, from, stop));
            ASSERT_NO_FATAL_FAILURE(saveAndContinue(walk, location, stop));
            from = stop;
        }
        ASSERT_NO_FATAL_FAILURE(playLocation(walk, from, -1));
        std::printf("%s: %d trips to the main menu and back, %d boundaries where the menu was closed\n",
                    walk.name.c_str(), mTrips, mClosedPoints);
        for (const std::string& closed : mClosedAt)
            std::printf("  the menu was closed %s\n", closed.c_str());
    }

    /// The walkthrough's steps "mark half" and "mark save", in order: the
    /// places of its play where the player leaves for the main menu and
    /// continues.
    static std::vector<int> savePoints(const Walkthrough& walk)
    {
        std::vector<int> points = walk.markIndices("half");
        for (int i : walk.markIndices("save"))
            points.push_back(i);
        std::sort(points.begin(), points.end());
        return points;
    }

    /// A trip to the main menu and "Continue" before the step `stop`: the
    /// player comes back to the room and view they left (a close-up through
    /// its zone) and finds there what they did (keptState) as they left it.
    void saveAndContinue(const Walkthrough& walk, int location, int stop)
    {
        const std::string where =
            stop < static_cast<int>(walk.steps.size()) ? "before " + walk.where(walk.steps[stop]) : walk.name + "'s end";
        SCOPED_TRACE("the trip to the main menu and back " + where);
        // A person looks a moment before leaving: what the last click set
        // going (a door sliding aside, a valve turning) comes to its end.
        float x = 0.0f, y = 0.0f;
        int looked = 0;
        // A cut scene that holds the game here is the next step's to skip:
        // it is not waited out.
        bool cutScene = false;
        auto menuOpen = [&] {
            const sc_00_ginterface* gi = gameInterface();
            cutScene = mSkipWhereMenuClosed && gi && gi->playMode == 3;
            return cutScene ||
                   (++looked >= 60 && player.settled() && player.buttonPoint(0, sc_00_ginterface::ID_MENU, x, y));
        };
        const bool open = (mSkipWhereMenuClosed ? player.waitQuietly(menuOpen, 180)
                                                : player.waitUntil(menuOpen, 3000, "the in-game menu's button")) &&
                          !cutScene;
        if (!open && mSkipWhereMenuClosed)
        {
            // A dialog, a cut scene or a document holds the game here: no
            // player can leave for the menu at this boundary.
            ++mClosedPoints;
            mClosedAt.push_back(where);
            return;
        }
        ASSERT_TRUE(open) << player.error() << "; the screen is in " << screenshot();
        // What a click set going may still move a thread on (a pillar's turn
        // that a task waits for ends a few seconds later): the player leaves
        // once what they did has stood still for a second.
        std::map<std::string, std::string> before = keptState();
        int still = 0;
        player.waitQuietly([&] {
            std::map<std::string, std::string> now = keptState();
            still = now == before ? still + 1 : 0;
            before.swap(now);
            return still >= kStillFrames && player.settled();
        }, kStillBudget);
        // A close-up whose finds are taken may show fewer colours than a
        // room: it is drawn when it shows as many as it did.
        const int colours = std::min(4, coloursIn(0.1f, 0.1f, 0.9f, 0.8f));
        const bool menu = player.openGameMenu();
        if (!menu && mSkipWhereMenuClosed && gameInterface() && !gameInterface()->interfaceActive)
        {
            // What went on meanwhile held the game before the menu came (a
            // mini-game just won closed and the story showed a document):
            // the boundary is passed by as well.
            ++mClosedPoints;
            mClosedAt.push_back(where + " (the menu refused)");
            return;
        }
        ASSERT_TRUE(menu)
            << player.error() << "; " << menuButtonState() << "; is_dialog_start " << CVirtualScript::getConfigI("is_dialog_start")
            << ", minigame_ending " << CVirtualScript::getConfigI("minigame_ending") << "; the screen is in "
            << screenshot();
        // What the game holds once its menu is open is what the save keeps:
        // a press that a mini-game's end refused may have let the story go on.
        before = keptState();
        const int room = GamePlayer::var("cur_room");
        const int camera = GamePlayer::var("cur_cam");
        ASSERT_TRUE(player.leaveToMainMenu()) << player.error() << "; the screen is in " << screenshot();
        ASSERT_TRUE(player.continueGame()) << player.error() << "; the screen is in " << screenshot();
        ASSERT_EQ(GamePlayer::var("cur_loc"), location);
        expectRoomAndInterfaceShown("location " + std::to_string(location) + " after continuing " + where,
                                    std::max(2, colours));
        if (GamePlayer::var("cur_room") != room)
        {
            ASSERT_TRUE(player.goToRoom(room, 3000)) << player.error() << "; the screen is in " << screenshot();
        }
        if (GamePlayer::var("cur_cam") != camera)
        {
            ASSERT_TRUE(player.goToCamera(camera, 3000)) << player.error() << "; the screen is in " << screenshot();
        }
        ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 3000, "the game to settle")) << player.error();
        // What the save caught in motion plays to its end again.
        std::map<std::string, std::string> after;
        player.waitQuietly([&] {
            after = keptState();
            return after == before;
        }, kStillBudget);
        std::vector<std::string> changed;
        for (const auto& entry : before)
        {
            auto it = after.find(entry.first);
            const std::string now = it == after.end() ? "(none)" : it->second;
            if (now != entry.second)
                changed.push_back(entry.first + ": " + entry.second + " -> " + now);
        }
        for (const auto& entry : after)
            if (!before.count(entry.first))
                changed.push_back(entry.first + ": (none) -> " + entry.second);
        EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed) << "; the screen is in " << screenshot();
        expectCleanLog("the trip to the main menu and back " + where);
        ++mTrips;
    }
    int mTrips = 0;
    /// The running game's interface script, or null between locations.
    static sc_00_ginterface* gameInterface()
    {
        CObject* object = gApp.findObject("00_game_interface");
        return object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
    }
    /// Frames that what the player did must stand still before a trip, and
    /// the frames it may take to come to rest, before and after.
    static constexpr int kStillFrames = 30;
    static constexpr int kStillBudget = 600;

    /// How the game interface holds its Menu button: what decides whether
    /// a click on it is taken.
    static std::string menuButtonState()
    {
        sc_00_ginterface* gi = gameInterface();
        if (!gi)
            return "no game interface";
        const auto& item = gi->menus[0].items[sc_00_ginterface::ID_MENU];
        return "play mode " + std::to_string(gi->playMode) + ", interface active " +
               std::to_string(gi->interfaceActive) + ", bar state " + std::to_string(gi->menus[0].state) +
               ", Menu button disabled " + std::to_string(item.disabled) + " shown " + std::to_string(item.showState) +
               " hover " + std::to_string(item.hoverState) + ", hovered " + std::to_string(gi->hoverMid) + "/" +
               std::to_string(gi->hoverId) + ", on tutorial " + std::to_string(gi->cursorOnTutorial) +
               ", tutorial on " + std::to_string(gi->tutorialStateOn) + ", hold object " +
               std::to_string(gi->holdObject) + " message " + std::to_string(gi->holdMessage);
    }
    /// Boundaries where the in-game menu cannot be opened are passed by
    /// (counted in mClosedPoints) instead of failing the play.
    bool mSkipWhereMenuClosed = false;
    int mClosedPoints = 0;
    std::vector<std::string> mClosedAt;

    /// What the player did, as the game holds it: the object states that
    /// the tasks write (picked, clicked, used), each thread's position,
    /// whether each object of the plan's tasks is shown, and the items of
    /// the inventory with their ready flags, picture parts and counters.
    static std::map<std::string, std::string> keptState()
    {
        std::map<std::string, std::string> kept;
        auto endsWith = [](const std::string& s, const std::string& end) {
            return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
        };
        for (const auto& entry : gApp.mAppState.mVars)
        {
            const std::string& key = entry.first;
            const size_t at = key.find('@');
            const bool taskState = at != std::string::npos &&
                                   (endsWith(key, "@picked") || endsWith(key, "@clicked") || endsWith(key, "@used") ||
                                    (key.compare(at, 5, "@task") == 0 && endsWith(key, "used")));
            if (taskState || (key.rfind("thread_", 0) == 0 && endsWith(key, "_cur__TASK")))
                kept[key] = entry.second == "" ? "0" : entry.second;
        }
        // A state never written reads 0: a trip that writes a 0 changes nothing.
        for (auto it = kept.begin(); it != kept.end();)
            it = it->second == "0" ? kept.erase(it) : std::next(it);
        sc_00_ginterface* gi = gameInterface();
        if (!gi)
            return kept;
        // A wait for a game variable is checked when a message comes to the
        // interface, and when a continued game starts the thread again: a
        // wait whose variable already holds has nothing left to wait for.
        for (const auto& thread : gi->threads)
        {
            char key[32];
            std::snprintf(key, sizeof(key), "thread_%02d_cur__TASK", thread.id);
            const auto it = kept.find(key);
            const int saved = it == kept.end() ? 0 : std::atoi(it->second.c_str());
            int p = saved;
            while (p >= 0 && p < thread.task_count() && thread.tasks[p].type == sc_00_ginterface::TT_GET_PARAM &&
                   CVirtualScript::getVarI(thread.tasks[p].str) == thread.tasks[p].param)
                ++p;
            if (p != saved)
                kept[key] = std::to_string(p);
        }
        for (const auto& thread : gi->threads)
            for (const sc_00_ginterface::__TASK& task : thread.tasks)
                for (int i = 0; i < task.obj_count; ++i)
                    for (OBJECT_HANDLE handle : {task.objs[i].obj, task.objs[i].model_obj})
                    {
                        CObject* target = handle ? gObjectCollector.get(handle) : nullptr;
                        if (target && target->getEntity())
                            kept[std::string("shown ") + target->getNodeName()] = target->getEntity()->getVisible() ? "1" : "0";
                    }
        // The threads a hint may point into: the story switches some off
        // for a stretch.  A thread of the room the player is in takes them
        // from the next message to the interface on, whatever comes first.
        const int room = CVirtualScript::getVarI("cur_room");
        for (const auto& thread : gi->threads)
            if (thread.active_for_help || (thread.room >= 0 && thread.room == room))
                kept["hints into thread " + std::to_string(thread.id)] = "on";
        // The bar's help button: the hints, or in a game its instructions.
        const auto& bar = gi->menus[0].items;
        auto shownButton = [](const sc_00_ginterface::__MENU_ITEM& b) { return b.showState == 1 || b.showState == 2; };
        kept["help button"] = shownButton(bar[sc_00_ginterface::ID_HELP])          ? "hints"
                              : shownButton(bar[sc_00_ginterface::ID_INSTRUCTION]) ? "instructions"
                                                                                    : "none";
        for (int s = 0; s < sc_00_ginterface::kSlots; ++s)
        {
            const auto& slot = gi->slots[s];
            if (!slot.used || slot.removing)
                continue;
            const auto& counter = gi->counters[s];
            const bool counted = counter.state == 1 || counter.state == 2;
            kept["item " + std::to_string(slot.id)] =
                "ready " + std::to_string(slot.ready) + ", " + std::to_string(slot.layerCount) + " parts, counter " +
                (counted ? std::to_string(static_cast<int>(counter.to + 0.5f)) : std::string("hidden"));
        }
        return kept;
    }

    /// The objects that a task of the running plan waits on for an answer
    /// (a notify that does not go on at once, a cut scene, a mini-game) but
    /// that carry no script: a plain prop never answers and would hold its
    /// thread for good.  Each "thread <n>: <object>".
    std::vector<std::string> silentAnswerers() const
    {
        std::vector<std::string> silent;
        sc_00_ginterface* gi = gameInterface();
        if (!gi)
            return silent;
        for (size_t n = 0; n < gi->threads.size(); ++n)
            for (const sc_00_ginterface::__TASK& t : gi->threads[n].tasks)
            {
                const bool waits = (t.type == sc_00_ginterface::TT_NOTIFY && t.show_on_start == 0) ||
                                   t.type == sc_00_ginterface::TT_CUTSCENE || t.type == sc_00_ginterface::TT_MINIGAME;
                for (int i = 0; waits && i < t.obj_count; ++i)
                {
                    CObject* target = t.objs[i].obj ? gObjectCollector.get(t.objs[i].obj) : nullptr;
                    if (target && !target->getScript())
                        silent.push_back("thread " + std::to_string(n) + ": " + target->getNodeName());
                }
            }
        return silent;
    }

    /// Nothing forbidden in the log since the last look.
    void expectCleanLog(const std::string& when)
    {
        const std::string fault = player.logFault();
        EXPECT_TRUE(fault.empty()) << when << ": the log says: " << fault;
    }

    /// Threads of the plan as last seen that have not reached their last
    /// task, each "thread <n> <name>:task/count".  The thread that asks the
    /// loader for the next location ends on that task: the loader answers by
    /// loading.
    std::vector<std::string> threadsLeft() const
    {
        std::vector<std::string> left;
        for (const auto& t : mLastThreads)
            if (t.second.first < t.second.second - 1)
                left.push_back(t.first + ":" + std::to_string(t.second.first) + "/" + std::to_string(t.second.second));
        return left;
    }

    /// Every thread of the plan as last seen, "thread <n> <name>:task/count".
    std::vector<std::string> threadsNow() const
    {
        std::vector<std::string> all;
        for (const auto& t : mLastThreads)
            all.push_back(t.first + ":" + std::to_string(t.second.first) + "/" + std::to_string(t.second.second));
        return all;
    }

    /// Keeps the threads of the running plan (they go with the location).
    /// What the player reads on the way, looked at every few frames: a
    /// missing text, or a placeholder where a text belongs (the first few).
    std::vector<std::string> mUnread;
    void noteTexts()
    {
        if (++mTextFrames % 8 != 0 || mUnread.size() > 5)
            return;
        for (const std::string& problem : ScreenCheck::missingTexts())
            mUnread.push_back(problem);
    }
    int mTextFrames = 0;

    void noteThreads()
    {
        sc_00_ginterface* gi = gameInterface();
        if (!gi || gi->threads.empty())
            return;
        // A plan of which no thread has started is the next location's,
        // built behind its loading window: the location just played keeps
        // its threads as they were last seen.
        bool started = false;
        for (const auto& t : gi->threads)
            started = started || t.cur_task >= 0;
        if (!started)
            return;
        mLastThreads.clear();
        for (size_t i = 0; i < gi->threads.size(); ++i)
        {
            const auto& t = gi->threads[i];
            mLastThreads.emplace_back("thread " + std::to_string(i) + " " + t.name,
                                      std::make_pair(t.cur_task, t.task_count()));
        }
    }

    // -- the cut scenes that the plan plays ----------------------------------------
    /// What the player saw of a cut scene that a task of the plan played.
    struct CutSceneSeen
    {
        int starts = 0;         ///< times a task began it
        int ends = 0;           ///< times its thread went on past it
        bool parchment = false; ///< the parchment frame stood round the picture
        int colours = 0;        ///< the most colours its picture showed
    };

    /// Follows the plan's cut-scene tasks (call it after every frame): which
    /// began, which ended with their thread going on, and what the screen
    /// showed while they played.
    void noteCutScenes()
    {
        sc_00_ginterface* gi = gameInterface();
        std::vector<UnderWay> now;
        for (size_t n = 0; gi && n < gi->threads.size(); ++n)
        {
            const auto& thread = gi->threads[n];
            if (thread.cur_task < 0 || thread.cur_task >= thread.task_count())
                continue;
            const sc_00_ginterface::__TASK& task = thread.tasks[thread.cur_task];
            CObject* scene = task.obj_count > 0 && task.objs[0].obj ? gObjectCollector.get(task.objs[0].obj) : nullptr;
            if (task.type == sc_00_ginterface::TT_CUTSCENE && task.state == 1 && scene)
                now.push_back({scene->getNodeName(), static_cast<int>(n), thread.cur_task, 0});
        }
        for (const UnderWay& was : mCutScenesUnderWay)
        {
            bool still = false;
            for (UnderWay& is : now)
                if (is.name == was.name && is.thread == was.thread && is.task == was.task)
                {
                    still = true;
                    is.frames = was.frames;
                }
            // Gone with its thread moved on: ended.  Gone with the plan (a
            // scene change in the middle): not.
            if (!still && gi && was.thread < static_cast<int>(gi->threads.size()) &&
                gi->threads[was.thread].cur_task > was.task)
                ++mCutScenes[was.name].ends;
        }
        for (UnderWay& is : now)
        {
            CutSceneSeen& seen = mCutScenes[is.name];
            if (is.frames == 0)
                ++seen.starts;
            ++is.frames;
            seen.parchment = seen.parchment || GamePlayer::overlayShown("CutSceneOverlay");
            // The picture once a second: fades and cuts pass, the scene's
            // place stays.
            if (is.frames % 30 == 0)
                seen.colours = std::max(seen.colours, coloursIn(0.1f, 0.1f, 0.9f, 0.8f));
        }
        mCutScenesUnderWay = now;
    }

    /// The cut scene played once, to its end, on a drawn picture (and
    /// inside the parchment frame when it has one).
    void expectCutScenePlayed(const std::string& name, bool parchment)
    {
        const CutSceneSeen seen = mCutScenes.count(name) ? mCutScenes.at(name) : CutSceneSeen();
        std::printf("%s: began %d, ended %d, %d colours, %s parchment\n", name.c_str(), seen.starts, seen.ends,
                    seen.colours, seen.parchment ? "in the" : "no");
        EXPECT_EQ(seen.starts, 1) << name << " began " << seen.starts << " times";
        EXPECT_EQ(seen.ends, 1) << name << " ended " << seen.ends << " times with its thread going on";
        EXPECT_GE(seen.colours, 6) << name << ": its picture showed " << seen.colours << " colours at most";
        EXPECT_EQ(seen.parchment, parchment) << name << ": the parchment frame";
    }

    /// The main menu's script, while the menu object exists.
    static sc_00_interface* mainMenu()
    {
        CObject* object = gApp.findObject("interface");
        return object ? dynamic_cast<sc_00_interface*>(object->getScript()) : nullptr;
    }

    /// After the last location's last task: the ending plays on without the
    /// player, with the sun's lens flare, and the loader brings the main
    /// menu, which asks the returning player the survey's question first.
    /// The finished game can no longer be continued.
    void playEndingToMainMenu()
    {
        bool flare = false;
        bool survey = false;
        ASSERT_TRUE(player.waitUntil([&] {
            flare = flare || GamePlayer::overlayShown("LinseOverlay");
            float x = 0, y = 0;
            if (!gApp.findObject("00_game_interface") && GamePlayer::menuShown(sc_00_interface::MENU_SURVEY) &&
                player.elementPoint("SurveyOk", x, y))
            {
                survey = true;
                player.clickAt(x, y);
            }
            sc_00_interface* menu = mainMenu();
            return !gApp.findObject("00_game_interface") && menu &&
                   menu->mMenus[sc_00_interface::MENU_MAIN].state == 2;
        }, 20000, "the ending and the main menu")) << player.error() << "; the threads stand at "
                                                  << ::testing::PrintToString(threadsNow());
        expectCleanLog("the ending");
        EXPECT_TRUE(flare) << "the ending showed no lens flare";
        EXPECT_TRUE(survey) << "the main menu after the ending asked no survey question";
        EXPECT_FALSE(GamePlayer::overlayShown("LinseOverlay")) << "the lens flare stays over the main menu";
        EXPECT_EQ(GamePlayer::var("cur_loc"), 0) << "the ending did not save the game as finished";
        sc_00_interface* menu = mainMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->mMenus[sc_00_interface::MENU_MAIN].items[menu->mContinueGameText].disabled, 1)
            << "\"Continue\" is offered after the ending";
        EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.9f), 2) << "the main menu is not drawn; the screen is in "
                                                        << screenshot();
    }

    /// The game begun again as a player starts it after quitting: what it
    /// knew of the last run forgotten (the game variables), the options read
    /// again from "options.ini", and the start scene loaded anew, whose
    /// logos lead to the main menu, which loads the player's profile.
    void startAgain()
    {
        gApp.mAppState.mVars.clear();
        CVirtualScript::setConfigI("game_state", 0);
        gApp.mAppState.loadOptions();
        gApp.postUnloadScene();
        gApp.postLoadScene("start.scene");
        ASSERT_TRUE(player.waitUntil([&] { return !mainMenu(); }, 300, "the menu of the last run to go"))
            << player.error();
        // The logos give way to clicks; a returning player is asked the
        // survey's question before the main menu.
        ASSERT_TRUE(player.waitUntil([&] {
            float x = 0.0f, y = 0.0f;
            if (GamePlayer::menuShown(sc_00_interface::MENU_SURVEY) && player.elementPoint("SurveyOk", x, y))
                player.clickAt(x, y);
            else if (!mainMenu())
                player.clickAt(0.02f, 0.02f);
            return GamePlayer::menuShown(sc_00_interface::MENU_MAIN);
        }, 3000, "the main menu of the game begun again")) << player.error() << "; " << player.state();
    }

    /// Clicks a text item of a menu of the main menu's script once it stands
    /// still, in the middle of its line as the menu measures it (a text's
    /// element has no height of its own); then frames until the menu
    /// `then` is shown.
    void clickMenuText(int mid, const std::string& name, int then)
    {
        sc_00_interface* menu = mainMenu();
        ASSERT_TRUE(menu);
        const sc_00_interface::ITEM* item = nullptr;
        for (const sc_00_interface::ITEM& i : menu->mMenus[mid].items)
            if (i.name == name)
                item = &i;
        ASSERT_TRUE(item) << "menu " << mid << " has no item " << name;
        float x = 0.0f, y = 0.0f, lastX = -1.0f, lastY = -1.0f;
        ASSERT_TRUE(player.waitUntil([&] {
            const bool still = GamePlayer::menuShown(mid) && player.elementPoint(name, x, y) && x == lastX &&
                               y == lastY;
            lastX = x;
            lastY = y;
            return still;
        }, 600, name + " at rest", 30))
            << player.error();
        Ogre::OverlayElement* text = Ogre::OverlayManager::getSingleton().getOverlayElement(name);
        player.clickAt(text->_getDerivedLeft() + item->width / 2.0f, text->_getDerivedTop() + item->height / 2.0f);
        ASSERT_TRUE(player.waitUntil([&] { return GamePlayer::menuShown(then); }, 600, "menu " + std::to_string(then)))
            << player.error() << " after " << name << "; " << player.state();
    }

    /// Types a name into the name box, letter by letter.
    void typeName(const std::string& name)
    {
        static const int kLetterKeys[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                            49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
        for (char c : name)
            player.typeKey(kLetterKeys[std::tolower(static_cast<unsigned char>(c)) - 'a'], static_cast<unsigned>(c));
        player.frames(10);
    }

    /// A second player's profile made, chosen, renamed and deleted through
    /// the main menu's profiles and name box, back to the first player: the
    /// main menu greets that one again and only that one's save is left.
    void playProfilesRound()
    {
        using Menu = sc_00_interface;
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_MAIN, "UserChangeText", Menu::MENU_USERS));
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, "UserCreate", Menu::MENU_NAME));
        typeName("Bo");
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_NAME, "NameOk", Menu::MENU_MAIN));
        sc_00_interface* menu = mainMenu();
        ASSERT_TRUE(menu);
        const int first = 0, second = menu->mCurSave;
        EXPECT_NE(second, first) << "the new profile did not become the current one";
        EXPECT_EQ(GamePlayer::var("cur_loc"), 0) << "a new profile has no game to continue";
        // Back to the first player, then the second renamed and deleted.
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_MAIN, "UserChangeText", Menu::MENU_USERS));
        char line[8];
        std::snprintf(line, sizeof line, "User%02d", first);
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, line, Menu::MENU_USERS));
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, "UserSelect", Menu::MENU_MAIN));
        EXPECT_EQ(mainMenu()->mCurSave, first);
        EXPECT_EQ(CVirtualScript::getVarS("name"), "anna") << "the first player's profile is not loaded";
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_MAIN, "UserChangeText", Menu::MENU_USERS));
        std::snprintf(line, sizeof line, "User%02d", second);
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, line, Menu::MENU_USERS));
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, "UserRename", Menu::MENU_NAME));
        typeName("b");
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_NAME, "NameOk", Menu::MENU_USERS));
        EXPECT_EQ(mainMenu()->mNames[second], "bob") << "the letters come without Shift";
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, "UserDelete", Menu::MENU_DIALOG));
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_DIALOG, "DeleteYes", Menu::MENU_USERS));
        EXPECT_EQ(mainMenu()->mExists[second], 0) << "the deleted profile is still listed";
        ASSERT_NO_FATAL_FAILURE(clickMenuText(Menu::MENU_USERS, "UserBack", Menu::MENU_MAIN));
        EXPECT_EQ(mainMenu()->mCurSave, first);
        char save[16];
        std::snprintf(save, sizeof save, "save_%02d.sav", second);
        EXPECT_FALSE(std::filesystem::exists(gApp.mAppState.getSaveFolderA(save, true))) << save << " is left";
        std::snprintf(save, sizeof save, "save_%02d.sav", first);
        EXPECT_TRUE(std::filesystem::exists(gApp.mAppState.getSaveFolderA(save, true))) << save << " is gone";
    }

    /// The main menu's options show the volumes (per cent, as the knobs were
    /// left) and the tutorial and advanced-mode boxes (1 ticked) as given:
    /// the knobs stand where those volumes put them on their bars.
    void expectOptionsShown(int sound, int music, int tutorial, int advanced)
    {
        ASSERT_TRUE(player.waitUntil([&] { return GamePlayer::menuShown(sc_00_interface::MENU_MAIN); }, 600,
                                     "the main menu"))
            << player.error();
        // The menu's frame slides in after its items have come up: a person
        // clicks once it stands still.
        float x = 0.0f, y = 0.0f, lastX = -1.0f, lastY = -1.0f;
        ASSERT_TRUE(player.waitUntil([&] {
            const bool still = player.elementPoint("OptionsText", x, y) && x == lastX && y == lastY;
            lastX = x;
            lastY = y;
            return still;
        }, 600, "the main menu's options item at rest", 30))
            << player.error();
        // A text's element has no height of its own: the click goes to the
        // middle of the item's line, as the menu measures it.
        sc_00_interface* main = mainMenu();
        ASSERT_TRUE(main);
        const sc_00_interface::ITEM& item = main->mMenus[sc_00_interface::MENU_MAIN].items[main->mOptionsText];
        Ogre::OverlayElement* text = Ogre::OverlayManager::getSingleton().getOverlayElement("OptionsText");
        player.clickAt(text->_getDerivedLeft() + item.width / 2.0f, text->_getDerivedTop() + item.height / 2.0f);
        ASSERT_TRUE(player.waitUntil([&] { return GamePlayer::menuShown(sc_00_interface::MENU_OPTIONS); }, 600,
                                     "the options"))
            << player.error() << "; " << player.state();
        sc_00_interface* menu = mainMenu();
        ASSERT_TRUE(menu);
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const struct
        {
            const char* knob;
            const char* bar;
            int wanted;
        } sliders[] = {{"OptionsGameVolumeControl", "OptionsGameVolumeBar", sound},
                       {"OptionsMusicVolumeControl", "OptionsMusicVolumeBar", music}};
        for (int v = 0; v < 2; ++v)
        {
            EXPECT_NEAR(menu->mVolumes[v].percent, sliders[v].wanted, 2) << sliders[v].knob;
            // The knob runs over the middle half of its bar.
            Ogre::OverlayElement* knob = overlays.getOverlayElement(sliders[v].knob);
            Ogre::OverlayElement* bar = overlays.getOverlayElement(sliders[v].bar);
            const float at = (knob->_getDerivedLeft() + knob->_getWidth() / 2.0f - bar->_getDerivedLeft()) /
                             bar->_getWidth();
            EXPECT_NEAR(at, 0.25f + 0.5f * sliders[v].wanted / 100.0f, 0.02f) << sliders[v].knob << " on its bar";
        }
        const int options = sc_00_interface::MENU_OPTIONS;
        EXPECT_EQ(menu->mMenus[options].items[menu->mCheckBox2].check, tutorial ? 0 : 1) << "the tutorial's box";
        EXPECT_EQ(menu->mMenus[options].items[menu->mCheckBox3].check, advanced ? 0 : 1) << "the advanced mode's box";
        EXPECT_EQ(GamePlayer::var("advanced"), advanced);
        EXPECT_EQ(GamePlayer::var("tutorial_on"), tutorial);
    }

    struct UnderWay
    {
        std::string name;
        int thread;
        int task;
        int frames;
    };
    std::vector<UnderWay> mCutScenesUnderWay;
    std::map<std::string, CutSceneSeen> mCutScenes;
    std::vector<std::pair<std::string, std::pair<int, int>>> mLastThreads;
    static constexpr int kScreenWidth = 640;
    static constexpr int kScreenHeight = 480;
    TempDir mDir;
    PrivateXServer mServer; // stops after the game is torn down
    GamePlayer player;
    bool mWatch = false;
    std::unique_ptr<FrameJitter> mJitter;
};
} // namespace tq
