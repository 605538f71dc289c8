// Format "0.2.0": entities with their buffer usages, 2D rectangles, lights,
// cameras with their render-to-texture targets, billboard sets.
#include "dsi/dotSceneLoaderImpl-0.2.0.h"

#include "dsi/dotSceneInfo.h"
#include "dotSceneAttributes.h"

#include "Application.h"
#include "Log.h"
#include "Object.h"
#include "Scene.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

// The scene format places lights and cameras relative to their node with
// their own position and direction, which OGRE 1.12 still offers but marks
// as deprecated.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace dsi
{
namespace
{
// Reads a named attribute as OGRE reads numbers, with plain decimals read directly. A missing
// element or attribute gives 0, so a caller that must tell "absent" from "0" checks the attribute
// first, as parseBillboardSet does for width and height.
float parseReal(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? ogreRealOf(text) : 0.0f;
}

// The element must not be null. The range check and its warning live in the shared reader; a
// missing attribute leaves the object's render queue as it was.
void applyRenderQueue(const TiXmlElement* element, Ogre::MovableObject* object)
{
    dsi::applyRenderQueue(element->Attribute("renderQueue"), object);
}

// The text goes through atoi, so text that is not a number sets a mask of 0, and "-1" wraps to a
// mask with every bit set. A missing attribute leaves OGRE's default flags.
void applyVisibleFlag(const char* flags, Ogre::MovableObject* object)
{
    if (flags)
        object->setVisibilityFlags(static_cast<Ogre::uint32>(std::atoi(flags)));
}

// The element must not be null.
void applyVisibleFlag(const TiXmlElement* element, Ogre::MovableObject* object)
{
    applyVisibleFlag(element->Attribute("visibleFlag"), object);
}

// ---------------------------------------------------------------------------
// 2D rectangles are made through a factory of their own, so that the scene
// manager destroys them with the scene like every other movable object.

const char* const kRectType = "dsiRect2d";

// A Rectangle2D that reports the factory's type name. The scene manager destroys a movable object
// through the factory of its type, so this rectangle goes back to sceneRect2dFactory. The true
// argument asks for texture coordinates.
class sceneRect2d : public Ogre::Rectangle2D
{
public:
    explicit sceneRect2d(const String& name) : Ogre::Rectangle2D(name, true) {}
    ~sceneRect2d() override = default;
    const String& getMovableType() const override
    {
        // getMovableType returns a reference, so the name lives in a function-local static rather
        // than in a temporary.
        static const String type(kRectType);
        return type;
    }
};

class sceneRect2dFactory : public Ogre::MovableObjectFactory
{
public:
    const String& getType() const override
    {
        static const String type(kRectType);
        return type;
    }

protected:
    // The parameter list is ignored, because a rectangle needs only its name.
    Ogre::MovableObject* createInstanceImpl(const String& name, const Ogre::NameValuePairList*) override
    {
        return new sceneRect2d(name);
    }
};

// The factory is static, so it outlives the Root that keeps a pointer to it. The
// hasMovableObjectFactory check keeps every rectangle after the first from registering it again.
void registerRectFactory()
{
    static sceneRect2dFactory factory;
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root && !root->hasMovableObjectFactory(kRectType))
        root->addMovableObjectFactory(&factory);
}
} // namespace

// ---------------------------------------------------------------------------
// Entities

bufferUsageDesc* dotSceneLoaderImpl020::parseBufferUsage(const TiXmlElement* element)
{
    // The caller owns the returned description; parseEntity wraps it in a unique_ptr and copies it
    // out. A null element, or missing attributes, give static write-only and shadowed. Usage text
    // that matches no case also falls to static write-only.
    bufferUsageDesc* desc = new bufferUsageDesc;
    const String usage = element && element->Attribute("usage") ? attribute(element, "usage") : "staticWriteOnly";
    const String shadow = element && element->Attribute("useShadow") ? attribute(element, "useShadow") : "true";
    // Only the exact text "true" keeps the shadow copy, so "True" or "1" turns it off.
    desc->shadowed = shadow == "true";
    if (usage == "static")
        desc->usage = Ogre::HardwareBuffer::HBU_STATIC;
    else if (usage == "dynamic")
        desc->usage = Ogre::HardwareBuffer::HBU_DYNAMIC;
    else if (usage == "writeOnly")
        desc->usage = Ogre::HardwareBuffer::HBU_WRITE_ONLY;
    else if (usage == "dynamicWriteOnly")
        desc->usage = Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY;
    else
        desc->usage = Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY;
    return desc;
}

