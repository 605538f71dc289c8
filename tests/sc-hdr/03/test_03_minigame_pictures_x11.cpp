// The pictures that location 3's mini-games put on their pieces, on the real
// game under Xvfb: location 3 loaded as the loader loads it, each game asked
// of the starter as its plan thread asks, and its pieces drawn with pictures
// that loaded, each the one the game chose for the piece (a chip's sign for
// its colour and operation, the colour memory's pattern, a letter's face,
// the pairs counter's digits, which the darts of location 4 share), with
// nothing missing in OGRE's log; and read off the window as a player reads
// them: a chip's amount and a tile's letter upright, the colour memory's
// crystals in the colours of the pattern's pictures and its
// reset key apart from the crystals with its caption under it, chips dealt
// at the table's ends whole inside the screen's frame and clear of the
// interface's bar, the lamp panels
// shown while dark, the pointer's glow round a crystal, over the reset key
// and round a letter tile, each card's number on its face, the reader's
// display lit a sixth for a right card, and the pairs counter's digits
// whole under the frame, its plate flush in the frame's corner.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "steps/BoardView.h"

#include "03/03_minigame_36.h"

#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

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
    /// Location 3 loaded, then game n asked of the starter (after `saved`,
    /// which may lay down the game's saved state) and its board given a
    /// moment to be drawn.
    void startGame(int game, const std::function<void()>& saved = {})
    {
        if (!hasRooms(3))
            GTEST_SKIP() << "the game data holds no rooms of location 3 yet";
        ASSERT_NO_FATAL_FAILURE(startFirstGame());
        ASSERT_NO_FATAL_FAILURE(enter(3));
        if (saved)
            saved();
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
        keepShot("03_game_" + std::to_string(game));
    }

    /// The picture that sub-entity sub of the object is drawn with: its
    /// material's first texture, "" (with the fault in why) when it did not
    /// load or the object is not drawn.
    static std::string picture(const std::string& object, unsigned sub, std::string& why)
    {
        tq::drawLatest(); // a material takes its technique and textures when first drawn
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
        tq::drawLatest();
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

    /// The front face of cube `cube` of a row of unit cubes (a box: cube 0
    /// of a row of one), as the camera shows it.
    static tq::DigitFace cubeFront(int cube, int cubes)
    {
        const float x = static_cast<float>(cube) - 0.5f * static_cast<float>(cubes - 1);
        return {Ogre::Vector3(x - 0.5f, 0.5f, 0.5f), Ogre::Vector3(x + 0.5f, 0.5f, 0.5f),
                Ogre::Vector3(x + 0.5f, -0.5f, 0.5f), Ogre::Vector3(x - 0.5f, -0.5f, 0.5f)};
    }
    /// The rectangle an object's mesh covers in the window, in fractions of it.
    static Ogre::AxisAlignedBox inWindow(const std::string& object)
    {
        CObject* o = gApp.findObject(object);
        Ogre::AxisAlignedBox covered;
        for (const Ogre::Vector3& corner : o->getEntity()->getBoundingBox().getAllCorners())
        {
            const Ogre::Vector2 at = onScreen(o->getNode()->_getFullTransform() * corner);
            covered.merge(Ogre::Vector3(at.x, at.y, 0.0f));
        }
        return covered;
    }
    /// Whether an object's mesh shows whole inside the screen's frame, whose
    /// sides and top are 16 of the interface's 1024 by 768.
    static bool wholeInFrame(const std::string& object)
    {
        const Ogre::AxisAlignedBox covered = inWindow(object);
        return covered.getMinimum().x >= 16.0f / 1024.0f && covered.getMaximum().x <= 1.0f - 16.0f / 1024.0f &&
               covered.getMinimum().y >= 16.0f / 768.0f && covered.getMaximum().y <= 1.0f;
    }
    /// The mean brightness at four points round a world point, `reach` away
    /// from it along the camera's sides (the scene hangs under the camera).
    static float brightnessRound(const std::string& object, float reach)
    {
        const Ogre::SceneNode* node = gApp.findObject(object)->getNode();
        const Ogre::Vector3 middle = node->_getDerivedPosition();
        float sum = 0.0f;
        for (const Ogre::Vector3& side : {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                          Ogre::Vector3::NEGATIVE_UNIT_Y})
        {
            const Ogre::Vector2 p = onScreen(middle + node->getParent()->_getDerivedOrientation() * side * reach);
            sum += brightnessIn(p.x - 0.002f, p.y - 0.002f, p.x + 0.002f, p.y + 0.002f);
        }
        return sum / 4.0f;
    }
    /// How much brighter round an object (see brightnessRound) the pointer
    /// makes it once it rests on the object's middle, from the pointer away
    /// at the window's top.
    float glowUnderPointer(const std::string& object, float reach)
    {
        player.moveTo(0.5f, 0.05f);
        player.frames(40);
        const float before = brightnessRound(object, reach);
        const Ogre::Vector2 at = onScreen(positionOf(object));
        player.moveTo(at.x, at.y);
        player.frames(40);
        return brightnessRound(object, reach) - before;
    }

    void expectNothingMissing()
    {
        EXPECT_EQ(mMissing.lines, "");
        EXPECT_EQ(faults(), "");
    }

};

