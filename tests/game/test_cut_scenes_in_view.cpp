// The story's cut scenes that open the game and locations 3, 4 and 6, the
// first scenes of location 1, the butler's shot and the cabinet shut on him
// (location 3 opens with the camp and the hall), looked at cut by cut as
// the player sees them (CutScenesInView.h): every actor and prop each shows
// stands in the view and is seen, and each look's picture goes to
// build/screenshots/cutscenes/.
// The whole table of locations 1 to 6 is test_cut_scenes_in_view_all.cpp's.
#include "CutSceneTable.h"

namespace
{
class CutScenes : public tq::CutScenesInView
{
};

TEST_F(CutScenes, ThePrologueAndLocationOnesOpeningAndCraneShowTheirPeopleAndPropsAtEveryCut)
{
    playLocation(1, tq::rowsOf(tq::kCutScenesOfLocationOne, {"07_01_scene", "01_01_scene", "01_02_scene"}));
}

// The butler's shot follows in the same hall: the syringe stays on him as
// he falls; then the cabinet that the hero shuts on him, the two apart.
TEST_F(CutScenes, TheCampAndTheHallThatOpenLocationThreeAndTheButlersShotShowTheirPeopleAndPropsAtEveryCut)
{
    playLocation(3, tq::rowsOf(tq::kCutScenesOfLocationThree,
                               {"07_02_scene", "03_01_scene", "03_04_scene", "03_07_scene"}));
}
TEST_F(CutScenes, TheCampThatOpensLocationFourShowsItsPeopleAtEveryCut)
{
    playLocation(4, tq::rowsOf(tq::kCutScenesOfLocationFour, {"07_03_scene", "04_01_scene"}));
}

TEST_F(CutScenes, TheGalleryThatOpensLocationSixShowsTheArmedMenAtEveryCut)
{
    playLocation(6, tq::rowsOf(tq::kCutScenesOfLocationSix, {"06_01_scene"}));
}
} // namespace
