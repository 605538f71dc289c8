// The sliding picture of location 6's first room: twenty-five boxes whose
// pictures are to match the small grid beside them.  A line slides by the
// cells the pointer is carried over, whatever box it is taken by; a person
// takes each line by its middle box and carries it by up to two cells,
// left or down for a slide of three or four, as the line runs round.
#include "SlidingPicture.h"

#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include <random>

namespace tq
{
namespace
{
int rightOnes(const Pictures& cells, const Pictures& wanted)
{
    int right = 0;
    for (int k = 0; k < 25; ++k)
        right += cells[k] == wanted[k];
    return right;
}

/// The number at the end of the material an object shows, -1 when it shows
/// none of base's.
int pictureOf(const std::string& name, const std::string& base)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->mEntity || object->mEntity->getNumSubEntities() == 0)
        return -1;
    const std::string material = object->mEntity->getSubEntity(0)->getMaterialName();
    if (material.compare(0, base.size(), base) != 0 || material.size() == base.size())
        return -1;
    return std::atoi(material.c_str() + base.size());
}
} // namespace

void slide(Pictures& cells, const Slide& s)
{
    Pictures before = cells;
    for (int n = 0; n < 5; ++n)
    {
        const int to = (n + s.by) % 5;
        if (s.row)
            cells[5 * s.line + to] = before[5 * s.line + n];
        else
            cells[5 * to + s.line] = before[5 * n + s.line];
    }
}

std::vector<Slide> slidesFor(Pictures shown, const Pictures& wanted)
{
    std::vector<std::vector<Slide>> tries;
    for (int row = 0; row < 2; ++row)
        for (int line = 0; line < 5; ++line)
            for (int by = 1; by < 5; ++by)
                tries.push_back({{row == 1, line, by}});
    for (int r = 0; r < 5; ++r)
        for (int a = 1; a < 5; ++a)
            for (int c = 0; c < 5; ++c)
                for (int b = 1; b < 5; ++b)
                {
                    const Slide R{true, r, a}, Rback{true, r, 5 - a}, C{false, c, b}, Cback{false, c, 5 - b};
                    tries.push_back({R, C, Rback, Cback});
                    tries.push_back({C, R, Cback, Rback});
                }
    std::mt19937 chance(6);
    std::vector<Slide> slides;
    for (int round = 0; round < 300 && shown != wanted; ++round)
    {
        const std::vector<Slide>* best = nullptr;
        int bestRight = rightOnes(shown, wanted);
        for (const std::vector<Slide>& t : tries)
        {
            Pictures after = shown;
            for (const Slide& s : t)
                slide(after, s);
            const int right = rightOnes(after, wanted);
            if (right > bestRight || (right == bestRight && best && t.size() < best->size()))
            {
                best = &t;
                bestRight = right;
            }
        }
        // Stuck: any trade of three, and on from there.
        if (!best)
            best = &tries[20 + chance() % (tries.size() - 20)];
        // A line of one picture slides to no change: the picture may come
        // right before the trade's last slide.
        for (size_t i = 0; i < best->size() && shown != wanted; ++i)
        {
            slide(shown, (*best)[i]);
            slides.push_back((*best)[i]);
        }
    }
    if (shown != wanted)
        slides.clear();
    return slides;
}

bool slidePicture(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& boxes = a[0];
    const std::string& pictures = a[1];
    std::vector<CObject*> pieces;
    std::vector<std::string> names;
    for (int k = 0; k < 25; ++k)
    {
        names.push_back(numberedName(boxes, k));
        pieces.push_back(gApp.findObject(names.back()));
    }
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, names, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    if (!player.waitUntil(StandingStill(player, pieces), budget, "the sliding picture to stand still", kStillFrames))
        return false;
    Pictures shown{}, wanted{};
    std::array<std::array<float, 2>, 25> home;
    for (int k = 0; k < 25; ++k)
    {
        shown[k] = pictureOf(numberedName(boxes, k), pictures);
        wanted[k] = pictureOf(numberedName(pictures, k), pictures);
        if (shown[k] < 0 || wanted[k] < 0)
            return player.fail("box " + std::to_string(k) + " shows no picture");
        if (!nodeOnScreen(numberedName(boxes, k), home[k][0], home[k][1]))
            return player.fail(numberedName(boxes, k) + " is not in view");
    }
    const std::vector<Slide> slides = slidesFor(shown, wanted);
    if (slides.empty() && shown != wanted)
        return player.fail("no way found to put the picture together");
    for (size_t n = 0; n < slides.size(); ++n)
    {
        const Slide& s = slides[n];
        const int to = (2 + s.by) % 5;
        const int from = s.row ? 5 * s.line + 2 : 10 + s.line;
        const int target = s.row ? 5 * s.line + to : 5 * to + s.line;
        const std::string name = numberedName(boxes, from);
        float x = 0.0f, y = 0.0f;
        std::string why;
        if (!player.waitUntil([&] { return player.settled() && player.objectPoint(name, x, y, why); }, budget,
                              name + " to be taken", 10))
            return player.fail(why);
        dragBetween(player, x, y, x + home[target][0] - home[from][0], y + home[target][1] - home[from][1]);
        // The line eases back onto whole cells; the last slide wins.
        if (n + 1 < slides.size() && !player.waitUntil(StandingStill(player, pieces), budget,
                                                       "the line to settle on its cells", kStillFrames))
            return false;
    }
    return true;
}
} // namespace tq