TEST_F(LocationThreePictures, ChipsShowTheSignOfTheirColoursAndOperations)
{
    // A deal whose chips lie at the table's ends: at either side of its top
    // row (table x 0 and 99, y 0), and at the inner ends of its lowest row
    // (x 29 and 70, y 99), over the middle of the bar: the game's whole
    // saved array, the start light, each chip's two operations (colour,
    // operation), its table x and y and its slot (none), then the goal
    // light.
    const int deal[] = {
        2, 0, 2,                            // start light
        1, 0, 2, 2, 0, 0, -1, 0, 0,         // chip 0
        0, 2, 2, 4, 70, 99, -1, 0, 0,       // chip 1
        1, 4, 0, 4, 29, 99, -1, 0, 0,       // chip 2
        0, 1, 2, 0, 99, 0, -1, 0, 0,        // chip 3
        0, 0, 0, 0, 0, 0,                   // unused
        2, 2, 2,                            // goal light
        0, 0};
    ASSERT_NO_FATAL_FAILURE(startGame(4, [&] {
        for (size_t i = 0; i < sizeof(deal) / sizeof(deal[0]); ++i)
            CVirtualScript::setVarI("3_4_variable_" + std::to_string(i), deal[i]);
        CVirtualScript::setVarI("3_4_variable_game_end", 0);
    }));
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
    // Each sign stands upright on every chip, which the view shows whole
    // and clear of the others: its colour's disc at the left of its face,
    // halfway down, the parchment above and below it (a sign on its side
    // has its disc at the top).
    player.moveTo(0.5f, 0.05f);
    player.frames(3);
    auto clearOfTheOthers = [](int chip) {
        const Ogre::AxisAlignedBox mine = inWindow(numbered("03_01_game_chip_", chip));
        for (int other = 0; other < 4; ++other)
            if (other != chip && mine.intersects(inWindow(numbered("03_01_game_chip_", other))))
                return false;
        return true;
    };
    int clear = 0;
    for (int chip = 0; chip < 4; ++chip)
    {
        const std::string name = numbered("03_01_game_chip_", chip);
        if (!wholeInFrame(name) || !clearOfTheOthers(chip))
            continue;
        ++clear;
        const Ogre::Matrix4 at = gApp.findObject(name)->getNode()->_getFullTransform();
        for (int sign = 0; sign < 2; ++sign)
        {
            const int colour = tq::GamePlayer::var("3_4_variable_" + std::to_string(3 + 9 * chip + 2 * sign));
            // A point of the sign's picture (u right, v down) on its cube.
            auto seen = [&](float u, float v) {
                const Ogre::Vector2 p = onScreen(at * Ogre::Vector3(sign - 1.0f + u, 0.5f - v, 0.5f));
                return meanColourIn(p.x - 0.002f, p.y - 0.002f, p.x + 0.002f, p.y + 0.002f);
            };
            const Ogre::Vector3 disc = seen(0.24f, 0.5f);
            const int strongest = disc.y > disc.x && disc.y > disc.z ? 0 : disc.x > disc.z ? 1 : 2;
            EXPECT_EQ(strongest, colour) << name << "'s sign " << sign << " shows " << disc
                                         << " where its disc stands; see " << screenshot();
            for (const Ogre::Vector3& paper : {seen(0.24f, 0.12f), seen(0.24f, 0.88f), seen(0.5f, 0.24f)})
                EXPECT_LT(std::max({paper.x, paper.y, paper.z}) - std::min({paper.x, paper.y, paper.z}), 70.0f)
                    << name << "'s sign " << sign << " shows colour " << paper
                    << " beside its disc, on its parchment; see " << screenshot();
        }
    }
    EXPECT_EQ(clear, 4) << "chips of a deal at the table's ends lie cut or over one another, their signs unread; see "
                        << screenshot();
    // Every chip shows whole inside the screen's frame, at either end of
    // the table too.
    for (int chip = 0; chip < 4; ++chip)
        EXPECT_TRUE(wholeInFrame(numbered("03_01_game_chip_", chip)))
            << numbered("03_01_game_chip_", chip) << " covers " << inWindow(numbered("03_01_game_chip_", chip))
            << " of the window, past the frame; see " << screenshot();
    // ...and none lies under the bar or its corner panels at the table's
    // foot: of the pixels a chip draws, the pictures of the screen's lower
    // half cover none.
    {
        const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
        auto redrawn = [&] { return tq::ScreenCheck::redrawnPixels(gApp.mWindow, 0, 0, w, h); };
        auto differ = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, size_t i) {
            return std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 12;
        };
        std::vector<Ogre::OverlayElement*> pictures;
        for (Ogre::OverlayElement* picture : tq::ScreenCheck::shownPicturePanels())
            if (tq::ScreenCheck::elementRect(picture).top > 0.5f)
                pictures.push_back(picture);
        ASSERT_FALSE(pictures.empty());
        const std::vector<unsigned char> seen = redrawn();
        for (Ogre::OverlayElement* picture : pictures)
            picture->hide();
        const std::vector<unsigned char> bare = redrawn();
        for (int chip = 0; chip < 4; ++chip)
        {
            Ogre::Entity* entity = gApp.findObject(numbered("03_01_game_chip_", chip))->getEntity();
            entity->setVisible(false);
            const std::vector<unsigned char> without = redrawn();
            entity->setVisible(true);
            int covered = 0;
            for (size_t i = 0; i + 2 < seen.size(); i += 3)
                covered += differ(bare, without, i) && differ(seen, bare, i) ? 1 : 0;
            EXPECT_EQ(covered, 0) << numbered("03_01_game_chip_", chip) << " lies under the bar at " << covered
                                  << " pixels; see " << screenshot();
        }
        for (Ogre::OverlayElement* picture : pictures)
            picture->show();
    }
    // The lamp panels between the start and the goal, dark while no chip
    // lies in a slot, still show: the middle of each stands apart from the
    // board beside it.
    for (int panel = 1; panel <= 4; ++panel)
    {
        // The board halfway to the panel before.
        const Ogre::Vector3 middle = positionOf(numbered("03_01_game_panel_", panel));
        const Ogre::Vector2 p = onScreen(middle);
        const Ogre::Vector2 b = onScreen((middle + positionOf(numbered("03_01_game_panel_", panel - 1))) * 0.5f);
        const Ogre::Vector3 panelColour = meanColourIn(p.x - 0.004f, p.y - 0.004f, p.x + 0.004f, p.y + 0.004f);
        const Ogre::Vector3 boardColour = meanColourIn(b.x - 0.004f, b.y - 0.004f, b.x + 0.004f, b.y + 0.004f);
        EXPECT_GT((panelColour - boardColour).length(), 30.0f)
            << numbered("03_01_game_panel_", panel) << " shows " << panelColour << " in its middle, the board beside it "
            << boardColour << "; see " << screenshot();
    }
    expectNothingMissing();
}

