#include "OverlayCover.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgrePixelFormat.h>
#include <OgreRenderQueue.h>
#include <OgreRenderQueueListener.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>

#include <algorithm>
#include <cmath>

namespace
{
// What a texture unit's alpha source is known to be: 1, or anything.
bool alphaSourceIsOne(Ogre::LayerBlendSource source, bool currentIsOne, float manual,
                      const Ogre::TextureUnitState& unit)
{
    switch (source)
    {
    case Ogre::LBS_CURRENT:
        return currentIsOne;
    case Ogre::LBS_MANUAL:
        return manual >= 1.0f;
    case Ogre::LBS_TEXTURE:
    {
        // A texture without an alpha channel reads 1.
        const Ogre::TexturePtr& texture = unit._getTexturePtr();
        return texture && texture->isLoaded() && !Ogre::PixelUtil::hasAlpha(texture->getFormat());
    }
    default:
        return false; // the vertex colour or the lighting
    }
}

// Whether the alpha that leaves the pass's last texture unit is 1, following
// the units' operations from the vertex colour (not known) on.
bool alphaComesOutOne(const Ogre::Pass& pass)
{
    bool current = false;
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
    {
        const Ogre::LayerBlendModeEx& mode = unit->getAlphaBlendMode();
        const bool first = alphaSourceIsOne(mode.source1, current, mode.alphaArg1, *unit);
        const bool second = alphaSourceIsOne(mode.source2, current, mode.alphaArg2, *unit);
        switch (mode.operation)
        {
        case Ogre::LBX_SOURCE1:
            current = first;
            break;
        case Ogre::LBX_SOURCE2:
            current = second;
            break;
        case Ogre::LBX_MODULATE:
            current = first && second;
            break;
        default:
            current = false;
            break;
        }
    }
    return current;
}

bool blendsBy(const Ogre::Pass& pass, Ogre::SceneBlendFactor source, Ogre::SceneBlendFactor dest)
{
    return pass.getSourceBlendFactor() == source && pass.getDestBlendFactor() == dest &&
           pass.getSourceBlendFactorAlpha() == source && pass.getDestBlendFactorAlpha() == dest &&
           pass.getSceneBlendingOperation() == Ogre::SBO_ADD && pass.getSceneBlendingOperationAlpha() == Ogre::SBO_ADD;
}

// Pixels whose centres lie inside [from, to), counted from the edges in:
// [ceil(from), floor(to)), every centre half a pixel or more inside.
void coveredPixels(float from, float to, long& first, long& end)
{
    first = static_cast<long>(std::ceil(from));
    end = static_cast<long>(std::floor(to));
}

struct Collector
{
    float left, top, width, height;
    std::vector<Ogre::Rect> rects;

    void add(Ogre::OverlayElement* element)
    {
        if (!element->isVisible())
            return;
        if (element->getTypeName() == "Panel" && !static_cast<Ogre::PanelOverlayElement*>(element)->isTransparent())
        {
            const Ogre::MaterialPtr& material = element->getMaterial();
            Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
            if (technique && technique->getNumPasses() == 1 &&
                OverlayCover::hidesWhatLiesBeneath(*technique->getPass(0)))
            {
                const float x = left + element->_getDerivedLeft() * width;
                const float y = top + element->_getDerivedTop() * height;
                Ogre::Rect rect;
                coveredPixels(x, x + element->_getWidth() * width, rect.left, rect.right);
                coveredPixels(y, y + element->_getHeight() * height, rect.top, rect.bottom);
                if (rect.width() > 0 && rect.height() > 0)
                    rects.push_back(rect);
            }
        }
        if (element->isContainer())
            for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
                add(child.second);
    }
};

// Follows one scene manager's queues: before its first queue, the parts of
// the viewport left to draw; from the overlays' queue on, everywhere again.
class Tracker : public Ogre::RenderQueueListener
{
public:
    Ogre::SceneManager* scene = nullptr;
    bool enabled = true;
    bool active = false;
    std::vector<Ogre::Rect> parts;

    void preRenderQueues() override
    {
        active = false;
        Ogre::Viewport* viewport = scene && enabled ? scene->getCurrentViewport() : nullptr;
        if (!viewport || !onlyScenesBeforeOverlays() || composited(viewport))
            return;
        const std::vector<Ogre::Rect> covered = OverlayCover::coveredRects(*viewport);
        const Ogre::Rect area(viewport->getActualLeft(), viewport->getActualTop(),
                              viewport->getActualLeft() + viewport->getActualWidth(),
                              viewport->getActualTop() + viewport->getActualHeight());
        // Drawing in parts costs a draw call a part: worth it when the
        // panels hide a sixteenth of the viewport.
        long hidden = 0;
        for (const Ogre::Rect& rect : covered)
            hidden += area.intersect(rect).width() * area.intersect(rect).height();
        if (hidden * 16 < area.width() * area.height())
            return;
        parts = OverlayCover::uncovered(area, covered);
        active = true;
    }

    void renderQueueStarted(Ogre::uint8 queue, const Ogre::String&, bool&) override
    {
        if (queue >= Ogre::RENDER_QUEUE_OVERLAY)
            active = false;
    }

