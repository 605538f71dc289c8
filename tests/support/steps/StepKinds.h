// The step kinds that live in files of their own: a verb of a walkthrough
// line, how many arguments it takes and what the automated player does for
// it (a mini-game's way to its win, a look at the interface's hint, its
// menu or the options).  Walkthrough reads these verbs beside its own, and
// GamePlayer::perform hands such a step to its kind.  A new kind is a file
// here and a row in the table of StepKinds.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tq
{
class GamePlayer;

struct StepKind
{
    const char* verb;
    size_t args;
    /// Plays the step; false with the reason in the player's error.
    /// budget: frames that one wait of the step may take.
    bool (*perform)(GamePlayer& player, const std::vector<std::string>& args, int budget);
};

/// The kind of a verb, or null when no file here has it.
const StepKind* findStepKind(const std::string& verb);
} // namespace tq