TEST_F(LocationThreePictures, ColourMemoryShowsItsPatternOnThePlanes)
{
    ASSERT_NO_FATAL_FAILURE(startGame(5));
    // The reset key does not look like a crystal, the red one least of all,
    // and its caption stands under it, light on the dark board.
    const Ogre::Vector2 key = onScreen(positionOf("03_04_game_cristals_05"));
    const Ogre::Vector3 keyColour = meanColourIn(key.x - 0.005f, key.y - 0.005f, key.x + 0.005f, key.y + 0.005f);
    const Ogre::Vector2 red = onScreen(positionOf("03_04_game_cristals_00"));
    const Ogre::Vector3 redColour = meanColourIn(red.x - 0.005f, red.y - 0.005f, red.x + 0.005f, red.y + 0.005f);
    EXPECT_GT((keyColour - redColour).length(), 80.0f)
        << "the reset key shows " << keyColour << ", the red crystal " << redColour << "; see " << screenshot();
    int lit = 0;
    for (float x = key.x - 0.08f; x < key.x + 0.08f; x += 0.004f)
        for (float y = key.y + 0.03f; y < key.y + 0.08f; y += 0.004f)
            lit += brightnessIn(x, y, x + 0.002f, y + 0.002f) > 150.0f;
    EXPECT_GT(lit, 20) << "no caption under the reset key; see " << screenshot();
    // The pointer lights a glow round the crystal it rests on, and over the
    // reset key.
    for (const char* piece : {"03_04_game_cristals_02", "03_04_game_cristals_05"})
    {
        const bool key = std::string(piece) == "03_04_game_cristals_05";
        const float brighter = glowUnderPointer(piece, key ? 0.0f : 3.1f);
        EXPECT_GT(brighter, 25.0f) << "the pointer on " << piece << " makes " << (key ? "it" : "the board round it")
                                   << " brighter by " << brighter << " alone; see " << screenshot();
        keepShot(std::string("03_game_5_pointed_") + (key ? "key" : "crystal"));
    }
    for (int plane = 0; plane < 5; ++plane)
    {
        const int colour = tq::GamePlayer::var("3_5_variable_" + std::to_string(plane));
        std::string why;
        EXPECT_EQ(picture(numbered("03_04_game_plane_", plane), 0, why),
                  numbered("03_04_color_", colour + 1) + ".tga")
            << why;
    }
    // Each crystal shows the colour that the pattern's picture of its
    // colour shows in its middle, for the player to match them by eye.
    player.moveTo(0.5f, 0.05f);
    player.frames(40);
    for (int crystal = 0; crystal < 5; ++crystal)
    {
        Ogre::Image pattern;
        pattern.load(numbered("03_04_color_", crystal + 1) + ".tga", Ogre::RGN_DEFAULT);
        const Ogre::ColourValue wanted = pattern.getColourAt(pattern.getWidth() / 2, pattern.getHeight() / 2, 0) * 255.0f;
        const Ogre::Vector2 at = onScreen(positionOf(numbered("03_04_game_cristals_", crystal)));
        const Ogre::Vector3 shown = meanColourIn(at.x - 0.003f, at.y - 0.003f, at.x + 0.003f, at.y + 0.003f);
        EXPECT_LT(shown.distance(Ogre::Vector3(wanted.r, wanted.g, wanted.b)), 40.0f)
            << "crystal " << crystal << " shows " << shown << ", its colour in the pattern " << wanted << "; see "
            << screenshot();
    }
    expectNothingMissing();
}

