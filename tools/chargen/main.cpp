// chargen: writes the sample character "01_guy" into a folder.
//
//   chargen <output folder> [<motions table>]
//
// Files: "01_guy.mesh" (boxes, each bound to one bone), "01_guy.skeleton"
// (the bind pose, no animations) and one linked skeleton per animation:
// "01_guy_idle.skeleton" (idle), "01_guy_walk.skeleton" (walk),
// "01_guy_dlg.skeleton" (dlg), "01_guy_rassugd.skeleton" (rassugd),
// "01_guy_lip.skeleton" (lip, moves only the mouth bone "rot") and
// "01_guy_stroll.skeleton" (stroll, walks out and back by its root), and
// "01_guy_parts.mesh", the same figure on the same skeleton with its skin,
// clothes and legs in three sub-meshes (for scripts that colour one of
// them), and "00_line.mesh" on "00_line.skeleton", the line that a
// mini-game stretches between two points by its two bones (writeLine).
// Every linked skeleton repeats the same bones with the same
// handles, because OGRE applies a linked animation to the target skeleton
// by bone handle.
//
// The world is Z-up and the figure faces along +X; it is 180 units tall.
//
// With a motions table (data/rooms/motions.txt) it also writes the further
// animations that the locations' people play, each a copy of one of the
// motions above (or of "sit" and "sit_dlg", seated on a chair, which have no
// file of their own) under the name the scripts ask for, and the camera rig with
// its camera animations (see writeTable).
#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{
using Ogre::Degree;
using Ogre::Quaternion;
using Ogre::Vector3;

const char* const kGroup = Ogre::RGN_DEFAULT;

struct BoneDef
{
    const char* name;
    int parent; ///< handle of the parent, -1 for the root
    Vector3 offset; ///< bind position relative to the parent
};

