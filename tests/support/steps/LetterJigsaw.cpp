// The letter jigsaw of location 2's envelopes: eleven letters scattered over
// a field, to be joined into their inscription.  A dropped group joins a
// neighbour's group when one of its letters lies where it belongs beside
// that neighbour.  A person first lays one letter where the inscription
// will stand whole in the field's middle, then carries the loose letters
// one by one to their places beside it, each joined group growing from
// there.  The inscription's shape is where the letters stand in the scene
// (the game's homes); the groups are what moves together.
#include "BoardView.h"
#include "GamePlayer.h"

#include "02/02_minigame_34.h"
#include "Application.h"
#include "Object.h"

#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace tq
{
namespace
{
sc_02_minigame_34* jigsaw()
{
    CObject* object = gApp.findObject("02_minigame_34");
    return object ? dynamic_cast<sc_02_minigame_34*>(object->getScript()) : nullptr;
}

/// The gap, in fractions of the picture, by which the inscription moved
/// aside keeps clear of the letter it lay over.
const float kAsideGap = 0.01f;

/// The rectangle on the picture that the letters of the inscription (letter
/// 0's group) cover together; false when none of them shows.
bool inscriptionRect(sc_02_minigame_34* game, const std::string& prefix, ScreenRect& span)
{
    bool any = false;
    for (int k = 0; k < sc_02_minigame_34::kLetters; ++k)
    {
        ScreenRect r;
        if (game->getConnect(k) != game->getConnect(0) || !screenRectOf(gApp.findObject(numberedName(prefix, k)), r))
            continue;
        span.left = std::min(span.left, r.left);
        span.top = std::min(span.top, r.top);
        span.right = std::max(span.right, r.right);
        span.bottom = std::max(span.bottom, r.bottom);
        any = true;
    }
    return any;
}

/// A joined group lies at the depth of its leader, the letter it joined
/// last, which may be nearer the eye than a loose letter under it: the
/// loose letter then shows nowhere.  A person moves the inscription aside,
/// by any letter of it that shows, just far enough that it clears the
/// loose letter and stays in the field and in view.
bool moveInscriptionOff(GamePlayer& player, sc_02_minigame_34* game, const std::string& prefix, int loose)
{
    const std::string name = numberedName(prefix, loose);
    float x = 0.0f, y = 0.0f;
    std::string why;
    ScreenRect under, span;
    if ((player.settled() && player.objectPoint(name, x, y, why)) || !screenRectOf(gApp.findObject(name), under) ||
        !inscriptionRect(game, prefix, span) || span.right < under.left || span.left > under.right ||
        span.bottom < under.top || span.top > under.bottom)
        return true;
    // How far a unit of the field moves on the picture, from the leader's
    // place: the game holds the leader to the field when it is dropped.
    const int leader = game->getConnect(0);
    CObject* lead = gApp.findObject(numberedName(prefix, leader));
    const Ogre::Vector3 at = game->letters[leader].current;
    float lx = 0.0f, ly = 0.0f, ux = 0.0f, uy = 0.0f, vx = 0.0f, vy = 0.0f;
    if (!besideOnScreen(lead, at, lx, ly) || !besideOnScreen(lead, at + Ogre::Vector3::UNIT_X, ux, uy) ||
        !besideOnScreen(lead, at + Ogre::Vector3::UNIT_Y, vx, vy) || ux == lx || vy == ly)
        return player.fail("the field of the letters is not in view");
    // Wholly off it where there is room for that, else off its middle and
    // more, which then shows.
    ScreenPoint best(0.0f, 0.0f);
    bool found = false;
    for (float part : {1.0f, 0.6f})
    {
        const float w = under.width() * part, h = under.height() * part;
        const ScreenPoint shifts[] = {{under.right - w - kAsideGap - span.right, 0.0f},
                                      {under.left + w + kAsideGap - span.left, 0.0f},
                                      {0.0f, under.bottom - h - kAsideGap - span.bottom},
                                      {0.0f, under.top + h + kAsideGap - span.top}};
        for (const ScreenPoint& s : shifts)
        {
            const float fx = at.x + s.first / (ux - lx), fy = at.y + s.second / (vy - ly);
            if (inPlay(span.left + s.first, span.top + s.second, false) &&
                inPlay(span.right + s.first, span.bottom + s.second, false) && std::abs(fx) <= sc_02_minigame_34::kFieldHalfWidth &&
                std::abs(fy) <= sc_02_minigame_34::kFieldHalfHeight &&
                (!found || std::hypot(s.first, s.second) < std::hypot(best.first, best.second)))
            {
                best = s;
                found = true;
            }
        }
        if (found)
            break;
    }
    if (!found)
        return player.fail(name + " lies under the inscription, which has no room in the field to move off it");
    // Taken by a letter of it that shows.
    for (int k = 0; k < sc_02_minigame_34::kLetters; ++k)
        if (game->getConnect(k) == game->getConnect(0) &&
            player.objectPoint(numberedName(prefix, k), x, y, why))
        {
            dragBetween(player, x, y, x + best.first, y + best.second);
            return true;
        }
    return player.fail("no letter of the inscription over " + name + " shows");
}

/// Takes letter `moved` (and its group with it) where picking finds it and
/// lets it go where its node is to stand: at `place`, in the space the game
/// lays its letters in.
bool carryLetter(GamePlayer& player, const std::string& prefix, int moved, const Ogre::Vector3& place, int budget)
{
    const std::string name = numberedName(prefix, moved);
    CObject* letter = gApp.findObject(name);
    float px = 0.0f, py = 0.0f, nx = 0.0f, ny = 0.0f, tx = 0.0f, ty = 0.0f;
    // A letter under others is first taken into the open.
    if (!takePoint(player, name, px, py, budget))
        return false;
    if (!player.waitUntil([&] { return nodeOnScreen(name, nx, ny) && besideOnScreen(letter, place, tx, ty); },
                          budget, name + " to be taken to its place"))
        return false;
    dragBetween(player, px, py, tx + px - nx, ty + py - ny);
    return true;
}
} // namespace

bool joinLetters(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& prefix = a[0];
    const int count = std::atoi(a[1].c_str());
    sc_02_minigame_34* game = jigsaw();
    if (!game || count != sc_02_minigame_34::kLetters)
        return player.fail("no letter jigsaw of " + a[1] + " letters");
    std::vector<CObject*> letters;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
    {
        names.push_back(numberedName(prefix, i));
        letters.push_back(gApp.findObject(names.back()));
    }
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, names, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    if (!player.waitUntil(StandingStill(player, letters), budget, "the letters to come to rest", kStillFrames))
        return false;
    // The first letter where the whole inscription stands in the middle.
    Ogre::Vector3 middle = Ogre::Vector3::ZERO;
    for (int i = 0; i < count; ++i)
        middle += game->letters[i].home;
    middle /= static_cast<float>(count);
    Ogre::Vector3 first = game->letters[0].home - middle;
    first.z = game->letters[0].current.z;
    if (!carryLetter(player, prefix, 0, first, budget) ||
        !player.waitUntil(StandingStill(player, letters), budget, "the letter laid", kStillFrames))
        return false;
    // Then the loose letters, each beside it: a letter whose neighbours in
    // the inscription are all still loose joins nothing yet and is tried
    // again once more of the inscription stands.
    for (;;)
    {
        std::vector<int> loose;
        for (int i = 1; i < count; ++i)
            if (game->getConnect(i) != game->getConnect(0))
                loose.push_back(i);
        if (loose.empty())
            return true;
        bool joined = false;
        for (int i : loose)
        {
            if (game->getConnect(i) == game->getConnect(0))
                continue;
            if (!moveInscriptionOff(player, game, prefix, i) ||
                !player.waitUntil(StandingStill(player, letters), budget, "the letters to come to rest",
                                  kStillFrames))
                return false;
            Ogre::Vector3 place = game->letters[0].current + game->letters[i].home - game->letters[0].home;
            place.z = game->letters[i].current.z;
            if (!carryLetter(player, prefix, i, place, budget) ||
                !player.waitUntil(StandingStill(player, letters), budget, "the letters to come to rest",
                                  kStillFrames))
                return false;
            joined = joined || game->getConnect(i) == game->getConnect(0);
        }
        if (!joined)
            return player.fail("no loose letter laid beside its place joined the inscription");
    }
}
} // namespace tq
