/*
 * Two steps of the flashback scene: the parchment is shown or hidden by a notify code, and the
 * officer is placed, sent walking and given the scroll.
 */
#include "common/Flashback.h"

#include "07/07_papirus_codes.h"
#include "Trace.h"

void CFlashback::showParchment(bool shown)
{
    TQ_TRACE(" showParchment(bool shown)");
    sendNotify(CVirtualScript::findObjectHandle("07_papirus"), 0, shown ? PapirusCode::kShow : PapirusCode::kHide);
}

void CFlashback::officerComes(const CutScene::Placement& from, const CutScene::Walk& way, OBJECT_HANDLE scroll)
{
    TQ_TRACE(" officerComes(const CutScene::Placement& from, const CutScene::Walk& way, OBJECT_HANDLE scroll)");
    CutScene::showAt(officer, from);
    // The walk reports kArrived to the owner when it ends.
    CutScene::walk(officer, way, getOwner(), kArrived);
    CutScene::carry(officer, scroll, "07_officer_Bip01_R_Hand");
}