TEST_F(LocationThreePictures, LetterTilesShowTheirLetters)
{
    ASSERT_NO_FATAL_FAILURE(startGame(6));
    // The grid arrives with the reel's roll: row 0 comes to rest at its place.
    ASSERT_TRUE(player.waitUntil([&] {
        for (int cell = 0; cell < 8; ++cell)
            if (std::abs(gApp.findObject(numbered("03_05_game_letter_", cell))->getNode()->getPosition().y + 19.482f) > 0.01f)
                return false;
        return player.settled();
    }, 900, "the grid to arrive", 30))
        << player.error();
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
    // The pointer marks the free tile it rests on, on the board round the
    // tile's edge.
    {
        const std::string first = numbered("03_05_game_letter_", tq::GamePlayer::var("3_6_variable_0") < 0 ? 1 : 0);
        const float brighter = glowUnderPointer(first, 3.3f);
        EXPECT_GT(brighter, 25.0f) << "the pointer on " << first << " makes the board round its edge brighter by "
                                   << brighter << " alone; see " << screenshot();
        keepShot("03_game_6_pointed");
    }
    // The free tiles of row 0 read upright as their letters, each with the
    // pointer (and the room's flashlight) on it.
    tq::DigitBox glyph;
    glyph.left = 0.25f, glyph.top = 0.2f, glyph.right = 0.75f, glyph.bottom = 0.8f;
    for (int cell = 0; cell < 8; ++cell)
    {
        const int letter = tq::GamePlayer::var("3_6_variable_" + std::to_string(cell));
        if (letter < 0)
            continue;
        const std::string name = numbered("03_05_game_letter_", cell);
        const Ogre::Vector2 at = onScreen(positionOf(name));
        player.moveTo(at.x, at.y);
        player.frames(3);
        std::string why;
        EXPECT_EQ(tq::glyphOnScreen(name, gApp.findObject(name)->getNode(), cubeFront(0, 1), glyph, false,
                                    Picture::kLetters, 8, onScreen, why),
                  letter)
            << why << "; see " << screenshot();
    }
    expectNothingMissing();
}
TEST_F(LocationThreePictures, PairsCounterShowsThePairsLeftInDigits)
{
    // A new game: ten pairs left, "1" and "0" on the counter over the board.
    ASSERT_NO_FATAL_FAILURE(startGame(31));
    std::string why;
    EXPECT_EQ(materialPicture("03_03_game_counter_num1", why), "05_02_score_01.tga") << why;
    EXPECT_EQ(materialPicture("03_03_game_counter_num2", why), "05_02_score_00.tga") << why;
    // Both digits show whole under the screen's frame: the light margin
    // over each digit's figure, along the digit's whole width.
    for (float x = 0.9218f; x < 0.982f; x += 0.004f)
        EXPECT_GT(brightnessIn(x, 0.0318f, x + 0.003f, 0.0348f), 150.0f)
            << "the counter's top at " << x << " of the window's width is covered; see " << screenshot();
    // Its plate stands inside the screen's frame, flush in its corner: the
    // frame's right side beside the counter (below the corner's gold) looks
    // as the frame does below the counter; a plate running on under the
    // frame shows through it.
    const Ogre::Vector3 side = meanColourIn(0.987f, 0.04f, 0.997f, 0.085f),
                        sideOff = meanColourIn(0.987f, 0.12f, 0.997f, 0.2f);
    EXPECT_LT(side.distance(sideOff), 4.0f)
        << "the counter's plate runs on under the frame's right side (" << side << " against " << sideOff
        << "); see " << screenshot();
    expectNothingMissing();
}

