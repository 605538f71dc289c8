// The meshes of the generated rooms' floors, ceilings and walls under a
// lamp, and the shapes of the story's settings that stand where boxes
// stood.  The fixed-function pipeline lights a mesh at its vertices and
// blends their colours over each triangle: a face shows a lamp that hangs
// near it only where the mesh has vertices near the lamp.  A lamp of the
// rooms lights at full strength within its range, so a face's brightness
// at a point is the cosine of the angle at which the light meets it there;
// the point of a face nearest the lamp meets it square on.  The checks
// read the generated meshes (tools/meshgen) from the built game, scale them
// as the rooms' tables do and light their vertices as OGRE does.
#include "Character.h"
#include "HeadlessEngine.h"
#include "TestSupport.h"

#include <OgreHardwareBuffer.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreStringConverter.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Vertex
{
    Ogre::Vector3 at;
    Ogre::Vector3 normal;
    Ogre::Vector2 uv;
};

/// A mesh's triangles, every sub-mesh's, as three vertices each.
using Triangles = std::vector<std::array<Vertex, 3>>;

/// The elements of one semantic of a vertex data, as three floats each
/// (a texture coordinate's third left zero).
std::vector<Ogre::Vector3> elements(const Ogre::VertexData* data, Ogre::VertexElementSemantic semantic)
{
    std::vector<Ogre::Vector3> out;
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(semantic);
    if (!element)
        return out;
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const size_t stride = buffer->getVertexSize();
    unsigned char* vertex = static_cast<unsigned char*>(lock.pData) + data->vertexStart * stride;
    const int count = Ogre::VertexElement::getTypeCount(element->getType());
    for (size_t i = 0; i < data->vertexCount; ++i, vertex += stride)
    {
        float* f = nullptr;
        element->baseVertexPointerToElement(vertex, &f);
        out.emplace_back(f[0], f[1], count > 2 ? f[2] : 0.0f);
    }
    return out;
}

Triangles readMesh(const std::string& name)
{
    Triangles triangles;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(name, "General");
    for (unsigned s = 0; s < mesh->getNumSubMeshes(); ++s)
    {
        const Ogre::SubMesh* sub = mesh->getSubMesh(s);
        const Ogre::VertexData* data = sub->useSharedVertices ? mesh->sharedVertexData : sub->vertexData;
        const std::vector<Ogre::Vector3> at = elements(data, Ogre::VES_POSITION);
        const std::vector<Ogre::Vector3> normal = elements(data, Ogre::VES_NORMAL);
        const std::vector<Ogre::Vector3> uv = elements(data, Ogre::VES_TEXTURE_COORDINATES);
        EXPECT_TRUE(normal.size() == at.size() && uv.size() == at.size()) << name << " lacks normals or pictures";
        if (normal.size() != at.size() || uv.size() != at.size())
            return triangles;
        const Ogre::IndexData* indices = sub->indexData;
        Ogre::HardwareIndexBufferSharedPtr buffer = indices->indexBuffer;
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
        auto index = [&](size_t i) -> size_t {
            const size_t k = indices->indexStart + i;
            return wide ? static_cast<const Ogre::uint32*>(lock.pData)[k] : static_cast<const Ogre::uint16*>(lock.pData)[k];
        };
        for (size_t i = 0; i + 2 < indices->indexCount; i += 3)
        {
            std::array<Vertex, 3> t;
            for (size_t c = 0; c < 3; ++c)
            {
                const size_t v = index(i + c);
                t[c] = {at[v], normal[v], Ogre::Vector2(uv[v].x, uv[v].y)};
            }
            triangles.push_back(t);
        }
    }
    return triangles;
}

/// The mesh as an entity of a room's table shows it: scaled, its normals
/// turned as the scale turns them.
Triangles scaled(Triangles triangles, const Ogre::Vector3& scale)
{
    for (auto& t : triangles)
        for (Vertex& v : t)
        {
            v.at *= scale;
            v.normal = (v.normal / scale).normalisedCopy();
        }
    return triangles;
}

