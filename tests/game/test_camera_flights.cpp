// The camera animations of the story, each flown in the real game from the
// camera place its scene cuts to or the player stands at when it starts.
// A camera animation is a path of the world: from its first frame on the
// view is at the path's first key, whatever held the view before (no jump
// off the path as it starts), and on no frame of the flight is the view
// inside a piece of the rooms (a wall, a floor, a step) or under a floor.
// The start, middle and end of each flight go to
// build/screenshots/flights/<LL_NN>_<start|middle|end>.png.
// ctest: long
#include "../sc-hdr/LocationRoomsFixture.h"

#include "VirtualScript.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreKeyFrame.h>
#include <OgreSkeletonManager.h>

namespace
{
/// A camera animation and the cut (5000 + room * 100 + camera) to the place
/// the view stands at before it.
struct Flight
{
    int code;
    int cutBefore;
};

class CameraFlights : public tq::LocationRooms
{
protected:
    static Ogre::Vector3 eye() { return gApp.mViewport->getCamera()->getDerivedPosition(); }

    /// The room piece the point is inside of (or under, for a floor), or "".
    static std::string roomPieceAround(const Ogre::Vector3& at)
    {
        const uint32_t mask = gApp.mViewport->getVisibilityMask();
        for (Ogre::Node* node : sceneNodes())
        {
            // The rooms' pieces hang under the group nodes of their files.
            Ogre::Node* group = node->getParent();
            if (!group || group->getName().find("_room.scene") == std::string::npos)
                continue;
            auto* scene = static_cast<Ogre::SceneNode*>(node);
            for (unsigned short i = 0; i < scene->numAttachedObjects(); ++i)
            {
                Ogre::MovableObject* piece = scene->getAttachedObject(i);
                if (!piece->isVisible() || (piece->getVisibilityFlags() & mask) == 0)
                    continue;
                Ogre::AxisAlignedBox box = piece->getWorldBoundingBox(true);
                if (node->getName().find("floor") != std::string::npos)
                    box.setMinimumZ(box.getMinimum().z - 2000.0f);
                const Ogre::Vector3 margin(2, 2, 2);
                if (box.getSize().x > 4 && box.getSize().y > 4 && box.getSize().z > 4 &&
                    Ogre::AxisAlignedBox(box.getMinimum() + margin, box.getMaximum() - margin).contains(at))
                    return node->getName();
            }
        }
        return "";
    }

    void shot(const std::string& stem)
    {
        const std::string folder = TQ_BIN_DIR "/../screenshots/flights";
        std::filesystem::create_directories(folder);
        size_t colours = 0;
        tq::ScreenCheck::screenshot(gApp.mWindow, folder + "/" + stem + ".png", colours);
    }

    /// Cuts to the place before the flight, holds there, then flies it to
    /// its end.
    void fly(int location, const Flight& f)
    {
        char name[16];
        std::snprintf(name, sizeof(name), "%02d_%02d", (f.code - 10000) / 100, f.code % 100);
        SCOPED_TRACE(std::string("flight ") + name + " in location " + std::to_string(location));
        const OBJECT_HANDLE mover = CVirtualScript::findObjectHandle("01_cam_move");
        CObject* rig = gObjectCollector.get(mover);
        ASSERT_NE(rig, nullptr);
        CVirtualScript::sendNotify(mover, 0, f.cutBefore);
        player.frames(10);
        const Ogre::Vector3 held = eye();

        Ogre::SkeletonPtr file = Ogre::static_pointer_cast<Ogre::Skeleton>(Ogre::SkeletonManager::getSingleton().load(
            std::string("00_anim_cam_") + name + ".skeleton", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME));
        ASSERT_TRUE(file && file->hasAnimation("a"));
        Ogre::TransformKeyFrame first(nullptr, 0.0f);
        file->getAnimation("a")->getNodeTrack(0)->getInterpolatedKeyFrame(Ogre::TimeIndex(0.0f), &first);

        CVirtualScript::sendNotify(mover, 0, f.code);
        ASSERT_NE(rig->mAnimState, nullptr);
        Ogre::AnimationState* flight = rig->mAnimState;
        const float length = flight->getLength();
        player.frames(1);
        std::printf("%s: held at (%.0f,%.0f,%.0f), first frame at (%.0f,%.0f,%.0f), first key (%.0f,%.0f,%.0f)\n",
                    name, held.x, held.y, held.z, eye().x, eye().y, eye().z, first.getTranslate().x,
                    first.getTranslate().y, first.getTranslate().z);
        EXPECT_LT(eye().distance(first.getTranslate()), 40.0f) << "the view starts off the path";
        shot(std::string(name) + "_start");
        bool middle = false;
        std::set<std::string> inside;
        for (int frame = 0; frame < 30 * 40 && rig->mAnimState == flight; ++frame)
        {
            const std::string piece = roomPieceAround(eye());
            if (!piece.empty())
                inside.insert(piece);
            if (!middle && flight->getTimePosition() >= 0.5f * length)
            {
                shot(std::string(name) + "_middle");
                middle = true;
            }
            player.frames(1);
        }
        EXPECT_NE(rig->mAnimState, flight) << "still flying after 40 s";
        shot(std::string(name) + "_end");
        EXPECT_TRUE(inside.empty()) << "the view passes through " << *inside.begin();
    }

    void flyAll(int location, const std::vector<Flight>& flights)
    {
        ASSERT_NO_FATAL_FAILURE(arriveInPlay(location));
        for (const Flight& f : flights)
            fly(location, f);
    }
};

// Each location's flights, with the cut to the place its scene flies from
// (the place the scene cuts to first, or where the plan has the player
// click what starts it); the story's frame plays in the location that
// holds it.
TEST_F(CameraFlights, OfLocationOneAndThePrologue)
{
    flyAll(1, {{10101, 5101}, {10102, 5120}, {10103, 5108}, {10702, 5201}});
}

TEST_F(CameraFlights, OfLocationTwo)
{
    flyAll(2, {{10201, 5212}});
}

TEST_F(CameraFlights, OfLocationThreeAndTheCamp)
{
    flyAll(3, {{10302, 5302}, {10303, 5402}, {10304, 5402}, {10703, 5711}});
}

TEST_F(CameraFlights, OfLocationFourAndTheCamp)
{
    flyAll(4, {{10401, 5201}, {10403, 5301}, {10404, 5301}, {10704, 5726}});
}

TEST_F(CameraFlights, OfLocationFiveAndTheIsland)
{
    flyAll(5, {{10501, 5101}, {10507, 5201}, {10508, 5601}, {10701, 5701}});
}

TEST_F(CameraFlights, OfLocationSixAndTheLastShot)
{
    flyAll(6, {{10601, 5203},
               {10602, 5101},
               {10603, 5129},
               {10604, 5130},
               {10605, 5402},
               {10615, 5401},
               {10606, 5402},
               {10607, 5601},
               {10608, 5601},
               {10609, 5731},
               {10613, 5731},
               {10610, 5721},
               {10611, 5721},
               {10612, 5721},
               {10705, 5831}});
}
} // namespace