// Loads the mesh when it differs from the last one and creates the entity under the node's name.
// It then attaches the entity, applies the attributes and binds the entity to the game object. A
// non-zero bbSize then replaces the mesh bounds.
void dotSceneLoaderImpl020::parseEntity(const TiXmlElement* element, Ogre::SceneNode* parent, CObject* object,
                                        nodeObjectType type, const Ogre::Vector3& bbCenter,
                                        const Ogre::Vector3& bbSize)
{
    // A room has thousands of entities: their attributes are found in one
    // walk rather than one lookup each.
    enum
    {
        NAME,
        MESH_FILE,
        CAST_SHADOW,
        RENDER_QUEUE,
        SOFTWARE_ANIM,
        VISIBLE_FLAG,
        MATERIAL,
        SELECTABLE,
    };
    // The order must match the enum above: findAttributes puts the value of kNames[i] in texts[i].
    static const char* const kNames[] = {"name",         "meshFile",    "castShadow", "renderQueue",
                                         "softwareAnim", "visibleFlag", "material",   "selectable"};
    // findAttributes takes N from both arrays, so a size that differs from the name count does not
    // compile.
    const char* texts[8];
    findAttributes(element, kNames, texts);

    // The names are texts in the document until a message needs them.
    String autoName;
    // autoName owns the text while name points into it, so it must live as long as name.
    const char* name = texts[NAME];
    if (!name)
    {
        autoName = nextAutoName();
        name = autoName.c_str();
    }
    notifyProgress("parsing entity", name);
    // Without a meshFile, or with an empty one, the mesh takes the node's name: an entity in node
    // "door" loads mesh "door". The entity is always named after its node, so a second entity in
    // the same node makes creation throw, and the catch reports it as a failed load.
    const char* meshName = texts[MESH_FILE] && *texts[MESH_FILE] ? texts[MESH_FILE] : parent->getName().c_str();

    Ogre::Entity* entity = nullptr;
    try
    {
        // The defaults unless the element names its buffers (and flag2
        // does not force the defaults).
        bufferUsageDesc vertex;
        bufferUsageDesc index;
        // With flag2 set, or with no child elements, the lookups are skipped and the defaults
        // stay.
        if (!mFlag2 && element->FirstChildElement())
        {
            if (const TiXmlElement* vertexElement = element->FirstChildElement("vertexBuffer"))
                vertex = *std::unique_ptr<bufferUsageDesc>(parseBufferUsage(vertexElement));
            if (const TiXmlElement* indexElement = element->FirstChildElement("indexBuffer"))
                index = *std::unique_ptr<bufferUsageDesc>(parseBufferUsage(indexElement));
        }
        // The usages count only for the load that reads the mesh; a mesh
        // that is loaded already stays as it is.
        if (mLoadedMesh.empty() || mLoadedMesh != meshName)
        {
            // The name is cleared before the load. A load that throws then leaves no stale name,
            // and the next entity of that mesh tries the load again. For meshes a, a, b, a the
            // load runs three times and is skipped for the second a.
            mLoadedMesh.clear();
            const String mesh(meshName);
            Ogre::MeshManager::getSingleton().load(mesh, mGroup, vertex.usage, index.usage, vertex.shadowed,
                                                   index.shadowed);
            mLoadedMesh = mesh;
            // The entity factory reads the mesh and its group from these two keys. They change
            // only together with mLoadedMesh.
            mEntityParams["mesh"] = mesh;
            mEntityParams["resourceGroup"] = mGroup;
        }
        // What createEntity does, without building its parameter list anew
        // for every entity.
        entity = static_cast<Ogre::Entity*>(mSceneManager->createMovableObject(
            parent->getName(), Ogre::EntityFactory::FACTORY_TYPE_NAME, &mEntityParams));
    }
    catch (const Ogre::Exception&)
    {
        // entity stays null here, so the entity message below follows this one.
        logError("entity '" + String(meshName) + "' failed to load");
    }
    if (!entity)
    {
        logError("entity '" + String(name) + "' failed to load, check the .scene");
        return;
    }

    // The entity is attached before its settings so that a failure above leaves nothing attached.
    parent->attachObject(entity);
    // A scaled node needs its normals normalised; OGRE 1.12's scene manager
    // does that by itself for every scaled entity (normalise normals on
    // scale, on by default).
    entity->setCastShadows(texts[CAST_SHADOW] && std::strcmp(texts[CAST_SHADOW], "true") == 0);

    // This resolves to the const char* reader from dotSceneAttributes.h, which uses the text
    // already found and does not look the attribute up again.
    applyRenderQueue(texts[RENDER_QUEUE], entity);
    // Only the exact text "true" counts; any other value leaves software animation off.
    if (texts[SOFTWARE_ANIM] && std::strcmp(texts[SOFTWARE_ANIM], "true") == 0)
        entity->addSoftwareAnimationRequest(true);
    applyVisibleFlag(texts[VISIBLE_FLAG], entity);
    if (texts[MATERIAL])
        entity->setMaterialName(texts[MATERIAL], mGroup);

    // The entity's user any carries the game object, so code holding the entity can reach the
    // object, while the object holds the entity. object must not be null.
    entity->getUserObjectBindings().setUserAny(Ogre::Any(object));
    object->mEntity = entity;
    // This must follow the assignment of mEntity, since the skeleton setup works from the object's
    // entity.
    initObjectSkeleton(object, type);

    // Without the attribute, mPickable keeps the object's earlier value; any text other than
    // "true" clears it. Only selectable entities get query flag 1 and hide the sub-entities whose
    // material is named "00_empty".
    if (texts[SELECTABLE])
    {
        if (std::strcmp(texts[SELECTABLE], "true") == 0)
        {
            entity->setQueryFlags(1);
            object->mPickable = true;
            for (unsigned int i = 0; i < entity->getNumSubEntities(); ++i)
            {
                Ogre::SubEntity* sub = entity->getSubEntity(i);
                if (sub->getMaterialName() == "00_empty")
                    sub->setVisible(false);
            }
        }
        else
            object->mPickable = false;
    }

    // A zero size keeps the mesh's own bounds. The bounds are set on the mesh, so every entity of
    // that mesh gets them. For center (0,1,0) and size (-2,1,3), half is (2,1,3) and the box runs
    // from (-2,0,-3) to (2,2,3), padded by OGRE.
    if (bbSize.length() != 0.0f)
    {
        // The size is a half-extent; a negative one would make an inside-out
        // box, which OGRE refuses.
        const Ogre::Vector3 half(std::fabs(bbSize.x), std::fabs(bbSize.y), std::fabs(bbSize.z));
        entity->getMesh()->_setBounds(Ogre::AxisAlignedBox(bbCenter - half, bbCenter + half), true);
        // The node takes the new box now rather than at its next bounds update.
        parent->_updateBounds();
    }
    // recordObject does nothing unless flag3 was set for this load.
    recordObject(entity);
}

