// Format "0.2.0": the document's top level, its sections, the value readers,
// sky, fog, externals and the deferred look-at and tracking targets.
#include "dsi/dotSceneLoaderImpl-0.2.0.h"

#include "dsi/dotSceneInfo.h"
#include "dotSceneAttributes.h"

#include "Application.h"
#include "Log.h"
#include "Object.h"

#include <OgreException.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreViewport.h>

#include <tinyxml.h>

#include <charconv>
#include <cstring>

namespace dsi
{
namespace
{
// A null element passes no text to realOf, together with the fallback.
float realAttribute(const TiXmlElement* element, const char* name, float fallback)
{
    return realOf(element ? element->Attribute(name) : nullptr, fallback);
}

// The first child element of that name, or null (also for a null parent).
const TiXmlElement* child(const TiXmlElement* element, const char* name)
{
    return element ? element->FirstChildElement(name) : nullptr;
}

// drawFirst: true when present and anything but "false".
bool drawFirstAttribute(const TiXmlElement* element)
{
    // The test is exact and case-sensitive: "False" or "0" count as true.
    const char* text = element->Attribute("drawFirst");
    return text && String(text) != "false";
}

// Shared by every loader and never reset here, so auto names keep counting across loads and
// includes.
unsigned int gAutoNameCounter = 0;
} // namespace

dotSceneLoaderImpl020::dotSceneLoaderImpl020() = default;
dotSceneLoaderImpl020::~dotSceneLoaderImpl020() = default;

// ---------------------------------------------------------------------------
// Value readers

Ogre::ColourValue dotSceneLoaderImpl020::parseColour(const TiXmlElement* element)
{
    // A missing element gives white; missing channels fall back to 0 and alpha to 1, so an element
    // with only r="1" gives opaque red.
    if (!element)
        return Ogre::ColourValue::White;
    static const char* const kNames[] = {"r", "g", "b", "a"};
    const char* texts[4];
    findAttributes(element, kNames, texts);
    return Ogre::ColourValue(realOf(texts[0], 0.0f), realOf(texts[1], 0.0f), realOf(texts[2], 0.0f),
                             realOf(texts[3], 1.0f));
}

// A missing element gives the zero vector; each missing axis falls back to 0.
Ogre::Vector3 dotSceneLoaderImpl020::parseVector3(const TiXmlElement* element)
{
    if (!element)
        return Ogre::Vector3::ZERO;
    static const char* const kNames[] = {"x", "y", "z"};
    const char* texts[3];
    findAttributes(element, kNames, texts);
    return Ogre::Vector3(realOf(texts[0], 0.0f), realOf(texts[1], 0.0f), realOf(texts[2], 0.0f));
}

// Only a missing element gives unit scale; a present one with missing axes takes 0 for them, so
// x="2" alone gives (2, 0, 0).
Ogre::Vector3 dotSceneLoaderImpl020::parseScale(const TiXmlElement* element)
{
    if (!element)
        return Ogre::Vector3::UNIT_SCALE;
    return parseVector3(element);
}

// Three forms are tried in order: the four quaternion components, then the axis form, then Euler
// angles in degrees. An element with none of them gives the identity.
Ogre::Quaternion dotSceneLoaderImpl020::parseQuaternion(const TiXmlElement* element)
{
    if (!element)
        return Ogre::Quaternion::IDENTITY;
    static const char* const kNames[] = {"qw", "qx", "qy", "qz", "axisx", "axisy", "axisz", "anglex", "angley", "anglez"};
    const char* t[10];
    findAttributes(element, kNames, t);
    // Only qx selects the component form: qw without qx falls through, and qx without qw gives w =
    // 0.
    if (t[1])
        return Ogre::Quaternion(realOf(t[0], 0.0f), realOf(t[1], 0.0f), realOf(t[2], 0.0f), realOf(t[3], 0.0f));
    if (t[4])
    {
        // The element gives only the x axis: the rotation that turns the unit
        // x axis onto it (a zero vector gives no turn).
        const Ogre::Vector3 axis(realOf(t[4], 0.0f), realOf(t[5], 0.0f), realOf(t[6], 0.0f));
        if (axis.isZeroLength())
            return Ogre::Quaternion::IDENTITY;
        // UNIT_Z is the turning axis used when the axis points opposite to unit x: axis (-1, 0, 0)
        // gives a half turn about z.
        return Ogre::Vector3::UNIT_X.getRotationTo(axis.normalisedCopy(), Ogre::Vector3::UNIT_Z);
    }
    if (t[7])
    {
        const Ogre::Quaternion qx(Ogre::Degree(realOf(t[7], 0.0f)), Ogre::Vector3::UNIT_X);
        const Ogre::Quaternion qy(Ogre::Degree(realOf(t[8], 0.0f)), Ogre::Vector3::UNIT_Y);
        const Ogre::Quaternion qz(Ogre::Degree(realOf(t[9], 0.0f)), Ogre::Vector3::UNIT_Z);
        // In this product a vector is turned about z first, then y, then x.
        return qx * qy * qz;
    }
    return Ogre::Quaternion::IDENTITY;
}

// Gives dseAutoName0, dseAutoName1 and so on, one counter step per call.
String dotSceneLoaderImpl020::nextAutoName()
{
    return "dseAutoName" + std::to_string(gAutoNameCounter++);
}

// A null element or a missing name attribute uses up one counter value.
String dotSceneLoaderImpl020::getNameAttribute(const TiXmlElement* element)
{
    const char* name = element ? element->Attribute("name") : nullptr;
    return name ? String(name) : nextAutoName();
}

// ---------------------------------------------------------------------------
// The document

void dotSceneLoaderImpl020::load(TiXmlDocument* document, Ogre::SceneManager* sceneManager,
                                 Ogre::RenderWindow* renderWindow, const String& group,
                                 Ogre::SceneNode* parent, bool flag1, bool flag2, bool flag3)
{
    // These members carry the call's settings to every parse method; an empty group becomes
    // "General".
    mSceneManager = sceneManager;
    mRenderWindow = renderWindow;
    mFileName = document->Value();
    mGroup = group.empty() ? String("General") : group;
    // The given parent is used first, then the scene manager's root; with neither, loading stops
    // before anything is reset.
    mRootNode = parent ? parent : (sceneManager ? sceneManager->getRootSceneNode() : nullptr);
    if (!mRootNode)
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                    "Something went wrong while creating the child of the SceneRoot node ???\nWEIRD",
                    "dotSceneLoaderImpl020::load");
    mFlag1 = flag1;
    mFlag2 = flag2;
    mFlag3 = flag3;

