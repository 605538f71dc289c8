// The message queue on the headless engine: dispatch order of the handler
// slots, what is handled in which frame, the engine's load and unload
// records, destroyed targets, bounded names, "scripts.log" and the camera
// mover's immediate notifications.
#include "HeadlessEngine.h"
#include "LoadProgress.h"
#include "Log.h"
#include "TestSupport.h"

#include <OgreException.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace
{
using tq::RecordingScript;
typedef std::vector<std::string> Calls;

class Queue : public ::testing::Test
{
protected:
    // Writes an empty scene root under each room name, so loading any of these rooms adds no
    // objects. The ASSERT stops the test if a write fails.
    void SetUp() override
    {
        // The rooms the tests load: a room that is not there ends the run.
        for (const char* room : {"next.scene", "room.scene", "x.scene", "y.scene"})
            ASSERT_TRUE(tq::writeFile(dir.file(room), "<scene formatVersion=\"0.2.0\"/>"));
    }

    // Declared before engine, so the directory is built before the engine and removed after it.
    // The rooms written in SetUp and the scripts.log checked below both live here.
    tq::TempDir dir;
    tq::HeadlessEngine engine;

    // Builds a message with two word parameters and queues it. Nothing is delivered until the next
    // engine.frame(). With the default null sender, a notify arrives with 0 as the sender handle,
    // as the expected "ON_NOTIFY(2,0)" shows.
    static void post(CObject* target, int type, int p1 = 0, int p2 = 0, CObject* sender = nullptr)
    {
        CMessage msg;
        msg.target = target;
        msg.sender = sender;
        msg.type = type;
        msg.setWord(0, p1);
        msg.setWord(1, p2);
        gApp.postMessage(msg);
    }
};

// A recorder whose notify handler runs an action of the test.
class ActingScript : public RecordingScript
{
public:
    // The action is moved into the script, and the script keeps it for as long as it stays bound.
    ActingScript(const std::string& label, std::function<void(int)> action)
        : RecordingScript(label), mAction(std::move(action))
    {
    }
    // Records the call before running the action. The call therefore shows in the recorder even
    // when the action throws or posts further messages.
    void ON_NOTIFY(int code) override
    {
        RecordingScript::ON_NOTIFY(code);
        mAction(code);
    }

private:
    // Called with each notify code. Tests capture locals in it, so anything captured by reference
    // must outlive the frames that deliver to this script.
    std::function<void(int)> mAction;
};

// Each message type reaches its slots in a fixed order: the bare form first, then the forms with
// parameters. Types 11, 14 and -1 reach no slot at all.
TEST_F(Queue, EveryTypeReachesItsSlotsWithTheBareFormFirst)
{
    struct Case
    {
        int type;
        Calls calls;
    };
    // A time message takes its value from word 1, so 105 is set there. Clicks carry three reals.
    // Every other type carries 42 in word 0; a notify without a sender then ends in
    // "ON_NOTIFY(42,0)".
    const Case cases[] = {
        {MSG_CREATE, {"ON_CREATE()"}},
        {MSG_DESTROY, {"ON_DESTROY()"}},
        {MSG_TIME, {"ON_TIME()", "ON_TIME(105)"}},
        {MSG_LBUTTONDOWN, {"ON_LBUTTONDOWN()", "ON_LBUTTONDOWN(1.5,-2,3)"}},
        {MSG_LBUTTONUP, {"ON_LBUTTONUP()", "ON_LBUTTONUP(1.5,-2,3)"}},
        {MSG_SETFOCUS, {"ON_SETFOCUS()"}},
        {MSG_KILLFOCUS, {"ON_KILLFOCUS()"}},
        {MSG_NOTIFY, {"ON_NOTIFY()", "ON_NOTIFY(42)", "ON_NOTIFY(42,0)"}},
        {MSG_SOUND, {"ON_SOUND()", "ON_SOUND(42)"}},
        {MSG_ACTIVATE, {"ON_ACTIVATE()"}},
        {MSG_RESERVED, {"ON_RESERVED()"}},
        {11, {}},
        {14, {}},
        {-1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Names come from type + 1, so the -1 case gets "obj0" and every case gets a name of its
        // own.
        CObject* object = engine.addRecorder("obj" + std::to_string(c.type + 1));
        // This frame delivers the create message. Clearing afterwards leaves only the posted
        // message's calls to compare.
        engine.frame();
        RecordingScript::calls().clear();
        CMessage msg;
        msg.target = object;
        msg.type = c.type;
        if (c.type == MSG_LBUTTONDOWN || c.type == MSG_LBUTTONUP)
        {
            msg.setReal(0, 1.5f);
            msg.setReal(1, -2.0f);
            msg.setReal(2, 3.0f);
        }
        else if (c.type == MSG_TIME)
        {
            // Word 1 is what ON_TIME reports, as the expected "ON_TIME(105)" shows.
            msg.setWord(1, 105);
        }
        else
        {
            msg.setWord(0, 42);
        }
        gApp.postMessage(msg);
        engine.frame();
        EXPECT_EQ(RecordingScript::callsOf("obj" + std::to_string(c.type + 1)), c.calls);
    }
}

TEST_F(Queue, NotifyCarriesTheSendersHandle)
{
    CObject* receiver = engine.addRecorder("receiver");
    CObject* sender = engine.addRecorder("sender");
    engine.frame();
    RecordingScript::calls().clear();
    // Only the third form of the notify carries the sender's handle; without a sender it would be
    // 0.
    engine.notify(receiver, 7, sender);
    engine.frame();
    EXPECT_EQ(RecordingScript::callsOf("receiver"),
              (Calls{"ON_NOTIFY()", "ON_NOTIFY(7)", "ON_NOTIFY(7," + std::to_string(sender->getHandle()) + ")"}));
}

TEST_F(Queue, MessageLineForEveryTypeButTime)
{
    // A plain object with the script file msg.sc; the log lines name this file.
    CObject* object = engine.addObject("plain", "msg.sc");
    engine.clearLog();
    engine.frame();
    EXPECT_NE(engine.log().find("\nMessage 0 (0) in script msg.sc"), std::string::npos);

    engine.clearLog();
    // Its value sits in word 1, where a time message carries it.
    post(object, MSG_TIME, 0, 101);
    engine.frame();
    EXPECT_EQ(engine.log().find("\nMessage"), std::string::npos);

    engine.clearLog();
    post(object, 11, 99);
    post(object, MSG_NOTIFY, -5);
    engine.frame();
    EXPECT_NE(engine.log().find("\nMessage 11 (99) in script msg.sc"), std::string::npos);
    EXPECT_NE(engine.log().find("\nMessage 7 (-5) in script msg.sc"), std::string::npos);
}

TEST_F(Queue, PostedDuringThePassWaitsForTheNextFrame)
{
    CObject* second = engine.addRecorder("second");
    // Posting to second while first is being handled shows where a message posted mid-pass lands.
    CObject* first = engine.addObjectWithScript("first", new ActingScript("first", [&](int code) {
        if (code == 1)
            engine.notify(second, 2);
    }));
    engine.frame();
    RecordingScript::calls().clear();

    engine.notify(first, 1);
    // This frame runs first's handler; the post it makes must not be delivered in the same pass.
    engine.frame();
    EXPECT_TRUE(RecordingScript::callsOf("second").empty());
    engine.frame();
    EXPECT_EQ(RecordingScript::callsOf("second"), (Calls{"ON_NOTIFY()", "ON_NOTIFY(2)", "ON_NOTIFY(2,0)"}));
}

TEST_F(Queue, ClicksAndTimersPostedEarlierInTheFrameAreHandledInIt)
{
    CObject* object = engine.addRecorder("button");
    engine.frame();
    // The returned id is the value ON_TIME reports once the timer falls due.
    const int id = CObject::createTimer(object, 10, 1, nullptr);
    RecordingScript::calls().clear();

    // Input posts before the frame's work-off; the timer falls due in the
    // object update of the same frame.
    engine.click(object, vec3(1, 2, 3));
    // One frame with 0.02 of game time delivers both clicks before the timer's message, as the
    // expected order shows.
    engine.frame(0.02f);
    EXPECT_EQ(RecordingScript::callsOf("button"),
              (Calls{"ON_LBUTTONDOWN()", "ON_LBUTTONDOWN(1,2,3)", "ON_LBUTTONUP()", "ON_LBUTTONUP(1,2,3)",
                     "ON_TIME()", "ON_TIME(" + std::to_string(id) + ")"}));
}

TEST_F(Queue, FocusChangesReachBothObjects)
{
    CObject* a = engine.addRecorder("a");
    CObject* b = engine.addRecorder("b");
    engine.frame();
    RecordingScript::calls().clear();
    engine.hover(a);
    engine.frame();
    // Moving the hover to b sends a's loss of focus before b's focus.
    engine.hover(b);
    engine.frame();
    EXPECT_EQ(RecordingScript::calls(), (Calls{"a:ON_SETFOCUS()", "a:ON_KILLFOCUS()", "b:ON_SETFOCUS()"}));
}

TEST_F(Queue, LoadRecordDropsEverythingStillQueued)
{
    // Posts 99 back to loader on every notify. This checks that a post made during the loading
    // pass is dropped as well.
    CObject* object = engine.addObjectWithScript("loader", new ActingScript("loader", [&](int) {
        engine.notify(gApp.findObject("loader"), 99);
    }));
    engine.frame();
    RecordingScript::calls().clear();

    // Queue order is notify 1, the load, then notifies 2 and 3. Only the record in front of the
    // load may be delivered.
    engine.notify(object, 1);
    gApp.postLoadScene("next.scene");
    engine.notify(object, 2);
    engine.notify(object, 3);
    engine.clearLog();
    engine.frame();
    EXPECT_NE(engine.log().find("\n\n* * * Scene next.scene loaded for "), std::string::npos);
    // The queue is empty as soon as the load's frame ends, not only after later frames.
    EXPECT_TRUE(gApp.mMessages.empty());
    // Two more frames show that no dropped record turns up later.
    engine.frames(2);
    // Only the notify before the load arrived; what it posted, and the two
    // records behind the load, were dropped.
    EXPECT_EQ(RecordingScript::callsOf("loader"), (Calls{"ON_NOTIFY()", "ON_NOTIFY(1)", "ON_NOTIFY(1,0)"}));
    // A load also clears the pick mask.
    EXPECT_EQ(gApp.mPickMask, 0u);
}

TEST_F(Queue, UnloadThenLoadTakesTwoFrames)
{
    CObject* a = engine.addRecorder("a");
    engine.addRecorder("b");
    Ogre::Camera* extra = gApp.mSceneMgr->createCamera("roomCam");
    engine.frame();
    RecordingScript::calls().clear();
    // Points the app at the extra camera, so the unload has a camera of the room to destroy.
    gApp.mCamera = extra;

    engine.notify(a, 5);
    gApp.postUnloadScene();
    gApp.postLoadScene("room.scene");
    // Posting the unload switches the current camera back to "default" at once, before any frame
    // runs.
    EXPECT_EQ(gApp.mCamera->getName(), "default");
    engine.clearLog();
    // The first frame delivers the queued notify and then the unload. The unload destroys a and b
    // in slot order and destroys roomCam, while the load record waits in the queue.
    engine.frame();
    EXPECT_EQ(RecordingScript::calls(),
              (Calls{"a:ON_NOTIFY()", "a:ON_NOTIFY(5)", "a:ON_NOTIFY(5,0)", "a:ON_DESTROY()", "b:ON_DESTROY()"}));
    const std::string first = engine.log();
    EXPECT_NE(first.find("\nDestroy camera roomCam"), std::string::npos);
    EXPECT_NE(first.find("\n\n***SkeletonManager "), std::string::npos);
    EXPECT_NE(first.find("\n\n***Scene deleted***"), std::string::npos);
    EXPECT_EQ(first.find("loaded for"), std::string::npos);
    EXPECT_EQ(gObjectCollector.count(), 0);
    EXPECT_FALSE(gApp.mSceneMgr->hasCamera("roomCam"));
    EXPECT_TRUE(gApp.mSceneMgr->hasCamera("default"));
    // The camera "default" still hangs on the root node, where the scripts
    // running until the next scene find its place.
    EXPECT_EQ(gApp.mSceneMgr->getCamera("default")->getParentSceneNode(), gApp.mSceneMgr->getRootSceneNode());
    // The single record left is the load, handled by the next frame.
    ASSERT_EQ(gApp.mMessages.size(), 1u);

    engine.clearLog();
    engine.frame();
    EXPECT_NE(engine.log().find("* * * Scene room.scene loaded for"), std::string::npos);
}

TEST_F(Queue, UnloadEndsThePassAndTheRestWaits)
{
    // Five records, the third an unload: records behind it stay queued.
    CObject* a = engine.addRecorder("a");
    engine.frame();
    RecordingScript::calls().clear();
    engine.notify(a, 1);
    engine.notify(a, 2);
    // An unload record with no target acts as the engine's unload; one aimed at an object would
    // just be that object's message.
    CMessage unload;
    unload.type = MSG_UNLOADSCENE;
    gApp.postMessage(unload);
    gApp.postLoadScene("x.scene");
    gApp.postLoadScene("y.scene");
    engine.clearLog();
    engine.frame();
    // Six calls are the three forms of each of the two notifies in front of the unload.
    EXPECT_EQ(RecordingScript::callsOf("a").size(), 6u);
    // Both load records stay queued behind the unload.
    EXPECT_EQ(gApp.mMessages.size(), 2u);
    EXPECT_EQ(engine.log().find("loaded for"), std::string::npos);
    // This frame loads x.scene. Since a load drops everything queued behind it, y.scene is never
    // loaded.
    engine.frame();
    EXPECT_NE(engine.log().find("Scene x.scene loaded"), std::string::npos);
    EXPECT_EQ(engine.log().find("Scene y.scene loaded"), std::string::npos);
}

TEST_F(Queue, DestroyedTargetLosesItsQueuedMessages)
{
    CObject* doomed = engine.addRecorder("doomed");
    CObject* other = engine.addRecorder("other");
    engine.frame();
    RecordingScript::calls().clear();
    // Kept so the test can check, after the destroy, that the collector's slot was emptied.
    const int slot = handleSlot(doomed->getHandle());

    // The destroy comes first. The notify to doomed is then dropped, and the notify sent on
    // doomed's behalf reaches other with a zero sender.
    post(doomed, MSG_DESTROY);
    engine.notify(doomed, 1);
    engine.notify(other, 2, doomed);
    engine.frame();
    EXPECT_EQ(RecordingScript::callsOf("doomed"), (Calls{"ON_DESTROY()"}));
    // The sender is gone too: the receiver sees no dangling handle.
    EXPECT_EQ(RecordingScript::callsOf("other"), (Calls{"ON_NOTIFY()", "ON_NOTIFY(2)", "ON_NOTIFY(2,0)"}));
    EXPECT_EQ(gObjectCollector.at(slot), nullptr);
    EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode("doomed"));
}

TEST_F(Queue, DestroyedObjectIsNoLongerHoveredNorCameraBound)
{
    CObject* doomed = engine.addRecorder("doomed");
    CObject* holder = engine.addRecorder("holder");
    engine.frame();
    engine.hover(doomed);
    // Pointing both camera references at the doomed object checks that destroying it resets every
    // reference to it.
    gApp.mCameraBoneSource = doomed;
    gApp.mCameraHolder = doomed;
    post(doomed, MSG_DESTROY);
    engine.frame();
    EXPECT_EQ(gApp.mHovered, nullptr);
    EXPECT_EQ(gApp.mCameraBoneSource, nullptr);
    EXPECT_EQ(gApp.mCameraHolder, nullptr);
    EXPECT_NE(holder, nullptr);
}

TEST_F(Queue, DestroyedObjectsNodeLeavesItsParentFirst)
{
    // A bare node, not an object, so it outlives the child and its child count can be checked.
    Ogre::SceneNode* parent = gApp.mSceneMgr->getRootSceneNode()->createChildSceneNode("parent");
    CObject* child = engine.addRecorder("child", parent);
    engine.frame();
    post(child, MSG_DESTROY);
    engine.frame();
    EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode("child"));
    EXPECT_EQ(parent->numChildren(), 0u);
}

