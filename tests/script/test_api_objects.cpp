// The script API's strings, objects and visibility, placement, parameters
// and bones, on the headless engine.
#include "Character.h"
#include "HeadlessEngine.h"
#include "TestSupport.h"
#include "VirtualScript.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSkeletonInstance.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Each test gets a fresh temporary folder and a headless engine built from the character resources
// written into it, so objects, logs and scene nodes from one test never reach the next.
class ApiObjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty config means the resources could not be written; the fatal assertion ends
        // SetUp, and gtest then skips the test body.
        const std::string cfg = tq::characterResources(dir);
        ASSERT_FALSE(cfg.empty());
        engine.reset(new tq::HeadlessEngine(cfg));
    }

    /// An object with a small plane entity named after the node.
    CObject* addProp(const std::string& name, Ogre::SceneNode* parent = nullptr)
    {
        // Every prop shares one 1×1 plane facing +Z; the mesh is made by the first call and reused
        // by later ones, since a second mesh of the same name cannot be created.
        if (!Ogre::MeshManager::getSingleton().resourceExists("apiPlane", "General"))
            Ogre::MeshManager::getSingleton().createPlane("apiPlane", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0),
                                                          1, 1);
        // The entity takes the object's name, so two props of one test need different names.
        CObject* object = engine->addObject(name, std::string(), parent);
        object->mEntity = gApp.mSceneMgr->createEntity(name, "apiPlane");
        object->getNode()->attachObject(object->mEntity);
        return object;
    }

    // Counts overlapping matches, because each search restarts one character after the last hit:
    // count("aaa", "aa") is 2.
    static size_t count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    // Members are destroyed in reverse order of declaration, so the engine goes before the folder
    // that holds its resources.
    tq::TempDir dir;
    std::unique_ptr<tq::HeadlessEngine> engine;
};

// Width is a minimum with zero padding that counts the sign: -4 at width 3 gives "-04"; 123 at
// width 2 is not cut, and width 0 pads nothing.
TEST_F(ApiObjects, StringHelpers)
{
    struct Case
    {
        int value, width;
        const char* text;
    } cases[] = {{7, 2, "07"}, {123, 2, "123"}, {5, 0, "5"}, {-4, 3, "-04"}, {0, 3, "000"}};
    for (const Case& c : cases)
    {
        // Starting from "old" shows strAssignInt replaces the text, while strAddInt after "x_"
        // appends to it.
        String s = "old";
        CVirtualScript::strAssignInt(c.value, s, c.width);
        EXPECT_EQ(s, c.text);
        s = "x_";
        CVirtualScript::strAddInt(c.value, s, c.width);
        EXPECT_EQ(s, std::string("x_") + c.text);
    }

    String s = "abcabc";
    // Only the first match is erased, so "abcabc" becomes "aabc"; a missing substring leaves the
    // text unchanged.
    CVirtualScript::strErase("bc", s);
    EXPECT_EQ(s, "aabc");
    CVirtualScript::strErase("zz", s);
    EXPECT_EQ(s, "aabc");

    String target = "keep";
    // Arguments are start, source, length and target: from index 1 of "05_03_scene", four
    // characters give "5_03". A start past the end empties the target rather than keeping its old
    // text.
    CVirtualScript::strSubstr(1, "05_03_scene", 4, target);
    EXPECT_EQ(target, "5_03");
    CVirtualScript::strSubstr(40, "short", 2, target);
    EXPECT_EQ(target, "");
}

