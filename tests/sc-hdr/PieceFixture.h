// The clickable pieces of the boards: a piece's object, named as in its
// room, with a spy in place of the game (the puzzle) it reports to, and what
// that spy heard of the pointer's visit to the piece (onto it, button down,
// button up, away from it).
#pragma once

#include "HeadlessEngine.h"
#include "SpyNotes.h"
#include "ZoneFixture.h"

#include <string>
#include <vector>

namespace tq
{
/// The notes the game got for one visit of the pointer to the piece: onto
/// it, button down, button up, away from it.  The events go out within one
/// frame, before the engine's own picking (which finds nothing under the
/// cursor here, the headless camera seeing no piece) can take the focus
/// away.
inline Calls visit(HeadlessEngine& engine, CObject* piece, const std::string& game)
{
    RecordingScript::calls().clear();
    engine.hover(piece);
    engine.postButton(piece, true);
    engine.postButton(piece, false);
    engine.hover(nullptr);
    engine.frames(2);
    return notes(game);
}

/// The codes of a visit as notes with sender 0: focus, press, release,
/// loss of focus.
inline Calls visitCodes(int focus, int press, int release, int unfocus)
{
    return Calls{note(focus, nullptr), note(press, nullptr), note(release, nullptr), note(unfocus, nullptr)};
}

/// The piece's script on its own object, the puzzle's spy and other spies
/// created first in one frame, as in a room whose puzzle the piece finds.
class PieceRun
{
public:
    PieceRun(const std::string& script, const std::string& pieceName, const std::string& puzzle,
             const std::vector<std::string>& otherSpies = {})
        : mPuzzle(puzzle)
    {
        if (!puzzle.empty())
            engine.addRecorder(puzzle);
        for (const std::string& spy : otherSpies)
            engine.addRecorder(spy);
        piece = engine.addObject(pieceName, script);
        engine.frame();
        RecordingScript::calls().clear();
    }

    /// What the puzzle heard of a visit of the pointer to the piece.
    Calls fullClick() { return visit(engine, piece, mPuzzle); }

    Calls heard() const { return notes(mPuzzle); }

    HeadlessEngine engine;
    CObject* piece = nullptr;

private:
    std::string mPuzzle;
};

/// A piece with the zones' room around it (input layer, cursor, props): the
/// four mouse events on the piece one frame apart, as the player gives them.
class PieceFixture : public ZoneFixture
{
protected:
    /// The piece object of the script, named name, with a spy as its game
    /// (none when game is null), created.
    CObject* piece(const std::string& name, const std::string& script, const char* game)
    {
        if (game)
            spies({game});
        CObject* object = prop(name, script);
        engine.frame();
        return object;
    }

    /// Focus, loss of focus, button down and up on the piece: what game
    /// heard of them, in order.
    Told mouseEvents(CObject* object, const std::string& game)
    {
        forgetTold();
        hover(object);
        hover(nullptr);
        engine.postButton(object, true);
        engine.frames(2);
        engine.postButton(object, false);
        engine.frames(2);
        return told(game);
    }

    /// The four codes of piece number n whose focus code is base, from no
    /// sender.
    static Told reports(int n, int base = 10000)
    {
        Told codes;
        for (int event = 0; event < 4; ++event)
            codes.push_back(std::to_string(n + base + 10000 * event));
        return codes;
    }
};
} // namespace tq
