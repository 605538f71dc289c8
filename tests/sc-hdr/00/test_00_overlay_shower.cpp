// The document overlay: the two fades through the fader, the overlays shown
// at the black moment with their texts, places and rotation, the journal's
// picture, closing on a new press, the unfolding sheet, and the bound on
// the entries.
#include "00/00_fader_codes.h"
#include "00/00_overlay_shower.h"
#include "HeadlessEngine.h"
#include "SpyNotes.h"
#include "Input.h"
#include "TestSupport.h"

#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace test_00_overlay_shower
{
using tq::RecordingScript;
using tq::Calls;
using tq::note;
using tq::notes;


// Looks an element up by the name SetUp gave it, so a test can read back the place, visibility or
// text the script gave that element.
Ogre::OverlayElement* element(const char* name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

// Tests use the result at once without a null check, so only the two overlays created in SetUp,
// "Paper" and "Stamp", may be passed.
Ogre::Overlay* overlay(const char* name)
{
    return Ogre::OverlayManager::getSingleton().getByName(name);
}

// Each test builds the same two overlays and three variables, then calls build() with the
// document's parameters; the recorders it adds catch every note the script sends, so a test can
// check who was told what and in which order.
class OverlayShower : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // press() needs a live input to set mLeftDown on; TearDown deletes it and clears the
        // pointer, so each test owns its own input.
        gApp.mInput = new CInput(nullptr, -1, std::string());
        // "Paper": a frame with a text and a note; "Stamp": a bare overlay.
        Ogre::OverlayManager& manager = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* paper = manager.create("Paper");
        auto* frame = static_cast<Ogre::OverlayContainer*>(manager.createOverlayElement("Panel", "PaperFrame"));
        auto* text = manager.createOverlayElement("TextArea", "PaperText");
        auto* remark = manager.createOverlayElement("TextArea", "PaperNote");
        // The note is placed at 0.7, 0.8 beforehand, so a test can tell whether the script moved
        // it.
        remark->setPosition(0.7f, 0.8f);
        frame->addChild(text);
        frame->addChild(remark);
        paper->add2D(frame);
        Ogre::Overlay* stamp = manager.create("Stamp");
        stamp->add2D(static_cast<Ogre::OverlayContainer*>(manager.createOverlayElement("Panel", "StampFrame")));
        CVirtualScript::setVarI("cur_room", 3);
        CVirtualScript::setVarI("cur_cam", 2);
        // var_00 names this variable, so 12 is the value that appears both in PaperText's caption
        // and in the logged "shower <12>" line.
        CVirtualScript::setVarI("coins", 12);
    }
    void TearDown() override
    {
        delete gApp.mInput;
        gApp.mInput = nullptr;
    }

    /// The spies and the document object with its parameters.
    void build(const std::map<std::string, std::string>& params, bool withFader = true)
    {
        // Leaving the fader out lets a test reach the script's path without a fade.
        if (withFader)
            fader = engine.addRecorder("00_fader");
        engine.addRecorder("01_cam_move");
        engine.addRecorder("journal");
        engine.addRecorder("00_game_interface");
        // The requester sends the show request, and it is the one told with kShow once the
        // document has closed.
        requester = engine.addRecorder("requester");
        doc = engine.addObject("doc", "00_overlay_shower.sc");
        doc->mParams = params;
        // One frame lets the script read mParams as it is created; clearing the calls and the log
        // afterwards means tests see only what follows.
        engine.frame();
        script = tq::HeadlessEngine::scriptOf<sc_00_overlay_shower>(doc);
        RecordingScript::calls().clear();
        engine.clearLog();
    }

    void send(int code, CObject* sender)
    {
        engine.notify(doc, code, sender);
        // Two frames give the script time to act on the note before the test checks.
        engine.frames(2);
    }

    // A full click, down for one frame and up for the next: a button that was already down when
    // the document opened does not close it.
    void press()
    {
        gApp.mInput->mLeftDown = true;
        engine.frame(0.1f);
        gApp.mInput->mLeftDown = false;
        engine.frame(0.1f);
    }

    tq::TempDir dir;
    tq::HeadlessEngine engine;
    tq::OverlayScope overlays;
    CObject* fader = nullptr;
    CObject* requester = nullptr;
    CObject* doc = nullptr;
    sc_00_overlay_shower* script = nullptr;
};

