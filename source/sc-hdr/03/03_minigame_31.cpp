/*
 * Runs the spot-the-pairs game on the frame's saved array `found` with `won` as its end value.
 * prepare builds the counter overlay, a border and two digit panels, and leaves it hidden.
 * initGame loads the save, hides the part each found pair was found through and shows the counter.
 * Clicks come in through pieceCode, which hands a side and an index to clickPart. clickPart bursts
 * the particle at the part, hides it and records the side, and check recounts, wins at zero and
 * retextures the digits. closed hides the counter and release destroys its panels.
 */
#include "03_minigame_31.h"
#include "common/ClickablePiece.h"

#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_03_minigame_31
{
const char* const kParticle = "03_03_game_particle";
const char* const kPartPrefix[2] = {"03_03_game_part_left_", "03_03_game_part_right_"};
const int kLocation = 3;
const int kNumber = 31;
// kWinSound is 0 and kFoundSound is 1, so each names the sound at that position in this list.
const MiniGame::Setup kSetup = {"03_minigame_31", kLocation, kNumber, 16031, {"01_snd_00", "05_snd_02"}};
// The burst length, given to the one-shot timer that each found part starts.
const uint32_t kBurstMs = 500;

const char* const kCounter = "Minigame31";
const char* const kDigits = "Minigame31FX";
const char* const kDigitMaterial[2] = {"03_03_game_counter_num1", "03_03_game_counter_num2"};

enum Sound
{
    kWinSound,
    kFoundSound,
};

// The border and the digits are always shown or hidden together.
void showCounter(bool visible)
{
    CVirtualScript::overlaySetVisible(kCounter, nullptr, nullptr, visible);
    CVirtualScript::overlaySetVisible(kDigits, nullptr, nullptr, visible);
}
} // namespace local_03_minigame_31

// The ten entries of `found` are the saved array, with `won` as its end value. No frame timer is
// handed over.
sc_03_minigame_31::sc_03_minigame_31(int /*mostDerived*/) : CGameFrame(local_03_minigame_31::kSetup, found, kPairs, &won, nullptr)
{
}

void sc_03_minigame_31::prepare()
{
    TQ_TRACE(" prepare()");
    particle = CVirtualScript::findObjectHandle(local_03_minigame_31::kParticle);
    // The border fills the right quarter of the screen's top sixth: x runs from 0.75 to 1.0 and y
    // from 0 to 1/6.
    const Ogre::Vector2 borderAt(0.75f, 0.0f);
    const Ogre::Vector2 borderSize(0.25f, 1.0f / 6.0f);
    overlayCreatePanel(local_03_minigame_31::kCounter, "Border", nullptr, "03_03_game_counter_border", &borderAt, &borderSize, 100);
    const Ogre::Vector2 digitSize(0.03125f, 1.0f / 24.0f);
    // The units digit starts 0.03125 to the right of the tens digit, which is exactly one digit
    // width, so the two digits touch. Their depth of 110 puts them above the border's 100.
    const Ogre::Vector2 tensAt(0.9208984375f, 0.03125f);
    const Ogre::Vector2 unitsAt(0.9521484375f, 0.03125f);
    overlayCreatePanel(local_03_minigame_31::kDigits, "NUM1", nullptr, local_03_minigame_31::kDigitMaterial[0], &tensAt, &digitSize, 110);
    overlayCreatePanel(local_03_minigame_31::kDigits, "NUM2", nullptr, local_03_minigame_31::kDigitMaterial[1], &unitsAt, &digitSize, 110);
    // They are created hidden. initGame shows them and closed hides them again.
    local_03_minigame_31::showCounter(false);
}

void sc_03_minigame_31::release()
{
    TQ_TRACE(" release()");
    // These are the three panels created in prepare.
    overlayDestroy(local_03_minigame_31::kCounter, "Border", nullptr);
    overlayDestroy(local_03_minigame_31::kDigits, "NUM1", nullptr);
    overlayDestroy(local_03_minigame_31::kDigits, "NUM2", nullptr);
}