// ---------------------------------------------------------------------------
// 2D rectangles

void dotSceneLoaderImpl020::parseRect2d(const TiXmlElement* element, Ogre::SceneNode* parent, CObject* object)
{
    // Unlike parseEntity, the rectangle keeps its own name attribute, or gets an automatic one.
    const String name = getNameAttribute(element);
    notifyProgress("parsing entity", name);
    // The factory must be registered before createMovableObject asks for the rectangle type.
    registerRectFactory();
    Ogre::Rectangle2D* rect = nullptr;
    try
    {
        // A duplicate name makes the scene manager throw; the catch turns that into the error
        // below.
        rect = static_cast<Ogre::Rectangle2D*>(mSceneManager->createMovableObject(name, kRectType));
    }
    catch (const Ogre::Exception&)
    {
        rect = nullptr;
    }
    if (!rect)
    {
        logError("entity '" + name + "' failed to load, check the .scene");
        return;
    }
    parent->attachObject(rect);
    // A screen-space rectangle casts no shadow.
    rect->setCastShadows(false);
    applyRenderQueue(element, rect);
    applyVisibleFlag(element, rect);

    // Rectangle2D inherits getUserObjectBindings from both MovableObject and Renderable. The cast
    // picks the movable object's bindings, the same ones that entities carry.
    static_cast<Ogre::MovableObject*>(rect)->getUserObjectBindings().setUserAny(Ogre::Any(object));
    // Unlike entities, the rectangle always sets mPickable: false unless the attribute is exactly
    // "true".
    object->mPickable = false;
    if (attribute(element, "selectable") == "true")
    {
        rect->setQueryFlags(1);
        object->mPickable = true;
    }
    // A material that is not found keeps the rectangle's default material and only warns.
    if (const char* material = element->Attribute("material"))
    {
        Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material, mGroup);
        if (found)
            rect->setMaterial(found);
        else
            logWarning("material '" + String(material) + "' not found, rect2d '" + name + "'");
    }

    // h and v shift the corners by the render system's texel offset, turned from pixels into the
    // -1..1 range. An offset of 0.5 on a 1024-wide viewport gives 0.5/512, about 0.00098. Without
    // a render system or a sized viewport they stay 0.
    float h = 0.0f, v = 0.0f;
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    if (rs && gApp.mViewport && gApp.mViewport->getActualWidth() > 0 && gApp.mViewport->getActualHeight() > 0)
    {
        h = rs->getHorizontalTexelOffset() / (gApp.mViewport->getActualWidth() * 0.5f);
        v = rs->getVerticalTexelOffset() / (gApp.mViewport->getActualHeight() * 0.5f);
    }
    // x, y, sx and sy are screen fractions from the top-left, with y downwards. OGRE's range is
    // -1..1 with y upwards. For x 0.25, y 0.5, sx 0.5, sy 0.25 and no offset, the corners are left
    // -0.5, top 0, right 0.5, bottom -0.5.
    auto setCorners = [&](float x, float y, float sx, float sy) {
        const float left = 2.0f * x - 1.0f + h;
        const float top = 1.0f - 2.0f * y - v;
        rect->setCorners(left, top, left + 2.0f * sx, top - 2.0f * sy);
    };
    // OGRE leaves a new rectangle's corners unset: until the element gives
    // a complete set it covers the screen.
    rect->setCorners(-1.0f, 1.0f, 1.0f, -1.0f);
    // A set is used only when all four attributes are present; a partial set leaves the
    // full-screen corners above.
    auto has4 = [&](const char* a, const char* b, const char* c, const char* d) {
        return element->Attribute(a) && element->Attribute(b) && element->Attribute(c) && element->Attribute(d);
    };
    // This is called only after has4 has seen the attribute, so atof never gets null. Text that is
    // not a number reads as 0.
    auto real = [&](const char* n) { return static_cast<float>(std::atof(element->Attribute(n))); };
    if (has4("x", "y", "sx", "sy"))
        setCorners(real("x"), real("y"), real("sx"), real("sy"));
    // When both sets are given, this pixel set is applied second and wins. Its values are divided
    // by 1024 and 768, so px 512 gives x 0.5 and py 384 gives y 0.5.
    if (has4("px", "py", "spx", "spy"))
        setCorners(real("px") / 1024.0f, real("py") / 768.0f, real("spx") / 1024.0f, real("spy") / 768.0f);

    // The corners are screen positions, not world ones, so an infinite box keeps the camera's
    // frustum test from culling the rectangle.
    Ogre::AxisAlignedBox infinite;
    infinite.setInfinite();
    rect->setBoundingBox(infinite);
    recordObject(rect);
}

