/*
 * Turns walkthrough text into WalkSteps line by line, checking each verb and its argument count
 * against the step kinds, and finds steps and marks by verb and first argument. parse resets name,
 * steps and error before it starts, so one Walkthrough can be loaded again; load only reads the
 * file and passes on its base name for messages.
 */
#include "Walkthrough.h"

#include "TestSupport.h"
#include "steps/StepKinds.h"

#include <algorithm>
#include <sstream>

namespace tq
{
bool Walkthrough::load(const std::string& path)
{
    const std::string text = readFile(path);
    // An empty file is reported as unreadable too.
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
    // Every line is counted, blank and comment-only ones included, so step.line matches the file.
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
            // A budget= word counts wherever it stands: for "use 101 x budget=90" the verb is use,
            // the args are 101 and x, and the budget is 90.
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
        const StepKind* kind = findStepKind(step.verb);
        if (!kind)
        {
            // Parsing stops at the first bad line; the steps read before it stay in steps.
            error = where(step) + ": unknown action '" + step.verb + "'";
            return false;
        }
        const size_t args = kind->args;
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

int Walkthrough::stepIndex(const std::string& verb, const std::string& firstArg, int from) const
{
    // A negative from starts the search at 0; an empty firstArg matches any step with the verb.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < steps.size(); ++i)
        if (steps[i].verb == verb && (firstArg.empty() || (!steps[i].args.empty() && steps[i].args[0] == firstArg)))
            return static_cast<int>(i);
    return -1;
}

int Walkthrough::markIndex(const std::string& label) const
{
    return stepIndex("mark", label);
}

std::vector<int> Walkthrough::markIndices(const std::string& label) const
{
    std::vector<int> found;
    // Each search starts one past the last mark found, so every mark is listed once.
    for (int i = stepIndex("mark", label); i >= 0; i = stepIndex("mark", label, i + 1))
        found.push_back(i);
    return found;
}
} // namespace tq
