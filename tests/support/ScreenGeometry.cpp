/*
 * Maps points and boxes of the 3D world, seen through the game's camera, to fractions of the
 * picture, and maps those fractions to window pixels. Projection follows OGRE's convention that
 * the camera looks down negative z, so a view-space z of zero or more is behind the eye.
 * Normalised device coordinates from -1 to 1 become 0 to 1, with y flipped so that 0 is the top.
 * Nodes are updated before their derived transforms are read, so positions changed since the last
 * frame are used.
 */
#include "ScreenGeometry.h"

#include "Application.h"
#include "Input.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace tq
{
bool worldOnScreen(const Ogre::Vector3& world, float& x, float& y)
{
    Ogre::Camera* camera = gApp.mCamera;
    // A point with view-space z of zero or more is behind or level with the eye, and projecting it
    // would give a mirrored position.
    if (!camera || (camera->getViewMatrix() * world).z >= 0.0f)
        return false;
    const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix() * world;
    // Device x -1 maps to 0 and 1 to 1; device y 1 maps to the top, 0. A point at device (0.2,
    // 0.4) shows at (0.6, 0.3); exact edges count as off the picture.
    x = p.x * 0.5f + 0.5f;
    y = 0.5f - p.y * 0.5f;
    return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}

bool worldOnScreenFrom(Ogre::SceneNode* eye, const Ogre::Vector3& world, float& x, float& y)
{
    // The node is brought up to date first, so that a camera node moved since the last frame gives
    // its current place; the lens is the game camera's projection.
    eye->_update(true, true);
    const Ogre::Affine3 view = Ogre::Math::makeViewMatrix(eye->_getDerivedPosition(), eye->_getDerivedOrientation());
    const Ogre::Vector3 seen = view * world;
    if (seen.z >= 0.0f)
        return false;
    const Ogre::Vector3 p = gApp.mCamera->getProjectionMatrix() * seen;
    x = p.x * 0.5f + 0.5f;
    y = 0.5f - p.y * 0.5f;
    return x > 0.0f && x < 1.0f && y > 0.0f && y < 1.0f;
}

bool screenRectOf(const Ogre::AxisAlignedBox& box, ScreenRect& rect)
{
    Ogre::Camera* camera = gApp.mCamera;
    const Ogre::Matrix4 viewProj = camera->getProjectionMatrix() * camera->getViewMatrix();
    // The default rectangle is inverted (left 1, right 0), so the first corner in front of the eye
    // sets every side through min and max.
    rect = ScreenRect();
    int inFront = 0;
    for (const Ogre::Vector3& corner : box.getAllCorners())
    {
        const Ogre::Vector3 eye = camera->getViewMatrix() * corner;
        // Corners behind the eye are skipped rather than failing, so a box the camera stands
        // inside still gives the rectangle of its front part.
        if (eye.z >= 0.0f)
            continue;
        ++inFront;
        const Ogre::Vector3 p = viewProj * corner;
        const float sx = p.x * 0.5f + 0.5f, sy = 0.5f - p.y * 0.5f;
        rect.left = std::min(rect.left, sx);
        rect.right = std::max(rect.right, sx);
        rect.top = std::min(rect.top, sy);
        rect.bottom = std::max(rect.bottom, sy);
    }
    return inFront > 0;
}

bool screenRectOf(CObject* object, ScreenRect& rect)
{
    Ogre::SceneNode* node = object->getNode();
    Ogre::Entity* entity = object->getEntity();
    // A null box has no corners to project, and an infinite one has no finite corners, so both
    // give false.
    if (!entity || entity->getBoundingBox().isNull() || entity->getBoundingBox().isInfinite())
        return false;
    node->_update(true, false);
    Ogre::Camera* camera = gApp.mCamera;
    const Ogre::Matrix4 toEye = camera->getViewMatrix() * node->_getFullTransform();
    const Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * toEye;
    rect = ScreenRect();
    for (const Ogre::Vector3& corner : entity->getBoundingBox().getAllCorners())
    {
        // Unlike the box overload, one corner behind the eye fails the whole object, because its
        // rectangle could not be bounded.
        if ((toEye * corner).z >= 0.0f)
            return false;
        const Ogre::Vector3 p = toScreen * corner;
        rect.left = std::min(rect.left, p.x * 0.5f + 0.5f);
        rect.right = std::max(rect.right, p.x * 0.5f + 0.5f);
        rect.top = std::min(rect.top, 0.5f - p.y * 0.5f);
        rect.bottom = std::max(rect.bottom, 0.5f - p.y * 0.5f);
    }
    return true;
}

CObject* worldBoundsOf(const std::string& name, Ogre::AxisAlignedBox& box, std::string& why)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->getNode())
    {
        why = "no object " + name;
        return nullptr;
    }
    // The node is updated before its world bounds are read, so that a move made since the last
    // frame is included.
    object->getNode()->_update(true, false);
    box = object->getNode()->_getWorldAABB();
    return object;
}

