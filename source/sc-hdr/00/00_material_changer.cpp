/*
 * Dresses a target object in one of the materials listed in the owner's parameters. ON_CREATE
 * reads that list and reapplies any stored choice, ON_NOTIFY turns a code into a list index, and
 * change applies the material and records the choice in a variable kept per owner.
 */
#include "00_material_changer.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

void sc_00_material_changer::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    String name;
    // Without "object" the changer dresses the object it is bound to.
    target = getOwner();
    if (getObjParamS(getOwner(), "object", name))
        target = CVirtualScript::findObjectHandle(name);

    for (int i = 0; i < kMaxMaterials; ++i)
    {
        String key = "material_";
        strAddInt(i, key, 2);
        material[i].submesh = getObjParamI(getOwner(), key + "_submesh");
        String value;
        // The list ends at the first missing name. With names for indexes 0 and 2 only, count
        // stays 1 and the name at index 2 is never read.
        if (!getObjParamS(getOwner(), key, value))
            break;
        material[i].material = value;
        ++count;
        Log::print("\nmaterial_changer- %s", value.c_str());
    }

    // Zero means no stored choice, which is why change stores i + 1. A stored 3 reapplies index 2.
    const int stored = getMyParamI("mat_num");
    if (stored != 0)
        change(stored - 1);
}

void sc_00_material_changer::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    // With count 2, code 101 picks index 1 and code 102 is ignored.
    if (code >= kMaterial && code < kMaterial + count)
        change(code - kMaterial);
}

void sc_00_material_changer::ON_TIME(int /*id*/)
{
    TQ_TRACE(" ON_TIME(int id)");
}

void sc_00_material_changer::change(int i)
{
    TQ_TRACE(" change(int i)");
    // A stored choice comes from a saved game: one that no longer matches
    // the object's list must not reach past it.
    if (i < 0 || i >= count)
    {
        Log::print("\nWARNING: material_changer: no material %d (of %d)", i, count);
        return;
    }
    setMaterial(target, material[i].submesh, material[i].material);
    setMyParamI("mat_num", i + 1);
}

int sc_00_material_changer::getMyParamI(const String& prm)
{
    TQ_TRACE(" getMyParamI(const String& prm)");
    // The variable name joins the owner and the key, so each owner keeps its own choice.
    return getVarI(ScriptObject::varName(getOwner(), prm));
}

void sc_00_material_changer::setMyParamI(const String& prm, int val)
{
    TQ_TRACE(" setMyParamI(const String& prm, int val)");
    setVarI(ScriptObject::varName(getOwner(), prm), val);
}
