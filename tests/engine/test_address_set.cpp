// The address set behind the unload's notes of destroyed objects, against
// std::set as the model: long runs of mixed inserts and removals in tables
// that fill past several growths, removals that close gaps across the
// table's wrap, and the table kept through clear.
#include "AddressSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace
{
// Addresses as the heap hands them out: 16-byte aligned, close together.
const void* addressOf(size_t index)
{
    const std::uintptr_t base = 0x7f3a12340000u;
    return reinterpret_cast<const void*>(base + index * 16);
}

void expectSame(const CAddressSet& set, const std::set<const void*>& model, size_t universe)
{
    ASSERT_EQ(set.size(), model.size());
    for (size_t i = 0; i < universe; ++i)
        ASSERT_EQ(set.contains(addressOf(i)), model.count(addressOf(i)) != 0) << "address " << i;
}

TEST(AddressSet, FollowsTheModelThroughMixedInsertsAndRemovals)
{
    struct Case
    {
        size_t universe;   // distinct addresses in play
        int insertPercent; // share of the steps that insert
        int steps;
    };
    // Small universes keep the table dense, so that removals move entries of
    // long runs, also across the end of the table; the large one grows the
    // table several times as an unload of a room does.
    const Case cases[] = {{40, 50, 4000}, {100, 70, 6000}, {3000, 90, 20000}, {5000, 30, 20000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.universe);
        std::mt19937 random(static_cast<unsigned>(c.universe));
        CAddressSet set;
        std::set<const void*> model;
        for (int step = 0; step < c.steps; ++step)
        {
            const void* address = addressOf(random() % c.universe);
            if (static_cast<int>(random() % 100) < c.insertPercent)
            {
                set.insert(address);
                model.insert(address);
            }
            else
            {
                EXPECT_EQ(set.erase(address), model.erase(address) != 0);
            }
            if (step % 997 == 0)
                expectSame(set, model, c.universe);
        }
        expectSame(set, model, c.universe);
        // Everything removed one by one leaves an empty set.
        for (const void* address : std::vector<const void*>(model.begin(), model.end()))
            EXPECT_TRUE(set.erase(address));
        EXPECT_TRUE(set.empty());
        expectSame(set, {}, c.universe);
    }
}

TEST(AddressSet, ClearEmptiesAndTheSetIsUsableAgain)
{
    CAddressSet set;
    EXPECT_FALSE(set.contains(addressOf(1)));
    EXPECT_FALSE(set.erase(addressOf(1)));
    set.insert(nullptr);
    EXPECT_TRUE(set.empty());
    for (size_t i = 0; i < 500; ++i)
        set.insert(addressOf(i));
    set.insert(addressOf(7));
    EXPECT_EQ(set.size(), 500u);
    set.clear();
    EXPECT_TRUE(set.empty());
    expectSame(set, {}, 500);
    set.insert(addressOf(499));
    EXPECT_TRUE(set.contains(addressOf(499)));
    EXPECT_FALSE(set.contains(addressOf(498)));
}
} // namespace