// A destroy record ends its object's node at once, so that the records
// behind it in the pass find no node of that name; only when the engine's
// unload comes later in the same pass may the node wait for it.  A load in
// front of the unload ends the pass first, and an unload record aimed at an
// object is that object's message, no unload.
TEST_F(Queue, DestroyedObjectsNodeIsGoneForTheRestOfAPassWithoutUnload)
{
    struct Case
    {
        const char* name;
        // Posts whatever the case puts behind the destroy and the looker's notify.
        std::function<void(CObject* other)> postBehind;
    };
    const Case cases[] = {
        {"nothing behind", [](CObject*) {}},
        {"a load before the unload",
         [](CObject*) {
             gApp.postLoadScene("x.scene");
             CMessage unload;
             unload.type = MSG_UNLOADSCENE;
             gApp.postMessage(unload);
         }},
        {"an unload aimed at an object", [](CObject* other) { post(other, MSG_UNLOADSCENE); }},
    };
    // Starts true, so a looker whose handler never runs also fails the check.
    bool seen = true;
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The round number keeps node names distinct across cases, because each case adds new
        // objects to the same engine.
        const std::string name = "doomed" + std::to_string(round);
        const std::string lookerName = "looker" + std::to_string(round++);
        CObject* doomed = engine.addRecorder(name);
        // The name is captured by copy because the string is local to this loop turn. seen is
        // captured by reference so the handler can report back.
        CObject* looker = engine.addObjectWithScript(lookerName, new ActingScript(lookerName, [&seen, name](int) {
            seen = gApp.mSceneMgr->hasSceneNode(name);
        }));
        engine.frame();
        RecordingScript::calls().clear();
        seen = true;
        // Order in the queue: the destroy, then the looker's notify, then the case's tail. The
        // looker runs after the destroy in the same pass.
        post(doomed, MSG_DESTROY);
        engine.notify(looker, 1);
        c.postBehind(looker);
        engine.frame();
        EXPECT_EQ(RecordingScript::callsOf(name), (Calls{"ON_DESTROY()"}));
        EXPECT_FALSE(seen);
        EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode(name));
    }
}