    // Each include also runs load, so this reset runs again for every included file.
    dotSceneInfo::reset();
    mLoadedMesh.clear();

    TiXmlElement* root = document->RootElement();
    if (!root)
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                    "something went wrong while loading the .scene u specified :( : \nno root element",
                    "dotSceneLoader::load");
    // The version only leads to a warning; the document is always parsed by this format's rules.
    const char* version = root->Attribute("formatVersion");
    if (!version)
        logWarning(".scene file does not have a versionFormat attribute, will default to 0.2.0...");
    else if (String(version) != "0.2.0")
        logWarning(".scene file versionFormat attribute is not 0.2.0, will try to parse anyway...");

    // The stack of names being loaded, checked by parseIncludes for cycles; it is popped on both
    // the normal and the throwing path so it always follows the nesting.
    mOpenDocuments.push_back(mFileName);
    try
    {
        // Strings and aliases come first, includes before this file's environment and nodes, and
        // externals last.
        notifyProgress("parsing string");
        parseStringsTable(child(root, "strings_table"));
        notifyProgress("parsing aliases");
        parseScriptAliases(child(root, "script_aliases"));
        notifyProgress("parsing includes");
        parseIncludes(child(root, "includes"));
        notifyProgress("parsing environment");
        parseEnvironment(child(root, "environment"));
        notifyProgress("parsing nodes");
        parseNodes(root->FirstChildElement("nodes"));
        // Targets are resolved only once every node, included ones too, exists, so a node may aim
        // at one defined after it.
        resolveTargets();
        notifyProgress("parsing externals");
        parseExternals(child(root, "externals"));
        notifyProgress("done loading");
    }
    catch (...)
    {
        // The tables point into this document, which the caller deletes.
        mTrackTargets.clear();
        mLookTargets.clear();
        mOpenDocuments.pop_back();
        throw;
    }
    mOpenDocuments.pop_back();
}

