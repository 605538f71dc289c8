// The one base of the clickable pieces of the mini-games and puzzles: chips,
// crystals, letters, books, buttons, gears, levers, boxes and the like.  A
// piece turns the pointer events on its own object (focus, loss of focus,
// button down, button up) into codes for the object that owns the puzzle:
// its number plus a base per event.  A piece keeps no puzzle state and
// decides nothing; the game tells its pieces apart by the codes alone (sent
// without sender unless a piece says otherwise).
//
// The number is what follows the piece's name prefix in its object's name
// (only the prefix's length counts), plus a shift, so that a puzzle's
// indices can start at 0 whatever the room numbers its pieces from.  A
// piece without prefix is numbered 0 (or by its game).  Two families of one
// game keep their codes apart by their bases (10000 and 15000, say).
#pragma once

#include "CodeScript.h"

/// The codes a piece sends the object that owns its puzzle, which tells its
/// pieces apart by them: the piece's number N plus the base of the event.
namespace PieceCode
{
enum Base : int
{
    kFocus = 10000,       ///< + N: the pointer came onto piece N
    kFocusLost = 20000,   ///< + N: the pointer left it
    kPress = 30000,       ///< + N: the button went down on it
    kRelease = 40000,     ///< + N: the button came up on it
    kOtherPress = 50000,  ///< + N: the button went down on a piece of a second kind
    kStep = 10000,        ///< from one event's base to the next
    kSecondFamily = 5000, ///< above a base: the same event of a game's second family
};

/// N when code is base + N with N below width, else -1.
inline int numberOf(int code, int base, int width = kStep)
{
    return code >= base && code < base + width ? code - base : -1;
}
} // namespace PieceCode

class CClickablePiece : public virtual CodeScript
{
public:
    /// A base that sends nothing for its event.
    static const int kSilent = -1;

    enum Event
    {
        kFocus = 0,
        kFocusLost = 1,
        kButtonDown = 2,
        kButtonUp = 3,
    };

    /// What one kind of piece sends, and to whom.
    struct Kind
    {
        const char* prefix; ///< the name prefix before N; null: no number
        const char* target; ///< the object that receives the codes
        int focus;          ///< added to N on focus, or kSilent
        int unfocus;        ///< added to N on loss of focus, or kSilent
        int press;          ///< added to N on button down, or kSilent
        int release;        ///< added to N on button up, or kSilent
        int shift = 0;      ///< added to the number read from the name
    };

    /// The usual kind: focus at first, loss of focus, button down and up
    /// following at steps of PieceCode::kStep.
    static constexpr Kind stepped(const char* prefix, const char* target, int first, int shift = 0)
    {
        return Kind{prefix, target, first, first + PieceCode::kStep, first + 2 * PieceCode::kStep,
                    first + 3 * PieceCode::kStep, shift};
    }

    explicit CClickablePiece(const Kind& kind) : mKind(kind) {}

    void ON_CREATE() override;
    void ON_SETFOCUS() override;
    void ON_KILLFOCUS() override;
    void ON_LBUTTONDOWN() override;
    void ON_LBUTTONUP() override;
    /// Pieces take no orders: every code sent to a piece is ignored.
    void ON_NOTIFY(int code, OBJECT_HANDLE from) override;

    /// Sends the event's code (number + its base) to the target, unless the
    /// kind keeps that event silent.
    void report(Event event, OBJECT_HANDLE sender = 0);

    int number = 0;           ///< N, from the object's name; 0 for a piece without number
    OBJECT_HANDLE target = 0; ///< looked up once at creation; 0 when missing

private:
    const Kind mKind;
};