TEST_F(ApiObjects, AnglesAndPlacement)
{
    // Converting Euler degrees to a quaternion and back must return the same three angles within
    // 1e-3.
    const Ogre::Quaternion q = CVirtualScript::eulerDegToQuat(10.0f, 20.0f, 30.0f);
    const vec3 back = CVirtualScript::quatToEulerDeg(q);
    EXPECT_NEAR(back.x, 10.0f, 1e-3f);
    EXPECT_NEAR(back.y, 20.0f, 1e-3f);
    EXPECT_NEAR(back.z, 30.0f, 1e-3f);
    EXPECT_EQ(CVirtualScript::lerpVec3(vec3(0, 0, 0), vec3(10, 20, 30), 0.5f), vec3(5, 10, 15));

    CObject* box = addProp("box");
    const OBJECT_HANDLE h = box->getHandle();
    CVirtualScript::setPositionRotZ(h, 1, 2, 3, 90);
    EXPECT_EQ(CVirtualScript::getPosition(h), vec3(1, 2, 3));
    // Objects face along X; a quarter turn about Z makes them face Y.
    const vec3 facing = box->getNode()->getOrientation() * vec3::UNIT_X;
    EXPECT_NEAR(facing.y, 1.0f, 1e-5f);

    // 180 degrees about Z turns the +X facing into -X.
    CVirtualScript::setOrientationDeg(h, vec3(0, 0, 180));
    EXPECT_NEAR((box->getNode()->getOrientation() * vec3::UNIT_X).x, -1.0f, 1e-5f);
    CVirtualScript::setScale(h, vec3(2, 2, 2));
    EXPECT_EQ(box->getNode()->getScale(), vec3(2, 2, 2));
    const Ogre::Quaternion turn = CVirtualScript::eulerDegToQuat(0.0f, 90.0f, 0.0f);
    CVirtualScript::setOrientation(h, turn);
    EXPECT_TRUE(CVirtualScript::getOrientation(h).equals(turn, Ogre::Radian(1e-4f)));
    // Handle 0 names no object and reads back the identity turn.
    EXPECT_EQ(CVirtualScript::getOrientation(0), Ogre::Quaternion::IDENTITY);

    // The world transform of a node below a moved and turned parent.
    CObject* child = addProp("box_child", box->getNode());
    // The parent at (1,2,3) turns a quarter about Z and goes back to unit scale, so the child's
    // local (1,0,0) becomes (0,1,0) in the world: (1,2,3)+(0,1,0) is (1,3,3). With the earlier
    // scale of 2 the offset would be doubled.
    const Ogre::Quaternion quarter(Ogre::Degree(90), vec3::UNIT_Z);
    CVirtualScript::setOrientation(h, quarter);
    CVirtualScript::setScale(h, vec3(1, 1, 1));
    CVirtualScript::setPosition(child->getHandle(), vec3(1, 0, 0));
    vec3 where;
    Ogre::Quaternion turned;
    ASSERT_TRUE(CVirtualScript::getWorldTransform(child->getHandle(), where, turned));
    EXPECT_LT(where.distance(vec3(1, 3, 3)), 1e-4f);
    EXPECT_TRUE(turned.equals(quarter, Ogre::Degree(0.01f)));
    EXPECT_FALSE(CVirtualScript::getWorldTransform(0, where, turned));
    // Without a viewport the mask is still the view's, for picking.
    CVirtualScript::setViewportVisibilityMask(0x801);
    EXPECT_EQ(gApp.mViewMask, 0x801u);
    CVirtualScript::setViewportVisibilityMask(0xFFFFFFFFu);

    // Handle 0 and a free slot do nothing.
    CVirtualScript::setPosition(0, vec3(9, 9, 9));
    EXPECT_EQ(CVirtualScript::getPosition(0), vec3::ZERO);
    EXPECT_EQ(CVirtualScript::getPosition(3000), vec3::ZERO);
}

TEST_F(ApiObjects, FindObjectIndexedPadsToTwoDigits)
{
    // The index is padded to two digits and longer ones are kept whole: 7 finds "piece_07", 123
    // finds "piece_123". A miss returns 0 and logs the padded name, "piece_08".
    CObject* seven = addProp("piece_07");
    CObject* big = addProp("piece_123");
    EXPECT_EQ(CVirtualScript::findObjectIndexed("piece_", 7), seven->getHandle());
    EXPECT_EQ(CVirtualScript::findObjectIndexed("piece_", 123), big->getHandle());
    engine->clearLog();
    EXPECT_EQ(CVirtualScript::findObjectIndexed("piece_", 8), 0u);
    EXPECT_EQ(engine->log(), "\nWARNING: Can't find object [piece_08] by name!");
}