// Handles are the indices.  "rot" is the mouth: its name puts it into the
// lip bone group of an animated object.
const BoneDef kBones[] = {
    {"root", -1, Vector3(0, 0, 0)},
    {"spine", 0, Vector3(0, 0, 95)},
    {"head", 1, Vector3(0, 0, 60)},
    {"rot", 2, Vector3(6, 0, -5)},
    {"arm_l", 1, Vector3(0, 22, 55)},
    {"arm_r", 1, Vector3(0, -22, 55)},
    {"leg_l", 0, Vector3(0, 10, 95)},
    {"leg_r", 0, Vector3(0, -10, 95)},
    // The points where the people's scripts hang things on them (a phone in
    // the hand, a case, a gun): every person shares this skeleton, so each
    // person's named points are here, at the end of the limb they belong to.
    {"01_hero_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"01_hero_Bip01_L_Hand", 4, Vector3(0, 0, -60)},
    {"02_lord_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"03_prof_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"04_villain_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"05_agent_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"06_marvek_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"07_officer_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"08_priest_Bip01_L_Hand", 4, Vector3(0, 0, -60)},
    {"10_butler_Bip01_Head", 2, Vector3(0, 0, 10)},
    {"10_butler_Bip01_L_Calf", 6, Vector3(0, 0, -50)},
    {"10_butler_Bip01_L_Forearm", 4, Vector3(0, 0, -30)},
    {"12_workman_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"12_workman_Bip01_R_Thigh", 7, Vector3(0, 0, -20)},
    {"15_conq_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"16_badgui_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    {"15_conq2_Bip01_R_Hand", 5, Vector3(0, 0, -60)},
    // The villain's lips, at the front of the jaw: his cigarette's smoke
    // comes out there in the closing scene of location 2.
    {"04_villain_rot_04", 3, Vector3(6, 0, 0)},
    // The knees, half-way down the legs: a seated figure bends its shins
    // down from its thighs there.  Last, so the handles above stay as they
    // were.
    {"knee_l", 6, Vector3(0, 0, -47)},
    {"knee_r", 7, Vector3(0, 0, -47)},
};
const int kBoneCount = sizeof(kBones) / sizeof(kBones[0]);

struct Box
{
    int bone;
    Vector3 lo, hi; ///< corners in bind-pose world space
    Ogre::ColourValue colour;
};

const Box kBoxes[] = {
    {1, Vector3(-10, -18, 95), Vector3(10, 18, 150), Ogre::ColourValue(0.25f, 0.40f, 0.75f)},  // torso
    {2, Vector3(-10, -9, 155), Vector3(10, 9, 180), Ogre::ColourValue(0.90f, 0.75f, 0.60f)},   // head
    {2, Vector3(10, -2, 163), Vector3(16, 2, 168), Ogre::ColourValue(0.85f, 0.55f, 0.45f)},    // nose
    {3, Vector3(2, -6, 147), Vector3(12, 6, 155), Ogre::ColourValue(0.70f, 0.30f, 0.30f)},     // jaw
    {4, Vector3(-5, 18, 90), Vector3(5, 26, 150), Ogre::ColourValue(0.25f, 0.40f, 0.75f)},     // arm_l
    {5, Vector3(-5, -26, 90), Vector3(5, -18, 150), Ogre::ColourValue(0.25f, 0.40f, 0.75f)},   // arm_r
    {6, Vector3(-6, 3, 48), Vector3(6, 16, 95), Ogre::ColourValue(0.30f, 0.25f, 0.20f)},       // thigh_l
    {7, Vector3(-6, -16, 48), Vector3(6, -3, 95), Ogre::ColourValue(0.30f, 0.25f, 0.20f)},     // thigh_r
    {26, Vector3(-6, 3, 0), Vector3(6, 16, 48), Ogre::ColourValue(0.30f, 0.25f, 0.20f)},       // shin_l
    {27, Vector3(-6, -16, 0), Vector3(6, -3, 48), Ogre::ColourValue(0.30f, 0.25f, 0.20f)},     // shin_r
};

/// One key of a bone track: time, rotation axis and angle, translation.
struct Key
{
    float time;
    Vector3 axis;
    float degrees;
    Vector3 move;
};

struct Track
{
    const char* bone;
    std::vector<Key> keys;
};

struct AnimDef
{
    const char* file;
    const char* name;
    float length;
    std::vector<Track> tracks;
};

/// How far a seated figure's hips come down: from the standing 95 cm to a
/// chair's seat.
const float kSeatDrop = 47.0f;

Ogre::SkeletonPtr makeSkeleton(const std::string& name)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(name, kGroup, true);
    // A skeleton frees its bones and animations only when it is unloaded,
    // and only a loaded one is: marked loaded, the bones made here go with it.
    skeleton->load();
    for (int handle = 0; handle < kBoneCount; ++handle)
    {
        Ogre::Bone* bone = skeleton->createBone(kBones[handle].name, static_cast<unsigned short>(handle));
        if (kBones[handle].parent >= 0)
            skeleton->getBone(static_cast<unsigned short>(kBones[handle].parent))->addChild(bone);
        bone->setPosition(kBones[handle].offset);
    }
    skeleton->setBindingPose();
    return skeleton;
}

int boneHandle(const char* name)
{
    for (int handle = 0; handle < kBoneCount; ++handle)
        if (std::string(kBones[handle].name) == name)
            return handle;
    return -1;
}

void addAnimation(const Ogre::SkeletonPtr& skeleton, const AnimDef& def)
{
    Ogre::Animation* anim = skeleton->createAnimation(def.name, def.length);
    for (const Track& track : def.tracks)
    {
        const unsigned short handle = static_cast<unsigned short>(boneHandle(track.bone));
        Ogre::NodeAnimationTrack* nodeTrack = anim->createNodeTrack(handle, skeleton->getBone(handle));
        for (const Key& key : track.keys)
        {
            Ogre::TransformKeyFrame* frame = nodeTrack->createNodeKeyFrame(key.time);
            frame->setRotation(Quaternion(Degree(key.degrees), key.axis));
            frame->setTranslate(key.move);
        }
    }
}

Track swing(const char* bone, const Vector3& axis, float length, float a, float b)
{
    // a at the start and the end, b half-way: a seamless loop.
    return Track{bone,
                 {{0.0f, axis, a, Vector3::ZERO},
                  {length * 0.5f, axis, b, Vector3::ZERO},
                  {length, axis, a, Vector3::ZERO}}};
}

std::vector<AnimDef> animations()
{
    std::vector<AnimDef> defs;
    defs.push_back({"01_guy_idle.skeleton", "idle", 2.0f,
                    {swing("spine", Vector3::UNIT_X, 2.0f, -3.0f, 3.0f),
                     swing("arm_l", Vector3::UNIT_X, 2.0f, 2.0f, 5.0f),
                     swing("arm_r", Vector3::UNIT_X, 2.0f, -2.0f, -5.0f),
                     swing("head", Vector3::UNIT_Z, 2.0f, -5.0f, 5.0f)}});
    AnimDef walk{"01_guy_walk.skeleton", "walk", 1.0f,
                 {swing("leg_l", Vector3::UNIT_Y, 1.0f, 30.0f, -30.0f),
                  swing("leg_r", Vector3::UNIT_Y, 1.0f, -30.0f, 30.0f),
                  swing("arm_l", Vector3::UNIT_Y, 1.0f, -20.0f, 20.0f),
                  swing("arm_r", Vector3::UNIT_Y, 1.0f, 20.0f, -20.0f)}};
    walk.tracks.push_back(Track{"root",
                                {{0.0f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 0)},
                                 {0.25f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 3)},
                                 {0.5f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 0)},
                                 {0.75f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 3)},
                                 {1.0f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 0)}}});
    defs.push_back(walk);
    defs.push_back({"01_guy_dlg.skeleton", "dlg", 2.0f,
                    {swing("arm_r", Vector3::UNIT_X, 2.0f, 0.0f, -50.0f),
                     swing("head", Vector3::UNIT_Y, 2.0f, 0.0f, 8.0f),
                     swing("spine", Vector3::UNIT_Y, 2.0f, 0.0f, 4.0f)}});
    defs.push_back({"01_guy_rassugd.skeleton", "rassugd", 3.0f,
                    {swing("head", Vector3::UNIT_Z, 3.0f, -30.0f, 30.0f),
                     swing("arm_l", Vector3::UNIT_X, 3.0f, 0.0f, 40.0f)}});
    defs.push_back({"01_guy_lip.skeleton", "lip", 0.4f, {swing("rot", Vector3::UNIT_Y, 0.4f, 0.0f, 25.0f)}});
    // A stroll that carries the figure itself: 250 units out along +X, a
    // half turn, back, and a half turn again, in 8 s.  Legs and arms swing
    // as in the walk; the root's keys put the figure back where it began,
    // so the stroll loops seamlessly.
    AnimDef stroll{"01_guy_stroll.skeleton", "stroll", 8.0f, {}};
    const std::pair<const char*, float> limbs[] = {{"leg_l", 30.0f}, {"leg_r", -30.0f}, {"arm_l", -20.0f},
                                                   {"arm_r", 20.0f}};
    for (const auto& limb : limbs)
    {
        Track track{limb.first, {}};
        for (int step = 0; step <= 16; ++step)
            track.keys.push_back({step * 0.5f, Vector3::UNIT_Y, step % 2 ? -limb.second : limb.second,
                                  Vector3::ZERO});
        stroll.tracks.push_back(track);
    }
    stroll.tracks.push_back(Track{"root",
                                  {{0.0f, Vector3::UNIT_Z, 0.0f, Vector3(0, 0, 0)},
                                   {3.5f, Vector3::UNIT_Z, 0.0f, Vector3(250, 0, 0)},
                                   {3.75f, Vector3::UNIT_Z, 90.0f, Vector3(250, 0, 0)},
                                   {4.0f, Vector3::UNIT_Z, 180.0f, Vector3(250, 0, 0)},
                                   {7.5f, Vector3::UNIT_Z, 180.0f, Vector3(0, 0, 0)},
                                   {7.75f, Vector3::UNIT_Z, 270.0f, Vector3(0, 0, 0)},
                                   {8.0f, Vector3::UNIT_Z, 360.0f, Vector3(0, 0, 0)}}});
    defs.push_back(stroll);
    // Seated on a chair: the body lowered until the hips are at a seat's
    // height (48 cm), the thighs bent forward level, the shins down from the
    // knees to the floor; the idle's or the talk's swings of the upper body
    // on top ("sit", "sit_dlg").
    for (const std::pair<const char*, const char*>& seated : {std::make_pair("sit", "idle"),
                                                              std::make_pair("sit_dlg", "dlg")})
    {
        AnimDef sit{"", seated.first, 2.0f, {}};
        for (const AnimDef& upper : defs)
            if (std::string(upper.name) == seated.second)
                sit.tracks = upper.tracks;
        const float length = sit.length;
        auto held = [length](const char* bone, float degrees, const Vector3& move) {
            return Track{bone, {{0.0f, Vector3::UNIT_Y, degrees, move}, {length, Vector3::UNIT_Y, degrees, move}}};
        };
        sit.tracks.push_back(held("root", 0.0f, Vector3(0, 0, -kSeatDrop)));
        sit.tracks.push_back(held("leg_l", -90.0f, Vector3::ZERO));
        sit.tracks.push_back(held("leg_r", -90.0f, Vector3::ZERO));
        sit.tracks.push_back(held("knee_l", 90.0f, Vector3::ZERO));
        sit.tracks.push_back(held("knee_r", 90.0f, Vector3::ZERO));
        defs.push_back(sit);
    }
    return defs;
}

