#include "04_minigame_19.h"
#include "common/ClickablePiece.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/SavedState.h"

#include <algorithm>

namespace local_04_minigame_19
{
/// No start, end or hint of the frame: the location's plan asks with 100.
const MiniGame::Setup kSetup = {"04_minigame_19", 4, 19, 0, {"19_snd_00"}};
} // namespace local_04_minigame_19

sc_04_minigame_19::sc_04_minigame_19(int /*mostDerived*/) : CRoomGame(local_04_minigame_19::kSetup, data, kSaved, &gameEnd, &timer, {})
{
}

void sc_04_minigame_19::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (code == kCheck)
    {
        // A puzzle solved before (its end flag saved) never answers again.
        requester = from;
        // A repeated request keeps the one tick that runs.
        if (timer == 0)
            timer = ScriptObject::startFrameTimer(getOwner());
    }
    else if (PieceCode::numberOf(code, PieceCode::kPress) >= 0)
        click(code - PieceCode::kPress);
}

void sc_04_minigame_19::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // Targets 1..5 on drums that start at 0: every drum must turn.
    for (int r = 0; r < kDrums; ++r)
        target(r) = ScriptObject::random(5) + 1;
    saveGame();
}

void sc_04_minigame_19::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int r = 0; r < kDrums; ++r)
    {
        Puzzle::repair(4, 19, data, r, 0, kPositions - 1, 1);
        Puzzle::repair(4, 19, data, kDrums + r, 0, kPositions - 1, 0);
    }
    for (int r = 0; r < kDrums; ++r)
    {
        Drum& d = drums[r];
        const int nn = r + 1;
        d.pillar = findObjectIndexed("04_02_stolb_", nn);
        d.plate = findObjectIndexed("04_02_nomer_", nn);
        d.sign = findObjectIndexed("04_02_znaki_", nn);
        d.signMaterial = ScriptObject::indexedKey("04_02_stolb_01/04_02_stolb_znak_", nn);
        d.plateMaterial = ScriptObject::indexedKey("04_02_stolb_01/04_02_nomer_", nn);
        d.drumMaterial = ScriptObject::indexedKey("04_02_stolb_01/04_02_nomer2_", nn);
        setMaterial(d.sign, 0, d.signMaterial);
        setMaterial(d.pillar, 1, d.signMaterial);
        setMaterial(d.pillar, 2, d.drumMaterial);
        setMaterial(d.plate, 1, d.plateMaterial);
        // Each pillar shows its own sign and its drum's number on the plate.
        materialSetTextureScroll(d.signMaterial, static_cast<float>(r) / kPositions, 0.0f);
        materialSetTextureScroll(d.plateMaterial, static_cast<float>(target(r)) / kPositions, 0.0f);
        d.turn.rest(static_cast<float>(position(r)) * kStep);
        showDrum(d);
    }
}

void sc_04_minigame_19::click(int p)
{
    TQ_TRACE(" click(int p)");
    if (p < 0 || p >= kDrums)
        return;
    sounds.play(0);
    // Past the last position the drum goes on forward into the first.
    drums[p].turn.stepOn(position(p), kPositions - 1, kStep);
    saveGame();
}

void sc_04_minigame_19::showDrum(const Drum& d)
{
    TQ_TRACE(" showDrum(const Drum& d)");
    materialSetTextureScroll(d.drumMaterial, d.turn.current / 360.0f, 0.0f);
}

void sc_04_minigame_19::tick(float step)
{
    TQ_TRACE(" tick(float step)");
    dt = step;
    barabanProcess();
}

void sc_04_minigame_19::barabanProcess()
{
    TQ_TRACE(" barabanProcess()");
    bool solved = true;
    for (int r = 0; r < kDrums; ++r)
        if (drums[r].turn.moving || position(r) != target(r))
            solved = false;

    for (Drum& d : drums)
    {
        d.turn.advance(dt);
        showDrum(d);
    }

    if (solved && gameEnd == 0)
    {
        gameEnd = 1;
        saveGame();
        sendNotify(requester, getOwner(), kCheck);
        ScriptObject::stopFrameTimer(getOwner(), timer);
    }
}
