// The pictures that location 3's mini-games put on their pieces, on the real
// game under Xvfb: location 3 loaded as the loader loads it, each game asked
// of the starter as its plan thread asks, and its pieces drawn with pictures
// that loaded, each the one the game chose for the piece (a chip's sign for
// its colour and operation, the colour memory's pattern, a letter's face,
// the pairs counter's digits, which the darts of location 4 share), with
// nothing missing in OGRE's log.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cstdio>

namespace
{
std::string numbered(const std::string& prefix, int n)
{
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%02d", n);
    return prefix + digits;
}

class LocationThreePictures : public tq::LocationRooms
{
protected:
    /// Location 3 loaded, then game n asked of the starter and its board
    /// given a moment to be drawn.
    void startGame(int game)
    {
        if (!hasRooms(3))
            GTEST_SKIP() << "the game data holds no rooms of location 3 yet";
        ASSERT_NO_FATAL_FAILURE(startFirstGame());
        ASSERT_NO_FATAL_FAILURE(enter(3));
        mLogFrom = Log::captured().size();
        player.logFault();
        watchMissingResources();
        CObject* starter = gApp.findObject("00_minigame_starter");
        ASSERT_NE(starter, nullptr);
        CVirtualScript::sendNotify(starter->getHandle(), 0, 1000 + game);
        ASSERT_TRUE(player.waitUntil([&] { return gApp.mPickMask == 2 && player.settled(); }, 900,
                                     "game " + std::to_string(game) + " under way"))
            << player.error();
        player.frames(30);
    }

    /// The picture that sub-entity sub of the object is drawn with: its
    /// material's first texture, "" (with the fault in why) when it did not
    /// load or the object is not drawn.
    static std::string picture(const std::string& object, unsigned sub, std::string& why)
    {
        CObject* o = gApp.findObject(object);
        Ogre::Entity* entity = o ? o->getEntity() : nullptr;
        if (!entity || !entity->isVisible() || sub >= entity->getNumSubEntities())
        {
            why = object + " is not drawn";
            return "";
        }
        const Ogre::MaterialPtr& material = entity->getSubEntity(sub)->getMaterial();
        Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
        if (!technique || technique->getNumPasses() == 0 || technique->getPass(0)->getNumTextureUnitStates() == 0)
        {
            why = object + " is drawn without a picture";
            return "";
        }
        Ogre::TextureUnitState* unit = technique->getPass(0)->getTextureUnitState(0);
        const Ogre::TexturePtr& texture = unit->_getTexturePtr();
        if (!texture || !texture->isLoaded() || texture->getName() != unit->getTextureName())
        {
            why = object + "'s picture " + unit->getTextureName() + " did not load";
            return "";
        }
        return unit->getTextureName();
    }

    /// The first picture of a material (an overlay's), "" (with the fault
    /// in why) when it did not load.
    static std::string materialPicture(const std::string& name, std::string& why)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name);
        Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
        if (!technique || technique->getNumPasses() == 0 || technique->getPass(0)->getNumTextureUnitStates() == 0)
        {
            why = name + " has no picture";
            return "";
        }
        Ogre::TextureUnitState* unit = technique->getPass(0)->getTextureUnitState(0);
        const Ogre::TexturePtr& texture = unit->_getTexturePtr();
        if (!texture || !texture->isLoaded() || texture->getName() != unit->getTextureName())
        {
            why = name + "'s picture " + unit->getTextureName() + " did not load";
            return "";
        }
        return unit->getTextureName();
    }

    void expectNothingMissing()
    {
        EXPECT_EQ(mMissing.lines, "");
        EXPECT_EQ(faults(), "");
    }

};

TEST_F(LocationThreePictures, ChipsShowTheSignOfTheirColoursAndOperations)
{
    ASSERT_NO_FATAL_FAILURE(startGame(4));
    // A chip's two signs: its first and its second colour with what the
    // chip does to each (the game's array, nine ints a chip from its fourth).
    for (int chip = 0; chip < 4; ++chip)
        for (int sign = 0; sign < 2; ++sign)
        {
            const int colour = tq::GamePlayer::var("3_4_variable_" + std::to_string(3 + 9 * chip + 2 * sign));
            const int op = tq::GamePlayer::var("3_4_variable_" + std::to_string(4 + 9 * chip + 2 * sign));
            std::string why;
            EXPECT_EQ(picture(numbered("03_01_game_chip_", chip), sign, why),
                      numbered(numbered("03_01_game_cmd_", colour) + "_", op) + ".tga")
                << why;
        }
    expectNothingMissing();
}

TEST_F(LocationThreePictures, ColourMemoryShowsItsPatternOnThePlanes)
{
    ASSERT_NO_FATAL_FAILURE(startGame(5));
    for (int plane = 0; plane < 5; ++plane)
    {
        const int colour = tq::GamePlayer::var("3_5_variable_" + std::to_string(plane));
        std::string why;
        EXPECT_EQ(picture(numbered("03_04_game_plane_", plane), 0, why),
                  numbered("03_04_color_", colour + 1) + ".tga")
            << why;
    }
    expectNothingMissing();
}

TEST_F(LocationThreePictures, LetterTilesShowTheirLetters)
{
    ASSERT_NO_FATAL_FAILURE(startGame(6));
    int shown = 0;
    for (int cell = 0; cell < 48; ++cell)
    {
        const int letter = tq::GamePlayer::var("3_6_variable_" + std::to_string(cell));
        if (letter < 0)
            continue;
        ++shown;
        std::string why;
        EXPECT_EQ(picture(numbered("03_05_game_letter_", cell), 0, why),
                  numbered("03_05_game_letter_", letter) + ".tga")
            << why;
    }
    EXPECT_GT(shown, 0) << "no letter on the grid";
    expectNothingMissing();
}
TEST_F(LocationThreePictures, PairsCounterShowsThePairsLeftInDigits)
{
    // A new game: ten pairs left, "1" and "0" on the counter over the board.
    ASSERT_NO_FATAL_FAILURE(startGame(31));
    std::string why;
    EXPECT_EQ(materialPicture("03_03_game_counter_num1", why), "05_02_score_01.tga") << why;
    EXPECT_EQ(materialPicture("03_03_game_counter_num2", why), "05_02_score_00.tga") << why;
    expectNothingMissing();
}
} // namespace