void addFace(Ogre::ManualObject& mo, const Vector3 corners[4], const Vector3& normal, const Ogre::ColourValue& colour)
{
    // Lighting stays off in the material: a fixed shade per face direction
    // keeps the boxes readable without lights in the room.
    const float shade = 0.65f + 0.35f * (0.5f * normal.z + 0.5f) - 0.1f * std::abs(normal.y);
    const Ogre::ColourValue c(colour.r * shade, colour.g * shade, colour.b * shade, 1.0f);
    for (int i = 0; i < 4; ++i)
    {
        mo.position(corners[i]);
        mo.normal(normal);
        mo.colour(c);
    }
}

/// The sub-mesh of each box (in kBoxes' order) in the figure whose scripts
/// colour its parts one by one, "01_guy_parts.mesh": 0 the skin (head, nose,
/// jaw), 1 the clothes (torso and arms: a wound's blood goes there), 2 the
/// legs.
const int kBoxParts[] = {1, 0, 0, 0, 1, 1, 2, 2, 2, 2};
const int kPartCount = 3;
static_assert(sizeof(kBoxParts) / sizeof(kBoxParts[0]) == sizeof(kBoxes) / sizeof(kBoxes[0]),
              "every box of the figure has its part");

/// One box of the figure into the open section: its six faces, and the
/// box's bone for each vertex.
void addBox(Ogre::ManualObject& mo, const Box& box, std::vector<int>& vertexBone)
{
    const Vector3& l = box.lo;
    const Vector3& h = box.hi;
    const Vector3 faces[6][4] = {
        {{h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}}, // +X
        {{l.x, h.y, l.z}, {l.x, l.y, l.z}, {l.x, l.y, h.z}, {l.x, h.y, h.z}}, // -X
        {{h.x, h.y, l.z}, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}}, // +Y
        {{l.x, l.y, l.z}, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}}, // -Y
        {{l.x, l.y, h.z}, {h.x, l.y, h.z}, {h.x, h.y, h.z}, {l.x, h.y, h.z}}, // +Z
        {{l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, {l.x, l.y, l.z}}, // -Z
    };
    const Vector3 normals[6] = {Vector3::UNIT_X, Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y,
                                Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z, Vector3::NEGATIVE_UNIT_Z};
    for (int f = 0; f < 6; ++f)
    {
        const Ogre::uint32 base = static_cast<Ogre::uint32>(vertexBone.size());
        addFace(mo, faces[f], normals[f], box.colour);
        mo.triangle(base, base + 1, base + 2);
        mo.triangle(base, base + 2, base + 3);
        for (int i = 0; i < 4; ++i)
            vertexBone.push_back(box.bone);
    }
}

/// The figure: all boxes in one sub-mesh, or with parts in the sub-meshes
/// that kBoxParts gives them.
Ogre::MeshPtr makeMesh(const Ogre::SkeletonPtr& skeleton, const std::string& name = "01_guy.mesh",
                       bool parts = false)
{
    Ogre::ManualObject mo(name + "_builder");
    // Each section's vertices count from 0; each section remembers the bone
    // of every vertex of its own.
    std::vector<std::vector<int>> sectionBones(parts ? kPartCount : 1);
    for (size_t section = 0; section < sectionBones.size(); ++section)
    {
        mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
        for (size_t b = 0; b < sizeof(kBoxes) / sizeof(kBoxes[0]); ++b)
            if (!parts || kBoxParts[b] == static_cast<int>(section))
                addBox(mo, kBoxes[b], sectionBones[section]);
        mo.end();
    }
    Ogre::MeshPtr mesh = mo.convertToMesh(name, kGroup);
    // The mesh file keeps only the material's name; the material itself is a
    // script of the game's media ("01_guy.material").
    if (!Ogre::MaterialManager::getSingleton().resourceExists("01_guy", kGroup))
        Ogre::MaterialManager::getSingleton().create("01_guy", kGroup);
    for (size_t section = 0; section < sectionBones.size(); ++section)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(static_cast<unsigned short>(section));
        // Skinning rewrites positions and normals into a buffer of their own
        // kind; colours that share their buffer would come out as garbage.
        // Positions and normals get a buffer of their own, the colours another.
        Ogre::VertexData* vertices = sub->vertexData;
        vertices->reorganiseBuffers(vertices->vertexDeclaration->getAutoOrganisedDeclaration(true, false, false));
        sub->setMaterialName("01_guy", kGroup);
        const std::vector<int>& vertexBone = sectionBones[section];
        for (size_t v = 0; v < vertexBone.size(); ++v)
        {
            Ogre::VertexBoneAssignment assignment;
            assignment.vertexIndex = static_cast<unsigned int>(v);
            assignment.boneIndex = static_cast<unsigned short>(vertexBone[v]);
            assignment.weight = 1.0f;
            sub->addBoneAssignment(assignment);
        }
    }
    Ogre::SkeletonPtr shared = skeleton;
    mesh->_notifySkeleton(shared);
    mesh->_compileBoneAssignments();
    // Animated limbs leave the bind-pose box; pad the bounds so that culling
    // and picking never lose a raised arm.
    Ogre::AxisAlignedBox bounds = mesh->getBounds();
    bounds.merge(bounds.getMinimum() - Vector3(30, 30, 10));
    bounds.merge(bounds.getMaximum() + Vector3(30, 30, 10));
    mesh->_setBounds(bounds, false);
    return mesh;
}

// The camera rig of the locations: "00_anim_cam.mesh" on the skeleton
// "00_anim_cam.skeleton", whose one bone "00_anim_cam_bone" carries the view
// (the camera mover hides its one small triangle, material "00_empty").
// Its camera animations "00_anim_cam_LL_NN.skeleton", each the animation "a",
// are paths of the world (addCameraPath).
Ogre::SkeletonPtr makeRigSkeleton(const std::string& name)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(name, kGroup, true);
    // Loaded first, so that its bone and animations are freed with it (see
    // makeSkeleton).
    skeleton->load();
    skeleton->createBone("00_anim_cam_bone", 0);
    skeleton->setBindingPose();
    return skeleton;
}

