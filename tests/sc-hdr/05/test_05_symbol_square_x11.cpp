// Location 5's symbol square on the real game under Xvfb, as the player
// reads it: the clues that the puzzle gives and the boxes that the player
// set read apart (a given box's face is dark, a set box's light), and every
// box on the board shows the symbol of the palette box it stands for, the
// four palette symbols each unlike the others; the pointer on a box sets a
// frame round it that stands out from a light cell and the dark board alike,
// and leaves its symbol to read; taken off, the frame fades into the
// ground.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include "05/05_minigame_10.h"

#include <cmath>

namespace
{
class SymbolSquare : public tq::PlayedMiniGame
{
protected:
    static float brightness(const Ogre::Vector3& c) { return (c.x + c.y + c.z) / 3.0f; }
    static std::string var(int i) { return "5_10_variable_" + std::to_string(i); }
};

TEST_F(SymbolSquare, GivenAndSetBoxesReadApartAndEachShowsItsSymbol)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    // Two boxes of the player's on empty cells of the dealt puzzle, as a
    // saved game holds them: the game lays them out at its start.
    std::vector<int> cellTaken(16, 0);
    for (int box = 0; box < 17; ++box)
        if (tq::GamePlayer::var(var(box)) >= 0)
            cellTaken[static_cast<size_t>(tq::GamePlayer::var(var(box)) % 100)] = 1;
    int placed = 0;
    for (int box = 0, cell = 0; box < 17 && placed < 2; ++box)
    {
        if (tq::GamePlayer::var(var(box)) >= 0)
            continue;
        while (cell < 16 && cellTaken[static_cast<size_t>(cell)])
            ++cell;
        ASSERT_LT(cell, 16) << "the dealt puzzle leaves no cell empty";
        CVirtualScript::setVarI(var(box), cell);
        CVirtualScript::setVarI(var(17 + box), placed * 2 + 1);
        cellTaken[static_cast<size_t>(cell)] = 1;
        ++placed;
    }
    ASSERT_NO_FATAL_FAILURE(startMiniGameShowing(1010, "05_06_game_box_00", "05_symbol_square"));

    // The palette's symbols, read in the middle of each box.
    std::vector<Ogre::Vector3> symbols;
    for (int s = 0; s < 4; ++s)
        symbols.push_back(faceColour(numbered("05_06_game_box_", s), 0.0f, 0.0f));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT((symbols[static_cast<size_t>(a)] - symbols[static_cast<size_t>(b)]).length(), 0.3f)
                << "palette symbols " << a << " and " << b << " look alike; see " << screenshot();

    float darkestSet = 1.0f, lightestGiven = 0.0f;
    int given = 0, set = 0;
    for (int box = 0; box < 17; ++box)
    {
        const int entry = tq::GamePlayer::var(var(box));
        if (entry < 0)
            continue;
        const std::string name = numbered("05_06_game_boxm_", box);
        ASSERT_TRUE(shown(name)) << name << " stands on cell " << entry % 100 << " but is not drawn";
        // The face beside the symbol, near a corner.
        const float face = brightness(faceColour(name, 0.38f, 0.38f));
        if (entry >= 100)
            ++given, lightestGiven = std::max(lightestGiven, face);
        else
            ++set, darkestSet = std::min(darkestSet, face);
        // The symbol: nearest in colour to its own palette box.
        const Ogre::Vector3 middle = faceColour(name, 0.0f, 0.0f);
        int nearest = -1;
        for (int s = 0; s < 4; ++s)
            if (nearest < 0 || (middle - symbols[static_cast<size_t>(s)]).length() <
                                   (middle - symbols[static_cast<size_t>(nearest)]).length())
                nearest = s;
        EXPECT_EQ(nearest, tq::GamePlayer::var(var(17 + box)) % 10) << name << "; see " << screenshot();
    }
    // The pointer on a palette box, on the dark board, and on a set box of
    // the board, on its light cell: the frame comes up round it and stands
    // out from either ground, and its symbol reads as before.  Just outside
    // the box's edge lie the frame's inner line and its band; one of them
    // parts from the ground under it by far, whether that is light or dark.
    std::vector<std::string> hovered = {numbered("05_06_game_box_", 1)};
    for (int box = 0; box < 17 && hovered.size() < 2; ++box)
        if (tq::GamePlayer::var(var(box)) >= 0 && tq::GamePlayer::var(var(box)) < 100)
            hovered.push_back(numbered("05_06_game_boxm_", box));
    const float kOutside[2] = {0.53f, 0.62f};
    for (const std::string& name : hovered)
    {
        const Ogre::Vector3 middle = faceColour(name, 0.0f, 0.0f);
        float ground[2];
        for (int i = 0; i < 2; ++i)
            ground[i] = brightness(faceColour(name, 0.0f, kOutside[i]));
        float x = 0.0f, y = 0.0f;
        std::string why;
        ASSERT_TRUE(player.objectPoint(name, x, y, why)) << why;
        player.moveTo(x, y);
        player.frames(24);
        keepShot("05_symbol_square_pointer_on_" + name);
        float apart = 0.0f;
        for (int i = 0; i < 2; ++i)
            apart = std::max(apart, std::fabs(brightness(faceColour(name, 0.0f, kOutside[i])) - ground[i]));
        EXPECT_GT(apart, 0.35f) << "the frame round " << name << " under the pointer hardly parts from the ground ("
                                << ground[0] << ", " << ground[1] << "); see " << screenshot();
        EXPECT_LT((faceColour(name, 0.0f, 0.0f) - middle).length(), 0.1f)
            << name << "'s symbol reads " << faceColour(name, 0.0f, 0.0f) << " under the pointer, " << middle
            << " without it; see " << screenshot();

        // The pointer taken off to the board's empty right end: the frame
        // fades into the ground, halfway between how it stood and the
        // ground as it dims, never darker than both (a dark ring).
        float lit[2];
        for (int i = 0; i < 2; ++i)
            lit[i] = brightness(faceColour(name, 0.0f, kOutside[i]));
        sc_05_minigame_10* game = tq::scriptNamed<sc_05_minigame_10>("05_minigame_10");
        ASSERT_NE(game, nullptr);
        player.moveTo(0.82f, 0.55f);
        ASSERT_TRUE(player.waitUntil([&] { return game->marker.brightness < 0.6f; }, 120, "the frame to dim"))
            << player.error();
        keepShot("05_symbol_square_pointer_off_" + name);
        for (int i = 0; i < 2; ++i)
        {
            const float dimming = brightness(faceColour(name, 0.0f, kOutside[i]));
            EXPECT_GT(dimming, std::min(lit[i], ground[i]) - 0.08f)
                << "the frame round " << name << " goes dark as it fades (" << dimming << ", lit " << lit[i]
                << ", ground " << ground[i] << "); see " << screenshot();
            EXPECT_LT(dimming, std::max(lit[i], ground[i]) + 0.08f) << "see " << screenshot();
        }
    }
    EXPECT_GT(given, 0);
    EXPECT_EQ(set, 2);
    EXPECT_GT(darkestSet - lightestGiven, 0.3f)
        << "the lightest given box's face reads " << lightestGiven << ", the darkest set one's " << darkestSet
        << "; see " << screenshot();
    EXPECT_EQ(player.logFault(), "");
}
} // namespace
