// The hint panel on the headless engine: shown only once the interface
// enabled it, faded in and out over frames, reversed mid-fade, replaced in
// place, with the hint counter, and removed with its room.
#include "00/00_hint.h"
#include "ScriptFixture.h"
#include "TestSupport.h"

#include <Overlay/OgreTextAreaOverlayElement.h>

#include <gtest/gtest.h>

namespace test_00_hint
{
using tq::ScriptFixture;

// The overlay script gives the hint its overlay and the "HintComment" template that its text is
// made from; the last test of this file does without that template.
const char* const kOverlays = R"(
overlay __GameInterface/Hint
{
    zorder 500
}
template container Panel(HintComment)
{
    metrics_mode relative
}
)";

// alpha() checks each of these three border units against the font's alpha, so a fade that skips
// any piece of the panel fails there.
const char* const kBorders[] = {"interf/hint_border_center", "interf/hint_border_left", "interf/hint_border_right"};

class Hint : public ::testing::Test, public ScriptFixture
{
protected:
    void SetUp() override
    {
        overlayScript(kOverlays);
        for (const char* name : kBorders)
            material(name);
        material("Fonts/00_font_02");
        text(300, "Open the door");
        text(301, "Read the letter");
        // Texts 127 and 128 are the pieces of the counter: text 300 with 2 of 5 reads "Open the
        // door (2 of 5".
        text(127, " (");
        text(128, " of ");
        hint = engine->addObject("00_hint", "00_hint.sc");
        // This first frame runs the script's creation, which builds "HintBorder1" to "HintBorder3"
        // and "HintText"; the tests look for them right after it.
        engine->frame();
    }

    /// The alpha of every piece of the panel, checked to agree.
    static float alpha()
    {
        // The font's unit is taken as the reference; the borders and both text colours must match
        // it exactly.
        const float a = unit("Fonts/00_font_02")->getAlphaBlendMode().alphaArg2;
        for (const char* name : kBorders)
            EXPECT_FLOAT_EQ(unit(name)->getAlphaBlendMode().alphaArg2, a) << name;
        auto* text = static_cast<Ogre::TextAreaOverlayElement*>(element("HintText"));
        EXPECT_FLOAT_EQ(text->getColourTop().a, a);
        EXPECT_FLOAT_EQ(text->getColourBottom().a, a);
        return a;
    }
    static bool shown()
    {
        return overlay("__GameInterface/Hint")->isVisible();
    }

    CObject* hint = nullptr;
    tq::TempDir dir;
};

TEST_F(Hint, ShowsOnlyOnceEnabledAndFadesInAndOut)
{
    ASSERT_NE(element("HintText"), nullptr);
    EXPECT_EQ(element("HintText")->getParent()->getName(), "HintBorder1");
    EXPECT_FALSE(shown());
    EXPECT_EQ(alpha(), 0.0f);

    // Before the interface enables it a hint id is kept but not shown.
    engine->notify(hint, 300);
    engine->frames(10);
    EXPECT_FALSE(shown());
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_00_hint>(hint)->mHintId, 300);

    // Code 10000 is the interface's enabling; 301 then replaces the kept 300, which is why the
    // caption is the second text.
    engine->notify(hint, 10000);
    engine->notify(hint, 301);
    engine->frame(0.025f); // the requests
    engine->frame(0.025f); // the delay timer's pass
    EXPECT_TRUE(shown());
    EXPECT_EQ(caption("HintText"), "Read the letter");
    engine->frames(4, 0.025f);
    // The 0.3 is four fade steps of 0.075 each, that is three units of alpha a second at 25 ms a
    // frame.
    EXPECT_NEAR(alpha(), 0.3f, 1e-4f);
    engine->frames(20, 0.025f);
    EXPECT_EQ(alpha(), 1.0f);

    engine->notify(hint, 100);
    engine->frames(5, 0.025f);
    // The 0.7 is four steps of 0.075 below 1.0, one fewer than the five frames run.
    EXPECT_NEAR(alpha(), 0.7f, 1e-4f);
    EXPECT_TRUE(shown());
    engine->frames(20, 0.025f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(shown());
}

