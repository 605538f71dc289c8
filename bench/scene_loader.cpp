// The .scene loader against OGRE's own Plugin_DotScene on the same plain
// files of 100 to 3,000 nodes with entities, lights and cameras, and against
// TinyXML parsing the file alone (the floor: what no loader can go below).
// BM_DsiLoaderShares splits one load into TinyXML's parse, OGRE's making of
// the objects and the loader's own work, measured side by side in one run.
// BM_Unload times the game's unload of such a room (every object's destroy
// record, then the unload record) per object, beside OGRE's own clearing of
// the same scene.  The files are written into the build's bench folder.
#include "Application.h"
#include "LoadProgress.h"
#include "dsi/dotSceneLoader.h"
#include "../tests/support/TriangleMesh.h"

#include <OgreCamera.h>
#include <OgreCodec.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreManualObject.h>
#include <OgrePlugin.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string fileOf(int nodes)
{
    return std::string(TQ_BENCH_DIR) + "/bench_" + std::to_string(nodes) + ".scene";
}

// Every node has an entity; every tenth a light, every hundredth a camera.
std::string makeScene(int nodes)
{
    std::ostringstream out;
    out << "<scene formatVersion=\"0.2.0\">\n<nodes>\n";
    for (int i = 0; i < nodes; ++i)
    {
        out << "<node name=\"n" << i << "\">"
            << "<position x=\"" << (i % 50) << "\" y=\"" << (i / 50) << "\" z=\"0\"/>"
            << "<rotation qx=\"0\" qy=\"0\" qz=\"0\" qw=\"1\"/>"
            << "<scale x=\"1\" y=\"1\" z=\"1\"/>"
            << "<entity name=\"n" << i << "\" meshFile=\"bench_box.mesh\" castShadow=\"false\"/>";
        if (i % 10 == 0)
            out << "<light name=\"l" << i << "\" type=\"point\"><colourDiffuse r=\"1\" g=\"1\" b=\"1\"/>"
                << "<lightAttenuation range=\"10\" constant=\"1\" linear=\"0\" quadratic=\"0\"/></light>";
        if (i % 100 == 0)
            out << "<camera name=\"c" << i << "\" fov=\"45\" projectionType=\"perspective\">"
                << "<clipping near=\"0.1\" far=\"100\"/></camera>";
        out << "</node>\n";
    }
    out << "</nodes>\n</scene>\n";
    return out.str();
}

// The headless engine with the file written and its mesh made, once.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    gApp.setupHeadless();
    gApp.mRoot->loadPlugin(std::string(TQ_OGRE_PLUGIN_DIR) + "/Plugin_DotScene");
    // A root without render system is never initialised, and the plug-in
    // registers its codec only then.
    for (Ogre::Plugin* plugin : gApp.mRoot->getInstalledPlugins())
        if (plugin->getName().find("DotScene") != std::string::npos)
            plugin->initialise();
    for (int nodes : {100, 300, 1000, 2000, 3000})
        std::ofstream(fileOf(nodes)) << makeScene(nodes);
    tq::makeTriangleMesh(gApp.mSceneMgr, "bench_box.mesh");
}

