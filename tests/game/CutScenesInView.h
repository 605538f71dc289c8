// The story's cut scenes looked at as the player sees them.  While a cut
// scene of the table plays in the real game, every cut of the view (its
// start, each jump of the camera from one place to another, and where a
// flight of it comes to rest) is looked at once the picture has settled,
// and a long shot every four seconds: each actor and prop of the scene that
// is drawn at that moment (shown, its visibility flags in the view's mask)
// must stand in the view (at least half of its projected bounds inside the
// window, or inside the parchment's frame where a flashback shows it, in
// front of the eye) and be seen there (drawing the picture
// without it changes pixels: it is not hidden behind the room).  Each look's
// picture goes to build/screenshots/cutscenes/<scene>_<nn>.png.  A prop that
// rides a bone of someone's (a gun in his hand) is looked at where it rides,
// and must be of a hand-held thing's size there; it may stand behind the one
// who carries it, not behind the room.  A picture
// that shows a view filmed elsewhere must show someone it films, drawn there
// by its camera: the picture without them differs.  Nothing of a room that
// the view leaves out is seen at a look (another room's things hanging in
// the night sky of a camp in the open).  The people that a scene shows
// standing together each read as one of their own: no two of them stand
// so nearly one behind the other that the middles of their pictures lie
// closer together across than one and a half times the wider one's breadth
// (the pixels it shows over its height: arms and legs narrower than the
// shoulders, so a breadth apart still touch).  A scene played inside a room
// whose walls close round it shows them across the top of every look, not
// the dark beyond them.  Where a flight comes to rest, the people who
// walked up while it ran stand at the ends of their walks; a thing thrown
// or shot at someone stays on him once its flight is over.
#pragma once

#include "../sc-hdr/LocationRoomsFixture.h"

#include "00/00_loader.h"