// Three entries: 00 binds PaperText to coins with a place and a character height, 01 is the bare
// Stamp turned 90 degrees, and 02 gives PaperNote an x of 0.
const std::map<std::string, std::string> kPaper = {
    {"over_00", "Paper"},       {"cont_00", "PaperFrame"}, {"inner_00", "PaperText"}, {"var_00", "coins"},
    {"pos_00_x", "0.2"},        {"pos_00_y", "0.3"},       {"char_00_height", "0.05"}, {"over_01", "Stamp"},
    {"rot_01", "90"},           {"over_02", "Paper"},      {"cont_02", "PaperFrame"}, {"inner_02", "PaperNote"},
    {"pos_02_x", "0"},          {"pos_02_y", "0.5"},
};

TEST_F(OverlayShower, ShowsAtTheFirstBlackAndClosesOnANewPress)
{
    build(kPaper);
    // The count comes from the over_NN keys: 00, 01 and 02 give 3.
    EXPECT_EQ(script->count, 3);
    EXPECT_FALSE(overlay("Paper")->isVisible());

    send(sc_00_overlay_shower::kShow, requester);
    // The request only asks the fader to darken, with the document as sender; nothing is shown
    // until the fader reports the screen is covered.
    EXPECT_EQ(notes("00_fader"), Calls{note(5302, doc)});
    EXPECT_FALSE(overlay("Paper")->isVisible());

    send(FaderCode::kCovered, fader);
    EXPECT_TRUE(overlay("Paper")->isVisible());
    EXPECT_TRUE(overlay("Stamp")->isVisible());
    EXPECT_TRUE(element("PaperText")->isVisible());
    String caption;
    CVirtualScript::overlayGetCaption("Paper", "PaperFrame", "PaperText", caption);
    EXPECT_EQ(caption, "12");
    EXPECT_NE(engine.log().find("\nshower <12> 3"), std::string::npos);
    EXPECT_FLOAT_EQ(element("PaperText")->getLeft(), 0.2f);
    EXPECT_FLOAT_EQ(element("PaperText")->getTop(), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<Ogre::TextAreaOverlayElement*>(element("PaperText"))->getCharHeight(), 0.05f);
    EXPECT_NEAR(overlay("Stamp")->getRotate().valueDegrees(), 90.0f, 0.01f);
    // An x of 0 leaves the note where the overlay put it.
    EXPECT_FLOAT_EQ(element("PaperNote")->getLeft(), 0.7f);
    EXPECT_FLOAT_EQ(element("PaperNote")->getTop(), 0.8f);
    // At the black moment the camera mover is sent 601, and the journal is still told nothing.
    EXPECT_EQ(notes("01_cam_move"), Calls{note(601, nullptr)});
    EXPECT_TRUE(notes("journal").empty());

    // The player still holds the button that opened the document.
    gApp.mInput->mLeftDown = true;
    // The fader's 5302 ends the first fade; only then is the journal sent 2000.
    send(5302, fader);
    EXPECT_EQ(notes("journal"), Calls{note(2000, nullptr)});
    engine.frames(5, 0.1f);
    gApp.mInput->mLeftDown = false;
    engine.frames(2, 0.1f);
    // Holding the button through the open and then letting go is not a new press, so no closing
    // fade starts.
    EXPECT_EQ(notes("00_fader").size(), 1u);

    press();
    EXPECT_EQ(notes("00_fader"), (Calls{note(5302, doc), note(5302, doc)}));
    EXPECT_EQ(notes("00_game_interface"), Calls{note(800, nullptr)});
    EXPECT_TRUE(overlay("Paper")->isVisible());
    // A press while the closing fade runs starts no third fade.
    press();
    EXPECT_EQ(notes("00_fader").size(), 2u);

    send(FaderCode::kCovered, fader);
    EXPECT_FALSE(overlay("Paper")->isVisible());
    EXPECT_FALSE(overlay("Stamp")->isVisible());
    // Hiding at the second black moment sends 600 to the camera mover, after the 601 sent on
    // showing.
    EXPECT_EQ(notes("01_cam_move"), (Calls{note(601, nullptr), note(600, nullptr)}));
    EXPECT_TRUE(notes("requester").empty());
    // The requester is answered only when the closing fade has ended, and the phase returns to 0
    // for the next request.
    send(5302, fader);
    EXPECT_EQ(notes("requester"), Calls{note(sc_00_overlay_shower::kShow, doc)});
    EXPECT_EQ(script->phase, 0);
}

