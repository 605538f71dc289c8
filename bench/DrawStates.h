// The distinct render states the game's draws ask of the GL driver, counted
// as the driver keys them.  The OpenGL render system draws through the fixed
// function: Mesa writes a vertex program for every distinct lighting,
// texture-coordinate and fog setting and a fragment program for every
// distinct texture combination and fog, and keeps each one for the life of
// the context; llvmpipe compiles a variant of the fragment program for each
// blend, depth, alpha-test and sampler setting (filters, addressing, pixel
// format) it is drawn with.  What the driver holds after a tour of the
// locations grows with the states first met on the tour: these counts set
// against the heap say what one state costs there.
#pragma once

#include <OgreFrameListener.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreLight.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderObjectListener.h>
#include <OgreRenderOperation.h>
#include <OgreRenderTarget.h>
#include <OgreRenderable.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreTexture.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bench
{
class DrawStates : public Ogre::RenderObjectListener, public Ogre::FrameListener
{
public:
    /// The keys met since the program started, each with the material and
    /// pass that first drew it.
    std::map<std::string, std::string> vertex, fragment, variant;

    /// With heap on, what the first draw of each kind (material, pass,
    /// vertex layout, target and the driver's key) left on the heap beyond
    /// what its second draw did: the heap is read before every draw, and
    /// what it grew by up to the next draw goes to the draw before.  The
    /// second draw's growth is the driver's work of any draw (the bins of
    /// its tiles); the first's beyond it is what the driver made for the new
    /// state and kept.  A diagnostic: mallinfo2 is slow.
    bool heap = false;
    struct Grown
    {
        int draws = 0;
        long long first = 0, second = 0;
    };
    std::map<std::string, Grown> grown;

    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass* pass,
                                  const Ogre::AutoParamDataSource*, const Ogre::LightList* lights,
                                  bool suppressRenderStateChanges) override
    {
        if (heap)
        {
            const long long inUse = static_cast<long long>(mallinfo2().uordblks);
            if (!mLast.empty())
            {
                Grown& g = grown[mLast];
                if (++g.draws == 1)
                    g.first = inUse - mHeap;
                else if (g.draws == 2)
                    g.second = inUse - mHeap;
            }
            mHeap = inUse;
            mLast.clear();
        }
        if (!pass || suppressRenderStateChanges)
            return;
        const Ogre::FogMode fog = pass->getFogOverride() ? pass->getFogMode()
                                                          : (mScene ? mScene->getFogMode() : Ogre::FOG_NONE);
        std::ostringstream v, f, d;
        v << "fog" << fog << " light" << pass->getLightingEnabled();
        if (pass->getLightingEnabled())
        {
            v << " track" << pass->getVertexColourTracking() << " norm" << pass->getNormaliseNormals();
            const size_t used = lights ? std::min<size_t>(lights->size(), pass->getMaxSimultaneousLights()) : 0;
            for (size_t i = 0; i < used; ++i)
            {
                // Each light's slot is keyed apart: the same lights in
                // another order (OGRE sorts them by distance) are another
                // program.
                const Ogre::Light* light = (*lights)[i];
                static const char* const types[] = {"point", "dir", "spot"};
                v << ' ' << types[light->getType() % 3]
                  << (light->getAttenuationConstant() != 1.0f || light->getAttenuationLinear() != 0.0f ||
                              light->getAttenuationQuadric() != 0.0f
                          ? "+att"
                          : "");
            }
        }
        f << "fog" << fog << " units";
        for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
        {
            if (unit->isBlank())
                continue;
            const Ogre::LayerBlendModeEx& colour = unit->getColourBlendMode();
            const Ogre::LayerBlendModeEx& alpha = unit->getAlphaBlendMode();
            f << " [" << unit->getTextureType() << " c" << colour.operation << '.' << colour.source1 << '.'
              << colour.source2 << " a" << alpha.operation << '.' << alpha.source1 << '.' << alpha.source2 << ']';
            v << " [gen";
            for (const auto& effect : unit->getEffects())
                if (effect.second.type == Ogre::TextureUnitState::ET_ENVIRONMENT_MAP ||
                    effect.second.type == Ogre::TextureUnitState::ET_PROJECTIVE_TEXTURE)
                    v << effect.second.type << '.' << effect.second.subtype;
            v << " mat" << (unit->getTextureTransform() != Ogre::Matrix4::IDENTITY) << ']';
            const Ogre::Sampler& sampler = *unit->getSampler();
            const Ogre::Sampler::UVWAddressingMode& address = sampler.getAddressingMode();
            d << " [" << sampler.getFiltering(Ogre::FT_MIN) << sampler.getFiltering(Ogre::FT_MAG)
              << sampler.getFiltering(Ogre::FT_MIP) << ' ' << address.u << address.v << address.w;
            const Ogre::TexturePtr& texture = unit->_getTexturePtr();
            if (texture)
                d << " fmt" << texture->getFormat() << " mips" << (texture->getNumMipmaps() > 0);
            d << ']';
        }
        d << " blend" << pass->getSourceBlendFactor() << '.' << pass->getDestBlendFactor() << '.'
          << pass->getSourceBlendFactorAlpha() << '.' << pass->getDestBlendFactorAlpha() << '.'
          << pass->getSceneBlendingOperation() << " depth" << pass->getDepthCheckEnabled()
          << pass->getDepthWriteEnabled() << pass->getDepthFunction() << " alpha" << pass->getAlphaRejectFunction()
          << '.' << static_cast<int>(pass->getAlphaRejectValue()) << " mask" << pass->getColourWriteEnabled();
        const std::string drawer = pass->getParent()->getParent()->getName() + "/" + std::to_string(pass->getIndex());
        vertex.emplace(v.str(), drawer);
        fragment.emplace(f.str(), drawer);
        variant.emplace(v.str() + " | " + f.str() + " |" + d.str(), drawer);
        if (heap)
        {
            std::ostringstream what;
            what << pass->getParent()->getParent()->getName() << '/' << pass->getIndex() << " layout";
            Ogre::RenderOperation op;
            renderable->getRenderOperation(op);
            if (op.vertexData)
                for (const Ogre::VertexElement& element : op.vertexData->vertexDeclaration->getElements())
                    what << ' ' << element.getSemantic() << '.' << element.getType() << '@' << element.getSource();
            if (mScene && mScene->getCurrentViewport())
                what << " into " << mScene->getCurrentViewport()->getTarget()->getName();
            what << " | " << v.str() << " | " << f.str() << " |" << d.str();
            mLast = what.str();
            mHeap = static_cast<long long>(mallinfo2().uordblks);
        }
    }

    /// The kinds of draw first met since the last call whose first draw
    /// left the most behind, largest first.
    void printGrown(FILE* out, size_t count)
    {
        std::vector<std::pair<long long, std::string>> sorted;
        for (auto& entry : grown)
            if (entry.second.draws > 0 && !mReported.count(entry.first))
            {
                sorted.emplace_back(entry.second.first - entry.second.second, entry.first);
                mReported.insert(entry.first);
            }
        std::sort(sorted.rbegin(), sorted.rend());
        long long total = 0;
        for (const auto& entry : sorted)
            total += entry.first;
        std::fprintf(out, "  %zu new kinds of draw, their first draws left %.2f MiB\n", sorted.size(),
                     total / 1048576.0);
        for (size_t i = 0; i < sorted.size() && i < count; ++i)
            std::fprintf(out, "  %8.1f KiB %s\n", sorted[i].first / 1024.0, sorted[i].second.c_str());
    }

    /// The vertex and fragment keys and the variants first met since the
    /// last call, each with the material and pass that drew it first.
    void printNewKeys(FILE* out)
    {
        for (const auto* keys : {&vertex, &fragment, &variant})
            for (const auto& entry : *keys)
                if (mKeysReported.insert(entry.first).second)
                    std::fprintf(out, "  new %s: %s  (first %s)\n",
                                 keys == &vertex ? "vertex key" : keys == &fragment ? "fragment key" : "variant",
                                 entry.first.c_str(), entry.second.c_str());
    }

    /// The work between a frame's last draw and the next frame's first (the
    /// swap, the game's frame, a room's change) goes to no draw.
    bool frameEnded(const Ogre::FrameEvent&) override
    {
        mLast.clear();
        return true;
    }

    void attach(Ogre::SceneManager* scene)
    {
        mScene = scene;
        scene->addRenderObjectListener(this);
        Ogre::Root::getSingleton().addFrameListener(this);
    }

private:
    Ogre::SceneManager* mScene = nullptr;
    std::string mLast;
    long long mHeap = 0;
    std::set<std::string> mReported, mKeysReported;
};
} // namespace bench
