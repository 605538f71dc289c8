/*
 * Serves resources that OGRE's exact-name index lacks by asking each location's archive, which
 * compares names its own way. indexed checks the index first, and holder or holderInAnyGroup scan
 * the archives only as a fallback. install needs an existing resource group manager.
 */
#include "ResourceNames.h"

namespace
{
// The archive of the group's locations that holds the name, as its own
// comparison of names finds it; null when none does.
Ogre::Archive* holder(const std::string& group, const std::string& name)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(group))
        return nullptr;
    // Locations are asked in list order, so a name held by two locations opens from the earlier
    // one.
    for (const Ogre::ResourceGroupManager::ResourceLocation& location : groups.getResourceLocationList(group))
        if (location.archive && location.archive->exists(name))
            return location.archive;
    return nullptr;
}

Ogre::Archive* holderInAnyGroup(const std::string& name)
{
    for (const std::string& group : Ogre::ResourceGroupManager::getSingleton().getResourceGroups())
        if (Ogre::Archive* archive = holder(group, name))
            return archive;
    return nullptr;
}

bool indexed(const std::string& group, const std::string& name)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Autodetect names no real group, so it is answered across all groups.
    if (group == Ogre::RGN_AUTODETECT)
        return groups.resourceExistsInAnyGroup(name);
    return groups.resourceGroupExists(group) && groups.resourceExists(group, name);
}
} // namespace

Ogre::DataStreamPtr CResourceNames::resourceLoading(const Ogre::String& name, const Ogre::String& group,
                                                   Ogre::Resource*)
{
    // Null for an indexed name lets OGRE open it as usual.
    if (name.empty() || indexed(group, name))
        return Ogre::DataStreamPtr();
    Ogre::Archive* archive = group == Ogre::RGN_AUTODETECT ? holderInAnyGroup(name) : holder(group, name);
    return archive ? archive->open(name) : Ogre::DataStreamPtr();
}

bool CResourceNames::exists(const std::string& group, const std::string& name)
{
    // This check comes before indexed, which calls getSingleton.
    if (!Ogre::ResourceGroupManager::getSingletonPtr() || name.empty())
        return false;
    if (indexed(group, name))
        return true;
    return (group == Ogre::RGN_AUTODETECT ? holderInAnyGroup(name) : holder(group, name)) != nullptr;
}

bool CResourceNames::existsInAnyGroup(const std::string& name)
{
    return exists(Ogre::RGN_AUTODETECT, name);
}

void CResourceNames::install()
{
    // Never freed: a resource group manager that static destruction takes
    // down may still hold it.
    static CResourceNames* const listener = new CResourceNames();
    // A second call reuses the same listener, since the static is made once.
    Ogre::ResourceGroupManager::getSingleton().setLoadingListener(listener);
}
