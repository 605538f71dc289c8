/*
 * Runs a scene in steps chained by timers and codes. start1 poses four figures and arms a 1 s
 * timer that runs start2, the dialog. Code kDialog runs start3, which asks the loader for
 * kMoveBlack, and the loader's answer runs start4. start4 begins the final flight, a frame tick
 * for the lens flare and a 15 s timer for the caption in start5, and the flight's end runs stop.
 * flareFrame follows the sun on screen, placing four lens overlays and fading the sun materials.
 */
#include "07_05_scene.h"
#include "00/00_loader_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <OgreVector.h>

#include <initializer_list>

namespace
{
const char* const kLinseOverlay = "LinseOverlay";
const char* const kLinse[4] = {"LinseContainer", "LinseContainer2", "LinseContainer3", "LinseContainer4"};
const char* const kSunMaterials[3] = {"00_solnce_01", "00_solnce_02", "00_solnce_03"};
} // namespace

sc_07_05_scene::sc_07_05_scene(int mostDerived) : CSceneScript(mostDerived)
{
    // The professor stands in the room as its file puts him.
    static const CutScene::Partner<sc_07_05_scene> kCast[] = {
        {&sc_07_05_scene::hero, "01_hero_worker", CutScene::kHidden},
        {&sc_07_05_scene::boss, "05_agent_boss", CutScene::kHidden},
        {&sc_07_05_scene::girl, "11_agent_girl", CutScene::kHidden},
        {&sc_07_05_scene::professor, "03_professor"},
        {&sc_07_05_scene::sun, "00_solnce_01", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_07_05_scene> kCues[] = {
        {SceneCode::kStart, &sc_07_05_scene::start1}, {kDialog, &sc_07_05_scene::start3}, {LoaderCode::kMoveBlack, &sc_07_05_scene::start4},
        {CamCode::kFlight + 705, &sc_07_05_scene::stop}
    };
    cast(kCast);
    codes(kCues);
}

void sc_07_05_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // The one-shot ids are cleared as they fire: a later timer that reuses
    // the slot must not show the caption or start the dialog again.
    if (captionTimer && id == captionTimer)
    {
        captionTimer = 0;
        start5();
    }
    if (dialogTimer && id == dialogTimer)
    {
        dialogTimer = 0;
        start2();
    }
    if (id == flareTimer)
        flareFrame();
}

void sc_07_05_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_sfx_env"), 0, 5008);
    setConfigI("game_state", 0);
    flight(CamCode::kCut + 831);

    struct Pose
    {
        OBJECT_HANDLE who;
        CutScene::Placement where;
    };
    const Pose poses[] = {
        {hero, {119.0f, -23.0f, 4445.0f, 7.0f}},
        {boss, {233.0f, -5.0f, 4445.0f, -171.0f}},
        {girl, {263.0f, 63.0f, 4445.0f, -150.0f}},
        {professor, {44.0f, 34.0f, 4445.0f, -13.0f}},
    };
    for (const Pose& pose : poses)
    {
        CutScene::showAt(pose.who, pose.where);
        CutScene::play(pose.who, "static_01", CutScene::kStanding);
    }
    // After 1000 ms start2 opens the dialog.
    dialogTimer = once(1000);
}

void sc_07_05_scene::start2()
{
    TQ_TRACE(" start2()");
    dialog(kDialog);
}

void sc_07_05_scene::start3()
{
    TQ_TRACE(" start3()");
    sendNotifyByName("00_loader", LoaderCode::kMoveBlack, getOwner());
}

void sc_07_05_scene::start4()
{
    TQ_TRACE(" start4()");
    CutScene::play(hero, "worry_static_01", CutScene::kStanding);
    // The sun materials start black; flareFrame brightens them only while the sun is near the
    // right edge of the screen.
    setAlpha(0.0f);
    flight(CamCode::kFlight + 705);
    // The overlay sizes are read once here so flareFrame can centre each element.
    for (int i = 0; i < 4; ++i)
        overlayGetSize(kLinseOverlay, kLinse[i], linseSize[i][0], linseSize[i][1]);
    flareTimer = ScriptObject::startFrameTimer(getOwner());
    captionTimer = once(15000);
    setVisible(sun, true);
    // The save that follows must already hold the reset location.
    setVarI("cur_loc", 0);
    sendNotify(CVirtualScript::findObjectHandle("interface"), 0, 100);
}

void sc_07_05_scene::start5()
{
    TQ_TRACE(" start5()");
    sendNotify(CVirtualScript::findObjectHandle("01_01_scene_ds"), 0, 10149);
}

void sc_07_05_scene::setAlpha(float a)
{
    TQ_TRACE(" setAlpha(float a)");
    for (const char* material : kSunMaterials)
        materialSetColour(material, a, a, a, 1);
}

void sc_07_05_scene::flareFrame()
{
    TQ_TRACE(" flareFrame()");
    Ogre::Vector2 s;
    // Without the sun there is nothing on the screen to follow.
    if (!worldToScreen(sun, s))
        return;
    // The overlay is shown while the sun's screen x lies strictly between 0 and 1.
    if (s.x > 0.0f && s.x < 1.0f)
        overlaySetVisible(kLinseOverlay, nullptr, nullptr, true);
    // For example, s.x = 0.99 gives a = 0.4. Any x below 0.975 gives 1 or more, and any x from 1
    // gives 0 or less, and both leave the colour as it is.
    const float a = (1.0f - s.x) * 40.0f;
    if (a > 0.0f && a < 1.0f)
        setAlpha(a);
    // The first and fourth elements sit on the sun, and the second halfway between sun and screen
    // centre. The third is mirrored through the centre: a sun at (0.9, 0.5) puts them at (0.7,
    // 0.5) and (0.1, 0.5).
    const Ogre::Vector2 centres[4] = {
        s,
        Ogre::Vector2(((s.x - 0.5f) + 1.0f) * 0.5f, ((s.y - 0.5f) + 1.0f) * 0.5f),
        Ogre::Vector2(0.5f - (s.x - 0.5f), 0.5f - (s.y - 0.5f)),
        s,
    };
    // Each element is positioned by its top-left corner, so half its size is taken from its
    // centre.
    for (int i = 0; i < 4; ++i)
        overlaySetPosition(kLinseOverlay, kLinse[i], nullptr, centres[i].x - linseSize[i][0] * 0.5f,
                           centres[i].y - linseSize[i][1] * 0.5f);
}
