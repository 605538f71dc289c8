// The chest of location 6's vault: sixteen boxes of four colours on a field
// of 5 x 5 cells, to be carried each into its colour's corner.  A person
// reads where the boxes stand off the board (the columns and rows of cells
// from the boxes' places at the start, the cross of free cells between
// them), works out the moves and carries each box cell by cell along its
// way with the button held.
#include "BoxCorners.h"

#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <queue>
#include <unordered_map>

namespace tq
{
// The cross's walls as x * 5 + y: cells 2, 10, 22 and 14 are its four arms' ends, at (0,2), (2,0),
// (4,2) and (2,4), and cell 12 is its middle, leaving cells 7, 11, 13 and 17 of the cross free.
const int kChestWalls[5] = {2, 10, 12, 14, 22};

namespace
{
// The cells next to a cell that are not walls; boxes do not block here. For example, cell 7 is
// (1,2): 12 and 2 are walls, so it gives 8 and 6.
std::vector<int> neighbours(const Field& f, int cell)
{
    std::vector<int> n;
    const int x = cell / 5, y = cell % 5;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : steps)
    {
        const int nx = x + d[0], ny = y + d[1];
        if (nx >= 0 && nx < 5 && ny >= 0 && ny < 5 && f[nx * 5 + ny] != -2)
            n.push_back(nx * 5 + ny);
    }
    return n;
}

// Reads the non-wall cells as digits of a base-5 number, colour + 1 each (0 free, 1 to 4 colours).
// Twenty cells give at most 5^20, which fits in 64 bits. Two fields with the same walls share a
// key only when they are equal.
uint64_t keyOf(const Field& f)
{
    uint64_t key = 0;
    for (int c : f)
        if (c != -2)
            key = key * 5 + static_cast<uint64_t>(c + 1);
    return key;
}

} // namespace

// x / 3 is 0 for columns 0 and 1 and 1 for columns 3 and 4, and y / 3 is the same for rows. Cell
// 19 is (3,4), so its corner is 1 + 2 = 3.
int cornerOf(int cell)
{
    const int x = cell / 5, y = cell % 5;
    return x == 2 || y == 2 ? -1 : x / 3 + (y / 3) * 2;
}

