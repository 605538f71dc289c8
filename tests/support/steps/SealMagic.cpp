// A seal that sets off a magic effect (00_trigger on 00_super_effect):
// the pointer rests on the seal, whose name comes up on the hint panel, a
// click breaks it, the sparks of the effect come up and go, and what the
// magic was cast on is gone from the view.
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"
#include "ScreenCheck.h"

#include <OgreEntity.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace tq
{
namespace
{
bool entityShown(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object && object->getEntity() && object->getEntity()->isVisible();
}
} // namespace

// magic SEAL SPARK TARGET: the seal hovered (its hint on the panel) and
// clicked; the spark SPARK shows while the magic runs and is gone when it
// is over, and with it TARGET, which no point of the view finds any more.
bool breakSeal(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& seal = a[0];
    const std::string& spark = a[1];
    const std::string& target = a[2];
    float x = 0.0f, y = 0.0f, tx = 0.0f, ty = 0.0f;
    std::string why;
    if (!player.waitUntil([&] {
            player.handOffButtons();
            return player.settled() && player.objectPoint(seal, x, y, why) && player.objectPoint(target, tx, ty, why);
        }, budget, "the seal and " + target + " in view"))
        return player.fail(why);
    if (entityShown(spark))
        return player.fail("the magic's spark " + spark + " shows before the seal is broken");
    // The seal's name on the hint panel while the pointer rests on it.
    player.moveTo(x, y);
    Ogre::OverlayElement* text = Ogre::OverlayManager::getSingleton().hasOverlayElement("HintText")
                                     ? Ogre::OverlayManager::getSingleton().getOverlayElement("HintText")
                                     : nullptr;
    if (!text || !player.waitUntil([&] { return ScreenCheck::shown(text) && !text->getCaption().empty(); }, 60,
                                   "the seal's hint on the hint panel"))
        return player.fail("the seal shows no hint");
    if (!player.clickObject(seal, budget))
        return false;
    bool sparked = false;
    if (!player.waitUntil([&] {
            sparked = sparked || entityShown(spark);
            return sparked && !entityShown(spark);
        }, budget, "the magic to run its course"))
        return player.fail(sparked ? "the magic never ended" : "the seal set off no magic");
    if (entityShown(seal))
        return player.fail("the broken seal is still there");
    if (entityShown(target) || player.objectPoint(target, tx, ty, why))
        return player.fail(target + " is still there after the magic");
    return true;
}
} // namespace tq