// ---------------------------------------------------------------------------
// Lights

void dotSceneLoaderImpl020::parseLightAttenuation(const TiXmlElement* element, float& range, float& constant,
                                                  float& linear, float& quadratic)
{
    // Missing attributes give 0; a lightAttenuation with only range="100" sets (100, 0, 0, 0).
    static const char* const kNames[] = {"range", "constant", "linear", "quadratic"};
    const char* texts[4];
    findAttributes(element, kNames, texts);
    range = texts[0] ? ogreRealOf(texts[0]) : 0.0f;
    constant = texts[1] ? ogreRealOf(texts[1]) : 0.0f;
    linear = texts[2] ? ogreRealOf(texts[2]) : 0.0f;
    quadratic = texts[3] ? ogreRealOf(texts[3]) : 0.0f;
}

void dotSceneLoaderImpl020::parseLightRange(const TiXmlElement* element, float& inner, float& outer,
                                            float& falloff)
{
    // Missing attributes read as 0.
    inner = parseReal(element, "inner");
    outer = parseReal(element, "outer");
    falloff = parseReal(element, "falloff");
}

void dotSceneLoaderImpl020::parseLight(const TiXmlElement* element, Ogre::SceneNode* parent)
{
    enum
    {
        NAME,
        VISIBLE,
        VISIBLE_FLAG,
        CAST_SHADOWS,
        TYPE,
    };
    static const char* const kNames[] = {"name", "visible", "visibleFlag", "castShadows", "type"};
    const char* texts[5];
    findAttributes(element, kNames, texts);
    // The light keeps its own name or takes the next automatic one.
    const String name = texts[NAME] ? String(texts[NAME]) : nextAutoName();
    notifyProgress("parsing light", name);
    Ogre::Light* light = mSceneManager->createLight(name);
    parent->attachObject(light);

    // Only the exact text "false" hides the light; the light's visibility is otherwise left as it
    // was created.
    if (texts[VISIBLE] && std::strcmp(texts[VISIBLE], "false") == 0)
        light->setVisible(false);
    applyVisibleFlag(texts[VISIBLE_FLAG], light);
    light->setCastShadows(texts[CAST_SHADOWS] && std::strcmp(texts[CAST_SHADOWS], "true") == 0);

    if (const TiXmlElement* diffuse = element->FirstChildElement("colourDiffuse"))
        light->setDiffuseColour(parseColour(diffuse));
    if (const TiXmlElement* specular = element->FirstChildElement("colourSpecular"))
        light->setSpecularColour(parseColour(specular));

    // The target kinds become plain directional and spot lights. Type text that matches none
    // leaves the type OGRE gave the new light.
    const char* type = texts[TYPE] ? texts[TYPE] : "point";
    if (std::strcmp(type, "point") == 0)
        light->setType(Ogre::Light::LT_POINT);
    else if (std::strcmp(type, "directional") == 0 || std::strcmp(type, "targetDirectional") == 0)
        light->setType(Ogre::Light::LT_DIRECTIONAL);
    else if (std::strcmp(type, "spot") == 0 || std::strcmp(type, "targetSpot") == 0)
        light->setType(Ogre::Light::LT_SPOTLIGHT);

    // Without the child element the light keeps OGRE's default attenuation.
    if (const TiXmlElement* attenuation = element->FirstChildElement("lightAttenuation"))
    {
        float range, constant, linear, quadratic;
        parseLightAttenuation(attenuation, range, constant, linear, quadratic);
        light->setAttenuation(range, constant, linear, quadratic);
    }
    if (const TiXmlElement* spot = element->FirstChildElement("lightRange"))
    {
        float inner, outer, falloff;
        parseLightRange(spot, inner, outer, falloff);
        // Inner and outer are read in OGRE's current angle unit before becoming radians.
        light->setSpotlightRange(Ogre::Radian(Ogre::Angle(inner)), Ogre::Radian(Ogre::Angle(outer)), falloff);
    }
    // Direction and position are relative to the node, through the deprecated per-light calls
    // allowed at the top of this file.
    if (const TiXmlElement* normal = element->FirstChildElement("normal"))
        light->setDirection(parseVector3(normal));
    if (const TiXmlElement* position = element->FirstChildElement("position"))
        light->setPosition(parseVector3(position));
    recordObject(light);
}

