// The message base script: its constants, predicates and the two requests
// to the loader.
#include "00/00_msg.h"
#include "HeadlessEngine.h"
#include "ScriptRegistry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using tq::RecordingScript;

// Creates the script through the registry by name; the dynamic_cast gives null if that name builds
// some other type, so each caller asserts non-null before use, and the unique_ptr owns the result.
std::unique_ptr<sc_00_msg> makeMsg()
{
    CVirtualScript* script = createScriptByName("00_msg.sc");
    return std::unique_ptr<sc_00_msg>(dynamic_cast<sc_00_msg*>(script));
}

TEST(Msg00, ConstantsInOrder)
{
    auto msg = makeMsg();
    ASSERT_NE(msg, nullptr);
    const int values[] = {msg->mLoaderAnswer, msg->mStopCode,    msg->mCamCommonPlaneA, msg->mCamCommonPlaneB,
                          msg->mFadeAccelerate, msg->mFadeEnableAccel, msg->mLoaderFade1, msg->mLoaderFade3,
                          msg->mLoaderFade2,  msg->mLoaderFade4, msg->mNearPlaneMax,    msg->mNearPlaneMin,
                          msg->mLoaderAnswer2};
    // Matched by position with the members above; the fade codes come as 101, 103, 102, 104
    // because the members are listed as Fade1, Fade3, Fade2, Fade4.
    const int expected[] = {1100, 10000, 7770, 7771, 2222, 2223, 101, 103, 102, 104, 6700, 6100, 1101};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(values[i], expected[i]) << i;
}

TEST(Msg00, Predicates)
{
    auto msg = makeMsg();
    ASSERT_NE(msg, nullptr);
    struct Case
    {
        int code;
        bool commonPlane;
        bool nearPlane;
        bool nearPlaneOut;
    };
    // Edges of each range: common plane is only 7770 and 7771; near plane runs 6101 to 6699 with
    // 6100 and 6700 outside; near plane out is 6200 to 6299, so 6200 is true for both near-plane
    // predicates and 6300 only for the first.
    const Case cases[] = {
        {7769, false, false, false}, {7770, true, false, false}, {7771, true, false, false},
        {7772, false, false, false}, {6100, false, false, false}, {6101, false, true, false},
        {6199, false, true, false},  {6200, false, true, true},   {6299, false, true, true},
        {6300, false, true, false},  {6699, false, true, false},  {6700, false, false, false},
        {6001, false, false, false}, {0, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(msg->cameraIsCommonPlaneRotation(c.code), c.commonPlane);
        EXPECT_EQ(msg->cameraIsMoveNearPlane(c.code), c.nearPlane);
        EXPECT_EQ(msg->cameraIsNearPlaneOut(c.code), c.nearPlaneOut);
    }
}

TEST(Msg00, RequestsReachTheLoaderByName)
{
    tq::TempDir dir;
    tq::HeadlessEngine engine;
    engine.addRecorder("00_loader");
    CObject* room = engine.addObject("room", "00_msg.sc");
    engine.frame();
    RecordingScript::calls().clear();
    sc_00_msg* msg = tq::HeadlessEngine::scriptOf<sc_00_msg>(room);
    ASSERT_NE(msg, nullptr);
    msg->fadeAccelerateRequest();
    msg->fadeEnableAccelerate();
    engine.frame();
    // The recorder logs three entries per request, and accelerate (2222) must come before enable
    // (2223) because that is the order of the calls.
    EXPECT_EQ(RecordingScript::callsOf("00_loader"),
              (std::vector<std::string>{"ON_NOTIFY()", "ON_NOTIFY(2222)", "ON_NOTIFY(2222,0)", "ON_NOTIFY()",
                                        "ON_NOTIFY(2223)", "ON_NOTIFY(2223,0)"}));
}

TEST(Msg00, WithoutALoaderEachRequestWarnsOnce)
{
    tq::TempDir dir;
    tq::HeadlessEngine engine;
    CObject* room = engine.addObject("room", "00_msg.sc");
    engine.frame();
    engine.clearLog();
    sc_00_msg* msg = tq::HeadlessEngine::scriptOf<sc_00_msg>(room);
    ASSERT_NE(msg, nullptr);
    msg->fadeAccelerateRequest();
    msg->fadeEnableAccelerate();
    engine.frame();
    const std::string log = engine.log();
    const std::string warning = "\nWARNING: Can't find object [00_loader] by name!";
    const size_t first = log.find(warning);
    ASSERT_NE(first, std::string::npos);
    // Searching again from just past the first hit, then a third search that must fail, proves
    // exactly two warnings: one per request.
    const size_t second = log.find(warning, first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(log.find(warning, second + 1), std::string::npos);
    // With no loader found, neither request may reach the log as a message line.
    EXPECT_EQ(log.find("\nMessage 7"), std::string::npos);
}

TEST(Msg00, BoundAloneItIgnoresEveryMessage)
{
    tq::TempDir dir;
    tq::HeadlessEngine engine;
    CObject* node = engine.addObject("plain", "00_msg.sc");
    engine.click(node);
    engine.notify(node, 5);
    engine.frame();
    // A notify with code 5 on this lone object is logged with that code, so the script leaves it
    // unhandled.
    EXPECT_NE(engine.log().find("\nMessage 7 (5) in script 00_msg.sc"), std::string::npos);
}
} // namespace