// For each str with an id, the data comes from the lang child, then the lang2 child, then the
// first child that has data, each fallback with a warning. Example: lang="de", lang2="en" and only
// an fr child uses fr.
void dotSceneLoaderImpl020::parseStringsTable(const TiXmlElement* element)
{
    if (!element)
        return;
    const String lang2 = attribute(element, "lang2");
    const char* langText = element->Attribute("lang");
    if (!langText)
        Log::print("\nWARNING: No language assigned in string table");
    // A missing lang leaves this empty, which skips the first lookup.
    const String lang = langText ? langText : "";

    for (const TiXmlElement* str = element->FirstChildElement("str"); str; str = str->NextSiblingElement("str"))
    {
        const char* id = str->Attribute("id");
        // A str without an id is skipped without a message.
        if (!id)
            continue;
        const char* data = nullptr;
        if (!lang.empty())
        {
            const TiXmlElement* own = str->FirstChildElement(lang.c_str());
            data = own ? own->Attribute("data") : nullptr;
        }
        if (!data && !lang2.empty())
        {
            const TiXmlElement* second = str->FirstChildElement(lang2.c_str());
            data = second ? second->Attribute("data") : nullptr;
            if (data)
                Log::print("\nWARNING: Can't find string '%s' for language '%s' (use '%s' language).", id,
                           lang.c_str(), lang2.c_str());
        }
        if (!data)
        {
            for (const TiXmlElement* any = str->FirstChildElement(); any; any = any->NextSiblingElement())
            {
                data = any->Attribute("data");
                if (data)
                {
                    Log::print("\nWARNING: Can't find string '%s' for language '%s' (use '%s' language).", id,
                               lang.c_str(), any->Value());
                    break;
                }
            }
        }
        if (!data)
        {
            Log::print("\nERROR: Can't find string '%s' in any languages.", id);
            continue;
        }
        // A damaged text is left out rather than ending the load.
        StringTable::Text text;
        try
        {
            text = StringTable::Text(String(data));
        }
        catch (const std::exception&)
        {
            Log::print("\nERROR: String '%s' is not valid UTF-8, skipped.", id);
            continue;
        }
        gApp.mStrings.load(id, text);
    }
}

void dotSceneLoaderImpl020::parseScriptAliases(const TiXmlElement* element)
{
    if (!element)
        return;
    // An alias needs both pattern and script; one with either missing is ignored.
    for (const TiXmlElement* alias = element->FirstChildElement("alias"); alias;
         alias = alias->NextSiblingElement("alias"))
    {
        const char* pattern = alias->Attribute("pattern");
        const char* script = alias->Attribute("script");
        if (pattern && script)
            CObject::scriptAliases().insert(std::make_pair(String(pattern), String(script)));
    }
}

// Each include child is loaded in full, recursively, with this load's settings; other children are
// warned about and skipped, and an include without a name is skipped silently.
void dotSceneLoaderImpl020::parseIncludes(const TiXmlElement* element)
{
    if (!element)
        return;
    for (const TiXmlElement* include = element->FirstChildElement(); include;
         include = include->NextSiblingElement())
    {
        if (String(include->Value()) != "include")
        {
            logWarning("Unknown XMLNode of type '" + String(include->Value()) +
                       "' encountered while reading 'nodes', skipping this node.");
            continue;
        }
        const char* name = include->Attribute("name");
        if (!name)
            continue;

        // A file that includes itself, directly or through others, would
        // recurse until the stack runs out.
        for (const String& open : mOpenDocuments)
            if (open == name)
            {
                // Names are compared exactly as written, so "a.scene" and "./a.scene" count as
                // different. The message lists the chain, such as "a.scene -> b.scene -> a.scene".
                String cycle;
                for (const String& link : mOpenDocuments)
                    cycle += link + " -> ";
                cycle += name;
                OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, "the .scene includes itself: " + cycle,
                            "dotSceneLoaderImpl020::parseIncludes");
            }

        // A file that cannot be read or parsed throws here and ends the whole load.
        TiXmlDocument* document = dotSceneLoader::openDocument(name, mGroup);
        notifyProgress("loading", name);
        // The document name that the objects take is left as the included
        // file set it: the including file's own nodes after an include carry
        // the last included file's name, and that name decides whether a
        // save keeps their visibility.
        try
        {
            load(document, mSceneManager, mRenderWindow, mGroup, mRootNode, mFlag1, mFlag2, mFlag3);
        }
        catch (...)
        {
            delete document;
            throw;
        }
        // The included document is deleted on both paths, since load only reads it.
        delete document;
    }
}

