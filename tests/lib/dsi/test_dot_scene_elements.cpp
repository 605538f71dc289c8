// The elements attached to a .scene node: entities with their buffer usages,
// 2D rectangles, lights, cameras, billboard sets, particle systems, ribbon
// trails and overlays, on the headless engine.
#include "SceneTestSupport.h"

#include "Object.h"
#include "dsi/dotSceneLoaderImpl-0.2.0.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshSerializer.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRectangle2D.h>
#include <OgreRibbonTrail.h>
#include <OgreRoot.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <tinyxml.h>

#include <cmath>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{
// Fixture for the tests below: each test starts from the base scene fixture with a box mesh named
// box.mesh already registered, so a node can refer to it by meshFile or by its own name.
class SceneElements : public tq::SceneTest
{
protected:
    void SetUp() override
    {
        tq::SceneTest::SetUp();
        // Made after the base SetUp so the mesh lands in the freshly prepared resources; every
        // SceneElements test and SceneEffects test can count on box.mesh existing.
        tq::makeBoxMesh("box.mesh");
    }
    // Looks the entity up by name in the scene manager; the loader names an entity after its node,
    // so a node's name is what to pass. Tests that expect no entity use hasEntity instead of this
    // lookup.
    Ogre::Entity* entity(const std::string& name) { return gApp.mSceneMgr->getEntity(name); }
    // The loader sets a CObject as each node's listener; the dynamic_cast gives null if the
    // listener is of another type.
    CObject* objectOf(const std::string& name) { return dynamic_cast<CObject*>(node(name)->getListener()); }
};

// ---------------------------------------------------------------------------
// Entities

TEST_F(SceneElements, EntityTakesTheNodesNameAndItsSettings)
{
    // A material named "00_empty" on the box's first submesh lets the test see the loader hide
    // such submeshes on a pickable entity.
    Ogre::MaterialManager::getSingleton().create("00_empty", "General");
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("box.mesh");
    mesh->getSubMesh(0)->setMaterialName("00_empty");
    // The first entity has no meshFile, so the node's name "box.mesh" serves as both the mesh and
    // the entity's name, while name="label" only shows up in the progress text. selectable="true"
    // makes the object pickable and selectable="yes" does not.
    load(nodes("<node name=\"box.mesh\"><entity name=\"label\" castShadow=\"true\" renderQueue=\"60\" "
               "visibleFlag=\"4\" selectable=\"true\"/></node>"
               "<node name=\"plain\"><entity meshFile=\"box.mesh\" castShadow=\"false\" material=\"BaseWhite\" "
               "selectable=\"yes\"/></node>"));
    Ogre::Entity* a = entity("box.mesh");
    EXPECT_EQ(a->getMesh()->getName(), "box.mesh");
    EXPECT_EQ(a->getParentSceneNode(), node("box.mesh"));
    EXPECT_TRUE(a->getCastShadows());
    EXPECT_EQ(a->getRenderQueueGroup(), 60);
    EXPECT_EQ(a->getVisibilityFlags(), 4u);
    // The query flag is 1 although the XML sets none.
    EXPECT_EQ(a->getQueryFlags(), 1u);
    EXPECT_FALSE(a->getSubEntity(0)->isVisible()); // "00_empty" parts of a pickable object hide
    CObject* objectA = objectOf("box.mesh");
    EXPECT_TRUE(objectA->mPickable);
    EXPECT_EQ(objectA->mEntity, a);
    // The entity carries its game object in its user bindings, so a query hit on the entity leads
    // back to the same CObject the node's listener holds.
    EXPECT_EQ(Ogre::any_cast<CObject*>(a->getUserObjectBindings().getUserAny()), objectA);
    // The progress callback receives the entity's XML name, not the node name the entity is
    // created under.
    EXPECT_NE(std::find(progress.texts.begin(), progress.texts.end(), "parsing entity 'label'"), progress.texts.end());

    Ogre::Entity* b = entity("plain");
    EXPECT_FALSE(b->getCastShadows());
    EXPECT_EQ(b->getSubEntity(0)->getMaterialName(), "BaseWhite");
    // Only the exact word "true" counts as selectable; "yes" leaves the object not pickable.
    EXPECT_FALSE(objectOf("plain")->mPickable);
}

