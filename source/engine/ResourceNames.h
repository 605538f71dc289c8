// Resource names as the game's data was made: on a file system that ignores
// letter case.  A material may name "Door_01.PNG" for the file
// "door_01.png".  OGRE's resource index is case-sensitive; the archives of
// the game's locations (packs and folders) compare names without regard to
// case, and this listener and these look-ups ask them when the index has
// no resource of the exact name.
#pragma once

#include <OgreResourceGroupManager.h>

#include <string>

class CResourceNames : public Ogre::ResourceLoadingListener
{
public:
    /// Opens a resource that the group's index lacks under the asked name
    /// from the location that holds it in another letter case; null when
    /// the index has it or no location holds it (OGRE goes on as usual).
    Ogre::DataStreamPtr resourceLoading(const Ogre::String& name, const Ogre::String& group,
                                        Ogre::Resource* resource) override;
    void resourceStreamOpened(const Ogre::String&, const Ogre::String&, Ogre::Resource*,
                              Ogre::DataStreamPtr&) override
    {
    }
    bool resourceCollision(Ogre::Resource*, Ogre::ResourceManager*) override { return true; }

    /// Whether the group holds the resource in any letter case; "Autodetect"
    /// asks every group.  False for a group that does not exist.
    static bool exists(const std::string& group, const std::string& name);
    /// Whether any group holds the resource in any letter case.
    static bool existsInAnyGroup(const std::string& name);

    /// Makes the program's listener OGRE's loading listener (the resource
    /// group manager must exist).
    static void install();
};
