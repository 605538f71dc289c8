/*
 * Wraps an archive made by OGRE's folder factory and forwards every call to it. Single file names
 * go through spelled() first, so a name that differs only in letter case still reaches the file.
 * Listings and pattern searches pass through unchanged, but their file records are pointed at the
 * wrapper. The factory builds each wrapper around a new inner archive, and registerFolderArchives
 * puts that factory in the archive manager's table.
 */
#include "FolderArchive.h"

#include "platform/Platform.h"

#include <OgreArchiveManager.h>

// The name and type come from the inner archive, so the wrapper reports the same folder and type.
CFolderArchive::CFolderArchive(Ogre::ArchiveFactory& factory, Ogre::Archive* inner)
    : Ogre::Archive(inner->getName(), inner->getType()), mFactory(factory), mInner(inner)
{
    mReadOnly = inner->isReadOnly();
}

CFolderArchive::~CFolderArchive()
{
    // The inner archive is returned to the factory that made it, which is OGRE's folder factory
    // held by CFolderArchiveFactory.
    mFactory.destroyInstance(mInner);
}

void CFolderArchive::load()
{
    mInner->load();
}

void CFolderArchive::unload()
{
    mInner->unload();
}

bool CFolderArchive::isReadOnly() const
{
    return mInner->isReadOnly();
}

Ogre::String CFolderArchive::spelled(const Ogre::String& filename) const
{
    // An exact match skips the folder scan. When neither spelling exists, the asked name goes on,
    // so the inner archive fails just as it would on its own.
    if (mInner->exists(filename))
        return filename;
    std::string actual;
    return Platform::findPathNoCase(mName, filename, actual) ? actual : filename;
}

Ogre::DataStreamPtr CFolderArchive::open(const Ogre::String& filename, bool readOnly) const
{
    return mInner->open(spelled(filename), readOnly);
}

Ogre::DataStreamPtr CFolderArchive::create(const Ogre::String& filename)
{
    return mInner->create(spelled(filename));
}

void CFolderArchive::remove(const Ogre::String& filename)
{
    mInner->remove(spelled(filename));
}

Ogre::StringVectorPtr CFolderArchive::list(bool recursive, bool dirs) const
{
    return mInner->list(recursive, dirs);
}

Ogre::FileInfoListPtr CFolderArchive::adopt(Ogre::FileInfoListPtr records) const
{
    // Each record names this wrapper, so opening a file through a record's archive also gets the
    // case lookup.
    for (Ogre::FileInfo& info : *records)
        info.archive = this;
    return records;
}

Ogre::FileInfoListPtr CFolderArchive::listFileInfo(bool recursive, bool dirs) const
{
    return adopt(mInner->listFileInfo(recursive, dirs));
}

Ogre::StringVectorPtr CFolderArchive::find(const Ogre::String& pattern, bool recursive, bool dirs) const
{
    return mInner->find(pattern, recursive, dirs);
}

bool CFolderArchive::exists(const Ogre::String& filename) const
{
    return mInner->exists(spelled(filename));
}

time_t CFolderArchive::getModifiedTime(const Ogre::String& filename) const
{
    return mInner->getModifiedTime(spelled(filename));
}

Ogre::FileInfoListPtr CFolderArchive::findFileInfo(const Ogre::String& pattern, bool recursive, bool dirs) const
{
    return adopt(mInner->findFileInfo(pattern, recursive, dirs));
}

// ---------------------------------------------------------------------------

const Ogre::String& CFolderArchiveFactory::getType() const
{
    // This is the same type as OGRE's folder factory, so registration replaces that entry.
    static const Ogre::String type = "FileSystem";
    return type;
}

Ogre::Archive* CFolderArchiveFactory::createInstance(const Ogre::String& name, bool readOnly)
{
    return new CFolderArchive(mOgreFactory, mOgreFactory.createInstance(name, readOnly));
}

void CFolderArchiveFactory::destroyInstance(Ogre::Archive* archive)
{
    delete archive;
}

namespace
{
// The archive manager keeps the first factory of a type and offers no way
// to replace it; its table is open to classes derived from it.
struct FactoryTable : Ogre::ArchiveManager
{
    // A member pointer taken through the derived name is allowed here and points at the base's
    // table, so it can be applied to the manager itself.
    static ArchiveFactoryMap& of(Ogre::ArchiveManager& manager) { return manager.*(&FactoryTable::mArchFactories); }
};
} // namespace

void registerFolderArchives()
{
    // Never freed: a root that static destruction takes down destroys its
    // archives through it.
    static CFolderArchiveFactory* const factory = new CFolderArchiveFactory();
    // Overwrites the entry: archives made earlier keep their old factory, and a second call stores
    // the same factory again.
    FactoryTable::of(Ogre::ArchiveManager::getSingleton())[factory->getType()] = factory;
}