TEST_F(SceneElements, EntitiesOfSeveralMeshesEachGetTheirOwn)
{
    // Entities of the same mesh one after the other share its lookup; a
    // change of mesh, a missing mesh or an included file in between must
    // not hand the next entity the wrong one.
    tq::makeBoxMesh("small.mesh", 0.5f);
    write("inner.scene", nodes("<node name=\"inner\"><entity meshFile=\"small.mesh\"/></node>"));
    load("<scene formatVersion=\"0.2.0\"><includes><include name=\"inner.scene\"/></includes><nodes>"
         "<node name=\"a\"><entity meshFile=\"box.mesh\"/></node>"
         "<node name=\"b\"><entity meshFile=\"box.mesh\"/></node>"
         "<node name=\"c\"><entity meshFile=\"small.mesh\"/></node>"
         "<node name=\"d\"><entity meshFile=\"missing.mesh\"/></node>"
         "<node name=\"e\"><entity meshFile=\"box.mesh\"/></node>"
         "<node name=\"small.mesh\"><entity/></node></nodes></scene>");
    // Node "d" is left out because its mesh is missing; the last case has no meshFile and falls
    // back to its node name "small.mesh", right after "e" used box.mesh.
    const std::pair<const char*, const char*> cases[] = {
        {"inner", "small.mesh"}, {"a", "box.mesh"}, {"b", "box.mesh"},
        {"c", "small.mesh"},     {"e", "box.mesh"}, {"small.mesh", "small.mesh"},
    };
    for (const auto& c : cases)
    {
        // ASSERT stops this test on a missing entity, because entity() would otherwise be asked
        // for a name the scene manager does not know.
        ASSERT_TRUE(gApp.mSceneMgr->hasEntity(c.first)) << c.first;
        EXPECT_EQ(entity(c.first)->getMesh()->getName(), c.second) << c.first;
        EXPECT_EQ(entity(c.first)->getParentSceneNode(), node(c.first)) << c.first;
    }
    EXPECT_FALSE(gApp.mSceneMgr->hasEntity("d"));
}

TEST_F(SceneElements, MissingMeshIsLoggedAndTheLoadGoesOn)
{
    // A node after the broken entity checks that one failed mesh does not end the load.
    load(nodes("<node name=\"n\"><entity name=\"e\" meshFile=\"missing.mesh\"/></node><node name=\"after\"/>"));
    // Two errors are expected: one naming the mesh file and one naming the entity from the XML,
    // which points the reader back to the .scene.
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->entity 'missing.mesh' failed to load"));
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->entity 'e' failed to load, check the .scene"));
    EXPECT_FALSE(gApp.mSceneMgr->hasEntity("n"));
    // The node and its game object still exist; only the entity pointer stays null.
    EXPECT_EQ(objectOf("n")->mEntity, nullptr);
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("after"));
}

TEST_F(SceneElements, BoundsBoxIsHalfExtentsAroundTheCentre)
{
    // Worked example: centre (1,0,0) and half extents 2, 3 and 4 (the -3 taken as 3) give a
    // minimum of (1-2, 0-3, 0-4) = (-1,-3,-4) and a maximum of (1+2, 0+3, 0+4) = (3,3,4). The
    // bounds are set on the shared mesh, which is why the check reads them from the mesh manager.
    load(nodes("<node name=\"n\"><bbcenter x=\"1\" y=\"0\" z=\"0\"/><bbsize x=\"2\" y=\"-3\" z=\"4\"/>"
               "<entity meshFile=\"box.mesh\"/></node>"));
    // A negative half extent counts as its size.
    const Ogre::AxisAlignedBox& box = Ogre::MeshManager::getSingleton().getByName("box.mesh")->getBounds();
    // The 0.5 tolerance allows for any padding added to the mesh bounds.
    EXPECT_TRUE(box.getMinimum().positionEquals(Ogre::Vector3(-1, -3, -4), 0.5f)) << box;
    EXPECT_TRUE(box.getMaximum().positionEquals(Ogre::Vector3(3, 3, 4), 0.5f)) << box;
}