TEST_F(Hint, HidingMidFadeTurnsBackFromWhereItIsAndANewHintKeepsThePanelUp)
{
    engine->notify(hint, 10000);
    engine->notify(hint, 300);
    engine->frames(2, 0.025f);
    engine->frames(4, 0.025f);
    EXPECT_NEAR(alpha(), 0.3f, 1e-4f);
    engine->notify(hint, 100);
    engine->frame(0.025f);
    // 0.225 is 0.3 less a single step of 0.075: the fade-out starts from the alpha reached, not
    // from full.
    EXPECT_NEAR(alpha(), 0.225f, 1e-4f);
    engine->frames(5, 0.025f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(shown());

    engine->notify(hint, 300);
    engine->frames(30, 0.025f);
    EXPECT_EQ(alpha(), 1.0f);
    // A new hint while the panel is fully up changes the caption one frame later and never dims
    // the panel, as the loop below checks.
    engine->notify(hint, 301);
    engine->frame(0.025f);
    EXPECT_EQ(caption("HintText"), "Open the door");
    engine->frame(0.025f);
    EXPECT_EQ(caption("HintText"), "Read the letter");
    for (int i = 0; i < 5; ++i)
    {
        engine->frame(0.025f);
        EXPECT_EQ(alpha(), 1.0f);
    }
}

TEST_F(Hint, TheCounterFollowsTheTextUntilTheHintHides)
{
    // With both counter variables set, the caption gets " (" need " of " of after the hint's text.
    CVirtualScript::setVarI("hint_counter_need", 2);
    CVirtualScript::setVarI("hint_counter_of", 5);
    engine->notify(hint, 10000);
    engine->notify(hint, 300);
    engine->frames(2);
    EXPECT_EQ(caption("HintText"), "Open the door (2 of 5");
    engine->notify(hint, 100);
    engine->frame();
    // Hiding clears both counter variables, so the next hint's caption has no counter.
    EXPECT_EQ(CVirtualScript::getVarI("hint_counter_need"), 0);
    EXPECT_EQ(CVirtualScript::getVarI("hint_counter_of"), 0);
    engine->frames(30);
    engine->notify(hint, 301);
    engine->frames(2);
    EXPECT_EQ(caption("HintText"), "Read the letter");
}

TEST_F(Hint, DestroyRemovesThePanel)
{
    CMessage msg;
    msg.target = hint;
    msg.type = MSG_DESTROY;
    // Destroying goes through the message queue, so it needs the frame below before the elements
    // are gone.
    gApp.postMessage(msg);
    engine->frame();
    for (const char* name : {"HintBorder1", "HintBorder2", "HintBorder3", "HintText"})
        EXPECT_EQ(element(name), nullptr) << name;
}

// Data that gives the hint's text the plain template "TextArea" and no
// "HintComment": the text is made from it and shows the hint.
TEST(HintOnPlainTextTemplate, TheTextIsMadeFromIt)
{
    tq::TempDir dir;
    ScriptFixture fixture;
    // Only "TextArea" is given as a template here; the text is still made and parented to
    // "HintBorder1".
    ScriptFixture::overlayScript("template container Panel(TextArea)\n{\n    metrics_mode relative\n}\n");
    for (const char* name : kBorders)
        ScriptFixture::material(name);
    ScriptFixture::material("Fonts/00_font_02");
    ScriptFixture::text(300, "Open the door");
    CObject* hint = fixture.engine->addObject("00_hint", "00_hint.sc");
    fixture.engine->frame();
    ASSERT_NE(ScriptFixture::element("HintText"), nullptr);
    EXPECT_EQ(ScriptFixture::element("HintText")->getParent()->getName(), "HintBorder1");
    fixture.engine->notify(hint, 10000);
    fixture.engine->notify(hint, 300);
    fixture.engine->frames(2, 0.025f);
    EXPECT_TRUE(ScriptFixture::overlay("__GameInterface/Hint")->isVisible());
    EXPECT_EQ(ScriptFixture::caption("HintText"), "Open the door");
}
} // namespace test_00_hint