/// A value of the vertices blended over the triangle of the face facing
/// `normal` that holds point, as the pipeline blends its vertices' colours;
/// false when no triangle of that face holds it.
bool blended(const Triangles& mesh, const Ogre::Vector3& normal, const Ogre::Vector3& point,
             const std::function<Ogre::Vector3(const Vertex&)>& value, Ogre::Vector3& out)
{
    for (const auto& t : mesh)
    {
        if (t[0].normal.dotProduct(normal) < 0.999f)
            continue;
        const Ogre::Vector3 e1 = t[1].at - t[0].at, e2 = t[2].at - t[0].at, p = point - t[0].at;
        if (std::abs(p.dotProduct(normal)) > 0.01f)
            continue;
        const float d11 = e1.dotProduct(e1), d12 = e1.dotProduct(e2), d22 = e2.dotProduct(e2);
        const float d1p = e1.dotProduct(p), d2p = e2.dotProduct(p), det = d11 * d22 - d12 * d12;
        if (det <= 0.0f)
            continue;
        const float b1 = (d22 * d1p - d12 * d2p) / det, b2 = (d11 * d2p - d12 * d1p) / det;
        const float slack = -1e-4f;
        if (b1 < slack || b2 < slack || b1 + b2 > 1.0f - slack)
            continue;
        out = value(t[0]) * (1.0f - b1 - b2) + value(t[1]) * b1 + value(t[2]) * b2;
        return true;
    }
    return false;
}

/// How bright a lamp at `lamp` shows the vertex: the cosine of the angle at
/// which its light meets it, none from behind.
Ogre::Vector3 litBy(const Ogre::Vector3& lamp, const Vertex& v)
{
    const float c = v.normal.dotProduct((lamp - v.at).normalisedCopy());
    return Ogre::Vector3(std::max(0.0f, c), 0, 0);
}

class RoomMeshes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_wall.mesh", "00_floor.mesh", "00_ceiling.mesh",
                                                  "07_step_pyramid.mesh", "07_tent.mesh", "07_barrel.mesh",
                                                  "07_drum.mesh", "07_flag.mesh", "07_bush.mesh", "07_rock.mesh",
                                                  "07_campfire.mesh", "07_altar.mesh", "00_l4f_footprint.mesh",
                                                  "00_l4f_tube.mesh", "00_l4f_tube_green.mesh", "00_l4f_dart.mesh",
                                                  "00_l2h_door.mesh", "00_l3h_door.mesh", "00_l3h_door_x.mesh"})
                         .empty());
        engine = std::make_unique<tq::HeadlessEngine>(dir.file("resources.cfg"));
    }

    tq::TempDir dir;
    std::unique_ptr<tq::HeadlessEngine> engine;
};
} // namespace

// A lamp hung near a floor, under a ceiling or beside a wall of the sizes
// the rooms give them lights the face where it hangs, nearly as brightly as
// the light that meets the face square on there: the face's vertices lie
// within a cell of the lamp.  On the unit box that walls were, the same
// lamp reaches the far corners alone, at a slant.
TEST_F(RoomMeshes, ALampNearAFloorACeilingOrAWallLightsItWhereItHangs)
{
    const struct
    {
        const char* what;
        const char* mesh;
        Ogre::Vector3 scale;
        Ogre::Vector3 lamp;   ///< in the room, the face's middle round the origin
        Ogre::Vector3 facing; ///< the lit face's normal
    } cases[] = {
        {"a room's floor", "00_floor.mesh", {100, 100, 1}, {130, -210, 80}, Ogre::Vector3::UNIT_Z},
        {"a room's ceiling", "00_ceiling.mesh", {1020, 1020, 10}, {-170, 260, -65}, Ogre::Vector3::NEGATIVE_UNIT_Z},
        {"a wall along X, a lamp on it", "00_wall.mesh", {1000, 20, 300}, {120, -50, 40}, Ogre::Vector3::NEGATIVE_UNIT_Y},
        {"a wall along Y, a desk lamp by it", "00_wall.mesh", {20, 1000, 300}, {55, -230, -70}, Ogre::Vector3::UNIT_X},
        {"the longest wall, a fire by it", "00_wall.mesh", {1700, 20, 300}, {-610, 60, -120}, Ogre::Vector3::UNIT_Y},
        {"a short wall", "00_wall.mesh", {300, 20, 300}, {-20, -45, 90}, Ogre::Vector3::NEGATIVE_UNIT_Y},
        {"a piece that stands as a ceiling", "00_wall.mesh", {450, 420, 10}, {30, -70, -65},
         Ogre::Vector3::NEGATIVE_UNIT_Z},
    };
    const Triangles box = readMesh("00_box.mesh");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Triangles mesh = scaled(readMesh(c.mesh), c.scale);
        ASSERT_FALSE(mesh.empty());
        // The point of the lit face nearest the lamp: the floor is a plane
        // through the origin, the others are boxes round it.
        const bool plane = c.mesh == std::string("00_floor.mesh");
        const Ogre::Vector3 face = c.facing * (plane ? 0.0f : 0.5f * c.facing.absDotProduct(c.scale));
        const Ogre::Vector3 foot = c.lamp - c.facing * c.facing.dotProduct(c.lamp - face);
        auto lit = [&](const Vertex& v) { return litBy(c.lamp, v); };
        Ogre::Vector3 shown;
        ASSERT_TRUE(blended(mesh, c.facing, foot, lit, shown)) << "no face under the lamp";
        EXPECT_GE(shown.x, 0.5f) << "the face is lit at a slant where the lamp hangs";
        if (c.mesh == std::string("00_wall.mesh"))
        {
            Ogre::Vector3 before;
            ASSERT_TRUE(blended(scaled(box, c.scale), c.facing, foot, lit, before));
            EXPECT_LT(before.x, 0.3f) << "the unit box was lit there already: the case shows nothing";
        }
    }
}