TEST_F(ApiObjects, WorldToScreenOfTheCentreAndOfNothing)
{
    CObject* box = addProp("box");
    // A point straight ahead of the camera projects to the middle of the screen, (0.5, 0.5).
    box->getNode()->setPosition(0, 0, -50); // the camera looks down -Z
    Ogre::Vector2 screen(-1, -1);
    ASSERT_TRUE(CVirtualScript::worldToScreen(box->getHandle(), screen));
    EXPECT_NEAR(screen.x, 0.5f, 1e-5f);
    EXPECT_NEAR(screen.y, 0.5f, 1e-5f);
    // Screen y grows downward, so a point up and to the right gives x above 0.5 and y below it.
    box->getNode()->setPosition(10, 10, -50); // up and right: top right quarter
    ASSERT_TRUE(CVirtualScript::worldToScreen(box->getHandle(), screen));
    EXPECT_GT(screen.x, 0.5f);
    EXPECT_LT(screen.y, 0.5f);

    // On failure the output is left as it was, which the (-1,-1) sentinel shows, both for handle 0
    // and for a point at the camera itself.
    screen = Ogre::Vector2(-1, -1);
    EXPECT_FALSE(CVirtualScript::worldToScreen(0, screen));
    EXPECT_EQ(screen, Ogre::Vector2(-1, -1));
    // Where the camera stands there is no place on the screen.
    box->getNode()->setPosition(gApp.mCamera->getDerivedPosition());
    EXPECT_FALSE(CVirtualScript::worldToScreen(box->getHandle(), screen));
    EXPECT_EQ(screen, Ogre::Vector2(-1, -1));
}

TEST_F(ApiObjects, VisibilityByHandleAndByName)
{
    CObject* group = addProp("group");
    CObject* child = addProp("child", group->getNode());

    // By handle only the object's own entity is hidden; by name the change reaches the child as
    // well, and showing it again restores both.
    CVirtualScript::setVisible(group->getHandle(), false);
    EXPECT_FALSE(group->getEntity()->getVisible());
    EXPECT_TRUE(child->getEntity()->getVisible()); // children are not touched

    CVirtualScript::setVisibleByName("group", false);
    EXPECT_FALSE(child->getEntity()->getVisible());
    CVirtualScript::setVisibleByName("group", true);
    EXPECT_TRUE(group->getEntity()->getVisible());
    EXPECT_TRUE(child->getEntity()->getVisible());
    CVirtualScript::setVisible(0, false); // nothing happens
}

TEST_F(ApiObjects, VisibilityFlagOperationsReachOneLevelDown)
{
    CObject* group = addProp("group");
    CObject* child = addProp("child", group->getNode());
    CObject* grandChild = addProp("grand", child->getNode());
    // The grandchild's 0x10 must survive every operation, which shows the name-based call goes no
    // further than one level below the group.
    grandChild->getEntity()->setVisibilityFlags(0x10);

    struct Case
    {
        int operation;
        uint32_t flags;
        uint32_t expected;
    } cases[] = {{1, 0x6, 0x6}, {0, 0x1, 0x7}, {2, 0x2, 0x5}};
    for (const Case& c : cases)
    {
        CVirtualScript::setVisibleFlagsByName("group", c.operation, c.flags);
        EXPECT_EQ(group->getEntity()->getVisibilityFlags(), c.expected);
        EXPECT_EQ(child->getEntity()->getVisibilityFlags(), c.expected);
    }
    EXPECT_EQ(grandChild->getEntity()->getVisibilityFlags(), 0x10u);

    engine->clearLog();
    // Operation 3 is unknown: the flags stay 0x5 and the error block is logged once per movable,
    // the group's and its child's, hence the count of 2.
    CVirtualScript::setVisibleFlags(group->getHandle(), 3, 0xFF);
    EXPECT_EQ(group->getEntity()->getVisibilityFlags(), 0x5u);
    EXPECT_EQ(count(engine->log(), "\n!!!!!!!!!!\nERROR: CVirtualScript::setVisibleFlags(): unknown operation type: 3\n"
                                   "!!!!!!!!!!\n"),
              2u); // once per movable: the group's and its child's
}