TEST_F(OverlayShower, WithoutAFaderTheDocumentComesAndGoesWithAWarning)
{
    build(kPaper, false);
    send(sc_00_overlay_shower::kShow, requester);
    EXPECT_NE(engine.log().find("\nWARNING: 00_overlay_shower: no 00_fader, the document changes without a fade"),
              std::string::npos);
    EXPECT_TRUE(overlay("Paper")->isVisible());
    // With no fader the document opens at once and phase 2 is reached in the same send.
    EXPECT_EQ(script->phase, 2);
    EXPECT_EQ(notes("journal"), Calls{note(2000, nullptr)});
    engine.frames(2, 0.1f);
    press();
    EXPECT_FALSE(overlay("Paper")->isVisible());
    EXPECT_EQ(notes("00_game_interface"), Calls{note(800, nullptr)});
    EXPECT_EQ(notes("requester"), Calls{note(sc_00_overlay_shower::kShow, doc)});
    EXPECT_EQ(script->phase, 0);
}

TEST_F(OverlayShower, ASecondRequestWhileOpenIsRefused)
{
    build(kPaper);
    CObject* other = engine.addRecorder("other");
    engine.frame();
    send(sc_00_overlay_shower::kShow, requester);
    send(FaderCode::kCovered, fader);
    send(5302, fader);
    // While the document is open the second requester's kShow starts no fade, and that requester
    // is never answered.
    send(sc_00_overlay_shower::kShow, other);
    EXPECT_EQ(notes("00_fader").size(), 1u);
    press();
    send(FaderCode::kCovered, fader);
    send(5302, fader);
    EXPECT_EQ(notes("requester"), Calls{note(sc_00_overlay_shower::kShow, doc)});
    EXPECT_TRUE(notes("other").empty());
}

TEST_F(OverlayShower, UnfoldingSheetHoldsTheDocumentForOneSecond)
{
    // The sheet named 03_doc2_fail must exist before build, since with super_effect set the script
    // scales its node while the document unfolds.
    CObject* sheet = engine.addObject("03_doc2_fail");
    build({{"over_00", "Stamp"}, {"super_effect", "1"}});
    send(sc_00_overlay_shower::kShow, requester);
    send(FaderCode::kCovered, fader);
    send(5302, fader);
    EXPECT_TRUE(notes("journal").empty());

    engine.frames(2, 0.1f);
    // The y scale follows cubeFunc of the running time t while x stays 1; the journal is told only
    // after the unfolding steps are done.
    EXPECT_GT(script->t, 0.3f);
    EXPECT_NEAR(sheet->getNode()->getScale().y, sc_00_overlay_shower::cubeFunc(script->t), 1e-4f);
    EXPECT_EQ(sheet->getNode()->getScale().x, 1.0f);
    // A press during the unfolding starts no closing fade; after eight more frames of 0.1 s, step
    // has reached 2 and the journal has been told, so the next press counts.
    press();
    EXPECT_EQ(notes("00_fader").size(), 1u);
    engine.frames(8, 0.1f);
    EXPECT_GE(script->step, 2);
    EXPECT_EQ(notes("journal"), Calls{note(2000, nullptr)});
    press();
    EXPECT_EQ(notes("00_fader").size(), 2u);
}

TEST_F(OverlayShower, AVariableOfABareOverlayIsLogged)
{
    // A variable named for an entry without an element has no text to go
    // into, but its value is logged as for any other entry with a variable.
    build({{"over_00", "Stamp"}, {"var_00", "coins"}});
    send(sc_00_overlay_shower::kShow, requester);
    // Clearing the log here leaves only what the kCovered note writes, so the match cannot come
    // from creation or the request.
    engine.clearLog();
    send(FaderCode::kCovered, fader);
    EXPECT_TRUE(overlay("Stamp")->isVisible());
    EXPECT_NE(engine.log().find("\nshower <12> 1"), std::string::npos);
}

TEST_F(OverlayShower, KeepsTenEntriesAndWarnsAboutTheRest)
{
    std::map<std::string, std::string> params;
    // Keys over_00 to over_09 and then over_10 and over_11: twelve entries, two past the bound.
    for (int i = 0; i < 12; ++i)
        params[(i < 10 ? "over_0" : "over_") + std::to_string(i)] = "Stamp";
    // The fixture's document gets no parameters, so its count stays 0 and the warning can only
    // come from doc2.
    build({});
    doc = engine.addObject("doc2", "00_overlay_shower.sc");
    doc->mParams = params;
    // This frame creates doc2's script, which reads the twelve keys, keeps ten and logs the
    // warning.
    engine.frame();
    auto* many = tq::HeadlessEngine::scriptOf<sc_00_overlay_shower>(doc);
    EXPECT_EQ(many->count, 10);
    EXPECT_NE(engine.log().find("more than 10 overlays"), std::string::npos);
    EXPECT_EQ(script->count, 0);
}
} // namespace test_00_overlay_shower
