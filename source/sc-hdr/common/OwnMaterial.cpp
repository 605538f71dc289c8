/*
 * Looks up a numbered object and gives it a material of its own, named the same as the object.
 */
#include "OwnMaterial.h"
#include "Trace.h"

#include "00/ScriptObject.h"

namespace MiniGame
{
OBJECT_HANDLE findWithOwnMaterial(const String& prefix, int n, String& material)
{
    TQ_TRACE(" MiniGame::findWithOwnMaterial(const String& prefix, int n, String& material)");
    material = ScriptObject::indexedKey(prefix, n);
    const OBJECT_HANDLE object = CVirtualScript::findObjectIndexed(prefix, n);
    // A missing object is left alone, but material still receives the name.
    if (object)
        CVirtualScript::setMaterial(object, 0, material);
    return object;
}
} // namespace MiniGame