// First, for each cell, a search over the walls alone gives its steps to each corner, 99 where
// none is reached. Then a best-first search over fields ranks each field by its moves plus three
// times the summed distances. A move carries one box to any free cell it can reach.
std::vector<Carry> carriesFor(const Field& start)
{
    // Steps from each cell to the nearest cell of each corner.
    int away[25][4];
    for (int from = 0; from < 25; ++from)
    {
        for (int c = 0; c < 4; ++c)
            away[from][c] = 99;
        if (start[from] == -2)
            continue;
        std::vector<int> steps(25, -1);
        std::queue<int> next;
        steps[from] = 0;
        next.push(from);
        while (!next.empty())
        {
            const int at = next.front();
            next.pop();
            if (cornerOf(at) >= 0)
                away[from][cornerOf(at)] = std::min(away[from][cornerOf(at)], steps[at]);
            for (int n : neighbours(start, at))
                if (steps[n] == -1)
                {
                    steps[n] = steps[at] + 1;
                    next.push(n);
                }
        }
    }
    // Is 0 only when each box stands in a corner of its own colour, because away[cell][c] is 0
    // just when cornerOf(cell) is c.
    auto distance = [&](const Field& f) {
        int sum = 0;
        for (int cell = 0; cell < 25; ++cell)
            if (f[cell] >= 0)
                sum += away[cell][f[cell]];
        return sum;
    };
    // How a field was first reached at its fewest moves: the field before it, the carry that led
    // from it, and the count of moves.
    struct Seen
    {
        uint64_t before;
        Carry carry;
        int moves;
    };
    std::unordered_map<uint64_t, Seen> seen;
    std::unordered_map<uint64_t, Field> fields;
    using Open = std::pair<int, uint64_t>;
    // Smallest priority first. A field starting at distance 10 is pushed at 30.
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    const uint64_t first = keyOf(start);
    // The start is its own before, which ends the walk back at the goal.
    seen[first] = {first, {}, 0};
    fields[first] = start;
    open.push({3 * distance(start), first});
    // Gives up, returning empty, once 400000 fields have been seen.
    while (!open.empty() && seen.size() < 400000)
    {
        // A field reached again with fewer moves is pushed again, so a key can come off the queue
        // more than once.
        const uint64_t key = open.top().second;
        open.pop();
        const Field f = fields[key];
        if (distance(f) == 0)
        {
            std::vector<Carry> carries;
            // Collects the carries from the goal back to the start, then reverses them into play
            // order.
            for (uint64_t at = key; at != first; at = seen[at].before)
                carries.push_back(seen[at].carry);
            std::reverse(carries.begin(), carries.end());
            return carries;
        }
        const int moves = seen[key].moves + 1;
        for (int from = 0; from < 25; ++from)
        {
            if (f[from] < 0)
                continue;
            // Every free cell the box can be carried to, by the shortest way.
            std::vector<int> back(25, -1);
            std::queue<int> next;
            back[from] = from;
            next.push(from);
            while (!next.empty())
            {
                const int at = next.front();
                next.pop();
                for (int n : neighbours(f, at))
                    if (back[n] == -1 && f[n] == -1)
                    {
                        back[n] = at;
                        next.push(n);
                    }
            }
            for (int to = 0; to < 25; ++to)
            {
                // Cells that are walls, boxes or cut off stay at -1.
                if (to == from || back[to] == -1)
                    continue;
                Field after = f;
                after[to] = f[from];
                after[from] = -1;
                const uint64_t k = keyOf(after);
                auto it = seen.find(k);
                // Only a field not seen before, or reached now in fewer moves, is kept.
                if (it != seen.end() && it->second.moves <= moves)
                    continue;
                Carry carry;
                // Walks from the target back to the box and reverses. A box at 0 carried to 1
                // gives {0, 1}.
                for (int at = to; at != from; at = back[at])
                    carry.push_back(at);
                carry.push_back(from);
                std::reverse(carry.begin(), carry.end());
                seen[k] = {key, carry, moves};
                fields[k] = after;
                open.push({moves + 3 * distance(after), k});
            }
        }
    }
    return {};
}

namespace
{
/// The number at the end of the material a box shows: its colour, -1 none.
int colourOf(const std::string& name, const std::string& base)
{
    // No object, entity or sub-entity means no colour.
    CObject* object = gApp.findObject(name);
    if (!object || !object->mEntity || object->mEntity->getNumSubEntities() == 0)
        return -1;
    const std::string material = object->mEntity->getSubEntity(0)->getMaterialName();
    // The material name must be base followed by at least one more character. atoi then reads that
    // rest, so base followed by "3" gives 3.
    if (material.compare(0, base.size(), base) != 0 || material.size() == base.size())
        return -1;
    return std::atoi(material.c_str() + base.size());
}

/// The middles of the columns (or rows) of cells, read off the places of
/// the boxes in the four corners: four lines, the middle one half-way.
bool cellLines(std::vector<float> at, float lines[5])
{
    // Points within 0.01 of the last middle kept count as one line. Anything other than four
    // distinct lines fails the read.
    std::sort(at.begin(), at.end());
    std::vector<float> middles;
    for (float f : at)
        if (middles.empty() || f - middles.back() > 0.01f)
            middles.push_back(f);
    if (middles.size() != 4)
        return false;
    lines[0] = middles[0];
    lines[1] = middles[1];
    lines[2] = (middles[1] + middles[2]) / 2.0f;
    lines[3] = middles[2];
    lines[4] = middles[3];
    return true;
}

// On a tie the lower index stays.
int nearestLine(const float lines[5], float v)
{
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (std::fabs(lines[i] - v) < std::fabs(lines[best] - v))
            best = i;
    return best;
}
} // namespace

