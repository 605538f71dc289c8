// The media that the dialogs and the voice cache of location 6 reach for are
// in the built game: the voice of every line the dialog player loads when the
// temple starts, the sounds it borrows from earlier locations, and the camera
// flights that two of its dialogs start.  A missing one logs an
// error at the location's load or leaves the camera standing mid-dialog.
#include "02/02_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::string media(const std::string& file)
{
    return std::string(TQ_GAME_DIR) + "/media/" + file;
}

TEST(DialogsMedia, EveryVoiceOfTheTempleIsInTheGame)
{
    const std::vector<int>& voices = dialogVoices(6);
    ASSERT_FALSE(voices.empty());
    std::vector<int> missing;
    for (int id : voices)
        if (!std::filesystem::exists(media(std::to_string(id) + ".ogg")))
            missing.push_back(id);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST(DialogsMedia, TheSoundsTheTempleBorrowsAreInTheGame)
{
    // The voice cache of location 6 loads these from locations 1 to 5.
    for (const char* sound : {"01_21.ogg", "02_19.ogg", "03_43.ogg", "04_04.ogg", "05_15.ogg", "05_16.ogg"})
        EXPECT_TRUE(std::filesystem::exists(media(sound))) << sound;
}

TEST(DialogsMedia, TheTemplesDialogFlightsHaveTheirCameraAnimations)
{
    // Dialogs 6052 and 6053 fly the camera along flights 3 and 4 of location 6.
    for (const char* flight : {"00_anim_cam_06_03.skeleton", "00_anim_cam_06_04.skeleton"})
        EXPECT_TRUE(std::filesystem::exists(media(flight))) << flight;
}
} // namespace
