// The "FileSystem" resource locations as the game's data expects them: the
// data was made on a file system that ignores letter case, so a resource
// asked for as "Door_01.png" is the file "door_01.png".  OGRE's own folder
// archive does the listing and the reading; this one finds the file whose
// name differs from the asked one only in letter case.
#pragma once

#include <OgreArchive.h>
#include <OgreArchiveFactory.h>
#include <OgreFileSystem.h>

class CFolderArchive : public Ogre::Archive
{
public:
    /// Wraps inner, an archive of OGRE's folder factory, which it destroys.
    CFolderArchive(Ogre::ArchiveFactory& factory, Ogre::Archive* inner);
    ~CFolderArchive() override;

    CFolderArchive(const CFolderArchive&) = delete;
    CFolderArchive& operator=(const CFolderArchive&) = delete;

    bool isCaseSensitive() const override { return false; }
    void load() override;
    void unload() override;
    bool isReadOnly() const override;
    Ogre::DataStreamPtr open(const Ogre::String& filename, bool readOnly = true) const override;
    Ogre::DataStreamPtr create(const Ogre::String& filename) override;
    void remove(const Ogre::String& filename) override;
    Ogre::StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    Ogre::FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive = true, bool dirs = false) const override;
    bool exists(const Ogre::String& filename) const override;
    time_t getModifiedTime(const Ogre::String& filename) const override;
    Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive = true,
                                       bool dirs = false) const override;

    /// The name of the file as spelled in the folder: the name itself when
    /// such a file exists, else the one that differs only in letter case;
    /// the name itself when there is neither.
    Ogre::String spelled(const Ogre::String& filename) const;

private:
    /// The records of inner name this archive.
    Ogre::FileInfoListPtr adopt(Ogre::FileInfoListPtr records) const;

    Ogre::ArchiveFactory& mFactory;
    Ogre::Archive* mInner;
};

/// Makes the folder archives of the type "FileSystem"; registered in place
/// of OGRE's own (registerFolderArchives).
class CFolderArchiveFactory : public Ogre::ArchiveFactory
{
public:
    const Ogre::String& getType() const override;
    Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
    using Ogre::ArchiveFactory::createInstance;
    void destroyInstance(Ogre::Archive* archive) override;

private:
    Ogre::FileSystemArchiveFactory mOgreFactory;
};

/// Puts the program's folder archive factory in the place of OGRE's
/// "FileSystem" factory in the archive manager (which must exist): the
/// locations added afterwards use it.  The factory lives as long as the
/// program, longer than any root.
void registerFolderArchives();
