// Where the process's memory lies, written to a folder for comparison
// between two runs: the mappings (smaps), the heap's arenas (malloc_info)
// and every resource OGRE's managers know, loaded or not.
#pragma once

#include <OgreResourceGroupManager.h>
#include <OgreResourceManager.h>
#include <OgreOverlayManager.h>
#include <OgreParticleSystemManager.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace bench
{
// Writes tag.smaps, tag.malloc and tag.res into the folder, overwriting any earlier files of the
// same tag; the folder must already exist, or the streams fail and write nothing.
inline void writeMemoryReport(const std::string& folder, const std::string& tag)
{
    {
        // The block closes both streams at its end, so the mapping copy is finished before the
        // heap file is opened.
        std::ifstream in("/proc/self/smaps");
        std::ofstream out(folder + "/" + tag + ".smaps");
        out << in.rdbuf();
    }
    if (FILE* f = std::fopen((folder + "/" + tag + ".malloc").c_str(), "w"))
    {
        const struct mallinfo2 mi = mallinfo2();
        std::fprintf(f, "arena %zu hblkhd %zu uordblks %zu fordblks %zu keepcost %zu\n", mi.arena, mi.hblkhd,
                     mi.uordblks, mi.fordblks, mi.keepcost);
        // malloc_info writes the allocator's per-arena figures as XML after the one-line mallinfo2
        // summary; its first argument must be 0.
        malloc_info(0, f);
        std::fclose(f);
    }
    std::ofstream out(folder + "/" + tag + ".res");
    static const char* types[] = {"Texture", "Mesh", "Material", "Skeleton", "Font", "GpuProgram",
                                  "HighLevelGpuProgram", "Compositor"};
    for (const char* type : types)
    {
        Ogre::ResourceManager* manager = nullptr;
        // _getResourceManager throws when no manager is registered for the type, and the catch
        // turns that into a skipped type.
        try
        {
            manager = Ogre::ResourceGroupManager::getSingleton()._getResourceManager(type);
        }
        catch (...)
        {
        }
        if (!manager)
            continue;
        out << "== " << type << " usage " << manager->getMemoryUsage() << "\n";
        // One tab-separated line per resource: type, L if loaded or - if not, size, shared-pointer
        // use count (the manager's own reference included), group, name.
        for (const auto& entry : manager->getResourceIterator())
            out << type << "\t" << (entry.second->isLoaded() ? "L" : "-") << "\t" << entry.second->getSize() << "\t"
                << entry.second.use_count() << "\t" << entry.second->getGroup() << "\t" << entry.second->getName()
                << "\n";
    }
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
    {
        int n = 0;
        // Only counts are written for overlays and templates, found by stepping each iterator to
        // its end.
        for (auto it = overlays->getOverlayIterator(); it.hasMoreElements(); it.getNext())
            ++n;
        out << "== overlays " << n << "\n";
        int e = 0;
        for (auto it = overlays->getTemplateIterator(); it.hasMoreElements(); it.getNext())
            ++e;
        out << "== overlay templates " << e << "\n";
    }
    if (Ogre::ParticleSystemManager* particles = Ogre::ParticleSystemManager::getSingletonPtr())
    {
        int n = 0;
        for (auto it = particles->getTemplateIterator(); it.hasMoreElements(); it.getNext())
            ++n;
        out << "== particle templates " << n << "\n";
    }
}
} // namespace bench