// The unload ends every object once, in slot order, whatever hangs under
// whose node, and leaves neither nodes nor objects behind.
TEST_F(Queue, UnloadEndsNestedObjectsOnceInSlotOrder)
{
    // Builds two trees: parent over child, and lone over inner over grandchild. inner is created
    // before grandchild, so slot order is parent, child, lone, inner, grandchild.
    CObject* parent = engine.addRecorder("parent");
    engine.addRecorder("child", parent->getNode());
    CObject* lone = engine.addRecorder("lone");
    engine.addRecorder("grandchild", engine.addRecorder("inner", lone->getNode())->getNode());
    engine.frame();
    RecordingScript::calls().clear();
    gApp.postUnloadScene();
    engine.frame();
    EXPECT_EQ(RecordingScript::calls(), (Calls{"parent:ON_DESTROY()", "child:ON_DESTROY()", "lone:ON_DESTROY()",
                                               "inner:ON_DESTROY()", "grandchild:ON_DESTROY()"}));
    EXPECT_EQ(gObjectCollector.count(), 0);
    for (const char* name : {"parent", "child", "lone", "inner", "grandchild"})
        EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode(name)) << name;
    // Nothing at all is left under the root, not even nodes of the nested objects.
    EXPECT_EQ(gApp.mSceneMgr->getRootSceneNode()->numChildren(), 0u);
}