bool centreOnScreen(const std::string& name, float& x, float& y, std::string& why)
{
    Ogre::AxisAlignedBox box;
    if (!worldBoundsOf(name, box, why))
        return false;
    Ogre::Camera* eye = gApp.mCamera;
    // The camera number is read only for the message in why.
    const std::string camera = std::to_string(CVirtualScript::getVarI("cur_cam"));
    if (box.isNull() || box.isInfinite() || (eye->getViewMatrix() * box.getCenter()).z >= 0.0f)
    {
        why = name + " is not in view of camera " + camera;
        return false;
    }
    const Ogre::Vector3 p = eye->getProjectionMatrix() * eye->getViewMatrix() * box.getCenter();
    x = p.x * 0.5f + 0.5f;
    y = 0.5f - p.y * 0.5f;
    // These bounds are inclusive, unlike worldOnScreen, so a centre on the exact edge still
    // counts.
    if (x < 0.0f || x > 1.0f || y < 0.0f || y > 1.0f)
    {
        why = "the middle of " + name + " is not in view of camera " + camera;
        return false;
    }
    return true;
}

bool nodeOnScreen(const std::string& name, float& x, float& y)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->getNode())
        return false;
    object->getNode()->_update(true, false);
    return worldOnScreen(object->getNode()->_getDerivedPosition(), x, y);
}

bool besideOnScreen(CObject* piece, const Ogre::Vector3& local, float& x, float& y)
{
    if (!piece || !piece->getNode())
        return false;
    Ogre::Node* parent = piece->getNode()->getParent();
    // A node with no parent places the point as given, in world space.
    if (!parent)
        return worldOnScreen(local, x, y);
    parent->_update(true, false);
    return worldOnScreen(parent->_getFullTransform() * local, x, y);
}

bool inPlay(float x, float y, bool well)
{
    // The well bounds are tighter than the kScene strips at the sides, the top and above all the
    // bottom, where they stop at 0.8 instead of 0.86.
    return well ? x > 0.1f && x < 0.9f && y > 0.08f && y < 0.8f
                : x > kSceneLeft && x < kSceneRight && y > kSceneTop && y < kSceneBottom;
}

float windowWidth()
{
    // The input layer reports zero before it knows the window, so the fallback 1024 is used until
    // then.
    return gApp.mInput && gApp.mInput->mWindowWidth > 0.0f ? gApp.mInput->mWindowWidth : 1024.0f;
}

float windowHeight()
{
    return gApp.mInput && gApp.mInput->mWindowHeight > 0.0f ? gApp.mInput->mWindowHeight : 768.0f;
}

int pixelX(float x)
{
    const CInput* input = gApp.mInput;
    // Inside the picture's area of the window: area left 128 and width 768 put x 0.5 at pixel 512;
    // with no area known, the whole window width is used.
    if (input && input->mAreaWidth > 0.0f)
        return static_cast<int>(input->mAreaLeft + x * input->mAreaWidth);
    return static_cast<int>(x * windowWidth());
}

int pixelY(float y)
{
    const CInput* input = gApp.mInput;
    if (input && input->mAreaHeight > 0.0f)
        return static_cast<int>(input->mAreaTop + y * input->mAreaHeight);
    return static_cast<int>(y * windowHeight());
}
} // namespace tq
