// Format "0.2.0": the node tree, the game objects made from it with their
// parameters and animation layers, and the overlay, particle-system and
// ribbon-trail elements of a node.
#include "dsi/dotSceneLoaderImpl-0.2.0.h"

#include "dsi/dotSceneInfo.h"
#include "dotSceneAttributes.h"

#include "AnimatableObject.h"
#include "Application.h"
#include "Hero.h"
#include "Message.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreStringConverter.h>
#include <OgreTagPoint.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace dsi
{
namespace
{
// Far beyond any room: a node past it would make OGRE's bounds overflow
// (infinite or not-a-number boxes abort the engine).
constexpr float kFarthest = 1.0e9f;

bool withinReach(const Ogre::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= kFarthest &&
           std::fabs(v.y) <= kFarthest && std::fabs(v.z) <= kFarthest;
}

bool withinReach(const Ogre::Quaternion& q)
{
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

// Element names are compared as they lie in the document, without a copy,
// and inline: a room compares tens of thousands of short names.  The
// comparison stops at the first difference, so a shorter name is never
// read past its end.
template <size_t N>
bool is(const char* name, const char (&wanted)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (name[i] != wanted[i])
            return false;
    return true;
}

bool hasAttribute(const TiXmlElement* element, const char* name)
{
    return element && element->Attribute(name);
}

// The entity among a node's attached objects that has the named bone, or
// null.  firstOnly looks only at the node's first object.
Ogre::Entity* entityWithBone(Ogre::SceneNode* node, const String& bone, bool firstOnly)
{
    for (unsigned short i = 0; i < node->numAttachedObjects(); ++i)
    {
        Ogre::MovableObject* object = node->getAttachedObject(i);
        if (object->getMovableType() == "Entity")
        {
            Ogre::Entity* entity = static_cast<Ogre::Entity*>(object);
            if (entity->hasSkeleton() && entity->getSkeleton()->hasBone(bone))
                return entity;
            return nullptr;
        }
        if (firstOnly)
            return nullptr;
    }
    return nullptr;
}
} // namespace

nodeChildKind nodeChildKindOf(const char* name)
{
    switch (name[0])
    {
    case 'a':
        return is(name, "animations") ? NODE_CHILD_ANIMATIONS : NODE_CHILD_UNKNOWN;
    case 'b':
        if (is(name, "bbcenter"))
            return NODE_CHILD_BBCENTER;
        if (is(name, "bbsize"))
            return NODE_CHILD_BBSIZE;
        return is(name, "billboardSet") ? NODE_CHILD_BILLBOARD_SET : NODE_CHILD_UNKNOWN;
    case 'c':
        return is(name, "camera") ? NODE_CHILD_CAMERA : NODE_CHILD_UNKNOWN;
    case 'e':
        return is(name, "entity") ? NODE_CHILD_ENTITY : NODE_CHILD_UNKNOWN;
    case 'l':
        if (is(name, "light"))
            return NODE_CHILD_LIGHT;
        return is(name, "lookTarget") ? NODE_CHILD_LOOK_TARGET : NODE_CHILD_UNKNOWN;
    case 'n':
        return is(name, "node") ? NODE_CHILD_NODE : NODE_CHILD_UNKNOWN;
    case 'o':
        return is(name, "overlay") ? NODE_CHILD_OVERLAY : NODE_CHILD_UNKNOWN;
    case 'p':
        if (is(name, "position"))
            return NODE_CHILD_POSITION;
        if (is(name, "params"))
            return NODE_CHILD_PARAMS;
        return is(name, "particleSystem") ? NODE_CHILD_PARTICLE_SYSTEM : NODE_CHILD_UNKNOWN;
    case 'r':
        if (is(name, "rotation"))
            return NODE_CHILD_ROTATION;
        if (is(name, "rect2d"))
            return NODE_CHILD_RECT2D;
        return is(name, "ribbonTrail") ? NODE_CHILD_RIBBON_TRAIL : NODE_CHILD_UNKNOWN;
    case 's':
        return is(name, "scale") ? NODE_CHILD_SCALE : NODE_CHILD_UNKNOWN;
    case 't':
        return is(name, "trackTarget") ? NODE_CHILD_TRACK_TARGET : NODE_CHILD_UNKNOWN;
    default:
        return NODE_CHILD_UNKNOWN;
    }
}

void dotSceneLoaderImpl020::parseNodes(TiXmlElement* element)
{
    if (!element)
        return;
    // The elements of nodes that have been read go back to the heap while
    // the room loads rather than with the document: the next nodes' objects
    // take their place, and a large room's load does not hold its whole
    // document beside all its objects (the heap would grow by megabytes,
    // one page fault each 4 KB, and give them back to the system after the
    // room).  They go a batch at a time: released one by one between the
    // objects' allocations, they cost the allocator more, and a small
    // room's document goes at once with the document.
    const size_t kReleaseBatch = 256;
    TiXmlElement* read[kReleaseBatch];
    size_t readCount = 0;
    TiXmlElement* next = nullptr;
    for (TiXmlElement* item = element->FirstChildElement(); item; item = next)
    {
        next = item->NextSiblingElement();
        switch (nodeChildKindOf(item->Value()))
        {
        case NODE_CHILD_POSITION:
            mRootNode->setPosition(parseVector3(item));
            mRootNode->setInitialState();
            break;
        case NODE_CHILD_ROTATION:
            mRootNode->setOrientation(parseQuaternion(item));
            mRootNode->setInitialState();
            break;
        case NODE_CHILD_SCALE:
            mRootNode->setScale(parseScale(item));
            mRootNode->setInitialState();
            break;
        case NODE_CHILD_NODE:
        {
            const size_t targets = mLookTargets.size() + mTrackTargets.size();
            // A node that cannot be made (a name already in use) throws to
            // the loader's caller: the room is not played half built.
            parseNode(mRootNode, item);
            // A node that left a deferred target stays until the targets
            // are resolved; the others are released in batches.
            if (mLookTargets.size() + mTrackTargets.size() == targets)
            {
                read[readCount++] = item;
                if (readCount == kReleaseBatch)
                {
                    for (TiXmlElement* done : read)
                        element->RemoveChild(done);
                    readCount = 0;
                }
            }
            break;
        }
        default:
            logWarning("Unknown XMLNode of type '" + String(item->Value()) +
                       "' encountered while reading 'nodes', skipping this node.");
        }
    }
}

CObject* dotSceneLoaderImpl020::createObject(nodeObjectType type, const String& script, Ogre::SceneNode* node)
{
    CObject* object = nullptr;
    if (type == NODE_OBJECT_HERO)
        object = new CHero(script);
    else if (type == NODE_OBJECT_ANIMATED)
        object = new CAnimatableObject(script);
    else
        object = script.empty() ? new CObject() : new CObject(script);
    object->mNode = node;
    if (!script.empty())
    {
        CMessage message;
        message.target = object;
        message.type = MSG_CREATE;
        gApp.postMessage(message);
    }
    node->setListener(object);
    return object;
}

void dotSceneLoaderImpl020::parseNode(Ogre::SceneNode* parent, const TiXmlElement* element)
{
    enum
    {
        NAME,
        TYPE,
        SCRIPT,
        IS_TARGET,
    };
    static const char* const kNames[] = {"name", "type", "script", "isTarget"};
    const char* texts[4];
    findAttributes(element, kNames, texts);

    const String name = texts[NAME] ? String(texts[NAME]) : nextAutoName();
    Ogre::SceneNode* node = parent->createChildSceneNode(name, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);

    const char* typeName = texts[TYPE];
    nodeObjectType type = NODE_OBJECT_PLAIN;
    if (typeName && is(typeName, "T_HERO_OBJ"))
        type = NODE_OBJECT_HERO;
    else if (typeName && is(typeName, "T_ANIM_OBJ"))
        type = NODE_OBJECT_ANIMATED;

    const String script = texts[SCRIPT] ? String(texts[SCRIPT]) : String();
    CObject* object = createObject(type, script, node);
    object->mSceneFile = mFileName;
    if (!script.empty() && !object->getScript())
        logError(documentName() + ": node '" + name + "' (line " + std::to_string(element->Row()) +
                 ") names the script '" + script + "', which is unknown or did not start; the node has no script");

    if (mFlag3 && texts[IS_TARGET] && is(texts[IS_TARGET], "true"))
        dotSceneInfo::addSceneNode(node);

    notifyProgress("parsing node", name);

    // Pass 1: the node's own transform, its bounds and its targets.  The
    // world transform is taken once, after the whole pass: OGRE works it
    // out anew after every change of the node.
    mNodePosition = Ogre::Vector3::ZERO;
    mNodeOrientation = Ogre::Quaternion::IDENTITY;
    mNodeScale = Ogre::Vector3::UNIT_SCALE;
    bool placed = false;
    bool turned = false;
    bool scaled = false;
    Ogre::Vector3 bbCenter = Ogre::Vector3::ZERO;
    Ogre::Vector3 bbSize = Ogre::Vector3::ZERO;
    // Pass 1 notes the children that the later passes read, in document
    // order, so that those need not walk and tell apart every child again.
    // A node with more of them than fit here is walked again.
    struct laterChild
    {
        const TiXmlElement* element;
        nodeChildKind kind;
    };
    const size_t kLaterChildren = 24;
    laterChild later[kLaterChildren];
    size_t laterCount = 0;
    bool allNoted = true;
    bool hasChildNodes = false;
    for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        const nodeChildKind kind = nodeChildKindOf(item->Value());
        switch (kind)
        {
        case NODE_CHILD_POSITION:
            node->setPosition(parseVector3(item));
            placed = true;
            break;
        case NODE_CHILD_ROTATION:
            node->setOrientation(parseQuaternion(item));
            turned = true;
            break;
        case NODE_CHILD_SCALE:
            node->setScale(parseScale(item));
            scaled = true;
            break;
        case NODE_CHILD_BBCENTER:
            bbCenter = parseVector3(item);
            break;
        case NODE_CHILD_BBSIZE:
            bbSize = parseVector3(item);
            break;
        case NODE_CHILD_LOOK_TARGET:
            mLookTargets.insert(std::make_pair(node, item));
            break;
        case NODE_CHILD_TRACK_TARGET:
            mTrackTargets.insert(std::make_pair(node, item));
            break;
        case NODE_CHILD_UNKNOWN:
            break;
        default:
            if (kind == NODE_CHILD_NODE)
                hasChildNodes = true;
            if (laterCount < kLaterChildren)
                later[laterCount++] = {item, kind};
            else
                allNoted = false;
            break;
        }
    }
    if (mFlag3)
    {
        if (placed)
            mNodePosition = node->_getDerivedPosition();
        if (turned)
            mNodeOrientation = node->_getDerivedOrientation();
        if (scaled)
            mNodeScale = node->_getDerivedScale();
    }

    // Under a parent whose world transform is the identity (the scene's
    // root, as a rule) the node's world transform is its own one, or as far
    // out of reach as it: the check reads the node's own values, and OGRE
    // works the world transform out when it first needs it.
    const bool parentIsIdentity = parent->_getDerivedPosition() == Ogre::Vector3::ZERO &&
                                  parent->_getDerivedOrientation() == Ogre::Quaternion::IDENTITY &&
                                  parent->_getDerivedScale() == Ogre::Vector3::UNIT_SCALE;
    const bool inReach = parentIsIdentity ? withinReach(node->getPosition()) && withinReach(node->getScale()) &&
                                                withinReach(node->getOrientation())
                                          : withinReach(node->_getDerivedPosition()) &&
                                                withinReach(node->_getDerivedScale()) &&
                                                withinReach(node->_getDerivedOrientation());
    if (!inReach)
    {
        logWarning("node '" + name + "': position, rotation or scale out of range, the node keeps its parent's place");
        node->setPosition(Ogre::Vector3::ZERO);
        node->setOrientation(Ogre::Quaternion::IDENTITY);
        node->setScale(Ogre::Vector3::UNIT_SCALE);
        mNodePosition = node->_getDerivedPosition();
        mNodeOrientation = node->_getDerivedOrientation();
        mNodeScale = node->_getDerivedScale();
    }
    if (!withinReach(bbCenter) || !withinReach(bbSize))
    {
        logWarning("node '" + name + "': bounding box out of range, the mesh keeps its own");
        bbCenter = Ogre::Vector3::ZERO;
        bbSize = Ogre::Vector3::ZERO;
    }

    // Pass 2: what hangs on the node, in document order.
    auto attach = [&](const TiXmlElement* item, nodeChildKind kind) {
        switch (kind)
        {
        case NODE_CHILD_ENTITY:
            parseEntity(item, node, object, type, bbCenter, bbSize);
            break;
        case NODE_CHILD_RECT2D:
            parseRect2d(item, node, object);
            break;
        case NODE_CHILD_OVERLAY:
            parseOverlay(item);
            break;
        case NODE_CHILD_LIGHT:
            parseLight(item, node);
            break;
        case NODE_CHILD_CAMERA:
            parseCamera(item, node);
            break;
        case NODE_CHILD_BILLBOARD_SET:
            parseBillboardSet(item, node);
            break;
        case NODE_CHILD_PARTICLE_SYSTEM:
            parseParticleSystem(node, item);
            break;
        case NODE_CHILD_RIBBON_TRAIL:
            parseRibbonTrail(node, item);
            break;
        case NODE_CHILD_PARAMS:
            parseParams(item, object);
            break;
        case NODE_CHILD_ANIMATIONS:
            parseAnimations(item, object);
            break;
        default:
            break;
        }
    };
    if (allNoted)
    {
        for (size_t i = 0; i < laterCount; ++i)
            attach(later[i].element, later[i].kind);
    }
    else
    {
        for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
            attach(item, nodeChildKindOf(item->Value()));
    }

    // Pass 3: the child nodes.
    if (allNoted)
    {
        for (size_t i = 0; i < laterCount; ++i)
            if (later[i].kind == NODE_CHILD_NODE)
                parseNode(node, later[i].element);
    }
    else if (hasChildNodes)
    {
        for (const TiXmlElement* item = element->FirstChildElement("node"); item; item = item->NextSiblingElement("node"))
            parseNode(node, item);
    }
}

void dotSceneLoaderImpl020::passParams(CObject* object, const String& name, const String& value)
{
    object->mParams.insert(std::make_pair(name, value));
}

void dotSceneLoaderImpl020::parseParams(const TiXmlElement* element, CObject* object)
{
    for (const TiXmlElement* param = element->FirstChildElement("param"); param;
         param = param->NextSiblingElement("param"))
    {
        const char* name = param->Attribute("name");
        const char* value = param->Attribute("value");
        if (name && value)
            passParams(object, name, value);
    }
}

void dotSceneLoaderImpl020::parseAnimations(const TiXmlElement* element, CObject* object)
{
    for (const TiXmlElement* animation = element->FirstChildElement("animation"); animation;
         animation = animation->NextSiblingElement("animation"))
    {
        const char* skeleton = animation->Attribute("skeleton");
        const char* animName = animation->Attribute("anim_name");
        if (!skeleton || !animName)
            continue;
        animationLayerDesc layer;
        layer.skeleton = skeleton;
        layer.animName = animName;
        auto real = [&](const char* name, float fallback) {
            const char* text = animation->Attribute(name);
            return text ? static_cast<float>(std::atof(text)) : fallback;
        };
        layer.moveSpeed = real("move_speed", 0.0f);
        layer.blendSpeed = real("blend_speed", 3.0f);
        layer.blendPercent = real("blend_percent", 1.0f);
        layer.layer = static_cast<int>(real("layer", 0.0f));
        layer.hasRotSpeed = hasAttribute(animation, "rot_speed");
        layer.rotSpeed = real("rot_speed", 0.0f);
        layer.hasBlendFrames = hasAttribute(animation, "blend_frames");
        layer.blendFrames = real("blend_frames", 0.0f);
        addAnimationLayer(object, layer);
    }
}

// ---------------------------------------------------------------------------
// Overlay, particle system, ribbon trail

void dotSceneLoaderImpl020::parseOverlay(const TiXmlElement* element)
{
    getNameAttribute(element); // an unnamed element still takes its automatic name
    notifyProgress("parsing overlay");
    const String name = attribute(element, "name");
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    Ogre::Overlay* overlay = overlays && !name.empty() ? overlays->getByName(name) : nullptr;
    if (!overlay)
    {
        logWarning("overlay '" + name + "' not found, will skip it...");
        return;
    }
    overlay->show();
}

void dotSceneLoaderImpl020::parseParticleSystem(Ogre::SceneNode* parent, const TiXmlElement* element)
{
    const String name = getNameAttribute(element);
    notifyProgress("parsing particle system", name);
    const char* templateName = element->Attribute("templateName");
    if (!templateName)
        return;
    Ogre::ParticleSystem* system = nullptr;
    try
    {
        system = mSceneManager->createParticleSystem(name, templateName);
    }
    catch (const Ogre::Exception&)
    {
        logError("'" + name + "' failed to load");
        return;
    }

    const char* bone = element->Attribute("attach_bone");
    Ogre::Entity* entity = bone ? entityWithBone(parent, bone, true) : nullptr;
    if (entity)
        entity->attachObjectToBone(bone, system, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO);
    else if (bone && parent->numAttachedObjects() == 0)
    {
        // The bone's object comes later in the node, or never: the element
        // asks for a bone, not the node, so the system stays unattached.
        logWarning("particle system '" + name + "': the node has no object yet to take the bone '" + bone +
                   "' from, the system stays unattached");
    }
    else
    {
        if (bone)
            logWarning("particle system '" + name + "': the node's first object has no bone '" + bone +
                       "', attached to the node");
        parent->attachObject(system);
    }

    if (attribute(element, "show") == "false")
        system->setVisible(false);
    if (attribute(element, "play") == "false")
        for (unsigned short i = 0; i < system->getNumEmitters(); ++i)
            system->getEmitter(i)->setEnabled(false);
    if (const char* material = element->Attribute("material"))
        system->setMaterialName(material);
    applyRenderQueue(element->Attribute("renderQueue"), system);
    if (const char* flags = element->Attribute("visibleFlag"))
        system->setVisibilityFlags(static_cast<Ogre::uint32>(std::atoi(flags)));
    recordObject(system);
}

void dotSceneLoaderImpl020::parseRibbonTrail(Ogre::SceneNode* parent, const TiXmlElement* element)
{
    const String name = getNameAttribute(element);
    notifyProgress("parsing particle system", name);
    Ogre::RibbonTrail* trail = nullptr;
    try
    {
        trail = mSceneManager->createRibbonTrail(name);
    }
    catch (const Ogre::Exception&)
    {
        logError("'" + name + "' failed to load");
        return;
    }
    // A trail is drawn in world space.
    mSceneManager->getRootSceneNode()->attachObject(trail);

    const char* bone = element->Attribute("attach_bone");
    Ogre::Entity* entity = bone ? entityWithBone(parent, bone, false) : nullptr;
    if (entity)
    {
        // A tag point on the bone carries the bone's world transform.
        Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
        Ogre::TagPoint* point = skeleton->createTagPointOnBone(skeleton->getBone(bone));
        point->setParentEntity(entity);
        trail->addNode(point);
    }
    else
    {
        if (bone)
            logWarning("ribbon trail '" + name + "': the node has no entity with the bone '" + bone +
                       "', the trail follows the node");
        // The node's own listener slot belongs to its game object; the trail
        // watches a child that sits where the node is.
        trail->addNode(parent->createChildSceneNode(name + "/trail"));
    }

    if (attribute(element, "show") == "false")
        trail->setVisible(false);
    if (const char* length = element->Attribute("lenght"))
        trail->setTrailLength(ogreRealOf(length));
    if (const char* width = element->Attribute("width"))
        trail->setInitialWidth(0, ogreRealOf(width));
    if (const char* change = element->Attribute("width_change"))
        trail->setWidthChange(0, ogreRealOf(change));
    if (const char* elements = element->Attribute("max_elements"))
    {
        // OGRE needs at least one element per chain.
        const int count = std::atoi(elements);
        if (count > 0)
            trail->setMaxChainElements(static_cast<size_t>(count));
    }
    applyRenderQueue(element->Attribute("renderQueue"), trail);
    if (const char* material = element->Attribute("material"))
        trail->setMaterialName(material);
    if (const char* flags = element->Attribute("visibleFlag"))
        trail->setVisibilityFlags(static_cast<Ogre::uint32>(std::atoi(flags)));
    if (const TiXmlElement* change = element->FirstChildElement("color_change"))
        trail->setColourChange(0, parseColour(change));
    if (const TiXmlElement* colour = element->FirstChildElement("color"))
        trail->setInitialColour(0, parseColour(colour));
    recordObject(trail);
}

void dotSceneLoaderImpl020::recordObject(Ogre::MovableObject* object)
{
    if (mFlag3)
        dotSceneInfo::addMovableObject(object, mNodePosition, mNodeOrientation, mNodeScale, false);
}
} // namespace dsi