// glibc keeps small freed blocks aside and merges them with their
// neighbours only at the next request of a kilobyte or more.  Such a
// request right after a part of a round makes that part pay for what it
// freed, instead of whichever part comes next.
void settleHeap()
{
    void* block = std::malloc(4096);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void clearScene(benchmark::State& state)
{
    state.PauseTiming();
    gApp.mSceneMgr->clearScene();
    // Cameras outlive a cleared scene.
    std::vector<Ogre::Camera*> cameras;
    for (const auto& entry : gApp.mSceneMgr->getCameras())
        if (entry.first != "default")
            cameras.push_back(entry.second);
    for (Ogre::Camera* camera : cameras)
        gApp.mSceneMgr->destroyCamera(camera);
    gApp.mMessages.clear();
    settleHeap();
    state.ResumeTiming();
}

void BM_TinyXmlParseOnly(benchmark::State& state)
{
    setUp();
    const std::string file = fileOf(static_cast<int>(state.range(0)));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    for (auto _ : state)
    {
        TiXmlDocument document(file.c_str());
        document.Parse(xml.c_str());
        benchmark::DoNotOptimize(document.RootElement());
    }
}
BENCHMARK(BM_TinyXmlParseOnly)->Arg(100)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

uint32_t frozenClock()
{
    return 1;
}

// As the game loads a room: with a progress listener (whose clock never
// lets it draw).
void loadAsTheGame(const std::string& file)
{
    CLoadProgress progress;
    progress.mClock = &frozenClock;
    dsi::dotSceneLoader loader;
    loader.addProgressListener(&progress);
    loader.load(file, "General", gApp.mSceneMgr, nullptr);
}

void BM_DsiLoader(benchmark::State& state)
{
    setUp();
    const std::string file = fileOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        loadAsTheGame(file);
        clearScene(state);
    }
}
BENCHMARK(BM_DsiLoader)->Arg(100)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The loader's time split three ways, measured in one run: every round
// parses the file alone (TinyXML's share), loads it with the loader, and
// makes the same OGRE objects by direct calls (OGRE's share: no loader of
// this scene can go below it), each timed in this thread's CPU time.  What
// is left of the load is the loader's own work: reading the file, walking
// the elements, reading attributes and numbers, the game objects and their
// bindings, the progress steps.  Two benchmarks run one after the other on
// a shared machine see different loads, and a difference of them moved by
// more than itself between runs; here the three parts of a round see the
// same machine and a preempted thread's wait counts in none.  The load and
// the direct calls take turns in going first, so that neither always meets
// the heap as the other left it, and each part ends by making the allocator
// merge the blocks it freed (settleHeap), so that no part pays for another's.
// The counters are medians over the rounds: "own/parse" of the rounds'
// (load - parse - ogre) / parse, "ogre/parse" of ogre / parse;
// "load_faults" is the mean of a load's page faults (a load that grows the
// heap past what the previous round left pays one for each new page).  Run
// each size in a process of its own
// (--benchmark_filter=DsiLoaderShares/2000): after the smaller sizes have
// made and cleared their objects, glibc's heap leaves TinyXML's parse
// several times slower (most of it in malloc) and the ratios mean nothing.
double threadSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The pages this thread has touched for the first time so far: a load that
// grows the heap past what the last one left pays one fault per page.
long minorFaults()
{
    rusage usage;
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// What OGRE alone does for the objects of makeScene's file, made by direct
// calls with the values written there.
void makeObjectsDirectly(int nodes)
{
    Ogre::SceneManager* scene = gApp.mSceneMgr;
    for (int i = 0; i < nodes; ++i)
    {
        const std::string name = "n" + std::to_string(i);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(name);
        node->setPosition(Ogre::Vector3(static_cast<float>(i % 50), static_cast<float>(i / 50), 0.0f));
        node->setOrientation(Ogre::Quaternion::IDENTITY);
        node->setScale(Ogre::Vector3::UNIT_SCALE);
        Ogre::Entity* entity = scene->createEntity(name, "bench_box.mesh", "General");
        entity->setCastShadows(false);
        node->attachObject(entity);
        if (i % 10 == 0)
        {
            Ogre::Light* light = scene->createLight("l" + std::to_string(i));
            node->attachObject(light);
            light->setDiffuseColour(Ogre::ColourValue::White);
            light->setType(Ogre::Light::LT_POINT);
            light->setAttenuation(10.0f, 1.0f, 0.0f, 0.0f);
        }
        if (i % 100 == 0)
        {
            Ogre::Camera* camera = scene->createCamera("c" + std::to_string(i));
            node->attachObject(camera);
            camera->setNearClipDistance(0.1f);
            camera->setFarClipDistance(100.0f);
            camera->setFOVy(Ogre::Degree(45.0f));
        }
    }
}

void BM_DsiLoaderShares(benchmark::State& state)
{
    setUp();
    const int nodes = static_cast<int>(state.range(0));
    const std::string file = fileOf(nodes);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<double> parses, loads, ogres, owns, ownRatios, ogreRatios;
    double loadFaults = 0.0;
    bool loadFirst = true;
    for (auto _ : state)
    {
        const double parseStart = threadSeconds();
        {
            TiXmlDocument document(file.c_str());
            document.Parse(xml.c_str());
            benchmark::DoNotOptimize(document.RootElement());
        }
        settleHeap();
        const double parse = threadSeconds() - parseStart;
        double load = 0.0;
        double ogre = 0.0;
        for (int part = 0; part < 2; ++part)
        {
            const bool loading = (part == 0) == loadFirst;
            const long faultsBefore = minorFaults();
            const double start = threadSeconds();
            if (loading)
                loadAsTheGame(file);
            else
                makeObjectsDirectly(nodes);
            settleHeap();
            (loading ? load : ogre) = threadSeconds() - start;
            if (loading)
                loadFaults += static_cast<double>(minorFaults() - faultsBefore);
            clearScene(state);
        }
        loadFirst = !loadFirst;
        parses.push_back(parse);
        loads.push_back(load);
        ogres.push_back(ogre);
        owns.push_back(load - parse - ogre);
        ownRatios.push_back((load - parse - ogre) / parse);
        ogreRatios.push_back(ogre / parse);
    }
    state.counters["parse_ms"] = median(parses) * 1000.0;
    state.counters["load_ms"] = median(loads) * 1000.0;
    state.counters["ogre_ms"] = median(ogres) * 1000.0;
    state.counters["own_ms"] = median(owns) * 1000.0;
    state.counters["own/parse"] = median(ownRatios);
    state.counters["ogre/parse"] = median(ogreRatios);
    state.counters["load_faults"] = parses.empty() ? 0.0 : loadFaults / static_cast<double>(parses.size());
}
BENCHMARK(BM_DsiLoaderShares)->Arg(100)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_OgreDotScene(benchmark::State& state)
{
    setUp();
    Ogre::Codec* codec = nullptr;
    try
    {
        codec = Ogre::Codec::getCodec("scene");
    }
    catch (const Ogre::Exception&)
    {
    }
    if (!codec)
    {
        state.SkipWithError("Plugin_DotScene not available");
        return;
    }
    const std::string file = fileOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // The plug-in reads from a stream: the file is read the same way ours is.
        std::ifstream* in = new std::ifstream(file, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(file, in, true));
        codec->decode(stream, Ogre::Any(gApp.mSceneMgr->getRootSceneNode()));
        clearScene(state);
    }
}
BENCHMARK(BM_OgreDotScene)->Arg(100)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