/// The rig's mesh: one small triangle (the camera rig, material "00_empty")
/// or a unit cube (the props' rig "00_rig_box.mesh", material "BaseWhite"
/// that the scene replaces), every vertex on the one bone.
Ogre::MeshPtr makeRigMesh(const Ogre::SkeletonPtr& skeleton, const std::string& name, bool box)
{
    Ogre::ManualObject mo(name + "_builder");
    mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
    unsigned int count = 0;
    if (!box)
    {
        for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)})
        {
            mo.position(p);
            mo.normal(Vector3::UNIT_Z);
        }
        mo.triangle(0, 1, 2);
        count = 3;
    }
    else
    {
        const Vector3 normals[6] = {Vector3::UNIT_X, Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y,
                                    Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z, Vector3::NEGATIVE_UNIT_Z};
        for (const Vector3& n : normals)
        {
            const Vector3 u = n.perpendicular(), v = n.crossProduct(u);
            for (const Vector3& c : {n - u - v, n + u - v, n + u + v, n - u + v})
            {
                mo.position(c * 0.5f);
                mo.normal(n);
            }
            mo.triangle(count, count + 1, count + 2);
            mo.triangle(count, count + 2, count + 3);
            count += 4;
        }
    }
    mo.end();
    Ogre::MeshPtr mesh = mo.convertToMesh(name, kGroup);
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    const char* material = box ? "BaseWhite" : "00_empty";
    if (!Ogre::MaterialManager::getSingleton().resourceExists(material, kGroup))
        Ogre::MaterialManager::getSingleton().create(material, kGroup);
    sub->setMaterialName(material, kGroup);
    for (unsigned int v = 0; v < count; ++v)
    {
        Ogre::VertexBoneAssignment assignment;
        assignment.vertexIndex = v;
        assignment.boneIndex = 0;
        assignment.weight = 1.0f;
        sub->addBoneAssignment(assignment);
    }
    Ogre::SkeletonPtr shared = skeleton;
    mesh->_notifySkeleton(shared);
    mesh->_compileBoneAssignments();
    return mesh;
}

/// A line that a mini-game draws between two points of its board
/// ("00_line.mesh" on "00_line.skeleton"): a flat bar facing +Z, 1 wide,
/// whose end at x = 0 rides the bone "line_bone_01" and whose end at x = 1
/// rides "line_bone_02" (bound there).  The game puts the bones at the two
/// points, in the space of the line's node, and turns both along the line:
/// the bar then runs from one point to the other at its width, its
/// texture's u along it.  Its back faces the same way, so no turn hides it.
void writeLine(const std::string& out, Ogre::SkeletonSerializer& skeletons, Ogre::MeshSerializer& meshes)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("00_line.skeleton", kGroup, true);
    skeleton->load();
    skeleton->createBone("line_bone_01", 0);
    skeleton->createBone("line_bone_02", 1)->setPosition(Vector3(1, 0, 0));
    skeleton->setBindingPose();

    Ogre::ManualObject mo("00_line_builder");
    mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
    const float ends[4][3] = {{0, -0.5f, 1}, {1, -0.5f, 1}, {1, 0.5f, 0}, {0, 0.5f, 0}}; // x, y, v
    for (const auto& e : ends)
    {
        mo.position(e[0], e[1], 0);
        mo.normal(Vector3::UNIT_Z);
        mo.textureCoord(e[0], e[2]);
    }
    mo.quad(0, 1, 2, 3);
    mo.quad(3, 2, 1, 0);
    mo.end();
    Ogre::MeshPtr mesh = mo.convertToMesh("00_line.mesh", kGroup);
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    if (!Ogre::MaterialManager::getSingleton().resourceExists("BaseWhite", kGroup))
        Ogre::MaterialManager::getSingleton().create("BaseWhite", kGroup);
    sub->setMaterialName("BaseWhite", kGroup);
    for (unsigned int v = 0; v < 4; ++v)
    {
        Ogre::VertexBoneAssignment assignment;
        assignment.vertexIndex = v;
        assignment.boneIndex = ends[v][0] < 0.5f ? 0 : 1;
        assignment.weight = 1.0f;
        sub->addBoneAssignment(assignment);
    }
    mesh->_notifySkeleton(skeleton);
    mesh->_compileBoneAssignments();
    // The bones carry the bar anywhere on a board that hangs up to 2 m
    // before the line's node: bounds of the bar alone would let the view
    // cull it wherever it went.
    mesh->_setBounds(Ogre::AxisAlignedBox(-100, -100, -200, 100, 100, 10));
    mesh->_setBoundingSphereRadius(230);
    skeletons.exportSkeleton(skeleton.get(), out + "/00_line.skeleton");
    meshes.exportMesh(mesh.get(), out + "/00_line.mesh");
}

/// A prop's move: the bone goes from `from` to `by` over the length and
/// stays there (from == by holds a pose).
void addRigAnimation(const Ogre::SkeletonPtr& skeleton, const std::string& name, float length, const Vector3& from,
                     const Vector3& by, unsigned short bone = 0)
{
    Ogre::Animation* anim = skeleton->createAnimation(name, length);
    Ogre::NodeAnimationTrack* track = anim->createNodeTrack(bone, skeleton->getBone(bone));
    track->createNodeKeyFrame(0.0f)->setTranslate(from);
    track->createNodeKeyFrame(length)->setTranslate(by);
}

/// The bone's turn that points the view (which looks down its -Z, up its +Y)
/// from `from` at `at`, the world's Z up.
Quaternion lookingAt(const Vector3& from, const Vector3& at)
{
    const Vector3 back = (from - at).normalisedCopy();
    Vector3 side = Vector3::UNIT_Z.crossProduct(back);
    if (side.squaredLength() < 1e-6f)
        side = Vector3::UNIT_X;
    side.normalise();
    const Vector3 up = back.crossProduct(side);
    return Quaternion(side, up, back);
}

/// A camera animation, a path of the world: the camera mover plays it on
/// its rig, which it brings back to the origin unturned first, so the bone
/// carries the view where the keys say.  The view flies from `from` looking
/// at `at` to `to` looking at `towards`, easing in and out, after holding
/// still for `hold` seconds (a flight that waits for its subject to set
/// out).
void addCameraPath(const Ogre::SkeletonPtr& skeleton, float length, const Vector3& from, const Vector3& at,
                   const Vector3& to, const Vector3& towards, float hold)
{
    Ogre::Animation* anim = skeleton->createAnimation("a", length);
    Ogre::NodeAnimationTrack* track = anim->createNodeTrack(0, skeleton->getBone(0));
    hold = std::min(std::max(hold, 0.0f), length);
    if (hold > 0.0f)
    {
        Ogre::TransformKeyFrame* frame = track->createNodeKeyFrame(0.0f);
        frame->setTranslate(from);
        frame->setRotation(lookingAt(from, at));
    }
    const int steps = 16;
    for (int i = 0; i <= steps; ++i)
    {
        const float f = static_cast<float>(i) / steps;
        const float eased = 0.5f - 0.5f * std::cos(f * Ogre::Math::PI);
        const Vector3 eye = from + (to - from) * eased;
        const Vector3 target = at + (towards - at) * eased;
        Ogre::TransformKeyFrame* frame = track->createNodeKeyFrame(hold + (length - hold) * f);
        frame->setTranslate(eye);
        frame->setRotation(lookingAt(eye, target));
    }
}

