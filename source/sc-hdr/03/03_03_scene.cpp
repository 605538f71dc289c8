/*
 * Plays the lord-and-villain cut-scene as a chain of cues. The start code runs start1, which
 * launches the camera flight under the code kCamFlight. That code's cue runs start2, which places
 * the pair and opens dialog kDialog, and the dialog's code runs stop. clear resets the camera and
 * hides both.
 */
#include "03_03_scene.h"
#include "00/00_move_side_zone_codes.h"
#include "00/00_sfx_env_codes.h"

#include "Trace.h"

namespace local_03_03_scene
{
const int kCamFlight = CamCode::kFlight + 302;
const int kDialog = 3062;
} // namespace local_03_03_scene

sc_03_03_scene::sc_03_03_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_03_scene> kCast[] = {
        {&sc_03_03_scene::hero, "01_hero_dress"},
        {&sc_03_03_scene::lord, "02_lord"},
        {&sc_03_03_scene::villain, "04_villain", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_03_03_scene> kCues[] = {
        {SceneCode::kStart, &sc_03_03_scene::start1},
        {local_03_03_scene::kCamFlight, &sc_03_03_scene::start2},
        {local_03_03_scene::kDialog, &sc_03_03_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_03_03_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 5, 0);
    sendNotifyByName("00_movies", 3041, 0);
    // The flight carries kCamFlight, the very code whose cue runs start2, so the placing waits for
    // the flight.
    flight(local_03_03_scene::kCamFlight);
    sendNotifyByName("03_panno_drakon", 100, 0);
    sendNotifyByName("03_03_az_kartina2_msz", SideZoneCode::kOpen, 0);
}

void sc_03_03_scene::start2()
{
    TQ_TRACE(" start2()");
    camera(CamCode::kCut + 433);
    // Only put in place for the dialog; whether they show is left as it is.
    setPositionRotZ(lord, 737.676f, 880.233f, 457.196f, 130.8f);
    setPositionRotZ(villain, 667.603f, 962.732f, 457.196f, -47.5f);
    dialog(local_03_03_scene::kDialog);
}

// The cut uses the same number, 302, as the flight of start1, and both figures are hidden whether
// or not the dialog was reached.
void sc_03_03_scene::clear()
{
    TQ_TRACE(" clear()");
    camera(CamCode::kCut + 302);
    setVisible(lord, false);
    setVisible(villain, false);
}
