// The piece "03_03_game_part_left.sc" on the headless engine: the codes its
// puzzle hears for one full click, the pointer coming and going.
#include "PieceFixture.h"

#include <gtest/gtest.h>

TEST(Piece, ReportsOnlyTheReleaseAsALeftPart)
{
    tq::PieceRun run("03_03_game_part_left.sc", "03_03_game_part_left_03", "03_minigame_31");
    EXPECT_EQ(run.fullClick(), (tq::Calls{"30003,0"}));
}
