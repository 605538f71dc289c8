// The inventory's item pictures as the real game draws them under Xvfb, in
// every location whose items have pictures: every picture that the item
// camera films for the location's items is a picture (an outline on a clear
// ground, an item in more than one colour), not a flat square, and the
// pictures of an item found in pieces are its pieces, each a part of the
// whole item apart from the others.  In location 2, an item put into its
// slot and built up stage by stage, as its find task builds it, shows its
// own picture in the slot once it is whole, and fades out from that picture
// after its use, with no black square at any time.  With TQ_SHOTS set to a
// folder, the pictures and the window at every stage land there.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace
{
class ItemPictures : public tq::LocationRooms
{
protected:
    /// Which of a picture's pixels are drawn (alpha over 200).
    static std::vector<bool> drawnPixels(const std::vector<unsigned char>& rgba)
    {
        std::vector<bool> drawn(rgba.size() / 4);
        for (size_t k = 0; k < drawn.size(); ++k)
            drawn[k] = rgba[4 * k + 3] > 200;
        return drawn;
    }
    static size_t countOf(const std::vector<bool>& a)
    {
        return static_cast<size_t>(std::count(a.begin(), a.end(), true));
    }
    static size_t countBoth(const std::vector<bool>& a, const std::vector<bool>& b)
    {
        size_t n = 0;
        for (size_t k = 0; k < a.size() && k < b.size(); ++k)
            n += a[k] && b[k] ? 1 : 0;
        return n;
    }

    /// The heights of the lines of what a square picture draws and another
    /// of the same size leaves clear: rows holding some of it, in runs
    /// parted by rows that hold none.
    static std::vector<int> linesDrawnBesides(const std::vector<bool>& drawn, const std::vector<bool>& besides)
    {
        const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(drawn.size()))));
        std::vector<int> lines;
        int run = 0;
        for (int y = 0; y <= side; ++y)
        {
            int only = 0;
            for (int x = 0; y < side && x < side; ++x)
                only += drawn[static_cast<size_t>(y * side + x)] && !besides[static_cast<size_t>(y * side + x)] ? 1 : 0;
            if (only >= 2)
                ++run;
            else if (run > 0)
            {
                if (run >= 3)
                    lines.push_back(run);
                run = 0;
            }
        }
        return lines;
    }

    /// The texture's pixels, red, green, blue and alpha bytes; with TQ_SHOTS
    /// set, the picture lands there too.
    static std::vector<unsigned char> texturePixels(const std::string& name)
    {
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(name, Ogre::RGN_AUTODETECT);
        if (!texture)
            return {};
        std::vector<unsigned char> bytes(texture->getWidth() * texture->getHeight() * 4);
        Ogre::PixelBox box(texture->getWidth(), texture->getHeight(), 1, Ogre::PF_BYTE_RGBA, bytes.data());
        texture->getBuffer()->blitToMemory(box);
        if (const char* keep = std::getenv("TQ_SHOTS"))
        {
            Ogre::Image picture;
            picture.loadDynamicImage(bytes.data(), texture->getWidth(), texture->getHeight(), 1, Ogre::PF_BYTE_RGBA);
            // A texture's name may hold a folder of its own.
            const std::filesystem::path file = std::filesystem::path(keep) / (name + ".png");
            std::filesystem::create_directories(file.parent_path());
            picture.save(file.string());
        }
        return bytes;
    }

    /// The window's pixels under a slot's picture, as last drawn or (redraw)
    /// drawn anew as the scene stands now.
    static std::vector<unsigned char> slotPixels(const sc_00_ginterface::_ITEM& it, bool redraw = false)
    {
        const float w = static_cast<float>(gApp.mWindow->getWidth()), h = static_cast<float>(gApp.mWindow->getHeight());
        const auto& p = it.picture;
        const int left = static_cast<int>(p.scrPos.x * w), top = static_cast<int>(p.scrPos.y * h);
        const int width = static_cast<int>(p.scrSize.x * w), height = static_cast<int>(p.scrSize.y * h);
        return redraw ? tq::ScreenCheck::redrawnPixels(gApp.mWindow, left, top, width, height)
                      : tq::ScreenCheck::pixels(gApp.mWindow, left, top, width, height);
    }

    /// The window's pixels under a slot's picture with the picture hidden:
    /// the empty slot that the picture is seen against.
    static std::vector<unsigned char> emptySlotPixels(sc_00_ginterface* gi, int slot)
    {
        gi->ovShowHide(gi->slots[slot].picture, 0);
        std::vector<unsigned char> empty = slotPixels(gi->slots[slot], true);
        gi->ovShowHide(gi->slots[slot].picture, 1);
        return empty;
    }

    /// What a slot shows over the empty slot: how many pixels differ from
    /// it, and how many of those are near black.
    struct Shown
    {
        int changed = 0;
        int black = 0;
    };
    static Shown shownOver(const std::vector<unsigned char>& empty, const std::vector<unsigned char>& now)
    {
        Shown s;
        for (size_t i = 0; i + 2 < now.size() && i + 2 < empty.size(); i += 3)
        {
            const int d = std::abs(now[i] - empty[i]) + std::abs(now[i + 1] - empty[i + 1]) +
                          std::abs(now[i + 2] - empty[i + 2]);
            if (d <= 24)
                continue;
            ++s.changed;
            if (now[i] + now[i + 1] + now[i + 2] < 60)
                ++s.black;
        }
        return s;
    }
};

