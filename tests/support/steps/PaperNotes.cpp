// A paper that carries a number the player needs later (a code's part): the
// document viewer lays it over the view, and the number on it is read there
// before the paper is clicked away.
#include "GamePlayer.h"

#include "00/00_ginterface.h"
#include "00/00_overlay_shower.h"
#include "Application.h"
#include "Object.h"
#include "ScreenCheck.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <string>
#include <vector>

namespace tq
{
namespace
{
/// Every text element of an overlay that is shown, with its caption.
void shownTexts(Ogre::OverlayElement* element, std::vector<std::string>& texts)
{
    if (!element->isVisible())
        return;
    if (element->getTypeName() == "TextArea" && !element->getCaption().empty())
        texts.push_back(element->getCaption().asUTF8());
    if (element->isContainer())
    {
        for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
            shownTexts(child.second, texts);
    }
}
} // namespace

// note NAME VAR: read the paper that NAME shows, which carries the number
// that the game variable VAR holds, and click it away.
bool readNote(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    sc_00_overlay_shower* shower = scriptNamed<sc_00_overlay_shower>(a[0]);
    if (!shower)
        return player.fail("no document viewer " + a[0]);
    if (!player.waitUntil([&] { return shower->phase == 2; }, budget, a[0] + "'s paper to be shown"))
        return false;
    // A person reads what is on the paper.
    player.frames(30);
    const std::string number = std::to_string(GamePlayer::var(a[1]));
    std::vector<std::string> texts;
    Ogre::Overlay* papers = Ogre::OverlayManager::getSingleton().getByName("PapersText");
    if (papers && papers->isVisible())
    {
        for (Ogre::OverlayContainer* sheet : papers->get2DElements())
            shownTexts(sheet, texts);
    }
    bool found = false;
    for (const std::string& t : texts)
        found = found || t == number;
    // The heading and the number, and nothing of the other papers.
    if (!found || texts.size() != 2)
    {
        std::string shown;
        for (const std::string& t : texts)
            shown += " \"" + t + "\"";
        return player.fail(a[0] + "'s paper shows" + (shown.empty() ? " nothing" : shown) + ", not its heading and the number " +
                           number);
    }
    player.clickAt(0.5f, 0.5f);
    // The plan may go straight on into a cut scene.
    if (!player.waitUntil([&] {
            CObject* object = gApp.findObject("00_game_interface");
            auto* gi = object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
            return shower->phase != 2 && (player.settled() || (gi && gi->playMode == 3));
        }, budget, a[0] + "'s paper to close"))
        return false;
    if (papers && papers->isVisible())
        return player.fail(a[0] + "'s paper stays over the view");
    return true;
}
} // namespace tq
