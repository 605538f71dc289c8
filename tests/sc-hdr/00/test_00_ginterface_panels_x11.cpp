// The in-game interface as the real game draws it under Xvfb: every picture
// panel that it shows in play is seen, none lies hidden under another (the
// bar over the slots, a slot over the item in it): taking it away changes at
// least a tenth of the pixels it covers.  Shown in location 1 with the
// pointer on the inventory, an item ready to use and one not yet ready in
// their slots.
// ctest: timeout 300
#include "LocationRoomsFixture.h"

namespace
{
class InterfacePanels : public tq::LocationRooms
{
};

TEST_F(InterfacePanels, EveryPicturePanelShownInPlayIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(1));
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    // The ready item shows its own picture, as a ready item does in play (its
    // outline, the thing's black shape, fades under it); the other its
    // outline.
    gi->invAddTask(104, 0, 1, 0, 0);
    gi->invMakePassUsable(104);
    gi->invAddTask(105, 0, 0, 0, 0);
    player.moveTo(0.5f, 0.95f);
    player.frames(60);
    keepShot("interface_panels");

    const int width = static_cast<int>(gApp.mWindow->getWidth()), height = static_cast<int>(gApp.mWindow->getHeight());
    int looked = 0;
    std::vector<std::string> unseen;
    for (Ogre::OverlayElement* panel : tq::ScreenCheck::shownPicturePanels())
    {
        // "empty" is the interface's clear picture.
        const std::string material = panel->getMaterialName();
        if (material == "00_ginterface/menuitems/empty")
            continue;
        const tq::ScreenCheck::Rect r = tq::ScreenCheck::elementRect(panel);
        const int left = static_cast<int>(r.left * width), top = static_cast<int>(r.top * height);
        const int w = static_cast<int>((r.right - r.left) * width), h = static_cast<int>((r.bottom - r.top) * height);
        const std::vector<unsigned char> shown = tq::ScreenCheck::redrawnPixels(gApp.mWindow, left, top, w, h);
        panel->hide();
        const std::vector<unsigned char> hidden = tq::ScreenCheck::redrawnPixels(gApp.mWindow, left, top, w, h);
        panel->show();
        ++looked;
        const int changed = tq::ScreenCheck::changedPixels(shown, hidden);
        if (changed * 10 < w * h)
            unseen.push_back(panel->getName() + " (" + material + "): " + std::to_string(changed) + " of " +
                             std::to_string(w * h) + " pixels");
    }
    // The interface's own pictures: borders, turn arrows, the journal and
    // hint corners, the bar with its ends, the slots and the two items.
    EXPECT_GE(looked, 15);
    EXPECT_TRUE(unseen.empty()) << "shown but not seen: " << ::testing::PrintToString(unseen);
}
} // namespace