TEST_F(LocationThreePictures, CardsShowTheirNumbers)
{
    // Each card of the reader shows its own number on its face, upright
    // however it lies turned.
    ASSERT_NO_FATAL_FAILURE(startGame(36));
    const tq::DigitFace face = {Ogre::Vector3(-0.3f, 0.3f, 0.6f), Ogre::Vector3(0.3f, 0.3f, 0.6f),
                                Ogre::Vector3(0.3f, -0.3f, 0.6f), Ogre::Vector3(-0.3f, -0.3f, 0.6f)};
    tq::DigitBox figure;
    figure.left = 0.2f, figure.top = 0.16f, figure.right = 0.8f, figure.bottom = 0.84f;
    for (int card = 0; card < 10; ++card)
    {
        const std::string name = numbered("03_06_game_card_", card);
        std::string why;
        EXPECT_EQ(tq::digitOnScreen(name, gApp.findObject(name)->getNode(), face, figure, true, onScreen, why), card)
            << why << "; see " << screenshot();
    }

    // The reader's display shows how many right cards are in: the first
    // right card, carried to the reader's mouth and let go, lights the
    // display's first sixth from its left end; the other five stay dark.
    auto* reader = dynamic_cast<sc_03_minigame_36*>(gApp.findObject("03_minigame_36")->getScript());
    ASSERT_NE(reader, nullptr);
    const std::string first = numbered("03_06_game_card_", tq::GamePlayer::var("2_36_variable_0"));
    const Ogre::Vector2 from = onScreen(positionOf(first)), to = onScreen(positionOf("03_06_game_card_out"));
    tq::dragBetween(player, from.x, from.y, to.x, to.y);
    ASSERT_TRUE(player.waitUntil([&] { return reader->progress == 1 && reader->shownFill >= reader->targetFill; }, 600,
                                 "the first card in and its sixth lit"))
        << player.error() << "; see " << screenshot();
    player.frames(2);
    keepShot("03_game_36_one_in");
    // The display's length runs along its box's height (local y); its ends
    // as the view shows them, left and right.
    const Ogre::Matrix4 display = gApp.findObject("03_36_displey")->getNode()->_getFullTransform();
    const Ogre::Vector2 a = onScreen(display * Ogre::Vector3(0.0f, 0.5f, 0.5f)),
                        b = onScreen(display * Ogre::Vector3(0.0f, -0.5f, 0.5f));
    const Ogre::Vector2 left = a.x < b.x ? a : b, right = a.x < b.x ? b : a;
    for (int cell = 0; cell < 6; ++cell)
    {
        const Ogre::Vector2 p = left + (right - left) * ((cell + 0.5f) / 6.0f);
        const Ogre::Vector3 seen = meanColourIn(p.x - 0.003f, p.y - 0.003f, p.x + 0.003f, p.y + 0.003f);
        if (cell == 0)
            EXPECT_TRUE(seen.y > 150.0f && seen.y > seen.x + 60.0f && seen.y > seen.z + 60.0f)
                << "the display's first sixth shows " << seen << ", not lit, with one card in; see " << screenshot();
        else
            EXPECT_LT(seen.x + seen.y + seen.z, 150.0f)
                << "the display's sixth " << cell + 1 << " shows " << seen << ", not dark, with one card in; see "
                << screenshot();
    }
    expectNothingMissing();
}
} // namespace