void dotSceneLoaderImpl020::parseEnvironment(const TiXmlElement* element)
{
    if (!element)
        return;
    if (const TiXmlElement* ambient = element->FirstChildElement("colourAmbient"))
    {
        const Ogre::ColourValue colour = parseColour(ambient);
        mSceneManager->setAmbientLight(colour);
        // mFlag3 decides whether the environment values are also kept in dotSceneInfo.
        if (mFlag3)
            dotSceneInfo::mAmbientColour = colour;
    }
    if (const TiXmlElement* shadows = element->FirstChildElement("shadows"))
    {
        const char* enable = shadows->Attribute("enable");
        // Read with atoi: "1" enables texture shadows, while "0", "true" or a missing attribute
        // disables them.
        const int on = enable ? std::atoi(enable) : 0;
        mSceneManager->setShadowTechnique(on ? Ogre::SHADOWTYPE_TEXTURE_MODULATIVE : Ogre::SHADOWTYPE_NONE);
        if (const char* size = shadows->Attribute("textureSize"))
        {
            // A size of 0 or less makes no texture at all; keep OGRE's.
            const int value = std::atoi(size);
            if (value > 0)
                mSceneManager->setShadowTextureSize(static_cast<unsigned short>(value));
        }
        if (const TiXmlElement* colour = shadows->FirstChildElement("color"))
            mSceneManager->setShadowColour(parseColour(colour));
    }
    if (const TiXmlElement* background = element->FirstChildElement("colourBackground"))
    {
        const Ogre::ColourValue colour = parseColour(background);
        // Without a render window the colour is only stored, not applied.
        if (mRenderWindow)
            for (unsigned short i = 0; i < mRenderWindow->getNumViewports(); ++i)
                if (mRenderWindow->getViewport(i)->getZOrder() >= 0) // the bars beside the picture stay black
                    mRenderWindow->getViewport(i)->setBackgroundColour(colour);
        if (mFlag3)
            dotSceneInfo::mBackgroundColour = colour;
    }
    // Each sky disables the other two when set, so when several are present the last one parsed
    // wins: plane over dome over box.
    if (const TiXmlElement* sky = element->FirstChildElement("skyBox"))
        parseSkyBox(sky);
    if (const TiXmlElement* sky = element->FirstChildElement("skyDome"))
        parseSkyDome(sky);
    if (const TiXmlElement* sky = element->FirstChildElement("skyPlane"))
        parseSkyPlane(sky);
    if (const TiXmlElement* fog = element->FirstChildElement("fog"))
        parseFog(fog);
}

// ---------------------------------------------------------------------------
// Sky and fog

void dotSceneLoaderImpl020::parseSkyBox(const TiXmlElement* element)
{
    // A missing material becomes "BaseWhite" and distance defaults to 5000. If OGRE throws, the
    // box is turned off and the store keeps its old sky.
    notifyProgress("parsing sky box");
    dotSceneInfo::skyBoxInfo sky;
    sky.material = element->Attribute("material") ? attribute(element, "material") : "BaseWhite";
    sky.distance = realAttribute(element, "distance", 5000.0f);
    sky.drawFirst = drawFirstAttribute(element);
    sky.orientation = parseQuaternion(element->FirstChildElement("rotation"));
    try
    {
        // The other two skies are turned off before the box is set, and they stay off if setting
        // the box fails.
        mSceneManager->setSkyDome(false, "BaseWhite");
        mSceneManager->setSkyPlane(false, Ogre::Plane(), "BaseWhite");
        mSceneManager->setSkyBox(true, sky.material, sky.distance, sky.drawFirst, sky.orientation, mGroup);
        // The store changes only after OGRE accepted the sky.
        dotSceneInfo::setSkyBox(sky);
    }
    catch (const Ogre::Exception&)
    {
        logError("something went wrong while seting skyBox :(");
        mSceneManager->setSkyBox(false, "BaseWhite");
    }
}

