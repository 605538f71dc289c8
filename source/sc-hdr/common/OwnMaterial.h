// A board's object that glows or changes colour on its own: it gets a
// material of its own, named like the object, so that colouring it leaves
// its siblings as they are.
#pragma once

#include "VirtualScript.h"

namespace MiniGame
{
/// Object prefix + n as two digits, given the material of the same name
/// (written to material); 0 when there is no such object, which then gets
/// none.
OBJECT_HANDLE findWithOwnMaterial(const String& prefix, int n, String& material);
} // namespace MiniGame
