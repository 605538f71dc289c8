// What the step kinds of the mini-games see of a board: the rectangles of
// its pieces on the picture and the open places between them, where a
// piece can be taken, the hand's moves over it, and the tests that the
// player's wait (GamePlayer::waitUntil) makes of a board: up, standing
// still.
#pragma once

#include "ScreenGeometry.h"
#include "StepKinds.h"

#include <OgreQuaternion.h>

#include <string>
#include <vector>

class CObject;

namespace tq
{
/// Frames in a row that the pieces stand still before the next move, and
/// that a board stays up before the first.
const int kStillFrames = 6;
const int kBoardUpFrames = 10;

/// A board's pieces as the player sees them: the rectangle of each piece
/// that takes picks, and the board's, the widest object beside them that
/// takes none.  The pieces are told apart by where they lie: a point held
/// by one rectangle alone is where picking finds that piece, whatever the
/// order of their bounds along the ray.
struct BoardView
{
    typedef std::pair<CObject*, ScreenRect> Piece;
    ScreenRect board;
    std::vector<Piece> pieces;

    const ScreenRect* rectOf(const CObject* piece) const;
    /// The pieces but one whose rectangles, widened by a gap, hold a point.
    std::vector<CObject*> over(float x, float y, const CObject* except) const;
    /// The points of a grid over the inner four fifths of a piece's
    /// rectangle, off the interface's strips.
    std::vector<ScreenPoint> gridPoints(const CObject* piece) const;
    /// The points of that grid that no other piece holds: the
    /// nearest to the middle of the picture first, away from the
    /// interface's panels, which may claim the pointer over a piece in a
    /// corner.
    std::vector<ScreenPoint> clearPoints(const CObject* piece) const;
    /// The point nearest to a piece's middle (mx, my) where the piece, laid
    /// with its middle there, lies wholly on the board, clear of the others
    /// by the gap, with its middle in play; false when there is none.
    bool openPlace(const CObject* piece, float mx, float my, float& x, float& y) const;
};

/// The board that a piece lies on: the shown objects whose nodes hang under
/// the same node as the piece's; where none of them takes no picks, the
/// span of the pieces.  False with why when the piece is out of view.
bool viewBoard(CObject* piece, BoardView& view, std::string& why);

/// Makes the middle of a board's piece a point where picking finds it
/// alone and stays on it: while other pieces lie over it (or it lies in a
/// strip of the interface), the piece, or when it shows nowhere clear of
/// the others a piece over its middle, is carried to an open place of the
/// board.  A piece that a carry leaves where it lay is not carried again.
/// The middle's point on the picture in x and y.
bool uncoverMiddle(GamePlayer& player, CObject* piece, float& x, float& y, int budget);
/// Presses at one point, carries the pointer with the button held to
/// another, holds it there a moment and lets go.
void dragBetween(GamePlayer& player, float fromX, float fromY, float toX, float toY);
/// A point where picking finds a piece: anywhere on it while it shows, else
/// its middle once the piece, or what covers it, has been taken into the
/// open of its board.
bool takePoint(GamePlayer& player, const std::string& name, float& x, float& y, int budget);

/// A test for the player's wait: the game is settled and none of the
/// objects has moved or turned (by more than turn) since the test was last
/// made.  Held for a few frames, they stand still.
class StandingStill
{
public:
    StandingStill(const GamePlayer& player, const std::vector<CObject*>& objects,
                  Ogre::Degree turn = Ogre::Degree(0.1f));
    bool operator()();

private:
    const GamePlayer* mPlayer;
    std::vector<CObject*> mObjects;
    Ogre::Degree mTurn;
    std::vector<Ogre::Vector3> mPlaces;
    std::vector<Ogre::Quaternion> mTurns;
};

/// A test for the player's wait: a framed mini-game has the view and takes
/// the player's hand (the interface in its game mode, the game settled)
/// and each of the pieces is shown on the picture; why names one that is not.
bool boardUp(const GamePlayer& player, const std::vector<std::string>& pieces, std::string& why);
} // namespace tq
