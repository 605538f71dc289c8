// The media that the dialogs and the voice cache of location 6 reach for are
// in the built game: the voice of every line the dialog player loads when the
// temple starts, the sounds it borrows from earlier locations, and the camera
// flights that two of its dialogs start.  A missing one logs an
// error at the location's load or leaves the camera standing mid-dialog.
// Each voice lasts while its line is read: the dialog player moves on when
// the voice ends.
#include "02/02_dialogs.h"
#include "SfxCore.h"

#include "../../../tools/common/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string media(const std::string& file)
{
    return std::string(TQ_GAME_DIR) + "/media/" + file;
}

/// How long a voice of the built game lasts, in milliseconds; -1 when it
/// cannot be read.
int voiceLength(int id)
{
    std::ifstream in(media(std::to_string(id) + ".ogg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return CSfxCore::decodeOggLength(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

/// The line of a text id in location 6's texts table, empty when none.
std::string templeLine(int id)
{
    Texts::Table table;
    Texts::readTable(std::string(TQ_TEST_SOURCE_DIR) + "/../data/texts/06.txt", table,
                     [](const std::string&, const std::string&) {});
    for (const auto& entry : table)
        if (entry.first == id)
            return entry.second;
    return std::string();
}

int wordsOf(const std::string& line)
{
    std::istringstream words(line);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

TEST(DialogsMedia, EveryVoiceOfTheTempleLastsWhileItsLineIsRead)
{
    // Three words a second: a voice of two seconds took a line of twelve
    // words off the screen before it could be read.
    std::vector<std::string> tooShort;
    for (int id : dialogVoices(6))
    {
        const int words = wordsOf(templeLine(id));
        if (words > 0 && voiceLength(id) < words * 1000 / 3)
            tooShort.push_back(std::to_string(id) + ": " + std::to_string(voiceLength(id)) + " ms for " +
                             std::to_string(words) + " words");
    }
    EXPECT_TRUE(tooShort.empty()) << ::testing::PrintToString(tooShort);

    // The statue hall's pictures hang before the view for one line each and
    // fade in from white over two seconds (06_03_scene): each line lasts a
    // second more, so that the picture is seen whole.
    for (int id : {60932, 60933, 60934, 60937, 60943})
        EXPECT_GE(voiceLength(id), 3000) << id << ": the picture of the line is still white as it goes";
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