TEST_F(ApiObjects, RoomFlagsComeFromTheNodeNameAndOddRoomsShowEverywhere)
{
    // The room is the second number of the name: "02_03_lamp" is room 3, and room n takes bit n-1,
    // so 1<<2. Rooms 1 and 32 map to the lowest and highest bits.
    CObject* roomThree = addProp("02_03_lamp");
    CObject* noRoom = addProp("lamp");
    CObject* roomFortyTwo = addProp("02_42_lamp");
    CVirtualScript::addNodeRoomFlagsByName("02_03_lamp");
    EXPECT_EQ(roomThree->getEntity()->getVisibilityFlags(), 1u << 2);

    // A name without a room (a file's group) keeps its flags, quietly; a
    // room past the 32 bits is shown in every room and logged.
    noRoom->getEntity()->setVisibilityFlags(0x10);
    engine->clearLog();
    CVirtualScript::addNodeRoomFlagsByName("lamp");
    CVirtualScript::addNodeRoomFlagsByName("02_42_lamp");
    EXPECT_EQ(noRoom->getEntity()->getVisibilityFlags(), 0x10u);
    EXPECT_EQ(roomFortyTwo->getEntity()->getVisibilityFlags(), 0xFFFFFFFFu);
    EXPECT_EQ(engine->log().find("room 0 has no visibility bit"), std::string::npos);
    EXPECT_NE(engine->log().find("room 42 has no visibility bit"), std::string::npos);
    EXPECT_EQ(CVirtualScript::roomVisibilityMask(32), 0x80000000u);
    EXPECT_EQ(CVirtualScript::roomVisibilityMask(1), 1u);
}

TEST_F(ApiObjects, TheObjectsOfAFileGroupTakeTheRoomsOfTheirOwnNames)
{
    // Two rooms that share their ground: each object of the file shows in
    // its own room only; one without a room in its name keeps the flag that
    // the file gave it (room 5's), and so does the group, which draws
    // nothing.
    CObject* group = addProp("03_az.scene");
    group->getEntity()->setVisibilityFlags(0x20);
    struct Case
    {
        const char* name;
        uint32_t expected;
    } cases[] = {{"03_02_az_exit", 1u << 1}, {"03_04_az_gun", 1u << 3}, {"03_lamp", 1u << 4}};
    std::vector<CObject*> members;
    for (const Case& c : cases)
    {
        members.push_back(addProp(c.name, group->getNode()));
        // Every member starts with 1<<4, the flag the file gave it, so only the members whose
        // names carry a room are seen to change.
        members.back()->getEntity()->setVisibilityFlags(1u << 4);
    }
    // The part hangs under the gun rather than under the group and must end with the gun's room
    // bit, 1<<3.
    CObject* part = addProp("03_04_az_gun_part", members[1]->getNode());
    part->getEntity()->setVisibilityFlags(0x10);

    engine->clearLog();
    CVirtualScript::addNodeRoomFlagsByName("03_az.scene");
    EXPECT_EQ(group->getEntity()->getVisibilityFlags(), 0x20u);
    EXPECT_EQ(engine->log().find("has no visibility bit"), std::string::npos);
    for (size_t i = 0; i < members.size(); ++i)
        EXPECT_EQ(members[i]->getEntity()->getVisibilityFlags(), cases[i].expected) << cases[i].name;
    EXPECT_EQ(part->getEntity()->getVisibilityFlags(), 1u << 3) << "a member's own children go with it";
}

TEST_F(ApiObjects, AttachedFlagIsThePickMask)
{
    CObject* group = addProp("az");
    CObject* child = addProp("az_child", group->getNode());
    // The attached flag is written as the query flags that picking uses, on the named node's
    // entity and on its child's.
    CVirtualScript::setAttachedFlagByName("az", 2);
    EXPECT_EQ(group->getEntity()->getQueryFlags(), 2u);
    EXPECT_EQ(child->getEntity()->getQueryFlags(), 2u);
}

