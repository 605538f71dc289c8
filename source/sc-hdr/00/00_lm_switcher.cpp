/*
 * Switches the baked light maps of a room's listed materials. Creation reads the material names
 * and the two textures from object parameters, then restores the last state. Each accepted code
 * goes through apply, which stores the state, puts the texture on every material and answers the
 * sender of that code.
 */
#include "00_lm_switcher.h"

#include "ScriptObject.h"
#include "Trace.h"

void sc_00_lm_switcher::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    const OBJECT_HANDLE own = getOwner();
    // The list ends at the first missing parameter. With material_00 and material_01 set and
    // material_02 absent, count is 2 and later names are never read.
    for (count = 0; count < kMaxMaterials; ++count)
    {
        String key = "material_";
        strAddInt(count, key, 2);
        if (!getObjParamS(own, key, materials[count], sizeof(materials[count])))
            break;
    }
    getObjParamS(own, "lm_on", lm_on);
    getObjParamS(own, "lm_off", lm_off);

    // A stored 0 falls back to the object parameter. Any state but 1 or 2 leaves the materials as
    // they are.
    int state = getVarI(ScriptObject::varName(own, "on_off"));
    if (state == 0)
        state = getObjParamI(own, "on_off");
    if (state == 1)
        switch_on();
    else if (state == 2)
        switch_off();
}

void sc_00_lm_switcher::ON_NOTIFY(int param, OBJECT_HANDLE who)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE who)");
    // Other codes return at once and leave the stored requester and code untouched.
    if (param != kOff && param != kOn)
        return;
    code = param;
    requester = who;
    if (param == kOff)
        switch_off();
    else
        switch_on();
}

void sc_00_lm_switcher::switch_on()
{
    TQ_TRACE(" switch_on()");
    apply(1, lm_on);
}

void sc_00_lm_switcher::switch_off()
{
    TQ_TRACE(" switch_off()");
    apply(2, lm_off);
}

void sc_00_lm_switcher::apply(int state, const String& texture)
{
    TQ_TRACE(" apply(int state, const String& texture)");
    setVarI(ScriptObject::varName(getOwner(), "on_off"), state);
    for (int i = 0; i < count; ++i)
        materialSetTexturePassUnit(materials[i], 0, 1, texture);
    // The switch made at creation has no requester; its answer is dropped.
    if (requester != 0)
        sendNotify(requester, getOwner(), code);
}
