// The bronze knights' pillars of location 4 on the real game under Xvfb, as
// the player reads them: each pillar's number plate shows the number that
// its drum must show, each drum its own number, and a press on a pillar's
// hot spot turns the drum on to the next number, past 7 round to 0.  The
// digits are read off the window dot by dot (LocationRooms::digitShown).
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "steps/StepKinds.h"


namespace
{
using tq::numberedName;

std::string drumVar(int index)
{
    return "4_19_variable_" + std::to_string(index);
}

class PillarNumbers : public tq::LocationRooms
{
protected:
    /// The number plate's number cell (sub-mesh 1 of its row of two cubes)
    /// and the middle half of the drum's front, both facing -Y.
    const Face kPlate = {Ogre::Vector3(0.0f, -0.5f, 0.5f), Ogre::Vector3(1.0f, -0.5f, 0.5f),
                         Ogre::Vector3(1.0f, -0.5f, -0.5f), Ogre::Vector3(0.0f, -0.5f, -0.5f)};
    const Face kDrum = {Ogre::Vector3(-0.28f, -0.56f, -0.04f), Ogre::Vector3(0.28f, -0.56f, -0.04f),
                        Ogre::Vector3(0.28f, -0.56f, -0.16f), Ogre::Vector3(-0.28f, -0.56f, -0.16f)};

    /// What a person standing before pillar n (1 to 6) reads on its plate
    /// and its drum.
    std::pair<int, int> readPillar(int n, std::string& why)
    {
        const Ogre::Vector3 pillar = positionOf(numberedName("04_02_stolb_", n));
        lookAt(pillar + Ogre::Vector3(0, -220, 10), pillar + Ogre::Vector3(0, 0, 8));
        player.frames(2);
        const int plate = digitShown(numberedName("04_02_nomer_", n), kPlate, why);
        const int drum = digitShown(numberedName("04_02_stolb_", n), kDrum, why);
        keepShot("04_pillar_" + std::to_string(n));
        lookBack();
        return {plate, drum};
    }
};

TEST_F(PillarNumbers, PlatesShowTheirTargetsAndDrumsTurnOnToTheNextNumber)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    ASSERT_TRUE(cutToCamera(2, 7)) << player.error();
    keepShot("04_pillars_camera_7");
    // From the pillars' camera each pillar's sign stands out against what
    // lies beside the pillar behind it (the wall, or the gate the pillars
    // open): a sign of the gate's own colour would melt into it.
    for (int n = 1; n <= 6; ++n)
    {
        const Ogre::Vector3 sign = positionOf(numberedName("04_02_znaki_", n));
        const Ogre::Vector3 beside = positionOf(numberedName("04_02_stolb_", n)) + Ogre::Vector3(25.0f, 0.0f, 0.0f);
        const Ogre::Vector2 s = onScreen(sign), b = onScreen(Ogre::Vector3(beside.x, beside.y, sign.z));
        const float half = 0.004f;
        const Ogre::Vector3 signColour = meanColourIn(s.x - half, s.y - half, s.x + half, s.y + half);
        const Ogre::Vector3 behind = meanColourIn(b.x - half, b.y - half, b.x + half, b.y + half);
        EXPECT_GT((signColour - behind).length(), 90.0f)
            << "pillar " << n << "'s sign " << signColour << " against " << behind << " beside it; see " << screenshot();
    }
    for (int n = 1; n <= 6; ++n)
    {
        std::string why;
        EXPECT_EQ(readPillar(n, why), std::make_pair(tq::GamePlayer::var(drumVar(n - 1)), 0))
            << "pillar " << n << ": " << why << "; see " << screenshot();
    }

    // The gate's task asks for the puzzle; the first pillar's drum is
    // turned three times, the second's nine, round past 7, each press as
    // the pillar's hot spot reports it.
    CVirtualScript::sendNotifyByName("04_02_az_exit_to_03_mg", 100, 0);
    for (const auto& [pillar, presses] : {std::make_pair(1, 3), std::make_pair(2, 9)})
        for (int press = 0; press < presses; ++press)
        {
            CVirtualScript::sendNotifyByName("04_02_az_exit_to_03_mg", 30000 + pillar - 1, 0);
            player.frames(75); // a turn takes a second
        }
    EXPECT_EQ(tq::GamePlayer::var(drumVar(6)), 3);
    EXPECT_EQ(tq::GamePlayer::var(drumVar(7)), 1);
    for (const auto& [pillar, shown] : {std::make_pair(1, 3), std::make_pair(2, 1), std::make_pair(3, 0)})
    {
        std::string why;
        EXPECT_EQ(readPillar(pillar, why).second, shown) << "pillar " << pillar << ": " << why << "; see "
                                                         << screenshot();
    }
    EXPECT_EQ(faults(), "");
}
} // namespace
