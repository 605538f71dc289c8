#include "OverlayCover.h"
#include "PassBlend.h"
#include "TextureFacts.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreEntity.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMaterial.h>
#include <OgreMesh.h>
#include <OgrePass.h>
#include <OgrePixelFormat.h>
#include <OgreRenderQueue.h>
#include <OgreRenderQueueListener.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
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
#include <cstring>
#include <string>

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

// A compositor may spread what it is given (a bloom, a blur) into what
// the panels leave to be seen.
bool composited(Ogre::Viewport* viewport)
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
bool onlyScenesBeforeOverlays(Ogre::SceneManager& scene)
{
    const Ogre::RenderQueue::RenderQueueGroupMap& groups = scene.getRenderQueue()->_getQueueGroups();
    for (int queue = Ogre::RENDER_QUEUE_OVERLAY + 1; queue < Ogre::RENDER_QUEUE_COUNT; ++queue)
        if (groups[queue])
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// A render texture seen through one rectangle of the window

// Whether the unit samples the texture whose target is drawn now.
bool samplesTarget(const Ogre::TextureUnitState& unit, const Ogre::RenderTarget* target)
{
    const Ogre::TexturePtr& texture = unit._getTexturePtr();
    return texture && texture->isLoaded() && (texture->getUsage() & Ogre::TU_RENDERTARGET) &&
           texture->getTextureType() == Ogre::TEX_TYPE_2D && texture->getBuffer()->getRenderTarget() == target;
}

// What samples the target's texture: the one unit of the one sub-entity, or
// more, or something whose materials are not looked into.
struct Viewers
{
    const Ogre::RenderTarget* target = nullptr;
    Ogre::SubEntity* sub = nullptr;
    const Ogre::TextureUnitState* unit = nullptr;
    int units = 0;
    bool unknown = false;

    void look(const Ogre::MaterialPtr& material, Ogre::Renderable* by, Ogre::SubEntity* sub)
    {
        Ogre::Technique* technique = material ? material->getBestTechnique(0, by) : nullptr;
        if (!technique)
            return;
        for (const Ogre::Pass* pass : technique->getPasses())
            for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (samplesTarget(*unit, target))
                {
                    ++units;
                    this->sub = sub;
                    this->unit = unit;
                }
    }

    void look(Ogre::MovableObject* object)
    {
        if (unknown || !object->getVisible())
            return;
        const Ogre::String& type = object->getMovableType();
        if (type == "Camera" || type == "Light")
            return;
        Ogre::Entity* entity = type == "Entity" ? dynamic_cast<Ogre::Entity*>(object) : nullptr;
        if (!entity)
        {
            unknown = true;
            return;
        }
        for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        {
            Ogre::SubEntity* sub = entity->getSubEntity(i);
            if (sub->isVisible())
                look(sub->getMaterial(), sub, sub);
        }
        // What hangs on its bones.
        for (Ogre::MovableObject* child : entity->getAttachedObjects())
            look(child);
    }

    void look(Ogre::SceneNode* node)
    {
        if (unknown)
            return;
        for (Ogre::MovableObject* object : node->getAttachedObjects())
            look(object);
        for (Ogre::Node* child : node->getChildren())
            look(static_cast<Ogre::SceneNode*>(child));
    }

    void look(Ogre::OverlayElement* element)
    {
        if (!element->isVisible())
            return;
        look(element->getMaterial(), element, nullptr);
        if (element->isContainer())
            for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
                look(child.second);
    }
};

// A corner of a quad: where it stands and where it samples.
struct Corner
{
    Ogre::Vector3 position;
    Ogre::Vector2 uv;
};

// The four vertices of the sub-entity's mesh with the unit's texture
// coordinates, read once (the software renderer waits for its frames to end
// when a buffer is read); false when the mesh is no four-vertex quad.
bool quadCorners(Ogre::SubEntity& sub, unsigned set, Corner corners[4])
{
    struct Kept
    {
        const Ogre::Mesh* mesh = nullptr;
        Ogre::String name;
        size_t state = 0;
        unsigned subMesh = 0, set = 0;
        bool ok = false;
        Corner corners[4];
    };
    static Kept kept;
    const Ogre::SubMesh* subMesh = sub.getSubMesh();
    const Ogre::Mesh* mesh = subMesh->parent;
    unsigned index = 0;
    while (index < mesh->getNumSubMeshes() && mesh->getSubMesh(index) != subMesh)
        ++index;
    if (kept.mesh != mesh || kept.name != mesh->getName() || kept.state != mesh->getStateCount() ||
        kept.subMesh != index || kept.set != set)
    {
        kept = Kept();
        kept.mesh = mesh;
        kept.name = mesh->getName();
        kept.state = mesh->getStateCount();
        kept.subMesh = index;
        kept.set = set;
        const Ogre::VertexData* data = subMesh->useSharedVertices ? mesh->sharedVertexData : subMesh->vertexData;
        const Ogre::VertexElement* position =
            data ? data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION) : nullptr;
        const Ogre::VertexElement* uv =
            data ? data->vertexDeclaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, set) : nullptr;
        if (data && data->vertexCount == 4 && position && uv && position->getType() == Ogre::VET_FLOAT3 &&
            uv->getType() == Ogre::VET_FLOAT2)
        {
            float values[4][5];
            for (const Ogre::VertexElement* element : {position, uv})
            {
                const Ogre::HardwareVertexBufferSharedPtr& buffer =
                    data->vertexBufferBinding->getBuffer(element->getSource());
                std::vector<unsigned char> bytes(buffer->getSizeInBytes());
                buffer->readData(0, bytes.size(), bytes.data());
                for (size_t i = 0; i < 4; ++i)
                {
                    const size_t at = (data->vertexStart + i) * buffer->getVertexSize() + element->getOffset();
                    if (at + element->getSize() > bytes.size())
                        return false;
                    std::memcpy(element == position ? &values[i][0] : &values[i][3], bytes.data() + at,
                                element->getSize());
                }
            }
            for (int i = 0; i < 4; ++i)
                kept.corners[i] = {{values[i][0], values[i][1], values[i][2]}, {values[i][3], values[i][4]}};
            kept.ok = true;
        }
    }
    std::copy(kept.corners, kept.corners + 4, corners);
    return kept.ok;
}