void dotSceneLoaderImpl020::parseSkyDome(const TiXmlElement* element)
{
    notifyProgress("parsing sky dome");
    dotSceneInfo::skyDomeInfo sky;
    sky.material = element->Attribute("material") ? attribute(element, "material") : "BaseWhite";
    // Dome defaults: distance 4000, curvature 10, tiling 8.
    sky.distance = realAttribute(element, "distance", 4000.0f);
    sky.drawFirst = drawFirstAttribute(element);
    sky.orientation = parseQuaternion(element->FirstChildElement("rotation"));
    sky.curvature = realAttribute(element, "curvature", 10.0f);
    sky.tiling = realAttribute(element, "tiling", 8.0f);
    try
    {
        mSceneManager->setSkyBox(false, "BaseWhite");
        mSceneManager->setSkyPlane(false, Ogre::Plane(), "BaseWhite");
        // 16 by 16 segments; -1 keeps every row of segments.
        mSceneManager->setSkyDome(true, sky.material, sky.curvature, sky.tiling, sky.distance, sky.drawFirst,
                                  sky.orientation, 16, 16, -1, mGroup);
        dotSceneInfo::setSkyDome(sky);
    }
    catch (const Ogre::Exception&)
    {
        logError("something went wrong while seting skyDome :(");
        mSceneManager->setSkyDome(false, "BaseWhite");
    }
}

void dotSceneLoaderImpl020::parseSkyPlane(const TiXmlElement* element)
{
    notifyProgress("parsing sky plane");
    dotSceneInfo::skyPlaneInfo sky;
    sky.material = element->Attribute("material") ? attribute(element, "material") : "BaseWhite";
    sky.drawFirst = drawFirstAttribute(element);
    sky.normalX = realAttribute(element, "planeX", 0.0f);
    // The default plane has normal (0, -1, 0) and d 500: with normal·p + d = 0 that is the plane y
    // = 500, facing down.
    sky.normalY = realAttribute(element, "planeY", -1.0f);
    sky.normalZ = realAttribute(element, "planeZ", 0.0f);
    sky.d = realAttribute(element, "planeD", 500.0f);
    sky.scale = realAttribute(element, "scale", 1000.0f);
    sky.tiling = realAttribute(element, "tiling", 10.0f);
    sky.bow = realAttribute(element, "bow", 0.0f);
    try
    {
        mSceneManager->setSkyBox(false, "BaseWhite");
        mSceneManager->setSkyDome(false, "BaseWhite");
        Ogre::Plane plane;
        plane.normal = Ogre::Vector3(sky.normalX, sky.normalY, sky.normalZ);
        plane.d = sky.d;
        // One segment each way; the bow is passed through from planeD's neighbours as read.
        mSceneManager->setSkyPlane(true, plane, sky.material, sky.scale, sky.tiling, sky.drawFirst, sky.bow, 1, 1,
                                   mGroup);
        dotSceneInfo::setSkyPlane(sky);
    }
    catch (const Ogre::Exception&)
    {
        logError("something went wrong while seting skyPlane :(");
        mSceneManager->setSkyPlane(false, Ogre::Plane(), "BaseWhite");
    }
}

// An unknown mode skips the fog entirely, leaving the scene manager and store as they were; a
// missing mode counts as "none", which still calls setFog and turns fog off.
void dotSceneLoaderImpl020::parseFog(const TiXmlElement* element)
{
    notifyProgress("parsing fog");
    dotSceneInfo::fogInfo fog;
    fog.expDensity = realAttribute(element, "expDensity", 0.0f);
    fog.linearStart = realAttribute(element, "linearStart", 0.0f);
    fog.linearEnd = realAttribute(element, "linearEnd", 0.0f);
    fog.colour = parseColour(element->FirstChildElement("colourDiffuse"));
    // Mode names are matched exactly and case-sensitively.
    const String mode = element->Attribute("mode") ? attribute(element, "mode") : "none";
    if (mode == "none")
        fog.mode = Ogre::FOG_NONE;
    else if (mode == "exp")
        fog.mode = Ogre::FOG_EXP;
    else if (mode == "exp2")
        fog.mode = Ogre::FOG_EXP2;
    else if (mode == "linear")
        fog.mode = Ogre::FOG_LINEAR;
    else
    {
        logWarning("invalid fog mode attribute : '" + mode + "', skipped !!!");
        return;
    }
    mSceneManager->setFog(fog.mode, fog.colour, fog.expDensity, fog.linearStart, fog.linearEnd);
    dotSceneInfo::setFog(fog);
}

// ---------------------------------------------------------------------------
// Externals

void dotSceneLoaderImpl020::parseExternals(const TiXmlElement* element)
{
    // Only "item" children are handled; any other child gets a warning.
    if (!element)
        return;
    for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        if (String(item->Value()) == "item")
            parseExternalItem(item);
        else
            logWarning("Unknown XMLNode of type '" + String(item->Value()) +
                       "' encountered while reading 'external'->'item', will skip this node...");
    }
}

