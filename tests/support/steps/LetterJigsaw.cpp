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

namespace tq
{
namespace
{
sc_02_minigame_34* jigsaw()
{
    CObject* object = gApp.findObject("02_minigame_34");
    return object ? dynamic_cast<sc_02_minigame_34*>(object->getScript()) : nullptr;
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
