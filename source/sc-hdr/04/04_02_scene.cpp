#include "04_02_scene.h"
#include "00/00_movies_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
const char* const kVideoOption = "show_girl_video";
const char* const kRtt = "girl_rtt";
const char* const kVideoMaterial = "04_VideoTel_plane_rtt";
const char* const kPlainMaterial = "04_VideoTel_plane";
} // namespace

sc_04_02_scene::sc_04_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_04_02_scene> kCast[] = {
        {&sc_04_02_scene::screen, "04_06_VideoTel_plane"},
        {&sc_04_02_scene::girl, "09_girl", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_04_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    setVisible(screen, true);
}

void sc_04_02_scene::ON_NOTIFY(int param, OBJECT_HANDLE /*sndr*/)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    // 200 is the end of the girl's animation, not the loader's answer.
    static const CutScene::Cue<sc_04_02_scene> kCues[] = {{SceneCode::kStart, &sc_04_02_scene::start}, {kDragged, &sc_04_02_scene::clear}};
    CutScene::cue(*this, kCues, param);
}

void sc_04_02_scene::start()
{
    TQ_TRACE(" start()");
    setConfigI(kVideoOption, 1);
    sendNotifyByName("00_movies", MoviesCode::kCheckPlace, 0);
    rttSetAutoUpdated(kRtt, true);
    materialSetTexturePassUnit(kVideoMaterial, 0, 0, kRtt);
    setMaterial(screen, 0, kVideoMaterial);
    // Nobody waits for the glass: an end notice would only be one more
    // code in this scene's queue, and could read as one of its steps.
    animPlay(CVirtualScript::findObjectHandle("04_Stakan_girl"), "stakan", 1, 0);
    CutScene::showAt(girl, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::play(girl, "drags", 1, getOwner(), kDragged);
}

void sc_04_02_scene::clear()
{
    TQ_TRACE(" clear()");
    setConfigI(kVideoOption, 0);
    sendNotifyByName("00_movies", MoviesCode::kCheckPlace, 0);
    setMaterial(screen, 0, kPlainMaterial);
    rttSetAutoUpdated(kRtt, false);
    CutScene::leave(girl);
}