void dotSceneLoaderImpl020::parseExternalItem(const TiXmlElement* element)
{
    // With mFlag1 false every item is ignored; otherwise only the material type is known, and any
    // other type gets a warning.
    if (!mFlag1)
        return;
    const String type = attribute(element, "type");
    if (type == "material")
    {
        // The file is only named; the materials come from the resource
        // groups' scripts.
        (void)attribute(child(element, "file"), "name");
        return;
    }
    logWarning("Unknown item type '" + type + "' encountered, will skip it, no parsing...");
}

// ---------------------------------------------------------------------------
// Look-at and tracking targets

void dotSceneLoaderImpl020::resolveTargets()
{
    // Camera targets are not read from the camera elements, so only the
    // nodes' tables hold entries.
    targetTable track;
    // Swapping empties the member tables before their entries are applied.
    track.swap(mTrackTargets);
    for (const auto& entry : track)
        parseNodeAutoTrack(entry.second, entry.first);
    targetTable look;
    look.swap(mLookTargets);
    for (const auto& entry : look)
        parseNodeLookAt(entry.second, entry.first);
}

// nodeName is required and must name an existing node; a missing localDirection gives -Z and a
// missing offset gives the zero vector.
void dotSceneLoaderImpl020::parseNodeAutoTrack(const TiXmlElement* element, Ogre::SceneNode* node)
{
    notifyProgress("parsing autoTrack target");
    const char* nodeName = element->Attribute("nodeName");
    if (!nodeName)
    {
        logError("nodeName attribute not found, skiping this target, it's invalid, check your .scene file...");
        return;
    }
    if (!mSceneManager->hasSceneNode(nodeName))
    {
        logError("taget sceneNode '" + String(nodeName) + "' not found, skiping this target...");
        return;
    }
    Ogre::SceneNode* target = mSceneManager->getSceneNode(nodeName);
    const TiXmlElement* direction = element->FirstChildElement("localDirection");
    const Ogre::Vector3 localDirection = direction ? parseVector3(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
    const Ogre::Vector3 offset = parseVector3(element->FirstChildElement("offset"));
    node->setAutoTracking(true, target, localDirection, offset);
}

// Exactly one of nodeName and a position element must be given; an empty nodeName counts as none.
// relativeTo defaults to "world", and any other value than local, parent or world skips the
// target.
void dotSceneLoaderImpl020::parseNodeLookAt(const TiXmlElement* element, Ogre::SceneNode* node)
{
    notifyProgress("parsing lookAt target");
    const String nodeName = attribute(element, "nodeName");
    Ogre::SceneNode* target = nullptr;
    if (!nodeName.empty())
    {
        if (!mSceneManager->hasSceneNode(nodeName))
        {
            logError("taget sceneNode '" + nodeName + "' not found, skiping this target...");
            return;
        }
        target = mSceneManager->getSceneNode(nodeName);
    }
    const String relativeTo = element->Attribute("relativeTo") ? attribute(element, "relativeTo") : "world";
    Ogre::Node::TransformSpace space;
    if (relativeTo == "local")
        space = Ogre::Node::TS_LOCAL;
    else if (relativeTo == "parent")
        space = Ogre::Node::TS_PARENT;
    else if (relativeTo == "world")
        space = Ogre::Node::TS_WORLD;
    else
    {
        logError("invalid 'relativeTo' attribute found : '" + relativeTo + "' check your scene file !!");
        return;
    }
    const TiXmlElement* position = element->FirstChildElement("position");
    const TiXmlElement* direction = element->FirstChildElement("localDirection");
    if (!position && !target)
    {
        logError("attribute 'nodeName' not found and no 'position' element is defined, will skip...");
        return;
    }
    if (position && target)
    {
        logError("attribute 'nodeName' found and 'position' element is defined, what do u mean ??, will skip...");
        return;
    }
    // With a target node, its derived position is the point looked at.
    const Ogre::Vector3 point = position ? parseVector3(position) : target->_getDerivedPosition();
    const Ogre::Vector3 localDirection = direction ? parseVector3(direction) : Ogre::Vector3::NEGATIVE_UNIT_Z;
    node->lookAt(point, space, localDirection);
}
} // namespace dsi
