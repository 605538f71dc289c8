// The panels and items of the main menus and of the tutorial's window live
// in fixed arrays of their menu records.  A builder takes the next free
// slot here: a fresh record that knows its own index, or, once the array
// is full, an error line and no record instead of a write past its end.
#pragma once

#include "Log.h"
#include "Trace.h"

#include <cstddef>

namespace MenuSlot
{
/// The error line of a slot that cannot be given: what ("border" or
/// "item") named name does not fit into menu.
inline void refuse(int menu, const char* what, const char* name)
{
    TQ_TRACE(" MenuSlot::refuse(int menu, const char* what, const char* name)");
    Log::print("\nERROR: menu %d has no room for %s [%s]", menu, what, name ? name : "");
}

/// The next of the N slots, count of which are in use: reset to a fresh
/// record with its index set, count raised, and the record returned.  When
/// all are in use, refuse(menu, what, name) and nullptr.
template <class T, std::size_t N>
T* take(T (&slots)[N], int& count, int menu, const char* what, const char* name)
{
    TQ_TRACE(" MenuSlot::take(T (&slots)[N], int& count, int menu, const char* what, const char* name)");
    if (count < 0 || count >= static_cast<int>(N))
    {
        refuse(menu, what, name);
        return nullptr;
    }
    const int index = count++;
    slots[index] = T();
    slots[index].index = index;
    return &slots[index];
}
} // namespace MenuSlot
