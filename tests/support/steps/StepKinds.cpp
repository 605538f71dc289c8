#include "StepKinds.h"

#include "VirtualScript.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tq
{
// Each in the file its comment in the table names.
using Args = StepArgs;
// SceneSteps.cpp
bool clickStep(GamePlayer& player, const Args& args, int budget);
bool pickStep(GamePlayer& player, const Args& args, int budget);
bool useStep(GamePlayer& player, const Args& args, int budget);
bool elementStep(GamePlayer& player, const Args& args, int budget);
bool turnStep(GamePlayer& player, const Args& args, int budget);
bool cameraStep(GamePlayer& player, const Args& args, int budget);
bool roomStep(GamePlayer& player, const Args& args, int budget);
bool backStep(GamePlayer& player, const Args& args, int budget);
bool skipStep(GamePlayer& player, const Args& args, int budget);
bool dialogStep(GamePlayer& player, const Args& args, int budget);
bool journalStep(GamePlayer& player, const Args& args, int budget);
bool readStep(GamePlayer& player, const Args& args, int budget);
bool waitStep(GamePlayer& player, const Args& args, int budget);
bool matchStep(GamePlayer& player, const Args& args, int budget);
bool dialStep(GamePlayer& player, const Args& args, int budget);
bool codeStep(GamePlayer& player, const Args& args, int budget);
bool pullStep(GamePlayer& player, const Args& args, int budget);
bool dragStep(GamePlayer& player, const Args& args, int budget);
// BoardPuzzles.cpp
bool swapPieces(GamePlayer& player, const Args& args, int budget);
bool clearPairs(GamePlayer& player, const Args& args, int budget);
bool throwDarts(GamePlayer& player, const Args& args, int budget);
bool turnUpright(GamePlayer& player, const Args& args, int budget);
bool drawChain(GamePlayer& player, const Args& args, int budget);
bool fillSquare(GamePlayer& player, const Args& args, int budget);
bool pullAlongRide(GamePlayer& player, const Args& args, int budget);
bool openLock(GamePlayer& player, const Args& args, int budget);
// The other files of their own
bool linkLadderNodes(GamePlayer& player, const Args& args, int budget);
bool joinLetters(GamePlayer& player, const Args& args, int budget);
bool coverPhrase(GamePlayer& player, const Args& args, int budget);
bool turnTubes(GamePlayer& player, const Args& args, int budget);
bool slidePicture(GamePlayer& player, const Args& args, int budget);
bool carryBoxesHome(GamePlayer& player, const Args& args, int budget);
bool layFigures(GamePlayer& player, const Args& args, int budget);
bool balanceScales(GamePlayer& player, const Args& args, int budget);
bool crossPillars(GamePlayer& player, const Args& args, int budget);
bool playArcade(GamePlayer& player, const Args& args, int budget);
bool usePhotoBooth(GamePlayer& player, const Args& args, int budget);
bool waitGameClosed(GamePlayer& player, const Args& args, int budget);
bool askForHint(GamePlayer& player, const Args& args, int budget);
bool readJournal(GamePlayer& player, const Args& args, int budget);
bool setOptions(GamePlayer& player, const Args& args, int budget);
bool breakSeal(GamePlayer& player, const Args& args, int budget);
bool readNote(GamePlayer& player, const Args& args, int budget);

namespace
{
const int kLong = GamePlayer::kLongBudget;

const StepKind kKinds[] = {
    // -- the scene: SceneSteps.cpp --------------------------------------------
    {"click", 1, clickStep},       // click a scene object
    {"pick", 1, pickStep},         // click an object that goes into the inventory
    {"use", 2, useStep},           // drag an item (id) from the inventory onto an object
    {"element", 1, elementStep},   // click an overlay element
    {"turn", 1, turnStep},         // the turn arrow "left" or "right"
    {"camera", 1, cameraStep},     // go to this camera of the room: turn, or fly into a close-up
    {"room", 1, roomStep},         // go through the exit that leads to this room
    {"back", 0, backStep},         // the back button of a close-up
    {"skip", 0, skipStep, kLong},  // the skip button of a cut scene (a mini-game is won, never skipped)
    {"dialog", 0, dialogStep, kLong}, // wait for the dialog under way to end
    {"journal", 0, journalStep},   // open the journal, look, close it
    {"read", 1, readStep},         // read the document an overlay shower shows, click it away
    {"wait", 2, waitStep, kLong},  // wait until a game variable has a value
    {"match", 3, matchStep},       // click an object until one game variable reads what another reads
    {"dial", 3, dialStep},         // click a wheel until the variable it shows reads as the one it must match
    {"code", 4, codeStep},         // type a sum of game variables on a keypad (key prefix, shift, enter key, "a+b")
    {"pull", 3, pullStep},         // click the object of a numbered row whose variable reads a worked-out value
    {"mark", 1, nullptr},          // a named place in the walkthrough; does nothing
    {"drag", 2, dragStep},         // carry a board's piece with the button held and let it go over an object

    // -- mini-games: BoardPuzzles.cpp -----------------------------------------
    // swaps PREFIX FIRST ARRAY N: click pairs of a row's pieces until each
    // shows what a game array wants of it
    {"swaps", 4, swapPieces},
    // pairs PREFIX ARRAY COLUMNS ROWS: click pairs of free tiles alike until
    // a grid read from a game array is empty
    {"pairs", 4, clearPairs},
    // darts DART BOARD SUM: throw a row of darts onto board sectors whose
    // points add up to a worked-out value
    {"darts", 3, throwDarts},
    // upright NAME: click a piece's middle until it stands upright, first
    // taken into the open when covered
    {"upright", 1, turnUpright},
    // chain PREFIX ARRAY COUNT STRIDE OFFSET: drag a line from piece to
    // piece along the chain a game array holds
    {"chain", 5, drawChain},
    // square PALETTE CELLS ARRAY: drag symbols from a palette onto the empty
    // cells of a 4 x 4 square whose clues a game array holds
    {"square", 3, fillSquare},
    // levers PREFIX COUNT: click a numbered row of hot zones as a ride
    // brings each into view, until all are gone
    {"levers", 2, pullAlongRide},
    // lock SWITCHES N BUTTON LAMPS BAR: slide a row of switches up slot by
    // slot, pressing a check button, until every lamp shows green
    {"lock", 5, openLock},

    // -- mini-games: a file each ----------------------------------------------
    // ladder UP DOWN ARRAY: join each upper node to the lower node whose
    // symbol reaches its connector through the ladders (a game array)
    {"ladder", 3, linkLadderNodes},
    // letters PREFIX COUNT: carry letter groups beside their neighbours until
    // the inscription stands whole
    {"letters", 2, joinLetters},
    // phrase TILES SIGNS ARRAY: lay the word tiles on the rows of signs that
    // a game array holds, each where its signs match
    {"phrase", 3, coverPhrase},
    // tubes PREFIX COUNT: click each tube round until it stands at angle 0
    {"tubes", 2, turnTubes},
    // slides BOXES PICTURES: slide the rows and columns of a 5 x 5 picture
    // until each box shows what the small grid PICTURES<n> shows
    {"slides", 2, slidePicture},
    // corners BOXES: carry the sixteen boxes of four colours, cell by cell,
    // each into its colour's corner of the chest's field
    {"corners", 1, carryBoxesHome},
    // figures FIGURES NODES ARRAY: lay on each node of a graph a figure that
    // shows the picture a game array asks of it
    {"figures", 3, layFigures},
    // scales WEIGHTS SCALES: put the five weights into the scales' cups until
    // they balance
    {"scales", 2, balanceScales},
    // pillars ZONES PILLARS ARRAY: cross the rows of pillars by the safe sign
    // that a game array asks for in each row
    {"pillars", 3, crossPillars},
    // won VAR: wait for the game just won to keep its end in VAR ("none":
    // it keeps none) and to close, handing the view back
    {"won", 1, waitGameClosed},

    // -- the rooms' machines and papers ---------------------------------------
    // arcade MACHINE START LEFT RIGHT: start the fish arcade with its start
    // button and steer its fish with the other two until it is eaten
    {"arcade", 4, playArcade},
    // photo BOOTH BUTTON CLICKS: click the photo booth, each click bouncing
    // its button and taking the next border
    {"photo", 3, usePhotoBooth},
    // magic SEAL SPARK TARGET: break the seal (hovered for its hint, then
    // clicked) and watch its magic, whose spark comes and goes, take TARGET
    // away
    {"magic", 3, breakSeal},
    // note NAME VAR: read the paper that NAME shows, on which the number of
    // the game variable VAR stands, and click it away
    {"note", 2, readNote},

    // -- the interface's rounds: InterfaceRounds.cpp ----------------------------
    // hint: ask for a hint with the hint button and watch it to its end
    {"hint", 0, askForHint},
    // journal-pages: open the journal, read its task page and its pictures
    // one by one, close it with its own button
    {"journal-pages", 0, readJournal},
    // options SOUND MUSIC TUTORIAL ADVANCED: set the volumes (per cent) and
    // the tutorial and advanced-mode boxes (1 ticked) through the in-game
    // menu's options, and return to the game
    {"options", 4, setOptions},
};
} // namespace

const StepKind* findStepKind(const std::string& verb)
{
    for (const StepKind& kind : kKinds)
        if (verb == kind.verb)
            return &kind;
    return nullptr;
}

std::string numberedName(const std::string& prefix, int n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return prefix + digits;
}

int valueOf(const std::string& expression)
{
    const size_t percent = expression.find('%');
    int sum = 0;
    std::stringstream terms(expression.substr(0, percent));
    for (std::string term; std::getline(terms, term, '+');)
        sum += term.find_first_not_of("0123456789") == std::string::npos ? std::atoi(term.c_str())
                                                                         : CVirtualScript::getVarI(term);
    if (percent != std::string::npos)
    {
        const int n = std::atoi(expression.c_str() + percent + 1);
        if (n > 0)
            sum %= n;
    }
    return sum;
}

std::string withValues(const std::string& name)
{
    std::string out;
    size_t at = 0;
    for (size_t open = name.find('{'); open != std::string::npos; open = name.find('{', at))
    {
        const size_t close = name.find('}', open);
        if (close == std::string::npos)
            break;
        out += name.substr(at, open - at) + std::to_string(valueOf(name.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return out + name.substr(at);
}
} // namespace tq
