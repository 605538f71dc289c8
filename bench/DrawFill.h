// What each draw of a frame costs the software renderer, as the GL driver
// counts it: the fragments its fragment program ran for (the fill), the
// samples that passed the depth test and were written, and the triangles.
// A diagnostic for one frame at a time: every draw is wrapped in two GL
// queries whose results are read at once, which stalls the renderer.
//
// Fragments shaded beyond the samples written are the ones the depth test
// threw away after shading (or in the same 4-pixel group as a visible one);
// the sum over a frame against the window's pixels is its overdraw.
#pragma once

#include <OgreFrameListener.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreRenderObjectListener.h>
#include <OgreRenderOperation.h>
#include <OgreRenderTarget.h>
#include <OgreRenderable.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <GL/gl.h>
#include <GL/glext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench
{
class DrawFill : public Ogre::RenderObjectListener
{
public:
    struct Draws
    {
        int draws = 0;
        long long triangles = 0, shaded = 0, written = 0;
    };

    /// The GL entry points; false when the driver lacks them.
    bool attach(Ogre::SceneManager* scene)
    {
        using Lookup = void* (*)(const GLubyte*);
        void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
        auto lookup = reinterpret_cast<Lookup>(gl ? dlsym(gl, "glXGetProcAddressARB") : nullptr);
        if (!lookup)
            return false;
        mGen = reinterpret_cast<PFNGLGENQUERIESPROC>(lookup(reinterpret_cast<const GLubyte*>("glGenQueries")));
        mBegin = reinterpret_cast<PFNGLBEGINQUERYPROC>(lookup(reinterpret_cast<const GLubyte*>("glBeginQuery")));
        mEnd = reinterpret_cast<PFNGLENDQUERYPROC>(lookup(reinterpret_cast<const GLubyte*>("glEndQuery")));
        mResult = reinterpret_cast<PFNGLGETQUERYOBJECTUI64VPROC>(
            lookup(reinterpret_cast<const GLubyte*>("glGetQueryObjectui64v")));
        if (!mGen || !mBegin || !mEnd || !mResult)
            return false;
        mGen(2, mQueries);
        scene->addRenderObjectListener(this);
        mScene = scene;
        return true;
    }

    void detach()
    {
        close();
        if (mScene)
            mScene->removeRenderObjectListener(this);
        mScene = nullptr;
    }

    /// Starts counting (the draws of the frames up to stop()).
    void start()
    {
        byKind.clear();
        order.clear();
        mOn = true;
    }

    void stop()
    {
        close();
        mOn = false;
    }

    void notifyRenderSingleObject(Ogre::Renderable* renderable, const Ogre::Pass* pass,
                                  const Ogre::AutoParamDataSource*, const Ogre::LightList*, bool) override
    {
        if (!mOn)
            return;
        close();
        std::string what = pass ? pass->getParent()->getParent()->getName() + "/" + std::to_string(pass->getIndex())
                                : std::string("?");
        const Ogre::Viewport* viewport = mScene->getCurrentViewport();
        if (viewport && !viewport->getTarget()->isPrimary())
            what += " into " + viewport->getTarget()->getName();
        Ogre::RenderOperation op;
        renderable->getRenderOperation(op);
        const size_t count = op.useIndexes && op.indexData ? op.indexData->indexCount
                                                           : (op.vertexData ? op.vertexData->vertexCount : 0);
        long long triangles = 0;
        if (op.operationType == Ogre::RenderOperation::OT_TRIANGLE_LIST)
            triangles = static_cast<long long>(count / 3);
        else if (op.operationType == Ogre::RenderOperation::OT_TRIANGLE_STRIP ||
                 op.operationType == Ogre::RenderOperation::OT_TRIANGLE_FAN)
            triangles = count > 2 ? static_cast<long long>(count - 2) : 0;
        if (byKind.find(what) == byKind.end())
            order.push_back(what);
        Draws& draws = byKind[what];
        ++draws.draws;
        draws.triangles += triangles;
        mOpen = &draws;
        mBegin(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, mQueries[0]);
        mBegin(GL_SAMPLES_PASSED, mQueries[1]);
    }

    /// Each kind of draw (material/pass, and the render texture when not
    /// the window), largest fill first, and the totals.
    void print(FILE* out, const char* title) const
    {
        std::vector<std::pair<long long, std::string>> sorted;
        Draws total;
        for (const auto& entry : byKind)
        {
            sorted.emplace_back(entry.second.shaded, entry.first);
            total.draws += entry.second.draws;
            total.triangles += entry.second.triangles;
            total.shaded += entry.second.shaded;
            total.written += entry.second.written;
        }
        std::sort(sorted.rbegin(), sorted.rend());
        std::fprintf(out, "%s: %d draws, %lld triangles, %lld fragments shaded, %lld samples written\n", title,
                     total.draws, total.triangles, total.shaded, total.written);
        std::fprintf(out, "  %6s %8s %9s %9s  %s\n", "draws", "tris", "shaded", "written", "material/pass");
        for (const auto& entry : sorted)
        {
            const Draws& d = byKind.at(entry.second);
            std::fprintf(out, "  %6d %8lld %9lld %9lld  %s\n", d.draws, d.triangles, d.shaded, d.written,
                         entry.second.c_str());
        }
    }

    std::map<std::string, Draws> byKind;
    std::vector<std::string> order;

private:
    void close()
    {
        if (!mOpen)
            return;
        mEnd(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        mEnd(GL_SAMPLES_PASSED);
        GLuint64 shaded = 0, written = 0;
        mResult(mQueries[0], GL_QUERY_RESULT, &shaded);
        mResult(mQueries[1], GL_QUERY_RESULT, &written);
        mOpen->shaded += static_cast<long long>(shaded);
        mOpen->written += static_cast<long long>(written);
        mOpen = nullptr;
    }

    Ogre::SceneManager* mScene = nullptr;
    bool mOn = false;
    Draws* mOpen = nullptr;
    GLuint mQueries[2] = {0, 0};
    PFNGLGENQUERIESPROC mGen = nullptr;
    PFNGLBEGINQUERYPROC mBegin = nullptr;
    PFNGLENDQUERYPROC mEnd = nullptr;
    PFNGLGETQUERYOBJECTUI64VPROC mResult = nullptr;
};
} // namespace bench
