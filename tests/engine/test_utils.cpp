// Conversions between the game's 8-bit text and wide text.
#include "Log.h"
#include "Utils.h"

#include <gtest/gtest.h>

namespace
{
class Conversions : public ::testing::Test
{
protected:
    void SetUp() override { Log::captureBegin(); }
    void TearDown() override { Log::captureEnd(); }
};

TEST_F(Conversions, TextGoesBothWaysAndWhatDoesNotConvertIsLoggedWithTheText)
{
    // Text of the game's languages, one way and back.
    const std::string text = "Zur\xc3\xbc" "ck \xd0\x9d\xd0\xb0\xd0\xb7\xd0\xb0\xd0\xb4";
    const std::wstring wide = Utils::GetWStringFromString(text);
    EXPECT_EQ(wide, std::wstring(L"Zur\u00fcck \u041d\u0430\u0437\u0430\u0434"));
    EXPECT_EQ(Utils::GetStringFromWString(wide), text);
    EXPECT_EQ(Log::captured(), "");

    // Broken input gives an empty result and a log line that names it.
    EXPECT_EQ(Utils::GetWStringFromString("ab\xff" "c"), std::wstring());
    EXPECT_EQ(Log::captured(), "!!! ERROR: Utils::GetWStringFromString(): can't convert to std::wstring: ab\xff"
                               "c\n");
    Log::captureBegin();
    std::wstring broken = L"save ";
    broken += static_cast<wchar_t>(0xD800); // half of a surrogate pair
    broken += L"01";
    EXPECT_EQ(Utils::GetStringFromWString(broken), std::string());
    EXPECT_EQ(Log::captured(), "!!! ERROR: Utils::GetStringFromWString(): can't convert to std::wstring: save ?01\n");
}
} // namespace
