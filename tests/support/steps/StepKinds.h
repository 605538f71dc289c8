// The kinds of steps of a walkthrough: a verb, how many arguments it takes,
// the frames a wait of it may take and what the automated player does for
// it.  Walkthrough reads a line by its verb's kind and GamePlayer::perform
// hands the step to it.  The kinds live in files of their own here (the
// scene's clicks and ways in SceneSteps.cpp, each mini-game's way to its
// win, the interface's rounds); a new kind is a function in such a file
// and a row in the table of StepKinds.cpp.
#pragma once

#include "GamePlayer.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tq
{

using StepArgs = std::vector<std::string>;

struct StepKind
{
    const char* verb;
    size_t args;
    /// Plays the step; false with the reason in the player's error.
    /// budget: frames that one wait of the step may take.  Null for a step
    /// that does nothing.
    bool (*perform)(GamePlayer& player, const StepArgs& args, int budget);
    /// The budget unless the walkthrough's line gives one.
    int budget = GamePlayer::kClickBudget;
};

/// The kind of a verb, or null when there is none.
const StepKind* findStepKind(const std::string& verb);

// -- what the arguments of a step name -----------------------------------------
/// An object of a numbered row: the prefix and the number in two digits.
std::string numberedName(const std::string& prefix, int n);
/// The value a walkthrough works out from game variables: "a+b+..." adds
/// them (a term of digits is a number), and "...%n" takes the sum modulo n.
int valueOf(const std::string& expression);
/// A name with game variables in braces, each replaced by what it reads
/// ("03_06_game_card_0{2_36_variable_0}"): the piece a person picks by
/// what the game showed.  A brace holds what valueOf works out.
std::string withValues(const std::string& name);

/// A drum of "match" (the object, the game variable it shows) that its
/// game, won meanwhile, has taken out of reach: the game whose saved array
/// holds the variable has been won and, once its result has gone and the
/// view has rested (within the budget), the drum cannot be pointed at (the
/// game has closed and its drums are out of sight).  A person leaves such a drum as it stands,
/// also at a mark of its own other than the one the walkthrough names.
bool drumLeftByItsWonGame(GamePlayer& player, const std::string& drum, const std::string& variable, int budget);
} // namespace tq
