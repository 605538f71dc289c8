// The fixture of the load checks of the generated locations: the real game
// under Xvfb, a loader sent to a location as the last task of the one before
// would send it, the log lines since then checked for faults, and each room
// drawn from its first camera.
#pragma once

#include "../game/KeptVisibility.h"
#include "../game/PlayedGame.h"
#include "ScreenDigits.h"

#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_move_side_zone.h"
#include "02/02_cam_move.h"
#include "02/02_cam_move_codes.h"
#include "AnimatableObject.h"
#include "CodeScript.h"
#include "Object.h"
#include "ScreenCheck.h"
#include "ScreenGeometry.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMaterial.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tq
{
/// The lines of OGRE's own log that name a resource it could not find: a
/// texture, mesh, skeleton or material that a scene or script puts on a
/// piece ("Cannot locate", "does not exist", "Error loading texture"), a
/// particle template or overlay element asked for by name (OGRE's exception
/// text: "Cannot find required template", "OverlayElement with name ... not
/// found"), and what the scene loader could not make ("dsi::ERROR->").
class MissingResources : public Ogre::LogListener
{
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override
    {
        for (const char* sign : {"Cannot locate", "does not exist", "Error loading texture", "Cannot find",
                                 " not found", "OGRE EXCEPTION", "dsi::ERROR", "dsi::WARNING"})
            if (message.find(sign) != std::string::npos)
            {
                lines += message + "\n";
                return;
            }
    }
    std::string lines;
};

class LocationRooms : public tq::PlayedGame
{
protected:
    void TearDown() override
    {
        if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
            if (mWatching && logs->getDefaultLog())
                logs->getDefaultLog()->removeListener(&mMissing);
        tq::PlayedGame::TearDown();
    }

    /// From now on, the resources that OGRE cannot find collect in mMissing.
    void watchMissingResources()
    {
        if (!mWatching)
            Ogre::LogManager::getSingleton().getDefaultLog()->addListener(&mMissing);
        mWatching = true;
    }

    static sc_00_ginterface* gameInterface()
    {
        CObject* object = gApp.findObject("00_game_interface");
        return object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
    }

    /// A new game; then, for a location past the first, the loader's code
    /// for it; until the opening hands play over and `alsoOver` (when
    /// given) holds as well.
    void arriveInPlay(int location, const std::function<bool()>& alsoOver = {})
    {
        ASSERT_NO_FATAL_FAILURE(start("-log -nosfx"));
        ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
        if (location > 1)
        {
            ASSERT_TRUE(player.loadLocationByLoader(location)) << player.error();
            ASSERT_TRUE(player.enterLocation(3000)) << player.error();
        }
        ASSERT_TRUE(player.waitUntil([&] {
            sc_00_ginterface* gi = gameInterface();
            return gi && gi->started == 1 && gi->playMode == 1 && player.settled() && (!alsoOver || alsoOver());
        }, 6000, "play handed over", 30))
            << player.error();
    }

    /// The loader's code for a location, as the last task of the one before
    /// sends it; then its load, and a few seconds of its opening.
    void enter(int location)
    {
        player.logFault();
        mLogFrom = Log::captured().size();
        ASSERT_TRUE(player.loadLocationByLoader(location)) << player.error();
        ASSERT_TRUE(player.waitUntil([&] {
            sc_00_ginterface* gi = gameInterface();
            return gi && !gi->threads.empty();
        }, 3000, "the plan's threads")) << player.error();
        // The opening's cut scenes and dialogs run a while; clicks end lines.
        for (int i = 0; i < 20; ++i)
        {
            player.clickAt(0.02f, 0.02f);
            player.frames(30);
        }
    }

    /// Lines that no location may log: a missing object, animation or
    /// resource, a script exception, any error...
    const std::vector<std::string> kForbidden = {"Can't find", "xception", "Cannot locate", "ERROR", "WARNING"};
    /// ...but these, which location 1 logs alike and are no fault of a
    /// location's rooms: a run without a sound device refuses every sound,
    /// and a fresh user folder holds no save slots.  A missing bone, motion,
    /// sub-entity, render texture or camera node is a resource the data
    /// lacks, and fails the check like any other.
    const std::vector<std::string> kElsewhere = {"to cache failed", "save_0"};

    /// Every forbidden line logged since the location was asked for.
    std::string faults() const
    {
        const std::string log = Log::captured();
        std::string found;
        size_t begin = mLogFrom < log.size() ? mLogFrom : 0;
        while (begin < log.size())
        {
            size_t end = log.find('\n', begin);
            if (end == std::string::npos)
                end = log.size();
            const std::string line = log.substr(begin, end - begin);
            bool forbidden = false, elsewhere = false;
            for (const std::string& f : kForbidden)
                forbidden = forbidden || line.find(f) != std::string::npos;
            for (const std::string& e : kElsewhere)
                elsewhere = elsewhere || line.find(e) != std::string::npos;
            if (forbidden && !elsewhere)
                found += line + "\n";
            begin = end + 1;
        }
        return found;
    }

    /// The game's view cut to a camera of a room, as a scene's cut puts it
    /// there, and settled; false with the player's error.
    bool cutToCamera(int room, int camera)
    {
        CVirtualScript::sendNotifyByName("01_cam_move", CamCode::kCut + room * 100 + camera, 0);
        return player.waitUntil([&] {
            return tq::GamePlayer::var("cur_room") == room && tq::GamePlayer::var("cur_cam") == camera &&
                   player.settled();
        }, 600, "room " + std::to_string(room) + "'s camera " + std::to_string(camera), 10);
    }

    // -- looking at a place through an eye of the test's own -----------------
    /// The window shows what an eye at `from` looking at `to` sees, every
    /// room's objects included, or those of the rooms whose flags `mask`
    /// holds (rooms that share their ground stand one in the other); the
    /// game's own view stays where the story holds it, and lookBack()
    /// returns the window to it.
    void lookAt(const vec3& from, const vec3& to, uint32_t mask = 0xFFFFFFFF)
    {
        Ogre::SceneManager* scene = gApp.mSceneMgr;
        if (!mEye)
        {
            Ogre::Camera* view = gApp.mViewport->getCamera();
            mGameView = view;
            mGameMask = gApp.mViewport->getVisibilityMask();
            mEye = scene->createCamera("test_eye");
            mEye->setAspectRatio(view->getAspectRatio());
            mEye->setFOVy(view->getFOVy());
            mEye->setNearClipDistance(view->getNearClipDistance());
            mEye->setFarClipDistance(view->getFarClipDistance());
            scene->getRootSceneNode()->createChildSceneNode("test_eye")->attachObject(mEye);
        }
        Ogre::SceneNode* node = mEye->getParentSceneNode();
        node->setPosition(from);
        node->setFixedYawAxis(true, Ogre::Vector3::UNIT_Z);
        node->lookAt(to, Ogre::Node::TS_WORLD);
        gApp.mViewport->setCamera(mEye);
        gApp.mViewport->setVisibilityMask(mask);
    }
    /// A place for the test's eye inside a thing's room: `away` from the
    /// thing towards the middle of the room's floor (level with the thing)
    /// and `up` over it, so that the eye sees the thing from where a person
    /// in the room stands, not through the room's walls.
    static vec3 eyeInRoom(const vec3& thing, const std::string& floor, float away, float up)
    {
        vec3 inward = boundsOf(floor).getCenter() - thing;
        inward.z = 0.0f;
        return thing + inward.normalisedCopy() * away + vec3(0.0f, 0.0f, up);
    }
    void lookBack()
    {
        if (!mEye)
            return;
        gApp.mViewport->setCamera(mGameView);
        gApp.mViewport->setVisibilityMask(mGameMask);
        gApp.mSceneMgr->destroyCamera(mEye);
        gApp.mSceneMgr->destroySceneNode("test_eye");
        mEye = nullptr;
    }
    /// Where a world point shows in the window, in fractions of it.
    static Ogre::Vector2 onScreen(const vec3& world)
    {
        Ogre::Camera* camera = gApp.mViewport->getCamera();
        const vec3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        return Ogre::Vector2(p.x * 0.5f + 0.5f, 0.5f - p.y * 0.5f);
    }
    /// The rectangle round an object's world bounds in the window, in
    /// fractions of it (onScreen of each corner).
    static tq::ScreenRect boundsOnScreen(CObject* object)
    {
        tq::ScreenRect rect;
        for (const vec3& corner : object->getEntity()->getWorldBoundingBox(true).getAllCorners())
        {
            const Ogre::Vector2 at = onScreen(corner);
            rect.left = std::min(rect.left, at.x);
            rect.right = std::max(rect.right, at.x);
            rect.top = std::min(rect.top, at.y);
            rect.bottom = std::max(rect.bottom, at.y);
        }
        return rect;
    }
    /// The window's pixels (red, green, blue bytes) in a rectangle given in
    /// fractions of the window.
    static std::vector<unsigned char> pixelsIn(float left, float top, float right, float bottom)
    {
        Ogre::RenderWindow* window = gApp.mWindow;
        const int x = static_cast<int>(left * window->getWidth()), y = static_cast<int>(top * window->getHeight());
        const int w = std::max(1, static_cast<int>((right - left) * window->getWidth()));
        const int h = std::max(1, static_cast<int>((bottom - top) * window->getHeight()));
        return tq::ScreenCheck::pixels(window, x, y, w, h);
    }
    /// The mean red, green and blue (0 to 255) of the window's pixels in a
    /// rectangle given in fractions of the window.
    static Ogre::Vector3 meanColourIn(float left, float top, float right, float bottom)
    {
        const std::vector<unsigned char> bytes = pixelsIn(left, top, right, bottom);
        Ogre::Vector3 sum = Ogre::Vector3::ZERO;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            sum += Ogre::Vector3(bytes[i], bytes[i + 1], bytes[i + 2]);
        return bytes.empty() ? sum : sum / static_cast<float>(bytes.size() / 3);
    }
    typedef tq::DigitFace Face;

    /// The digit that a face of the object shows in the window, whole (see
    /// digitOnScreen); -1 with why when it shows none.
    static int digitShown(const std::string& object, const Face& face, std::string& why)
    {
        CObject* o = gApp.findObject(object);
        return tq::digitOnScreen(object, o ? o->getNode() : nullptr, face, tq::DigitBox(), true, onScreen, why);
    }

    /// The mean brightness (0 to 255) of a small square round a world point.
    static float brightnessAround(const vec3& world, float half = 0.02f)
    {
        const Ogre::Vector2 at = onScreen(world);
        const Ogre::Vector3 c = meanColourIn(at.x - half, at.y - half, at.x + half, at.y + half);
        return (c.x + c.y + c.z) / 3.0f;
    }
    static float brightnessIn(float left, float top, float right, float bottom)
    {
        const Ogre::Vector3 c = meanColourIn(left, top, right, bottom);
        return (c.x + c.y + c.z) / 3.0f;
    }
    /// With TQ_SHOTS set to a folder, the window's picture goes there as
    /// <name>.png, for a person to look at.
    void keepShot(const std::string& name)
    {
        const char* keep = std::getenv("TQ_SHOTS");
        if (!keep)
            return;
        size_t colours = 0;
        ScreenCheck::screenshot(gApp.mWindow, std::string(keep) + "/" + name + ".png", colours);
    }
    static vec3 positionOf(const std::string& name)
    {
        CObject* object = gApp.findObject(name);
        return object && object->getNode() ? object->getNode()->_getDerivedPosition() : vec3::ZERO;
    }
    /// How many of the window's pixels a thing changes: the latest frame
    /// drawn with it and again without it.
    static int pixelsDrawnBy(Ogre::MovableObject* thing)
    {
        const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
        const std::vector<unsigned char> with = tq::ScreenCheck::redrawnPixels(gApp.mWindow, 0, 0, w, h);
        const bool shown = thing->getVisible();
        thing->setVisible(false);
        const std::vector<unsigned char> without = tq::ScreenCheck::redrawnPixels(gApp.mWindow, 0, 0, w, h);
        thing->setVisible(shown);
        return tq::ScreenCheck::changedPixels(with, without);
    }
    /// The pixels of the window that a thing changes as the view stands now:
    /// the frame drawn with it shown and again with it hidden, whatever the
    /// story has made of it (it is left as it was), changed as changedPixels
    /// counts them; and how many of them lie in `where` (fractions of the
    /// window).
    struct Changed
    {
        int pixels = 0, within = 0;
    };
    static Changed pixelsChangedBy(Ogre::MovableObject* thing, const tq::ScreenRect& where)
    {
        const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
        const bool shown = thing->getVisible();
        thing->setVisible(true);
        const std::vector<unsigned char> with = tq::ScreenCheck::redrawnPixels(gApp.mWindow, 0, 0, w, h);
        thing->setVisible(false);
        const std::vector<unsigned char> without = tq::ScreenCheck::redrawnPixels(gApp.mWindow, 0, 0, w, h);
        thing->setVisible(shown);
        Changed changed;
        for (size_t i = 0; i + 2 < with.size() && i + 2 < without.size(); i += 3)
        {
            if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                    std::abs(with[i + 2] - without[i + 2]) <= 12)
                continue;
            ++changed.pixels;
            const float x = (static_cast<float>(i / 3 % w) + 0.5f) / w, y = (static_cast<float>(i / 3 / w) + 0.5f) / h;
            changed.within += x >= where.left && x <= where.right && y >= where.top && y <= where.bottom;
        }
        return changed;
    }
    /// A patch that a person finds by eye: 9 by 9 pixels of 640 by 480.
    static int pixelsSeenByEye() { return static_cast<int>(gApp.mWindow->getWidth() * gApp.mWindow->getHeight() / 2000); }
    /// A thing that a hot spot stands for, as the view stands now: it shows
    /// over at least `pixels` pixels, and the pointer on its middle finds
    /// the hot spot.  With `shot`, the picture is kept under that name.
    void expectShownUnderThePointer(const std::string& spot, Ogre::MovableObject* thing, int pixels,
                                    const std::string& shot = "")
    {
        player.moveTo(0.01f, 0.5f);
        player.frames(3);
        if (!shot.empty())
            keepShot(shot);
        EXPECT_GE(pixelsDrawnBy(thing), pixels) << "see " << screenshot();
        float x = 0.0f, y = 0.0f;
        ASSERT_TRUE(tq::worldOnScreen(thing->getWorldBoundingBox(true).getCenter(), x, y))
            << "the thing is out of the picture; see " << screenshot();
        player.moveTo(x, y);
        player.frames(2);
        EXPECT_EQ(gApp.mHovered ? std::string(gApp.mHovered->getNodeName()) : "nothing", spot)
            << "under the pointer at " << x << "," << y << "; see " << screenshot();
    }
    /// A find looked for from camera `camera` of room `room`: its hot spot
    /// and its thing shown, as the plan shows them when it is to be found,
    /// the thing over at least `pixels` pixels and found under the pointer.
    void expectFoundFromCamera(const std::string& spot, int room, int camera, int pixels)
    {
        SCOPED_TRACE(spot + " from room " + std::to_string(room) + "'s camera " + std::to_string(camera));
        ASSERT_TRUE(cutToCamera(room, camera)) << player.error();
        CObject* hot = gApp.findObject(spot);
        CObject* thing = gApp.findObject(pictureName(spot));
        ASSERT_TRUE(hot && thing && thing->getEntity()) << spot << " or its thing is missing";
        CVirtualScript::setVisible(hot->getHandle(), 1);
        CVirtualScript::setVisible(thing->getHandle(), 1);
        expectShownUnderThePointer(spot, thing->getEntity(), pixels, spot + "_camera_" + std::to_string(camera));
    }
    /// Whether the object's entity is drawn.
    static bool entityShown(const std::string& name)
    {
        CObject* object = gApp.findObject(name);
        return object && object->getEntity() && object->getEntity()->isVisible();
    }

    /// The group node of a room's geometry scene ("LL_RR_room.scene"), or
    /// null while it is not loaded (a room loaded on its visit only).
    static const Ogre::SceneNode* roomGeometry(int location, int room)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "%02d_%02d_room.scene", location, room);
        return gApp.mSceneMgr->hasSceneNode(name) ? gApp.mSceneMgr->getSceneNode(name) : nullptr;
    }

    /// The shown entities of a room in the eye's picture whose looks take
    /// light (a lit pass) but which no light of the scene reaches: drawn by
    /// the ambient colour alone, every face of them one flat tone.  A room's
    /// things are those whose middle lies within the bounds of its geometry;
    /// what the eye takes in beyond its walls is not seen.
    static std::vector<std::string> unlitInView(Ogre::Camera* eye, uint32_t mask, const Ogre::SceneNode* geometry)
    {
        std::vector<std::string> unlit;
        if (!geometry)
            return unlit;
        const Ogre::AxisAlignedBox& room = geometry->_getWorldAABB();
        for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
        {
            auto* entity = static_cast<Ogre::Entity*>(named.second);
            if (!entity->isInScene() || !entity->isVisible() || !(entity->getVisibilityFlags() & mask))
                continue;
            const Ogre::AxisAlignedBox& bounds = entity->getWorldBoundingBox(true);
            if (!eye->isVisible(bounds) || !room.contains(bounds.getCenter()))
                continue;
            bool takesLight = false;
            for (size_t i = 0; i < entity->getNumSubEntities() && !takesLight; ++i)
            {
                Ogre::Technique* technique = entity->getSubEntity(i)->getTechnique();
                takesLight = technique && technique->getNumPasses() > 0 &&
                             technique->getPass(0)->getLightingEnabled();
            }
            if (takesLight && entity->queryLights().empty())
                unlit.push_back(entity->getName());
        }
        std::sort(unlit.begin(), unlit.end());
        return unlit;
    }

    /// Whether the node hangs in a file of people: a group that holds a
    /// figure that walks.  The people go from room to room, and the story
    /// shows, hides and flags them and what they carry.
    static bool amongPeople(const Ogre::Node* node)
    {
        const Ogre::Node* root = gApp.mSceneMgr->getRootSceneNode();
        while (node && node->getParent() && node->getParent() != root)
            node = node->getParent();
        if (!node)
            return false;
        for (const Ogre::Node* member : node->getChildren())
        {
            auto* figure = dynamic_cast<CAnimatableObject*>(
                gApp.findObjectByNode(dynamic_cast<Ogre::SceneNode*>(const_cast<Ogre::Node*>(member))));
            if (!figure)
                continue;
            for (const CAnimatableObject::AnimLayer& layer : figure->mLayers)
                if (layer.state && layer.state->getAnimationName() == "walk")
                    return true;
        }
        return false;
    }

    /// The shown things of the rooms (entities, billboards, particles) that
    /// keep every visibility flag, as OGRE gives them before anything flags
    /// them: each is drawn in every room's view of the location and in every
    /// picture that a camera films, whatever room it stands in.  A room's
    /// things take their room's flag (their file's room, or the camera mover
    /// by their names); what hangs under the view is drawn with the view.
    static std::string shownInEveryView()
    {
        std::vector<std::string> everywhere;
        for (const char* type : {"Entity", "BillboardSet", "ParticleSystem"})
            for (const auto& named : gApp.mSceneMgr->getMovableObjects(type))
            {
                Ogre::MovableObject* thing = named.second;
                if (!thing->isInScene() || !thing->isVisible() || thing->getVisibilityFlags() != 0xFFFFFFFFu ||
                    underTheView(thing->getParentSceneNode()) || amongPeople(thing->getParentSceneNode()))
                    continue;
                if (std::string(type) == "Entity" && drawsNothing(static_cast<Ogre::Entity*>(thing)))
                    continue;
                everywhere.push_back(thing->getName());
            }
        std::sort(everywhere.begin(), everywhere.end());
        std::string names;
        for (const std::string& name : everywhere)
            names += name + "\n";
        return names;
    }

    /// The shown entities that the eye's line through (x, y) of the picture
    /// meets (by their bounds), nearest first.
    static std::vector<const Ogre::Entity*> shownEntitiesAt(Ogre::Camera* eye, uint32_t mask, float x, float y)
    {
        Ogre::RaySceneQuery* query = gApp.mSceneMgr->createRayQuery(eye->getCameraToViewportRay(x, y));
        query->setSortByDistance(true);
        std::vector<const Ogre::Entity*> shown;
        for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
            if (hit.movable && hit.movable->getMovableType() == "Entity" && hit.movable->isVisible() &&
                (hit.movable->getVisibilityFlags() & mask))
                shown.push_back(static_cast<const Ogre::Entity*>(hit.movable));
        gApp.mSceneMgr->destroyQuery(query);
        return shown;
    }

    /// Whether the eye's line through (x, y) of the picture meets a shown
    /// piece of the room's own geometry (a floor, a wall), rather than only
    /// what stands in the room or the empty background beyond it.  True when
    /// the geometry is not loaded.
    static bool seesTheRoomAt(Ogre::Camera* eye, uint32_t mask, const Ogre::SceneNode* geometry, float x, float y)
    {
        if (!geometry)
            return true;
        for (const Ogre::Entity* entity : shownEntitiesAt(eye, mask, x, y))
            for (const Ogre::Node* node = entity->getParentNode(); node; node = node->getParent())
                if (node == geometry)
                    return true;
        return false;
    }

    /// Every camera of the ring (1 to 4) of rooms 1 to `rooms`, cut to in
    /// turn: it stands within its room's walls (seen from above), and across
    /// the top of its picture, under the interface's frame and beyond the
    /// table, it sees the room's far wall or the floor before it, not the
    /// dark beyond.  The pictures are kept as "LL_room_R_camera_C".
    void expectRingCamerasInsideTheirRooms(int location, int rooms)
    {
        std::vector<int> all;
        for (int room = 1; room <= rooms; ++room)
            all.push_back(room);
        expectRingCamerasInsideTheirRooms(location, all);
    }
    /// The same for the given rooms only (a room of one camera has no ring).
    void expectRingCamerasInsideTheirRooms(int location, const std::vector<int>& rooms)
    {
        for (int room : rooms)
            for (int camera = 1; camera <= 4; ++camera)
            {
                ASSERT_TRUE(cutToCamera(room, camera)) << player.error();
                player.frames(2);
                char shot[48];
                std::snprintf(shot, sizeof(shot), "%02d_room_%d_camera_%d", location, room, camera);
                keepShot(shot);
                const Ogre::SceneNode* geometry = roomGeometry(location, room);
                ASSERT_NE(geometry, nullptr) << "room " << room << " is not loaded";
                Ogre::Camera* eye = gApp.mViewport->getCamera();
                const Ogre::AxisAlignedBox walls = geometry->_getWorldAABB();
                const Ogre::Vector3 at = eye->getDerivedPosition();
                EXPECT_TRUE(at.x > walls.getMinimum().x && at.x < walls.getMaximum().x &&
                            at.y > walls.getMinimum().y && at.y < walls.getMaximum().y)
                    << "room " << room << ", camera " << camera << " stands at " << at
                    << ", outside the room's walls " << walls;
                for (float x : {0.3f, 0.5f, 0.7f})
                    EXPECT_TRUE(seesTheRoomAt(eye, gApp.mViewport->getVisibilityMask(), geometry, x, 0.03f))
                        << "room " << room << ", camera " << camera << " looks out at (" << x << ", 0.03); see "
                        << screenshot();
            }
    }

    /// Each room from its first camera, through an eye of the test's own
    /// (the game's view stays where the story holds it).
    void expectRoomsDrawn(int location, int rooms)
    {
        Ogre::Camera* playerView = gApp.mViewport->getCamera();
        Ogre::SceneManager* scene = gApp.mSceneMgr;
        const std::string eyeName = "test_room_eye_" + std::to_string(location);
        Ogre::Camera* eye = scene->createCamera(eyeName);
        eye->setAspectRatio(playerView->getAspectRatio());
        eye->setFOVy(playerView->getFOVy());
        eye->setNearClipDistance(playerView->getNearClipDistance());
        eye->setFarClipDistance(playerView->getFarClipDistance());
        Ogre::SceneNode* eyeNode = scene->getRootSceneNode()->createChildSceneNode(eyeName);
        eyeNode->attachObject(eye);
        gApp.mViewport->setCamera(eye);
        const uint32_t mask = gApp.mViewport->getVisibilityMask();
        auto* mover = dynamic_cast<sc_02_cam_move*>(gApp.findObject("01_cam_move")->getScript());
        ASSERT_NE(mover, nullptr);
        const int playersRoom = tq::GamePlayer::var("cur_room");
        for (int room = 1; room <= rooms; ++room)
        {
            // The room as the camera mover shows it: its own flag and the
            // one shown everywhere (rooms may share their ground), and its
            // lights.
            const uint32_t roomMask = CVirtualScript::roomVisibilityMask(room) | 0x800u;
            gApp.mViewport->setVisibilityMask(roomMask);
            mover->setLightVisible(room, 1);
            char name[32];
            std::snprintf(name, sizeof(name), "%02d_%02d_Camera01", location, room);
            ASSERT_TRUE(scene->hasSceneNode(name)) << name;
            Ogre::SceneNode* place = scene->getSceneNode(name);
            eyeNode->setPosition(place->_getDerivedPosition());
            eyeNode->setOrientation(place->_getDerivedOrientation());
            player.frames(3);
            if (const char* keep = std::getenv("TQ_SHOTS"))
            {
                unsigned long window = 0;
                gApp.mWindow->getCustomAttribute("WINDOW", &window);
                tq::keepWindowPicture(window, keep + std::string("/location_") + std::to_string(location) + "_room_" +
                                                   std::to_string(room) + ".png");
            }
            EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.7f), 4)
                << "room " << room << " of location " << location << " is nearly one colour; see " << screenshot();
            // The lowest part of the picture is the floor the player stands on.
            const Ogre::SceneNode* geometry = roomGeometry(location, room);
            EXPECT_TRUE(seesTheRoomAt(eye, roomMask, geometry, 0.5f, 0.9f))
                << "room " << room << " of location " << location << " shows no floor under its first camera";
            EXPECT_EQ(unlitInView(eye, roomMask, geometry), std::vector<std::string>())
                << "room " << room << " of location " << location
                << ": things in its first camera's picture that take light but get none";
            if (room != playersRoom)
                mover->setLightVisible(room, 0);
        }
        gApp.mViewport->setVisibilityMask(mask);
        gApp.mViewport->setCamera(playerView);
    }

    /// A new game as the first run starts it: the name box, then location
    /// 1's opening; the opening itself is location 1's walkthrough's business.
    void startFirstGame()
    {
        ASSERT_NO_FATAL_FAILURE(start("-log -nosfx"));
        // From the first scene on, as location 1 loads with the new game.
        watchMissingResources();
        ASSERT_TRUE(player.waitUntil([&] {
            player.clickAt(0.02f, 0.02f);
            return tq::GamePlayer::menuShown(sc_00_interface::MENU_NAME);
        }, 600, "the name box of the first run")) << player.error();
        player.startNewGame("Anna");
        ASSERT_NE(Log::captured().find("Scene 01_location_start.scene loaded"), std::string::npos) << player.error();
        EXPECT_EQ(mMissing.lines, "") << "the boot, the menu or location 1 names resources that the data lacks";
        mMissing.lines.clear();
        expectEveryBoundScriptCreated("01_location_start.scene");
        EXPECT_EQ(shownInEveryView(), "") << "location 1: shown things that carry every flag";
        expectEveryTaskCameraStands(1);
        expectEveryTaskThingInItsCameraView(1);
        expectEveryThingResting(1);
        expectEveryCloseUpNearItsThings(1);
    }

    struct Case
    {
        int location, rooms;
        size_t threads;
    };

    /// Each location in turn: loaded from its start, its plan's threads
    /// built, no fault in the log and no resource that OGRE could not find,
    /// what its tasks show or hide kept by a save, every room drawn.
    void expectLocationsLoad(std::initializer_list<Case> cases)
    {
        watchMissingResources();
        for (const Case& c : cases)
        {
            char table[64];
            std::snprintf(table, sizeof(table), "%s/../data/rooms/%02d.txt", TQ_TEST_SOURCE_DIR, c.location);
            if (!std::filesystem::exists(table))
                continue;
            SCOPED_TRACE("location " + std::to_string(c.location));
            ASSERT_NO_FATAL_FAILURE(enter(c.location));
            EXPECT_EQ(tq::GamePlayer::var("cur_loc"), c.location);
            sc_00_ginterface* gi = gameInterface();
            ASSERT_NE(gi, nullptr);
            EXPECT_EQ(gi->threads.size(), c.threads);
            EXPECT_EQ(faults(), "");
            EXPECT_EQ(mMissing.lines, "") << "location " << c.location << " names resources that the data lacks";
            mMissing.lines.clear();
            char start[48];
            std::snprintf(start, sizeof(start), "%02d_location_start.scene", c.location);
            expectEveryBoundScriptCreated(start);
            // What the plan shows, hides or takes away is kept by a save.
            EXPECT_EQ(tq::taskObjectsNotKept(), std::vector<std::string>());
            EXPECT_EQ(shownInEveryView(), "")
                << "location " << c.location << ": shown things that carry every flag";
            expectFiguresMoveWithTheirWalkingMotions();
            expectEveryTaskCameraStands(c.location);
            expectEveryTaskThingInItsCameraView(c.location);
            expectEveryThingResting(c.location);
            if (!kCloseUpsNotYetNear.count(c.location))
                expectEveryCloseUpNearItsThings(c.location);
            ASSERT_NO_FATAL_FAILURE(expectRoomsDrawn(c.location, c.rooms));
        }
    }

    /// Calls visit(thread, thing, camera) for each thing of the plan's tasks
    /// that names a room and a camera ("LL_RR_CameraCC", the room and camera
    /// a thing is found, clicked or used from).
    template <typename Visit> void forEachTaskThing(int location, Visit visit)
    {
        for (const auto& thread : gameInterface()->threads)
            for (const auto& task : thread.tasks)
                for (int i = 0; i < task.obj_count; ++i)
                {
                    const auto& thing = task.objs[i];
                    if (thing.room <= 0 || thing.cam <= 0)
                        continue;
                    char camera[32];
                    std::snprintf(camera, sizeof(camera), "%02d_%02d_Camera%02d", location, thing.room, thing.cam);
                    visit(thread, thing, std::string(camera));
                }
    }

    /// Every camera that the plan's tasks name for their things stands in
    /// the room: the hint flies the view there, and the walk to a thing goes
    /// by it.  A missing one leaves the view where it was.
    void expectEveryTaskCameraStands(int location)
    {
        std::set<std::string> missing;
        forEachTaskThing(location, [&](const auto& thread, const auto&, const std::string& camera) {
            if (!gApp.findObject(camera))
                missing.insert(camera + " (" + thread.name + ")");
        });
        EXPECT_EQ(missing, std::set<std::string>()) << "location " << location << "'s plan names cameras its rooms lack";
    }

    /// The world bounds of an object's node and of what hangs on it, shown
    /// or not; for a node that draws nothing, a box of no size at its place;
    /// a null box when there is no such object or node.
    static Ogre::AxisAlignedBox boundsOf(CObject* object)
    {
        if (!object || !object->getNode())
            return Ogre::AxisAlignedBox();
        Ogre::SceneNode* node = object->getNode();
        node->_update(true, true);
        const Ogre::AxisAlignedBox& box = node->_getWorldAABB();
        if (box.isFinite())
            return box;
        const Ogre::Vector3 at = node->_getDerivedPosition();
        return Ogre::AxisAlignedBox(at, at);
    }
    static Ogre::AxisAlignedBox boundsOf(const std::string& name) { return boundsOf(gApp.findObject(name)); }

    /// How far apart two boxes stand: 0 where they touch or overlap.
    static float gapBetween(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
    {
        Ogre::Vector3 gap = Ogre::Vector3::ZERO;
        for (int i = 0; i < 3; ++i)
            gap[i] = std::max({0.0f, a.getMinimum()[i] - b.getMaximum()[i], b.getMinimum()[i] - a.getMaximum()[i]});
        return gap.length();
    }

    /// What a move-side zone moves as it opens: the part it names
    /// ("move_obj_00", empty when none), the offset it moves it by, and the
    /// part's world bounds moved by that offset (null when it draws nothing).
    struct Opening
    {
        std::string part;
        Ogre::Vector3 by = Ogre::Vector3::ZERO;
        Ogre::AxisAlignedBox open;
    };
    static Opening openingOf(const std::string& zone)
    {
        Opening o;
        const OBJECT_HANDLE z = gApp.findObjectHandle(zone);
        String part;
        if (!CVirtualScript::getObjParamS(z, "move_obj_00", part))
            return o;
        o.part = part;
        o.by = Ogre::Vector3(static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_x")),
                             static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_y")),
                             static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_z")));
        o.open = boundsOf(part);
        if (o.open.isFinite())
            o.open.setExtents(o.open.getMinimum() + o.by, o.open.getMaximum() + o.by);
        return o;
    }

    /// Keeps the picture that a room's camera (named "LL_RR_CameraNN") sees.
    void keepShotFrom(const char* camera, const std::string& name)
    {
        const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode(camera);
        const vec3 from = place->_getDerivedPosition();
        lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f),
               CVirtualScript::roomVisibilityMask(std::atoi(std::string(camera).substr(3, 2).c_str())) | 0x800u);
        player.frames(2);
        keepShot(name);
    }

    /// The frames that a prop that opens may take from its hot spot's click
    /// to rest.
    static constexpr int kRestBudget = 300;
    /// Clicks a prop's hot spot in the game's view, then shows the window
    /// what an eye at `from` looking at `to` sees (lookAt; the caller looks
    /// back) and steps frame by frame until the prop rests (its "@cur_anim"
    /// reads 2), calling look(frame) after each frame; a look that returns
    /// false ends the watch.  `frames` is how many frames passed, and
    /// kRestBudget when the prop never came to rest.  Every tenth frame's
    /// picture is kept as "<shots>_<frame>".
    void watchOpening(const std::string& spot, const std::string& prop, const vec3& from, const vec3& to,
                      uint32_t mask, const std::string& shots, const std::function<bool(int)>& look, int& frames)
    {
        ASSERT_TRUE(player.clickObject(spot, tq::GamePlayer::kClickBudget)) << player.error();
        lookAt(from, to, mask);
        for (frames = 0; frames < kRestBudget && tq::GamePlayer::var(prop + "@cur_anim") != 2; ++frames)
        {
            player.frames(1);
            if (frames % 10 == 0)
                keepShot(shots + "_" + std::to_string(frames));
            if (!look(frames))
                break;
        }
    }

    /// A prop that opens (roomgen's "opens=") under a click on its hot spot
    /// from a camera of its room, watched frame by frame from the click
    /// until it rests through an eye at `eye` from the prop's place,
    /// looking there: the point of the prop at `part` (in the prop's own
    /// size, from the bone that its motion moves) shows the colour it
    /// showed before the click wherever the motion has taken it, and ends
    /// up moved, the place it left showing something else; so nothing of
    /// its picture goes before the rest or stays behind.
    void expectOpensWhole(const std::string& spot, const std::string& prop, const vec3& part, int room, int camera,
                          const vec3& eye)
    {
        ASSERT_TRUE(cutToCamera(room, camera)) << player.error();
        CObject* object = gApp.findObject(prop);
        ASSERT_TRUE(object && object->getNode() && object->getEntity() && object->getEntity()->hasSkeleton())
            << prop << " is no prop on a rig";
        Ogre::Entity* entity = object->getEntity();
        const vec3 place = object->getNode()->_getDerivedPosition();
        const uint32_t mask = CVirtualScript::roomVisibilityMask(room) | 0x800u;
        auto partOnScreen = [&] {
            const vec3 bone = entity->getSkeleton()->getBone(0)->_getDerivedPosition();
            return onScreen(object->getNode()->_getFullTransform() * (bone + part));
        };
        auto colourAt = [](const Ogre::Vector2& at) {
            return meanColourIn(at.x - 0.005f, at.y - 0.005f, at.x + 0.005f, at.y + 0.005f);
        };
        lookAt(place + eye, place, mask);
        player.frames(1);
        const Ogre::Vector2 was = partOnScreen();
        ASSERT_TRUE(was.x > 0.05f && was.x < 0.95f && was.y > 0.05f && was.y < 0.85f)
            << prop << " at " << was << " is out of the picture";
        const Ogre::Vector3 before = colourAt(was);
        keepShot(prop + "_before_click");
        lookBack();

        int frames = 0;
        ASSERT_NO_FATAL_FAILURE(watchOpening(spot, prop, place + eye, place, mask, prop, [&](int frame) {
            const Ogre::Vector2 at = partOnScreen();
            const Ogre::Vector3 now = colourAt(at);
            EXPECT_LT((now - before).length(), 25.0f)
                << "the point of " << prop << " that showed " << before << " shows " << now << " at " << at
                << ", " << frame << " frames after the click; see " << screenshot();
            return (now - before).length() < 25.0f;
        }, frames));
        EXPECT_LT(frames, kRestBudget) << prop << " never came to rest after its hot spot was clicked";
        EXPECT_GT((partOnScreen() - was).length(), 0.05f) << prop << " stayed where it was";
        EXPECT_GT((colourAt(was) - before).length(), 25.0f)
            << "the place that " << prop << " left shows " << colourAt(was) << " as it showed before; see "
            << screenshot();
        EXPECT_FALSE(entityShown(spot)) << spot << " still shows after its click";
        keepShot(prop + "_opened");
        lookBack();
    }

    /// What lies under a prop that opens (a key under a mat) is not seen
    /// until the prop has moved off it: with the prop's hot spot clicked
    /// from a camera of its room and watched frame by frame through an eye
    /// at `eye` from the middle of the hidden thing's top, hardly a pixel
    /// round where the thing lies (up to a hand over it) shows the colour
    /// that the thing shows once the prop has come to rest, in any frame
    /// in which the prop still lies over the whole of it; and at rest the
    /// thing shows where the prop showed before the click.
    void expectUncoveredOnlyAsItsCoverMovesOff(const std::string& spot, const std::string& prop,
                                              const std::string& hidden, int room, int camera, const vec3& eye)
    {
        ASSERT_TRUE(cutToCamera(room, camera)) << player.error();
        CObject* object = gApp.findObject(prop);
        CObject* thing = gApp.findObject(hidden);
        ASSERT_TRUE(object && object->getNode() && object->getEntity() && object->getEntity()->hasSkeleton())
            << prop << " is no prop on a rig";
        ASSERT_TRUE(thing && thing->getEntity() && entityShown(hidden)) << hidden << " lies nowhere";
        const Ogre::AxisAlignedBox box = thing->getEntity()->getWorldBoundingBox(true);
        const vec3 top(box.getCenter().x, box.getCenter().y, box.getMaximum().z);
        const uint32_t mask = CVirtualScript::roomVisibilityMask(room) | 0x800u;
        // Whether the thing lies wholly within the prop's outline, wherever
        // its motion has taken it.
        auto over = [&] {
            const vec3 bone = object->getEntity()->getSkeleton()->getBone(0)->_getDerivedPosition();
            for (const vec3& corner : box.getAllCorners())
            {
                const vec3 local = object->getNode()->_getFullTransform().inverse() * corner - bone;
                if (std::abs(local.x) > 0.5f || std::abs(local.y) > 0.5f)
                    return false;
            }
            return true;
        };
        auto colour = [&] {
            const Ogre::Vector2 at = onScreen(top);
            return meanColourIn(at.x - 0.005f, at.y - 0.005f, at.x + 0.005f, at.y + 0.005f);
        };
        // The window's rectangle round the thing's place through the eye,
        // grown by a hand upwards and a little about.
        Ogre::Vector2 low(1.0f, 1.0f), high(0.0f, 0.0f);
        auto frameThePlace = [&] {
            for (const vec3& corner : box.getAllCorners())
                for (float up : {0.0f, 10.0f})
                {
                    const vec3 grown = box.getCenter() + (corner - box.getCenter()) * 1.2f + vec3(0.0f, 0.0f, up);
                    low.makeFloor(onScreen(grown));
                    high.makeCeil(onScreen(grown));
                }
        };
        auto pixelsLike = [](const std::vector<unsigned char>& bytes, const Ogre::Vector3& its) {
            size_t like = 0;
            for (size_t i = 0; i + 2 < bytes.size(); i += 3)
                if ((Ogre::Vector3(bytes[i], bytes[i + 1], bytes[i + 2]) - its).length() < 25.0f)
                    ++like;
            return like;
        };
        ASSERT_TRUE(over()) << hidden << " does not lie under " << prop;
        lookAt(top + eye, top, mask);
        player.frames(1);
        frameThePlace();
        const Ogre::Vector3 before = colour();
        keepShot(hidden + "_before_click");
        lookBack();

        struct Seen
        {
            int frame;
            std::vector<unsigned char> bytes;
        };
        std::vector<Seen> covered; // the frames after the click with the prop over the thing
        int frames = 0;
        ASSERT_NO_FATAL_FAILURE(watchOpening(spot, prop, top + eye, top, mask, hidden, [&](int frame) {
            if (over())
                covered.push_back({frame, pixelsIn(low.x, low.y, high.x, high.y)});
            return true;
        }, frames));
        player.frames(2);
        EXPECT_LT(frames, kRestBudget) << prop << " never came to rest after " << spot << " was clicked";
        EXPECT_FALSE(over()) << prop << " came to rest over " << hidden;
        EXPECT_FALSE(covered.empty()) << prop << " was off " << hidden << " at the click";
        const Ogre::Vector3 its = colour();
        EXPECT_GT((its - before).length(), 25.0f)
            << hidden << " shows " << its << " where " << prop << " showed " << before << "; see " << screenshot();
        EXPECT_GT(pixelsLike(pixelsIn(low.x, low.y, high.x, high.y), its), 20u) << hidden << " shows hardly anywhere about its place; see " << screenshot();
        for (const Seen& seen : covered)
        {
            const size_t like = pixelsLike(seen.bytes, its);
            EXPECT_LT(like, 4u) << like << " pixels show " << hidden << " (" << its << ") through " << prop << ", "
                                << seen.frame << " frames after the click";
        }
        keepShot(hidden + "_uncovered");
        lookBack();
    }

    /// A door, lid, drawer or cover that a move-side zone opens: the zone,
    /// what holds it, the camera that looks at what it covers (none when
    /// it covers nothing), what it covers, and the small things fixed to it
    /// or standing on or by it (a lock, a latch, a panel, what stands on a
    /// lid); a stone that rolls away turns as it goes, about no hinge.
    struct Opened
    {
        const char* zone;
        const char* holder;
        const char* eye;
        std::vector<const char*> uncovered;
        std::vector<const char*> fittings = {};
        bool rolls = false;
    };

    /// The world bounds of what a node and the nodes on it draw (not the
    /// entities that draw nothing, such as a hinge's).
    static Ogre::AxisAlignedBox drawnBoundsOf(Ogre::SceneNode* node)
    {
        Ogre::AxisAlignedBox box;
        for (Ogre::MovableObject* m : node->getAttachedObjects())
        {
            auto* entity = dynamic_cast<Ogre::Entity*>(m);
            if (entity && entity->getNumSubEntities() > 0 &&
                entity->getSubEntity(0)->getMaterialName() != "00_empty")
                box.merge(entity->getWorldBoundingBox(true));
        }
        for (Ogre::Node* child : node->getChildren())
            box.merge(drawnBoundsOf(static_cast<Ogre::SceneNode*>(child)));
        return box;
    }

    /// A node's place and turn in the world.
    struct Pose
    {
        Ogre::Vector3 at;
        Ogre::Quaternion turn;
    };
    static Pose poseOf(CObject* object)
    {
        Ogre::SceneNode* node = object->getNode();
        node->_update(true, true);
        return {node->_getDerivedPosition(), node->_getDerivedOrientation()};
    }

    /// Where a part that turns from one pose to another turns about: the
    /// point of its turn's axis that stays where it is (the axis through
    /// it in `axis`); false when it does not turn.
    static bool pivotOf(const Pose& from, const Pose& to, Ogre::Vector3& pivot, Ogre::Vector3& axis)
    {
        Ogre::Radian angle;
        (to.turn * from.turn.Inverse()).ToAngleAxis(angle, axis);
        if (angle.valueRadians() > Ogre::Math::PI)
        {
            angle = Ogre::Radian(Ogre::Math::TWO_PI) - angle;
            axis = -axis;
        }
        if (angle.valueDegrees() < 5.0f)
            return false;
        // The move across the axis is the chord of the circle that the
        // part's place runs on about the pivot.
        Ogre::Vector3 chord = to.at - from.at;
        chord -= axis * axis.dotProduct(chord);
        pivot = from.at + 0.5f * chord + axis.crossProduct(chord) / (2.0f * std::tan(angle.valueRadians() / 2.0f));
        return true;
    }

    /// Each part that a zone turns turns about a hinge that stays where it
    /// is all through the swing, opening and closing, about the same line
    /// as the thing it opens; and that thing's hinge lies on its edge, on
    /// the thing and not in the air beside it.  The zone is shut before and
    /// after; the eye's picture of the thing half open is kept.
    void expectSwungOnItsHinge(const char* zoneName, const std::string& thing, const char* eye)
    {
        CObject* zoneObject = gApp.findObject(zoneName);
        auto* zone = zoneObject ? dynamic_cast<sc_00_move_side_zone*>(zoneObject->getScript()) : nullptr;
        ASSERT_NE(zone, nullptr) << zoneName << " is no move-side zone";
        const auto poseAt = [&](int state, float progress) {
            zone->state = state;
            zone->progress = progress;
            zone->dt = 0.0f;
            zone->update();
        };
        bool thingTurns = false;
        Ogre::Vector3 hinge, hingeAxis;
        for (int n = 0; n < zone->move_parts_num; ++n)
        {
            const sc_00_move_side_zone::MOVE_ANIM& part = zone->anims[n];
            CObject* object = gObjectCollector.get(part.obj);
            if (!part.rotate || !object)
                continue;
            const std::string name = object->getNodeName();
            poseAt(0, 0.0f);
            const Pose shut = poseOf(object);
            poseAt(2, 1.0f);
            const Pose open = poseOf(object);
            Ogre::Vector3 pivot, axis;
            if (!pivotOf(shut, open, pivot, axis))
                continue;
            // The pivot in the part's own terms, to follow it as it swings.
            const Ogre::Vector3 onPart = shut.turn.Inverse() * (pivot - shut.at);
            for (const int state : {1, 3})
                for (const float progress : {0.2f, 0.4f, 0.6f, 0.8f})
                {
                    poseAt(state, progress);
                    const Pose now = poseOf(object);
                    const Ogre::Vector3 drifted = now.at + now.turn * onPart;
                    EXPECT_LE(drifted.distance(pivot), 1.0f)
                        << name << " " << (state == 1 ? "opening" : "closing") << " at " << progress
                        << " has its hinge at " << drifted << ", off " << pivot << " where it turns shut and open";
                }
            if (!thingTurns && name == thing)
            {
                thingTurns = true;
                hinge = pivot;
                hingeAxis = axis;
                poseAt(0, 0.0f);
                const Ogre::AxisAlignedBox drawn = drawnBoundsOf(object->getNode());
                EXPECT_LE(gapBetween(Ogre::AxisAlignedBox(pivot, pivot), drawn), 2.0f)
                    << name << " turns about " << pivot << " (axis " << axis << "), off what it draws " << drawn;
            }
            else if (thingTurns)
            {
                const Ogre::Vector3 across = (pivot - hinge) - hingeAxis * hingeAxis.dotProduct(pivot - hinge);
                EXPECT_LE(across.length(), 1.0f) << name << " turns about " << pivot << ", not about the hinge "
                                                 << hinge << " of " << thing;
            }
        }
        if (eye && thingTurns)
        {
            poseAt(1, 0.5f);
            keepShotFrom(eye, thing + "_half");
        }
        poseAt(0, 0.0f);
    }
    /// Each one opened as the plan opens it (its zone set open at once)
    /// moves as a person believes, along or about what holds it, and still
    /// touches it (within 2 cm), its foot no higher than it stood (none
    /// rises to hang in the air); it leaves the place where it stood; and
    /// what it covered shows from the view that looks at it: the eye's line
    /// to it met the door or lid before and meets it no more; each of its
    /// fittings stays on what holds it (touching it within 1 cm) or has
    /// gone with it (moved, and touching it within 1 cm), none is left in
    /// the air where the door or lid was, nor where it was when the door or
    /// lid happens to swing past it.  The eye's picture of each opened
    /// thing is kept.
    void expectOpenAsAPersonExpects(const std::vector<Opened>& opened)
    {
        const auto covers = [](const Ogre::AxisAlignedBox& part, const char* eye, const char* thing) {
            const vec3 from = gApp.mSceneMgr->getSceneNode(eye)->_getDerivedPosition();
            const vec3 to = boundsOf(thing).getCenter();
            const std::pair<bool, float> hit = Ogre::Ray(from, (to - from).normalisedCopy()).intersects(part);
            return hit.first && hit.second < from.distance(to);
        };
        for (const Opened& o : opened)
        {
            const Opening opening = openingOf(o.zone);
            ASSERT_FALSE(opening.part.empty()) << o.zone << " moves nothing";
            const Ogre::AxisAlignedBox shut = boundsOf(opening.part);
            ASSERT_TRUE(shut.isFinite() && boundsOf(o.holder).isFinite()) << opening.part << " or " << o.holder;
            std::vector<Ogre::Vector3> fittingsWere;
            for (const char* fitting : o.fittings)
                fittingsWere.push_back(boundsOf(fitting).getCenter());
            for (const char* thing : o.uncovered)
                EXPECT_TRUE(covers(shut, o.eye, thing)) << opening.part << " " << shut << " does not cover " << thing << " "
                                                        << boundsOf(thing) << " from " << o.eye;
            if (o.eye)
                keepShotFrom(o.eye, opening.part + "_shut");
            if (!o.rolls)
                expectSwungOnItsHinge(o.zone, opening.part, o.eye);
            CVirtualScript::sendNotify(gApp.findObjectHandle(o.zone), 0, 105);
            player.frames(3);
            const Ogre::AxisAlignedBox open = boundsOf(opening.part);
            EXPECT_LE(gapBetween(open, boundsOf(o.holder)), 2.0f)
                << opening.part << " opens to " << open << ", off " << o.holder << " " << boundsOf(o.holder);
            EXPECT_LE(open.getMinimum().z, shut.getMinimum().z + 1.0f)
                << opening.part << " rises from " << shut << " to " << open << " as it opens";
            EXPECT_FALSE(open.intersects(Ogre::AxisAlignedBox(shut.getCenter() - 0.25f * shut.getSize(),
                                                              shut.getCenter() + 0.25f * shut.getSize())))
                << opening.part << " opens from " << shut << " to " << open << ", where it stood";
            for (const char* thing : o.uncovered)
                EXPECT_FALSE(covers(open, o.eye, thing)) << opening.part << " opened to " << open << " still covers "
                                                         << thing << " " << boundsOf(thing) << " from " << o.eye;
            for (size_t i = 0; i < o.fittings.size(); ++i)
            {
                const Ogre::AxisAlignedBox f = boundsOf(o.fittings[i]);
                ASSERT_TRUE(f.isFinite()) << o.fittings[i] << " draws nothing";
                const bool carried = gapBetween(f, open) <= 1.0f && f.getCenter().distance(fittingsWere[i]) > 2.0f;
                EXPECT_TRUE(carried || gapBetween(f, boundsOf(o.holder)) <= 1.0f)
                    << o.fittings[i] << " " << f << " is left in the air as " << opening.part << " opens to " << open
                    << ": it neither went with it nor stands on " << o.holder << " " << boundsOf(o.holder);
            }
            if (o.eye)
                keepShotFrom(o.eye, opening.part + "_open");
        }
        lookBack();
    }

    /// Where in a camera's picture the things the plan has the player find
    /// must lie: well inside it across and down, and above the bar of the
    /// inventory at the bottom.
    static constexpr float kViewLeft = 0.08f, kViewRight = 0.92f, kViewTop = 0.08f, kViewBottom = 0.8f;

    /// What the hint shows of each thing of the plan's tasks (its help
    /// object, else the thing itself) lies well inside the picture of the
    /// camera the task names for it (kViewLeft to kViewRight, kViewTop to
    /// kViewBottom): the hint flies the view there to show it, and the player
    /// looks for it from there.  The middle of its bounds is taken through
    /// the camera object's place with the game's own lens.
    void expectEveryTaskThingInItsCameraView(int location)
    {
        std::set<std::string> outOfView;
        forEachTaskThing(location, [&](const auto&, const auto& thing, const std::string& name) {
            CObject* shown = gObjectCollector.get(thing.help_obj ? thing.help_obj : thing.obj);
            CObject* camera = gApp.findObject(name);
            if (!shown || !shown->getNode() || !camera || !camera->getNode())
                return; // a camera that is missing is told of above
            float x = std::nanf(""), y = x;
            const bool seen = worldOnScreenFrom(camera->getNode(), boundsOf(shown).getCenter(), x, y);
            if (!seen || x < kViewLeft || x > kViewRight || y < kViewTop || y > kViewBottom)
            {
                std::ostringstream at;
                at.precision(2);
                at << std::fixed << shown->getNodeName() << " from " << name << " at " << x << "," << y;
                outOfView.insert(at.str());
            }
        });
        EXPECT_EQ(outOfView, std::set<std::string>())
            << "location " << location
            << "'s plan finds things from cameras that do not see them, or see them at the edge of the picture or "
               "under the bar";
    }

    /// The share of a camera object's picture (the game's lens at its place)
    /// that a box of the world covers: the rectangle round its corners, cut
    /// to the picture; a box reaching behind the eye spans it.
    static float shareOfPicture(Ogre::SceneNode* eye, const Ogre::AxisAlignedBox& box)
    {
        float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : box.getAllCorners())
        {
            float x = std::nanf(""), y = x;
            if (!worldOnScreenFrom(eye, corner, x, y) && std::isnan(x))
                return 1.0f; // behind the eye, the one case that leaves x and y unset
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        const float w = std::min(right, 1.0f) - std::max(left, 0.0f), h = std::min(bottom, 1.0f) - std::max(top, 0.0f);
        return w > 0.0f && h > 0.0f ? w * h : 0.0f;
    }

    /// Locations some of whose close-ups still look at their things from
    /// across the room or from above its walls: the close-up check passes
    /// them over until those stand over their things.
    const std::set<int> kCloseUpsNotYetNear = {};

    /// The least share of its picture that a close-up's things fill, each
    /// thing's own rectangle added up: one hand-sized thing (a 40 cm hot
    /// spot) seen from 2 m fills 0.067, from 2.8 m a thirtieth.  The
    /// close-ups that stand over their things from inside the room (locations
    /// 4 and 5) fill 0.038 (the mixer's table from 2.7 m) to 0.32; those that
    /// take in a table from 4.5 m or more, 0.009 to 0.03.
    static constexpr float kCloseUpFill = 1.0f / 30.0f;

    /// Every close-up (camera 5 and up) that the plan's tasks find things
    /// from brings the player nearer to them than he stood: it stands nearer
    /// the middle of its things (of their bounds together) than the nearest
    /// of its room's standing views (cameras 1 to 4), and the things fill at
    /// least kCloseUpFill of its picture.  A "close-up" that takes in a
    /// whole table from across the room shows less than the room did.
    void expectEveryCloseUpNearItsThings(int location)
    {
        struct CloseUp
        {
            int room = 0;
            Ogre::AxisAlignedBox together;
            std::map<std::string, Ogre::AxisAlignedBox> things; ///< a thing of several rows once
        };
        std::map<std::string, CloseUp> closeUps;
        forEachTaskThing(location, [&](const auto&, const auto& thing, const std::string& name) {
            CObject* shown = gObjectCollector.get(thing.help_obj ? thing.help_obj : thing.obj);
            if (thing.cam < 5 || !shown || !shown->getNode())
                return;
            const Ogre::AxisAlignedBox box = boundsOf(shown);
            CloseUp& closeUp = closeUps[name];
            closeUp.room = thing.room;
            closeUp.things[shown->getNodeName()] = box;
            closeUp.together.merge(box);
        });
        std::ostringstream far;
        far.precision(2);
        far << std::fixed;
        for (const auto& [name, closeUp] : closeUps)
        {
            CObject* camera = gApp.findObject(name);
            if (!camera || !camera->getNode())
                continue; // told of by expectEveryTaskCameraStands
            camera->getNode()->_update(true, true);
            const Ogre::Vector3 middle = closeUp.together.getCenter();
            const float distance = camera->getNode()->_getDerivedPosition().distance(middle);
            float standing = std::numeric_limits<float>::max();
            std::string standingView;
            for (int view = 1; view <= 4; ++view)
            {
                char viewName[32];
                std::snprintf(viewName, sizeof(viewName), "%02d_%02d_Camera%02d", location, closeUp.room, view);
                CObject* other = gApp.findObject(viewName);
                if (!other || !other->getNode())
                    continue;
                other->getNode()->_update(true, true);
                const float away = other->getNode()->_getDerivedPosition().distance(middle);
                if (away < standing)
                {
                    standing = away;
                    standingView = viewName;
                }
            }
            float fill = 0.0f;
            for (const auto& thing : closeUp.things)
                fill += shareOfPicture(camera->getNode(), thing.second);
            const bool nearer = distance < standing, fills = fill >= kCloseUpFill;
            if (nearer && fills)
                continue;
            far << name << " stands " << distance / 100.0f << " m from its things";
            if (!standingView.empty())
                far << ", " << standingView << " " << standing / 100.0f << " m";
            if (!fills)
                far << "; its things fill " << std::setprecision(3) << std::min(fill, 1.0f) << std::setprecision(2)
                    << " of its picture";
            far << "\n";
        }
        EXPECT_EQ(far.str(), "") << "location " << location
                                 << "'s close-ups that show their things no nearer than the room's standing views or "
                                    "fill less than "
                                 << kCloseUpFill << " of their pictures with them";
    }

    // -- where the furnished rooms' things stand ------------------------------
    /// Each hot spot of the pairs stands within 30 cm of the thing it
    /// answers for (the thing the plan moves, opens or swaps when the spot
    /// is clicked or used, or what it lies on or is set in).
    template <typename Pairs>
    static void expectSpotsAtTheirThings(const Pairs& pairs)
    {
        for (const auto& [spot, thing] : pairs)
        {
            const Ogre::AxisAlignedBox a = boundsOf(spot), b = boundsOf(thing);
            if (!a.isFinite() || !b.isFinite())
                ADD_FAILURE() << spot << " or " << thing << " is missing or draws nothing";
            else
                EXPECT_LT(gapBetween(a, b), 30.0f) << spot << " " << a << " stands apart from " << thing << " " << b;
        }
    }
    /// Each thing of the pairs touches the wall it hangs on or is set in.
    template <typename Pairs>
    static void expectOnTheirWalls(const Pairs& pairs)
    {
        for (const auto& [thing, wall] : pairs)
        {
            const Ogre::AxisAlignedBox a = boundsOf(thing), b = boundsOf(wall);
            if (!a.isFinite() || !b.isFinite())
                ADD_FAILURE() << thing << " or " << wall << " is missing or draws nothing";
            else
                EXPECT_EQ(gapBetween(a, b), 0.0f) << thing << " " << a << " stands off " << wall << " " << b;
        }
    }

    // -- what the player finds rests on something ---------------------------
    /// Locations whose things still float over what stands under them (their
    /// data is being mended): the resting check lists what it finds there
    /// and fails nothing.
    const std::set<int> kThingsNotYetResting = {};

    /// How far a thing may stand off what it rests on, hangs on or lies in.
    static constexpr float kRestGap = 5.0f;
    /// A wall, or a piece as tall as one, that a thing may hang on.
    static constexpr float kWallHeight = 200.0f;

    /// Whether an entity draws nothing (the look that a script hides a part
    /// with, which the group nodes of the scenes' files carry too).
    static bool drawsNothing(const Ogre::Entity* entity)
    {
        for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
            if (entity->getSubEntity(i)->getMaterialName() != "00_empty")
                return false;
        return true;
    }
    /// Whether a node hangs under the view (a mini-game's board and pieces,
    /// the interface's effects), where nothing rests on the room.
    static bool underTheView(const Ogre::Node* node)
    {
        for (; node; node = node->getParent())
            if (node->getName() == "Camera")
                return true;
        return false;
    }
    /// The name of a hot spot's picture: the scriptless object that shows
    /// it, named like it without its first "az_".
    static std::string pictureName(const std::string& hotSpot)
    {
        const size_t az = hotSpot.find("_az_");
        return az == std::string::npos ? std::string() : hotSpot.substr(0, az + 1) + hotSpot.substr(az + 4);
    }

    /// The things of a location that the player finds or uses, each with
    /// its partner (a hot spot and its picture or model stand one in the
    /// other): every hot spot (an object with a script whose name holds
    /// "_az_", as the room generator marks them), the object named like it
    /// without that "az_" that shows it, and every object that the plan's
    /// rows for finding, clicking or using things name (the thing, its
    /// hint's object and its model); each with an entity that draws
    /// something, in a room rather than under the view.
    std::map<CObject*, CObject*> thingsFoundOrUsed(int location)
    {
        std::map<CObject*, CObject*> things;
        auto drawn = [](CObject* o) {
            return o && o->getNode() && o->getEntity() && !drawsNothing(o->getEntity()) &&
                   !underTheView(o->getNode());
        };
        auto add = [&](CObject* o) {
            if (!drawn(o) || things.count(o))
                return;
            CObject* partner = nullptr;
            const std::string name = o->getNodeName();
            if (o->getScript() && name.find("_az_") != std::string::npos)
                partner = gApp.findObject(pictureName(name));
            else if (!o->getScript())
                for (size_t at = name.find('_'); at != std::string::npos && !partner; at = name.find('_', at + 1))
                {
                    CObject* spot = gApp.findObject(name.substr(0, at + 1) + "az_" + name.substr(at + 1));
                    if (spot && spot->getScript() && pictureName(spot->getNodeName()) == name)
                        partner = spot;
                }
            things[o] = drawn(partner) ? partner : nullptr;
        };
        for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
        {
            CObject* o = gObjectCollector.at(slot);
            if (o && o->getScript() && std::string(o->getNodeName()).find("_az_") != std::string::npos)
            {
                add(o);
                add(gApp.findObject(pictureName(o->getNodeName())));
            }
        }
        forEachTaskThing(location, [&](const auto&, const auto& thing, const std::string&) {
            for (OBJECT_HANDLE h : {thing.obj, thing.help_obj, thing.model_obj})
                add(gObjectCollector.get(h));
        });
        return things;
    }

    /// A drawn piece of the rooms that a thing may rest on, hang on or lie in.
    struct Piece
    {
        std::string name;
        Ogre::AxisAlignedBox box;
        bool holds = true; ///< whether a thing may lie in it or hang on it: not a hot spot's box or a person
    };
    /// What holds a thing up, or why nothing does: "" when it rests on the
    /// top of something under its middle (the floor, a piece of furniture,
    /// another thing), no more than kRestGap above it and not sunk into it
    /// past its own middle; or, on something that holds things, hangs on it
    /// where it is as tall as a wall (its box within kRestGap of it and
    /// within its height), lies inside it (its box within that one's,
    /// grown by kRestGap) or is set into a side of it.  Else the gap down to
    /// the highest top under its middle and what that is, or that nothing is.
    static std::string whatHoldsUp(const Ogre::AxisAlignedBox& thing, const std::vector<Piece>& others)
    {
        const Ogre::Vector3 lo = thing.getMinimum(), hi = thing.getMaximum(), middle = thing.getCenter();
        float under = -std::numeric_limits<float>::max();
        std::string below;
        for (const auto& [name, box, holds] : others)
        {
            const Ogre::Vector3 bLo = box.getMinimum(), bHi = box.getMaximum();
            Ogre::AxisAlignedBox grown = box;
            grown.setExtents(bLo - kRestGap, bHi + kRestGap);
            if (holds && grown.contains(thing))
                return "";
            const bool over = middle.x >= bLo.x - kRestGap && middle.x <= bHi.x + kRestGap &&
                              middle.y >= bLo.y - kRestGap && middle.y <= bHi.y + kRestGap;
            if (over && lo.z <= bHi.z + kRestGap && middle.z >= bHi.z - 0.5f)
                return "";
            if (holds && bHi.z - bLo.z >= kWallHeight && lo.z >= bLo.z - kRestGap && hi.z <= bHi.z + kRestGap &&
                gapBetween(thing, box) <= kRestGap)
                return "";
            // Set into a side of it (a door or a drawer in its piece's front):
            // reaching into it, within its height and within its outline
            // along that side.  What only touches a low piece's side hangs on
            // nothing.
            const bool along = (lo.x >= bLo.x - kRestGap && hi.x <= bHi.x + kRestGap) ||
                               (lo.y >= bLo.y - kRestGap && hi.y <= bHi.y + kRestGap);
            const Ogre::Vector3 sunk = thing.intersects(box) ? thing.intersection(box).getSize() : Ogre::Vector3::ZERO;
            if (holds && along && lo.z >= bLo.z - kRestGap && hi.z <= bHi.z + kRestGap && sunk.x > 0.0f && sunk.y > 0.0f)
                return "";
            if (over && bHi.z <= lo.z && bHi.z > under)
            {
                under = bHi.z;
                below = name;
            }
        }
        std::ostringstream gap;
        gap.precision(0);
        gap << std::fixed;
        if (below.empty())
            gap << "nothing under it";
        else
            gap << lo.z - under << " cm over " << below;
        return gap.str();
    }

    /// Every thing of the location that the player finds or uses
    /// (thingsFoundOrUsed) rests on something (whatHoldsUp): on the pieces
    /// of the rooms and on one another, apart from its own hot spot or
    /// picture and from the hot spots that a picture shows.  What it finds is
    /// printed for every location; it fails those not in
    /// kThingsNotYetResting.
    void expectEveryThingResting(int location)
    {
        const std::map<CObject*, CObject*> things = thingsFoundOrUsed(location);
        std::set<const Ogre::SceneNode*> clickBoxes; // hot spots that a picture shows
        for (const auto& [thing, partner] : things)
            if (partner && thing->getScript())
                clickBoxes.insert(thing->getNode());
        std::vector<std::pair<const Ogre::SceneNode*, Piece>> pieces;
        for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
        {
            auto* entity = static_cast<Ogre::Entity*>(named.second);
            const Ogre::SceneNode* node = entity->getParentSceneNode();
            if (!node || !entity->isInScene() || drawsNothing(entity) || underTheView(node) ||
                clickBoxes.count(node))
                continue;
            // Nothing lies in or hangs on a hot spot's box or a person.
            const bool hotSpot = entity->getName().find("_az_") != std::string::npos;
            const bool person = entity->getMesh()->getName().rfind("01_guy", 0) == 0;
            pieces.push_back({node, {entity->getName(), entity->getWorldBoundingBox(true), !hotSpot && !person}});
        }
        std::set<std::string> floating;
        int checked = 0;
        for (const auto& [thing, partner] : things)
        {
            std::vector<Piece> others;
            for (const auto& piece : pieces)
                if (piece.first != thing->getNode() && (!partner || piece.first != partner->getNode()))
                    others.push_back(piece.second);
            const std::string gap = whatHoldsUp(thing->getEntity()->getWorldBoundingBox(true), others);
            ++checked;
            if (!gap.empty())
                floating.insert(thing->getNodeName() + (": " + gap));
        }
        std::printf("location %d: %d things found or used, %zu resting on nothing\n", location, checked,
                    floating.size());
        for (const std::string& line : floating)
            std::printf("  %s\n", line.c_str());
        if (kThingsNotYetResting.count(location))
            return;
        EXPECT_GT(checked, 0);
        EXPECT_EQ(floating, std::set<std::string>())
            << "location " << location
            << "'s things that stand on nothing's top, hang on no wall and lie in nothing";
    }

    /// Every node of a loaded scene, and of every scene it includes, that
    /// names a script has its object running that script: a node the loader
    /// passed over, or a script the registry could not make, never runs in
    /// the game however well its class is tested.  Each class seen so far is
    /// kept in mCreated.
    void expectEveryBoundScriptCreated(const std::string& start)
    {
        std::vector<std::string> scenes = {start};
        std::set<std::string> visited;
        static const std::regex include("<include name=\"([^\"]+)\"");
        static const std::regex bound("<node name=\"([^\"]+)\"[^>]*? script=\"([^\"]+)\"");
        int checked = 0;
        while (!scenes.empty())
        {
            const std::string scene = scenes.back();
            scenes.pop_back();
            if (!visited.insert(scene).second)
                continue;
            std::ifstream in(std::string(TQ_GAME_DIR) + "/media/" + scene);
            ASSERT_TRUE(in) << scene;
            std::stringstream text;
            text << in.rdbuf();
            const std::string xml = text.str();
            for (std::sregex_iterator it(xml.begin(), xml.end(), include), end; it != end; ++it)
                scenes.push_back((*it)[1].str());
            for (std::sregex_iterator it(xml.begin(), xml.end(), bound), end; it != end; ++it)
            {
                const std::string node = (*it)[1].str(), script = CObject::applyScriptAlias((*it)[2].str());
                CObject* object = gApp.findObject(node);
                ++checked;
                if (!object)
                {
                    ADD_FAILURE() << scene << ": node " << node << " (" << script << ") made no object";
                    continue;
                }
                EXPECT_NE(object->getScript(), nullptr) << scene << ": " << node << " runs no " << script;
                if (object->getScript())
                {
                    EXPECT_EQ(object->getScript()->getName(), script) << scene << ": " << node;
                    mCreated.insert(object->getScript()->getName());
                }
            }
        }
        EXPECT_GT(checked, 0) << start << " binds no script";
    }

    /// The figures of the location carry themselves with the motions that
    /// its scenes walk them with: a way-point played with a motion of no pace
    /// never arrives, and the scene waiting for the arrival (the officer's
    /// run in the flashback, the lord's steps down) never goes on.
    void expectFiguresMoveWithTheirWalkingMotions()
    {
        const std::vector<std::string> motions = {"walk", "run", "stupenki_vniz", "walk_case", "walk_gun"};
        int checked = 0;
        for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
        {
            auto* figure = dynamic_cast<CAnimatableObject*>(gObjectCollector.at(slot));
            if (!figure)
                continue;
            for (const CAnimatableObject::AnimLayer& layer : figure->mLayers)
            {
                const std::string name = layer.state ? layer.state->getAnimationName() : std::string();
                if (std::find(motions.begin(), motions.end(), name) == motions.end())
                    continue;
                ++checked;
                EXPECT_GT(layer.moveSpeed, 0.0f) << figure->getNodeName() << " " << name;
            }
        }
        EXPECT_GT(checked, 0) << "no figure with a walking motion";
    }

    size_t mLogFrom = 0;
    std::set<std::string> mCreated;
    MissingResources mMissing;
    bool mWatching = false;
    Ogre::Camera* mEye = nullptr;
    Ogre::Camera* mGameView = nullptr;
    uint32_t mGameMask = 0;
};
} // namespace tq
