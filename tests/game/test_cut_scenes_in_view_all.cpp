// Every cut scene of locations 1 to 6 that the table holds, and of the
// story's frame that they play, looked at cut by cut (CutScenesInView.h), each location from
// its arrival: the ones its plan plays as it opens, then the others one
// after another, started as the plan starts them.  The pictures go to
// build/screenshots/cutscenes/<scene>_<nn>.png.
// ctest: long
#include "CutSceneTable.h"

namespace
{
class AllCutScenes : public tq::CutScenesInView
{
};

TEST_F(AllCutScenes, OfLocationOneAndThePrologueShowTheirPeopleAndPropsAtEveryCut)
{
    playLocation(1, tq::kCutScenesOfLocationOne);
}

TEST_F(AllCutScenes, OfLocationTwoShowTheirPeopleAndPropsAtEveryCut)
{
    playLocation(2, tq::kCutScenesOfLocationTwo);
}

TEST_F(AllCutScenes, OfLocationThreeAndTheCampShowTheirPeopleAndPropsAtEveryCut)
{
    playLocation(3, tq::kCutScenesOfLocationThree);
}
TEST_F(AllCutScenes, OfLocationFourAndTheCampShowTheirPeopleAtEveryCut)
{
    playLocation(4, tq::kCutScenesOfLocationFour);
}

TEST_F(AllCutScenes, OfLocationFiveAndTheIslandShowTheirPeopleAtEveryCut)
{
    playLocation(5, tq::kCutScenesOfLocationFive);
}

TEST_F(AllCutScenes, OfLocationSixTheVaultAndTheLastShotShowTheirPeopleAtEveryCut)
{
    playLocation(6, tq::kCutScenesOfLocationSix);
}
} // namespace
