// What the step kinds of the mini-games see of a board: where a piece, or
// a place beside it, shows on the game's picture through the current
// camera, and the hand's moves over it.
#pragma once

#include <OgreVector3.h>

#include <string>
#include <vector>

class CObject;

namespace tq
{
class GamePlayer;

/// An object of a numbered row: the prefix and the number in two digits.
std::string numberedName(const std::string& prefix, int n);
/// The point of the picture, in fractions of it, where a point of the world
/// shows; false when it lies behind the eye or off the picture.
bool worldOnScreen(const Ogre::Vector3& world, float& x, float& y);
/// Where an object's node stands on the picture (its origin, where the
/// game places it); false when it is missing or out of view.
bool nodeOnScreen(const std::string& name, float& x, float& y);
/// Where a point given in the space of a piece's parent (the space in which
/// the game places its pieces) shows on the picture.
bool besideOnScreen(CObject* piece, const Ogre::Vector3& local, float& x, float& y);
/// Presses at one point, carries the pointer with the button held to
/// another, holds it there a moment and lets go.
void dragBetween(GamePlayer& player, float fromX, float fromY, float toX, float toY);
/// Frames until none of the objects has moved for a few frames in a row and
/// the game is settled; false after budget frames.
bool waitStill(GamePlayer& player, const std::vector<CObject*>& objects, int budget, const std::string& what);
/// Frames until a framed mini-game has the view and takes the player's
/// hand: the interface in its game mode, the game settled, and each of the
/// pieces shown on the picture.
bool waitBoardUp(GamePlayer& player, const std::vector<std::string>& pieces, int budget);
/// A point where picking finds a piece: anywhere on it while it shows, else
/// its middle once the piece, or what covers it, has been taken into the
/// open of its board.
bool takePoint(GamePlayer& player, const std::string& name, float& x, float& y, int budget);
/// A game variable read as an integer (0 when unset).
int gameVar(const std::string& name);
} // namespace tq
