/*
 * Runs a four-pillar laser puzzle and passes the frame an empty code list. The saved block state
 * holds each pillar's position in its first four records and its usable flag in the last four. A
 * click turns a pillar one 90-degree step, and kItemUsed plus a pillar sets that pillar's flag.
 * Each tick advances the turns, fades glow towards lit, grows or cuts each beam and recomputes lit
 * from pillar 0 onwards; once every pillar glows fully and stands home at rest, win notifies
 * "00_game_interface".
 */
#include "06_minigame_29.h"
#include "common/ClickablePiece.h"
#include "00/00_ginterface_codes.h"

#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <string>

namespace local_06_minigame_29
{
/// The location's plan alone drives the pillars: no frame codes, no hint.
const MiniGame::Setup kSetup = {"06_minigame_29", 6, 29, 0, {"29_snd_00"}};
const float kStep = 90.0f;
const float kShortLengths[] = {0.19f, 0.26f, 0.185f, 0.71f};
const int kSndTurn = 0;
} // namespace local_06_minigame_29

sc_06_minigame_29::sc_06_minigame_29(int /*mostDerived*/)
    : CRoomGame(local_06_minigame_29::kSetup, state, 2 * kPillars, &gameOver, &timer, {})
{
}

void sc_06_minigame_29::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    vertProcess(dt);
}

void sc_06_minigame_29::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (PieceCode::numberOf(code, PieceCode::kRelease) >= 0)
        click(code - PieceCode::kRelease);
    else if (PieceCode::numberOf(code, kItemUsed) >= 0)
        used(code - kItemUsed);
}

void sc_06_minigame_29::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int k = 0; k < kPillars; ++k)
    {
        // Adding 1 turns a draw of 0 into position 1, so a fresh game starts no pillar at home.
        state[k] = ScriptObject::random(3) + 1;
        state[kPillars + k] = 0;
    }
    saveGame();
}

void sc_06_minigame_29::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int k = 0; k < kPillars; ++k)
    {
        MiniGame::repair(local_06_minigame_29::kSetup.location, local_06_minigame_29::kSetup.number, state, k, 0, 3, 0);
        MiniGame::repair(local_06_minigame_29::kSetup.location, local_06_minigame_29::kSetup.number, state, kPillars + k, 0, 1, 0);
        Stolb& s = pillars[k];
        s.pillar = findObjectIndexed("06_05_stolbik_", k + 1);
        // The last pillar's record drives the first beam.
        s.laser = findObjectIndexed("06_05_lazer_", k < 3 ? k + 2 : 1);
        s.rest(state[k] * local_06_minigame_29::kStep);
        s.lit = 0;
        s.glow = 0.0f;
        s.material = "06_lazer" + std::to_string(k + 1);
        s.length = 1.0f;
        s.shortLength = local_06_minigame_29::kShortLengths[k];
    }
    // The tick restarts on every load, even after a win, and lit and glow start again from 0.
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_06_minigame_29::click(int i)
{
    TQ_TRACE(" click(int i)");
    // After the win the turn is saved, though without the tick it is not
    // shown until the next visit.
    if (i < 0 || i >= kPillars)
        return;
    // The top position here is 3, four quarter turns, so position 3 rests at 270 degrees.
    pillars[i].stepOn(state[i], 3, local_06_minigame_29::kStep);
    moved(local_06_minigame_29::kSndTurn);
}

void sc_06_minigame_29::used(int i)
{
    TQ_TRACE(" used(int i)");
    if (i < 0 || i >= kPillars)
        return;
    state[kPillars + i] = 1;
    saveGame();
}

void sc_06_minigame_29::vertProcess(float inc)
{
    TQ_TRACE(" vertProcess(float inc)");
    // Glow and beam length both move three units a second, so a full fade or stretch takes a third
    // of a second.
    const float d = 3.0f * inc;
    bool won = true;
    for (int k = 0; k < kPillars; ++k)
    {
        Stolb& s = pillars[k];
        s.advance(inc);
        setOrientationDeg(s.pillar, vec3(0.0f, 0.0f, s.current));

        if (s.lit)
            s.glow = std::min(1.0f, s.glow + d);
        else
            s.glow = std::max(0.0f, s.glow - d);
        if (s.glow < 1.0f)
            won = false;
        materialSetColour(s.material, s.glow, s.glow, s.glow);

        bool cut;
        // Beam k is cut when pillar k stands home at rest and pillar k + 1 is usable; the last
        // pillar's beam is cut whenever pillar 0 is usable, whatever its position.
        if (k < kPillars - 1)
            cut = state[k] == 0 && !s.moving && state[kPillars + k + 1];
        else
            cut = state[kPillars] != 0;
        if (cut)
            s.length = std::max(s.shortLength, s.length - d);
        else
            s.length = std::min(1.0f, s.length + d);
        setScale(s.laser, vec3(s.length, 1.0f, 1.0f));

        if (state[k] != 0 || s.moving)
            won = false;
    }
    if (won)
        win();

    // lit is set after the win test, so glow follows a change one tick later. Example: all usable
    // and pillar 2 at position 1 lights pillars 0, 1 and 2, but not 3, whose predecessor is off
    // home.
    pillars[0].lit = state[kPillars];
    for (int k = 1; k < kPillars; ++k)
        pillars[k].lit = state[kPillars + k] && pillars[k - 1].lit && state[k - 1] == 0 && !pillars[k - 1].moving;
}

void sc_06_minigame_29::win()
{
    TQ_TRACE(" win()");
    sendNotifyByName("00_game_interface", GameCode::kGameWon, getOwner());
    ScriptObject::stopFrameTimer(getOwner(), timer);
    gameOver = 1;
    saveGame();
}
