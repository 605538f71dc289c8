/*
 * Drives the photo booth from two saved ints: state[0] is the border over the rendered picture and
 * state[1] whether the player is near. initGame lays both on the screen. Each click cycles the
 * border, saves it and starts a frame timer that bounces the button. The near and far codes pose
 * and show the worker with the picture rendering, or hide him and put the screen's border layer
 * off.
 */
#include "05_minigame_26.h"

#include "AnimatableObject.h"
#include "Object.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <cmath>

namespace local_05_minigame_26
{
const char* const kScreen = "orig_05_foto_avtomat/displei";
const char* const kPicture = "05_FotoAvtomat_rtt";
const char* const kWorkerGroup = "01_hero_worker.scene";
/// No frame codes, no hint: the booth is a toy of its room.
const MiniGame::Setup kSetup = {"05_minigame_26", 5, 26, 0, {"26_snd_00"}};
const int kBorders = 5;
const int kSndShutter = 0;
// Visibility bits: the worker only for the booth's camera while near, for
// every camera while far.
const uint32_t kBoothOnly = 0x200;
const uint32_t kEveryView = 0xff;
} // namespace local_05_minigame_26

// Two saved ints, with game_end as the array's end value and timer as the bounce tick.
sc_05_minigame_26::sc_05_minigame_26(int /*mostDerived*/) : CRoomGame(local_05_minigame_26::kSetup, state, 2, &game_end, &timer, {})
{
}

void sc_05_minigame_26::prepare()
{
    TQ_TRACE(" prepare()");
    worker = CVirtualScript::findObjectHandle("01_hero_worker");
}

void sc_05_minigame_26::genData()
{
    TQ_TRACE(" genData()");
    clearState();
}

bool sc_05_minigame_26::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // The border must be 0..4 and near exactly 0 or 1.
    return state[0] >= 0 && state[0] < local_05_minigame_26::kBorders && state[1] >= 0 && state[1] <= 1;
}

void sc_05_minigame_26::initGame()
{
    TQ_TRACE(" initGame()");
    loadState("the booth starts far with border 0");
    // Pass 0 carries the rendered picture; pass 1 holds the border layer that setBorder and set
    // change.
    materialSetTexturePassUnit(local_05_minigame_26::kScreen, 0, 0, local_05_minigame_26::kPicture);
    setBorder(state[0]);
    set(state[1]);
    button = CVirtualScript::findObjectHandle("05_02_FotoAvtomat_knopka");
    if (button)
        buttonPos = getPosition(button);
}

void sc_05_minigame_26::ON_LBUTTONDOWN()
{
    TQ_TRACE(" ON_LBUTTONDOWN()");
    click();
}

void sc_05_minigame_26::click()
{
    TQ_TRACE(" click()");
    // One push and return per click: clicks during the bounce are lost.
    if (timer != 0)
        return;
    sounds.play(local_05_minigame_26::kSndShutter);
    // The border wraps: from 4 the next is (4 + 1) % 5 = 0.
    state[0] = (state[0] + 1) % local_05_minigame_26::kBorders;
    setBorder(state[0]);
    saveGame();
    t = 0.0f;
    timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_05_minigame_26::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    // Times three makes the push last about a third of a second.
    t += ScriptObject::frameSeconds() * 3.0f;
    // The last tick may land well past the end after a long frame, where
    // the curve is not back at rest: the push ends with the button home.
    const bool over = t > 1.0f;
    // The offset rises and falls back: t = 0.25 gives 0.1, t = 0.5 the peak 0.2, and t = 1 zero
    // again.
    const float d = over ? 0.0f : (1.0f - std::cos(2.0f * t * 3.1415925f)) * 0.1f;
    if (button)
        setPosition(button, buttonPos + vec3(d, -d, 0.0f));
    if (over)
        ScriptObject::stopFrameTimer(getOwner(), timer);
}

void sc_05_minigame_26::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // Codes other than near and far are ignored.
    if (code == kNear)
        _near();
    else if (code == kFar)
        _far();
}

void sc_05_minigame_26::_near()
{
    TQ_TRACE(" _near()");
    state[1] = 1;
    saveGame();
    set2();
    setVisibleFlagsByName(local_05_minigame_26::kWorkerGroup, 1, local_05_minigame_26::kBoothOnly);
}

void sc_05_minigame_26::_far()
{
    TQ_TRACE(" _far()");
    state[1] = 0;
    saveGame();
    set(0);
}

void sc_05_minigame_26::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    ScriptObject::hotSpotHovered(getOwner(), 0);
}

void sc_05_minigame_26::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    ScriptObject::hotSpotLeft(getOwner(), 0);
}

void sc_05_minigame_26::setBorder(int i)
{
    TQ_TRACE(" setBorder(int i)");
    materialSetTexturePassUnit(local_05_minigame_26::kScreen, 1, 0, ScriptObject::indexedKey("05_02_foto_border_", i, ".tga"));
}

// With i = 1 the worker is posed and rendering runs under the saved border. With 0 he is hidden,
// rendering stops and the off texture covers the border layer.
void sc_05_minigame_26::set(int i)
{
    TQ_TRACE(" set(int i)");
    if (i == 1)
        set2();
    setVisible(worker, i == 1);
    rttSetAutoUpdated(local_05_minigame_26::kPicture, i == 1);
    if (i == 1)
    {
        setBorder(state[0]);
        setVisibleFlagsByName(local_05_minigame_26::kWorkerGroup, 1, local_05_minigame_26::kBoothOnly);
    }
    else
    {
        materialSetTexturePassUnit(local_05_minigame_26::kScreen, 1, 0, "05_02_foto_border_off.tga");
        setVisibleFlagsByName(local_05_minigame_26::kWorkerGroup, 1, local_05_minigame_26::kEveryView);
    }
}

void sc_05_minigame_26::set2()
{
    TQ_TRACE(" set2()");
    setPosition(worker, vec3(4439.0f, -1087.0f, 0.0f));
    setOrientationDeg(worker, vec3(0.0f, 0.0f, -45.0f));
    // The idle animation is restarted only when the worker is an animatable object; otherwise only
    // his pose and visibility change.
    if (auto* person = dynamic_cast<CAnimatableObject*>(ScriptObject::of(worker)))
    {
        person->stop();
        animAddPoint(worker, "static_01", 0, 0);
        person->start();
    }
    setVisible(worker, true);
    rttSetAutoUpdated(local_05_minigame_26::kPicture, true);
}