// A name is looked up when the message is posted. "named" gets the three notify forms; "nobody"
// matches no object, so nothing is queued for it.
TEST_F(Queue, TargetByNameIsResolvedWhenPosted)
{
    engine.addRecorder("named");
    engine.frame();
    RecordingScript::calls().clear();
    CMessage msg;
    ASSERT_TRUE(msg.setName("named"));
    msg.type = MSG_NOTIFY;
    msg.setWord(0, 3);
    gApp.postMessage(msg);
    CMessage nobody;
    ASSERT_TRUE(nobody.setName("nobody"));
    nobody.type = MSG_NOTIFY;
    gApp.postMessage(nobody);
    engine.frame();
    EXPECT_EQ(RecordingScript::calls().size(), 3u);
    EXPECT_TRUE(gApp.mMessages.empty());
}

TEST_F(Queue, NamesThatDoNotFitAreRefused)
{
    struct Case
    {
        size_t length;
        bool sceneName;
        bool fits;
    };
    // Object names fit up to 31 characters and scene names up to 63. These match the 32- and
    // 64-byte bounds read back below, which leave room for a terminator.
    const Case cases[] = {{31, false, true}, {32, false, false}, {200, false, false},
                          {63, true, true}, {64, true, false}, {300, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        CMessage msg;
        // A value to check after the set, showing that a refused name wrote nothing past its
        // field.
        msg.type = 77;
        const std::string text(c.length, 'n');
        engine.clearLog();
        const bool stored = c.sceneName ? msg.setSceneName(text.c_str()) : msg.setName(text.c_str());
        EXPECT_EQ(stored, c.fits);
        EXPECT_EQ(engine.log().find("refused") != std::string::npos, !c.fits);
        // Nothing beyond the field was written.
        EXPECT_EQ(msg.type, 77);
        const char* field = c.sceneName ? msg.sceneName() : msg.name;
        // Reading with strnlen's bound never runs past the field, even if it lacks a terminator. A
        // refused name leaves the field empty.
        EXPECT_EQ(std::string(field, strnlen(field, c.sceneName ? 64 : 32)), c.fits ? text : "");
    }

    const size_t before = gApp.mMessages.size();
    // 64 + 6 = 70 characters is too long and queues nothing; 57 + 6 = 63 fits and queues one
    // record.
    gApp.postLoadScene(std::string(64, 's') + ".scene");
    EXPECT_EQ(gApp.mMessages.size(), before);
    gApp.postLoadScene(std::string(57, 's') + ".scene");
    EXPECT_EQ(gApp.mMessages.size(), before + 1);
}

TEST_F(Queue, FindObjectHandleWarnsForMissingNames)
{
    CObject* object = engine.addRecorder("here");
    EXPECT_EQ(gApp.findObjectHandle("here"), object->getHandle());
    engine.clearLog();
    // A missing name returns handle 0 and logs a warning.
    EXPECT_EQ(gApp.findObjectHandle("gone"), 0u);
    EXPECT_NE(engine.log().find("\nWARNING: Can't find object [gone] by name!"), std::string::npos);
    // An empty name finds nothing.
    EXPECT_EQ(gApp.findObject(""), nullptr);
    // A node without an object is not an object.
    gApp.mSceneMgr->getRootSceneNode()->createChildSceneNode("bare");
    EXPECT_EQ(gApp.findObject("bare"), nullptr);
}

TEST_F(Queue, ScriptsLogIsWrittenOnceWhenTheSceneEndsWithItsLastPassThatDispatched)
{
    CObject* a = engine.addRecorder("a");
    CObject* b = engine.addRecorder("b");
    engine.frame();
    // Turns the log switch on only after the creates, so they are not counted.
    gApp.mLog = true;

    post(b, MSG_ACTIVATE);
    engine.frame();
    engine.notify(a, 1, b);
    engine.frame();
    // An extra frame with nothing queued must neither write the file nor replace what the last
    // dispatching pass collected.
    engine.frame(); // a pass that dispatches nothing changes nothing
    EXPECT_FALSE(std::ifstream(dir.file("scripts.log")).good()) << "not rewritten every frame";

    // Ending the scene by a load is what writes the file.
    gApp.postLoadScene("next.scene");
    engine.frame();
    const std::string text = tq::readFile(dir.file("scripts.log"));
    // Type 7 is the notify, as its log line "Message 7 (-5)" shows elsewhere. The sender is named
    // after "source:".
    EXPECT_NE(text.find("\t7\ta (source: b)"), std::string::npos) << text;
    // b's activate came in an earlier pass, so it must not appear in the file.
    EXPECT_EQ(text.find("\t9\tb"), std::string::npos) << "only the last pass";
    EXPECT_NE(text.find("\n\nTotal process time: "), std::string::npos);
    EXPECT_NE(text.find("\nTotal messages: 1"), std::string::npos);
    // The only newline before the entry is at the file's start, so the entry is one line led by
    // one newline.
    EXPECT_EQ(text.rfind('\n', text.find("\t7\ta")), 0u) << "one line per message";
    // That newline plus a ten-character time field puts the entry at index 11.
    EXPECT_EQ(text.find("\t7\ta"), 11u) << "the time right-aligned in ten characters";

    // Written once: the next scene's frames leave it alone until it ends.
    std::remove(dir.file("scripts.log").c_str());
    engine.frames(3);
    EXPECT_FALSE(std::ifstream(dir.file("scripts.log")).good());
}

TEST_F(Queue, NoScriptsLogWithoutTheLogSwitch)
{
    CObject* a = engine.addRecorder("a");
    engine.frames(2);
    engine.notify(a, 1);
    engine.frame();
    EXPECT_FALSE(std::ifstream(dir.file("scripts.log")).good());
}

// Notifies to the camera mover are delivered inside sendNotify itself, with the queue left
// unchanged. Notifies to other objects wait for a frame.
TEST_F(Queue, CameraMoverIsNotifiedAtOnce)
{
    CObject* mover = engine.addRecorder("01_cam_move");
    CObject* other = engine.addRecorder("other");
    engine.frame();
    RecordingScript::calls().clear();
    const size_t queued = gApp.mMessages.size();
    // The receiver comes first and the sender second, as the expected sender handle shows.
    CVirtualScript::sendNotify(mover->getHandle(), other->getHandle(), 7771);
    EXPECT_EQ(RecordingScript::callsOf("01_cam_move"),
              (Calls{"ON_NOTIFY()", "ON_NOTIFY(7771)", "ON_NOTIFY(7771," + std::to_string(other->getHandle()) + ")"}));
    EXPECT_EQ(gApp.mMessages.size(), queued);

    CVirtualScript::sendNotifyByName("other", 5, 0);
    EXPECT_TRUE(RecordingScript::callsOf("other").empty());
    engine.frame();
    EXPECT_EQ(RecordingScript::callsOf("other").size(), 3u);

    engine.clearLog();
    // An unknown name logs the same warning as findObjectHandle.
    CVirtualScript::sendNotifyByName("missing", 5, 0);
    EXPECT_NE(engine.log().find("\nWARNING: Can't find object [missing] by name!"), std::string::npos);
}

TEST_F(Queue, FirstRecordThatIsNoCreateEndsTheLoading)
{
    CObject* a = engine.addRecorder("a");
    engine.addRecorder("b");
    // A load in progress expecting ten records.
    gApp.mLoadProgress = new CLoadProgress();
    gApp.mLoadProgress->mExpected = 10;
    // Queued are the creates of a and b, then the notify. The notify is the first record that is
    // not a create, so it ends the loading after two steps, hence 2/10.
    engine.notify(a, 1);
    engine.clearLog();
    engine.frame();
    EXPECT_EQ(gApp.mLoadProgress, nullptr);
    EXPECT_NE(engine.log().find("\nPROGRESS 2/10\n"), std::string::npos);
}

TEST_F(Queue, ThrowingHandlerIsReportedAndTheScriptStaysBound)
{
    struct Case
    {
        const char* name;
        std::function<void()> thrower;
    };
    const Case cases[] = {
        {"ogre", [] { OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "no such thing", "test"); }},
        {"std", [] { throw std::out_of_range("index"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // c is captured by reference; it names an element of cases, which lives for the whole
        // test.
        CObject* object = engine.addObjectWithScript(c.name, new ActingScript(c.name, [&](int code) {
            if (code == 1)
                c.thrower();
        }));
        engine.frame();
        engine.clearLog();
        engine.notify(object, 1);
        engine.notify(object, 2);
        engine.frame();
        const std::string log = engine.log();
        const std::string script = std::string(c.name) + ".sc";
        EXPECT_NE(log.find("\nERROR: Exception in script " + script + "\n"), std::string::npos);
        // Code 1 threw and writes no message line. Code 2 is still handled, which shows the script
        // stayed bound after the error.
        EXPECT_EQ(log.find("\nMessage 7 (1) in script " + script), std::string::npos);
        EXPECT_NE(log.find("\nMessage 7 (2) in script " + script), std::string::npos);
    }
}

TEST_F(Queue, ActivateGoesToEveryObjectWhenTheWindowBecomesActive)
{
    engine.addRecorder("a");
    engine.addRecorder("b");
    engine.frame();
    RecordingScript::calls().clear();
    // Marks the window as inactive. The next frame then sees it become active and sends an
    // activate to every object in slot order.
    gApp.mWasActive = false;
    engine.frame();
    EXPECT_EQ(RecordingScript::calls(), (Calls{"a:ON_ACTIVATE()", "b:ON_ACTIVATE()"}));
}
} // namespace
