/*
 * Drives the cutscene of room 06_03: start shows the hero and opens a dialog, and cue codes show
 * and hide pictures during it. Each start_ method plays a camera animation in a render-to-texture
 * view on the left or right plane and shows its actor or object; its stop_ twin clears the view
 * and puts that away. The virus picture adds a scene of cells that drift along x and wrap inside a
 * box, moved by their own frame timer; their alpha starts to rise once a one-shot timer fires.
 * ON_TIME feeds the view's fade on every tick, and clear stops everything and sends the start code
 * to 06_02_scene.
 */
#include "06_03_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kVirusScene = "06_03_virus.scene";
const char* const kVirusCell = "06_03_virus1_01";
const char* const kVirusBackground = "06_03_virus_fon";

// Where each cell starts and how much faster than the base speed it drifts.
struct CellStart
{
    float x, y, z;
    float speedOffset;
};
// Twelve cells, with offsets from -10 to 10 in steps of 2 and two at 0; entry k drives the object
// "06_03_virus1_" with index k + 1.
const CellStart kCells[] = {
    {-220, 885, -173, -10}, {-220, 845, -115, -8}, {-280, 860, -150, -6}, {-286, 845, -175, -4},
    {-240, 865, -147, -2},  {-323, 880, -120, 0},  {-290, 870, -125, 0},  {-300, 885, -155, 2},
    {-250, 845, -160, 4},   {-320, 855, -130, 6},  {-320, 875, -140, 8},  {-320, 850, -135, 10},
};
} // namespace

