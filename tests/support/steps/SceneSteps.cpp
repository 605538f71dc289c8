// The steps of a walkthrough in the rooms of a location: clicks on the
// scene and its interface, items used, the ways between cameras and rooms,
// cut scenes skipped, dialogs and documents read, numbers worked out from
// game variables and clicked on keypads, wheels and drums.  Each clicks as
// a person does, then waits for what follows: the game settling, or what
// the next step takes over (a loading window, a document, a cut scene).
#include "StepKinds.h"

#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "00/00_minigame_starter.h"
#include "00/00_overlay_shower.h"
#include "VirtualScript.h"

#include <cstdlib>

namespace tq
{
namespace
{
/// Clicks that a drum of "match" may take to reach its mark.
const int kMatchTurns = 16;
/// Frames a click on a drum of a won game is given to turn it.
const int kWonDrumFrames = 90;

/// The interface's play mode: 1 the room, 2 a framed mini-game, 3 a cut
/// scene; -1 with no interface.
int playMode()
{
    const sc_00_ginterface* gi = GamePlayer::gameInterface();
    return gi ? gi->playMode : -1;
}

/// True when the game whose saved array holds the variable (named
/// "L_G_variable_N") has been won: its end value is set.
bool gameOfVariableWon(const std::string& variable)
{
    const size_t at = variable.find("_variable_");
    return at != std::string::npos && GamePlayer::var(variable.substr(0, at) + "_variable_game_end") != 0;
}

/// The number of the mini-game the starter last started.
int startedGame()
{
    const sc_00_minigame_starter* starter = scriptNamed<sc_00_minigame_starter>("00_minigame_starter");
    return starter ? starter->game : 0;
}
} // namespace

bool clickStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // A click may end the location: its loading window then waits for the
    // next step (enterLocation) instead of the game settling; or it may
    // show a document that holds the interface until read (the next step,
    // read).
    return p.clickObject(a[0], budget) && p.waitUntil([&] {
        p.handOffButtons();
        return p.settled() || p.loadingWindowWaits() || GamePlayer::documentShown();
    }, budget, "the game to settle");
}

bool pickStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // What is picked up may be a document that the plan shows at once: it
    // holds the game until read (the walkthrough's next step).
    return p.clickObject(a[0], budget) && p.waitUntil([&] {
        p.handOffButtons();
        return GamePlayer::var(a[0] + "@picked") == 1 && (p.settled() || GamePlayer::documentShown());
    }, budget, a[0] + " to be picked up");
}

bool useStep(GamePlayer& p, const StepArgs& a, int budget)
{
    return p.dragItem(std::atoi(a[0].c_str()), a[1], budget) && p.waitUntil([&] {
        // A use that starts a cut scene leaves it to the next step, the skip.
        p.handOffButtons();
        return GamePlayer::var(a[1] + "@used") == 1 && (p.settled() || playMode() == 3);
    }, budget, a[1] + " to be used");
}

bool elementStep(GamePlayer& p, const StepArgs& a, int budget)
{
    return p.clickElement(a[0], budget) && p.waitUntil([&] { return p.settled(); }, budget, "the game to settle");
}

bool turnStep(GamePlayer& p, const StepArgs& a, int budget)
{
    const int before = GamePlayer::var("cur_cam");
    return p.clickButton(1, a[0] == "left" ? sc_00_ginterface::ID_ROTATE_LEFT : sc_00_ginterface::ID_ROTATE_RIGHT,
                         budget) &&
           p.waitUntil([&] { return GamePlayer::var("cur_cam") != before && p.settled(); }, budget,
                       "the turn to end");
}

bool cameraStep(GamePlayer& p, const StepArgs& a, int budget)
{
    return p.goToCamera(std::atoi(a[0].c_str()), budget);
}

bool roomStep(GamePlayer& p, const StepArgs& a, int budget)
{
    return p.goToRoom(std::atoi(a[0].c_str()), budget);
}

bool backStep(GamePlayer& p, const StepArgs&, int budget)
{
    return p.clickButton(3, sc_00_ginterface::ID_BACK, budget) &&
           p.waitUntil([&] { return p.settled(); }, budget, "the flight out of the close-up");
}

