// The character generator's props that move on their own skeletons: a
// motion of one leg carries its bone from where it starts to where it ends
// over its seconds; words of one animation that follow each other are the
// legs of one way, played one after the other, each from where the one
// before it ended.  A motion that cannot be read, or a leg that does not go
// on from the one before it, stops the build with a line that names it.
#include "TestSupport.h"

#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// chargen on a motions table of the given text, writing into "out".
tq::Outcome chargen(const tq::TempDir& dir, const std::string& table)
{
    std::filesystem::create_directories(dir.file("out"));
    EXPECT_TRUE(tq::writeFile(dir.file("motions.txt"), table));
    return tq::runCommand(std::string(TQ_BIN_DIR) + "/chargen " + dir.file("out") + " " + dir.file("motions.txt"));
}

/// Where a bone of a written prop stands at a time of one of its animations,
/// as the skeleton plays it.
class PropSkeleton
{
public:
    explicit PropSkeleton(const std::string& folder, const std::string& file)
    {
        mLogs = std::make_unique<Ogre::LogManager>();
        mLogs->createLog("chargen_test.log", true, false, true);
        mRoot = std::make_unique<Ogre::Root>("", "", "");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "Props");
        mSkeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
            Ogre::SkeletonManager::getSingleton().load(file, "Props"));
    }
    ~PropSkeleton()
    {
        mSkeleton.reset();
        Ogre::SkeletonManager::getSingleton().removeAll();
    }

    Ogre::Skeleton& skeleton() { return *mSkeleton; }

    Ogre::Vector3 place(const std::string& animation, float time, const std::string& bone)
    {
        mSkeleton->reset(true);
        mSkeleton->getAnimation(animation)->apply(mSkeleton.get(), time);
        return mSkeleton->getBone(bone)->_getDerivedPosition();
    }

private:
    std::unique_ptr<Ogre::LogManager> mLogs;
    std::unique_ptr<Ogre::Root> mRoot;
    Ogre::SkeletonPtr mSkeleton;
};

/// A place of a bone at a time of its motion.
struct Stop
{
    float time;
    Ogre::Vector3 place;
};

/// A still root with a dart on it, as the props that fly across the room.
const char* const kDart = "prop 99_dart  root:-:0,0,0:0,0,0  dart:0:0,0,0:1,1,1";
} // namespace