// The wall keeps the unit box's size, place and picture: every vertex of
// it lies on the box's face of its normal, where the box's picture has the
// same point, so that a wall shows as it did where no lamp is near.
TEST_F(RoomMeshes, TheWallIsTheUnitBoxItsFacesPicturesAsTheBoxs)
{
    const Triangles box = readMesh("00_box.mesh");
    const Triangles wall = readMesh("00_wall.mesh");
    ASSERT_FALSE(wall.empty());
    size_t faces[6] = {};
    for (const auto& t : wall)
        for (const Vertex& v : t)
        {
            Ogre::Vector3 uv;
            ASSERT_TRUE(blended(box, v.normal, v.at, [](const Vertex& b) { return Ogre::Vector3(b.uv.x, b.uv.y, 0); }, uv))
                << "a vertex off the box at " << v.at << " facing " << v.normal;
            EXPECT_NEAR(uv.x, v.uv.x, 1e-4f) << "at " << v.at;
            EXPECT_NEAR(uv.y, v.uv.y, 1e-4f) << "at " << v.at;
            const int axis = std::abs(v.normal.x) > 0.5f ? 0 : std::abs(v.normal.y) > 0.5f ? 1 : 2;
            ++faces[axis * 2 + (v.normal[axis] > 0 ? 1 : 0)];
        }
    for (size_t f : faces)
        EXPECT_GT(f, 0u) << "a face of the box is missing";
}

// The shapes of the story's settings that stand where a box stood (a
// temple, a tent, barrels, a drum, a flag, bushes, stones, fires, an altar)
// fill the unit box as the box did, from its floor: a row's place stays
// their middle and its scale their size, so nothing of them reaches into
// the walks and views round the box, and none floats over the ground or
// sinks into it.
TEST_F(RoomMeshes, TheSettingsShapesInABoxsPlaceFillItsUnitBoxFromItsFloor)
{
    for (const char* name : {"07_step_pyramid.mesh", "07_tent.mesh", "07_barrel.mesh", "07_drum.mesh", "07_flag.mesh",
                             "07_bush.mesh", "07_rock.mesh", "07_campfire.mesh", "07_altar.mesh"})
    {
        SCOPED_TRACE(name);
        const Triangles mesh = readMesh(name);
        ASSERT_FALSE(mesh.empty());
        Ogre::Vector3 low(1e9f), high(-1e9f);
        for (const auto& t : mesh)
            for (const Vertex& v : t)
            {
                low.makeFloor(v.at);
                high.makeCeil(v.at);
            }
        const float hair = 1e-3f;
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(low[axis], -0.5f - hair) << "reaches out of the box, axis " << axis;
            EXPECT_LE(high[axis], 0.5f + hair) << "reaches out of the box, axis " << axis;
            // A flag's folds and a stone's rough sides fill less of it.
            EXPECT_GE(high[axis] - low[axis], axis == 1 && name == std::string("07_flag.mesh") ? 0.3f : 0.75f)
                << "fills too little of the box, axis " << axis;
        }
        EXPECT_NEAR(low.z, -0.5f, hair) << "does not stand on the box's floor";
    }
}

