// What the tests of the mini-games share: the headless engine of the
// interface scripts, the camera node "Camera", the game's board group
// "<game>.scene" under which its pieces hang, pieces with an entity of one
// or more parts (sub-entities), the game's object with its script, the
// cursor aimed at a point of the board, the game's saved array, and sounds
// on the loopback device (each a short tone of its own file, so that a test
// can tell which ones played).
//
// The engine's camera stands at the origin looking down -Z, so the camera's
// coordinates, in which a game reads the pointer, are the world's, and the
// board group keeps them too.
//
// The games' tests grew up on four ways of laying out a board; the thin
// fixtures at the end keep their members, each on the shared one.
#pragma once

#include "RealInterface.h"
#include "RealStarter.h"
#include "ResultDisplay.h"
#include "Scene.h"
#include "SfxCore.h"
#include "ScriptFixture.h"
#include "SpyNotes.h"
#include "TestSupport.h"
#include "TriangleMesh.h"

#include "../platform/SoundTestHelpers.h"

#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tq
{
/// A mesh of n sub-meshes (one triangle each), for pieces whose scripts
/// give materials to sub-entities.
inline void makeSectionsMesh(const std::string& meshName, int n)
{
    makeSectionsMesh(gApp.mSceneMgr, meshName, n);
}

/// Gives the object an entity of the mesh, as the scene loader does.
inline Ogre::Entity* giveEntity(CObject* object, const std::string& meshName,
                                const std::string& entityName = std::string())
{
    const std::string name = entityName.empty() ? object->getNode()->getName() + "_entity" : entityName;
    Ogre::Entity* entity = gApp.mSceneMgr->createEntity(name, meshName);
    object->getNode()->attachObject(entity);
    object->mEntity = entity;
    return entity;
}

/// The material of sub-entity k of the object's entity.
inline std::string subMaterial(const CObject* object, int k)
{
    return object->getEntity()->getSubEntity(k)->getMaterialName();
}

/// base + n as at least two digits, as the games name their pieces.
inline std::string indexedName(const std::string& base, int n)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%02d", n);
    return base + digits;
}

class MiniGameFixture : public ScriptFixture
{
public:
    explicit MiniGameFixture(const std::string& game = std::string(), const std::string& resourcesCfg = std::string(),
                             bool overlays = true)
        : ScriptFixture(resourcesCfg, overlays), mGame(game)
    {
    }

    /// The camera node and the board group.  The rooms' cameras see from a
    /// unit ahead: the ray through the cursor starts on the near plane, and
    /// OGRE's default of 100 would start it behind the nearer boards.
    void room()
    {
        camera = engine->addObject("Camera");
        gApp.mCamera->setNearClipDistance(1.0f);
        board = engine->addObject(mGame + ".scene");
    }

    /// The game's object with its registered script, created in a frame.
    CObject* addGame()
    {
        game = engine->addObject(mGame, mGame + ".sc");
        engine->frame();
        return game;
    }

    /// A scene object with an entity of the mesh, under parent (null: the
    /// root), with a script when one is named.
    CObject* entityPiece(const std::string& name, const std::string& mesh, Ogre::SceneNode* parent = nullptr,
                         const std::string& script = std::string(), const std::string& entityName = std::string())
    {
        CObject* object = engine->addObject(name, script, parent);
        giveEntity(object, mesh, entityName);
        return object;
    }

    /// "<parts>parts.mesh", made the first time.
    static std::string partsMesh(int parts)
    {
        const std::string mesh = std::to_string(parts) + "parts.mesh";
        if (!Ogre::MeshManager::getSingleton().resourceExists(mesh))
            tq::makeSectionsMesh(mesh, parts);
        return mesh;
    }

    static Ogre::SceneNode* node(const std::string& name) { return gApp.mSceneMgr->getSceneNode(name); }
    static Ogre::Entity* entityOf(const std::string& name)
    {
        return static_cast<Ogre::Entity*>(node(name)->getAttachedObject(0));
    }
    static vec3 position(const std::string& name) { return node(name)->getPosition(); }
    static bool shown(const std::string& name) { return entityOf(name)->getVisible(); }
    static bool visible(const std::string& name) { return shown(name); }
    /// The material of a piece's part.
    static std::string materialOf(const std::string& name, int sub = 0)
    {
        return entityOf(name)->getSubEntity(sub)->getMaterialName();
    }
    static void makeSectionsMesh(const std::string& meshName, int n) { tq::makeSectionsMesh(meshName, n); }

    /// One tick of the game (a frame of 50 ms by default).
    void tick(float seconds = 0.05f) { engine->frame(seconds); }
    void ticks(int n, float seconds = 0.05f) { engine->frames(n, seconds); }