void sc_03_minigame_31::genData()
{
    TQ_TRACE(" genData()");
    for (int& f : found)
        f = 0;
    won = 0;
    // The cleared array is saved at once, so a fresh game is stored with no pairs found.
    saveGame();
}

void sc_03_minigame_31::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int i = 0; i < kPairs; ++i)
    {
        // Keeps entry i within 0..2 and falls back to 0, so a damaged entry never indexes past a
        // pair's two parts below.
        Puzzle::repair(local_03_minigame_31::kLocation, local_03_minigame_31::kNumber, found, i, 0, 2, 0);
        for (int side = 0; side < 2; ++side)
            parts[i][side] = findObjectIndexed(local_03_minigame_31::kPartPrefix[side], i);
        // Only the part the pair was found through is hidden. For example, found[i] == 2 hides
        // parts[i][1], the right part, and the left part stays visible.
        if (found[i] == 1 || found[i] == 2)
            setVisible(parts[i][found[i] - 1], false);
    }
    local_03_minigame_31::showCounter(true);
    // Sets the digits to the count that was loaded.
    check();
}

void sc_03_minigame_31::closed()
{
    TQ_TRACE(" closed()");
    local_03_minigame_31::showCounter(false);
}

void sc_03_minigame_31::pieceCode(int param, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int param, OBJECT_HANDLE from)");
    // The left parts report their clicks as presses, the right ones as releases.
    if (PieceCode::numberOf(param, PieceCode::kPress) >= 0)
        clickPart(0, param - PieceCode::kPress);
    else if (PieceCode::numberOf(param, PieceCode::kRelease) >= 0)
        clickPart(1, param - PieceCode::kRelease);
}

void sc_03_minigame_31::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // A burst that ends during a pause keeps emitting until a later burst
    // ends.
    if (paused == 0 && param == burstTimer)
        particleSetEmitting(local_03_minigame_31::kParticle, false);
}

void sc_03_minigame_31::clickPart(int side, int i)
{
    TQ_TRACE(" clickPart(int side, int i)");
    // An index out of range, or a pair already found, is ignored. A later click on the other part
    // of a found pair therefore does nothing.
    if (i < 0 || i >= kPairs || found[i] != 0)
        return;
    const OBJECT_HANDLE part = parts[i][side];

    // The particle is restarted and moved onto the clicked part before it emits. burstTimer keeps
    // only the latest timer's id, so ON_TIME stops the emission only when that timer ends.
    particleRestart(local_03_minigame_31::kParticle, 0.0f);
    setPosition(particle, getPosition(part));
    particleSetEmitting(local_03_minigame_31::kParticle, true);
    burstTimer = ScriptObject::startTimer(getOwner(), local_03_minigame_31::kBurstMs, 1);

    setVisible(part, false);
    // Stores 1 for the left side and 2 for the right, which is the encoding initGame reads back.
    found[i] = side + 1;
    check();
    sounds.play(local_03_minigame_31::kFoundSound);
}

void sc_03_minigame_31::check()
{
    TQ_TRACE(" check()");
    // Counts the pairs whose entry is still 0.
    int left = 0;
    for (int f : found)
        if (f == 0)
            ++left;
    if (left == 0)
        win();
    // The count is split into two digits. For example, 7 left gives tens 0 and units 7, which
    // strAddInt pads to the textures "05_02_score_00.tga" and "05_02_score_07.tga".
    const int digits[2] = {left / 10, left % 10};
    for (int d = 0; d < 2; ++d)
    {
        String texture = "05_02_score_";
        strAddInt(digits[d], texture, 2);
        // Each digit panel's material takes the new texture on pass 0, unit 0.
        materialSetTexturePassUnit(local_03_minigame_31::kDigitMaterial[d], 0, 0, texture + ".tga");
    }
}

void sc_03_minigame_31::win()
{
    TQ_TRACE(" win()");
    winGame(local_03_minigame_31::kWinSound);
    // Saves right after winGame so that the win is stored.
    saveGame();
}
