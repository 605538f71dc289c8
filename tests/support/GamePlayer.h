// The automated player: plays the running game as a person would, through
// the input layer's own entry points (mouse and key events as OIS delivers
// them), never by calling into a script.  It finds where to click by
// projecting an object's bounds through the current camera and checking
// that picking hovers it there, or from an overlay element's rectangle; it
// waits for what a person waits for (a fade, a camera flight, a dialog, the
// loader) by watching game variables, the loader and the interface, each
// wait within a frame budget.  A step that fails says which step it was.
// What each verb of a walkthrough does is a step kind (steps/StepKinds.h),
// where things show on the picture ScreenGeometry.h works out; the clicks,
// drags, ways between rooms and the menus are in GamePlayerMoves.cpp.
#pragma once

#include "Walkthrough.h"

#include "Application.h"
#include "Object.h"

#include <functional>
#include <string>
#include <vector>

class sc_00_ginterface;

namespace tq
{
/// The script of the object of that name when it is a T; null otherwise.
template <class T>
T* scriptNamed(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object ? dynamic_cast<T*>(object->getScript()) : nullptr;
}

class GamePlayer
{
public:
    /// Frames that a wait of a step may take, unless its kind or its line
    /// gives another: a click's, and a long wait's (a dialog, a cut scene).
    static constexpr int kClickBudget = 900;
    static constexpr int kLongBudget = 6000;
    /// Frames the game stays settled before a click on a scene object.
    static constexpr int kRestFrames = 10;
    /// Frames a button is held, and rested after, as a person clicks.
    static constexpr int kHoldFrames = 3;
    /// Frames a person reads a dialog's line, a tip or a document.
    static constexpr int kReadFrames = 30;

    /// frame runs one frame of the game (rendered or headless).
    explicit GamePlayer(std::function<void()> frame);

    /// Plays the steps [from, to) of a walkthrough (to -1: to its end);
    /// false at the first step that fails, with the reason in error().
    bool play(const Walkthrough& walk, int from = 0, int to = -1);
    /// One step: its action, then the wait that follows it.
    bool perform(const Walkthrough& walk, const WalkStep& step);

    const std::string& error() const { return mError; }
    /// Tutorial hint windows closed so far.
    int tutorialsClosed() const { return mTutorialsClosed; }
    /// Frames run so far.
    int frames() const { return mFrames; }

    // -- the menus around the locations --------------------------------------
    /// From the logo screens through the name box and the main menu to a new
    /// game whose first location has loaded and handed over the mouse.
    bool startNewGame(const std::string& playerName);
    /// The Menu button pressed until the in-game menu is shown (the game
    /// waits behind it).
    bool openGameMenu();
    /// The in-game menu's way back to the main menu (which saves the game),
    /// through the Menu button unless the in-game menu is open.
    bool leaveToMainMenu();
    /// "Continue" in the main menu, until play is handed over again.
    bool continueGame();
    /// Clicks through the loading window until the interface hands over the
    /// mouse in free play.
    bool enterLocation(int budget = 3000);
    /// The loader's code for a location, as the last task of the location
    /// before sends it, until the location's start scene has loaded.
    bool loadLocationByLoader(int location, int budget = 3000);

    // -- the input path -------------------------------------------------------
    /// The pointer to a point of the game's picture given as fractions of it.
    void moveTo(float x, float y);
    void press();
    void release();
    /// Frames until restMs of game time have passed: a person's pause
    /// before each press.
    void rest();
    /// Down and up at a point, held a few frames as a person does.
    void clickAt(float x, float y);
    /// As clickAt; false when a tutorial window that came in over the point
    /// took the press or the release instead of the scene.
    bool clickAtScene(float x, float y);
    /// A key pressed and let go (OIS key code, its text).
    void typeKey(int key, unsigned text);
    /// A key pressed and held, and let go (a modifier around typeKey).
    void pressKey(int key);
    void releaseKey(int key);

