// The address set: linear probing, a table at most half full, removal by
// moving later entries of the same run back into the gap.
#include "AddressSet.h"

#include <algorithm>
#include <cstdint>

size_t CAddressSet::homeOf(const void* address) const
{
    // Fibonacci hashing: the high bits of the product mix every bit of the
    // address, also the low ones that alignment leaves at zero.
    const uint64_t product = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(product >> mShift);
}

bool CAddressSet::contains(const void* address) const
{
    if (mCount == 0 || !address)
        return false;
    for (size_t i = homeOf(address);; i = (i + 1) & mMask)
    {
        if (mSlots[i] == address)
            return true;
        if (!mSlots[i])
            return false;
    }
}

void CAddressSet::insert(const void* address)
{
    if (!address)
        return;
    if ((mCount + 1) * 2 > mSlots.size())
        grow();
    size_t i = homeOf(address);
    while (mSlots[i] && mSlots[i] != address)
        i = (i + 1) & mMask;
    if (!mSlots[i])
    {
        mSlots[i] = address;
        ++mCount;
    }
}

bool CAddressSet::erase(const void* address)
{
    if (mCount == 0 || !address)
        return false;
    size_t gap = homeOf(address);
    while (mSlots[gap] != address)
    {
        if (!mSlots[gap])
            return false;
        gap = (gap + 1) & mMask;
    }
    // A later entry of the run moves into the gap, unless its home lies
    // cyclically after the gap and no later than where it stands: a search
    // from its home would then stop at the gap before reaching it.
    for (size_t j = (gap + 1) & mMask; mSlots[j]; j = (j + 1) & mMask)
    {
        const size_t home = homeOf(mSlots[j]);
        const bool staysPut = gap <= j ? (gap < home && home <= j) : (gap < home || home <= j);
        if (staysPut)
            continue;
        mSlots[gap] = mSlots[j];
        gap = j;
    }
    mSlots[gap] = nullptr;
    --mCount;
    return true;
}

void CAddressSet::clear()
{
    if (mCount == 0)
        return;
    std::fill(mSlots.begin(), mSlots.end(), nullptr);
    mCount = 0;
}

void CAddressSet::grow()
{
    std::vector<const void*> old;
    old.swap(mSlots);
    const size_t size = old.empty() ? 64 : old.size() * 2;
    mSlots.assign(size, nullptr);
    mMask = size - 1;
    mShift = 64;
    for (size_t bits = size; bits > 1; bits >>= 1)
        --mShift;
    mCount = 0;
    for (const void* address : old)
        if (address)
            insert(address);
}
