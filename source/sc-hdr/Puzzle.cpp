/*
 * Keeps values[index] when it lies in lo..hi, ends included; otherwise overwrites it in place with
 * fallback and logs the saved key, so lo 0, hi 5, value 7 becomes fallback.
 */
#include "Puzzle.h"

#include "Log.h"

namespace Puzzle
{
void repair(int a, int b, int* values, int index, int lo, int hi, int fallback)
{
    const int value = values[index];
    if (value >= lo && value <= hi)
        return;
    Log::print("\nWARNING: saved value [%s] = %d is out of range, %d taken instead",
               CVirtualScript::makeGameArrayKey(a, b, index).c_str(), value, fallback);
    values[index] = fallback;
}
} // namespace Puzzle