/// One bone of a prop: "<bone>:<parent>:<x,y,z>:<w,d,h>[@<x,y,z>][:<x,y,z>]"
/// (parent the index of an earlier bone or "-" for the root; place relative
/// to the parent and the size of the box that the bone carries, both in the
/// prop's own size: the scene scales the prop; after "@" where the box's
/// middle lies from the bone, when not on it (a cup whose floor hangs below
/// the point the game stacks things from); and the bone's turn, angles in
/// degrees about X, Y and Z, for a bone that a view follows and that
/// carries no bones of its own).
struct PropBone
{
    std::string name;
    int parent = -1;
    Vector3 offset = Vector3::ZERO, size = Vector3::UNIT_SCALE, turn = Vector3::ZERO, boxAt = Vector3::ZERO;
};

/// A bone's box: "<w,d,h>" on the bone, or "<w,d,h>@<x,y,z>" moved off it.
bool parsePropBox(const std::string& spec, PropBone& bone)
{
    const size_t at = spec.find('@');
    if (at != std::string::npos &&
        std::sscanf(spec.c_str() + at + 1, "%f,%f,%f", &bone.boxAt.x, &bone.boxAt.y, &bone.boxAt.z) != 3)
        return false;
    return std::sscanf(spec.substr(0, at).c_str(), "%f,%f,%f", &bone.size.x, &bone.size.y, &bone.size.z) == 3;
}

bool parsePropBone(const std::string& spec, PropBone& bone)
{
    std::vector<std::string> parts;
    std::stringstream in(spec);
    std::string part;
    while (std::getline(in, part, ':'))
        parts.push_back(part);
    if ((parts.size() != 4 && parts.size() != 5) || parts[0].empty())
        return false;
    if (parts.size() == 5 && std::sscanf(parts[4].c_str(), "%f,%f,%f", &bone.turn.x, &bone.turn.y, &bone.turn.z) != 3)
        return false;
    bone.name = parts[0];
    bone.parent = parts[1] == "-" ? -1 : std::atoi(parts[1].c_str());
    return std::sscanf(parts[2].c_str(), "%f,%f,%f", &bone.offset.x, &bone.offset.y, &bone.offset.z) == 3 &&
           parsePropBox(parts[3], bone);
}

/// Gives each sub-mesh's places and normals a vertex buffer of their own,
/// apart from its texture's coordinates: skinning on the processor writes
/// the moved places into a copy of that buffer alone, and coordinates kept
/// in it would be lost there (the face would show one texel of its
/// picture, whatever the scroll).
void keepTexturesThroughSkinning(Ogre::Mesh* mesh)
{
    for (unsigned short s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        Ogre::VertexData* vertices = mesh->getSubMesh(s)->vertexData;
        if (vertices)
            vertices->reorganiseBuffers(vertices->vertexDeclaration->getAutoOrganisedDeclaration(true, false, false));
    }
}

/// A prop whose scripts turn or follow bones of its own: "<name>.skeleton"
/// with the bones in the order given (the first has handle 0, as the rig's
/// one bone, so that the rig's motions move the whole prop) and
/// "<name>.mesh", a box on each bone: all in one sub-mesh, or with parts
/// each bone's box a sub-mesh of its own, in the bones' order.
/// A motion that a prop's own skeleton carries: "motion=<animation>:<seconds>:
/// <x,y,z>[:<from x,y,z>[:<bone>]]", the first bone's move as the rig's (see
/// addRigAnimation), for the scripts that play it by name on the prop itself;
/// or the named bone's, under a first bone that stays where the scene puts
/// the prop (a thing thrown far across the room: the prop's bounds then hold
/// its whole way where the prop stands).  Words of one animation that
/// follow each other are the legs of one way, each from where the one
/// before it ended (a thing that hits someone and goes down with him).
struct PropMotion
{
    std::string name;
    float seconds = 0.0f;
    Vector3 by = Vector3::ZERO, from = Vector3::ZERO;
    std::string bone;
};

bool parsePropMotion(const std::string& spec, PropMotion& motion)
{
    std::vector<std::string> parts;
    std::stringstream in(spec.substr(std::strlen("motion=")));
    std::string part;
    while (std::getline(in, part, ':'))
        parts.push_back(part);
    if (parts.size() < 3 || parts.size() > 5 || parts[0].empty())
        return false;
    motion.name = parts[0];
    if (parts.size() == 5)
        motion.bone = parts[4];
    motion.seconds = static_cast<float>(std::atof(parts[1].c_str()));
    if (motion.seconds <= 0.0f)
        return false;
    if (parts.size() >= 4 &&
        std::sscanf(parts[3].c_str(), "%f,%f,%f", &motion.from.x, &motion.from.y, &motion.from.z) != 3)
        return false;
    return std::sscanf(parts[2].c_str(), "%f,%f,%f", &motion.by.x, &motion.by.y, &motion.by.z) == 3;
}

