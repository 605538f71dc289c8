/*
 * Works out puzzle answers by plain search over numbers, with nothing shared between the
 * functions. dartSectors tries every subset of the sectors. fillSquare backtracks cell by cell,
 * and pairOrder backtracks pair by pair, remembering grids that already failed. chainOrder follows
 * successor links from the one piece that nothing points to. nextTrade chooses a single swap.
 */
#include "PuzzleSolvers.h"

#include <functional>
#include <set>

namespace tq
{
std::vector<int> dartSectors(int target)
{
    const int kDarts = 5;
    std::vector<int> sectors;
    // Bit s of set stands for sector s, and the loop stops at the first five-sector set that sums
    // to target, so sectors come out in sector order; for example, target 15 (1+2+3+4+5) gives
    // sectors 0, 2, 4, 6, 8.
    for (int set = 0; set < (1 << kDartSectors) && sectors.empty(); ++set)
    {
        int count = 0, sum = 0;
        for (int s = 0; s < kDartSectors; ++s)
            if (set & (1 << s))
            {
                ++count;
                sum += kDartPoints[s];
            }
        if (count == kDarts && sum == target)
            for (int s = 0; s < kDartSectors; ++s)
                if (set & (1 << s))
                    sectors.push_back(s);
    }
    return sectors;
}

bool fillSquare(std::vector<int>& grid)
{
    auto fits = [&](int cell, int s) {
        const int r = cell / 4, c = cell % 4;
        for (int k = 0; k < 4; ++k)
            if (grid[r * 4 + k] == s || grid[k * 4 + c] == s || grid[(r / 2 * 2 + k / 2) * 4 + c / 2 * 2 + k % 2] == s)
                return false;
        return true;
    };
    std::function<bool(int)> solve = [&](int cell) {
        if (cell == 16)
            return true;
        if (grid[cell] != -1)
            return solve(cell + 1);
        for (int s = 0; s < 4; ++s)
            if (fits(cell, s))
            {
                grid[cell] = s;
                if (solve(cell + 1))
                    return true;
                // The cell must be emptied again so that fits ignores it while later symbols are
                // tried here.
                grid[cell] = -1;
            }
        return false;
    };
    // The size check comes first so that solve never indexes a grid shorter than 16.
    return grid.size() == 16 && solve(0);
}

namespace
{
/// pairOrder's search; grids found to lead nowhere are kept in dead.
bool pairsFrom(std::vector<int>& cells, int columns, std::vector<std::pair<int, int>>& order,
               std::set<std::vector<int>>& dead)
{
    std::vector<int> free;
    // For each column, free holds the topmost non-empty cell, scanning down with stride columns;
    // only these tiles may be paired.
    for (int c = 0; c < columns; ++c)
        for (size_t l = c; l < cells.size(); l += columns)
            if (cells[l] != -1)
            {
                free.push_back(static_cast<int>(l));
                break;
            }
    if (free.empty())
        return true;
    // This is checked after the empty case, so a grid already shown to fail is never searched
    // twice.
    if (dead.count(cells))
        return false;
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j)
        {
            const int a = free[i], b = free[j], letter = cells[a];
            if (cells[b] != letter)
                continue;
            cells[a] = cells[b] = -1;
            order.emplace_back(a, b);
            if (pairsFrom(cells, columns, order, dead))
                return true;
            order.pop_back();
            cells[a] = cells[b] = letter;
        }
    dead.insert(cells);
    return false;
}
} // namespace

bool pairOrder(std::vector<int> cells, int columns, std::vector<std::pair<int, int>>& order)
{
    std::set<std::vector<int>> dead;
    order.clear();
    return pairsFrom(cells, columns, order, dead);
}

bool chainOrder(const std::vector<int>& next, std::vector<int>& order, std::string& why)
{
    const int count = static_cast<int>(next.size());
    std::vector<bool> followsOne(next.size(), false);
    for (int n : next)
        if (n >= 0 && n < count)
            followsOne[static_cast<size_t>(n)] = true;
    int start = -1;
    // The start is the first piece that no in-range successor names.
    for (int n = 0; n < count && start < 0; ++n)
        if (!followsOne[static_cast<size_t>(n)])
            start = n;
    if (start < 0)
    {
        why = "has no free end";
        return false;
    }
    order.assign(1, start);
    for (int n = start; next[static_cast<size_t>(n)] >= 0; n = next[static_cast<size_t>(n)])
    {
        // This stops a cycle reached from the start, or a successor past the end, before next is
        // read out of range.
        if (static_cast<int>(order.size()) >= count || next[static_cast<size_t>(n)] >= count)
        {
            why = "does not end within its " + std::to_string(count) + " pieces";
            return false;
        }
        order.push_back(next[static_cast<size_t>(n)]);
    }
    return true;
}

void nextTrade(const std::vector<TradePiece>& row, int& wrong, int& other)
{
    const int entries = static_cast<int>(row.size());
    wrong = other = -1;
    for (int e = 0; e < entries && wrong == -1; ++e)
        if (row[e].shows != row[e].wants)
            wrong = e;
    if (wrong == -1)
        return;
    // Any piece showing what wrong wants may be chosen, but once one is held, a later one replaces
    // it only if it also wants what wrong shows.
    for (int e = 0; e < entries; ++e)
        if (e != wrong && row[e].shows == row[wrong].wants && row[e].wants != row[e].shows &&
            (other == -1 || row[e].wants == row[wrong].shows))
            other = e;
}
} // namespace tq
