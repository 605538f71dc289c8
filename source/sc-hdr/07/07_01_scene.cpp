/*
 * Drives the opening scene with two frame ticks in turn. The rise tick moves the spot from
 * kRiseDepth below its created position up to it; at rise 1 it attaches the spot to the machine's
 * bone, swaps the machine's material and starts the green tick. The green tick scrolls the green
 * texture between 8 and 13 s and shows the billboard once at 13 s. Notifications route the start,
 * the flight's end, the title's answer and the loader's answer, which runs clear.
 */
#include "07_01_scene.h"
#include "00/00_title_codes.h"
#include "07_papirus_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <initializer_list>

namespace
{
const float kRiseSeconds = 9.5f;
const float kRiseDepth = 1000.0f;
const float kScrollFrom = 8.0f; ///< seconds into the green phase
const float kFlashAt = 13.0f;
} // namespace

sc_07_01_scene::sc_07_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_07_01_scene> kCast[] = {
        {&sc_07_01_scene::priest, "08_priest"},
        {&sc_07_01_scene::hrenovina, "07_hrenovina", CutScene::kHidden},
        {&sc_07_01_scene::tolvane, "07_tolvane1_01", CutScene::kHidden},
        {&sc_07_01_scene::tolvane_bb, "07_tolvane1_01_bb", CutScene::kHidden},
        {&sc_07_01_scene::spot, "Spot_hrenovina", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_07_01_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // Read after the base ON_CREATE has cast the partners, so spot is already found; the rise ends
    // at this point.
    spotStart = getPosition(spot);
}

void sc_07_01_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Each id is compared only with a nonzero slot, so a stopped or unstarted timer never matches.
    if (riseTimer && id == riseTimer)
        riseStep();
    else if (greenTimer && id == greenTimer)
        greenStep();
}

void sc_07_01_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    // When lateFlight takes the code, nothing else here runs.
    if (lateFlight(code))
        return;
    if (code == SceneCode::kStart)
        start1();
    else if (code == CamCode::kFlight + 702)
        sendNotifyByName("00_title", TitleCode::kShow, getOwner());
    else if (code == kTitleDone)
        stop();
    // This is not part of the else chain, so the loader's answer is tested even after one of the
    // codes above has matched.
    if (code == mLoaderAnswer)
        clear();
}

void sc_07_01_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 1023);
    sendNotify(CVirtualScript::findObjectHandle("00_sfx_env"), 0, 1004);
    flight(CamCode::kCut + 201);
    flight(CamCode::kFlight + 702);

    CutScene::place(priest, {0.0f, 0.0f, 0.0f, 0.0f});
    CutScene::play(priest, "hrenovina", CutScene::kStanding);

    startLinkedAnimation(hrenovina, "07_hrenovina_rotate.skeleton", "rotate", 1, getOwner());
    setVisible(hrenovina, true);
    setVisible(tolvane, true);

    // A second 100 restarts the rise; its first timer must not go on.
    ScriptObject::restartFrameTimer(getOwner(), riseTimer);
    setVisible(spot, true);
    setPosition(tolvane_bb, vec3(584.0f, 0.0f, 4518.0f));

    sendNotify(CVirtualScript::findObjectHandle("07_papirus"), 0, PapirusCode::kShow);
    sendNotify(CVirtualScript::findObjectHandle("01_01_scene_ds"), 0, 10142);
}

void sc_07_01_scene::riseStep()
{
    TQ_TRACE(" riseStep()");
    // At 60 frames a second each step adds about 1/570, so rise reaches 1 after 9.5 s. The spot
    // starts 1000 units below spotStart.z and ends at it.
    rise += ScriptObject::frameSeconds() / kRiseSeconds;
    // A missing spot has no place to rise to; the machine still changes.
    setPosition(spot, vec3(spotStart.x, spotStart.y, spotStart.z - (1.0f - rise) * kRiseDepth));
    if (rise < 1.0f)
        return;
    // Reached once rise is at least 1; the setPosition above has just put the spot at or past
    // spotStart.
    attachObjToBone(hrenovina, spot, "07_hrenovina_bone_04", false);
    ScriptObject::stopFrameTimer(getOwner(), riseTimer);
    setMaterial(hrenovina, 0, "07_hrenovina/hrenovina2");
    greenTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_07_01_scene::greenStep()
{
    TQ_TRACE(" greenStep()");
    // Keeping the earlier time lets the billboard flash only on the tick that crosses 13 s, not on
    // every later one.
    const float before = greenTime;
    greenTime += ScriptObject::frameSeconds();
    if (greenTime > kScrollFrom && greenTime < kFlashAt)
        materialSetTextureScroll("07_hrenovina/zelen", 0.0f, (greenTime - kScrollFrom) / kRiseSeconds);
    if (greenTime >= kFlashAt && before < kFlashAt)
    {
        setVisible(tolvane_bb, true);
        sendNotify(tolvane_bb, 0, 101);
    }
}

void sc_07_01_scene::clear()
{
    TQ_TRACE(" clear()");
    // The location plays on after the prologue: its rise and glow must not
    // tick (or flash the billboard) under it for ever.
    ScriptObject::stopFrameTimer(getOwner(), riseTimer);
    ScriptObject::stopFrameTimer(getOwner(), greenTimer);
    // The parchment and title are taken down along with the ticks.
    sendNotify(CVirtualScript::findObjectHandle("07_papirus"), 0, PapirusCode::kHide);
    sendNotify(CVirtualScript::findObjectHandle("00_title"), 0, TitleCode::kDestroy);
}