// The window's one viewport, or null.
Ogre::Viewport* windowViewport(const Ogre::RenderTarget* except, Ogre::uint32 flags)
{
    Ogre::Viewport* found = nullptr;
    Ogre::RenderSystem::RenderTargetIterator targets =
        Ogre::Root::getSingleton().getRenderSystem()->getRenderTargetIterator();
    while (targets.hasMoreElements())
    {
        Ogre::RenderTarget* target = targets.getNext();
        if (target == except)
            continue;
        const bool window = dynamic_cast<Ogre::RenderWindow*>(target) != nullptr;
        for (unsigned short i = 0; i < target->getNumViewports(); ++i)
        {
            Ogre::Viewport* viewport = target->getViewport(i);
            // Seen through another camera as well.
            if (!window || found)
            {
                if (target->isActive() && (viewport->getVisibilityMask() & flags))
                    return nullptr;
                continue;
            }
            found = viewport;
        }
    }
    return found;
}

// Texels [first, end) of a texture of the size that bilinear filtering
// reads for the texture coordinates from a to b, a texel to spare on
// either side.
void texelsRead(float a, float b, long size, long& first, long& end)
{
    const float low = std::min(a, b) * size - 0.5f, high = std::max(a, b) * size - 0.5f;
    first = std::max(0L, static_cast<long>(std::floor(low)) - 1);
    end = std::min(size, static_cast<long>(std::floor(high)) + 3);
}

