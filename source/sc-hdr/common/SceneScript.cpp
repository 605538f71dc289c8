#include "common/SceneScript.h"

#include "Trace.h"

void CSceneScript::findPlayers()
{
    camMove = CutScene::find("01_cam_move");
    dialogs = CutScene::find("02_dialogs");
}

void CSceneScript::camera(int code)
{
    sendNotify(camMove, 0, code);
}

void CSceneScript::flight(int code)
{
    sendNotify(camMove, getOwner(), code);
}

void CSceneScript::dialog(int id)
{
    sendNotify(dialogs, getOwner(), id);
}

void CSceneScript::stop()
{
    TQ_TRACE(" stop()");
    CutScene::finished(getOwner());
}

void CSceneScript::answer(int code)
{
    CutScene::answerInterface(getOwner(), code);
}

int CSceneScript::once(int intervalMs)
{
    return CutScene::startOnce(getOwner(), intervalMs);
}