class EveryLocationsItemPictures : public ItemPictures, public ::testing::WithParamInterface<int>
{
};

TEST_P(EveryLocationsItemPictures, EveryPictureOfTheLocationsItemsIsAPictureAndNotAFlatSquare)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(GetParam()));
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    ASSERT_GT(gi->rttCount, 0);
    // Each item's pictures by the item ("00_inv_<id>_<nn>_rtt"), in order:
    // the outline, the pieces, the whole item.
    std::map<std::string, std::vector<std::vector<unsigned char>>> byItem;
    for (int i = 0; i < gi->rttCount; ++i)
    {
        const sc_00_ginterface::rttRecord& r = gi->pictures[i];
        SCOPED_TRACE(r.name + " (" + r.mat + ")");
        EXPECT_EQ(r.rendered, 1);
        const std::vector<unsigned char> px = texturePixels(r.name);
        ASSERT_FALSE(px.empty());
        byItem[r.name.substr(0, 10)].push_back(px);
        // An outline ("_black") is one colour on purpose, the item's own
        // pictures are not; each stands on a clear ground.
        const bool outline = r.mat.size() > 6 && r.mat.compare(r.mat.size() - 6, 6, "_black") == 0;
        std::set<unsigned> solid;
        size_t clear = 0, opaque = 0;
        for (size_t k = 0; k + 3 < px.size(); k += 4)
        {
            if (px[k + 3] < 16)
                ++clear;
            if (px[k + 3] > 200)
            {
                ++opaque;
                solid.insert(px[k] | px[k + 1] << 8 | px[k + 2] << 16);
            }
        }
        const size_t count = px.size() / 4;
        EXPECT_GT(clear * 4, count) << "little clear ground round the picture: " << clear << " of " << count;
        // An outline is the thing's shape alone: a thin thing's is small.
        EXPECT_GT(opaque * (outline ? 50 : 20), count) << "hardly anything drawn: " << opaque << " of " << count;
        EXPECT_LT(opaque * 10, count * 7) << "the picture fills its square: " << opaque << " of " << count;
        if (!outline)
        {
            EXPECT_GT(solid.size(), 8u) << "the item's picture is drawn in " << solid.size() << " colours";
        }
    }

    // An item's outline is the thing's shape alone, without the item's name:
    // it lies under the item's own picture in the slot, and while that turns
    // under the cursor, a name in the outline would show a second time, in
    // black and still.  The name, what the whole item draws beside its
    // outline, is read in the 51 pixels of a slot of the 1024 by 768 screen:
    // each of its lines at least 6 pixels high there.
    const double slotScale = 0.05;
    for (const auto& [item, pictures] : byItem)
    {
        SCOPED_TRACE(item);
        const std::vector<bool> outline = drawnPixels(pictures.front()), whole = drawnPixels(pictures.back());
        EXPECT_GT(countBoth(outline, whole) * 10, countOf(outline) * 9) << "the outline is not the item's shape";
        const std::vector<int> name = linesDrawnBesides(whole, outline);
        EXPECT_FALSE(name.empty()) << "the item's name is in its outline";
        for (size_t line = 0; line < name.size(); ++line)
            EXPECT_GE(name[line] * slotScale * 1024, 6.0 * std::sqrt(static_cast<double>(whole.size())))
                << "line " << line + 1 << " of the name is " << name[line] << " pixels of the picture high";
    }

    // An item found in pieces has a picture for each piece between its
    // outline and the whole item: each piece is drawn where the whole item
    // is, and the pieces lie apart, so that each stage of the item in its
    // slot shows one more piece.
    for (const auto& [item, pictures] : byItem)
    {
        if (pictures.size() <= 2)
            continue;
        SCOPED_TRACE(item);
        const std::vector<bool> whole = drawnPixels(pictures.back());
        std::vector<std::vector<bool>> pieces;
        for (size_t p = 1; p + 1 < pictures.size(); ++p)
            pieces.push_back(drawnPixels(pictures[p]));
        for (size_t p = 0; p < pieces.size(); ++p)
        {
            const size_t drawn = countOf(pieces[p]);
            EXPECT_LT(drawn * 10, countOf(whole) * 6) << "piece " << p + 1 << " is nearly the whole item";
            EXPECT_GT(countBoth(pieces[p], whole) * 10, drawn * 9)
                << "piece " << p + 1 << " is drawn beside the whole item";
            for (size_t q = p + 1; q < pieces.size(); ++q)
                EXPECT_LT(countBoth(pieces[p], pieces[q]) * 4, std::min(drawn, countOf(pieces[q])))
                    << "pieces " << p + 1 << " and " << q + 1 << " are drawn over one another";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, EveryLocationsItemPictures, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Location" + std::to_string(info.param);
                         });

