#include "Walkthrough.h"

#include "TestSupport.h"
#include "steps/StepKinds.h"

#include <sstream>

namespace tq
{
namespace
{
/// The verbs a walkthrough knows and how many arguments each takes.
struct VerbRow
{
    const char* verb;
    size_t args;
};
const VerbRow kVerbs[] = {
    {"click", 1},   // click a scene object
    {"pick", 1},    // click an object that goes into the inventory
    {"use", 2},     // drag an item (id) from the inventory onto an object
    {"element", 1}, // click an overlay element
    {"turn", 1},    // the turn arrow "left" or "right"
    {"camera", 1},  // go to this camera of the room: turn, or fly into a close-up
    {"room", 1},    // go through the exit that leads to this room
    {"back", 0},    // the back button of a close-up
    {"skip", 0},    // the skip button of a cut scene or a mini-game
    {"dialog", 0},  // wait for the dialog under way to end
    {"journal", 0}, // open the journal, look, close it
    {"read", 1},    // read the document an overlay shower shows, click it away
    {"wait", 2},    // wait until a game variable has a value
    {"match", 3},   // click an object until one game variable reads what another reads
    {"dial", 3},    // click a wheel until the variable it shows reads as the one it must match
    {"code", 4},    // type a sum of game variables on a keypad (key prefix, shift, enter key, "a+b")
    {"pull", 3},    // click the object of a numbered row whose variable reads a worked-out value
    {"mark", 1},    // a named place in the walkthrough; does nothing
    {"drag", 2},    // carry a board's piece with the button held and let it go over an object
    {"swaps", 4},   // click pairs of a row's pieces until each shows what a game array wants of it
    {"pairs", 4},   // click pairs of free tiles alike until a grid read from a game array is empty
    {"darts", 3},   // throw a row of darts onto board sectors whose points add up to a worked-out value
    {"upright", 1}, // click a piece's middle until it stands upright, first taken into the open when covered
    {"chain", 5},   // drag a line from piece to piece along the chain a game array holds
    {"square", 3},  // drag symbols from a palette onto the empty cells of a 4 x 4 square whose clues a game array holds
    {"levers", 2},  // click a numbered row of hot zones as a ride brings each into view, until all are gone
    {"lock", 5},    // slide a row of switches up slot by slot, pressing a check button, until every lamp shows green
};
} // namespace

bool Walkthrough::load(const std::string& path)
{
    const std::string text = readFile(path);
    if (text.empty())
    {
        error = "cannot read walkthrough " + path;
        return false;
    }
    const size_t slash = path.find_last_of('/');
    return parse(text, slash == std::string::npos ? path : path.substr(slash + 1));
}

bool Walkthrough::parse(const std::string& text, const std::string& fileName)
{
    name = fileName;
    steps.clear();
    error.clear();
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw))
    {
        ++number;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        WalkStep step;
        step.line = number;
        std::string word;
        while (words >> word)
        {
            if (word.compare(0, 7, "budget=") == 0)
                step.budget = std::atoi(word.c_str() + 7);
            else if (step.verb.empty())
                step.verb = word;
            else
                step.args.push_back(word);
        }
        if (step.verb.empty())
            continue;
        const size_t end = line.find_last_not_of(" \t\r");
        step.text = line.substr(line.find_first_not_of(" \t"), end + 1 - line.find_first_not_of(" \t"));
        size_t args = 0;
        bool known = false;
        for (const VerbRow& r : kVerbs)
            if (step.verb == r.verb)
            {
                known = true;
                args = r.args;
            }
        // The step kinds of their own files (tests/support/steps).
        if (const StepKind* kind = known ? nullptr : findStepKind(step.verb))
        {
            known = true;
            args = kind->args;
        }
        if (!known)
        {
            error = where(step) + ": unknown action '" + step.verb + "'";
            return false;
        }
        if (step.args.size() != args)
        {
            error = where(step) + ": '" + step.verb + "' takes " + std::to_string(args) + " argument(s)";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

std::string Walkthrough::where(const WalkStep& step) const
{
    return name + ":" + std::to_string(step.line) + " '" + step.text + "'";
}

int Walkthrough::markIndex(const std::string& label) const
{
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].verb == "mark" && steps[i].args[0] == label)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> Walkthrough::markIndices(const std::string& label) const
{
    std::vector<int> found;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].verb == "mark" && steps[i].args[0] == label)
            found.push_back(static_cast<int>(i));
    return found;
}
} // namespace tq
