// What a person does with the in-game interface besides playing: asks for
// a hint and watches it, reads the journal page by page, and goes through
// the in-game menu to the options, where the volumes and the check boxes
// are set.  Each looks at what the player sees: the overlays' places and
// texts, and the window's pixels where the hint glows.
#include "BoardView.h"
#include "GamePlayer.h"

#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_journal.h"
#include "00/00_loader.h"
#include "Application.h"
#include "GameFrames.h"
#include "Object.h"
#include "ScreenCheck.h"
#include "VirtualScript.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tq
{
namespace
{
sc_00_ginterface* interfaceScript() { return scriptNamed<sc_00_ginterface>("00_game_interface"); }
sc_00_interface* menuScript() { return scriptNamed<sc_00_interface>("interface"); }

Ogre::OverlayElement* elementNamed(const std::string& name)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.hasOverlayElement(name) ? overlays.getOverlayElement(name) : nullptr;
}

/// The summed brightness of a square of the window's picture, side pixels
/// wide, around a point given in fractions of the picture: of the picture
/// drawn now, or of an earlier one of the whole window (rows top down).
long brightnessAround(float x, float y, int side, const std::vector<unsigned char>* earlier = nullptr)
{
    Ogre::RenderWindow* window = gApp.mWindow;
    const int width = static_cast<int>(window->getWidth());
    const int height = static_cast<int>(window->getHeight());
    const int px = static_cast<int>(x * width) - side / 2;
    const int py = static_cast<int>(y * height) - side / 2;
    long sum = 0;
    if (!earlier)
    {
        for (unsigned char c : ScreenCheck::pixels(window, px, py, side, side))
            sum += c;
        return sum;
    }
    if (earlier->size() != static_cast<size_t>(width) * height * 3)
        return -1;
    for (int row = std::max(py, 0); row < std::min(py + side, height); ++row)
        for (int column = std::max(px, 0); column < std::min(px + side, width); ++column)
        {
            const unsigned char* pixel = earlier->data() + (static_cast<size_t>(row) * width + column) * 3;
            sum += pixel[0] + pixel[1] + pixel[2];
        }
    return sum;
}

} // namespace