bool skipStep(GamePlayer& p, const StepArgs&, int budget)
{
    // A skip is for a cut scene: between two of them a person waits for the
    // next to begin.  A mini-game is played to its win instead.
    int mode = 0;
    return p.waitUntil([&] {
               sc_00_ginterface* now = GamePlayer::gameInterface();
               mode = now ? now->playMode : 0;
               return (mode == 2 || mode == 3) && !now->skipLocked;
           }, budget, "a mini-game or cut scene to skip") &&
           // The player wins every mini-game the story starts.
           (mode != 2 || p.fail("mini-game " + std::to_string(startedGame()) + " is to be won, not skipped")) &&
           p.clickButton(3, sc_00_ginterface::ID_SKIP, budget) &&
           // A mini-game asks first whether to skip it: yes.
           p.waitUntil([&] {
               sc_00_ginterface* now = GamePlayer::gameInterface();
               return !now || now->playMode != mode || GamePlayer::menuShown(sc_00_interface::MENU_DIALOG);
           }, budget, "the skip to be taken or asked about") &&
           (!GamePlayer::menuShown(sc_00_interface::MENU_DIALOG) || p.clickElement("DeleteYes", budget)) &&
           // What follows may hold the interface (a document to read): the
           // next step waits for the game to settle.
           p.waitUntil([&] {
               sc_00_ginterface* now = GamePlayer::gameInterface();
               return !now || now->playMode != mode;
           }, budget, "the skipped scene or game to end");
}

bool dialogStep(GamePlayer& p, const StepArgs&, int budget)
{
    // What follows a dialog may be a document to read (the next step), or,
    // after a location's last dialog, the loader's window for the next
    // location, which waits for a click.
    return p.waitUntil([&] {
        p.handOffButtons();
        const sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader");
        const bool handedOver = loader && loader->keyWait && loader->keyArmed;
        return CVirtualScript::getConfigI("is_dialog_start") == 0 &&
               (p.settled() || GamePlayer::documentShown() || handedOver);
    }, budget, "the dialog to end");
}

bool journalStep(GamePlayer& p, const StepArgs&, int budget)
{
    if (!p.clickButton(0, sc_00_ginterface::ID_JOURNAL, budget) ||
        !p.waitUntil([&] { return GamePlayer::overlayShown("JournalOverlay"); }, 300, "the journal to open"))
        return false;
    p.frames(30);
    p.clickAt(0.5f, 0.5f);
    return p.waitUntil([&] { return !GamePlayer::overlayShown("JournalOverlay") && p.settled(); }, budget,
                       "the journal to close");
}

bool readStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // The document stays until a click anywhere; a person reads it first.
    auto phase = [&] {
        sc_00_overlay_shower* shower = scriptNamed<sc_00_overlay_shower>(a[0]);
        return shower ? shower->phase : -1;
    };
    if (!p.waitUntil([&] { return phase() == 2; }, budget, a[0] + "'s document to be shown"))
        return false;
    p.frames(GamePlayer::kReadFrames);
    p.clickAt(0.5f, 0.5f);
    // The plan may go straight on into a cut scene (the next step's skip).
    return p.waitUntil([&] { return phase() != 2 && (p.settled() || playMode() == 3); }, budget,
                       a[0] + "'s document to close");
}

bool waitStep(GamePlayer& p, const StepArgs& a, int budget)
{
    const int value = std::atoi(a[1].c_str());
    return p.waitUntil([&] { return GamePlayer::var(a[0]) == value; }, budget, a[0] + " to be " + a[1]);
}