TEST_F(ApiObjects, SetParentByName)
{
    // "Camera" here is an ordinary prop. The first argument is the new parent and the second the
    // node that moves; an empty parent name puts it back under the root.
    CObject* camera = addProp("Camera");
    CObject* a = addProp("minigame");
    Ogre::SceneNode* root = gApp.mSceneMgr->getRootSceneNode();

    CVirtualScript::setParentByName("Camera", "minigame");
    EXPECT_EQ(a->getNode()->getParent(), camera->getNode());
    CVirtualScript::setParentByName("", "minigame");
    EXPECT_EQ(a->getNode()->getParent(), root);

    // A missing parent leaves the node where it is; so does a cycle.
    engine->clearLog();
    // An unknown parent is logged with its name in brackets and the node stays put.
    CVirtualScript::setParentByName("nobody", "minigame");
    EXPECT_EQ(a->getNode()->getParent(), root);
    EXPECT_NE(engine->log().find("[nobody]"), std::string::npos);
    // With minigame under Camera, putting Camera under minigame would close a loop, so Camera
    // stays under the root.
    CVirtualScript::setParentByName("Camera", "minigame");
    CVirtualScript::setParentByName("minigame", "Camera");
    EXPECT_EQ(camera->getNode()->getParent(), root);
}

TEST_F(ApiObjects, ParametersAndTheBufferThatIsTooSmall)
{
    CObject* box = addProp("box");
    box->mParams["particle"] = "smoke_of_the_chimney";
    box->mParams["count"] = "12";
    box->mParams["speed"] = "2.5";
    box->mParams["word"] = "abc";
    const OBJECT_HANDLE h = box->getHandle();

    // The 8-byte buffer holds 7 characters and a terminator, so "smoke_of_the_chimney" is cut to
    // "smoke_o"; the call still succeeds and logs the cut. A missing key returns false and leaves
    // the buffer as it was.
    char buffer[8] = "default";
    engine->clearLog();
    EXPECT_TRUE(CVirtualScript::getObjParamS(h, "particle", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "smoke_o");
    EXPECT_NE(engine->log().find("cut to 7"), std::string::npos);
    std::strcpy(buffer, "default");
    EXPECT_FALSE(CVirtualScript::getObjParamS(h, "missing", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "default");
    // The String overload has no size limit and returns the whole value.
    String text;
    EXPECT_TRUE(CVirtualScript::getObjParamS(h, "particle", text));
    EXPECT_EQ(text, "smoke_of_the_chimney");

    // Text that is not a number reads as 0, the same as a missing key, so 0 cannot tell the two
    // apart.
    EXPECT_EQ(CVirtualScript::getObjParamI(h, "count"), 12);
    EXPECT_EQ(CVirtualScript::getObjParamI(h, "word"), 0);
    EXPECT_EQ(CVirtualScript::getObjParamI(h, "missing"), 0);
    // Numbers are decimal whatever their leading zeros: "08" is a sound or
    // a room, not a broken octal number.
    const struct
    {
        const char* text;
        int value;
    } numbers[] = {{"08", 8}, {"010", 10}, {"0x10", 0}, {" 7", 7}, {"-3", -3}, {"12 rooms", 12}};
    for (const auto& number : numbers)
    {
        box->mParams["number"] = number.text;
        EXPECT_EQ(CVirtualScript::getObjParamI(h, "number"), number.value) << number.text;
    }
    // On a miss the float is left untouched, so callers can preset a default.
    float value = -1.0f;
    EXPECT_FALSE(CVirtualScript::getObjParamF(h, "missing", value));
    EXPECT_FLOAT_EQ(value, -1.0f);
    EXPECT_TRUE(CVirtualScript::getObjParamF(h, "speed", value));
    EXPECT_FLOAT_EQ(value, 2.5f);

    // The integer is stored back as decimal text in the object's parameter map.
    CVirtualScript::setObjParamI(h, "dlg_id_use", 2039);
    EXPECT_EQ(box->mParams["dlg_id_use"], "2039");
    EXPECT_FALSE(CVirtualScript::getObjParamS(0, "count", text));
}

TEST_F(ApiObjects, Bones)
{
    // The guy stands at x=10, and its skeleton puts the head 155 units up, so the head's world
    // position is (10, ?, 155) within 1e-3.
    CObject* guy = tq::placeCharacter(new CObject(), "guy", vec3(10, 0, 0));
    const OBJECT_HANDLE h = guy->getHandle();
    const vec3 head = CVirtualScript::boneGetWorldPosition(h, "head");
    EXPECT_NEAR(head.x, 10.0f, 1e-3f);
    EXPECT_NEAR(head.z, 155.0f, 1e-3f);

    // The new position becomes the bone's initial, or binding, position.
    CVirtualScript::boneSetPosition(h, "head", vec3(0, 0, 70));
    Ogre::Bone* bone = guy->getEntity()->getSkeleton()->getBone("head");
    EXPECT_EQ(bone->getInitialPosition(), vec3(0, 0, 70));
    // Setting a bone's orientation from a script also makes that bone manually controlled;
    // bonesSetManual does the same for every bone, and boneSetManual changes a single one.
    CVirtualScript::boneSetOrientationDeg(h, "arm_l", 0, 0, 90);
    EXPECT_TRUE(guy->getEntity()->getSkeleton()->getBone("arm_l")->isManuallyControlled());
    CVirtualScript::bonesSetManual(h, true);
    EXPECT_TRUE(guy->getEntity()->getSkeleton()->getBone("leg_r")->isManuallyControlled());
    CVirtualScript::boneSetManual(h, "leg_r", false);
    EXPECT_FALSE(guy->getEntity()->getSkeleton()->getBone("leg_r")->isManuallyControlled());

    engine->clearLog();
    // An unknown bone is logged with its name in brackets. The prop has a mesh but no skeleton,
    // and its whole log line is compared, so the wording must stay as it is.
    CVirtualScript::boneSetManual(h, "tail", true);
    EXPECT_NE(engine->log().find("[tail]"), std::string::npos);
    CObject* box = addProp("box");
    engine->clearLog();
    CVirtualScript::bonesSetManual(box->getHandle(), true);
    EXPECT_EQ(engine->log(), "\nERROR: Object box has nigher no mesh or no skeleton!");
}

TEST_F(ApiObjects, AttachToBoneAndBack)
{
    CObject* guy = tq::placeCharacter(new CObject(), "guy");
    CObject* lamp = addProp("lamp");
    Ogre::Entity* lampEntity = lamp->getEntity();

    // A missing bone is reported and the lamp stays where it hangs.
    engine->clearLog();
    // A missing bone logs this exact line and leaves the entity on the lamp's own node.
    CVirtualScript::attachObjToBone(guy->getHandle(), lamp->getHandle(), "tail", false);
    EXPECT_EQ(engine->log(), "ERROR: attachObjToBone failed! Can't find bone tail in guy skeleton");
    EXPECT_EQ(lampEntity->getParentSceneNode(), lamp->getNode());

    // On success the entity hangs from a tag point on the bone, and the lamp object stops
    // reporting it as its entity; the local pointer is kept to follow it.
    CVirtualScript::attachObjToBone(guy->getHandle(), lamp->getHandle(), "arm_l", false);
    EXPECT_TRUE(lampEntity->isParentTagPoint());
    EXPECT_EQ(lamp->getEntity(), nullptr);

    // A null bone name detaches the entity and puts it back on the lamp's node.
    CVirtualScript::attachObjToBone(guy->getHandle(), lamp->getHandle(), nullptr, false);
    EXPECT_EQ(lampEntity->getParentSceneNode(), lamp->getNode());
}

// The props of the generated rooms that scripts hang things on carry the
// bones the scripts name, at the top of the prop, and those bones go along
// with the prop's motion (the spot of the prologue rises onto the machine's
// fourth bone; the smoke rides on the falling cigarette end).
TEST(GeneratedProps, CarryTheBonesTheirScriptsNameAndMoveWithTheirMotions)
{
    // Each case names a prop, the bone that scripts hang things on, and a motion; by is how far
    // that bone moves along Z by the motion's end, relative to the prop's size.
    struct Case
    {
        const char* prop;
        const char* bone;
        const char* motionFile;
        const char* motion;
        float by; ///< the motion's move along Z at its end, in the prop's size
    };
    const Case cases[] = {
        {"07_hrenovina", "07_hrenovina_bone_04", "07_hrenovina_rotate.skeleton", "rotate", 0.3f},
        {"01_okurok_anim", "01_okurok_anim_bone_02", "01_okurok_anim_fall.skeleton", "fall", -9.7f},
    };
    tq::TempDir dir;
    // Only the listed mesh and skeleton files of the game media are copied into the folder.
    const std::string cfg = tq::gameMediaResources(
        dir, {"07_hrenovina.mesh", "07_hrenovina.skeleton", "07_hrenovina_rotate.skeleton", "01_okurok_anim.mesh",
              "01_okurok_anim.skeleton", "01_okurok_anim_fall.skeleton"});
    ASSERT_FALSE(cfg.empty());
    tq::HeadlessEngine engine(cfg);
    for (const Case& c : cases)
    {
        CObject* prop = engine.addObject(c.prop);
        prop->mEntity = gApp.mSceneMgr->createEntity(c.prop, std::string(c.prop) + ".mesh");
        prop->getNode()->attachObject(prop->mEntity);
        CObject* lamp = engine.addObject(std::string(c.prop) + "_lamp");
        Ogre::Light* light = gApp.mSceneMgr->createLight(std::string(c.prop) + "_lamp");
        lamp->getNode()->attachObject(light);

        engine.clearLog();
        // The attach must log nothing and put the light on a tag point of the named bone.
        CVirtualScript::attachObjToBone(prop->getHandle(), lamp->getHandle(), c.bone, false);
        EXPECT_EQ(engine.log(), "") << c.prop;
        EXPECT_TRUE(light->isParentTagPoint()) << c.prop;
        Ogre::SkeletonInstance* skeleton = prop->mEntity->getSkeleton();
        // No frame has run yet, so the skeleton's transforms are brought up to date by hand before
        // the bone is read; it rests at (0, 0, 0.5), the top of the prop.
        skeleton->_updateTransforms();
        EXPECT_EQ(skeleton->getBone(c.bone)->_getDerivedPosition(), vec3(0, 0, 0.5f)) << c.prop;

        // A zero return means the motion did not start. Five frames of 0.125 s advance it by 0.625
        // s, and the time must lie strictly inside the motion, so it has neither ended nor
        // wrapped.
        ASSERT_NE(CVirtualScript::startLinkedAnimation(prop->getHandle(), c.motionFile, c.motion, 1, 0), 0) << c.prop;
        engine.frames(5, 0.125f);
        const Ogre::AnimationState* state = prop->mEntity->getAnimationState(c.motion);
        const float t = state->getTimePosition();
        ASSERT_GT(t, 0.0f) << c.prop;
        ASSERT_LT(t, state->getLength()) << c.prop;
        // The entity's animation states are copied onto the skeleton, so the bone is posed at time
        // t before it is read.
        skeleton->setAnimationState(*prop->mEntity->getAllAnimationStates());
        skeleton->_updateTransforms();
        // The check assumes the bone moves evenly over time: halfway through "rotate", z is 0.5 +
        // 0.3 × 0.5 = 0.65.
        EXPECT_NEAR(skeleton->getBone(c.bone)->_getDerivedPosition().z, 0.5f + c.by * t / state->getLength(), 1e-3f)
            << c.prop;
    }
}

TEST_F(ApiObjects, CameraFollowsABoneUntilHandleZero)
{
    CObject* guy = tq::placeCharacter(new CObject(), "guy");
    // Attaching only records the source object and the bone name in gApp; handle 0 clears the
    // source.
    CVirtualScript::cameraAttachToBone(guy->getHandle(), "head");
    EXPECT_EQ(gApp.mCameraBoneSource, guy);
    EXPECT_EQ(gApp.mCameraBoneName, "head");
    CVirtualScript::cameraAttachToBone(0, "");
    EXPECT_EQ(gApp.mCameraBoneSource, nullptr);
}

TEST_F(ApiObjects, TheViewStandsWhereTheFollowedBoneStandsInTheWorld)
{
    // A figure away from the origin, turned and scaled as a room places a
    // prop; the view's node hangs under a rig of its own elsewhere (the
    // camera mover's), or under the figure itself.
    CObject* guy = tq::placeCharacter(new CObject(), "guy", Ogre::Vector3(600.0f, -300.0f, 40.0f));
    // The uneven scale and the quarter turn make the bone's world position differ from its
    // skeleton position, so a result that ignored the figure's node would fail.
    guy->getNode()->setScale(2.0f, 3.0f, 1.5f);
    guy->getNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Z));
    CObject* rig = engine->addObject("rig");
    rig->getNode()->setPosition(100.0f, 0.0f, 900.0f);
    rig->getNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(-30.0f), Ogre::Vector3::UNIT_X));
    // The camera is created only if the engine has none, so that it can be hung under each holder
    // in turn.
    if (!gApp.mCamera)
        gApp.mCamera = gApp.mSceneMgr->createCamera("view");
    Ogre::SkeletonInstance* skeleton = guy->mEntity->getSkeleton();
    const struct
    {
        const char* holder;
        Ogre::SceneNode* under;
    } cases[] = {{"view_on_rig", rig->getNode()}, {"view_on_guy", guy->getNode()}};
    for (const auto& c : cases)
    {
        CObject* holder = engine->addObject(c.holder, std::string(), c.under);
        // An OGRE movable can hang from only one node, so the camera leaves the previous case's
        // holder first.
        if (gApp.mCamera->getParentSceneNode())
            gApp.mCamera->detachFromParent();
        holder->getNode()->attachObject(gApp.mCamera);
        CVirtualScript::cameraAttachToBone(guy->getHandle(), "head");
        engine->frame();
        skeleton->_updateTransforms();
        Ogre::Bone* head = skeleton->getBone("head");
        // The expected pose is the bone's skeleton-space transform carried through the figure's
        // full node transform; after one frame the camera must stand there whichever node holds
        // it.
        const Ogre::Vector3 world = guy->getNode()->_getFullTransform() * head->_getDerivedPosition();
        const Ogre::Quaternion turn = guy->getNode()->_getDerivedOrientation() * head->_getDerivedOrientation();
        EXPECT_LT(gApp.mCamera->getDerivedPosition().distance(world), 0.01f) << c.holder << ": "
            << gApp.mCamera->getDerivedPosition() << " for " << world;
        EXPECT_TRUE(gApp.mCamera->getDerivedOrientation().equals(turn, Ogre::Radian(0.001f))) << c.holder;
    }
    // Handle 0 stops the camera from following the head once the cases are done.
    CVirtualScript::cameraAttachToBone(0, "");
}

TEST_F(ApiObjects, DumpLightsListsEveryLightAndTheVisibleOnes)
{
    // One light is visible with flag 1, the other hidden with flag 2, so each column of the dump
    // can be told apart.
    Ogre::Light* on = gApp.mSceneMgr->createLight("lamp_on");
    on->setVisibilityFlags(1);
    Ogre::Light* off = gApp.mSceneMgr->createLight("lamp_off");
    off->setVisible(false);
    off->setVisibilityFlags(2);
    engine->clearLog();
    CVirtualScript::dumpLights();
    const std::string log = engine->log();
    // The dump opens the log with the view mask, printed as -1 when every bit is set, then a row
    // per light: visible, flag, visibility under the mask, name. Only lamp_on appears in the
    // closing list of visible lights.
    EXPECT_EQ(log.find("\n\nCurrent visible mask -1\nLights list:\nvisible\tflag\tis vis.\tlight name"), 0u);
    EXPECT_NE(log.find("\n1\t1\t1\tlamp_on"), std::string::npos);
    EXPECT_NE(log.find("\n0\t2\t0\tlamp_off"), std::string::npos);
    EXPECT_NE(log.find("\n\nis visible lights list:\nlamp_on\n\n"), std::string::npos);
}
} // namespace
