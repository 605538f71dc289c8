// The machines of location 5's quay that are no puzzle: the fish arcade,
// played until its fish is eaten, and the photo booth, whose border turns
// with each click.  Both are looked at on their screens.
#include "BoardView.h"
#include "GamePlayer.h"

#include "05/05_minigame_26.h"
#include "05/05_minigame_27.h"
#include "Application.h"
#include "Object.h"

#include <OgreSceneNode.h>

#include <algorithm>

namespace tq
{
namespace
{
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

} // namespace

// arcade MACHINE START LEFT RIGHT: the arcade's start button held until the
// game runs, then its fish steered with the two others, right and left by
// turns, until it is eaten and the machine is back on its attract screen.
bool playArcade(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    sc_05_minigame_27* machine = scriptNamed<sc_05_minigame_27>(a[0]);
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

// photo BOOTH BUTTON CLICKS: the booth clicked CLICKS times; each click
// bounces its button BUTTON (pushed in and back home) and takes the next of its
// five borders, which the booth keeps with the game.  (The borders' pictures
// over the screen are the sample data's to draw.)
bool usePhotoBooth(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    sc_05_minigame_26* booth = scriptNamed<sc_05_minigame_26>(a[0]);
    CObject* button = gApp.findObject(a[1]);
    const int clicks = std::atoi(a[2].c_str());
    if (!booth || !button || !button->getNode())
        return player.fail("no photo booth " + a[0] + " with its button " + a[1]);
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
        // The bounce starts with the press and may be over before the
        // click's release has been held (a few long frames): the button is
        // watched from the press on, every frame.
        const Ogre::Vector3 rest = button->getNode()->getPosition();
        float pushed = 0.0f;
        const std::function<void()> before = player.afterFrame;
        player.afterFrame = [&] {
            if (before)
                before();
            pushed = std::max(pushed, button->getNode()->getPosition().distance(rest));
        };
        player.clickAt(x, y);
        const bool back = player.waitUntil([&] { return booth->timer == 0; }, budget, "the booth's button to bounce back");
        player.afterFrame = before;
        if (!back)
            return false;
        if (pushed < 0.01f)
            return player.fail("the booth's button did not move under the click");
        if (button->getNode()->getPosition().distance(rest) > 0.001f)
            return player.fail("the booth's button stayed pushed in after its bounce");
        if (booth->state[0] != border || GamePlayer::var("5_26_variable_0") != border)
            return player.fail("the booth did not take border " + std::to_string(border));
    }
    return true;
}
} // namespace tq