// Where the render target drawn now into by its one viewport is sampled in
// the window, as rectangles of its own pixels; false when it may be
// sampled anywhere.
bool seenParts(Ogre::SceneManager& scene, Ogre::Viewport& drawn, std::vector<Ogre::Rect>& parts)
{
    Ogre::RenderTarget* target = drawn.getTarget();
    const long targetWidth = static_cast<long>(target->getWidth());
    const long targetHeight = static_cast<long>(target->getHeight());
    if (drawn.getOverlaysEnabled() || target->getNumViewports() != 1 || drawn.getActualLeft() != 0 ||
        drawn.getActualTop() != 0 || drawn.getActualWidth() != targetWidth || drawn.getActualHeight() != targetHeight)
        return false;
    if (scene.isSkyBoxEnabled() || scene.isSkyDomeEnabled() || scene.isSkyPlaneEnabled())
        return false;
    Viewers viewers;
    viewers.target = target;
    viewers.look(scene.getRootSceneNode());
    if (Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr())
    {
        Ogre::OverlayManager::OverlayMapIterator overlays = manager->getOverlayIterator();
        while (overlays.hasMoreElements())
        {
            Ogre::Overlay* overlay = overlays.getNext();
            if (overlay->isVisible())
                for (Ogre::OverlayContainer* container : overlay->get2DElements())
                    viewers.look(container);
        }
    }
    if (viewers.unknown || viewers.units != 1 || !viewers.sub)
        return false;

    const Ogre::TextureUnitState& unit = *viewers.unit;
    const Ogre::TexturePtr& texture = unit._getTexturePtr();
    Ogre::Entity* entity = viewers.sub->getParent();
    if (entity->hasSkeleton() || entity->hasVertexAnimation() || !unit.getEffects().empty() ||
        unit.getTextureTransform() != Ogre::Matrix4::IDENTITY || texture->getNumMipmaps() > 0 ||
        (texture->getUsage() & Ogre::TU_AUTOMIPMAP) || unit.getTextureFiltering(Ogre::FT_MIN) == Ogre::FO_ANISOTROPIC ||
        unit.getTextureFiltering(Ogre::FT_MAG) == Ogre::FO_ANISOTROPIC)
        return false;
    Ogre::Viewport* window = windowViewport(target, entity->getVisibilityFlags());
    if (!window || !(window->getVisibilityMask() & entity->getVisibilityFlags()) || composited(window))
        return false;
    Corner corners[4];
    if (!quadCorners(*viewers.sub, unit.getTextureCoordSet(), corners))
        return false;

    // The corners in the window's pixels.
    Ogre::Matrix4 world;
    viewers.sub->getWorldTransforms(&world);
    Ogre::Camera* camera = window->getCamera();
    const Ogre::Matrix4 toClip = camera->getProjectionMatrix() * camera->getViewMatrix() * world;
    const float left = static_cast<float>(window->getActualLeft()), top = static_cast<float>(window->getActualTop());
    const float width = static_cast<float>(window->getActualWidth());
    const float height = static_cast<float>(window->getActualHeight());
    float xs[4], ys[4], ws[4];
    for (int i = 0; i < 4; ++i)
    {
        const Ogre::Vector3& p = corners[i].position;
        const Ogre::Vector4 clip = toClip * Ogre::Vector4(p.x, p.y, p.z, 1.0f);
        if (clip.w <= 1e-6f)
            return false;
        xs[i] = left + (clip.x / clip.w + 1.0f) * 0.5f * width;
        ys[i] = top + (1.0f - clip.y / clip.w) * 0.5f * height;
        ws[i] = clip.w;
    }
    // An upright rectangle that faces the camera squarely (its texture
    // coordinates interpolated linearly on the screen), u across and v down
    // its sides.
    const float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    const float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    if (x1 - x0 < 1.0f || y1 - y0 < 1.0f)
        return false;
    const float onEdge = 0.01f;
    Ogre::Vector2 uv[2][2];
    bool have[2][2] = {{false, false}, {false, false}};
    for (int i = 0; i < 4; ++i)
    {
        const int ix = std::fabs(xs[i] - x0) < onEdge ? 0 : std::fabs(xs[i] - x1) < onEdge ? 1 : -1;
        const int iy = std::fabs(ys[i] - y0) < onEdge ? 0 : std::fabs(ys[i] - y1) < onEdge ? 1 : -1;
        if (ix < 0 || iy < 0 || have[ix][iy] || std::fabs(ws[i] - ws[0]) > 1e-5f * ws[0])
            return false;
        have[ix][iy] = true;
        uv[ix][iy] = corners[i].uv;
    }
    const float same = 1e-6f;
    if (std::fabs(uv[0][0].x - uv[0][1].x) > same || std::fabs(uv[1][0].x - uv[1][1].x) > same ||
        std::fabs(uv[0][0].y - uv[1][0].y) > same || std::fabs(uv[0][1].y - uv[1][1].y) > same)
        return false;
    const float u0 = uv[0][0].x, u1 = uv[1][0].x, v0 = uv[0][0].y, v1 = uv[0][1].y;
    const Ogre::Sampler::UVWAddressingMode& address = unit.getTextureAddressingMode();
    if ((address.u != Ogre::TAM_CLAMP && (std::min(u0, u1) < 0.0f || std::max(u0, u1) > 1.0f)) ||
        (address.v != Ogre::TAM_CLAMP && (std::min(v0, v1) < 0.0f || std::max(v0, v1) > 1.0f)))
        return false;

    // The pixels it covers that the panels leave to be seen.
    const Ogre::Rect shown(std::max(static_cast<long>(std::floor(x0)), static_cast<long>(left)),
                           std::max(static_cast<long>(std::floor(y0)), static_cast<long>(top)),
                           std::min(static_cast<long>(std::ceil(x1)), static_cast<long>(left + width)),
                           std::min(static_cast<long>(std::ceil(y1)), static_cast<long>(top + height)));
    if (shown.width() <= 0 || shown.height() <= 0)
        return false;
    // The panels hide it when it is drawn before them.
    const Ogre::uint8 queue = viewers.sub->isRenderQueueGroupSet() ? viewers.sub->getRenderQueueGroup()
                                                                     : entity->getRenderQueueGroup();
    std::vector<Ogre::Rect> seen = {shown};
    if (queue < Ogre::RENDER_QUEUE_OVERLAY)
        seen = OverlayCover::uncovered(shown, OverlayCover::coveredRects(*window));

    // Their texels, as one rectangle that bounds them all: drawn in parts,
    // each pass of the stage would cost a draw call a part.
    Ogre::Rect texels(targetWidth, targetHeight, 0, 0);
    for (const Ogre::Rect& part : seen)
    {
        auto uAt = [&](float x) { return u0 + (x - x0) / (x1 - x0) * (u1 - u0); };
        auto vAt = [&](float y) { return v0 + (y - y0) / (y1 - y0) * (v1 - v0); };
        long first = 0, end = 0, top = 0, bottom = 0;
        texelsRead(uAt(part.left + 0.5f), uAt(part.right - 0.5f), targetWidth, first, end);
        texelsRead(vAt(part.top + 0.5f), vAt(part.bottom - 0.5f), targetHeight, top, bottom);
        texels.left = std::min(texels.left, first);
        texels.right = std::max(texels.right, end);
        texels.top = std::min(texels.top, top);
        texels.bottom = std::max(texels.bottom, bottom);
    }
    if (texels.width() <= 0 || texels.height() <= 0 || texels.width() * texels.height() == targetWidth * targetHeight)
        return false;
    parts.assign(1, texels);
    return true;
}

