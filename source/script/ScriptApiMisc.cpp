// Script API: numbers in names, camera projections, the loading text, cursor
// modes, player profiles, the video memory, random numbers and the link file.
#include "VirtualScript.h"

#include "Application.h"
#include "Input.h"
#include "LoadProgress.h"
#include "Log.h"
#include "Object.h"
#include "Scene.h"
#include "ScriptApiHelpers.h"
#include "platform/Platform.h"

#include <OgreCamera.h>
#include <OgrePlane.h>
#include <OgreRay.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <cstdlib>
#include <random>

namespace
{
// The script's random source.  Seeded from the system at start; tests seed
// it to get a repeatable sequence.
std::mt19937& randomEngine()
{
    // Function-local static, so the engine is built and seeded from std::random_device on the
    // first call; randomInt and randomSeed share this one engine.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The camera ray through a screen point meets the plane at distance beyond
// the camera's parent node, at right angles to the viewing direction.
bool screenPointOnPlane(const vec3& screen, vec3& out, vec3& world)
{
    // Without a main camera, out and world are left untouched and the caller keeps whatever it
    // passed in.
    Ogre::Camera* camera = ScriptApi::mainCamera();
    if (!camera)
        return false;
    Ogre::SceneNode* parent = camera->getParentSceneNode();
    // A camera with no parent node zeroes out.x and out.y, leaving out.z, and reports failure.
    if (!parent)
    {
        Log::print("\nERROR: No parent node of camera");
        out.x = 0.0f;
        out.y = 0.0f;
        return false;
    }
    // The viewing direction in world space is the difference between the unprojected clip-space
    // points z=1 and z=0, normalised afterwards.
    const Ogre::Matrix4 inverse = (camera->getProjectionMatrix() * camera->getViewMatrix()).inverse();
    vec3 direction = inverse * vec3(0.0f, 0.0f, 1.0f) - inverse * vec3(0.0f, 0.0f, 0.0f);
    direction.normalise();
    // OGRE stores the constant negated, so the plane holds the points p with direction·p equal to
    // direction·parentPosition + screen.z, that is screen.z units beyond the parent along the
    // view.
    const Ogre::Plane plane(direction, direction.dotProduct(parent->_getDerivedPosition()) + screen.z);
    const Ogre::Ray ray = camera->getCameraToViewportRay(screen.x, screen.y);
    const std::pair<bool, Ogre::Real> hit = ray.intersects(plane);
    // A ray parallel to the plane misses it; world stays unset and the callers leave out as it
    // was.
    if (!hit.first)
        return false;
    world = ray.getPoint(hit.second);
    return true;
}
} // namespace

// ---------------------------------------------------------------------------
// Numbers in names

int CVirtualScript::getNameNumber(OBJECT_HANDLE obj, const String& prefix)
{
    CObject* object = ScriptApi::objectOf(obj);
    // A null object or node name gives 0, as does a name shorter than the prefix.
    if (!object || !object->getNodeName())
        return 0;
    const String& name = object->getNode()->getName();
    if (name.size() < prefix.size())
        return 0;
    // atoi reads the digits after the prefix and stops at the first non-digit: prefix "door" on
    // "door12_a" gives 12; no digits gives 0.
    return std::atoi(name.c_str() + prefix.size());
}

// Text "01_07_x" gives first 1 (characters 0-1) and second 7 (characters 3-4); either pointer may
// be null, and a text too short for a field leaves it at 0.
void CVirtualScript::parseNameNumbers(const String& text, int* first, int* second)
{
    if (first)
        *first = 0;
    if (second)
        *second = 0;
    if (first && text.size() >= 2)
        *first = std::atoi(text.substr(0, 2).c_str());
    if (second && text.size() >= 6)
        *second = std::atoi(text.substr(3, 2).c_str());
}

// ---------------------------------------------------------------------------
// Camera projections

Ogre::Vector2 CVirtualScript::projectPoint(const vec3& point)
{
    Ogre::Camera* camera = ScriptApi::mainCamera();
    if (!camera)
        return Ogre::Vector2::ZERO;
    // No view matrix is applied, so point must already be in camera space; OGRE divides by w here,
    // giving clip-space x and y in -1..1.
    const vec3 p = camera->getProjectionMatrix() * point;
    // Maps clip space to 0..1 with y flipped: x=-1 gives 0 and y=1 gives 0, the top of the screen.
    return Ogre::Vector2(p.x * 0.5f + 0.5f, 1.0f - (p.y * 0.5f + 0.5f));
}

void CVirtualScript::screenToPlane(const vec3& screen, vec3& out)
{
    vec3 world;
    if (screenPointOnPlane(screen, out, world))
        out = ScriptApi::mainCamera()->getViewMatrix() * world;
}

void CVirtualScript::screenToPlane2(const vec3& screen, vec3& out)
{
    vec3 world;
    if (screenPointOnPlane(screen, out, world))
        out = world;
}

// ---------------------------------------------------------------------------
// Loading screen

void CVirtualScript::setLoadingText(float fraction)
{
    // Progress is stored first so that both captions that follow are refreshed to show it.
    Scene::setLoadingProgress(fraction);
    overlaySetCaption("loadingWindow", "LoadingTimeFrame2", "LoadingText", 67, -1, -1, nullptr);
    overlaySetCaption("loadingWindow", "LoadingTimeFrame2", "LoadingText2", 67, -1, -1, nullptr);
}

// ---------------------------------------------------------------------------
// Cursor modes

void CVirtualScript::setCursorMode(int mode)
{
    Log::print(mode == 1 ? "\nMouse Cursor ON " : "\nMouse Cursor OFF ");
    CInput* input = gApp.mInput;
    // Mode -1 hides the cursor and 0 shows it; any other mode keeps the current cursor state and
    // only picks its look.
    if (input && mode == -1)
        input->setCursor(false);
    else if (input && mode == 0)
        input->setCursor(true);
    // Picking is run again at once so the hover state matches the new cursor state.
    Scene::pickObject();

    const bool cursorOn = input && input->cursorOn();
    if (!cursorOn)
    {
        gApp.mHovered = nullptr;
        particleSetEmitting("cur_new_loc", false);
        return;
    }
    // Modes 0 and -1 never set a platform cursor; mode 1 uses the first cursor file and every
    // other mode the second.
    if (gApp.mWindow && mode != 0 && mode != -1)
    {
        void* display = nullptr;
        unsigned long window = 0;
        gApp.mWindow->getCustomAttribute("XDISPLAY", &display);
        gApp.mWindow->getCustomAttribute("WINDOW", &window);
        // The two cursors are read once per connection and kept for the run.
        static void* loadedFor = nullptr;
        static unsigned long cursors[2] = {0, 0};
        // The cursors are reloaded whenever the display connection differs from the one they were
        // loaded for.
        if (loadedFor != display)
        {
            loadedFor = display;
            cursors[0] = Platform::loadCursor(display, "00_cursor_01.cur");
            cursors[1] = Platform::loadCursor(display, "00_cursor_02.cur");
        }
        Platform::setWindowCursor(display, window, cursors[mode == 1 ? 0 : 1]);
    }
    // Mode 1 shows the location marker without emitting, modes 3 to 6 emit, and mode 2 leaves the
    // marker as it was.
    if (mode == 1)
    {
        particleSetEmitting("cur_new_loc", false);
        particleSetVisible("cur_new_loc", true);
    }
    else if (mode >= 3 && mode <= 6)
    {
        particleSetEmitting("cur_new_loc", true);
        particleSetVisible("cur_new_loc", true);
    }
}

// ---------------------------------------------------------------------------
// Player profiles

int CVirtualScript::findUser(const String& fileName)
{
    return gApp.mAppState.checkSaveFile(fileName);
}

bool CVirtualScript::getUserName(const String& fileName, String& name)
{
    String value;
    if (!gApp.mAppState.readSaveValue(fileName, "name", value))
        return false;
    name = value;
    return true;
}

int CVirtualScript::renameUser(const String& fileName, const String& newName)
{
    String old;
    if (gApp.mAppState.readSaveValue(fileName, "name", old))
        gApp.mAppState.writeSaveValue("name", fileName, newName);
    return 0;
}

bool CVirtualScript::saveGame(const String& fileName)
{
    return gApp.mAppState.mapSave(fileName, gApp.mAppState.mVars);
}

int CVirtualScript::loadGame(const String& fileName)
{
    return gApp.mAppState._mapLoad(fileName, gApp.mAppState.mVars);
}

void CVirtualScript::clearVars()
{
    gApp.mAppState.mVars.clear();
}

// ---------------------------------------------------------------------------
// The rest

int CVirtualScript::getVideoMemory()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (!root || root->getAvailableRenderers().empty())
        return -1;
    // Only the first available renderer is asked; no root, renderer or "Video Memory" option gives
    // -1.
    const Ogre::ConfigOptionMap& options = root->getAvailableRenderers().front()->getConfigOptions();
    auto it = options.find("Video Memory");
    if (it == options.end())
        return -1;
    return Ogre::StringConverter::parseInt(it->second.currentValue);
}

int CVirtualScript::randomInt()
{
    // Drawn as a float like the rest of the engine's random numbers, so the
    // spread of the values is the same; the top end is kept inside the range.
    std::uniform_real_distribution<float> distribution(0.0f, 1000000.0f);
    const int value = static_cast<int>(distribution(randomEngine()));
    // Float rounding can make the draw come out as 1000000, so the result is clamped to 0..999999.
    return value > 999999 ? 999999 : value;
}

void CVirtualScript::randomSeed(uint32_t seed)
{
    // Reseeding the shared engine makes every later randomInt call repeatable.
    randomEngine().seed(seed);
}

void CVirtualScript::shellOpen(const String& fileName)
{
    Platform::shellOpen(fileName);
}