    /// The saved array of location a, game b.
    static std::vector<int> savedArray(int a, int b, int n, int* end = nullptr)
    {
        std::vector<int> values(n);
        int endValue = 0;
        CVirtualScript::loadGameArray(n, a, b, values.data(), &endValue);
        if (end)
            *end = endValue;
        return values;
    }
    static void saveArray(int a, int b, const std::vector<int>& values, int end)
    {
        CVirtualScript::saveGameArray(static_cast<int>(values.size()), a, b, values.data(), &end);
    }

    /// Whether the sound of that name has been played (and not stopped).
    static bool played(const std::string& name)
    {
        const int id = CSfxCore::findSound(name + ".ogg");
        return id > 0 && CSfxCore::slot(id).mChannel != -1;
    }
    /// Stops every sound, so that the next check sees only new ones.
    static void hush()
    {
        for (int id = 1; id < CSfxCore::kSlotCount; ++id)
            if (CSfxCore::slot(id).mUsed)
                CSfxCore::stopSound(id);
    }

    std::string mGame;
    CObject* camera = nullptr;
    CObject* board = nullptr;
    CObject* game = nullptr;
};

/// The named sounds (without ".ogg") as tones in a folder of their own, the
/// resources file that lists it, and the loopback sound device: made before
/// the engine, which reads them as it starts.
struct SoundMedia
{
    explicit SoundMedia(std::initializer_list<const char*> sounds)
    {
        const std::string media = dir.file("media");
        EXPECT_EQ(std::system(("mkdir -p '" + media + "'").c_str()), 0);
        const std::string tone = dir.file("tone.ogg");
        EXPECT_TRUE(sndtest::makeTone(tone, sndtest::kRate, 1, 0.2, 440.0, 0.3));
        for (const char* name : sounds)
            EXPECT_EQ(std::system(("cp '" + tone + "' '" + media + "/" + name + ".ogg'").c_str()), 0);
        EXPECT_TRUE(writeFile(dir.file("resources.cfg"), "[General]\nFileSystem=" + media + "\n"));
        gApp.mSound = true;
        gApp.mAppState.mOptions["SoundVolume"].value = "100";
        if (!SoundDevice::isInitialised())
        {
            EXPECT_TRUE(SoundDevice::initLoopback(sndtest::kRate, 1));
        }
    }
    std::string resources() const { return dir.file("resources.cfg"); }

    TempDir dir;
};

/// The framed board games started by the starter: pieces with a billboard
/// named "<prefix><i>", the starter's start code or the real starter.
class BoardFixture : public MiniGameFixture
{
public:
    /// Spies for the frame and "interface"; with realStarter, no spy for
    /// the starter: the test starts the game with the real one
    /// (startFromTheMenu).
    explicit BoardFixture(const std::string& game, bool realStarter = false) : MiniGameFixture(game)
    {
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "interface"})
            if (!realStarter || std::string(spy) != "00_minigame_starter")
                engine->addRecorder(spy);
        room();
    }

    /// A piece of the board: an object under the board group at position.
    CObject* piece(const std::string& prefix, int i, const vec3& position)
    {
        const std::string name = indexedName(prefix, i);
        CObject* object = engine->addObject(name, std::string(), board->getNode());
        object->getNode()->setPosition(position);
        object->getNode()->attachObject(gApp.mSceneMgr->createBillboardSet(name + "_look"));
        return object;
    }

    /// Creates the game (a new game unless its array is saved) and lets
    /// the starter start it.
    CObject* start()
    {
        addGame();
        engine->notify(game, 1200, starter());
        engine->frame();
        RecordingScript::calls().clear();
        return game;
    }

    /// Creates the game and the real starter, which starts it as the main
    /// menu's list does (number: the game's number there).
    CObject* startFromTheMenu(int number)
    {
        addGame();
        RealStarter::add(*engine, number);
        engine->frames(3);
        RecordingScript::calls().clear();
        return game;
    }

    static CObject* starter() { return gApp.findObject("00_minigame_starter"); }

    /// Started from the menu and chosen there again, the game keeps one
    /// frame timer and its board shows (a second start code once left a
    /// second timer running).
    void expectOneTickWhenChosenAgain(int number)
    {
        startFromTheMenu(number);
        ASSERT_EQ(game->mTimers.live, 1) << "the starter did not start the game";
        RealStarter::again(*engine, starter());
        engine->frames(2);
        EXPECT_EQ(game->mTimers.live, 1);
        EXPECT_TRUE(boardShown());
        engine->frames(10);
        EXPECT_EQ(game->mTimers.live, 1);
    }

    /// Whether the board group's pieces show.
    bool boardShown() const
    {
        for (auto* child : board->getNode()->getChildren())
        {
            auto* node = static_cast<Ogre::SceneNode*>(child);
            if (node->numAttachedObjects() > 0)
                return node->getAttachedObject(0)->getVisible();
        }
        return false;
    }

    /// The cursor over a point of the board's plane at depth in front of
    /// the camera, the button held or not.
    static void pointAt(const vec3& p, float depth, bool down) { aim(vec3(p.x, p.y, -depth), down); }

    static vec3 at(const CObject* object) { return object->getNode()->getPosition(); }
};