// ---------------------------------------------------------------------------
// Cameras

void dotSceneLoaderImpl020::parseClipping(const TiXmlElement* element, float& nearDistance, float& farDistance)
{
    // Missing values give 0, which parseCamera takes as "leave OGRE's value".
    nearDistance = parseReal(element, "near");
    farDistance = parseReal(element, "far");
}

void dotSceneLoaderImpl020::parseCamera(const TiXmlElement* element, Ogre::SceneNode* parent)
{
    const String name = getNameAttribute(element);
    notifyProgress("parsing camera", name);
    Ogre::Camera* camera = mSceneManager->createCamera(name);
    parent->attachObject(camera);

    // Only the exact text "perspective" selects perspective; anything else, absent included, gives
    // orthographic. It is applied after fov and aspect.
    const Ogre::ProjectionType projection =
        attribute(element, "projectionType") == "perspective" ? Ogre::PT_PERSPECTIVE : Ogre::PT_ORTHOGRAPHIC;

    if (const TiXmlElement* clipping = element->FirstChildElement("clipping"))
    {
        notifyProgress("parsing clipping");
        float nearDistance, farDistance;
        parseClipping(clipping, nearDistance, farDistance);
        // OGRE refuses a near distance of zero or less; a negative far one
        // makes no sense either.
        if (nearDistance > 0.0f)
            camera->setNearClipDistance(nearDistance);
        else if (nearDistance != 0.0f)
            logWarning("camera '" + name + "': near clip distance must be positive, will skip it...");
        // A missing or 0 far distance keeps OGRE's value silently, and a negative one is warned
        // about and skipped. Near follows the same rule above: near -1 warns, near 0 says nothing.
        if (farDistance > 0.0f)
            camera->setFarClipDistance(farDistance);
        else if (farDistance != 0.0f)
            logWarning("camera '" + name + "': far clip distance must be positive, will skip it...");
    }
    // The fov value is multiplied by a fixed factor and then read in OGRE's angle unit.
    if (const char* fov = element->Attribute("fov"))
        camera->setFOVy(Ogre::Radian(Ogre::Angle(ogreRealOf(fov) * 1.0499999523f)));
    if (const char* aspect = element->Attribute("aspectRatio"))
        camera->setAspectRatio(ogreRealOf(aspect));
    camera->setProjectionType(projection);

    // The order matters: a rotation element, applied last, replaces the orientation that the
    // normal set.
    if (const TiXmlElement* normal = element->FirstChildElement("normal"))
        camera->setDirection(parseVector3(normal));
    if (const TiXmlElement* position = element->FirstChildElement("position"))
        camera->setPosition(parseVector3(position));
    if (const TiXmlElement* rotation = element->FirstChildElement("rotation"))
        camera->setOrientation(parseQuaternion(rotation));
    applyVisibleFlag(element, camera);

    // Each rtt child makes its own target. Missing x or y give 0, which createRenderTexture
    // refuses. A missing visibleFlag gives mask 0 and a missing bpp gives 24.
    for (const TiXmlElement* rtt = element->FirstChildElement("rtt"); rtt; rtt = rtt->NextSiblingElement("rtt"))
    {
        const char* textureName = rtt->Attribute("name");
        if (!textureName || !*textureName)
        {
            logError("camera '" + name + "': rtt without a name, will skip it...");
            continue;
        }
        const char* bpp = rtt->Attribute("bpp");
        // The camera was created above, so createRenderTexture finds it by name for the viewport.
        createRenderTexture(textureName, name, Ogre::StringConverter::parseInt(attribute(rtt, "x")),
                            Ogre::StringConverter::parseInt(attribute(rtt, "y")),
                            static_cast<uint32_t>(Ogre::StringConverter::parseInt(attribute(rtt, "visibleFlag"))),
                            bpp ? Ogre::StringConverter::parseInt(bpp) : 24);
    }
    recordObject(camera);
}

