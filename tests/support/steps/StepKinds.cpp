#include "StepKinds.h"

namespace tq
{
// Each in its own file.
using Args = std::vector<std::string>;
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
const StepKind kKinds[] = {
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
    // hint: ask for a hint with the hint button and watch it to its end
    // won VAR: wait for the game just won to keep its end in VAR ("none":
    // it keeps none) and to close, handing the view back
    {"won", 1, waitGameClosed},
    // arcade MACHINE START LEFT RIGHT: start the fish arcade with its start
    // button and steer its fish with the other two until it is eaten
    {"arcade", 4, playArcade},
    // photo BOOTH BUTTON CLICKS: click the photo booth, each click bouncing
    // its button and taking the next border
    {"photo", 3, usePhotoBooth},
    {"hint", 0, askForHint},
    // journal-pages: open the journal, read its task page and its pictures
    // one by one, close it with its own button
    {"journal-pages", 0, readJournal},
    // options SOUND MUSIC TUTORIAL ADVANCED: set the volumes (per cent) and
    // the tutorial and advanced-mode boxes (1 ticked) through the in-game
    // menu's options, and return to the game
    {"options", 4, setOptions},
    // magic SEAL SPARK TARGET: break the seal (hovered for its hint, then
    // clicked) and watch its magic, whose spark comes and goes, take TARGET
    // away
    {"magic", 3, breakSeal},
    // note NAME VAR: read the paper that NAME shows, on which the number of
    // the game variable VAR stands, and click it away
    {"note", 2, readNote},
};
} // namespace

const StepKind* findStepKind(const std::string& verb)
{
    for (const StepKind& kind : kKinds)
        if (verb == kind.verb)
            return &kind;
    return nullptr;
}
} // namespace tq