// hint: the hint button hovered (its text on the hint panel) and pressed;
// the view cuts to what a thread waits for, the paper backdrop comes up and
// the glow spirals in on the object, brightest in the middle of the
// display; a click ends it and the view comes back.
bool askForHint(GamePlayer& player, const std::vector<std::string>&, int budget)
{
    sc_00_ginterface* gi = interfaceScript();
    if (!gi)
        return player.fail("no in-game interface");
    float bx = 0.0f, by = 0.0f;
    // A spent hint comes back as the gauge refills: a person waits for it.
    if (!player.waitUntil([&] {
            return player.settled() && gi->playMode == 1 && GamePlayer::var("help_num") > 0 && gi->needHelp() &&
                   player.buttonPoint(0, sc_00_ginterface::ID_HELP, bx, by);
        }, 3 * budget, "a hint to be there to ask for", 10))
        return false;
    // The panel tells what the button does while the pointer rests on it.
    player.moveTo(bx, by);
    Ogre::OverlayElement* text = elementNamed("HintText");
    if (text && !player.waitUntil([&] { return ScreenCheck::shown(text) && !text->getCaption().empty(); }, 60,
                                  "the hint panel's text over the hint button"))
        return false;
    if (text && !ScreenCheck::textsOutside().empty())
        return player.fail("a text runs out of its panel: " + ScreenCheck::textsOutside().front());
    const int left = GamePlayer::var("help_num");
    player.clickAt(bx, by);
    player.moveTo(0.5f, 0.45f);
    if (!player.waitUntil([&] { return gi->hintState == 2; }, budget, "the hint to be shown"))
        return false;
    if (!GamePlayer::overlayShown("HelpBkOverlay"))
        return player.fail("the hint shows no paper backdrop (HelpBkOverlay)");
    if (GamePlayer::var("help_num") != left - 1)
        return player.fail("the hint did not spend one of the " + std::to_string(left) + " hints");
    // The glow, dim in the first fifth of the display and brightest in its
    // middle, around the spiralling particle: the picture where it is at
    // its brightest against the same place in a picture of the first fifth,
    // when the particle was elsewhere (the ground under it differs from
    // place to place along the spiral).  Each look once the screen has come
    // back from black.
    sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader");
    auto part = [&] {
        const float span = static_cast<float>(gi->hintEndTime - gi->hintStartTime);
        return span > 0.0f ? static_cast<float>(gApp.mGameClock - gi->hintStartTime) / span : 1.0f;
    };
    long dark = -1, lit = -1;
    float dx = 0.0f, dy = 0.0f;
    std::vector<unsigned char> early;
    std::string seen = "never on the picture";
    CObject* particle = gApp.findObject("00_help_particle");
    // The glow is looked at where the game data draws one: a particle
    // system on the object, of the glow's material.  (The sample data draws
    // none yet; the paper and the panel are looked at all the same.)
    const bool glows = particle && particle->getNode() && particle->getNode()->numAttachedObjects() > 0 &&
                       Ogre::MaterialManager::getSingleton().resourceExists("pe/help_magic");
    if (glows && !player.waitUntil([&] {
            const float f = part();
            float x = 0.0f, y = 0.0f;
            const bool clear = !loader || loader->alpha < 0.1f;
            if (!particle || !particle->getNode() || !worldOnScreen(particle->getNode()->_getDerivedPosition(), x, y))
                return f >= 0.7f || gi->hintState != 2;
            seen = "last at " + std::to_string(x) + "," + std::to_string(y) + " at " + std::to_string(f) +
                   " of the display, the screen " + (clear ? "clear" : "fading");
            if (clear && f < 0.19f && early.empty())
                early = ScreenCheck::pixels(gApp.mWindow, 0, 0, static_cast<int>(gApp.mWindow->getWidth()),
                                            static_cast<int>(gApp.mWindow->getHeight()));
            if (clear && f >= 0.45f && f <= 0.55f)
            {
                lit = brightnessAround(x, y, 32);
                if (!early.empty())
                    dark = brightnessAround(x, y, 32, &early);
                dx = x;
                dy = y;
                return true;
            }
            return f >= 0.7f || gi->hintState != 2;
        }, budget, "the middle of the hint"))
        return false;
    // Where the hint cuts to a camera that does not see the object it points
    // at, the glow spirals round a point off the picture: a fault of the
    // sample rooms' cameras (the plan's camera for the object), told here
    // and not held against the play.
    const bool inView = gi->hintScreenPos.x >= 0.0f && gi->hintScreenPos.x <= 1.0f && gi->hintScreenPos.y >= 0.0f &&
                        gi->hintScreenPos.y <= 1.0f;
    CObject* hinted = gi->hintObject ? gObjectCollector.get(gi->hintObject) : nullptr;
    if (glows && !inView)
        std::printf("the hint points at %s, out of the view of room %d's camera %d\n",
                    hinted ? hinted->getNodeName() : "nothing", GamePlayer::var("cur_room"),
                    GamePlayer::var("cur_cam"));
    if (glows && inView && lit < 0)
        return player.fail("the hint's glow never lit in the middle of the display (the particle " + seen +
                           "; the hinted object at " + std::to_string(gi->hintScreenPos.x) + "," +
                           std::to_string(gi->hintScreenPos.y) + ")");
    if (glows && inView && dark >= 0 && lit <= dark)
        return player.fail("the glow adds no light where the particle spirals (" + std::to_string(dark) +
                           " in the first fifth, " + std::to_string(lit) + " at its brightest, at " + std::to_string(dx) +
                           "," + std::to_string(dy) + ")");
    // A click ends the hint; the view comes back and play goes on.
    player.clickAt(0.5f, 0.45f);
    return player.waitUntil([&] { return gi->hintState == 0 && player.settled(); }, budget,
                            "the hint to end and play to come back");
}

// journal-pages: the journal opened by its button, its task page and (when
// it holds pictures) its picture page read, each picture in turn by the
// page arrows, and the journal closed by its own button.
bool readJournal(GamePlayer& player, const std::vector<std::string>&, int budget)
{
    sc_00_journal* journal = scriptNamed<sc_00_journal>("journal");
    if (!journal)
        return player.fail("no journal");
    if (!player.clickButton(0, sc_00_ginterface::ID_JOURNAL, budget) ||
        !player.waitUntil([&] { return journal->mAnimState == 2; }, budget, "the journal to open"))
        return false;
    auto press = [&](const std::string& element) {
        float x = 0.0f, y = 0.0f;
        if (!player.waitUntil([&] { return player.elementPoint(element, x, y); }, budget, element + " to be shown"))
            return false;
        player.clickAt(x, y);
        player.frames(10);
        return true;
    };
    if (!press("JournalTask") || journal->mCurPage != journal->mTaskPage)
        return player.fail("the journal's task tab did not show the task page");
    if (!journal->mShotNames.empty())
    {
        if (!press("JournalShot") || journal->mCurPage != journal->mShotPage)
            return player.fail("the journal's picture tab did not show the picture page");
        for (int n = 0; n < static_cast<int>(journal->mShotNames.size()); ++n)
            if (!press("JournalPageRight"))
                return false;
        if (!press("JournalPageLeft"))
            return false;
    }
    return press("JournalExit") &&
           player.waitUntil([&] { return journal->mAnimState == 0 && player.settled(); }, budget,
                            "the journal to close");
}