bool ChestGrid::read(const std::vector<std::array<float, 2>>& boxes)
{
    std::vector<float> xs, ys;
    for (const auto& at : boxes)
    {
        xs.push_back(at[0]);
        ys.push_back(at[1]);
    }
    // The rows are read only when the columns were.
    return cellLines(xs, x) && cellLines(ys, y);
}

int ChestGrid::cellAt(float px, float py) const
{
    return nearestLine(x, px) * 5 + nearestLine(y, py);
}

void carryBox(GamePlayer& player, float x, float y, const Carry& carry, const ChestGrid& grid)
{
    // The first step starts at the box's own point, not at its cell's middle.
    player.moveTo(x, y);
    player.frames(3);
    player.press();
    player.frames(3);
    float fromX = x, fromY = y;
    for (size_t step = 1; step < carry.size(); ++step)
    {
        // Each cell after the first is reached in six even steps, one frame each, then held for 12
        // frames.
        const float toX = grid.x[carry[step] / 5], toY = grid.y[carry[step] % 5];
        for (int i = 1; i <= 6; ++i)
        {
            player.moveTo(fromX + (toX - fromX) * i / 6.0f, fromY + (toY - fromY) * i / 6.0f);
            player.frames(1);
        }
        fromX = toX;
        fromY = toY;
        player.frames(12);
    }
    player.release();
    player.frames(3);
}

bool carryBoxesHome(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    // a[0] is the boxes' name prefix, also the base of their material names.
    const std::string& colours = a[0];
    const int count = 16;
    std::vector<CObject*> boxes;
    std::vector<std::string> names;
    for (int b = 0; b < count; ++b)
    {
        names.push_back(numberedName(colours, b));
        boxes.push_back(gApp.findObject(names.back()));
    }
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, names, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    if (!player.waitUntil(StandingStill(player, boxes), budget, "the chest's boxes to stand still", kStillFrames))
        return false;
    // The boxes stand on the sixteen cells of the corners at first.
    std::vector<std::array<float, 2>> at(count);
    // These points are where the boxes stand at the start, and they are what the grid is read off.
    for (int b = 0; b < count; ++b)
        if (!nodeOnScreen(numberedName(colours, b), at[b][0], at[b][1]))
            return player.fail(numberedName(colours, b) + " is not in view");
    ChestGrid grid;
    if (!grid.read(at))
        return player.fail("the chest's boxes do not stand in four columns and four rows");
    Field field;
    field.fill(-1);
    for (int w : kChestWalls)
        field[w] = -2;
    // Kept up to date after each carry, so the next carry's first cell names the box now standing
    // there.
    std::map<int, int> boxAt; // cell -> box
    for (int b = 0; b < count; ++b)
    {
        const int cell = grid.cellAt(at[b][0], at[b][1]);
        const int colour = colourOf(numberedName(colours, b), colours);
        // Fails on a box with no colour 0 to 3, or a second box on a cell already taken.
        if (colour < 0 || colour > 3 || field[cell] != -1)
            return player.fail("box " + std::to_string(b) + " shows no colour or shares its cell");
        field[cell] = colour;
        boxAt[cell] = b;
    }
    const std::vector<Carry> carries = carriesFor(field);
    if (carries.empty())
        return player.fail("no way found to bring the boxes into their corners");
    for (const Carry& carry : carries)
    {
        const std::string name = numberedName(colours, boxAt.at(carry.front()));
        float x = 0.0f, y = 0.0f;
        std::string why;
        // The box's own point on the screen is looked up again before each carry, once the player
        // has settled.
        if (!player.waitUntil([&] { return player.settled() && player.objectPoint(name, x, y, why); }, budget,
                              name + " to be taken", 10))
            return player.fail(why);
        carryBox(player, x, y, carry, grid);
        // The box now stands on the carry's last cell.
        boxAt[carry.back()] = boxAt.at(carry.front());
        boxAt.erase(carry.front());
    }
    return true;
}
} // namespace tq
