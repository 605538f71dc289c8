/*
 * Checks values read back from a game's saved array and logs each one it replaces.
 */
#include "SavedState.h"

#include "Log.h"
#include "Trace.h"

namespace MiniGame
{
void warnDamagedState(int a, int b)
{
    TQ_TRACE(" warnDamagedState(int a, int b)");
    Log::print("\nWARNING: saved state %d_%d of the mini-game is damaged, a new game is drawn", a, b);
}

void repair(int a, int b, int* values, int index, int lo, int hi, int fallback)
{
    TQ_TRACE(" MiniGame::repair(int a, int b, int* values, int index, int lo, int hi, int fallback)");
    const int value = values[index];
    // Both bounds are inclusive: with lo 0 and hi 3, a value of 3 is kept and 4 is replaced.
    if (value >= lo && value <= hi)
        return;
    Log::print("\nWARNING: saved value [%s] = %d is out of range, %d taken instead",
               CVirtualScript::makeGameArrayKey(a, b, index).c_str(), value, fallback);
    values[index] = fallback;
}

void repairRecords(int a, int b, int* values, int first, int count, std::initializer_list<Range> fields)
{
    TQ_TRACE(" MiniGame::repairRecords(int a, int b, int* values, int first, int count, std::initializer_list<Range> fields)");
    int index = first;
    // index keeps running across records, so field f of record r lands at first + r*fields.size()
    // + f. For example, first 4, count 2 and three fields check indices 4 to 9.
    for (int r = 0; r < count; ++r)
        for (const Range& field : fields)
            repair(a, b, values, index++, field.lo, field.hi, field.fallback);
}
} // namespace MiniGame
