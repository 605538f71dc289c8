// A script's integer parameters as a table: each .scene key beside the
// member it fills, read in one go when the script is made (a missing key
// reads as 0), so that a script lists what it reads rather than repeating
// the reading.
#pragma once

#include "VirtualScript.h"
#include "Trace.h"

#include <cstddef>

template <class Script>
struct IntParam
{
    const char* key;
    int Script::*member;
};

/// Fills every member of the table from owner's parameters.
template <class Script, size_t N>
void readIntParams(Script& script, OBJECT_HANDLE owner, const IntParam<Script> (&params)[N])
{
    TQ_TRACE(" readIntParams(Script& script, OBJECT_HANDLE owner, const IntParam<Script> (&params)[N])");
    for (const IntParam<Script>& param : params)
        script.*param.member = CVirtualScript::getObjParamI(owner, param.key);
}