TEST_F(ItemPictures, AnItemBuiltInStagesShowsItsWholePictureInItsSlotAndFadesOutFromIt)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    // Each item of the location whose picture comes in stages: its outline,
    // a picture a part found, the whole item; and one whole at its find.
    struct Staged
    {
        int id;
        int parts; ///< pictures between the outline and the whole item
    };
    const Staged items[] = {{205, 4}, {201, 0}, {212, 0}};
    for (const Staged& item : items)
    {
        SCOPED_TRACE("item " + std::to_string(item.id));
        const std::string shot = "item_" + std::to_string(item.id) + "_";
        ASSERT_EQ(gi->existItem(item.id), 0);
        gi->invAddTask(item.id, 0, 0, item.parts, 0);
        player.frames(45);
        const int slot = gi->slotOf(item.id);
        ASSERT_GE(slot, 0);
        const sc_00_ginterface::_ITEM& it = gi->slots[slot];
        EXPECT_EQ(it.picture.mat, "00_ginterface/item/" + sc_00_ginterface::threeDigits(item.id));
        keepShot(shot + "00");
        // Not yet found whole, the item lies in its slot under the bar: its
        // outline shows through the bar, and each part found shows over it.
        std::vector<unsigned char> stage = slotPixels(it);
        const int stageArea = static_cast<int>(stage.size() / 3);
        const Shown outline = shownOver(emptySlotPixels(gi, slot), stage);
        EXPECT_GT(outline.changed * 30, stageArea)
            << "the item's outline hardly shows in its slot: " << outline.changed << " of " << stageArea << " pixels";
        for (int part = 1; part <= item.parts; ++part)
        {
            SCOPED_TRACE("part " + std::to_string(part));
            gi->invAddTaskPart(item.id, part);
            player.frames(45);
            keepShot(shot + std::to_string(part));
            const std::vector<unsigned char> next = slotPixels(it);
            const Shown added = shownOver(stage, next);
            EXPECT_GT(added.changed * 50, stageArea)
                << "the part found hardly shows in the slot: " << added.changed << " of " << stageArea << " pixels";
            stage = next;
        }

        // Found whole, as the find task ends: the whole item's layer comes,
        // the others go, and the item may be used.  The empty slot is what
        // the picture is seen against: the picture is hidden for a look.
        gi->invAddTaskPart(item.id, item.parts + 1);
        for (int p = 0; p <= item.parts; ++p)
            gi->invHideTaskPart(item.id, p);
        gi->invMakeItemUsable(item.id, 1);
        player.frames(45);
        keepShot(shot + "whole");
        const std::vector<unsigned char> whole = slotPixels(it);
        const std::vector<unsigned char> empty = emptySlotPixels(gi, slot);
        const Shown shown = shownOver(empty, whole);
        const int area = static_cast<int>(whole.size() / 3);
        EXPECT_GT(shown.changed * 10, area) << "the whole item hardly shows in its slot: " << shown.changed << " of "
                                            << area << " pixels";
        EXPECT_LT(shown.black * 3, shown.changed)
            << "the whole item shows black in its slot: " << shown.black << " of " << shown.changed << " pixels";

        // Under the cursor the item's picture turns over its outline; the
        // picture at a quarter of its turn is kept for a person to look at.
        player.moveTo(it.picture.scrPos.x + it.picture.scrSize.x / 2, it.picture.scrPos.y + it.picture.scrSize.y / 2);
        player.frames(20);
        keepShot(shot + "hovered");
        player.moveTo(0.5f, 0.3f);
        player.frames(10);

        // Used: it fades out where it stands, from its own picture.
        vec3 at = vec3::ZERO;
        gi->invFlyTo(item.id, at);
        gi->invRemoveTask(item.id);
        player.frames(4);
        keepShot(shot + "used");
        const Shown fading = shownOver(empty, slotPixels(it));
        EXPECT_GT(fading.changed * 20, area) << "the used item is gone at once";
        EXPECT_LT(fading.black * 3, fading.changed)
            << "the used item fades out black: " << fading.black << " of " << fading.changed << " pixels";
        player.frames(120);
        EXPECT_EQ(gi->existItem(item.id), 0);
    }
}

// Each slot's picture keeps its own place among the layers: an item ready to
// use lies over the bar, one not yet ready under its glass, whatever the
// items beside it are.
TEST_F(ItemPictures, AReadyItemStaysOverTheBarWhenAnItemNotYetReadyComesInBesideIt)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    gi->invAddTask(201, 0, 1, 0, 0);
    player.frames(45);
    const int slot = gi->slotOf(201);
    ASSERT_GE(slot, 0);
    const std::vector<unsigned char> alone = slotPixels(gi->slots[slot]);
    const int area = static_cast<int>(alone.size() / 3);
    ASSERT_GT(shownOver(emptySlotPixels(gi, slot), alone).changed * 20, area) << "the ready item does not show";

    gi->invAddTask(205, 0, 0, 4, 0);
    player.frames(45);
    keepShot("ready_beside_unready");
    ASSERT_NE(gi->slotOf(205), slot);
    const Shown changed = shownOver(alone, slotPixels(gi->slots[slot]));
    EXPECT_LT(changed.changed * 20, area) << "the ready item changed when an item not yet ready came in beside it: "
                                          << changed.changed << " of " << area << " pixels";
}
} // namespace
