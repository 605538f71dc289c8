// A set of addresses in one table of its own, open-addressed with linear
// probing.  Where a node-based set allocates a node for every entry,
// scattered over the heap, a step here is one probe in a table that stays in
// the cache: the unload notes every object of a room in such a set and looks
// up both objects of every queued record.
#pragma once

#include <cstddef>
#include <vector>

class CAddressSet
{
public:
    bool empty() const { return mCount == 0; }
    size_t size() const { return mCount; }

    bool contains(const void* address) const;
    /// Adds the address; null is never stored.
    void insert(const void* address);
    /// Removes the address; whether it was there.
    bool erase(const void* address);
    /// Empties the set; the table keeps its size for the next use.
    void clear();

private:
    size_t homeOf(const void* address) const;
    void grow();

    std::vector<const void*> mSlots;
    size_t mMask = 0;
    unsigned mShift = 64;
    size_t mCount = 0;
};