// ---------------------------------------------------------------------------
// The clear margins of an overlay panel's picture

// The texels whose alpha is above 0, as a rectangle of the texture's first
// level, read once a texture (and again once it is loaded anew); false when
// the texture cannot be read.
bool unclearTexels(const Ogre::TexturePtr& texture, Ogre::Rect& box)
{
    struct Span
    {
        bool ok = false;
        Ogre::Rect box;
    };
    static TextureFacts<Span> kept;
    const Span& span = kept.of(texture, [](Ogre::Texture& t) {
        Ogre::Image image;
        t.convertToImage(image);
        long left = static_cast<long>(image.getWidth()), top = static_cast<long>(image.getHeight());
        long right = 0, bottom = 0;
        for (long y = 0; y < static_cast<long>(image.getHeight()); ++y)
            for (long x = 0; x < static_cast<long>(image.getWidth()); ++x)
                if (image.getColourAt(x, y, 0).a > 0.0f)
                {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        Span read;
        read.ok = true;
        read.box = Ogre::Rect(left, top, right, bottom);
        return read;
    });
    box = span.box;
    return span.ok;
}

// The units of the pass whose texture, where its alpha is 0, makes the
// alpha that leaves the pass 0, a bit a unit: following the units' alpha
// operations from the vertex colour on, a texture's alpha taken as it is or
// multiplied into what came before.  The hint's gauge, kept to the lamp's
// glass by the glass's picture multiplied in, is clear wherever the glass is.
unsigned clearingUnits(const Ogre::Pass& pass)
{
    unsigned units = 0; // of the alpha so far
    const unsigned short count = std::min<unsigned short>(pass.getNumTextureUnitStates(), 16);
    for (unsigned short i = 0; i < count; ++i)
    {
        const Ogre::LayerBlendModeEx& mode = pass.getTextureUnitState(i)->getAlphaBlendMode();
        auto of = [&](Ogre::LayerBlendSource source) {
            return source == Ogre::LBS_TEXTURE ? 1u << i : source == Ogre::LBS_CURRENT ? units : 0u;
        };
        switch (mode.operation)
        {
        case Ogre::LBX_SOURCE1:
            units = of(mode.source1);
            break;
        case Ogre::LBX_SOURCE2:
            units = of(mode.source2);
            break;
        case Ogre::LBX_MODULATE:
        case Ogre::LBX_MODULATE_X2:
        case Ogre::LBX_MODULATE_X4:
            units = of(mode.source1) | of(mode.source2);
            break;
        default:
            units = 0;
            break;
        }
    }
    return count == pass.getNumTextureUnitStates() ? units : 0u;
}

// The panel that draws the renderable, when the pass's unit shows its
// picture as it is: a plain panel, unturned, its texture a loaded 2D one
// read through the first set of texture coordinates, without effects, a
// texture transform, anisotropic filtering or shader programs.
const Ogre::PanelOverlayElement* plainPanel(const Ogre::Renderable& renderable, const Ogre::Pass& pass,
                                            unsigned short unit)
{
    const Ogre::PanelOverlayElement* panel = dynamic_cast<const Ogre::PanelOverlayElement*>(&renderable);
    if (!panel || panel->getTypeName() != "Panel" || unit >= pass.getNumTextureUnitStates() ||
        pass.hasVertexProgram() || pass.hasFragmentProgram())
        return nullptr;
    const Ogre::TextureUnitState& state = *pass.getTextureUnitState(unit);
    const Ogre::TexturePtr& texture = state._getTexturePtr();
    if (!texture || !texture->isLoaded() || texture->getTextureType() != Ogre::TEX_TYPE_2D ||
        !state.getEffects().empty() || state.getTextureTransform() != Ogre::Matrix4::IDENTITY ||
        state.getTextureCoordSet() != 0 || state.getTextureFiltering(Ogre::FT_MIN) == Ogre::FO_ANISOTROPIC ||
        state.getTextureFiltering(Ogre::FT_MAG) == Ogre::FO_ANISOTROPIC)
        return nullptr;
    Ogre::Matrix4 world;
    renderable.getWorldTransforms(&world);
    return world == Ogre::Matrix4::IDENTITY ? panel : nullptr;
}

// The pixels [from, to) along one side of a panel, from at to at + size,
// whose texture coordinates t1 to t2 read (bilinearly, magnified) any of
// the texels [first, end) of the size; the panel's own where it wraps them.
void pixelsOf(float at, float size, float t1, float t2, long texels, long first, long end, bool wraps,
              long& from, long& to)
{
    from = static_cast<long>(std::floor(at));
    to = static_cast<long>(std::ceil(at + size));
    if (wraps && (first == 0 || end == texels))
        return;
    // A texel is read within a texel and a half of its middle; the texels
    // at the edges, clamped, by every coordinate beyond them too.
    const float beyond = 1e6f;
    const float low = first == 0 ? -beyond : (first - 0.5f) / texels;
    const float high = end == texels ? beyond : (end + 0.5f) / texels;
    const float xa = at + (low - t1) / (t2 - t1) * size, xb = at + (high - t1) / (t2 - t1) * size;
    const float lowest = std::max(std::min(xa, xb), at - 1.0f), highest = std::min(std::max(xa, xb), at + size + 1.0f);
    from = std::max(from, static_cast<long>(std::floor(lowest)) - 1);
    to = std::min(to, static_cast<long>(std::ceil(highest)) + 1);
}

// The picture that a plain panel shows through the pass's unit when the
// unit reads its texture without a level bias: the panel (null when it is
// no such panel or the unit is biased), the texture and the texture
// coordinates of the panel's corners.
struct PanelPicture
{
    const Ogre::PanelOverlayElement* panel;
    const Ogre::Texture* texture;
    Ogre::Real u1, v1, u2, v2;
};
PanelPicture unbiasedPicture(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unit)
{
    PanelPicture picture = {plainPanel(renderable, pass, unit), nullptr, 0, 0, 0, 0};
    if (!picture.panel || pass.getTextureUnitState(unit)->getTextureMipmapBias() != 0.0f)
        return {nullptr, nullptr, 0, 0, 0, 0};
    picture.texture = pass.getTextureUnitState(unit)->_getTexturePtr().get();
    picture.panel->getUV(picture.u1, picture.v1, picture.u2, picture.v2);
    return picture;
}

// Where the panel lies on the viewport, in pixels (its derived place is
// brought up to date on the way, which OGRE does not count as const).
struct ScreenBox
{
    float x, y, w, h;
};
ScreenBox onScreen(const Ogre::PanelOverlayElement& constPanel, const Ogre::Viewport& viewport)
{
    Ogre::PanelOverlayElement& panel = const_cast<Ogre::PanelOverlayElement&>(constPanel);
    const float width = static_cast<float>(viewport.getActualWidth());
    const float height = static_cast<float>(viewport.getActualHeight());
    return {viewport.getActualLeft() + panel._getDerivedLeft() * width,
            viewport.getActualTop() + panel._getDerivedTop() * height, panel._getWidth() * width,
            panel._getHeight() * height};
}

// Where the panel drawn by the pass may change a pixel, as far as the
// unit's picture says: the pass's alpha is 0 wherever the picture's is.
OverlayCover::Drawn panelPartBy(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unitIndex,
                                const Ogre::Viewport& viewport, Ogre::Rect& part)
{
    using Drawn = OverlayCover::Drawn;
    const Ogre::PanelOverlayElement* panel = plainPanel(renderable, pass, unitIndex);
    if (!panel || panel->isTransparent())
        return Drawn::WHOLE;
    const Ogre::TextureUnitState& unit = *pass.getTextureUnitState(unitIndex);
    const Ogre::TexturePtr& texture = unit._getTexturePtr();
    if (!pictureFromAFile(*texture) || !Ogre::PixelUtil::hasAlpha(texture->getFormat()))
        return Drawn::WHOLE;
    const Ogre::Sampler::UVWAddressingMode& address = unit.getTextureAddressingMode();
    if (address.u == Ogre::TAM_BORDER || address.v == Ogre::TAM_BORDER || panel->getTileX(0) != 1.0f ||
        panel->getTileY(0) != 1.0f)
        return Drawn::WHOLE;

    const auto [x, y, w, h] = onScreen(*panel, viewport);
    Ogre::Real u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    panel->getUV(u1, v1, u2, v2);
    const long texelsAcross = static_cast<long>(texture->getWidth());
    const long texelsDown = static_cast<long>(texture->getHeight());
    // Magnified, or texel for pixel: the first level is all that is read.
    if (w <= 0.0f || h <= 0.0f || u1 == u2 || v1 == v2 || std::fabs(u2 - u1) * texelsAcross > w * 1.001f ||
        std::fabs(v2 - v1) * texelsDown > h * 1.001f)
        return Drawn::WHOLE;
    Ogre::Rect texels;
    if (!unclearTexels(texture, texels))
        return Drawn::WHOLE;
    if (texels.width() <= 0 || texels.height() <= 0)
        return Drawn::NOTHING;
    long left = 0, right = 0, top = 0, bottom = 0;
    pixelsOf(x, w, u1, u2, texelsAcross, texels.left, texels.right, address.u != Ogre::TAM_CLAMP, left, right);
    pixelsOf(y, h, v1, v2, texelsDown, texels.top, texels.bottom, address.v != Ogre::TAM_CLAMP, top, bottom);
    left = std::max(left, static_cast<long>(viewport.getActualLeft()));
    top = std::max(top, static_cast<long>(viewport.getActualTop()));
    right = std::min(right, static_cast<long>(viewport.getActualLeft() + viewport.getActualWidth()));
    bottom = std::min(bottom, static_cast<long>(viewport.getActualTop() + viewport.getActualHeight()));
    if (right <= left || bottom <= top)
        return Drawn::NOTHING;
    if (left <= std::floor(x) && right >= std::ceil(x + w) && top <= std::floor(y) && bottom >= std::ceil(y + h))
        return Drawn::WHOLE;
    part = Ogre::Rect(left, top, right, bottom);
    return Drawn::PART;
}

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
        if (!viewport || composited(viewport))
            return;
        if (dynamic_cast<Ogre::RenderTexture*>(viewport->getTarget()))
        {
            active = seenParts(*scene, *viewport, parts);
            return;
        }
        if (!onlyScenesBeforeOverlays(*scene))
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

bool OverlayCover::firstLevelOnly(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unit,
                                  const Ogre::Viewport& viewport)
{
    const auto [panel, texture, u1, v1, u2, v2] = unbiasedPicture(renderable, pass, unit);
    if (!panel)
        return false;
    const float w = panel->_getWidth() * viewport.getActualWidth();
    const float h = panel->_getHeight() * viewport.getActualHeight();
    const float across = std::fabs(u2 - u1) * panel->getTileX(0) * texture->getWidth();
    const float down = std::fabs(v2 - v1) * panel->getTileY(0) * texture->getHeight();
    return w > 0.0f && h > 0.0f && across <= 1.25f * w && down <= 1.25f * h;
}

bool OverlayCover::texelForPixel(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unit,
                                 const Ogre::Viewport& viewport)
{
    const auto [panel, texture, u1, v1, u2, v2] = unbiasedPicture(renderable, pass, unit);
    if (!panel)
        return false;
    const auto [x, y, w, h] = onScreen(*panel, viewport);
    const float texelsAcross = static_cast<float>(texture->getWidth()) * panel->getTileX(0);
    const float texelsDown = static_cast<float>(texture->getHeight()) * panel->getTileY(0);
    // Whole numbers, to a thousandth of a pixel or texel.
    auto whole = [](float value) { return std::fabs(value - std::round(value)) < 1e-3f; };
    return u2 > u1 && v2 > v1 && whole(x) && whole(y) && std::fabs((u2 - u1) * texelsAcross - w) < 1e-3f &&
           std::fabs((v2 - v1) * texelsDown - h) < 1e-3f && whole(u1 * texelsAcross) && whole(v1 * texelsDown);
}

OverlayCover::Drawn OverlayCover::panelPart(const Ogre::Renderable& renderable, const Ogre::Pass& pass,
                                            const Ogre::Viewport& viewport, Ogre::Rect& part)
{
    if (!gTracker.enabled)
        return Drawn::WHOLE;
    // Blended by an alpha that is 0 wherever a unit's texture's is: there
    // the pixel stays as it was, to the last bit.
    if (!blendsBy(pass, Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA) || pass.getDepthWriteEnabled())
        return Drawn::WHOLE;
    const unsigned units = clearingUnits(pass);
    Drawn drawn = Drawn::WHOLE;
    for (unsigned short unit = 0; unit < pass.getNumTextureUnitStates(); ++unit)
    {
        Ogre::Rect mine;
        const Drawn byUnit = (units >> unit & 1u) ? panelPartBy(renderable, pass, unit, viewport, mine) : Drawn::WHOLE;
        if (byUnit == Drawn::NOTHING)
            return Drawn::NOTHING;
        if (byUnit == Drawn::PART &&
            (drawn == Drawn::WHOLE || mine.width() * mine.height() < part.width() * part.height()))
        {
            drawn = Drawn::PART;
            part = mine;
        }
    }
    return drawn;
}
