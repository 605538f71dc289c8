// The sign-phrase game of location 2 on the real game under Xvfb, as the
// player sees its signs, each a shape on its colour parted from the next,
// and its glow: the pointer held over a word tile lights that tile,
// over every one of its signs, brighter and brighter as the glow rises, and
// nothing beside it; taken off, the glow falls away.  One tile of each
// length lies alone on the table, and one of four signs lies in a row
// between two others, from a saved board the game loads as it starts.  The
// board won, each row's plain text stands over its row as its signs fade.
// ctest: timeout 600
#include "02/02_minigame_02.h"
#include "PlayedMiniGameFixture.h"
#include "ScreenCheck.h"
#include "steps/BoardView.h"

#include <OgreOverlayManager.h>

#include <OgreSceneNode.h>

namespace
{
const int kTiles = sc_02_minigame_02::kTiles;
const int kRow = sc_02_minigame_02::kRowLength;

int lengthOf(int tile)
{
    return tile / 4 + 1;
}

/// A tile alone on the table, at a place given in hundredths of the
/// table's width and height (as the game saves it), and the row places
/// whose signs it carries: together they fill what the tiles in the rows
/// leave free at each row's right end, so that the board can be won.
struct OnTable
{
    int tile, x, y, gap;
};
const OnTable kOnTable[] = {{0, 20, 10, 39}, {5, 20, 40, 37}, {9, 60, 10, 17}, {12, 60, 40, 33}};
/// The other tiles, laid in the rows one after the other from each row's
/// left end.
const std::vector<int> kInRows[2] = {{13, 1, 4, 14, 8, 2, 6}, {15, 10, 3, 7, 11}};

/// The saved board: the rows' signs, each tile's signs (those of the row
/// places it covers, for a tile laid there), the table's places and each
/// tile's row place.
std::vector<int> savedBoard()
{
    std::vector<int> saved(sc_02_minigame_02::kSaved, 0);
    for (int s = 0; s < 2 * kRow; ++s)
        saved[s] = (s * 7 / 3) % 4;
    for (int i = 0; i < kTiles; ++i)
    {
        saved[150 + i] = -1;
        for (int k = 0; k < 4; ++k)
            saved[40 + 4 * i + k] = k < lengthOf(i) ? (i + k) % 4 : -1;
    }
    for (const OnTable& t : kOnTable)
    {
        saved[110 + 2 * t.tile] = t.x;
        saved[111 + 2 * t.tile] = t.y;
        for (int k = 0; k < lengthOf(t.tile); ++k)
            saved[40 + 4 * t.tile + k] = saved[t.gap + k];
    }
    for (int row = 0; row < 2; ++row)
    {
        int place = row * kRow;
        for (int tile : kInRows[row])
        {
            saved[150 + tile] = place;
            for (int k = 0; k < lengthOf(tile); ++k)
                saved[40 + 4 * tile + k] = saved[place + k];
            place += lengthOf(tile);
        }
    }
    return saved;
}

class PhraseGlow : public tq::PlayedMiniGame
{
protected:
    /// A point of a tile's front, in signs across from its middle and in
    /// its heights up from there.
    static Ogre::Vector3 onTile(int tile, float across, float up)
    {
        CObject* o = gApp.findObject(numbered("02_03_game_word_", tile));
        return o && o->getNode() ? o->getNode()->_getFullTransform() * Ogre::Vector3(across, up, 0.5f)
                                 : Ogre::Vector3::ZERO;
    }
    /// The brightness in the middle of each of the tile's signs.
    static std::vector<float> signs(int tile)
    {
        std::vector<float> b;
        const int n = lengthOf(tile);
        for (int k = 0; k < n; ++k)
            b.push_back(brightnessAround(onTile(tile, static_cast<float>(k) - 0.5f * static_cast<float>(n - 1), 0.0f),
                                         kHalf));
        return b;
    }
    /// The brightness just beside the tile: the middle of the sign's width
    /// past either end, and a little more than half a height over and
    /// under its middle (another tile's signs, for a tile in a row).
    static std::vector<float> beside(int tile)
    {
        const float end = 0.5f * static_cast<float>(lengthOf(tile)) + 0.5f;
        return {brightnessAround(onTile(tile, -end, 0.0f), kHalf), brightnessAround(onTile(tile, end, 0.0f), kHalf),
                brightnessAround(onTile(tile, 0.0f, 0.9f), kHalf), brightnessAround(onTile(tile, 0.0f, -0.9f), kHalf)};
    }
    static float mean(const std::vector<float>& v)
    {
        float sum = 0.0f;
        for (float x : v)
            sum += x;
        return v.empty() ? 0.0f : sum / static_cast<float>(v.size());
    }
    static bool anyGlowShown()
    {
        for (int h = 0; h < 4; ++h)
            if (shown(numbered("02_05_game_bonussvet", h)))
                return true;
        return false;
    }
    /// The pointer over a point of the board.
    void pointAt(const Ogre::Vector3& world)
    {
        const Ogre::Vector2 at = onScreen(world);
        player.moveTo(at.x, at.y);
    }
    /// A sample's half side, in fractions of the window: well inside a sign.
    static constexpr float kHalf = 0.006f;
};

TEST_F(PhraseGlow, TheTileUnderThePointerGlowsOverItsSignsAloneAndTheGlowFallsAwayOffIt)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(2));
    const std::vector<int> saved = savedBoard();
    for (size_t i = 0; i < saved.size(); ++i)
        CVirtualScript::setVarI("2_2_variable_" + std::to_string(i), saved[i]);
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1002));
    player.frames(30);
    ASSERT_TRUE(shown("02_03_game_word_00"));
    expectPictureShown("the sign-phrase board");
    keepShot("02_phrase_glow_board");
    // Each place of the rows shows its sign's shape in ink on the sign's
    // colour, whether a tile lies there or not, and a dark line parts it
    // from the next: two signs alike side by side read as two.  (The room's
    // picture is still fading out behind the board: the ink reads darker
    // than the colour by less than it will.)
    for (int place = 0; place < 2 * kRow; ++place)
    {
        Ogre::SceneNode* node = gApp.findObject(numbered("02_03_game_letter_", place))->getNode();
        auto at = [&](float across) { return node->_getFullTransform() * Ogre::Vector3(across, 0.0f, 0.5f); };
        const float middle = brightnessAround(at(0.0f), 0.002f), side = brightnessAround(at(0.3f), 0.002f);
        EXPECT_LT(middle, side - 25.0f) << "place " << place << " shows no sign's shape on its colour (middle "
                                        << middle << ", side " << side << "); see " << screenshot();
        if (place % kRow == kRow - 1)
            continue;
        float parting = 255.0f;
        for (float across = 0.44f; across < 0.565f; across += 0.015f)
            parting = std::min(parting, brightnessAround(at(across), 0.001f));
        EXPECT_LT(parting, side - 25.0f) << "nothing parts place " << place << " from the next (" << parting
                                         << " between them, " << side << " on the sign); see " << screenshot();
    }

    // A free place of the table, between the tiles that lie there.
    const Ogre::Vector3 away = onTile(0, 0.0f, 0.0f) + (onTile(9, 0.0f, 0.0f) - onTile(0, 0.0f, 0.0f)) * 0.5f +
                               (onTile(5, 0.0f, 0.0f) - onTile(0, 0.0f, 0.0f)) * 0.5f;
    struct Case
    {
        int tile;
        const char* where;
    };
    const Case cases[] = {{0, "one sign, on the table"},
                          {5, "two signs, on the table"},
                          {9, "three signs, on the table"},
                          {12, "four signs, on the table"},
                          {14, "four signs, in the first row between tiles 4 and 8"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("tile ") + std::to_string(c.tile) + " of " + c.where);
        pointAt(away);
        player.frames(45); // the last glow fallen away
        EXPECT_FALSE(anyGlowShown()) << "see " << screenshot();
        const std::vector<float> dark = signs(c.tile), darkBeside = beside(c.tile);

        pointAt(onTile(c.tile, 0.0f, 0.0f));
        player.frames(4); // the glow found the tile and began to rise
        const std::vector<float> rising = signs(c.tile);
        player.frames(15); // risen to the full
        const std::vector<float> lit = signs(c.tile), litBeside = beside(c.tile);
        keepShot("02_phrase_glow_tile_" + std::to_string(c.tile));
        EXPECT_GT(mean(rising), mean(dark) + 5.0f) << "see " << screenshot();
        EXPECT_GT(mean(lit), mean(rising) + 15.0f) << "see " << screenshot();
        for (size_t k = 0; k < lit.size(); ++k)
            EXPECT_GT(lit[k], dark[k] + 30.0f) << "sign " << k << " of the tile is not lit; see " << screenshot();
        for (size_t s = 0; s < litBeside.size(); ++s)
            EXPECT_NEAR(litBeside[s], darkBeside[s], 6.0f)
                << "side " << s << " (left, right, over, under) lit with the tile; see " << screenshot();

        pointAt(away);
        player.frames(12); // falling
        const std::vector<float> falling = signs(c.tile);
        EXPECT_LT(mean(falling), mean(lit) - 10.0f) << "see " << screenshot();
        EXPECT_GT(mean(falling), mean(dark) + 5.0f) << "see " << screenshot();
        player.frames(30); // fallen away
        EXPECT_NEAR(mean(signs(c.tile)), mean(dark), 4.0f) << "see " << screenshot();
        EXPECT_FALSE(anyGlowShown());
    }

    // The tiles on the table carried onto the places left free, which wins
    // the board: the rows' plain text fades in over the signs.
    for (const OnTable& t : kOnTable)
    {
        const Ogre::Vector2 from = onScreen(onTile(t.tile, 0.0f, 0.0f));
        const Ogre::Vector2 first = onScreen(positionOf(numbered("02_03_game_letter_", t.gap))),
                            last = onScreen(positionOf(numbered("02_03_game_letter_", t.gap + lengthOf(t.tile) - 1)));
        tq::dragBetween(player, from.x, from.y, 0.5f * (first.x + last.x), 0.5f * (first.y + last.y));
        player.frames(30);
    }
    auto* game = tq::scriptNamed<sc_02_minigame_02>("02_minigame_02");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return game->won == 1 && game->textAlpha >= 1.0f; }, 600,
                                 "the rows' text to fade in"))
        << player.error();
    keepShot("02_phrase_won");
    // Each row's text stands over the row's places, and the signs there are
    // gone: at the row's second place, where no letter stands, the board's
    // ground shows as it does just over the row.
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (int row = 0; row < 2; ++row)
    {
        const Ogre::Vector2 place = onScreen(positionOf(numbered("02_03_game_letter_", row * kRow + 1)));
        int letters = 0;
        for (int i = 0; i < kRow; ++i)
        {
            const std::string name = numbered(numbered("Row", row), i);
            if (!overlays.hasOverlayElement(name))
                continue;
            ++letters;
            const tq::ScreenCheck::Rect r = tq::ScreenCheck::textRect(overlays.getOverlayElement(name));
            EXPECT_NEAR(0.5f * (r.top + r.bottom), place.y, 0.015f)
                << name << " stands off its row of signs; see " << screenshot();
        }
        EXPECT_GT(letters, 10) << "row " << row;
        const float h = 0.004f;
        const Ogre::Vector3 sign = meanColourIn(place.x - h, place.y - h, place.x + h, place.y + h),
                            ground = meanColourIn(place.x - h, place.y - 0.07f - h, place.x + h, place.y - 0.07f + h);
        EXPECT_LT((sign - ground).length(), 25.0f)
            << "row " << row << "'s sign shows " << sign << " under the text, the board " << ground << "; see "
            << screenshot();
    }
    EXPECT_EQ(player.logFault(), "");
}
} // namespace