bool writeProp(const std::string& name, const std::vector<PropBone>& bones, bool parts, const std::string& out,
               Ogre::SkeletonSerializer& skeletons, Ogre::MeshSerializer& meshes,
               const std::vector<PropMotion>& motions = {}, const std::vector<std::string>& materials = {})
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", kGroup, true);
    skeleton->load();
    std::vector<Vector3> places;
    for (size_t i = 0; i < bones.size(); ++i)
    {
        const PropBone& def = bones[i];
        if (def.parent >= static_cast<int>(i))
        {
            std::fprintf(stderr, "chargen: prop %s: bone %s names a later parent\n", name.c_str(), def.name.c_str());
            return false;
        }
        if (def.parent >= 0 && bones[static_cast<size_t>(def.parent)].turn != Vector3::ZERO)
        {
            std::fprintf(stderr, "chargen: prop %s: bone %s hangs on a turned bone\n", name.c_str(), def.name.c_str());
            return false;
        }
        Ogre::Bone* bone = skeleton->createBone(def.name, static_cast<unsigned short>(i));
        bone->setPosition(def.offset);
        Ogre::Matrix3 turn;
        turn.FromEulerAnglesXYZ(Degree(def.turn.x), Degree(def.turn.y), Degree(def.turn.z));
        bone->setOrientation(Quaternion(turn));
        if (def.parent >= 0)
            skeleton->getBone(static_cast<unsigned short>(def.parent))->addChild(bone);
        places.push_back(def.parent >= 0 ? places[static_cast<size_t>(def.parent)] + def.offset : def.offset);
    }
    skeleton->setBindingPose();
    for (size_t m = 0; m < motions.size(); ++m)
    {
        const PropMotion& motion = motions[m];
        const std::string& moved = motion.bone.empty() ? bones.front().name : motion.bone;
        if (!skeleton->hasBone(moved))
        {
            std::fprintf(stderr, "chargen: prop %s: motion %s moves no bone of it (%s)\n", name.c_str(),
                         motion.name.c_str(), moved.c_str());
            return false;
        }
        const unsigned short handle = skeleton->getBone(moved)->getHandle();
        if (!skeleton->hasAnimation(motion.name))
        {
            addRigAnimation(skeleton, motion.name, motion.seconds, motion.from, motion.by, handle);
            continue;
        }
        // A leg of a motion named before: it goes on from where the one
        // before it ended, with the same bone.
        const PropMotion& before = motions[m - 1];
        if (before.name != motion.name || before.bone != motion.bone ||
            before.by.squaredDistance(motion.from) > 1e-4f)
        {
            std::fprintf(stderr, "chargen: prop %s: a leg of motion %s does not go on from the one before it\n",
                         name.c_str(), motion.name.c_str());
            return false;
        }
        Ogre::Animation* anim = skeleton->getAnimation(motion.name);
        const float end = anim->getLength() + motion.seconds;
        anim->setLength(end);
        anim->getNodeTrack(handle)->createNodeKeyFrame(end)->setTranslate(motion.by);
    }

    // One section (sub-mesh) for the whole prop, or one a bone when the
    // scripts colour its parts one by one; each section's vertices count
    // from 0 and each remembers the bone of every vertex.
    Ogre::ManualObject mo(name + "_builder");
    const Vector3 normals[6] = {Vector3::UNIT_X, Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y,
                                Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z, Vector3::NEGATIVE_UNIT_Z};
    std::vector<std::vector<unsigned short>> sectionBones;
    unsigned int count = 0;
    for (size_t i = 0; i < bones.size(); ++i)
    {
        if (i == 0 || parts)
        {
            if (i > 0)
                mo.end();
            mo.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
            sectionBones.emplace_back();
            count = 0;
        }
        // A bone without a box (a still root) adds nothing to draw.
        for (const Vector3& n : normals)
        {
            if (bones[i].size == Vector3::ZERO)
                break;
            const Vector3 u = n.perpendicular(), v = n.crossProduct(u);
            // Each face shows a whole picture, so that a material's texture
            // and its scroll show on the prop.
            const Ogre::Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            int corner = 0;
            for (const Vector3& c : {n - u - v, n + u - v, n + u + v, n - u + v})
            {
                mo.position(places[i] + bones[i].boxAt + c * 0.5f * bones[i].size);
                mo.normal(n);
                mo.textureCoord(uv[corner++]);
                sectionBones.back().push_back(static_cast<unsigned short>(i));
            }
            mo.triangle(count, count + 1, count + 2);
            mo.triangle(count, count + 2, count + 3);
            count += 4;
        }
    }
    mo.end();
    Ogre::MeshPtr mesh = mo.convertToMesh(name + ".mesh", kGroup);
    // A prop that its own motions carry away keeps their places inside its
    // bounds: it is drawn, and found on the screen, wherever they take it.
    const Ogre::AxisAlignedBox rest = mesh->getBounds();
    Ogre::AxisAlignedBox bounds = rest;
    for (const PropMotion& motion : motions)
        for (const Vector3& place : {motion.from, motion.by})
            bounds.merge(Ogre::AxisAlignedBox(rest.getMinimum() + place, rest.getMaximum() + place));
    mesh->_setBounds(bounds, false);
    for (size_t s = 0; s < sectionBones.size(); ++s)
    {
        Ogre::SubMesh* sub = mesh->getSubMesh(static_cast<unsigned short>(s));
        // The mesh file keeps a sub-mesh's material by name; the material is
        // the game's, made here as a stand-in so that the name is taken.
        const std::string material = s < materials.size() ? materials[s] : "BaseWhite";
        if (!Ogre::MaterialManager::getSingleton().resourceExists(material, kGroup))
            Ogre::MaterialManager::getSingleton().create(material, kGroup);
        sub->setMaterialName(material, kGroup);
        for (size_t v = 0; v < sectionBones[s].size(); ++v)
        {
            Ogre::VertexBoneAssignment assignment;
            assignment.vertexIndex = static_cast<unsigned int>(v);
            assignment.boneIndex = sectionBones[s][v];
            assignment.weight = 1.0f;
            sub->addBoneAssignment(assignment);
        }
    }
    mesh->_notifySkeleton(skeleton);
    mesh->_compileBoneAssignments();
    keepTexturesThroughSkinning(mesh.get());
    skeletons.exportSkeleton(skeleton.get(), out + "/" + name + ".skeleton");
    meshes.exportMesh(mesh.get(), out + "/" + name + ".mesh");
    return true;
}

/// A motion played where its scene places the figure: the scripts put the
/// person at the origin and the motion carries the body to the place of the
/// room (from "from" to "at", turned by "turn" degrees about Z), over
/// "length" seconds (0: the motion's own), the motion's swings repeated.
/// A motion that turns on the way ("turnTo" degrees at its end) or leans
/// over (from "tilt" to "tiltTo" degrees about the figure's own Y axis:
/// negative on its back) is one continuous move of the whole body: the
/// root's keys are the way itself, eased, a fall gathering speed as it goes
/// (a figure that lies holds tilt = tiltTo).
AnimDef placedMotion(const AnimDef& base, const Vector3& from, const Vector3& at, float turn, float length,
                     float turnTo, float tilt, float tiltTo)
{
    AnimDef def = base;
    def.length = length > 0.0f ? length : base.length;
    def.tracks.clear();
    const bool falls = turnTo != turn || tilt != 0.0f || tiltTo != 0.0f;
    bool hasRoot = false;
    for (const Track& track : base.tracks)
    {
        if (falls && std::string(track.bone) == "root")
            continue;
        Track repeated{track.bone, {}};
        for (int cycle = 0; cycle * base.length < def.length; ++cycle)
            for (const Key& key : track.keys)
            {
                const float time = key.time + cycle * base.length;
                if (time <= def.length && (cycle == 0 || key.time > 0.0f))
                    repeated.keys.push_back({time, key.axis, key.degrees, key.move});
            }
        hasRoot = hasRoot || std::string(track.bone) == "root";
        def.tracks.push_back(repeated);
    }
    if (falls)
    {
        Track root{"root", {}};
        const int steps = 16;
        for (int i = 0; i <= steps; ++i)
        {
            const float part = static_cast<float>(i) / steps;
            const float eased = 0.5f - 0.5f * std::cos(part * Ogre::Math::PI);
            const Quaternion pose = Quaternion(Degree(turn + (turnTo - turn) * eased), Vector3::UNIT_Z) *
                                    Quaternion(Degree(tilt + (tiltTo - tilt) * part * part), Vector3::UNIT_Y);
            Key key{def.length * part, Vector3::UNIT_Z, 0.0f, from + (at - from) * eased};
            Ogre::Radian angle;
            pose.ToAngleAxis(angle, key.axis);
            key.degrees = angle.valueDegrees();
            root.keys.push_back(key);
        }
        def.tracks.push_back(root);
        return def;
    }
    if (!hasRoot)
        def.tracks.push_back(Track{"root",
                                   {{0.0f, Vector3::UNIT_Z, 0.0f, Vector3::ZERO},
                                    {def.length, Vector3::UNIT_Z, 0.0f, Vector3::ZERO}}});
    const Quaternion facing(Degree(turn), Vector3::UNIT_Z);
    for (Track& track : def.tracks)
        if (std::string(track.bone) == "root")
            for (Key& key : track.keys)
            {
                const float part = def.length > 0.0f ? key.time / def.length : 1.0f;
                key.move = facing * key.move + from + (at - from) * part;
                Ogre::Radian angle;
                (facing * Quaternion(Degree(key.degrees), key.axis)).ToAngleAxis(angle, key.axis);
                key.degrees = angle.valueDegrees();
            }
    return def;
}

