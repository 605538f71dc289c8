// Where things of the world and of the interface show on the game's
// picture, in fractions of it (0,0 its top left, 1,1 its bottom right),
// and which window pixel such a point is: what the automated player needs
// to aim the pointer.  Nothing here runs a frame or moves the pointer.
#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

namespace Ogre
{
class SceneNode;
}

#include <string>
#include <utility>

class CObject;

namespace tq
{
/// A point of the game's picture, in fractions of it.
typedef std::pair<float, float> ScreenPoint;

/// A rectangle of the game's picture, in fractions of it.
struct ScreenRect
{
    float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

/// The point where a point of the world shows through the current camera;
/// false when it lies behind the eye or off the picture.
bool worldOnScreen(const Ogre::Vector3& world, float& x, float& y);
/// The point where a point of the world would show through the game's lens
/// with the eye at the place of a camera object's node (the place the view
/// flies to); false when it lies behind that eye or off the picture.
bool worldOnScreenFrom(Ogre::SceneNode* eye, const Ogre::Vector3& world, float& x, float& y);
/// The rectangle that a box of the world covers on the picture through the
/// current camera, from its corners in front of the eye; false when none is.
bool screenRectOf(const Ogre::AxisAlignedBox& box, ScreenRect& rect);
/// The rectangle of an object's entity on the picture, from the corners of
/// its own bounds where its node carries them (a board seen aslant has
/// world bounds much larger than itself); false when it has none or they
/// lie behind the eye.
bool screenRectOf(CObject* object, ScreenRect& rect);
/// The object of that name, its node's world bounds brought up to date in
/// box; null with why when there is none.
CObject* worldBoundsOf(const std::string& name, Ogre::AxisAlignedBox& box, std::string& why);
/// The point of the picture where the middle of an object's bounds shows,
/// whether or not picking finds it there; false with why when it is out of
/// view.
bool centreOnScreen(const std::string& name, float& x, float& y, std::string& why);
/// Where an object's node stands on the picture (its origin, where the
/// game places it); false when it is missing or out of view.
bool nodeOnScreen(const std::string& name, float& x, float& y);
/// Where a point given in the space of a piece's parent (the space in which
/// the game places its pieces) shows on the picture.
bool besideOnScreen(CObject* piece, const Ogre::Vector3& local, float& x, float& y);

/// A point of the picture off the strips at its borders that belong to the
/// interface's arrows and bar; "well" off them, also off the corner panels
/// that reach a little further in and off the bottom, where the bar slides
/// up under the pointer.
bool inPlay(float x, float y, bool well = true);
/// The strips at the borders where the interface's arrows and bar take the
/// pointer: a point of the scene is looked for within these bounds.
const float kSceneLeft = 0.06f, kSceneRight = 0.94f, kSceneTop = 0.04f, kSceneBottom = 0.86f;

/// The window's size in pixels (1024 x 768 before the input layer knows it).
float windowWidth();
float windowHeight();
/// The window pixel of a point of the game's picture (the picture is a 4:3
/// area of a wider or taller window).
int pixelX(float x);
int pixelY(float y);
} // namespace tq