// The cellars' footprints, test tubes and darts lie on the ground at the
// size of the things (their rows scale them up a little from there), and
// every face of them looks out: a triangle wound against its normal is
// dropped by the pipeline where the player looks at its face, and the thing
// shows a hole.
TEST_F(RoomMeshes, TheCellarsFindsLieOnTheGroundAtTheirSizeAndShowEveryFaceFromOutside)
{
    const struct
    {
        const char* name;
        Ogre::Vector3 size;
    } finds[] = {{"00_l4f_footprint.mesh", {28.0f, 10.2f, 0.3f}},
                 {"00_l4f_tube.mesh", {16.3f, 2.1f, 2.1f}},
                 {"00_l4f_tube_green.mesh", {16.3f, 2.1f, 2.1f}},
                 {"00_l4f_dart.mesh", {16.0f, 4.4f, 4.4f}}};
    for (const auto& find : finds)
    {
        SCOPED_TRACE(find.name);
        const Triangles mesh = readMesh(find.name);
        ASSERT_FALSE(mesh.empty());
        Ogre::Vector3 low(1e9f), high(-1e9f);
        int inward = 0;
        for (const auto& t : mesh)
        {
            for (const Vertex& v : t)
            {
                low.makeFloor(v.at);
                high.makeCeil(v.at);
            }
            const Ogre::Vector3 face = (t[1].at - t[0].at).crossProduct(t[2].at - t[0].at);
            if (face.squaredLength() > 1e-10f && face.dotProduct(t[0].normal + t[1].normal + t[2].normal) <= 0.0f)
                ++inward;
        }
        EXPECT_NEAR(low.z, 0.0f, 1e-3f) << "does not lie on the ground";
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(high[axis] - low[axis], find.size[axis], 0.1f) << "axis " << axis;
        EXPECT_EQ(inward, 0) << "of " << mesh.size() << " triangles face inwards";
    }
}

// A cupboard's door, of the professor's house or the manor, is solid to its
// faces across its whole breadth and height: a row that makes it deep (a
// cabinet's door block) hides behind its face what stands in the block,
// where a panel sunk between its rails would show it through the hollow.
// Looked at square on, the first face that each line of sight meets, over a
// grid across the door, lies on the door's face or before it (its knob).
TEST_F(RoomMeshes, ACupboardDoorIsSolidToItsFacesSoThatADeepDoorHidesWhatStandsInIt)
{
    const struct
    {
        const char* name;
        Ogre::Vector3 facing; ///< the normal of one of its faces
    } doors[] = {{"00_l2h_door.mesh", Ogre::Vector3::NEGATIVE_UNIT_Y},
                 {"00_l3h_door.mesh", Ogre::Vector3::NEGATIVE_UNIT_Y},
                 {"00_l3h_door.mesh", Ogre::Vector3::UNIT_Y},
                 {"00_l3h_door_x.mesh", Ogre::Vector3::UNIT_X},
                 {"00_l3h_door_x.mesh", Ogre::Vector3::NEGATIVE_UNIT_X}};
    for (const auto& door : doors)
    {
        SCOPED_TRACE(std::string(door.name) + ", its face towards " + Ogre::StringConverter::toString(door.facing));
        const Triangles mesh = readMesh(door.name);
        ASSERT_FALSE(mesh.empty());
        const Ogre::Vector3 along = -door.facing, u = along.perpendicular(), v = along.crossProduct(u);
        int hollow = 0;
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j)
            {
                // From before the face, over the door but a hair within its edges.
                const Ogre::Vector3 from = door.facing * 2.0f + u * (-0.49f + 0.049f * static_cast<float>(i)) +
                                           v * (-0.49f + 0.049f * static_cast<float>(j));
                float nearest = 1e9f;
                for (const auto& t : mesh)
                {
                    // The pipeline draws a triangle only from the side its face looks to.
                    const Ogre::Vector3 e1 = t[1].at - t[0].at, e2 = t[2].at - t[0].at, n = e1.crossProduct(e2);
                    if (n.dotProduct(along) >= 0.0f)
                        continue;
                    const Ogre::Vector3 p = along.crossProduct(e2);
                    const float det = e1.dotProduct(p);
                    const Ogre::Vector3 s = from - t[0].at, q = s.crossProduct(e1);
                    const float a = s.dotProduct(p) / det, b = along.dotProduct(q) / det;
                    if (a < 0.0f || b < 0.0f || a + b > 1.0f)
                        continue;
                    nearest = std::min(nearest, e2.dotProduct(q) / det);
                }
                // The face lies 1.5 along the line of sight from its start.
                if (nearest > 1.5f + 1e-3f)
                    ++hollow;
            }
        EXPECT_EQ(hollow, 0) << "of 441 lines of sight pass the door's face";
    }
}