// The dart's way, leg by leg: at each leg's end the dart is where that leg
// ends, half-way through a leg half-way between its ends, and the root that
// the scene places stays where it is; a motion without a bone moves the
// first one.
TEST(ChargenProps, AMotionsLegsFollowEachOtherOnTheBonesWay)
{
    struct Case
    {
        const char* what;
        const char* motions;
        const char* bone;
        float length;
        std::vector<Stop> stops;
    };
    const Case cases[] = {
        {"one leg", "motion=fly:2:4,0,0:0,0,2:dart", "dart", 2.0f,
         {{0.0f, {0, 0, 2}}, {1.0f, {2, 0, 1}}, {2.0f, {4, 0, 0}}}},
        // Legs of lengths of their own: a short one between two long ones.
        {"three legs",
         "motion=fly:1:2,0,0:0,0,0:dart  motion=fly:0.5:2,3,0:2,0,0:dart  motion=fly:2:2,3,-4:2,3,0:dart", "dart",
         3.5f,
         {{0.0f, {0, 0, 0}},
          {0.5f, {1, 0, 0}},
          {1.0f, {2, 0, 0}},
          {1.25f, {2, 1.5f, 0}},
          {1.5f, {2, 3, 0}},
          {2.5f, {2, 3, -2}},
          {3.5f, {2, 3, -4}}}},
        {"two legs of the first bone", "motion=a:1:1,0,0  motion=a:3:1,3,0:1,0,0", "root", 4.0f,
         {{0.5f, {0.5f, 0, 0}}, {1.0f, {1, 0, 0}}, {2.5f, {1, 1.5f, 0}}, {4.0f, {1, 3, 0}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tq::TempDir dir;
        const tq::Outcome run = chargen(dir, std::string(kDart) + "  " + c.motions + "\n");
        ASSERT_EQ(run.status, 0) << run.output;
        PropSkeleton prop(dir.file("out"), "99_dart.skeleton");
        const std::string animation = c.bone == std::string("root") ? "a" : "fly";
        ASSERT_TRUE(prop.skeleton().hasAnimation(animation));
        EXPECT_FLOAT_EQ(prop.skeleton().getAnimation(animation)->getLength(), c.length);
        for (const Stop& stop : c.stops)
        {
            const Ogre::Vector3 at = prop.place(animation, stop.time, c.bone);
            EXPECT_LT(at.distance(stop.place), 1e-4f)
                << "at " << stop.time << " s: (" << at.x << "," << at.y << "," << at.z << ")";
            if (c.bone != std::string("root"))
            {
                EXPECT_EQ(prop.place(animation, stop.time, "root"), Ogre::Vector3::ZERO) << "at " << stop.time << " s";
            }
        }
    }
}

// A motion the generator cannot take as written stops the build with the
// table's line and the word; a leg that breaks the way stops it with the
// prop and the motion, and writes no half-made prop.
TEST(ChargenProps, AMotionThatCannotBePlayedAsWrittenStopsTheBuild)
{
    struct Case
    {
        const char* what;
        const char* motions;
        const char* message;
        bool whole; // the prop's bones are refused with it: no prop is written
    };
    const Case cases[] = {
        {"a leg from elsewhere", "motion=fly:1:2,0,0:0,0,0:dart  motion=fly:1:4,0,0:3,0,0:dart",
         "chargen: prop 99_dart: a leg of motion fly does not go on from the one before it", true},
        {"a leg without a start, the way not at the origin", "motion=fly:1:2,0,0:0,0,0:dart  motion=fly:1:4,0,0",
         "chargen: prop 99_dart: a leg of motion fly does not go on from the one before it", true},
        {"a leg of another bone", "motion=fly:1:2,0,0:0,0,0:dart  motion=fly:1:4,0,0:2,0,0:root",
         "chargen: prop 99_dart: a leg of motion fly does not go on from the one before it", true},
        {"a leg after another motion",
         "motion=fly:1:2,0,0:0,0,0:dart  motion=drop:1:0,0,-1:0,0,0:dart  motion=fly:1:4,0,0:2,0,0:dart",
         "chargen: prop 99_dart: a leg of motion fly does not go on from the one before it", true},
        {"a bone the prop does not have", "motion=fly:1:2,0,0:0,0,0:wing",
         "chargen: prop 99_dart: motion fly moves no bone of it (wing)", true},
        {"no time", "motion=fly:0:2,0,0:0,0,0:dart", "motions.txt:1: bad motion motion=fly:0:2,0,0:0,0,0:dart",
         false},
        {"a time gone back", "motion=fly:-1:2,0,0", "motions.txt:1: bad motion motion=fly:-1:2,0,0", false},
        {"no place", "motion=fly:1", "motions.txt:1: bad motion motion=fly:1", false},
        {"a place that is no place", "motion=fly:1:2,0", "motions.txt:1: bad motion motion=fly:1:2,0", false},
        {"a start that is no place", "motion=fly:1:2,0,0:here",
         "motions.txt:1: bad motion motion=fly:1:2,0,0:here", false},
        {"no name", "motion=:1:2,0,0", "motions.txt:1: bad motion motion=:1:2,0,0", false},
        {"a word too many", "motion=fly:1:2,0,0:0,0,0:dart:fast",
         "motions.txt:1: bad motion motion=fly:1:2,0,0:0,0,0:dart:fast", false},
    };
    for (const Case& c : cases)
    {
        tq::TempDir dir;
        const tq::Outcome run = chargen(dir, std::string(kDart) + "  " + c.motions + "\n");
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        if (c.whole)
        {
            EXPECT_FALSE(std::filesystem::exists(dir.file("out/99_dart.skeleton"))) << c.what;
        }
    }
}