/// The games whose pieces have entities of several parts, laid out by the
/// test before it adds the game; the frame's real result display may stand
/// in place of its spy.
class Board : public MiniGameFixture
{
public:
    explicit Board(const std::string& game, bool resultDisplay = false) : MiniGameFixture(game)
    {
        for (const char* spy : {"00_minigame_starter", "interface"})
            engine->addRecorder(spy);
        if (resultDisplay)
            ResultDisplay::add(*engine);
        else
            engine->addRecorder("00_minigame_interf");
        room();
    }

    CObject* addGame() { return gameObject = MiniGameFixture::addGame(); }

    /// A piece under the board at position, with an entity of parts
    /// sub-entities.
    CObject* piece(const std::string& name, int parts, const vec3& position = vec3::ZERO)
    {
        CObject* object = entityPiece(name, partsMesh(parts), board->getNode(), std::string(), name);
        object->getNode()->setPosition(position);
        return object;
    }

    static void cursorAt(const vec3& point, bool down) { aim(point, down); }

    /// The colour of a texture unit's manual colour (the modulated grey).
    static float grey(const std::string& material, int pass = 0)
    {
        return unit(material, pass)->getColourBlendMode().colourArg2.r;
    }

    CObject* gameObject = nullptr;
};

/// The board games loaded from a room's scene file: the game's object and
/// its board group, each piece a one-triangle entity at its place; spies for
/// the frame and the menu system, or the real menu script.
class PuzzleBoardFixture : public MiniGameFixture
{
public:
    /// As the program does before it ends: every object's node back under
    /// the root, so that OGRE takes the scene down in any order.
    ~PuzzleBoardFixture()
    {
        if (gApp.mSceneMgr)
            gApp.reattachObjectNodes();
    }

    struct Piece
    {
        std::string name;
        vec3 position;
    };

    /// Loads a room with the game's object (script "<game>.sc") and its
    /// board, runs the create messages and clears the spies' calls.
    CObject* loadBoard(const std::string& game, const std::vector<Piece>& pieces)
    {
        makeTriangleMesh(gApp.mSceneMgr, "tri.mesh");
        std::ostringstream xml;
        xml << "<scene formatVersion=\"0.2.0\"><nodes>\n<node name=\"Camera\"/>\n";
        xml << "<node name=\"" << game << "\" script=\"" << game << ".sc\"/>\n";
        xml << "<node name=\"" << game << ".scene\">\n";
        for (const Piece& p : pieces)
            xml << "<node name=\"" << p.name << "\"><position x=\"" << p.position.x << "\" y=\"" << p.position.y
                << "\" z=\"" << p.position.z << "\"/><entity meshFile=\"tri.mesh\"/></node>\n";
        xml << "</node>\n</nodes></scene>\n";
        writeFile("room.scene", xml.str());
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "00_game_interface"})
            engine->addRecorder(spy);
        if (realInterface)
            RealInterface::add(*engine, 1);
        else
            engine->addRecorder("interface");
        Scene::loadScene("room.scene", true);
        engine->frame();
        RecordingScript::calls().clear();
        return gApp.findObject(game);
    }

    TempDir dir;
    /// Set before loadBoard: the real menu script under "interface" (its
    /// tip window) in place of the spy.
    bool realInterface = false;
};

/// The location-4 puzzles: their sounds on the loopback device and
/// one-triangle pieces ("piece.mesh") anywhere in the scene.
class PuzzleFixture : public SoundMedia, public MiniGameFixture
{
public:
    explicit PuzzleFixture(std::initializer_list<const char*> sounds)
        : SoundMedia(sounds), MiniGameFixture(std::string(), resources(), false)
    {
        CSfxCore::init();
        makeTriangleMesh(gApp.mSceneMgr, "piece.mesh");
    }

    /// A scene object with a one-triangle entity (a skeleton's mesh when
    /// mesh is given), under parent or the root, with a script when one is
    /// named.
    CObject* piece(const std::string& name, Ogre::SceneNode* parent = nullptr,
                   const std::string& mesh = "piece.mesh", const std::string& script = std::string())
    {
        return entityPiece(name, mesh, parent, script);
    }
};
} // namespace tq
