/*
 * Dispatches the mini-game frame's notification codes to a CFramedGame and wraps the engine calls
 * that the framed games share. frameCode() is the entry point: it maps each frame code to one of
 * the game's virtual handlers or to the paused flag. The board helpers all address the same scene
 * group named by sceneGroup(). Mouse::read() is meant to run once per tick so that pressed() and
 * released() compare two successive reads.
 */
#include "MiniGame.h"
#include "00/00_interface_codes.h"
#include "00/00_minigame_starter_codes.h"
#include "Trace.h"

#include "Log.h"
#include "00/ScriptObject.h"

namespace MiniGame
{
bool frameCode(CFramedGame& game, int code, OBJECT_HANDLE self, OBJECT_HANDLE from)
{
    TQ_TRACE(" MiniGame::frameCode(CFramedGame& game, int code, OBJECT_HANDLE self, OBJECT_HANDLE from)");
    switch (code)
    {
    case kStart:
        game.startGame(from);
        return true;
    // The result display echoes the win that announceWin() sent, and the starter is then told the
    // game is over, with the game's object as sender.
    case kResultShown:
        CVirtualScript::sendNotifyByName("00_minigame_starter", StarterCode::kGameOver, self);
        return true;
    case kClose:
        game.quitGame();
        return true;
    // Saving happens before the interface hears of it.
    case kSave:
        game.saveGame();
        CVirtualScript::sendNotifyByName("interface", InterfaceCode::kSave, 0);
        return true;
    case kHint:
        game.showHint();
        return true;
    case kPause:
        game.paused = 1;
        return true;
    case kResume:
        game.paused = 0;
        return true;
    // kLeave has no case here, so it returns false and the caller handles it as one of the game's
    // own codes.
    default:
        return false;
    }
}

String sceneGroup(const String& game)
{
    TQ_TRACE(" MiniGame::sceneGroup(const String& game)");
    return game + ".scene";
}

void hideBoard(const String& game)
{
    TQ_TRACE(" MiniGame::hideBoard(const String& game)");
    CVirtualScript::setVisibleByName(sceneGroup(game), false);
}

// The group is made visible first and then hung under the camera; putBoardAway() undoes these two
// steps in reverse order.
void showBoard(const String& game)
{
    TQ_TRACE(" MiniGame::showBoard(const String& game)");
    CVirtualScript::setVisibleByName(sceneGroup(game), true);
    CVirtualScript::setParentByName("Camera", sceneGroup(game));
}

void putBoardAway(const String& game)
{
    TQ_TRACE(" MiniGame::putBoardAway(const String& game)");
    CVirtualScript::setParentByName("", sceneGroup(game));
    CVirtualScript::setVisibleByName(sceneGroup(game), false);
}

OBJECT_HANDLE dressNumbered(const String& prefix, int n, String& material)
{
    TQ_TRACE(" MiniGame::dressNumbered(const String& prefix, int n, String& material)");
    const OBJECT_HANDLE obj = CVirtualScript::findObjectIndexed(prefix, n);
    // The name is written even when the object is missing, so the caller always receives it.
    material = ScriptObject::indexedKey(prefix, n);
    if (obj)
        CVirtualScript::setMaterial(obj, 0, material);
    return obj;
}

void announceWin(OBJECT_HANDLE self)
{
    TQ_TRACE(" MiniGame::announceWin(OBJECT_HANDLE self)");
    Log::print("\nYOU WIN !!!");
    CVirtualScript::sendNotifyByName("00_minigame_interf", kResultShown, self);
}

void sendHint(int hintCode)
{
    TQ_TRACE(" MiniGame::sendHint(int hintCode)");
    CVirtualScript::sendNotifyByName("interface", hintCode, 0);
}

bool hintsInGames()
{
    TQ_TRACE(" MiniGame::hintsInGames()");
    // Any nonzero config value turns hints on.
    return CVirtualScript::getConfigI("show_hint_in_minigames") != 0;
}

void Mouse::read()
{
    TQ_TRACE(" read()");
    // The previous button is saved before the input is checked. With no input layer, buttonBefore
    // ends equal to buttonNow, so neither pressed() nor released() fires on that tick. Example:
    // held down over two ticks gives 1/0 (pressed), then 1/1 (neither).
    buttonBefore = buttonNow;
    const CInputState* input = CVirtualScript::getInput();
    if (!input)
        return;
    x = input->mCursorX;
    y = input->mCursorY;
    buttonNow = input->mLeftDown ? 1 : 0;
}
} // namespace MiniGame