sc_06_03_scene::sc_06_03_scene(int mostDerived) : CSceneScript(mostDerived), sc_rttview(0)
{
    static const CutScene::Partner<sc_06_03_scene> kCast[] = {
        {&sc_06_03_scene::hero, "01_hero_worker"},
        {&sc_06_03_scene::priest, "08_priest", CutScene::kHidden},
        {&sc_06_03_scene::tolvane, "06_03_tolvane", CutScene::kHidden},
        {&sc_06_03_scene::girl, "09_girl", CutScene::kHidden},
        {&sc_06_03_scene::keis, "06_03_keis_anim", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_06_03_scene> kCues[] = {
        {SceneCode::kStart, &sc_06_03_scene::start},
        {kShowPriest, &sc_06_03_scene::start_priest},
        {kShowGem, &sc_06_03_scene::start_tolvane},
        {kShowGirl, &sc_06_03_scene::start_girl},
        {kShowCase, &sc_06_03_scene::start_keis},
        {kShowVirus, &sc_06_03_scene::start_virus},
        {kHidePriest, &sc_06_03_scene::stop_priest},
        {kHideGem, &sc_06_03_scene::stop_tolvane},
        {kHideGirl, &sc_06_03_scene::stop_girl},
        {kHideCase, &sc_06_03_scene::stop_keis},
        {kHideVirus, &sc_06_03_scene::stop_virus},
        {kDialog, &sc_06_03_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_06_03_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // The virus scene stays hidden until start_virus shows it.
    setVisibleByName(kVirusScene, false);
    initRTTView(view, "06_rtt_1024x1024");
}

void sc_06_03_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == 0)
        return;
    // Every tick of the object steps the view's fade: while the virus
    // ticks beside the view's own timer the picture fades twice as fast.
    processRTTViewFadeOut(view);
    if (id == virus_timer)
        processVirus();
    if (id == fade_timer)
    {
        // A one-shot timer's id is free again once it has fired.
        fade_timer = 0;
        // fading lets processVirus raise the alpha, which happens only while the virus timer
        // ticks.
        fading = 1;
    }
}

void sc_06_03_scene::start()
{
    TQ_TRACE(" start()");
    setVisible(hero, true);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 8, 0);
    // kDialog is also cued to stop.
    dialog(kDialog);
}

void sc_06_03_scene::clear()
{
    TQ_TRACE(" clear()");
    ScriptObject::stopFrameTimer(mOwner, virus_timer);
    clearRTTView(view);
    setVisible(hero, false);
    CutScene::leave(priest);
    setVisible(tolvane, false);
    CutScene::leave(girl);
    setVisible(keis, false);
    setVisibleByName(kVirusScene, false);
    camera(CamCode::kCut + 101);
    // 06_02_scene takes kStart to put its professor back into his idle.
    sendNotifyByName("06_02_scene", SceneCode::kStart, mOwner);
}

void sc_06_03_scene::showPicture(const String& plane, const char* skeleton, int times)
{
    TQ_TRACE(" showPicture(const String& plane, const char* skeleton, int times)");
    // Each picture replaces the one before in the single view, starts its camera animation on the
    // given skeleton for the given times and starts the view's fade.
    setRTTView(view, plane.c_str());
    setRTTViewCamAnimation(view, "rtt_anim_cam", "00_anim_cam_bone");
    startRTTViewCamLinkedAnimation(view, skeleton, times);
    startRTTViewFadeOut(view);
}

void sc_06_03_scene::start_priest()
{
    TQ_TRACE(" start_priest()");
    showPicture(plane_left, "06_03_rtt_anim_cam.skeleton", 1);
    setVisibleFlagsByName("08_priest.scene", 0, 1024);
    setPositionRotZ(priest, -195.25f, 702.728f, -305.145f, -90.0f);
    CutScene::stop(priest);
    // The transition from static_02 to rot_02 is added between stop and start.
    animAddTransitionPoint(priest, "static_02", -1, "rot_02", 0);
    CutScene::start(priest);
    setVisible(priest, true);
}

void sc_06_03_scene::stop_priest()
{
    TQ_TRACE(" stop_priest()");
    clearRTTView(view);
    CutScene::leave(priest);
}

void sc_06_03_scene::start_tolvane()
{
    TQ_TRACE(" start_tolvane()");
    showPicture(plane_right, "06_04_rtt_anim_cam.skeleton", 1);
    setVisible(tolvane, true);
}

void sc_06_03_scene::stop_tolvane()
{
    TQ_TRACE(" stop_tolvane()");
    setVisible(tolvane, false);
    clearRTTView(view);
}

void sc_06_03_scene::start_girl()
{
    TQ_TRACE(" start_girl()");
    showPicture(plane_right, "06_05_rtt_anim_cam.skeleton", 1);
    setVisibleFlagsByName("09_girl.scene", 0, 1024);
    setPositionRotZ(girl, -175.426f, 835.928f, -249.877f, -90.0f);
    CutScene::play(girl, "static", -1);
    setVisible(girl, true);
}

void sc_06_03_scene::stop_girl()
{
    TQ_TRACE(" stop_girl()");
    clearRTTView(view);
    CutScene::leave(girl);
}

void sc_06_03_scene::start_keis()
{
    TQ_TRACE(" start_keis()");
    showPicture(plane_right, "06_06_rtt_anim_cam.skeleton", 1);
    setVisible(keis, true);
}

void sc_06_03_scene::stop_keis()
{
    TQ_TRACE(" stop_keis()");
    setVisible(keis, false);
    clearRTTView(view);
}

void sc_06_03_scene::start_virus()
{
    TQ_TRACE(" start_virus()");
    // This passes times -1, where the other pictures pass 1.
    showPicture(plane_left, "06_07_rtt_anim_cam.skeleton", -1);
    setVisibleByName(kVirusScene, true);
    init_cells();
    ScriptObject::restartFrameTimer(mOwner, virus_timer);
    // fade_timer fires once after 5000; until then fading stays 0 and the cells keep their alpha.
    fade_timer = once(5000);
    fading = 0;
}

void sc_06_03_scene::stop_virus()
{
    TQ_TRACE(" stop_virus()");
    setVisibleByName(kVirusScene, false);
    clearRTTView(view);
    ScriptObject::stopFrameTimer(mOwner, virus_timer);
}

void sc_06_03_scene::init_cells()
{
    TQ_TRACE(" init_cells()");
    Box box;
    box.lower = vec3(-323.0f, 845.0f, -180.0f);
    box.upper = vec3(-200.0f, 885.0f, -115.0f);
    // Every slot is reset first; processVirus skips any slot whose handle is 0.
    for (Movable& cell : cells)
        cell = Movable();
    int n = 0;
    for (const CellStart& start : kCells)
    {
        Movable& cell = cells[n++];
        // n has already been incremented, so cells[0] gets index 1.
        cell.handle = findObjectIndexed("06_03_virus1_", n);
        cell.position = vec3(start.x, start.y, start.z);
        cell.box = box;
        // Cells move along x only, at base_speed plus their offset.
        cell.speed = vec3(base_speed + start.speedOffset, 0.0f, 0.0f);
    }
    // The current fade_level is applied to the new cells.
    setVirusAlpha();
}

void sc_06_03_scene::processVirus()
{
    TQ_TRACE(" processVirus()");
    // Both movement and fade run in seconds.
    const float step = ScriptObject::frameSeconds();
    for (Movable& cell : cells)
        if (cell.handle != 0)
            processMovable(cell, step);
    if (fading)
    {
        if (fade_level < 1.0f)
            fade_level += step * 0.5f;
        else
        {
            fade_level = 1.0f;
            fading = 0;
        }
        setVirusAlpha();
    }
}

void sc_06_03_scene::setVirusAlpha()
{
    TQ_TRACE(" setVirusAlpha()");
    materialSetAlpha2(kVirusCell, 1, 0, fade_level);
    materialSetAlpha2(kVirusBackground, 1, 0, fade_level);
}

void sc_06_03_scene::processMovable(Movable& cell, float step)
{
    TQ_TRACE(" processMovable(Movable& cell, float step)");
    // The position moves by speed * step and then wraps into the box.
    cell.position = normalizeVec3(cell.box, cell.position + cell.speed * step);
    setPosition(cell.handle, cell.position);
}

float sc_06_03_scene::normalizeValue(float value, float lower, float upper)
{
    TQ_TRACE(" normalizeValue(float value, float lower, float upper)");
    // Only the upper bound wraps, carrying the overshoot: x -199.5 in a box up to -200 becomes
    // -323 + 0.5 = -322.5. Values below the lower bound pass unchanged.
    if (value > upper)
        value = lower + (value - upper);
    // Truncates toward zero to three decimals: 12.34567 becomes 12.345, and -322.5004 becomes
    // -322.5.
    return static_cast<float>(static_cast<int>(value * 1000.0f)) / 1000.0f;
}

vec3 sc_06_03_scene::normalizeVec3(const Box& box, const vec3& v)
{
    TQ_TRACE(" normalizeVec3(const Box& box, const vec3& v)");
    // Each axis wraps on its own; with speed only along x, y and z are just truncated here.
    return vec3(normalizeValue(v.x, box.lower.x, box.upper.x), normalizeValue(v.y, box.lower.y, box.upper.y),
                normalizeValue(v.z, box.lower.z, box.upper.z));
}
