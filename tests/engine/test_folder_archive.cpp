// The "FileSystem" locations as the game's data expects them: a name that
// differs from the file's only in letter case finds the file, for files that
// were there when the location was added and for those written later.
#include "Application.h"
#include "FolderArchive.h"
#include "Log.h"
#include "ResourceNames.h"
#include "TestSupport.h"
#include "platform/Platform.h"

#include <OgreArchiveManager.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

namespace
{
class FolderArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Platform::createFolders(dir.file("media/Sub")));
        ASSERT_TRUE(tq::writeFile(dir.file("media/Door_01.PNG"), "door"));
        ASSERT_TRUE(tq::writeFile(dir.file("media/Sub/\xC3\x84rmel.Material"), "sleeve"));
        ASSERT_TRUE(tq::writeFile(dir.file("resources.cfg"), "[General]\nFileSystem=media\n"));
        ASSERT_TRUE(gApp.setupHeadless(dir.file("resources.cfg")));
    }
    static Ogre::ResourceGroupManager& groups() { return Ogre::ResourceGroupManager::getSingleton(); }
    static std::string read(const std::string& name) { return groups().openResource(name, "General")->getAsString(); }

    tq::TempDir dir;
};

TEST_F(FolderArchive, NamesFindTheirFilesWhateverTheirLetterCase)
{
    const struct
    {
        const char* asked;
        const char* text;
    } cases[] = {
        {"Door_01.PNG", "door"},
        {"door_01.png", "door"},
        {"DOOR_01.png", "door"},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(CResourceNames::exists("General", c.asked)) << c.asked;
        EXPECT_EQ(read(c.asked), c.text) << c.asked;
    }
    EXPECT_FALSE(CResourceNames::exists("General", "door_02.png"));
    EXPECT_TRUE(CResourceNames::existsInAnyGroup("DOOR_01.png"));
    EXPECT_THROW(read("door_02.png"), Ogre::Exception);

    // Inside a folder of the location, accented letters too.
    Ogre::Archive* media = Ogre::ArchiveManager::getSingleton().load(dir.file("media"), "FileSystem", true);
    EXPECT_FALSE(media->isCaseSensitive());
    EXPECT_TRUE(media->exists("sub/\xC3\xA4RMEL.material"));
    EXPECT_EQ(media->open("SUB/\xC3\xA4rmel.material")->getAsString(), "sleeve");
    // A listing names the files as they are spelled, and this archive.
    Ogre::FileInfoListPtr infos = media->findFileInfo("*.PNG", false);
    ASSERT_EQ(infos->size(), 1u);
    EXPECT_EQ((*infos)[0].filename, "Door_01.PNG");
    EXPECT_EQ((*infos)[0].archive, media);
}

TEST_F(FolderArchive, FilesWrittenAfterTheLocationWasAddedAreFoundToo)
{
    // A journal picture is written during play and read back as a texture.
    ASSERT_TRUE(tq::writeFile(dir.file("media/Profile_00_Pic_01.jpg"), "picture"));
    EXPECT_TRUE(CResourceNames::exists("General", "profile_00_pic_01.JPG"));
    EXPECT_EQ(read("profile_00_pic_01.JPG"), "picture");
}
} // namespace

// A line of "resources.cfg" that names an archive the game cannot mount is
// logged with its place and costs only its own resources: the lines after it
// still mount.  "EmbeddedZip" would have OGRE read an archive built into the
// program, which the game has none of (OGRE itself reads through a null
// pointer for such a name); a type no factory knows makes OGRE throw.
TEST(ResourcesCfg, ABuiltInOrUnknownArchiveTypeIsLoggedAndTheOtherLinesStillMount)
{
    tq::TempDir dir;
    ASSERT_TRUE(Platform::createFolders(dir.file("media")));
    ASSERT_TRUE(tq::writeFile(dir.file("media/door.png"), "door"));
    ASSERT_TRUE(tq::writeFile(dir.file("resources.cfg"),
                              "[General]\nEmbeddedZip=media.zip\nNoSuchType=other\nFileSystem=media\n"));
    Log::captureBegin();
    ASSERT_TRUE(gApp.setupHeadless(dir.file("resources.cfg")));
    const std::string log = Log::captured();
    Log::captureEnd();
    EXPECT_NE(log.find("can't add [media.zip] of type [EmbeddedZip] to group [General]"), std::string::npos) << log;
    EXPECT_NE(log.find("can't add [other] of type [NoSuchType] to group [General]: "), std::string::npos) << log;
    EXPECT_EQ(Ogre::ResourceGroupManager::getSingleton().openResource("door.png", "General")->getAsString(), "door");
}