/// The motions table: "motion <name> <motion> [<seconds>]" writes
/// "01_guy_<name>.skeleton" whose animation <name> moves as the animation
/// <motion> of the figure (over that many seconds when given);
/// "camera <LL_NN> <seconds> from=x,y,z at=x,y,z [to=.. towards=..]
/// [hold=<seconds>]" writes a camera animation of the rig, a path of the
/// world; "rig
/// <skeleton> <animation> <seconds> <x,y,z> [<from x,y,z>]" a prop's move on
/// the rig; "prop <name> [parts] <bone>..." a prop with bones of its own (see
/// writeProp); "figure <skeleton> <animation> <motion> [at=x,y,z ...]" a
/// motion of the figure in a file of its own, placed in the world when at=
/// is given (placedMotion); "body <mesh> [parts]" the figure on a skeleton
/// of its own.
bool writeTable(const std::string& path, const std::string& out, Ogre::SkeletonSerializer& skeletons,
                Ogre::MeshSerializer& meshes)
{
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in)
    {
        std::fprintf(stderr, "chargen: cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<AnimDef> motions = animations();
    Ogre::SkeletonPtr rig = makeRigSkeleton("00_anim_cam.skeleton");
    // The projector's cut scene rides two more rigs on bones of their own
    // names; they sit on the first bone and move with it.
    for (unsigned short handle : {1, 2})
    {
        char bone[32];
        std::snprintf(bone, sizeof bone, "00_anim_cam_bone%02d", handle);
        rig->getBone(0)->addChild(rig->createBone(bone, handle));
    }
    rig->setBindingPose();
    skeletons.exportSkeleton(rig.get(), out + "/00_anim_cam.skeleton");
    meshes.exportMesh(makeRigMesh(rig, "00_anim_cam.mesh", false).get(), out + "/00_anim_cam.mesh");
    // The props' rig has a skeleton of its own: a skeleton keeps one list of
    // linked animation files for every entity that shares it, and the
    // props' files and the camera's name their animations alike ("a").
    Ogre::SkeletonPtr box = makeRigSkeleton("00_rig_box.skeleton");
    for (unsigned short handle : {1, 2})
    {
        char bone[32];
        std::snprintf(bone, sizeof bone, "00_anim_cam_bone%02d", handle);
        box->getBone(0)->addChild(box->createBone(bone, handle));
    }
    box->setBindingPose();
    skeletons.exportSkeleton(box.get(), out + "/00_rig_box.skeleton");
    meshes.exportMesh(makeRigMesh(box, "00_rig_box.mesh", true).get(), out + "/00_rig_box.mesh");
    bool ok = true;
    char line[1024];
    int lineNo = 0;
    while (std::fgets(line, sizeof line, in))
    {
        ++lineNo;
        if (std::string(line).compare(0, 5, "prop ") == 0)
        {
            std::istringstream words(line);
            std::string word, name, spec;
            words >> word >> name;
            std::vector<PropBone> bones;
            std::vector<PropMotion> motions;
            std::vector<std::string> materials;
            bool parts = false;
            while (words >> spec)
            {
                if (bones.empty() && spec == "parts")
                {
                    parts = true;
                    continue;
                }
                if (spec.compare(0, 10, "materials=") == 0)
                {
                    std::stringstream list(spec.substr(10));
                    std::string material;
                    while (std::getline(list, material, ','))
                        materials.push_back(material);
                    continue;
                }
                if (spec.compare(0, 7, "motion=") == 0)
                {
                    PropMotion motion;
                    if (!parsePropMotion(spec, motion))
                    {
                        std::fprintf(stderr, "chargen: %s:%d: bad motion %s\n", path.c_str(), lineNo, spec.c_str());
                        ok = false;
                        continue;
                    }
                    motions.push_back(motion);
                    continue;
                }
                PropBone bone;
                if (!parsePropBone(spec, bone))
                {
                    std::fprintf(stderr, "chargen: %s:%d: bad bone %s\n", path.c_str(), lineNo, spec.c_str());
                    ok = false;
                    continue;
                }
                bones.push_back(bone);
            }
            if (name.empty() || bones.empty() ||
                !writeProp(name, bones, parts, out, skeletons, meshes, motions, materials))
                ok = false;
            continue;
        }
        char kind[64] = "", name[64] = "", value[64] = "", seconds[32] = "", by[64] = "", from[64] = "";
        if (line[0] == '#' ||
            std::sscanf(line, "%63s %63s %63s %31s %63s %63s", kind, name, value, seconds, by, from) < 1)
            continue;
        if (std::string(kind) == "body")
        {
            // "body <mesh> [parts]": the figure on a skeleton of its own, named
            // like the mesh, whose motions no other person shares (a
            // skeleton keeps one list of linked motions for all its
            // entities, and two people placed alike need their own).
            const std::string mesh = name;
            Ogre::SkeletonPtr own = makeSkeleton(mesh.substr(0, mesh.rfind('.')) + ".skeleton");
            skeletons.exportSkeleton(own.get(), out + "/" + own->getName());
            meshes.exportMesh(makeMesh(own, mesh, std::string(value) == "parts").get(), out + "/" + mesh);
            continue;
        }
        if (std::string(kind) == "rig")
        {
            Vector3 to = Vector3::ZERO, start = Vector3::ZERO;
            std::sscanf(by, "%f,%f,%f", &to.x, &to.y, &to.z);
            std::sscanf(from, "%f,%f,%f", &start.x, &start.y, &start.z);
            Ogre::SkeletonPtr linked = makeRigSkeleton(name);
            addRigAnimation(linked, value, static_cast<float>(std::atof(seconds)), start, to);
            skeletons.exportSkeleton(linked.get(), out + "/" + name);
            continue;
        }
        if (std::string(kind) == "camera")
        {
            const std::string file = std::string("00_anim_cam_") + name + ".skeleton";
            Ogre::SkeletonPtr linked = makeRigSkeleton(file);
            // "from=x,y,z at=x,y,z [to=x,y,z towards=x,y,z]": the path of the
            // world that the scene's camera flies, from a camera place the
            // player may stand at as it starts.
            // "hold=<seconds>": the view stays at its first place that long.
            std::map<std::string, Vector3> places;
            float hold = 0.0f;
            std::istringstream words(line);
            std::string word;
            while (words >> word)
            {
                const size_t eq = word.find('=');
                Vector3 v;
                if (eq != std::string::npos &&
                    std::sscanf(word.c_str() + eq + 1, "%f,%f,%f", &v.x, &v.y, &v.z) == 3)
                    places[word.substr(0, eq)] = v;
                else if (word.compare(0, 5, "hold=") == 0)
                    hold = static_cast<float>(std::atof(word.c_str() + 5));
            }
            if (!places.count("from") || !places.count("at"))
            {
                std::fprintf(stderr, "chargen: %s:%d: camera %s has no path (from= at=)\n", path.c_str(), lineNo,
                             name);
                ok = false;
                continue;
            }
            addCameraPath(linked, static_cast<float>(std::atof(value)), places["from"], places["at"],
                          places.count("to") ? places["to"] : places["from"],
                          places.count("towards") ? places["towards"] : places["at"], hold);
            skeletons.exportSkeleton(linked.get(), out + "/" + file);
            continue;
        }
        // "figure <skeleton> <animation> <motion>": a motion of the figure
        // under a file name of its own (the menu's people).
        const bool figure = std::string(kind) == "figure";
        const std::string baseName = figure ? seconds : value;
        const AnimDef* base = nullptr;
        for (const AnimDef& def : motions)
            if (def.name == baseName)
                base = &def;
        if ((std::string(kind) != "motion" && !figure) || !base)
        {
            std::fprintf(stderr, "chargen: %s:%d: not a motion, figure or camera line\n", path.c_str(), lineNo);
            ok = false;
            continue;
        }
        const std::string file = figure ? std::string(name) : std::string("01_guy_") + name + ".skeleton";
        AnimDef def = *base;
        def.name = figure ? value : name;
        // "motion <name> <motion> <seconds>": the motion slowed or hurried
        // to that length (an act that takes its time in a cut scene).
        const float length = figure ? 0.0f : static_cast<float>(std::atof(seconds));
        if (length > 0.0f)
        {
            const float stretch = length / def.length;
            def.length = length;
            for (Track& track : def.tracks)
                for (Key& key : track.keys)
                    key.time *= stretch;
        }
        // "at=x,y,z [from=x,y,z] [turn=deg[,deg]] [tilt=deg[,deg]] [length=s]": the figure's motion
        // carries it from the origin, where its scene places it, to that place.
        std::map<std::string, std::string> keys;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            if (word.find('=') != std::string::npos)
                keys[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
        if (figure && keys.count("at"))
        {
            Vector3 at, from;
            std::sscanf(keys["at"].c_str(), "%f,%f,%f", &at.x, &at.y, &at.z);
            from = at;
            if (keys.count("from"))
                std::sscanf(keys["from"].c_str(), "%f,%f,%f", &from.x, &from.y, &from.z);
            // "turn=<deg>[,<deg>]": the facing, and where given the facing it
            // turns to on the way; "tilt=<deg>[,<deg>]" how far it leans
            // over, and where given how far by the end (a fall).
            float turn = 0.0f, turnTo = 0.0f, tilt = 0.0f, tiltTo = 0.0f;
            if (std::sscanf(keys["turn"].c_str(), "%f,%f", &turn, &turnTo) < 2)
                turnTo = turn;
            if (std::sscanf(keys["tilt"].c_str(), "%f,%f", &tilt, &tiltTo) < 2)
                tiltTo = tilt;
            def = placedMotion(def, from, at, turn, static_cast<float>(std::atof(keys["length"].c_str())), turnTo,
                               tilt, tiltTo);
        }
        Ogre::SkeletonPtr linked = makeSkeleton(file);
        addAnimation(linked, def);
        skeletons.exportSkeleton(linked.get(), out + "/" + file);
    }
    std::fclose(in);
    return ok;
}

bool makeFolder(const std::string& folder)
{
    std::string path;
    for (size_t i = 0; i <= folder.size(); ++i)
    {
        if (i == folder.size() || folder[i] == '/')
        {
            if (!path.empty())
                mkdir(path.c_str(), 0755);
        }
        if (i < folder.size())
            path += folder[i];
    }
    struct stat info;
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::fprintf(stderr, "usage: chargen <output folder> [<motions table>]\n");
        return 2;
    }
    const std::string out = argv[1];
    if (!makeFolder(out))
    {
        std::fprintf(stderr, "chargen: cannot make folder %s\n", out.c_str());
        return 1;
    }

    Ogre::LogManager* logs = new Ogre::LogManager();
    logs->createLog("chargen.log", true, false, true);
    Ogre::Root* root = new Ogre::Root("", "", "");
    Ogre::DefaultHardwareBufferManager* buffers = new Ogre::DefaultHardwareBufferManager();
    Ogre::MaterialManager::getSingleton().initialise();
    int result = 0;
    try
    {
        Ogre::SkeletonSerializer skeletonWriter;
        Ogre::MeshSerializer meshWriter;

        Ogre::SkeletonPtr bindPose = makeSkeleton("01_guy.skeleton");
        skeletonWriter.exportSkeleton(bindPose.get(), out + "/01_guy.skeleton");
        for (const AnimDef& def : animations())
        {
            if (*def.file == '\0')
                continue; // a base of the table's motions only (the seated ones)
            Ogre::SkeletonPtr linked = makeSkeleton(def.file);
            addAnimation(linked, def);
            skeletonWriter.exportSkeleton(linked.get(), out + "/" + def.file);
        }
        Ogre::MeshPtr mesh = makeMesh(bindPose);
        meshWriter.exportMesh(mesh.get(), out + "/01_guy.mesh");
        Ogre::MeshPtr partsMesh = makeMesh(bindPose, "01_guy_parts.mesh", true);
        meshWriter.exportMesh(partsMesh.get(), out + "/01_guy_parts.mesh");
        writeLine(out, skeletonWriter, meshWriter);
        if (argc == 3 && !writeTable(argv[2], out, skeletonWriter, meshWriter))
            result = 1;
    }
    catch (const Ogre::Exception& e)
    {
        std::fprintf(stderr, "chargen: %s\n", e.getFullDescription().c_str());
        result = 1;
    }
    Ogre::MeshManager::getSingleton().removeAll();
    Ogre::SkeletonManager::getSingleton().removeAll();
    delete root;
    delete buffers;
    delete logs;
    return result;
}
