// The engine's services that scripts reach through the script API: objects by
// name, the clocks, the input layer, picking and quitting, on the headless
// engine.
#include "HeadlessEngine.h"
#include "Input.h"
#include "VirtualScript.h"

#include <gtest/gtest.h>

namespace
{
class ApiEngine : public ::testing::Test
{
protected:
    tq::HeadlessEngine engine;
};

TEST_F(ApiEngine, ObjectsByNameGiveTheObjectOrZeroWithOneWarning)
{
    CObject* door = engine.addObject("01_door");
    EXPECT_EQ(CVirtualScript::findObject("01_door"), door);
    EXPECT_EQ(CVirtualScript::findObjectHandle("01_door"), door->getHandle());

    engine.clearLog();
    EXPECT_EQ(CVirtualScript::findObject("01_window"), nullptr);
    EXPECT_EQ(CVirtualScript::findObject(""), nullptr);
    EXPECT_EQ(engine.log(), ""); // the object itself is asked for quietly
    EXPECT_EQ(CVirtualScript::findObjectHandle("01_window"), 0u);
    EXPECT_EQ(engine.log(), "\nWARNING: Can't find object [01_window] by name!");
}

TEST_F(ApiEngine, ClocksAdvanceByTheFrameAndStopWithTheGame)
{
    engine.frame();
    const uint32_t before = CVirtualScript::getGameClock();
    engine.frame(0.05f);
    EXPECT_EQ(CVirtualScript::getFrameMs(), 50);
    EXPECT_EQ(CVirtualScript::getGameClock(), before + 50u);

    EXPECT_TRUE(engine.frame());
    CVirtualScript::exitGame();
    EXPECT_FALSE(engine.frame());
    gApp.mQuit = false;
}

TEST_F(ApiEngine, ScriptsReadTheInputLayerAndSetThePickMask)
{
    EXPECT_EQ(CVirtualScript::getInput(), nullptr); // headless: no input layer

    gApp.mInput = new CInput(nullptr, -1, "");
    gApp.mInput->handlePress(0);
    gApp.mInput->handleKeyPressed(1);
    const CInputState* input = CVirtualScript::getInput();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->mLeftDown);
    EXPECT_FALSE(input->mRightDown);
    EXPECT_EQ(input->mKeyDown[1], 1); // Escape
    EXPECT_EQ(input->mCursorX, 0.5f);
    delete gApp.mInput;
    gApp.mInput = nullptr;

    CVirtualScript::setPickMask(2);
    EXPECT_EQ(gApp.mPickMask, 2u);
    CVirtualScript::setPickMask(1);
    EXPECT_EQ(gApp.mPickMask, 1u);
}
} // namespace