    // -- what a person sees ----------------------------------------------------
    /// A point of the window where picking finds the object; false with why.
    bool objectPoint(const std::string& name, float& x, float& y, std::string& why);
    /// The middle of a shown overlay element at rest; false when it is not shown.
    bool elementPoint(const std::string& name, float& x, float& y);
    /// The middle of a button of the in-game interface (menu, id) while it
    /// is shown and takes clicks.
    bool buttonPoint(int mid, int id, float& x, float& y);
    /// An overlay is shown.
    static bool overlayShown(const std::string& name);
    /// The tutorial's window is up (or coming or going) over a point.
    static bool tutorialWindowOver(float x, float y);
    /// A menu of the main-menu script is shown and takes clicks.
    static bool menuShown(int mid);
    /// Nothing is under way that a person would wait for: no flight, no
    /// fade, no loading, play handed over.
    bool settled() const;
    /// A location's loading window is up and waits for its click.
    bool loadingWindowWaits() const;
    /// The first forbidden line logged since the last look (the last step,
    /// or the menus and loads between walkthroughs), or empty.
    std::string logFault() { return newFault(); }
    /// What a person would see of the game's state, for messages: room,
    /// camera, play mode, the interface's menus, the loader, the tutorial.
    std::string state() const;
    /// A game variable as an integer (0 when unset).
    static int var(const std::string& name);
    /// The in-game interface's script, while a location runs; else null.
    static sc_00_ginterface* gameInterface();
    /// A document of the current room is shown and waits to be read.
    static bool documentShown();

    /// The one wait of the player: frames until done holds (for hold
    /// frames in a row), closing tutorial windows and reading dialogs on
    /// the way as a person does; false after budget frames, with "what"
    /// and, when given, the last reason that done left in why in the error.
    /// An empty "what" is a look that may come to nothing: it fails no step.
    bool waitUntil(const std::function<bool()>& done, int budget, const std::string& what, int hold = 1,
                   const std::string* why = nullptr);
    /// The same wait where running out is no fault: it leaves no error
    /// behind to stand for a later one.
    bool waitQuietly(const std::function<bool()>& done, int budget)
    {
        const std::string kept = mError;
        const bool ok = waitUntil(done, budget, "");
        mError = kept;
        return ok;
    }
    /// Runs n frames.
    void frames(int n);

    /// Fragments of log lines that fail the step during which they appear.
    std::vector<std::string> forbidden;
    /// Forbidden lines that hold one of these are no fault of this play.
    std::vector<std::string> tolerated;
    /// Runs after every frame (a test's look at the game), when set.
    std::function<void()> afterFrame;
    /// Game time in milliseconds the player rests before each click (a
    /// recording made for a replay leaves room for a slower machine).
    int restMs = 0;
    /// Seconds of game time per frame, for the budgets' messages.
    float frameSeconds = 1.0f / 30.0f;

    // -- the building blocks of the step kinds (steps/) ------------------------
    /// A pointer left on a button of the bar (an item that came into the
    /// slot under it, a bar shown again after a dialog) keeps the room from
    /// taking clicks and the cursor off: a person moves it back to the view.
    void handOffButtons();
    bool clickObject(const std::string& name, int budget);
    bool clickElement(const std::string& name, int budget);
    bool clickButton(int mid, int id, int budget);
    bool dragItem(int item, const std::string& target, int budget);
    /// Takes an item from its slot of the bar until it hangs on the cursor,
    /// and moves the pointer back over the view (the bar slides away): a
    /// click then uses it wherever the person points.
    bool takeItem(int item);
    /// Presses on a mini-game's piece, carries it with the button held onto
    /// the target and lets it go there.
    bool dragPiece(const std::string& piece, const std::string& target, int budget);
    /// When another piece lies over a piece wherever picking looks for it
    /// (a deal that laid one on the other), takes the one on top aside;
    /// false when nothing else covers the piece or it stays covered.
    bool uncover(const std::string& piece, const std::string& target);
    /// Presses at a point and carries what it took there with the button
    /// held to another, held over it a moment (the button still down).
    void carry(float px, float py, float tx, float ty);
    /// The pointer at a point, until picking has found one object there
    /// for kSteadyFrames frames in a row with the cursor on: that object,
    /// or null when it keeps changing or finds none.
    CObject* steadyPick(float x, float y);
    /// Turns with the arrows to a camera of the ring (1 to 4).
    bool turnTo(int camera, int budget);
    /// Any camera of the room: the ring by turning, a close-up through the
    /// room's zone whose "cam_in" is that camera.
    bool goToCamera(int camera, int budget);
    /// Through the exit of the current room whose "to_room" is that room.
    bool goToRoom(int room, int budget);
    /// Records why the step fails (the first reason only); false.
    bool fail(const std::string& why);

private:
    /// Closes the tutorial's hint window when it is shown.
    void closeTutorial();
    /// Clicks on a dialog's line or a tip window once it has been read.
    void readDialog();
    /// The first forbidden line logged since the last check, or empty.
    std::string newFault();
    void frame();

    std::function<void()> mFrame;
    std::string mError;
    std::string mStep;
    int mFrames = 0;
    int mTutorialsClosed = 0;
    /// Frames the current dialog line or tip has stood.
    int mReadFrames = 0;
    size_t mLogSeen = 0;
    float mX = 0.5f;
    float mY = 0.5f;
};
} // namespace tq
