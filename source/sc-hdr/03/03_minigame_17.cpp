#include "03_minigame_17.h"
#include "00/00_ginterface_codes.h"
#include "00/00_journal_codes.h"

#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <cmath>

namespace local_03_minigame_17
{
const char* const kStarPrefix = "03_05_game_star_";
/// The tip window answers the hint.
const MiniGame::Setup kSetup = {"03_minigame_17", sc_03_minigame_17::kLocation, sc_03_minigame_17::kNumber, 16035,
                                  {}, MiniGame::kHintAnswered | MiniGame::kZonePanel};
const int kArrived = 10;
} // namespace local_03_minigame_17

sc_03_minigame_17::sc_03_minigame_17(int /*mostDerived*/) : CGameFrame(local_03_minigame_17::kSetup, saved, kSaved, &won, &timer)
{
}

void sc_03_minigame_17::prepare()
{
    TQ_TRACE(" prepare()");
    // The chart waits under the camera, where its zone shows it.  The
    // array in hand is the saved one before anything saves it: the panel's
    // buttons share it.
    setParentByName("Camera", MiniGame::sceneGroup(local_03_minigame_17::kSetup.game));
}

void sc_03_minigame_17::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int k = 0; k < kStars; ++k)
    {
        int place;
        do
            place = ScriptObject::random(kPlaces);
        while (saved[place] != 0);
        saved[place] = 1;
    }
    saveGame();
}

void sc_03_minigame_17::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (!zoneCode(code, from) && code == local_03_minigame_17::kArrived)
        arrive();
}

void sc_03_minigame_17::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    shownCount = 0;
    for (int i = 0; i < kPlaces; ++i)
    {
        Puzzle::repair(kLocation, kNumber, saved, i, 0, 1, 0);
        stars[i] = findObjectIndexed(local_03_minigame_17::kStarPrefix, i);
        setVisible(stars[i], saved[i] != 0);
        // A damaged save with more stars than the chart twinkles shows the
        // extra ones still.
        if (saved[i] != 0 && shownCount < kStars)
            shown[shownCount++] = i;
    }
    for (int k = 0; k < kStars; ++k)
    {
        phase[k] = 0.0f;
        speed[k] = static_cast<float>(k + 1);
    }
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_03_minigame_17::arrive()
{
    TQ_TRACE(" arrive()");
    if (arrived != 0)
        return;
    arrived = 1;
    sendNotifyByName("journal", JournalCode::kTakeShot, 0);
    sendNotifyByName("00_game_interface", GameCode::kPicker, 0);
    saveGame();
}

void sc_03_minigame_17::tick(float step)
{
    TQ_TRACE(" tick(float step)");
    for (int k = 0; k < shownCount; ++k)
    {
        phase[k] += step * speed[k] * 0.3f;
        if (phase[k] > 1.0f)
            phase[k] = 0.0f;
        const float s = (1.0f - (1.0f - std::sin(3.14f * phase[k])) * 0.2f) / 2.0f;
        setScale(stars[shown[k]], vec3(s, s, s));
    }
}