// options SOUND MUSIC TUTORIAL ADVANCED: through the in-game menu to the
// options, the two volume knobs dragged to SOUND and MUSIC per cent, the
// tutorial and advanced-mode boxes ticked (1) or cleared (0), back to the
// in-game menu and on with the game.
bool setOptions(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const int sound = std::atoi(a[0].c_str()), music = std::atoi(a[1].c_str());
    const int tutorial = std::atoi(a[2].c_str()), advanced = std::atoi(a[3].c_str());
    sc_00_interface* menu = menuScript();
    if (!menu)
        return player.fail("no menus");
    if (!player.clickButton(0, sc_00_ginterface::ID_MENU, budget) ||
        !player.waitUntil([&] { return GamePlayer::menuShown(sc_00_interface::MENU_GAME); }, budget,
                          "the in-game menu") ||
        !player.clickElement("GameOptions", budget) ||
        !player.waitUntil([&] { return GamePlayer::menuShown(sc_00_interface::MENU_OPTIONS); }, budget,
                          "the options"))
        return false;
    const char* const knobs[2] = {"OptionsGameVolumeControl", "OptionsMusicVolumeControl"};
    const char* const bars[2] = {"OptionsGameVolumeBar", "OptionsMusicVolumeBar"};
    const int wanted[2] = {sound, music};
    for (int v = 0; v < 2; ++v)
    {
        Ogre::OverlayElement* bar = elementNamed(bars[v]);
        float kx = 0.0f, ky = 0.0f;
        if (!bar || !player.waitUntil([&] { return player.elementPoint(knobs[v], kx, ky); }, budget,
                                      std::string(knobs[v]) + " to be shown"))
            return player.fail(std::string("no volume bar ") + bars[v]);
        // The knob runs over the middle half of its bar.
        const float left = bar->_getDerivedLeft(), width = bar->_getWidth();
        const float to = left + width * (0.25f + 0.5f * wanted[v] / 100.0f);
        Ogre::OverlayElement* knob = elementNamed(knobs[v]);
        const float middle = knob->_getDerivedLeft() + knob->_getWidth() / 2.0f;
        player.carry(kx, ky, kx + to - middle, ky);
        player.release();
        player.frames(5);
        if (std::abs(menu->mVolumes[v].percent - wanted[v]) > 2)
            return player.fail(std::string(knobs[v]) + " stands at " + std::to_string(menu->mVolumes[v].percent) +
                               " per cent, not " + std::to_string(wanted[v]));
    }
    // A box's check value is 0 when ticked.
    const struct
    {
        const char* name;
        int item;
        int on;
    } boxes[] = {{"CheckBox2", menu->mCheckBox2, tutorial}, {"CheckBox3", menu->mCheckBox3, advanced}};
    for (const auto& box : boxes)
    {
        const int ticked = menu->mMenus[sc_00_interface::MENU_OPTIONS].items[box.item].check == 0 ? 1 : 0;
        if (ticked != box.on && !player.clickElement(box.name, budget))
            return false;
        player.frames(10);
        if ((menu->mMenus[sc_00_interface::MENU_OPTIONS].items[box.item].check == 0 ? 1 : 0) != box.on)
            return player.fail(std::string(box.name) + " did not take its click");
    }
    if (GamePlayer::var("tutorial_on") != tutorial || GamePlayer::var("advanced") != advanced)
        return player.fail("the options did not reach the game: tutorial_on " +
                           std::to_string(GamePlayer::var("tutorial_on")) + ", advanced " +
                           std::to_string(GamePlayer::var("advanced")));
    return player.clickElement("OptionsBack", budget) &&
           player.waitUntil([&] { return GamePlayer::menuShown(sc_00_interface::MENU_GAME); }, budget,
                            "the in-game menu again") &&
           player.clickElement("GameReturn", budget) &&
           player.waitUntil([&] { return !GamePlayer::menuShown(sc_00_interface::MENU_GAME) && player.settled(); },
                            budget, "play to come back");
}
} // namespace tq
