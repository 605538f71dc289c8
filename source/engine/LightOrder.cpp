/*
 * Gives a lit fixed-function pass its lights sorted by slot kind: rank scores each light, and
 * ordered checks whether the lights the pass will use are already in rank order, returning null if
 * so. Otherwise it copies them into the caller's list and sorts that copy. setEnabled flips a
 * global that turns the reordering off.
 */
#include "LightOrder.h"

#include <OgreLight.h>
#include <OgrePass.h>
#include <OgreRenderable.h>

#include <algorithm>

namespace
{
bool gLightsOrdered = true;

// The slot kind's rank: spot lights, then point lights, then directional
// ones; attenuated before not, within a kind.
int rank(const Ogre::Light& light)
{
    // Kinds step by two so that the attenuation bit adds 0 or 1 without crossing into the next
    // kind: an unattenuated spot scores 1, an attenuated point 2.
    const int kind = light.getType() == Ogre::Light::LT_SPOTLIGHT ? 0
                     : light.getType() == Ogre::Light::LT_POINT   ? 2
                                                                    : 4;
    const bool attenuated = light.getAttenuationConstant() != 1.0f || light.getAttenuationLinear() != 0.0f ||
                            light.getAttenuationQuadric() != 0.0f;
    return kind + (attenuated ? 0 : 1);
}
} // namespace

const Ogre::LightList* LightOrder::ordered(const Ogre::Pass& pass, const Ogre::Renderable& renderable,
                                           Ogre::LightList& out)
{
    if (!gLightsOrdered || !pass.getLightingEnabled() || pass.isProgrammable() || pass.getIteratePerLight() ||
        pass.getRunOnlyForOneLightType() || pass.getLightMask() != 0xFFFFFFFF || pass.getStartLight() != 0 ||
        pass.getLightScissoringEnabled() || pass.getLightClipPlanesEnabled())
        return nullptr;
    const Ogre::LightList& lights = renderable.getLights();
    // Only the slots the pass fills are compared and sorted: with 8 lights and a limit of 3, just
    // the nearest 3.
    const size_t used = std::min<size_t>(lights.size(), pass.getMaxSimultaneousLights());
    bool inOrder = true;
    for (size_t i = 1; i < used && inOrder; ++i)
        inOrder = rank(*lights[i - 1]) <= rank(*lights[i]);
    if (inOrder)
        return nullptr;
    out.clear();
    for (size_t i = 0; i < used; ++i)
        out.push_back(lights[i]);
    // A stable sort keeps OGRE's nearest-first order among lights of equal rank.
    std::stable_sort(out.begin(), out.end(),
                     [](const Ogre::Light* a, const Ogre::Light* b) { return rank(*a) < rank(*b); });
    return &out;
}

void LightOrder::setEnabled(bool enabled)
{
    gLightsOrdered = enabled;
}
