#include "IdlePasses.h"
#include "OverlayCover.h"
#include "PassBlend.h"
#include "TextureFilters.h"

#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTarget.h>
#include <OgreRenderTexture.h>
#include <OgreSceneManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

namespace
{
// What a texture unit's source is known to be: 0, or anything.
bool sourceIsZero(Ogre::LayerBlendSource source, bool currentIsZero, bool manualIsZero)
{
    switch (source)
    {
    case Ogre::LBS_CURRENT:
        return currentIsZero;
    case Ogre::LBS_MANUAL:
        return manualIsZero;
    default:
        return false; // a texture, the vertex colour or the lighting
    }
}

// Whether the unit's operation makes 0 of its two sources.
bool operationGivesZero(Ogre::LayerBlendOperationEx operation, bool first, bool second)
{
    switch (operation)
    {
    case Ogre::LBX_SOURCE1:
        return first;
    case Ogre::LBX_SOURCE2:
        return second;
    case Ogre::LBX_MODULATE:
    case Ogre::LBX_MODULATE_X2:
    case Ogre::LBX_MODULATE_X4:
        return first || second;
    case Ogre::LBX_ADD:
        return first && second;
    default:
        return false;
    }
}

bool isBlack(const Ogre::ColourValue& colour)
{
    return colour.r == 0.0f && colour.g == 0.0f && colour.b == 0.0f;
}

// Whether the colour (or the alpha) that leaves the pass's last texture unit
// is 0, following the units' operations from the vertex colour on.
bool comesOutZero(const Ogre::Pass& pass, bool alpha)
{
    bool current = false;
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
    {
        const Ogre::LayerBlendModeEx& mode = alpha ? unit->getAlphaBlendMode() : unit->getColourBlendMode();
        const bool first = sourceIsZero(mode.source1, current, alpha ? mode.alphaArg1 == 0.0f : isBlack(mode.colourArg1));
        const bool second = sourceIsZero(mode.source2, current, alpha ? mode.alphaArg2 == 0.0f : isBlack(mode.colourArg2));
        current = operationGivesZero(mode.operation, first, second);
    }
    return current;
}

// OGRE's visitor of the render queue, leaving out the passes that draw
// nothing, and drawing the others only where opaque overlay panels leave
// them to be seen, unblended where blending changes nothing (OverlayCover.h).
class Visitor : public Ogre::SceneManager::SceneMgrQueuedRenderableVisitor
{
public:
    void visit(const Ogre::Pass* pass, Ogre::RenderableList& renderables) override
    {
        drawPass(*pass, [&] { SceneMgrQueuedRenderableVisitor::visit(pass, renderables); });
    }

    void visit(Ogre::RenderablePass* renderablePass) override
    {
        // An overlay panel is drawn only where its picture is not clear.
        const Ogre::Viewport* viewport = targetSceneMgr ? targetSceneMgr->getCurrentViewport() : nullptr;
        Ogre::Rect part;
        const OverlayCover::Drawn drawn = viewport && !OverlayCover::drawOnly()
                                              ? OverlayCover::panelPart(*renderablePass->renderable,
                                                                        *renderablePass->pass, *viewport, part)
                                              : OverlayCover::Drawn::WHOLE;
        if (drawn == OverlayCover::Drawn::NOTHING)
            return;
        drawPass(*renderablePass->pass, [&] { SceneMgrQueuedRenderableVisitor::visit(renderablePass); },
                 drawn == OverlayCover::Drawn::PART ? &part : nullptr, renderablePass->renderable);
    }

private:
    // The renderable when the pass draws one alone.
    template <typename Draw>
    void drawPass(const Ogre::Pass& pass, Draw draw, const Ogre::Rect* only = nullptr,
                  const Ogre::Renderable* renderable = nullptr)
    {
        if (IdlePasses::drawsNothing(pass, intoRenderTexture(), sceneFog()))
            return;
        const TextureFilters::CheaperSamplers samplers(
            pass, renderable, targetSceneMgr ? targetSceneMgr->getCurrentViewport() : nullptr);
        // A pass blended by an alpha that comes out 1 everywhere gives the
        // same pixels unblended, without reading those beneath: a faded
        // picture once it stands at full opacity.
        if (!OverlayCover::unblended(pass))
        {
            inParts(draw, only);
            return;
        }
        Ogre::Pass& changed = const_cast<Ogre::Pass&>(pass);
        const Ogre::SceneBlendFactor source = pass.getSourceBlendFactor(), dest = pass.getDestBlendFactor();
        const Ogre::SceneBlendFactor sourceAlpha = pass.getSourceBlendFactorAlpha();
        const Ogre::SceneBlendFactor destAlpha = pass.getDestBlendFactorAlpha();
        changed.setSceneBlending(Ogre::SBF_ONE, Ogre::SBF_ZERO);
        inParts(draw, only);
        changed.setSeparateSceneBlending(source, dest, sourceAlpha, destAlpha);
    }

    // Draws where OverlayCover leaves the pass to be seen, or only in the
    // part given.
    template <typename Draw> void inParts(Draw draw, const Ogre::Rect* only)
    {
        const std::vector<Ogre::Rect>* parts = OverlayCover::drawOnly();
        Ogre::RenderSystem* renderSystem = targetSceneMgr->getDestinationRenderSystem();
        if (!parts && only)
        {
            renderSystem->setScissorTest(true, *only);
            draw();
            renderSystem->setScissorTest(false);
            return;
        }
        if (!parts)
        {
            draw();
            return;
        }
        for (const Ogre::Rect& part : *parts)
        {
            renderSystem->setScissorTest(true, part);
            draw();
        }
        renderSystem->setScissorTest(false);
    }

    bool sceneFog() const { return !targetSceneMgr || targetSceneMgr->getFogMode() != Ogre::FOG_NONE; }

    bool intoRenderTexture() const
    {
        const Ogre::Viewport* viewport = targetSceneMgr ? targetSceneMgr->getCurrentViewport() : nullptr;
        return !viewport || dynamic_cast<Ogre::RenderTexture*>(viewport->getTarget()) != nullptr;
    }
};
} // namespace

bool IdlePasses::drawsNothing(const Ogre::Pass& pass, bool intoRenderTexture, bool sceneFog)
{
    if (pass.getDepthWriteEnabled() || pass.hasVertexProgram() || pass.hasFragmentProgram())
        return false;
    // None of itself and all of what is there (the look that hides a part):
    // colour and alpha stay as they are, whatever the units and fog give.
    if (blendsBy(pass, Ogre::SBF_ZERO, Ogre::SBF_ONE))
        return true;
    // Fog leaves the alpha alone but colours an added black.
    const bool fogged = pass.getFogOverride() ? pass.getFogMode() != Ogre::FOG_NONE : sceneFog;
    if (blendsBy(pass, Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA))
        return comesOutZero(pass, true);
    if (blendsBy(pass, Ogre::SBF_ONE, Ogre::SBF_ONE))
        return !fogged && comesOutZero(pass, false) && (!intoRenderTexture || comesOutZero(pass, true));
    return false;
}

void IdlePasses::skipIn(Ogre::SceneManager* scene)
{
    static Visitor visitor;
    scene->setQueuedRenderableVisitor(&visitor);
    OverlayCover::watch(scene);
}