    void postRenderQueues() override { active = false; }

private:
    // A compositor may spread what it is given (a bloom, a blur) into what
    // the panels leave to be seen.
    static bool composited(Ogre::Viewport* viewport)
    {
        Ogre::CompositorManager* compositors = Ogre::CompositorManager::getSingletonPtr();
        if (!compositors || !compositors->hasCompositorChain(viewport))
            return false;
        for (Ogre::CompositorInstance* instance : compositors->getCompositorChain(viewport)->getCompositorInstances())
            if (instance->getEnabled())
                return true;
        return false;
    }

    // Whether everything of the scene is drawn before the overlays: what a
    // later queue drew over a panel would lack the depth left out beneath.
    bool onlyScenesBeforeOverlays() const
    {
        const Ogre::RenderQueue::RenderQueueGroupMap& groups = scene->getRenderQueue()->_getQueueGroups();
        for (int queue = Ogre::RENDER_QUEUE_OVERLAY + 1; queue < Ogre::RENDER_QUEUE_COUNT; ++queue)
            if (groups[queue])
                return false;
        return true;
    }
};

Tracker gTracker;
} // namespace

bool OverlayCover::hidesWhatLiesBeneath(const Ogre::Pass& pass)
{
    if (pass.hasVertexProgram() || pass.hasFragmentProgram() || pass.getPolygonMode() != Ogre::PM_SOLID)
        return false;
    bool red = false, green = false, blue = false, alpha = false;
    pass.getColourWriteEnabled(red, green, blue, alpha);
    if (!red || !green || !blue || pass.getAlphaRejectFunction() != Ogre::CMPF_ALWAYS_PASS)
        return false;
    if (pass.getDepthCheckEnabled() && pass.getDepthFunction() != Ogre::CMPF_ALWAYS_PASS)
        return false;
    if (blendsBy(pass, Ogre::SBF_ONE, Ogre::SBF_ZERO))
        return true;
    return blendsBy(pass, Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA) && alphaComesOutOne(pass);
}

bool OverlayCover::unblended(const Ogre::Pass& pass)
{
    return gTracker.enabled && pass.isTransparent() && hidesWhatLiesBeneath(pass);
}

std::vector<Ogre::Rect> OverlayCover::coveredRects(Ogre::Viewport& viewport)
{
    Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
    if (!viewport.getOverlaysEnabled() || !manager)
        return {};
    // Elements placed in pixels are laid out again when the viewport's size
    // changes, which the overlays learn only as they are drawn.
    if (manager->getViewportWidth() != viewport.getActualWidth() ||
        manager->getViewportHeight() != viewport.getActualHeight())
        return {};
    Collector collector{static_cast<float>(viewport.getActualLeft()), static_cast<float>(viewport.getActualTop()),
                        static_cast<float>(viewport.getActualWidth()), static_cast<float>(viewport.getActualHeight()),
                        {}};
    Ogre::OverlayManager::OverlayMapIterator overlays = manager->getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        Ogre::Overlay* overlay = overlays.getNext();
        if (!overlay->isVisible() || overlay->getScrollX() != 0.0f || overlay->getScrollY() != 0.0f ||
            overlay->getScaleX() != 1.0f || overlay->getScaleY() != 1.0f || overlay->getRotate() != Ogre::Radian(0.0f))
            continue;
        for (Ogre::OverlayContainer* container : overlay->get2DElements())
            collector.add(container);
    }
    return collector.rects;
}

std::vector<Ogre::Rect> OverlayCover::uncovered(const Ogre::Rect& area, const std::vector<Ogre::Rect>& covered)
{
    std::vector<long> edges = {area.top, area.bottom};
    for (const Ogre::Rect& rect : covered)
        for (long y : {rect.top, rect.bottom})
            if (y > area.top && y < area.bottom)
                edges.push_back(y);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Ogre::Rect> parts;
    for (size_t band = 0; band + 1 < edges.size(); ++band)
    {
        const long top = edges[band], bottom = edges[band + 1];
        // The covered spans of the band, left to right.
        std::vector<std::pair<long, long>> spans;
        for (const Ogre::Rect& rect : covered)
            if (rect.top <= top && rect.bottom >= bottom && rect.right > area.left && rect.left < area.right)
                spans.emplace_back(std::max(rect.left, area.left), std::min(rect.right, area.right));
        std::sort(spans.begin(), spans.end());
        std::vector<Ogre::Rect> thisBand;
        long x = area.left;
        for (const auto& span : spans)
        {
            if (span.first > x)
                thisBand.emplace_back(x, top, span.first, bottom);
            x = std::max(x, span.second);
        }
        if (x < area.right)
            thisBand.emplace_back(x, top, area.right, bottom);
        // A part that the band above had as well grows down into it.
        std::vector<Ogre::Rect> grown;
        for (Ogre::Rect& part : thisBand)
        {
            auto above = std::find_if(parts.begin(), parts.end(), [&](const Ogre::Rect& p) {
                return p.bottom == top && p.left == part.left && p.right == part.right;
            });
            if (above != parts.end())
                above->bottom = bottom;
            else
                grown.push_back(part);
        }
        parts.insert(parts.end(), grown.begin(), grown.end());
    }
    return parts;
}

void OverlayCover::watch(Ogre::SceneManager* scene)
{
    gTracker.scene = scene;
    scene->addRenderQueueListener(&gTracker);
}

const std::vector<Ogre::Rect>* OverlayCover::drawOnly()
{
    return gTracker.active ? &gTracker.parts : nullptr;
}

void OverlayCover::setEnabled(bool enabled)
{
    gTracker.enabled = enabled;
    gTracker.active = false;
}