void dotSceneLoaderImpl020::createRenderTexture(const String& textureName, const String& cameraName, int width,
                                                int height, uint32_t mask, int bpp)
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures || !Ogre::Root::getSingleton().getRenderSystem())
    {
        Log::print("\nERROR: Can't create RTT %s, no render system", textureName.c_str());
        return;
    }
    // A material script that shows the target names its texture before any
    // scene makes it, and an earlier scene's target leaves its name behind
    // on a stand-in; such a name is only taken ahead, not in use, and the
    // materials are pointed at the target once it exists.
    Ogre::TexturePtr ahead = textures->getByName(textureName, Ogre::RGN_DEFAULT);
    const bool takenAhead = ahead && ((!ahead->isManuallyLoaded() && !ahead->isLoaded() &&
                                       !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(textureName)) ||
                                      Scene::isRenderTargetStandIn(ahead));
    // The placeholder is removed so that createManual can use its name.
    if (takenAhead)
        textures->remove(ahead);
    else if (ahead)
    {
        // Any other texture of that name is a real one, and it is left alone.
        Log::print("\nERROR: Can't create RTT %s, texture name already in use", textureName.c_str());
        return;
    }
    Ogre::PixelFormat format;
    // renderTargetFormat sets format from bpp, and false means this bpp has no format.
    if (!Scene::renderTargetFormat(bpp, format))
        return;
    if (width <= 0 || height <= 0)
    {
        Log::print("\nERROR: Can't create RTT %s, size %dx%d", textureName.c_str(), width, height);
        return;
    }
    Ogre::TexturePtr texture;
    try
    {
        // A 2D render-target texture with no mipmaps, in the default group.
        texture = textures->createManual(textureName, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D,
                                         static_cast<Ogre::uint>(width), static_cast<Ogre::uint>(height), 0,
                                         format, Ogre::TU_RENDERTARGET);
    }
    catch (const Ogre::Exception& e)
    {
        Log::print("\nERROR: Can't create RTT %s: %s", textureName.c_str(), e.getDescription().c_str());
        return;
    }
    // The loader's targets are drawn when a script asks for them.
    Ogre::RenderTexture* target = texture->getBuffer()->getRenderTarget();
    // One viewport covers the whole target, through the camera just made, with z-order 0.
    Ogre::Viewport* viewport = target->addViewport(mSceneManager->getCamera(cameraName), 0, 0.0f, 0.0f, 1.0f, 1.0f);
    // The background is cleared to transparent black, and the overlays are kept out of the
    // texture.
    viewport->setBackgroundColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
    viewport->setOverlaysEnabled(false);
    viewport->setVisibilityMask(mask);
    // With auto-update off, the window's frame loop never draws this target, so it is drawn only
    // when updated explicitly.
    target->setAutoUpdated(false);
    // Materials that named the texture ahead are pointed at the new one only in the taken-ahead
    // case.
    if (takenAhead)
        Scene::pointTextureUnits(textureName, texture);
}

