// The frame of a framed mini-game, written once: the game's side of the
// handshake with "00_minigame_starter" and "00_minigame_interf" (start,
// quit, pause, save, hint and the win's echo, see MiniGame.h), its board
// shown and put away, its saved array kept in memory from its creation and
// its sounds.  A game derives from it and gives only what is its own: a new
// puzzle (genData), what a start sets up (initGame), its pieces' codes and
// the few steps it adds at creation, start, quit and destruction.
#pragma once

#include "CodeScript.h"
#include "Trace.h"
#include "MiniGame.h"
#include "SoundSet.h"

#include <vector>

namespace MiniGame
{
/// Where a game differs from the usual frame.
enum SetupFlag
{
    kHintAnswered = 1,  ///< the hint is sent by the game, so that the tip window answers it
    kHintWhileOpen = 2, ///< no hint once the game is won
    kBoardInRoom = 4,   ///< a start leaves the board where the room has it, not under the camera
    /// A close-up zone's panel: shown (1) and hidden (2) by its zone, never
    /// started by the starter.  It takes none of the frame's codes but the
    /// hint, and hiding it saves nothing.
    kZonePanel = 8,
    kPausable = 16,     ///< a zone's panel that takes the pause codes too
};

/// What the frame needs to know of a game.
struct Setup
{
    const char* game;                ///< the game's object; its board is "<game>.scene"
    int location;                    ///< the saved array's first number
    int number;                      ///< the game's number
    int hint;                        ///< the hint code (16000 + a number)
    std::vector<const char*> sounds; ///< loaded at creation, in index order
    int flags = 0;                   ///< SetupFlag values
};

class CGameFrame : public virtual CodeScript, public CFramedGame
{
public:
    /// The saved array is count ints at values with the end value (the game
    /// won) at *end; *tick is the id of the game's frame timer, started by
    /// initGame (null for a game without one).  All are the game's members.
    CGameFrame(const Setup& setup, int* values, int count, int* end, int* tick);

    /// prepare(); the sounds; the board hidden; a new puzzle drawn (and
    /// saved) unless one is saved, which is loaded instead, so that a save
    /// or close before the game is played writes it back unchanged.
    void ON_CREATE() override;
    /// The sounds freed, then release().
    void ON_DESTROY() override;
    /// The frame's codes (MiniGame::frameCode), else pieceCode().
    void ON_NOTIFY(int code, OBJECT_HANDLE from) override;
    /// The frame tick: tick() with the frame's seconds unless paused.
    void ON_TIME() override;

    /// The board under the camera (unless kBoardInRoom), initGame(), the
    /// hint when the player wants hints in games, then started().
    void startGame(OBJECT_HANDLE from) override;
    /// The tick stopped, saveGame(), the board put away, then closed().
    void quitGame() override;
    /// The saved array written.
    void saveGame() override;
    /// The game's hint to "interface" (without sender unless the flags say).
    void showHint() override;

    /// A new puzzle, saved at once.
    virtual void genData() = 0;
    /// Whether the saved array holds a state the game can show.
    virtual bool stateValid() const { TQ_TRACE(" stateValid()"); return true; }
    /// Each start: the pieces found and placed, the frame timer started.
    virtual void initGame() = 0;

    CSoundSet sounds;
    OBJECT_HANDLE starter = 0; ///< the sender of the last start
    /// The piece under the cursor (the pieces' focus codes), -1 none.
    int focused = -1;

protected:
    /// A new puzzle begins: every saved value 0, not won.
    void clearState();
    /// Plays the sound, logs the win and tells the result display
    /// (MiniGame::announceWin); the game is won (end value 1).
    void winGame(int sound);
    /// Loads the saved array; a state that is not valid is logged as
    /// damaged and a new puzzle is drawn in its place.  A game that names
    /// what it draws then (outcome) is logged with its name and that.
    void loadState(const char* outcome = nullptr);

    /// Whether i is one of the game's count pieces; a code for any other
    /// is logged as "<event> on <piece> <i>, which the game does not have".
    bool knownPiece(int i, int count, const char* event, const char* piece) const;

    /// A zone's panel: 1 starts the game (from the zone), 2 quits it (a
    /// kZonePanel without a save).  True when code was one of them.
    bool zoneCode(int code, OBJECT_HANDLE from);

    /// One frame tick of the running game, dt seconds long.
    virtual void tick(float /*dt*/) { TQ_TRACE(" tick(float /*dt*/)"); }

    /// The game's own codes.  By default the pieces' reports: the cursor
    /// over piece n as 10000 + n, off it as 20000 + n; others are ignored.
    virtual void pieceCode(int code, OBJECT_HANDLE from);
    virtual void focusPiece(int /*i*/) { TQ_TRACE(" focusPiece(int /*i*/)"); }
    /// The cursor left the pieces: none is focused.  A game with more to
    /// undo (a highlight shown) overrides it.
    virtual void unfocusPiece()
    {
        TQ_TRACE(" unfocusPiece()");
        focused = -1;
    }

    /// What a game adds: before the frame's steps at creation, after them
    /// at destruction, at the end of a start and of a quit.
    virtual void prepare() { TQ_TRACE(" prepare()"); }
    virtual void release() { TQ_TRACE(" release()"); }
    virtual void started() { TQ_TRACE(" started()"); }
    virtual void closed() { TQ_TRACE(" closed()"); }

    /// The steps of a creation, for this frame and a room game alike:
    /// prepare(), the sounds, the board hidden (board), and a new puzzle
    /// drawn unless one is saved, which is loaded when load.
    void createGame(bool board, bool load);
    /// The steps of a start, for this frame and a room game alike: the
    /// starter noted, the board under the camera (board), initGame() (when
    /// layout) and the hint when the player wants hints in games, the hint
    /// first when hintFirst, then started().
    void openGame(OBJECT_HANDLE from, bool board, bool layout, bool hintFirst);
    /// The steps of a quit: the tick stopped, saveGame() (when save), the
    /// board put away (board), then closed().
    void closeGame(bool board, bool save = true);

    const Setup& mSetup;

private:
    int* mValues;
    int mCount;
    int* mEnd;
    int* mTick;
};
} // namespace MiniGame