bool matchStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // A drum turned by clicks until it shows what its plate shows: a person
    // reads the plate and clicks on, one turn at a time.  A drum that may
    // stand at more than one mark can end its game before it reaches the
    // one named: once the game is won and a click no longer turns the drum,
    // the person leaves it as it stands.  An earlier drum's turn may have won
    // the game while this one already stood at its other mark: the game has
    // closed and its drums are out of sight, and nobody goes back to them.
    // (Drums in view that a won game's numbers set are still turned.)
    for (int turns = 0; GamePlayer::var(a[1]) != GamePlayer::var(a[2]); ++turns)
    {
        if (drumLeftByItsWonGame(p, a[0], a[1], budget))
            return true;
        const int before = GamePlayer::var(a[1]);
        if (turns == kMatchTurns)
            return p.fail(a[0] + " turned " + std::to_string(turns) + " times without " + a[1] + " reaching " + a[2]);
        if (!p.clickObject(a[0], budget))
            return false;
        if (gameOfVariableWon(a[1]) &&
            !p.waitQuietly([&] { return GamePlayer::var(a[1]) != before; }, kWonDrumFrames))
            return p.waitUntil([&] { return p.settled(); }, budget, "the game to settle");
        if (!p.waitUntil([&] { return GamePlayer::var(a[1]) != before && p.settled(); }, budget, a[0] + " to turn"))
            return false;
    }
    return true;
}

bool drumLeftByItsWonGame(GamePlayer& p, const std::string& drum, const std::string& variable, int budget)
{
    // A person lets the won game show its result and the view rest before
    // looking for the drum again.
    const auto rested = [&] { return p.settled() && CVirtualScript::getConfigI("minigame_ending") == 0; };
    if (!gameOfVariableWon(variable) || !p.waitUntil(rested, budget, "", GamePlayer::kRestFrames))
        return false;
    float x = 0.0f, y = 0.0f;
    std::string why;
    return !p.objectPoint(drum, x, y, why);
}

bool dialStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // A wheel shows one of ten digits and rolls on by one a click: a person
    // compares it with the digit asked for and clicks until they match.
    const std::string &wheel = a[0], &shown = a[1], &wanted = a[2];
    for (int clicks = 0; GamePlayer::var(shown) != GamePlayer::var(wanted); ++clicks)
    {
        if (clicks == 10)
            return p.fail(wheel + " went round without showing " + std::to_string(GamePlayer::var(wanted)));
        if (!p.clickObject(wheel, budget))
            return false;
        p.frames(3);
    }
    return true;
}

bool codeStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // A code on a keypad: a person adds up the numbers read on the notes
    // (game variables joined by "+"), presses its digits, then enter.  The
    // key of digit d is the row's object d + shift (a keypad whose first key
    // holds 1 has the shift -1).
    const int shift = std::atoi(a[1].c_str());
    for (char digit : std::to_string(valueOf(a[3])))
    {
        if (!p.clickObject(numberedName(a[0], digit - '0' + shift), budget))
            return false;
        p.frames(5);
    }
    return p.clickObject(numberedName(a[0], std::atoi(a[2].c_str())), budget) && p.waitUntil([&] {
        // The right code closes the keypad's close-up (play mode 2) and may
        // go on into a cut scene (the next step's skip) or a loading window;
        // a wrong one leaves the keypad up.
        p.handOffButtons();
        const int mode = GamePlayer::gameInterface() ? playMode() : 1;
        return (p.settled() && mode != 2) || p.loadingWindowWaits() || mode == 3;
    }, budget, "the game to settle after the code");
}

bool pullStep(GamePlayer& p, const StepArgs& a, int budget)
{
    // One of a row of objects told apart by game variables (a switch by its
    // lamp's colour): a person picks the one whose variable reads what the
    // others' work out to.  Object NN goes with variable NN - 1.
    const int wanted = valueOf(a[2]);
    std::string name;
    for (int i = 0; name.empty() && gApp.findObject(numberedName(a[0], i + 1)); ++i)
        if (GamePlayer::var(a[1] + std::to_string(i)) == wanted)
            name = numberedName(a[0], i + 1);
    if (name.empty())
        return p.fail("no " + a[0] + "NN whose " + a[1] + " reads " + std::to_string(wanted));
    return p.clickObject(name, budget) && p.waitUntil([&] { return p.settled(); }, budget, "the game to settle");
}

bool dragStep(GamePlayer& p, const StepArgs& a, int budget)
{
    return p.dragPiece(withValues(a[0]), withValues(a[1]), budget) &&
           p.waitUntil([&] { return p.settled() || p.loadingWindowWaits(); }, budget, "the game to settle");
}
} // namespace tq
