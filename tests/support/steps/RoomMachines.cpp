// The machines of location 5's quay that are no puzzle: the fish arcade,
// played until its fish is eaten, and the photo booth, whose border turns
// with each click.  Both are looked at on their screens.
#include "BoardView.h"
#include "GamePlayer.h"

#include "05_minigame_26.h"
#include "05_minigame_27.h"
#include "Application.h"
#include "Object.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace tq
{
namespace
{
template <class T>
T* scriptOf(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object ? dynamic_cast<T*>(object->getScript()) : nullptr;
}

/// Presses on a piece where picking finds it and holds the button frames
/// long before letting go.
bool hold(GamePlayer& player, const std::string& piece, int frames, int budget)
{
    float x = 0.0f, y = 0.0f;
    std::string why;
    if (!player.waitUntil([&] { return player.objectPoint(piece, x, y, why); }, budget, piece + " to be pressed"))
        return player.fail(why);
    player.moveTo(x, y);
    player.frames(3);
    player.press();
    player.frames(frames);
    player.release();
    player.frames(3);
    return true;
}

/// The texture of a unit of a material's first technique, or empty.
std::string textureOf(const std::string& material, unsigned short pass, unsigned short unit)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!m || m->getNumTechniques() == 0 || m->getTechnique(0)->getNumPasses() <= pass ||
        m->getTechnique(0)->getPass(pass)->getNumTextureUnitStates() <= unit)
        return std::string();
    return m->getTechnique(0)->getPass(pass)->getTextureUnitState(unit)->getTextureName();
}
} // namespace

// arcade MACHINE START LEFT RIGHT: the arcade's start button held until the
// game runs, then its fish steered with the two others, right and left by
// turns, until it is eaten and the machine is back on its attract screen.
bool playArcade(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    sc_05_minigame_27* machine = scriptOf<sc_05_minigame_27>(a[0]);
    if (!machine)
        return player.fail("no arcade machine " + a[0]);
    if (!player.waitUntil([&] { return player.settled() && machine->playing == 0; }, budget,
                          "the machine's attract screen"))
        return false;
    if (!hold(player, a[1], 10, budget) ||
        !player.waitUntil([&] { return machine->playing == 1; }, budget, "the machine to start its game"))
        return false;
    const int startScore = machine->score;
    for (int turn = 0; machine->playing == 1; ++turn)
    {
        if (turn > 400)
            return player.fail("the arcade's fish lived through 400 turns");
        if (!hold(player, turn % 2 == 0 ? a[3] : a[2], 12, budget))
            return false;
    }
    // The fish swam a while: the score counts every fish that came in.
    if (machine->score <= startScore)
        return player.fail("the arcade game ended with no score");
    return player.waitUntil([&] { return player.settled(); }, budget, "the machine to settle");
}

// photo BOOTH SCREEN CLICKS: the booth clicked CLICKS times, each click
// turning the border laid over the picture on its screen (the screen's
// material, second pass) to the next of five.
bool usePhotoBooth(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    sc_05_minigame_26* booth = scriptOf<sc_05_minigame_26>(a[0]);
    const std::string& screen = a[1];
    const int clicks = std::atoi(a[2].c_str());
    if (!booth)
        return player.fail("no photo booth " + a[0]);
    if (booth->state[1] != 1)
        return player.fail("the photo booth does not know that the player came near");
    for (int c = 0; c < clicks; ++c)
    {
        const int border = (booth->state[0] + 1) % 5;
        float x = 0.0f, y = 0.0f;
        std::string why;
        if (!player.waitUntil([&] { return booth->timer == 0 && player.settled() && player.objectPoint(a[0], x, y, why); },
                              budget, a[0] + " to be clicked"))
            return player.fail(why);
        player.clickAt(x, y);
        char wanted[40];
        std::snprintf(wanted, sizeof wanted, "05_02_foto_border_%02d.tga", border);
        if (!player.waitUntil([&] { return textureOf(screen, 1, 0) == wanted; }, budget,
                              std::string("the booth's screen to show ") + wanted))
            return false;
    }
    return true;
}
} // namespace tq