// "big" scales by 1e8 and stays as written, while its child "bigger" adds 1e30 on top and is
// reset. "boxed" adds a 3e38 centre to a 3e38 half extent, and "beyond" adds its 9e8 to the 9e8
// position given at the nodes level.
TEST_F(SceneElements, TransformsAndBoundsBeyondReachAreRefused)
{
    // Each would give OGRE an infinite or not-a-number box, which aborts it.
    load(nodes("<node name=\"far\"><position x=\"1e38\" y=\"0\" z=\"0\"/><entity meshFile=\"box.mesh\"/></node>"
               "<node name=\"big\"><scale x=\"1e8\" y=\"1\" z=\"1\"/>"
               "<node name=\"bigger\"><scale x=\"1e30\" y=\"1\" z=\"1\"/><entity meshFile=\"box.mesh\"/></node></node>"
               "<node name=\"boxed\"><bbcenter x=\"3e38\" y=\"0\" z=\"0\"/><bbsize x=\"3e38\" y=\"1\" z=\"1\"/>"
               "<entity meshFile=\"box.mesh\"/></node>"
               // Within reach of its parent, out of reach of the world.
               "<position x=\"9e8\" y=\"0\" z=\"0\"/>"
               "<node name=\"beyond\"><position x=\"9e8\" y=\"0\" z=\"0\"/><entity meshFile=\"box.mesh\"/></node>"));
    // Each case pairs a node with the exact warning the loader must log for it.
    const struct
    {
        const char* node;
        const char* warning;
    } cases[] = {
        {"far", "dsi::WARNING->node 'far': position, rotation or scale out of range, the node keeps its parent's place"},
        {"bigger",
         "dsi::WARNING->node 'bigger': position, rotation or scale out of range, the node keeps its parent's place"},
        {"boxed", "dsi::WARNING->node 'boxed': bounding box out of range, the mesh keeps its own"},
        {"beyond",
         "dsi::WARNING->node 'beyond': position, rotation or scale out of range, the node keeps its parent's place"},
    };
    // Forces world transforms and bounds to be derived now; without it _getWorldAABB would return
    // whatever the nodes held before any update, and the finiteness checks would prove nothing.
    gApp.mSceneMgr->getRootSceneNode()->_update(true, false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.node);
        EXPECT_TRUE(ogreLog->has(c.warning));
        const Ogre::AxisAlignedBox& box = node(c.node)->_getWorldAABB();
        // Only x is checked, because every offending value in the XML is on the x axis.
        EXPECT_TRUE(std::isfinite(box.getMaximum().x) && std::isfinite(box.getMinimum().x)) << box;
    }
    // Within reach stays as written: only the child that overflows is reset.
    EXPECT_EQ(node("big")->getScale().x, 1e8f);
    // A reset node falls back to unit scale and, for "beyond", zero position, so it sits where its
    // parent is.
    EXPECT_EQ(node("bigger")->getScale(), Ogre::Vector3::UNIT_SCALE);
    EXPECT_EQ(node("beyond")->getPosition(), Ogre::Vector3::ZERO);
}

TEST_F(SceneElements, RibbonTrailsChangeOverTimeWithoutARenderSystem)
{
    // Runs on the plain fixture with no render system, so the width and colour change must be
    // stored even though nothing is drawn.
    load(nodes("<node name=\"n\"><ribbonTrail name=\"trail\" width_change=\"0.5\">"
               "<color_change r=\"0.5\" g=\"0.5\" b=\"0.5\" a=\"0.5\"/></ribbonTrail></node>"));
    Ogre::RibbonTrail* trail = static_cast<Ogre::RibbonTrail*>(gApp.mSceneMgr->getRibbonTrail("trail"));
    // Index 0 is the trail's first chain, the only one these attributes set.
    EXPECT_EQ(trail->getWidthChange(0), 0.5f);
    EXPECT_EQ(trail->getColourChange(0), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f));
}

// Checks parseBufferUsage on its own, from a bare element with no scene around it.
TEST(SceneBufferUsage, WordsAndShadowFlag)
{
    struct Case
    {
        const char* xml;
        Ogre::HardwareBuffer::Usage usage;
        bool shadowed;
    };
    // The rules these cases show: an absent usage, or one the parser does not know such as "fast",
    // gives static write-only. An absent useShadow gives a shadowed buffer, and any value other
    // than lowercase "true", such as "TRUE" or "false", gives none. The element name, vertex or
    // index, does not change the result.
    const Case cases[] = {
        {"<vertexBuffer/>", Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true},
        {"<vertexBuffer usage=\"dynamic\" useShadow=\"false\"/>", Ogre::HardwareBuffer::HBU_DYNAMIC, false},
        {"<indexBuffer usage=\"static\" useShadow=\"TRUE\"/>", Ogre::HardwareBuffer::HBU_STATIC, false},
        {"<indexBuffer usage=\"writeOnly\"/>", Ogre::HardwareBuffer::HBU_WRITE_ONLY, true},
        {"<indexBuffer usage=\"dynamicWriteOnly\"/>", Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, true},
        {"<indexBuffer usage=\"fast\"/>", Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true},
    };
    for (const Case& c : cases)
    {
        TiXmlDocument document;
        document.Parse(c.xml);
        // The parser returns a new description that the caller owns; the unique_ptr deletes it
        // after each case.
        std::unique_ptr<dsi::bufferUsageDesc> desc(dsi::dotSceneLoaderImpl020::parseBufferUsage(document.RootElement()));
        EXPECT_EQ(desc->usage, c.usage) << c.xml;
        EXPECT_EQ(desc->shadowed, c.shadowed) << c.xml;
    }
}