// Apart, so that a profiler can count each alone (valgrind --tool=callgrind
// --toggle-collect=...unloadAsTheGame*).
__attribute__((noinline)) void unloadAsTheGame()
{
    gApp.postUnloadScene();
    gApp.processMessages();
}

__attribute__((noinline)) void clearAsOgre()
{
    gApp.mSceneMgr->clearScene();
}

// Writes over a buffer larger than this core's own caches, so that what
// was touched before (the objects just made) has to come back from the
// shared cache or memory.
void evictCaches()
{
    static std::vector<char> buffer(32u << 20);
    for (size_t at = 0; at < buffer.size(); at += 64)
        buffer[at] = static_cast<char>(buffer[at] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

// The game's unload of a loaded room: the destroy record of every object
// (postUnloadScene) and the unload record, worked off as a frame does; and,
// as the anchor, OGRE's own clearing of the same scene, loaded the same way.
// Counters: microseconds an object for each, "own_us_per_object", the median
// of the rounds' differences (the game's own share of its unload: the clear
// is a part of it), and "unload/clear", the median of the rounds' ratios: on
// a shared machine the load moves both figures of a round alike, and the
// ratio far less than either.
//
// Right after a load of 100 objects all of them sit in this core's caches;
// 3,000 do not fit, and each costs the misses of its nodes, entities and
// maps whichever code frees it (OGRE's clear alike).  In the game a room is
// unloaded after many frames, whose software renderer has walked megabytes
// of pictures since, so its objects are as cold as a large room's:
// BM_UnloadCold writes over the core's caches before each part, and
// compares sizes on what the unload does rather than on what is cached.
void unloadRounds(benchmark::State& state, bool cold)
{
    setUp();
    const int nodes = static_cast<int>(state.range(0));
    const std::string file = fileOf(nodes);
    std::vector<double> unloads, clears;
    for (auto _ : state)
    {
        for (int part = 0; part < 2; ++part)
        {
            state.PauseTiming();
            loadAsTheGame(file);
            gApp.processMessages(); // the create records
            settleHeap();
            if (cold)
                evictCaches();
            state.ResumeTiming();
            const double start = threadSeconds();
            if (part == 0)
                unloadAsTheGame();
            else
                clearAsOgre();
            settleHeap();
            (part == 0 ? unloads : clears).push_back(threadSeconds() - start);
            clearScene(state);
        }
    }
    state.counters["unload_us_per_object"] = median(unloads) * 1e6 / nodes;
    state.counters["clear_us_per_object"] = median(clears) * 1e6 / nodes;
    std::vector<double> ratios, owns;
    for (size_t round = 0; round < unloads.size() && round < clears.size(); ++round)
    {
        owns.push_back(unloads[round] - clears[round]);
        if (clears[round] > 0.0)
            ratios.push_back(unloads[round] / clears[round]);
    }
    state.counters["own_us_per_object"] = median(owns) * 1e6 / nodes;
    state.counters["unload/clear"] = median(ratios);
}

void BM_Unload(benchmark::State& state)
{
    unloadRounds(state, false);
}
BENCHMARK(BM_Unload)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_UnloadCold(benchmark::State& state)
{
    unloadRounds(state, true);
}
BENCHMARK(BM_UnloadCold)->Arg(100)->Arg(300)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