#include <OgreAnimationState.h>
#include <OgreBillboardSet.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreTagPoint.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tq
{
/// A cut scene of the table: its script object (the screenshots' stem too),
/// the location whose plan plays it, how the test starts it (empty: the
/// location's plan plays it as the location opens), the actors and props it
/// places, the shots that frame only some of them (camera place name:
/// the ones it frames), and the pictures that show a view filmed elsewhere
/// (a plane or a screen that a render texture paints: the people it films),
/// the people of a group shot that must each stand apart in the picture,
/// the room (of the scene's location) whose walls close every look round,
/// and the ones the scene is about, who must be seen in one look at least
/// (a scene that shows its subject only where no look falls shows nothing);
/// the people who walk up while its flight runs, each at the end of his
/// walk where the flight comes to rest (the dialog that starts there stops
/// a walk where it is), and the things it throws or shoots at someone (the
/// thing: the one it hits), which stay on him once their flight is over;
/// and the ones the view's flight comes to rest on while the scene runs
/// (a flight that outlasts its subject ends on an empty place).
struct CutSceneCase
{
    std::string scene;
    int location = 0;
    std::function<void(sc_00_ginterface*)> start;
    std::vector<std::string> shows;
    std::map<std::string, std::vector<std::string>> closeUps;
    std::map<std::string, std::vector<std::string>> films = {};
    std::vector<std::string> apart = {};
    int room = 0;
    std::vector<std::string> leads = {};
    std::vector<std::string> arrive = {};
    std::map<std::string, std::string> hits = {};
    std::vector<std::string> restsOn = {};
};

class CutScenesInView : public tq::LocationRooms
{
protected:
    /// A new game, its prologue and location 1's opening watched; or, for
    /// another location, the loader's code as the location before sends it.
    /// The arrival's own cut scenes play without a click.
    void arrive(int location, const std::vector<CutSceneCase>& table)
    {
        watch(table);
        ASSERT_NO_FATAL_FAILURE(arriveInPlay(location, [&] { return mUnderWay.empty(); }));
    }

    /// Starts the cut scene of the table in a thread of its own, with the
    /// tasks that end it, as the plan starts and ends it, and frames until
    /// they are over.
    void play(const CutSceneCase& c)
    {
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        gi->threadAdd();
        c.start(gi);
        const size_t thread = gi->threads.size() - 1;
        gi->threadStart(gi->threads.back());
        ASSERT_TRUE(player.waitUntil([&] {
            sc_00_ginterface* now = gameInterface();
            return now && thread < now->threads.size() &&
                   now->threads[thread].cur_task >= now->threads[thread].task_count() && mUnderWay.empty();
        }, 6000, c.scene + " to end", 10))
            << player.error();
        player.frames(30);
    }

    /// The location reached, its opening's cut scenes of the table watched,
    /// then the table's others played one after another; each looked at.
    void playLocation(int location, const std::vector<CutSceneCase>& table)
    {
        ASSERT_NO_FATAL_FAILURE(arrive(location, table));
        for (const CutSceneCase& c : table)
            if (c.start)
            {
                SCOPED_TRACE(c.scene);
                ASSERT_NO_FATAL_FAILURE(play(c));
            }
        expectSeen(table);
    }

    /// Each cut scene of the table has been looked at, at every cut, and
    /// showed what it places in the view.
    void expectSeen(const std::vector<CutSceneCase>& table)
    {
        for (const CutSceneCase& c : table)
        {
            const Seen& seen = mSeen[c.scene];
            std::printf("%s: %d looks, %zu faults\n", c.scene.c_str(), seen.looks, seen.faults.size());
            EXPECT_GT(seen.looks, 0) << c.scene << " was never looked at";
            EXPECT_EQ(seen.faults, std::vector<std::string>()) << c.scene;
            for (const std::string& lead : c.leads)
                EXPECT_TRUE(seen.names.count(lead)) << c.scene << ": " << lead << " is seen in none of its looks";
            for (const std::string& subject : c.restsOn)
                EXPECT_TRUE(seen.atRest.count(subject))
                    << c.scene << ": its flight comes to rest on no view of " << subject << " while it runs";
        }
    }

private:
    struct Seen
    {
        int looks = 0;
        std::vector<std::string> faults;
        std::set<std::string> names; ///< the ones seen in a look
        std::set<std::string> atRest; ///< the ones seen in a look at a flight's end
    };
    struct UnderWay
    {
        const CutSceneCase* c = nullptr;
        int thread = 0, task = 0;
        int wait = 0;    ///< frames until the next look; -1 none due
        int since = 0;   ///< frames since the last look
        bool fading = false; ///< a picture of the scene is fading in
        bool flying = false; ///< the view moved in the last frame
        int again = -1;      ///< frames after a look at a flight's end until the next one; -1 none
        bool rest = false;   ///< the look due is at a flight's end
        bool thrown = false; ///< a thing of the scene's `hits` is on its way
        Ogre::Vector3 at;
        Ogre::Quaternion facing;
    };

    void watch(const std::vector<CutSceneCase>& table)
    {
        mTable = &table;
        player.afterFrame = [this] { noteCuts(); };
    }

    /// The cut-scene tasks of the table under way; a look due a few frames
    /// after each one's start, after each jump of the view and after each
    /// flight of it comes to rest.
    void noteCuts()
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
            if (task.type != sc_00_ginterface::TT_CUTSCENE || task.state != 1 || !scene)
                continue;
            for (const CutSceneCase& c : *mTable)
                if (c.scene == scene->getNodeName())
                    now.push_back({&c, static_cast<int>(n), thread.cur_task, kSettle, 0, false, false, -1, false,
                                   false, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY});
        }
        Ogre::Camera* eye = gApp.mViewport ? gApp.mViewport->getCamera() : nullptr;
        if (!eye)
            return;
        const Ogre::Vector3 at = eye->getDerivedPosition();
        const Ogre::Quaternion facing = eye->getDerivedOrientation();
        for (UnderWay& is : now)
        {
            is.thrown = thrownThingsFlying(*is.c);
            noteWalkEnds(*is.c);
            for (const UnderWay& was : mUnderWay)
                if (was.c == is.c && was.thread == is.thread && was.task == is.task)
                {
                    is.wait = was.wait;
                    is.since = was.since;
                    is.fading = was.fading;
                    // A cut: the view jumps from one place to another.
                    Ogre::Radian turn;
                    Ogre::Vector3 axis;
                    (facing * was.facing.Inverse()).ToAngleAxis(turn, axis);
                    const float moved = at.distance(was.at);
                    const bool cut = moved > kJump || std::fabs(turn.valueDegrees()) > kTurn;
                    if (cut)
                        is.wait = kSettle;
                    is.again = cut ? -1 : was.again;
                    is.rest = !cut && was.rest;
                    // A flight comes to rest: its shot is looked at where it
                    // ends (whoever walked out of it on the way) at once,
                    // and again as the picture has settled (whoever the
                    // dialog that starts there stirs).
                    is.flying = moved > kStill || std::fabs(turn.valueDegrees()) > kStillTurn;
                    if (was.flying && !is.flying && is.wait < 0)
                    {
                        is.wait = 1;
                        is.again = kSettle;
                        is.rest = true;
                    }
                    // A thrown thing has come down: looked at in this very
                    // frame (the scene may end with the fall it rides).
                    if (was.thrown && !is.thrown && is.wait < 0)
                        is.wait = 1;
                }
            // A long shot is looked at again now and then.
            if (is.wait < 0 && ++is.since >= lookEvery())
                is.wait = 1;
            is.at = at;
            is.facing = facing;
            if (is.wait > 0 && !faderCovers())
                --is.wait;
            // A picture that has just been hung before the view fades in
            // from white over two seconds: once it has, what the player
            // sees of it for the rest of the line is looked at too.
            const bool fading = pictureFadingIn(*is.c);
            if (is.fading && !fading && is.wait < 0)
                is.wait = 1;
            is.fading = fading;
            if (is.wait == 0)
            {
                look(*is.c, is.rest);
                is.wait = is.again;
                is.again = -1;
                is.rest = false;
                is.since = 0;
            }
        }
        mUnderWay = now;
    }

    /// The animation states of a thing of `hits` as drawn now: whether one
    /// of them is still under way and whether one has played to its end.
    static void flightOf(const std::string& thing, bool& flying, bool& flown)
    {
        flying = flown = false;
        const std::vector<Ogre::MovableObject*> parts = drawnParts(gApp.findObject(thing));
        auto* entity = parts.empty() ? nullptr : dynamic_cast<Ogre::Entity*>(parts.front());
        if (!entity || !entity->hasSkeleton() || !entity->getAllAnimationStates())
            return;
        for (const auto& named : entity->getAllAnimationStates()->getAnimationStates())
            if (named.second->getEnabled())
            {
                const bool over = named.second->getTimePosition() >= named.second->getLength() - 1e-3f;
                flying = flying || !over;
                flown = flown || over;
            }
    }
    /// Whether a thing that the scene throws is on its way.
    static bool thrownThingsFlying(const CutSceneCase& c)
    {
        for (const auto& hit : c.hits)
        {
            bool flying = false, flown = false;
            flightOf(hit.first, flying, flown);
            if (flying)
                return true;
        }
        return false;
    }

    /// A black screen (the fader's, the loader's) or the loading window is
    /// over the view: a cut behind it is looked at once it has lifted.  The
    /// loader's black stays up between a scene's fade-out and the fade back
    /// in that the scene asks for once it is dark, while the loader rests.
    static bool faderCovers()
    {
        CObject* object = gApp.findObject("00_loader");
        auto* loader = object ? dynamic_cast<sc_00_loader*>(object->getScript()) : nullptr;
        if (loader && (loader->state != 0 || (loader->keyWait && loader->keyArmed)))
            return true;
        for (const char* name : {"FaderOverlay", "LoaderOverlay", "loadingWindow", "loadingWindow2", "loadingWindow3"})
        {
            Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
            if (overlay && overlay->isVisible())
                return true;
        }
        return false;
    }

    /// The camera place whose position the view stands at, or "flight".
    static std::string placeOfTheView(const Ogre::Vector3& at)
    {
        std::string found = "flight";
        float best = 5.0f;
        for (Ogre::Node* node : sceneNodes())
        {
            // The camera places are named "..Camera..": the view's own
            // camera "Camera" rides the camera mover's bone.
            if (node->getName().find("Camera") == std::string::npos || node->getName() == "Camera")
                continue;
            const float d = node->_getDerivedPosition().distance(at);
            if (d < best)
            {
                best = d;
                found = node->getName();
            }
        }
        return found;
    }

    /// Whether a picture that the scene shows (a plane that a render
    /// texture paints through the view base) is still fading in: the first
    /// pass of its material still adds white over the plane.
    static bool fadingIn(const std::string& picture)
    {
        for (Ogre::MovableObject* part : drawnParts(gApp.findObject(picture)))
        {
            auto* entity = dynamic_cast<Ogre::Entity*>(part);
            for (size_t i = 0; entity && i < entity->getNumSubEntities(); ++i)
            {
                Ogre::Technique* technique = entity->getSubEntity(i)->getTechnique();
                if (!technique || technique->getNumPasses() < 2 || technique->getPass(0)->getNumTextureUnitStates() == 0)
                    continue;
                const Ogre::LayerBlendModeEx& blend = technique->getPass(0)->getTextureUnitState(0)->getColourBlendMode();
                if (blend.source2 == Ogre::LBS_MANUAL && blend.colourArg2.r > 0.01f)
                    return true;
            }
        }
        return false;
    }
    /// Whether one of the scene's pictures is fading in.
    static bool pictureFadingIn(const CutSceneCase& c)
    {
        for (const std::string& shown : c.shows)
            if (fadingIn(shown))
                return true;
        return false;
    }

    /// The drawn things of an object's scene node: its entities and
    /// billboards that are shown and meet the mask (the view's unless given:
    /// a camera that films for a picture has a mask of its own).
    static std::vector<Ogre::MovableObject*> drawnParts(CObject* object, uint32_t mask = 0)
    {
        std::vector<Ogre::MovableObject*> parts;
        Ogre::SceneNode* node = object ? object->getNode() : nullptr;
        if (!node || !node->isInSceneGraph())
            return parts;
        if (mask == 0)
            mask = gApp.mViewport->getVisibilityMask();
        for (unsigned short i = 0; i < node->numAttachedObjects(); ++i)
        {
            Ogre::MovableObject* part = node->getAttachedObject(i);
            const bool kind = dynamic_cast<Ogre::Entity*>(part) || dynamic_cast<Ogre::BillboardSet*>(part);
            if (kind && part->isVisible() && (part->getVisibilityFlags() & mask) != 0)
                parts.push_back(part);
        }
        return parts;
    }

    /// The drawn thing of an object that has left its node for a bone of
    /// someone's (a prop in a hand, a rope round a leg): its entity or
    /// billboards, named like the node, shown on a shown carrier and meeting
    /// the mask (the view's unless given).
    static std::vector<Ogre::MovableObject*> carriedParts(CObject* object, uint32_t mask = 0)
    {
        std::vector<Ogre::MovableObject*> parts;
        Ogre::SceneNode* node = object ? object->getNode() : nullptr;
        if (!node)
            return parts;
        Ogre::SceneManager* scene = gApp.mSceneMgr;
        const std::string& name = node->getName();
        Ogre::MovableObject* part = nullptr;
        if (scene->hasEntity(name))
            part = scene->getEntity(name);
        else if (scene->hasBillboardSet(name))
            part = scene->getBillboardSet(name);
        if (mask == 0)
            mask = gApp.mViewport->getVisibilityMask();
        if (!part || !part->isParentTagPoint() || !part->isVisible() || (part->getVisibilityFlags() & mask) == 0)
            return parts;
        Ogre::Entity* carrier = static_cast<Ogre::TagPoint*>(part->getParentNode())->getParentEntity();
        if (carrier && carrier->isVisible() && carrier->isInScene())
            parts.push_back(part);
        return parts;
    }

    /// Where a drawn part stands in the world.  An entity's own shape, not
    /// what hangs on its bones (a cigarette's smoke), carried by its first
    /// bone as posed now: a prop's motion moves it on that bone, away from
    /// the place of its node (a jeep driving up to where it parks).
    static Ogre::AxisAlignedBox drawnBounds(Ogre::MovableObject* part)
    {
        auto* entity = dynamic_cast<Ogre::Entity*>(part);
        if (!entity)
            return part->getWorldBoundingBox(true);
        Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
        if (entity->hasSkeleton())
        {
            entity->_updateAnimation();
            Ogre::Affine3 carried;
            entity->getSkeleton()->getBone(0)->_getOffsetTransform(carried);
            box.transform(carried);
        }
        box.transform(entity->_getParentNodeFullTransform());
        return box;
    }

    /// How many pixels of the window's rectangle change when the parts are
    /// not drawn (every render texture drawn anew too).
    static int changedWithout(const std::vector<Ogre::MovableObject*>& parts, int x0, int y0, int x1, int y1)
    {
        const std::vector<unsigned char> with = ScreenCheck::redrawnPixels(gApp.mWindow, x0, y0, x1 - x0, y1 - y0);
        std::vector<bool> was;
        for (Ogre::MovableObject* part : parts)
        {
            was.push_back(part->getVisible());
            part->setVisible(false);
        }
        const std::vector<unsigned char> without =
            ScreenCheck::redrawnPixels(gApp.mWindow, x0, y0, x1 - x0, y1 - y0);
        for (size_t i = 0; i < parts.size(); ++i)
            parts[i]->setVisible(was[i]);
        gApp.mRoot->getRenderSystem()->_updateAllRenderTargets(true);
        return ScreenCheck::changedPixels(with, without);
    }

    /// How many pixels change when a carried thing is not drawn, with the
    /// body of the one who carries it left out: a thing in his hand may
    /// stand behind him, which hides it from this side alone.
    static int changedWithoutItsCarrier(const std::vector<Ogre::MovableObject*>& parts, int x0, int y0, int x1, int y1)
    {
        Ogre::Entity* carrier = static_cast<Ogre::TagPoint*>(parts.front()->getParentNode())->getParentEntity();
        std::vector<bool> was;
        for (unsigned int i = 0; i < carrier->getNumSubEntities(); ++i)
        {
            was.push_back(carrier->getSubEntity(i)->isVisible());
            carrier->getSubEntity(i)->setVisible(false);
        }
        const int changed = changedWithout(parts, x0, y0, x1, y1);
        for (unsigned int i = 0; i < carrier->getNumSubEntities(); ++i)
            carrier->getSubEntity(i)->setVisible(was[i]);
        gApp.mRoot->getRenderSystem()->_updateAllRenderTargets(true);
        return changed;
    }

    /// Whether any part of a room's geometry is drawn under the mask: the
    /// view shows that room (a room seen from another one through a window
    /// carries both rooms' flags).
    static bool drawsRoom(const Ogre::SceneNode* node, uint32_t mask)
    {
        for (const Ogre::MovableObject* part : node->getAttachedObjects())
            if (part->isVisible() && (part->getVisibilityFlags() & mask) != 0)
                return true;
        for (const Ogre::Node* child : node->getChildren())
            if (drawsRoom(static_cast<const Ogre::SceneNode*>(child), mask))
                return true;
        return false;
    }

    /// Nothing of a room that the view does not show is seen.  A room's
    /// things stand within the bounds of its geometry (a place above its
    /// walls, an island high over it, is none of its) and are drawn with it: a thing whose middle stands in a room the view
    /// leaves out, and in none that it shows, is a stray when it carries
    /// that room's flag (drawn in every view, or also there) or no flag of
    /// the rooms the view shows.  From a room, its walls hide the others;
    /// from a place in the open (a camp of a flashback) another room's
    /// table hangs in the night sky.
    void expectNoOtherRoomsThings(Ogre::Camera* eye, const std::string& where, Seen& seen)
    {
        const int location = GamePlayer::var("cur_loc");
        const uint32_t mask = gApp.mViewport->getVisibilityMask();
        struct Room
        {
            Ogre::AxisAlignedBox bounds;
            uint32_t flag;
        };
        std::vector<Room> shown, left;
        for (int room = 1; room <= kRooms; ++room)
            if (const Ogre::SceneNode* geometry = roomGeometry(location, room))
                (drawsRoom(geometry, mask) ? shown : left).push_back({geometry->_getWorldAABB(), 1u << (room - 1)});
        if (left.empty())
            return;
        auto holds = [](const Room& room, const Ogre::Vector3& p) { return room.bounds.contains(p); };
        const uint32_t shownRooms = mask & ((1u << kRooms) - 1);
        std::vector<Ogre::MovableObject*> strays;
        std::string names;
        for (const auto& named : gApp.mSceneMgr->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME))
        {
            auto* entity = static_cast<Ogre::Entity*>(named.second);
            const uint32_t flags = entity->getVisibilityFlags();
            if (!entity->isVisible() || !entity->isInScene() || (flags & mask) == 0)
                continue;
            const Ogre::AxisAlignedBox bounds = entity->getWorldBoundingBox(true);
            if (bounds.isNull() || bounds.isInfinite() || !eye->isVisible(bounds))
                continue;
            const Ogre::Vector3 middle = bounds.getCenter();
            if (std::any_of(shown.begin(), shown.end(), [&](const Room& r) { return holds(r, middle); }))
                continue;
            const bool stray = std::any_of(left.begin(), left.end(), [&](const Room& r) {
                return holds(r, middle) && ((flags & r.flag) != 0 || (flags & shownRooms) == 0);
            });
            if (!stray)
                continue;
            strays.push_back(entity);
            char line[160];
            std::snprintf(line, sizeof(line), " %s (flags %#x at %.0f,%.0f,%.0f)", entity->getName().c_str(), flags,
                          middle.x, middle.y, middle.z);
            names += line;
        }
        if (strays.empty())
            return;
        const int width = static_cast<int>(gApp.mWindow->getWidth());
        const int height = static_cast<int>(gApp.mWindow->getHeight());
        const int changed = changedWithout(strays, 0, 0, width, height);
        if (changed >= pixelsSeenByEye())
            seen.faults.push_back(where + ": things of rooms that the view does not show are seen (" +
                                  std::to_string(changed) + " pixels):" + names);
    }

    /// The flashbacks' parchment frame lies over the picture.
    static bool parchmentShown()
    {
        Ogre::Overlay* frame = Ogre::OverlayManager::getSingleton().getByName("CutSceneOverlay");
        return frame && frame->isVisible();
    }

    /// The end of the walk that each walker of the scene is given, kept
    /// while the scene runs: a stop (the dialog that starts where a flight
    /// rests) clears his way points and leaves him where he is.
    void noteWalkEnds(const CutSceneCase& c)
    {
        for (const std::string& name : c.arrive)
            if (auto* walker = dynamic_cast<CAnimatableObject*>(gApp.findObject(name)))
                for (const CAnimatableObject::WayPoint& point : walker->mPointList)
                    if (point.move)
                        mWalkEnds[c.scene + "/" + name] = point.target;
    }

    /// Where a flight comes to rest, each who walked up while it ran stands
    /// at the end of his walk, not short of it.
    void expectArrived(const CutSceneCase& c, const std::string& where, Seen& seen) const
    {
        for (const std::string& name : c.arrive)
        {
            auto* walker = dynamic_cast<CAnimatableObject*>(gApp.findObject(name));
            auto end = mWalkEnds.find(c.scene + "/" + name);
            if (!walker || !walker->getNode() || end == mWalkEnds.end())
                continue;
            const Ogre::Vector3 at = walker->getNode()->getPosition();
            const float short_ = Ogre::Vector2(at.x - end->second.x, at.y - end->second.y).length();
            if (short_ > kArrived)
            {
                char line[200];
                std::snprintf(line, sizeof(line), ": %s stops %.0f cm short of the end of his walk (%.0f,%.0f)",
                              name.c_str(), short_, end->second.x, end->second.y);
                seen.faults.push_back(where + line);
            }
        }
    }

    /// Where a thing thrown or shot at someone is: its prop's box, of the
    /// prop's own size (the scale of its node), on the bone that flies with
    /// it (its skeleton's last) under a root that stays where the scene
    /// places it, the mesh's bounds holding the whole way.
    static Ogre::AxisAlignedBox thrownBounds(Ogre::Entity* entity)
    {
        if (!entity->hasSkeleton())
            return drawnBounds(entity);
        entity->_updateAnimation();
        const Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
        const Ogre::Vector3 at = entity->_getParentNodeFullTransform() *
                                 skeleton->getBone(skeleton->getNumBones() - 1)->_getDerivedPosition();
        const Ogre::Vector3 half = 0.5f * entity->getParentSceneNode()->_getDerivedScale();
        return Ogre::AxisAlignedBox(at - half, at + half);
    }

    /// A thing thrown or shot at someone stays on him once its flight is
    /// over (he falls, and it goes down with him): where it is lies within
    /// his drawn bounds.
    static void expectHitsStay(const CutSceneCase& c, const std::string& where, Seen& seen)
    {
        for (const auto& hit : c.hits)
        {
            bool flying = false, flown = false;
            flightOf(hit.first, flying, flown);
            const std::vector<Ogre::MovableObject*> body = drawnParts(gApp.findObject(hit.second));
            if (flying || !flown || body.empty())
                continue;
            auto* entity = static_cast<Ogre::Entity*>(drawnParts(gApp.findObject(hit.first)).front());
            const Ogre::Vector3 at = thrownBounds(entity).getCenter();
            Ogre::AxisAlignedBox bounds;
            for (Ogre::MovableObject* part : body)
                bounds.merge(drawnBounds(part));
            if (bounds.isNull() || bounds.contains(at))
                continue;
            char line[240];
            std::snprintf(line, sizeof(line), ": %s is left in the air at (%.0f,%.0f,%.0f), off %s (%.0f,%.0f,%.0f to %.0f,%.0f,%.0f)",
                          hit.first.c_str(), at.x, at.y, at.z, hit.second.c_str(), bounds.getMinimum().x,
                          bounds.getMinimum().y, bounds.getMinimum().z, bounds.getMaximum().x, bounds.getMaximum().y,
                          bounds.getMaximum().z);
            seen.faults.push_back(where + line);
        }
    }

    void look(const CutSceneCase& c, bool atRest)
    {
        Seen& seen = mSeen[c.scene];
        ++seen.looks;
        Ogre::Camera* eye = gApp.mViewport->getCamera();
        const std::string place = placeOfTheView(eye->getDerivedPosition());
        char stem[96];
        std::snprintf(stem, sizeof(stem), "%s_%02d", c.scene.c_str(), seen.looks);
        const std::string folder = TQ_BIN_DIR "/../screenshots/cutscenes";
        std::filesystem::create_directories(folder);
        size_t colours = 0;
        ScreenCheck::screenshot(gApp.mWindow, folder + "/" + stem + ".png", colours);
        const Ogre::Vector3 from = eye->getDerivedPosition(), towards = eye->getDerivedDirection();
        std::printf("%s: the view at %s (%.0f,%.0f,%.0f) looking (%.2f,%.2f,%.2f)\n", stem, place.c_str(), from.x,
                    from.y, from.z, towards.x, towards.y, towards.z);
        expectNoOtherRoomsThings(eye, std::string(stem) + " (" + place + ")", seen);
        if (atRest)
            expectArrived(c, std::string(stem) + " (" + place + ")", seen);
        expectHitsStay(c, std::string(stem) + " (" + place + ")", seen);
        if (c.room > 0)
            for (float x : {0.3f, 0.5f, 0.7f})
                if (!seesTheRoomAt(eye, gApp.mViewport->getVisibilityMask(), roomGeometry(c.location, c.room), x, 0.03f))
                {
                    char line[160];
                    std::snprintf(line, sizeof(line), "%s (%s) looks out of room %d over its walls at (%.1f, 0.03)",
                                  stem, place.c_str(), c.room, x);
                    seen.faults.push_back(line);
                }

        auto closeUp = c.closeUps.find(place);
        const std::vector<std::string>& framed = closeUp != c.closeUps.end() ? closeUp->second : c.shows;
        const int width = static_cast<int>(gApp.mWindow->getWidth());
        const int height = static_cast<int>(gApp.mWindow->getHeight());
        // What the player sees of the view: the window, or inside the
        // parchment's frame while a flashback shows it (its margins cover
        // 9% of the width and 11% of the height on each side).
        int openLeft = 0, openTop = 0, openRight = width, openBottom = height;
        if (parchmentShown())
        {
            openLeft = static_cast<int>(0.09f * width);
            openRight = width - openLeft;
            openTop = static_cast<int>(0.11f * height);
            openBottom = height - openTop;
        }
        std::map<std::string, std::pair<float, float>> across; ///< middle and breadth of each of `apart` seen
        for (const std::string& name : framed)
        {
            CObject* object = gApp.findObject(name);
            std::vector<Ogre::MovableObject*> parts = drawnParts(object);
            const bool carried = parts.empty();
            if (carried)
                parts = carriedParts(object);
            if (parts.empty())
                continue; // not shown at this moment
            const std::string where = std::string(stem) + " (" + place + "): " + name;
            // Its projected bounds, in window pixels.
            Ogre::AxisAlignedBox bounds;
            for (Ogre::MovableObject* part : parts)
                bounds.merge(drawnBounds(part));
            if (c.hits.count(name) && dynamic_cast<Ogre::Entity*>(parts.front()))
                bounds = thrownBounds(static_cast<Ogre::Entity*>(parts.front()));
            if (bounds.isNull() || bounds.isInfinite())
                continue;
            if (carried)
            {
                const Ogre::Vector3 size = bounds.getSize();
                const float across = std::max({size.x, size.y, size.z});
                if (across < kCarriedLeast || across > kCarriedMost)
                {
                    char line[160];
                    std::snprintf(line, sizeof(line), " rides its bone %.1f cm across (a thing carried is %.0f to %.0f)",
                                  across, kCarriedLeast, kCarriedMost);
                    seen.faults.push_back(where + line);
                    continue;
                }
            }
            float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
            bool behind = false;
            for (const Ogre::Vector3& corner : bounds.getAllCorners())
            {
                const Ogre::Vector3 v = eye->getViewMatrix() * corner;
                behind = behind || v.z > -eye->getNearClipDistance();
                const Ogre::Vector3 p = eye->getProjectionMatrix() * v;
                left = std::min(left, (p.x * 0.5f + 0.5f) * width);
                right = std::max(right, (p.x * 0.5f + 0.5f) * width);
                top = std::min(top, (0.5f - p.y * 0.5f) * height);
                bottom = std::max(bottom, (0.5f - p.y * 0.5f) * height);
            }
            const Ogre::Vector3 centre = eye->getViewMatrix() * bounds.getCenter();
            if (centre.z > -eye->getNearClipDistance())
            {
                seen.faults.push_back(where + " is behind the eye");
                continue;
            }
            const float area = std::max(1.0f, (right - left) * (bottom - top));
            const int x0 = std::max(openLeft, static_cast<int>(std::floor(left)));
            const int y0 = std::max(openTop, static_cast<int>(std::floor(top)));
            const int x1 = std::min(openRight, static_cast<int>(std::ceil(right)));
            const int y1 = std::min(openBottom, static_cast<int>(std::ceil(bottom)));
            const float inside = x1 > x0 && y1 > y0 ? static_cast<float>(x1 - x0) * (y1 - y0) : 0.0f;
            if (!behind && inside < 0.5f * area)
            {
                char line[160];
                std::snprintf(line, sizeof(line), " stands out of the view (%.0f%% of its bounds inside)",
                              100.0f * inside / area);
                seen.faults.push_back(where + line);
                continue;
            }
            if (x1 <= x0 || y1 <= y0)
                continue;
            // Seen: the picture without it differs.
            const int needed = std::max(3, std::min(40, static_cast<int>(0.05f * inside)));
            int changed = changedWithout(parts, x0, y0, x1, y1);
            if (carried && changed < needed)
                changed = changedWithoutItsCarrier(parts, x0, y0, x1, y1);
            if (changed < needed)
            {
                seen.faults.push_back(where + " is not seen (hidden behind the room or drawn as nothing: " +
                                      std::to_string(changed) + " pixels)");
                continue;
            }
            seen.names.insert(name);
            if (atRest)
                seen.atRest.insert(name);
            if (std::find(c.apart.begin(), c.apart.end(), name) != c.apart.end())
            {
                const Ogre::Vector3 middle = eye->getProjectionMatrix() * centre;
                across[name] = {(middle.x * 0.5f + 0.5f) * width, static_cast<float>(changed) / (y1 - y0)};
            }
            // A picture shows the people it films: without them it differs.
            auto films = c.films.find(name);
            if (films == c.films.end())
                continue;
            std::vector<Ogre::MovableObject*> filmed;
            for (const std::string& who : films->second)
            {
                for (Ogre::MovableObject* part : drawnParts(gApp.findObject(who), ~0u))
                    filmed.push_back(part);
                for (Ogre::MovableObject* part : carriedParts(gApp.findObject(who), ~0u))
                    filmed.push_back(part);
            }
            if (filmed.empty())
                continue; // nobody it films is there yet
            const int shown = changedWithout(filmed, x0, y0, x1, y1);
            if (shown < needed)
                seen.faults.push_back(where + " does not show whom it films (" + std::to_string(shown) +
                                      " pixels)");
        }
        for (auto a = across.begin(); a != across.end(); ++a)
            for (auto b = std::next(a); b != across.end(); ++b)
            {
                const float apart = std::abs(a->second.first - b->second.first);
                const float breadth = std::max(a->second.second, b->second.second);
                if (apart < 1.5f * breadth)
                {
                    char line[200];
                    std::snprintf(line, sizeof(line), "%s (%s): %s and %s stand %.1f pixels apart, %.1f broad",
                                  stem, place.c_str(), a->first.c_str(), b->first.c_str(), apart, breadth);
                    seen.faults.push_back(line);
                }
            }
    }

    static constexpr int kRooms = 10;        ///< rooms of a location, at most
    static constexpr int kSettle = 6;        ///< frames after a cut before the look
    static constexpr float kJump = 60.0f;    ///< cm the view moves in one frame at a cut
    static constexpr float kTurn = 15.0f;    ///< degrees it turns
    static constexpr int kEvery = 120;       ///< frames of one shot between looks
    static constexpr float kStill = 0.05f;     ///< cm the view moves in a frame at rest, at most
    static constexpr float kStillTurn = 0.05f; ///< degrees it turns

    /// Frames of one shot between looks: kEvery, or TQ_CUT_LOOK_EVERY when
    /// set (a dense run by hand, a look every few frames, catches who walks
    /// out of a shot between its cuts; CI leaves it unset).
    static int lookEvery()
    {
        static const int every = [] {
            const char* env = std::getenv("TQ_CUT_LOOK_EVERY");
            const int n = env ? std::atoi(env) : 0;
            return n > 0 ? n : kEvery;
        }();
        return every;
    }
    static constexpr float kArrived = 30.0f;      ///< cm from the end of his walk that a walker stops, at most
    static constexpr float kCarriedLeast = 5.0f;  ///< cm across a carried thing, at least
    static constexpr float kCarriedMost = 150.0f; ///< and at most
    const std::vector<CutSceneCase>* mTable = nullptr;
    std::vector<UnderWay> mUnderWay;
    std::map<std::string, Seen> mSeen;
    std::map<std::string, Ogre::Vector3> mWalkEnds; ///< by "scene/walker": the end of his last walk given
};
} // namespace tq