TEST_F(SceneElements, BufferUsagesReachTheMeshFile)
{
    // A real mesh file is needed because the usages only take effect when the loader reads a mesh
    // from disk; box.mesh lives only in memory.
    ASSERT_EQ(system("mkdir meshes"), 0);
    Ogre::MeshSerializer().exportMesh(Ogre::MeshManager::getSingleton().getByName("box.mesh").get(),
                                      dir.file("meshes/filed.mesh"));
    // The new folder is added to the General group so the loader can find filed.mesh by its bare
    // name.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("meshes"), "FileSystem", "General");
    load(nodes("<node name=\"n\"><entity meshFile=\"filed.mesh\"><indexBuffer usage=\"dynamic\" useShadow=\"false\"/>"
               "</entity></node>"));
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("filed.mesh");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->getIndexBufferUsage(), Ogre::HardwareBuffer::HBU_DYNAMIC);
    // useShadow="false" turns shadowing off for the index buffer only.
    EXPECT_FALSE(mesh->isIndexBufferShadowed());
    // The missing vertexBuffer element gets the default description.
    EXPECT_EQ(mesh->getVertexBufferUsage(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    EXPECT_TRUE(mesh->isVertexBufferShadowed());
}

// ---------------------------------------------------------------------------
// 2D rectangles

// The rectangle's four corner positions, as the vertex buffer holds them.
std::vector<float> cornersOf(Ogre::Rectangle2D* rect)
{
    // Reads back all the floats of the buffer that holds the positions. With four corners of x, y
    // and z this is 12 values, in OGRE's corner order.
    Ogre::RenderOperation op;
    rect->getRenderOperation(op);
    const Ogre::VertexElement* element =
        op.vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    // The buffer is the one bound at the position element's source index, which could differ from
    // source 0.
    Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(element->getSource());
    std::vector<float> values(buffer->getSizeInBytes() / sizeof(float));
    buffer->readData(0, buffer->getSizeInBytes(), values.data());
    return values;
}

TEST_F(SceneElements, RectanglesCoverTheirPartOfTheScreen)
{
    // r1 uses pixel attributes: 0,0 to 1024x768 spans the whole screen, -1..1 on both axes. r2
    // uses fractions: left = 0.5*2-1 = 0, top = 1-0.5*2 = 0, right = (0.5+0.5)*2-1 = 1, bottom =
    // 1-(0.5+0.5)*2 = -1. r3 lacks sy.
    load(nodes("<node name=\"full\"><rect2d name=\"r1\" px=\"0\" py=\"0\" spx=\"1024\" spy=\"768\" selectable=\"true\" "
               "material=\"BaseWhite\" renderQueue=\"90\"/></node>"
               "<node name=\"half\"><rect2d name=\"r2\" x=\"0.5\" y=\"0.5\" sx=\"0.5\" sy=\"0.5\"/></node>"
               "<node name=\"partial\"><rect2d name=\"r3\" x=\"0.5\" y=\"0.5\" sx=\"0.5\"/></node>"));
    auto rect = [&](const char* name) {
        // Rectangles are created through the "dsiRect2d" movable object type, so they are looked
        // up under that type name and not as entities.
        return static_cast<Ogre::Rectangle2D*>(gApp.mSceneMgr->getMovableObject(name, "dsiRect2d"));
    };
    // Corners in the order OGRE keeps them: top left, bottom left, top right,
    // bottom right (x, y, z each).
    EXPECT_EQ(cornersOf(rect("r1")), (std::vector<float>{-1, 1, -1, -1, -1, -1, 1, 1, -1, 1, -1, -1}));
    EXPECT_EQ(cornersOf(rect("r2")), (std::vector<float>{0, 0, -1, 0, -1, -1, 1, 0, -1, 1, -1, -1}));
    // With any of x, y, sx and sy missing, the loader keeps the default full-screen corners.
    EXPECT_EQ(cornersOf(rect("r3")), cornersOf(rect("r1"))); // an incomplete set keeps the full screen
    // An infinite box keeps the rectangle from ever being culled, wherever its node is.
    EXPECT_TRUE(rect("r1")->getBoundingBox().isInfinite());
    EXPECT_EQ(rect("r1")->getRenderQueueGroup(), 90);
    EXPECT_EQ(rect("r1")->getQueryFlags(), 1u);
    EXPECT_TRUE(objectOf("full")->mPickable);
    EXPECT_FALSE(objectOf("half")->mPickable);
    EXPECT_EQ(Ogre::any_cast<CObject*>(static_cast<Ogre::MovableObject*>(rect("r2"))->getUserObjectBindings().getUserAny()),
              objectOf("half"));
    // The progress text for rectangles uses the same "parsing entity" wording as for entities.
    EXPECT_NE(std::find(progress.texts.begin(), progress.texts.end(), "parsing entity 'r2'"), progress.texts.end());
    // The scene manager destroys them with the scene.
    gApp.mSceneMgr->clearScene();
    // The rectangles belong to the scene manager, so clearScene removes them and no other cleanup
    // is needed.
    EXPECT_FALSE(gApp.mSceneMgr->hasMovableObject("r1", "dsiRect2d"));
}

// ---------------------------------------------------------------------------
// Lights and cameras

TEST_F(SceneElements, LightTypesAndSettings)
{
    struct Case
    {
        const char* type;
        Ogre::Light::LightTypes expected;
    };
    // "targetDirectional" and "targetSpot" map to the same OGRE types as their plain forms, and an
    // unknown type such as "laser" gives a point light.
    const Case cases[] = {{"point", Ogre::Light::LT_POINT},
                          {"directional", Ogre::Light::LT_DIRECTIONAL},
                          {"targetDirectional", Ogre::Light::LT_DIRECTIONAL},
                          {"spot", Ogre::Light::LT_SPOTLIGHT},
                          {"targetSpot", Ogre::Light::LT_SPOTLIGHT},
                          {"laser", Ogre::Light::LT_POINT}};
    std::string text;
    int i = 0;
    for (const Case& c : cases)
    {
        // Lights are named l0, l1 and so on, in case order, so the second loop can rebuild each
        // name with the same counter.
        text += "<node name=\"n" + std::to_string(i) + "\"><light name=\"l" + std::to_string(i) + "\" type=\"" +
                c.type + "\"/></node>";
        ++i;
    }
    // visible="no" leaves the spot visible, since only "false" hides a light, as "dark" shows.
    text += "<node name=\"full\"><light name=\"spot\" type=\"spot\" visible=\"no\" castShadows=\"true\" visibleFlag=\"2\">"
            "<colourDiffuse r=\"1\" g=\"0\" b=\"0\"/><colourSpecular r=\"0\" g=\"1\" b=\"0\"/>"
            "<lightAttenuation range=\"100\" constant=\"1\" linear=\"0.5\" quadratic=\"0.25\"/>"
            "<lightRange inner=\"30\" outer=\"40\" falloff=\"1\"/>"
            "<normal x=\"0\" y=\"0\" z=\"-1\"/><position x=\"1\" y=\"2\" z=\"3\"/></light>"
            "<light name=\"dark\" visible=\"false\"/></node>";
    load(nodes(text));
    i = 0;
    for (const Case& c : cases)
        EXPECT_EQ(gApp.mSceneMgr->getLight("l" + std::to_string(i++))->getType(), c.expected) << c.type;
    Ogre::Light* spot = gApp.mSceneMgr->getLight("spot");
    // "no" is not "false", so the spot stays visible.
    EXPECT_TRUE(spot->getVisible());
    EXPECT_TRUE(spot->getCastShadows());
    EXPECT_EQ(spot->getVisibilityFlags(), 2u);
    EXPECT_EQ(spot->getDiffuseColour(), Ogre::ColourValue::Red);
    EXPECT_EQ(spot->getSpecularColour(), Ogre::ColourValue::Green);
    EXPECT_EQ(spot->getAttenuationRange(), 100.0f);
    // The quadratic term is stored as 0.25; the inner and outer angles are read in degrees.
    EXPECT_EQ(spot->getAttenuationQuadric(), 0.25f);
    EXPECT_NEAR(Ogre::Degree(spot->getSpotlightInnerAngle()).valueDegrees(), 30.0f, 1e-3f);
    EXPECT_NEAR(Ogre::Degree(spot->getSpotlightOuterAngle()).valueDegrees(), 40.0f, 1e-3f);
    EXPECT_EQ(spot->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(spot->getParentSceneNode(), node("full"));
    EXPECT_FALSE(gApp.mSceneMgr->getLight("dark")->getVisible());
    // With no castShadows attribute a light does not cast shadows.
    EXPECT_FALSE(gApp.mSceneMgr->getLight("l0")->getCastShadows());
}

TEST_F(SceneElements, CameraProjectionFieldOfViewAndClipping)
{
    // "ortho" has no projectionType and comes out orthographic. "bad" gives distances OGRE would
    // refuse, near -1 and far -5.
    load(nodes("<node name=\"n\"><camera name=\"ortho\"/>"
               "<camera name=\"persp\" projectionType=\"perspective\" fov=\"60\" aspectRatio=\"2\" visibleFlag=\"8\">"
               "<clipping near=\"0.5\" far=\"0\"/><position x=\"1\" y=\"0\" z=\"0\"/></camera>"
               "<camera name=\"bad\" projectionType=\"perspective\"><clipping near=\"-1\" far=\"-5\"/></camera></node>"));
    EXPECT_EQ(gApp.mSceneMgr->getCamera("ortho")->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    Ogre::Camera* persp = gApp.mSceneMgr->getCamera("persp");
    EXPECT_EQ(persp->getProjectionType(), Ogre::PT_PERSPECTIVE);
    // The loader turns fov="60" into a vertical field of view of 63 degrees.
    EXPECT_NEAR(Ogre::Degree(persp->getFOVy()).valueDegrees(), 63.0f, 1e-3f);
    EXPECT_EQ(persp->getAspectRatio(), 2.0f);
    EXPECT_EQ(persp->getNearClipDistance(), 0.5f);
    EXPECT_EQ(persp->getFarClipDistance(), 100000.0f); // OGRE's default stays for 0
    EXPECT_EQ(persp->getVisibilityFlags(), 8u);
    EXPECT_EQ(persp->getPosition(), Ogre::Vector3(1, 0, 0));
    EXPECT_EQ(persp->getParentSceneNode(), node("n"));
    EXPECT_NE(std::find(progress.texts.begin(), progress.texts.end(), "parsing clipping"), progress.texts.end());
    // Distances OGRE refuses are warned about and left alone.
    EXPECT_GT(gApp.mSceneMgr->getCamera("bad")->getNearClipDistance(), 0.0f);
    // Two warnings for "bad", one for each refused clip distance.
    EXPECT_EQ(ogreLog->starting("dsi::WARNING->camera 'bad'").size(), 2u);
}

TEST_F(SceneElements, RenderTexturesNeedANameAndARenderSystem)
{
    // The first rtt has no name and is skipped with an error. The second is named but cannot be
    // built on the headless engine.
    load(nodes("<node name=\"n\"><camera name=\"c\"><rtt x=\"64\" y=\"64\"/><rtt name=\"view\" x=\"64\" y=\"64\"/>"
               "</camera></node>"));
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->camera 'c': rtt without a name, will skip it..."));
    // This error goes through the program's own log and not OGRE's, hence Log::captured.
    EXPECT_NE(Log::captured().find("\nERROR: Can't create RTT view, no render system"), std::string::npos);
    // A failed render texture does not cost the camera itself.
    EXPECT_TRUE(gApp.mSceneMgr->hasCamera("c"));
}

// ---------------------------------------------------------------------------
// Billboard sets

TEST_F(SceneElements, BillboardSetTypesOriginsAndBillboards)
{
    // s1 has a single-blank origin, a billboard with its own size, colour and rotation, a
    // billboard with width only, and an unknown <junk> child. s2 names a material that does not
    // exist. s3 has a type the loader does not know.
    load(nodes("<node name=\"n\">"
               "<billboardSet name=\"s1\" type=\"orientedSelf\" origin=\" \" width=\"3\" height=\"4\" show=\"false\">"
               "<billboard name=\"b1\" width=\"1\" height=\"2\"><position x=\"1\" y=\"2\" z=\"3\"/>"
               "<colourDiffuse r=\"0\" g=\"0\" b=\"1\"/><rotation qw=\"90\" qx=\"0\" qy=\"0\" qz=\"0\"/></billboard>"
               "<billboard name=\"b2\" width=\"5\"/><junk/></billboardSet>"
               "<billboardSet name=\"s2\" origin=\"bottomCenter\" material=\"nothing_here\"/>"
               "<billboardSet name=\"s3\" type=\"flat\"><billboard/></billboardSet></node>"));
    Ogre::BillboardSet* s1 = gApp.mSceneMgr->getBillboardSet("s1");
    EXPECT_EQ(s1->getBillboardType(), Ogre::BBT_ORIENTED_SELF);
    // The single blank origin reads as bottom centre.
    EXPECT_EQ(s1->getBillboardOrigin(), Ogre::BBO_BOTTOM_CENTER);
    EXPECT_EQ(s1->getDefaultWidth(), 3.0f);
    EXPECT_FALSE(s1->getVisible());
    ASSERT_EQ(s1->getNumBillboards(), 2);
    Ogre::Billboard* b1 = s1->getBillboard(0);
    EXPECT_EQ(b1->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(b1->getColour(), Ogre::ColourValue::Blue);
    EXPECT_EQ(b1->getOwnWidth(), 1.0f);
    // The rotation is taken from qw as degrees, so qw=90 gives 90 degrees.
    EXPECT_NEAR(Ogre::Degree(b1->getRotation()).valueDegrees(), 90.0f, 1e-3f);
    // Own dimensions need both width and height; b2 gives only width and keeps the set's defaults.
    EXPECT_FALSE(s1->getBillboard(1)->hasOwnDimensions()); // width without height
    EXPECT_EQ(s1->getParentSceneNode(), node("n"));

    Ogre::BillboardSet* s2 = gApp.mSceneMgr->getBillboardSet("s2");
    // The word "bottomCenter" is not one the loader maps, so s2 keeps OGRE's default centre
    // origin.
    EXPECT_EQ(s2->getBillboardOrigin(), Ogre::BBO_CENTER); // only the single blank is bottom centre
    // A material that fails to load is replaced by BaseWhite, with a warning naming the set.
    EXPECT_EQ(s2->getMaterialName(), "BaseWhite");
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->material 'nothing_here' failed to load, billboardSet 's2'"));

    Ogre::BillboardSet* s3 = gApp.mSceneMgr->getBillboardSet("s3");
    // An unknown set type is still created but stays detached, and its billboards are not added.
    EXPECT_EQ(s3->getNumBillboards(), 0);
    EXPECT_FALSE(s3->isAttached());
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->unknown billboardSet type 'flat' will skip..."));
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->Unknown XMLNode of type 'junk' encountered while reading billboardSet "
                             "childs, will skip this node..."));
}

// ---------------------------------------------------------------------------
// Particle systems, ribbon trails, overlays

class SceneEffects : public SceneElements
{
protected:
    // Particle systems need the ParticleFX plugin for emitter factories and an initialised
    // particle manager. The "sparks" template has exactly one Point emitter, which is why the
    // tests read emitter 0.
    void SetUp() override
    {
        SceneElements::SetUp();
        gApp.mRoot->loadPlugin(std::string(TQ_OGRE_PLUGIN_DIR) + "/Plugin_ParticleFX");
        Ogre::ParticleSystemManager::getSingleton()._initialise();
        Ogre::ParticleSystem* sparks = Ogre::ParticleSystemManager::getSingleton().createTemplate("sparks", "General");
        sparks->addEmitter("Point");
    }
    void TearDown() override
    {
        // Destroys the scene's particle systems and trails before the base teardown runs.
        gApp.mSceneMgr->clearScene();
        SceneElements::TearDown();
    }
};

TEST_F(SceneEffects, ParticleSystemsFromTemplates)
{
    // The "m" node lists its particle system before its entity, so no entity is there yet when
    // attach_bone is read. "boneless" asks for a bone the node's first object does not have.
    load(nodes("<node name=\"n\"><particleSystem name=\"still\" templateName=\"sparks\" play=\"false\" renderQueue=\"70\"/>"
               "<particleSystem name=\"hidden\" templateName=\"sparks\" show=\"false\" visibleFlag=\"16\"/>"
               "<particleSystem name=\"upper\" templateName=\"sparks\" show=\"FALSE\"/>"
               "<particleSystem name=\"notemplate\"/>"
               "<particleSystem name=\"unknown\" templateName=\"no_such\"/>"
               "<particleSystem name=\"beyond\" templateName=\"sparks\" renderQueue=\"200\"/>"
               "<particleSystem name=\"boneless\" templateName=\"sparks\" attach_bone=\"hand\"/></node>"
               "<node name=\"m\"><particleSystem name=\"early\" templateName=\"sparks\" attach_bone=\"hand\"/>"
               "<entity meshFile=\"box.mesh\"/></node>"));
    Ogre::ParticleSystem* still = gApp.mSceneMgr->getParticleSystem("still");
    EXPECT_TRUE(still->getVisible());
    // play="false" turns the emitter off but leaves the system visible.
    EXPECT_FALSE(still->getEmitter(0)->getEnabled());
    EXPECT_EQ(still->getRenderQueueGroup(), 70);
    Ogre::ParticleSystem* hidden = gApp.mSceneMgr->getParticleSystem("hidden");
    EXPECT_FALSE(hidden->getVisible());
    EXPECT_TRUE(hidden->getEmitter(0)->getEnabled());
    EXPECT_EQ(hidden->getVisibilityFlags(), 16u);
    // Only lowercase "false" hides, so show="FALSE" leaves "upper" visible.
    EXPECT_TRUE(gApp.mSceneMgr->getParticleSystem("upper")->getVisible());
    // A system with no template is not created, but its progress text is still sent.
    EXPECT_FALSE(gApp.mSceneMgr->hasParticleSystem("notemplate"));
    EXPECT_NE(std::find(progress.texts.begin(), progress.texts.end(), "parsing particle system 'notemplate'"),
              progress.texts.end());
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->'unknown' failed to load"));
    // A queue past OGRE's last one would be drawn out of its queue table.
    EXPECT_EQ(gApp.mSceneMgr->getParticleSystem("beyond")->getRenderQueueGroup(), Ogre::RENDER_QUEUE_MAIN);
    // Queue 200 is past OGRE's last queue, so the value is dropped with a warning and the main
    // queue is used.
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->renderQueue '200' out of range, will skip it..."));
    // Read before the node's entity: nothing to take the bone from, so the
    // system is not drawn at all.
    EXPECT_FALSE(gApp.mSceneMgr->getParticleSystem("early")->isAttached());
    // Exactly one warning each for "early" and "boneless", so the bone problem is reported once
    // and not per attempt.
    EXPECT_EQ(ogreLog->starting("dsi::WARNING->particle system 'early'").size(), 1u);
    // The node's first object has no such bone: the system hangs on the node.
    EXPECT_EQ(gApp.mSceneMgr->getParticleSystem("boneless")->getParentSceneNode(), node("n"));
    EXPECT_EQ(ogreLog->starting("dsi::WARNING->particle system 'boneless'").size(), 1u);
}

// Collects the nodes a ribbon trail follows, in the order its iterator gives them.
std::vector<Ogre::Node*> followed(Ogre::RibbonTrail* trail)
{
    std::vector<Ogre::Node*> nodes;
    auto it = trail->getNodeIterator();
    while (it.hasMoreElements())
        nodes.push_back(it.getNext());
    return nodes;
}

TEST_F(SceneEffects, RibbonTrailFollowsItsNode)
{
    // The "lenght" attribute is spelled as the loader reads it. "boneless" has max_elements="0"
    // and queue 300, both of which the loader refuses.
    load(nodes("<node name=\"n\"><ribbonTrail name=\"trail\" lenght=\"50\" width=\"2\" width_change=\"0.5\" "
               "max_elements=\"30\" renderQueue=\"80\" visibleFlag=\"32\" show=\"false\" material=\"BaseWhite\">"
               "<color_change r=\"0.5\" g=\"0.5\" b=\"0.5\" a=\"0.5\"/><color r=\"1\" g=\"0\" b=\"0\"/></ribbonTrail>"
               "<ribbonTrail name=\"boneless\" attach_bone=\"hand\" max_elements=\"0\" renderQueue=\"300\"/></node>"));
    Ogre::RibbonTrail* trail = static_cast<Ogre::RibbonTrail*>(gApp.mSceneMgr->getRibbonTrail("trail"));
    // The trail hangs on the root node and follows a separate node, so its chain is built in world
    // space.
    EXPECT_EQ(trail->getParentSceneNode(), gApp.mSceneMgr->getRootSceneNode());
    // The node's listener is its game object: the trail follows a child of
    // the node that sits where the node is.
    ASSERT_EQ(followed(trail).size(), 1u);
    // The followed node is a child of "n" at zero offset, so it moves exactly with "n" without the
    // trail using the node's own listener slot.
    EXPECT_EQ(followed(trail)[0]->getParent(), node("n"));
    EXPECT_EQ(followed(trail)[0]->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(trail->getTrailLength(), 50.0f);
    EXPECT_EQ(trail->getInitialWidth(0), 2.0f);
    EXPECT_EQ(trail->getWidthChange(0), 0.5f);
    EXPECT_EQ(trail->getMaxChainElements(), 30u);
    EXPECT_EQ(trail->getRenderQueueGroup(), 80);
    EXPECT_EQ(trail->getVisibilityFlags(), 32u);
    EXPECT_FALSE(trail->getVisible());
    // <color> sets the initial colour of chain 0, and <color_change> sets how that colour fades
    // over time.
    EXPECT_EQ(trail->getInitialColour(0), Ogre::ColourValue::Red);
    EXPECT_EQ(trail->getColourChange(0), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 0.5f));
    // Ribbon trails report under the particle system progress wording.
    EXPECT_EQ(progress.texts[6], "parsing particle system 'trail'");
    Ogre::RibbonTrail* boneless = static_cast<Ogre::RibbonTrail*>(gApp.mSceneMgr->getRibbonTrail("boneless"));
    ASSERT_EQ(followed(boneless).size(), 1u);
    EXPECT_EQ(followed(boneless)[0]->getParent(), node("n"));
    // A zero element count is refused, and the trail keeps a positive count.
    EXPECT_GT(boneless->getMaxChainElements(), 0u);
    // Queue 300 falls back to the main queue, with the same warning as for particle systems.
    EXPECT_EQ(boneless->getRenderQueueGroup(), Ogre::RENDER_QUEUE_MAIN);
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->renderQueue '300' out of range, will skip it..."));
}

TEST_F(SceneElements, OverlaysAreShownByNameAndMissingOnesSkipped)
{
    // The overlay manager exists only while an OverlaySystem does; one is made here only if none
    // exists, and the unique_ptr deletes it when the test ends.
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    if (!Ogre::OverlayManager::getSingletonPtr())
        overlays.reset(new Ogre::OverlaySystem());
    Ogre::Overlay* caption = Ogre::OverlayManager::getSingleton().create("caption");
    // The loader shows overlays that exist by name. A name not found, including an empty or absent
    // one, gives a warning and the load goes on.
    load(nodes("<node name=\"n\"><overlay name=\"caption\"/><overlay name=\"ghost\"/><overlay/></node>"));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->overlay 'ghost' not found, will skip it..."));
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->overlay '' not found, will skip it..."));
    // Destroys the overlays while the manager still exists, before the unique_ptr deletes a system
    // made here, so no overlay is left for later tests.
    Ogre::OverlayManager::getSingleton().destroyAll();
}
} // namespace