// ---------------------------------------------------------------------------
// Billboard sets

void dotSceneLoaderImpl020::parseBillboardSet(const TiXmlElement* element, Ogre::SceneNode* parent)
{
    // The set starts with a pool of 20 billboards.
    const String name = getNameAttribute(element);
    notifyProgress("parsing billboard set", name);
    Ogre::BillboardSet* set = nullptr;
    try
    {
        set = mSceneManager->createBillboardSet(name, 20);
    }
    catch (const Ogre::Exception&)
    {
        logError("Failed to create billboardSet '" + name);
        return;
    }

    // A missing type means point. An unknown one returns before the set is attached or recorded.
    const String type = element->Attribute("type") ? attribute(element, "type") : "point";
    if (type == "point")
        set->setBillboardType(Ogre::BBT_POINT);
    else if (type == "orientedCommon")
        set->setBillboardType(Ogre::BBT_ORIENTED_COMMON);
    else if (type == "orientedSelf")
        set->setBillboardType(Ogre::BBT_ORIENTED_SELF);
    else
    {
        logWarning("unknown billboardSet type '" + type + "' will skip...");
        return;
    }

    // Each origin text maps to an OGRE origin; text that matches no entry leaves OGRE's default
    // origin.
    static const std::pair<const char*, Ogre::BillboardOrigin> kOrigins[] = {
        {"topLeft", Ogre::BBO_TOP_LEFT},       {"topCenter", Ogre::BBO_TOP_CENTER},
        {"topRight", Ogre::BBO_TOP_RIGHT},     {"centerLeft", Ogre::BBO_CENTER_LEFT},
        {"center", Ogre::BBO_CENTER},          {"centerRight", Ogre::BBO_CENTER_RIGHT},
        {"bottomLeft", Ogre::BBO_BOTTOM_LEFT}, {" ", Ogre::BBO_BOTTOM_CENTER},
        {"bottomRight", Ogre::BBO_BOTTOM_RIGHT},
    };
    const String origin = element->Attribute("origin") ? attribute(element, "origin") : "center";
    for (const auto& entry : kOrigins)
        if (origin == entry.first)
            set->setBillboardOrigin(entry.second);

    // Width and height are checked first because parseReal would turn a missing attribute into 0.
    if (element->Attribute("width"))
        set->setDefaultWidth(parseReal(element, "width"));
    if (element->Attribute("height"))
        set->setDefaultHeight(parseReal(element, "height"));
    applyRenderQueue(element, set);
    applyVisibleFlag(element, set);
    if (attribute(element, "show") == "false")
        set->setVisible(false);
    // A material that fails to load falls back to BaseWhite from OGRE's internal group, so the set
    // still draws.
    if (const char* material = element->Attribute("material"))
    {
        try
        {
            set->setMaterialName(material, mGroup);
        }
        catch (const Ogre::Exception&)
        {
            logWarning("material '" + String(material) + "' failed to load, billboardSet '" + name + "'");
            set->setMaterialName("BaseWhite", Ogre::RGN_INTERNAL);
        }
    }

    // Only billboard children are read; every other child element is warned about and skipped.
    for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        if (String(item->Value()) == "billboard")
            parseBillboard(item, set);
        else
            logWarning("Unknown XMLNode of type '" + String(item->Value()) +
                       "' encountered while reading billboardSet childs, will skip this node...");
    }
    // The set is attached only after its billboards exist.
    parent->attachObject(set);
    recordObject(set);
}

// A missing position gives the origin and a missing colour gives white. A null billboard is turned
// into an exception so that the one catch reports every failure. Only the w component of the
// parsed rotation is used, read as an angle in OGRE's angle unit.
void dotSceneLoaderImpl020::parseBillboard(const TiXmlElement* element, Ogre::BillboardSet* set)
{
    const String name = getNameAttribute(element);
    notifyProgress("parsing billboard", name);
    try
    {
        Ogre::Billboard* billboard = set->createBillboard(parseVector3(element->FirstChildElement("position")),
                                                          parseColour(element->FirstChildElement("colourDiffuse")));
        if (!billboard)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "billboard pool exhausted", "parseBillboard");
        // Dimensions are set only when both are present; otherwise the billboard uses the set's
        // defaults.
        if (element->Attribute("width") && element->Attribute("height"))
            billboard->setDimensions(parseReal(element, "width"), parseReal(element, "height"));
        if (const TiXmlElement* rotation = element->FirstChildElement("rotation"))
            billboard->setRotation(Ogre::Radian(Ogre::Angle(parseQuaternion(rotation).w)));
    }
    catch (const Ogre::Exception&)
    {
        logError("Failed to create billboard '" + name);
    }
}
} // namespace dsi
