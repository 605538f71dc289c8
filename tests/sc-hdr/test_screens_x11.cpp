// Every screen that a player meets, looked at as a reviewer would, in the
// real game on an Xvfb of its own at the sizes of the table: the logo, the
// title over the name box, the main menu, the survey box that follows the
// ending (closed by its ribbon under its OK), the options, then the options after a restart (the survey box
// first, its text in its panel as it slides in), the credits, the
// profiles and the yes/no box that asks before one is deleted (no piece of
// the stage's character between or over them, the box closed by its
// ribbon under its answers), the difficulty choice, the loading window,
// location 1's title and a line of its telephone call, location 1 after
// its opening with the in-game interface and the tutorial's window (its
// text and close button drawn inside its frame, the text with a margin),
// an item put into its slot, the name and parts of a part-built item in the hint panel, a
// mini-game's result, the hint panel over the journal's button, the
// journal opened from the bar at its picture page and turned to its tasks,
// the flashback cut scenes' parchment frame, the last scene's lens flare,
// and the generator's gear game with its instructions in the tip window
// (closed by its ribbon under them),
// then with the interface in its game mode, and with a gear under the
// pointer.  The way in is a new player's:
// a name, "New game", a difficulty, the loading window's click, and the
// opening of location 1 until the game hands over the mouse.
// On each: no shown element with a missing material or texture, every text
// inside its panel, no two elements over each other unless the layout means
// it, and a picture of more than one colour; where a fault shows in the
// picture alone (an item's picture drawn black, a glow drawn white, a
// journal page that ignores its texture), its pixels are read.  The
// pictures are written to
// build/screenshots/<screen>_<width>x<height>_<window|full>.png for a person
// to look at.
// Each size walks every screen in one game: about two minutes here, over
// five under a heavily loaded machine and nine for the largest full screen
// with eight copies beside other builds, hence the long limit.
// ctest: timeout 900
#include "00/00_date_shower.h"
#include "00/00_ginterface.h"
#include "00/00_hint.h"
#include "00/00_interf_bk.h"
#include "00/00_interface.h"
#include "00/00_journal.h"
#include "00/00_loader.h"
#include "00/00_minigame_starter.h"
#include "00/00_tutorial.h"
#include "Application.h"
#include "GamePlayer.h"
#include "Input.h"
#include "common/CutScene.h"
#include "Log.h"
#include "Object.h"
#include "PrivateXServer.h"
#include "ScreenCheck.h"
#include "00/ScriptObject.h"
#include "VirtualScript.h"
#include "WindowedGame.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>

namespace
{
struct ScreenSize
{
    int width, height;
    bool fullScreen;
};

std::string sizeName(const ScreenSize& s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.fullScreen ? "_full" : "_window");
}

/// Layers that lie over each other on purpose: the in-game interface is
/// built of stacked overlays (corner panels over the bar's ends, counters on
/// their discs, the turn arrows over the screen's frame), the date's shadow
/// lies under the date, and the journal opens over the interface.
const std::set<std::string> kInterfaceLayers = {"__GameInterface*+__GameInterface*",
                                                "DateTextContainer+DateTextContainerBk",
                                                "JournalBorder+__GameInterface*"};

const char* const kUserFolder = "/Harbolt Studios/Ostravelle Vindals - Tolvane Quirn";

class Screens : public tq::WindowedGame, public ::testing::WithParamInterface<ScreenSize>
{
protected:
    void SetUp() override
    {
        const ScreenSize& size = GetParam();
        // A window is as large as the desktop lets it be (800x600 on a
        // 1024x768 desktop, 1024x768 on a larger one); full screen takes the
        // desktop's size.
        const bool small = size.width <= 800;
        const int desktopWidth = size.fullScreen ? size.width : (small ? 1024 : 1280);
        const int desktopHeight = size.fullScreen ? size.height : (small ? 768 : 1024);
        ASSERT_TRUE(mServer.start(desktopWidth, desktopHeight));
        const std::string folder = mDir.path() + kUserFolder;
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(tq::writeFile(folder + "/options.ini",
                                  std::string("[Options]\nFull Screen=") + (size.fullScreen ? "Yes" : "No") +
                                      "\nVideo Mode=" + std::to_string(size.width) + " x " +
                                      std::to_string(size.height) + " @ 32-bit colour\n"));
        tq::WindowedGame::SetUp();
        useFastFrames();
    }

    bool pumpUntil(const std::function<bool()>& done, int limit = 3000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            pump(1);
        }
        return done();
    }
    bool logged(const std::string& text) { return Log::captured().find(text) != std::string::npos; }
    bool overlayShown(const std::string& name)
    {
        Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(name);
        return overlay && overlay->isVisible();
    }
    bool elementShown(const std::string& name)
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        return overlays.hasOverlayElement(name) && tq::ScreenCheck::shown(overlays.getOverlayElement(name));
    }
    sc_00_interface* menu()
    {
        CObject* object = gApp.findObject("interface");
        return object ? dynamic_cast<sc_00_interface*>(object->mScript) : nullptr;
    }
    /// Waits until the menu is shown and the others have gone.
    void waitForMenu(int mid)
    {
        sc_00_interface* m = menu();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(pumpUntil([&] {
            for (int other = 0; other < sc_00_interface::kMenuCount; ++other)
                if (other != mid && m->mMenus[other].state != 0)
                    return false;
            return m->mMenus[mid].state == 2;
        }, 1500)) << "menu " << mid;
        pump(10); // the light and the slide settle
    }
    void notifyByName(const std::string& name, int code)
    {
        CObject* target = gApp.findObject(name);
        ASSERT_NE(target, nullptr) << name;
        CVirtualScript::sendNotify(target->getHandle(), 0, code);
    }

    /// A click, with the real pointer, in the middle of a shown element.
    void clickElement(const std::string& name)
    {
        const tq::ScreenCheck::Rect r =
            tq::ScreenCheck::elementRect(Ogre::OverlayManager::getSingleton().getOverlayElement(name));
        int x = 0, y = 0;
        pixelOfScreen((r.left + r.right) / 2, (r.top + r.bottom) / 2, x, y);
        ASSERT_NO_FATAL_FAILURE(moveTo(x, y));
        ASSERT_TRUE(xdo("click --window " + std::to_string(mWindow) + " 1"));
        pump(8);
    }

    /// Whether a shown text lies inside the panel that holds it.
    bool insideItsPanel(const std::string& text, const std::string& panel)
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const tq::ScreenCheck::Rect t = tq::ScreenCheck::textRect(overlays.getOverlayElement(text));
        const tq::ScreenCheck::Rect p = tq::ScreenCheck::elementRect(overlays.getOverlayElement(panel));
        return p.contains(t, 0.002f);
    }

    /// The reviewer's look at what the window shows now.
    void look(const std::string& screen, const std::set<std::string>& meant = {})
    {
        pump(2);
        SCOPED_TRACE(screen);
        for (const std::string& problem : tq::ScreenCheck::missingArt())
            ADD_FAILURE() << screen << ": missing art: " << problem;
        for (const std::string& problem : tq::ScreenCheck::missingTexts())
            ADD_FAILURE() << screen << ": string not found: " << problem;
        for (const std::string& problem : tq::ScreenCheck::textsOutside())
            ADD_FAILURE() << screen << ": text outside: " << problem;
        for (const std::string& problem : tq::ScreenCheck::overlaps(meant))
            ADD_FAILURE() << screen << ": overlap: " << problem;
        const std::string folder = TQ_BIN_DIR "/../screenshots";
        std::filesystem::create_directories(folder);
        size_t colours = 0;
        EXPECT_TRUE(tq::ScreenCheck::screenshot(gApp.mWindow, folder + "/" + screen + "_" + sizeName(GetParam()) + ".png",
                                                colours));
        EXPECT_GT(colours, 8u) << screen << " is one colour";
    }

    /// Window pixels of a rectangle of the game's picture.
    struct PixelBox
    {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    PixelBox pixelBox(const tq::ScreenCheck::Rect& r)
    {
        PixelBox b;
        pixelOfScreen(r.left, r.top, b.left, b.top);
        pixelOfScreen(r.right, r.bottom, b.right, b.bottom);
        return b;
    }

    /// The bounds of the pixels that a shown element draws inside a
    /// rectangle of the screen: those that change when it is hidden (the
    /// window drawn again as it stands, with and without it).  Empty
    /// (right < left) when it draws nothing there.
    PixelBox drawnBy(const std::string& name, const tq::ScreenCheck::Rect& around)
    {
        const PixelBox area = pixelBox(around);
        const int w = area.right - area.left, h = area.bottom - area.top;
        Ogre::OverlayElement* element = Ogre::OverlayManager::getSingleton().getOverlayElement(name);
        const std::vector<unsigned char> with = tq::ScreenCheck::redrawnPixels(gApp.mWindow, area.left, area.top, w, h);
        element->hide();
        const std::vector<unsigned char> without =
            tq::ScreenCheck::redrawnPixels(gApp.mWindow, area.left, area.top, w, h);
        element->show();
        PixelBox drawn{area.right, area.bottom, area.left - 1, area.top - 1};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3;
                if (i + 2 >= with.size() || i + 2 >= without.size())
                    continue;
                if (std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                        std::abs(with[i + 2] - without[i + 2]) <= 24)
                    continue;
                drawn.left = std::min(drawn.left, area.left + x);
                drawn.right = std::max(drawn.right, area.left + x);
                drawn.top = std::min(drawn.top, area.top + y);
                drawn.bottom = std::max(drawn.bottom, area.top + y);
            }
        return drawn;
    }

    /// The tutorial's window as drawn: the hint's text and the close
    /// button's plaque stand inside the window's frame, the text clear of
    /// its edges by a margin on every side.
    void lookAtTheTutorialWindow()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const tq::ScreenCheck::Rect window = tq::ScreenCheck::elementRect(overlays.getOverlayElement("MainBorder"));
        const PixelBox frame = pixelBox(window);
        const tq::ScreenCheck::Rect around{window.left - 0.05f, window.top - 0.05f, window.right + 0.05f,
                                           window.bottom + 0.05f};
        const int margin = static_cast<int>(0.02f * gApp.mViewport->getActualWidth());
        const auto describe = [](const PixelBox& b) {
            return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ")-(" + std::to_string(b.right) +
                   ", " + std::to_string(b.bottom) + ")";
        };
        const PixelBox text = drawnBy("MainText", around);
        ASSERT_GT(text.right, text.left) << "the hint's text draws nothing";
        EXPECT_TRUE(text.left >= frame.left + margin && text.right <= frame.right - margin &&
                    text.top >= frame.top + margin && text.bottom <= frame.bottom - margin)
            << "the hint's text " << describe(text) << " is not inside the window " << describe(frame)
            << " with a margin of " << margin << " pixels";
        const PixelBox button = drawnBy("TutorialSkipButton", around);
        ASSERT_GT(button.right, button.left) << "the close button draws nothing";
        EXPECT_TRUE(button.left > frame.left && button.right < frame.right && button.top > frame.top &&
                    button.bottom < frame.bottom)
            << "the close button " << describe(button) << " is not inside the window " << describe(frame);
    }

    /// The tutorial's window as it slid in (its rectangle on each frame of
    /// the slide, then where it stopped): it stood whole on the screen all
    /// the way, and came no lower than the top of the inventory's bar
    /// unless its place itself lies lower.
    void lookAtTheTutorialSlide(const std::vector<tq::ScreenCheck::Rect>& slide)
    {
        ASSERT_FALSE(slide.empty()) << "the tutorial's window was never seen sliding in";
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const tq::ScreenCheck::Rect place = tq::ScreenCheck::elementRect(overlays.getOverlayElement("MainBorder"));
        const tq::ScreenCheck::Rect bar =
            tq::ScreenCheck::elementRect(overlays.getOverlayElement("__GameInterfaceInventory__MenuItem_12"));
        const float lowest = std::max(bar.top, place.bottom) + 0.002f;
        for (size_t i = 0; i < slide.size(); ++i)
        {
            const tq::ScreenCheck::Rect& r = slide[i];
            const std::string where = "frame " + std::to_string(i) + " of the slide: (" + std::to_string(r.left) + ", " +
                                      std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
                                      std::to_string(r.bottom) + ")";
            EXPECT_TRUE(r.left >= -0.002f && r.top >= -0.002f && r.right <= 1.002f && r.bottom <= 1.002f)
                << "the tutorial's window leaves the screen on " << where;
            EXPECT_LE(r.bottom, lowest) << "the tutorial's window passes over the bar on " << where;
        }
    }

    /// Pale pixels of the main menu's stage (its character's figure) that
    /// show outside every panel drawn over it; the curtain and the boards
    /// are dark.
    int strayStagePixels()
    {
        std::vector<tq::ScreenCheck::Rect> panels;
        for (Ogre::OverlayElement* panel : tq::ScreenCheck::shownPicturePanels())
            panels.push_back(tq::ScreenCheck::elementRect(panel));
        const Ogre::Viewport* view = gApp.mViewport;
        const int w = view->getActualWidth(), h = view->getActualHeight();
        const std::vector<unsigned char> bytes =
            tq::ScreenCheck::pixels(gApp.mWindow, view->getActualLeft(), view->getActualTop(), w, h);
        int stray = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3;
                if (i + 2 >= bytes.size() || bytes[i + 1] < 128 || bytes[i + 2] < 100)
                    continue;
                const float fx = (x + 0.5f) / w, fy = (y + 0.5f) / h;
                bool covered = false;
                for (const tq::ScreenCheck::Rect& r : panels)
                    covered = covered || (fx > r.left - 0.004f && fx < r.right + 0.004f && fy > r.top - 0.004f &&
                                          fy < r.bottom + 0.004f);
                stray += covered ? 0 : 1;
            }
        return stray;
    }

    /// A box of the menus closes under its last item with its ribbon, not a
    /// bare strip of parchment: from a little under the item to the box's
    /// foot, the ribbon's dark brown over most of it.
    void expectClosedByRibbon(const char* box, const char* lastItem, const std::string& what)
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const tq::ScreenCheck::Rect frame = tq::ScreenCheck::elementRect(overlays.getOverlayElement(box));
        const tq::ScreenCheck::Rect item = tq::ScreenCheck::textRect(overlays.getOverlayElement(lastItem));
        const PixelBox foot = pixelBox({frame.left + 0.02f, item.bottom + 0.06f, frame.right - 0.02f, frame.bottom - 0.01f});
        ASSERT_GT(foot.bottom, foot.top) << what << " ends right under its last item";
        const std::vector<unsigned char> bytes =
            tq::ScreenCheck::pixels(gApp.mWindow, foot.left, foot.top, foot.right - foot.left, foot.bottom - foot.top);
        size_t dark = 0;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            dark += bytes[i] < 140 && bytes[i + 1] < 100 ? 1 : 0;
        EXPECT_GT(dark * 2, bytes.size() / 3) << what << "'s foot is bare parchment";
    }

    /// The profiles, the yes/no box that asks before a profile goes and the
    /// quit question, over the main menu's stage once its character plays
    /// there: no piece of the character shows between or over their panels,
    /// nor round the main menu's, and the yes/no box closes under its
    /// answers with its ribbon, not a bare half of parchment.
    void lookAtTheProfilesAndTheYesNoBox()
    {
        sc_00_interface* m = menu();
        ASSERT_NE(m, nullptr);
        CObject* object = gApp.findObject("00_interf_bk");
        auto* stage = object ? dynamic_cast<sc_00_interf_bk*>(object->mScript) : nullptr;
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return stage->state == 1; }, 900)) << "the stage never faded in";
        m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mUserChangeText);
        ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_USERS));
        look("profiles");
        EXPECT_EQ(strayStagePixels(), 0) << "the stage's character shows beside the profiles' panels";

        m->itemProcessPress(sc_00_interface::MENU_USERS, m->mUserDelete);
        ASSERT_TRUE(pumpUntil([&] { return m->mMenus[sc_00_interface::MENU_DIALOG].state == 2; }, 600))
            << "no yes/no box before a profile is deleted";
        pump(10);
        look("yes_no_box", {"DeleteMenuBorder+UsersMenuBorder*"});
        EXPECT_EQ(strayStagePixels(), 0) << "the stage's character shows beside the yes/no box";
        expectClosedByRibbon("DeleteMenuBorder", "DeleteYes", "the yes/no box");
        m->endDialog(0);
        ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_USERS));
        m->itemProcessPress(sc_00_interface::MENU_USERS, m->mUserBack);
        ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));

        // The quit question, the smallest box, hides the character as well.
        m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mQuitText);
        ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_QUIT));
        EXPECT_EQ(strayStagePixels(), 0) << "the stage's character shows beside the quit question";
        m->itemProcessPress(sc_00_interface::MENU_QUIT, m->mQuitNo);
        ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));
        EXPECT_EQ(strayStagePixels(), 0) << "the stage's character shows beside the main menu";
    }

    /// The mean colour of a few pixels round a window pixel.
    Ogre::ColourValue colourAt(int x, int y)
    {
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(gApp.mWindow, x - 1, y - 1, 3, 3);
        Ogre::ColourValue sum(0.0f, 0.0f, 0.0f, 1.0f);
        const size_t count = bytes.size() / 3;
        for (size_t i = 0; i < count; ++i)
        {
            sum.r += bytes[i * 3] / 255.0f;
            sum.g += bytes[i * 3 + 1] / 255.0f;
            sum.b += bytes[i * 3 + 2] / 255.0f;
        }
        return count ? Ogre::ColourValue(sum.r / count, sum.g / count, sum.b / count) : sum;
    }

    /// Relative luminance of a window pixel's colour.
    static float luma(const unsigned char* rgb)
    {
        return (0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2]) / 255.0f;
    }

    /// The result text reads over whatever lies behind it: where a gold
    /// stroke ends towards its shadow's side (down and right) the picture is
    /// far darker than the stroke and darker than where a stroke ends on
    /// the other side (up and left, the room, the sparks or the board as
    /// they are), whatever lies beneath.
    void lookAtTheResultText()
    {
        const tq::ScreenCheck::Rect r =
            tq::ScreenCheck::textRect(Ogre::OverlayManager::getSingleton().getOverlayElement("MinigameText"));
        const PixelBox box = pixelBox(r);
        const int w = box.right - box.left, h = box.bottom - box.top;
        ASSERT_GT(w, 20);
        ASSERT_GT(h, 10);
        // Most of the shadow's offset in window pixels: inside the shadow
        // wherever a stroke's edge is.
        int ox = 0, oy = 0, x0 = 0, y0 = 0;
        pixelOfScreen(0.0f, 0.0f, x0, y0);
        pixelOfScreen(0.005f, 0.0065f, ox, oy);
        const int dx = std::max(1, (ox - x0) * 2 / 3), dy = std::max(1, (oy - y0) * 2 / 3);
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(gApp.mWindow, box.left, box.top, w, h);
        ASSERT_EQ(bytes.size(), static_cast<size_t>(w) * h * 3);
        auto at = [&](int x, int y) { return &bytes[(static_cast<size_t>(y) * w + x) * 3]; };
        auto gold = [&](int x, int y) {
            const unsigned char* c = at(x, y);
            return c[0] > 190 && c[0] > c[2] + 60;
        };
        int strokes = 0, shadowSide = 0, otherSide = 0;
        float strokeLuma = 0.0f, shadowLuma = 0.0f, otherLuma = 0.0f, strokeGold = 0.0f;
        for (int y = dy; y + dy < h; ++y)
            for (int x = dx; x + dx < w; ++x)
            {
                if (!gold(x, y))
                    continue;
                ++strokes;
                strokeLuma += luma(at(x, y));
                strokeGold += (at(x, y)[0] - at(x, y)[2]) / 255.0f;
                if (!gold(x + dx, y + dy))
                    ++shadowSide, shadowLuma += luma(at(x + dx, y + dy));
                if (!gold(x - dx, y - dy))
                    ++otherSide, otherLuma += luma(at(x - dx, y - dy));
            }
        ASSERT_GT(strokes, 50) << "the result text shows no gold strokes";
        ASSERT_GT(shadowSide, 10);
        ASSERT_GT(otherSide, 10);
        strokeLuma /= strokes;
        shadowLuma /= shadowSide;
        otherLuma /= otherSide;
        EXPECT_GT((strokeLuma + 0.05f) / (shadowLuma + 0.05f), 2.0f)
            << "the result text's strokes (" << strokeLuma << ") stand out too little from their shadow (" << shadowLuma
            << ")";
        EXPECT_LT(shadowLuma, 0.85f * otherLuma) << "no dark shadow down and right of the result text's strokes ("
                                                << shadowLuma << " there, " << otherLuma << " up and left)";
        // Well into the show the strokes stand in the text's own deep gold
        // (red over blue by half the scale, from 0.3 at the top to 0.8 at
        // the bottom), not paled by the picture through them.
        EXPECT_GT(strokeGold / strokes, 0.45f) << "the result text's strokes read pale (red over blue by "
                                                << strokeGold / strokes << ")";
    }

    /// The result's decoration is a small gold thing low in the picture,
    /// clear of the middle where the game's board lies and of the text.
    void lookAtTheResultDecoration()
    {
        CObject* object = gApp.findObject("00_anim_obj_minigame");
        ASSERT_TRUE(object && object->getNode() && object->mEntity && object->mEntity->isVisible());
        Ogre::Camera* camera = gApp.mCamera;
        // The whole cup hangs on its foot's bone: the mesh's bounds carried
        // by that bone's pose are where it is drawn (the entity's own bounds,
        // made from its bones while they move, are wider than what they hold).
        Ogre::AxisAlignedBox bounds = object->mEntity->getMesh()->getBounds();
        if (object->mEntity->hasSkeleton())
        {
            Ogre::Affine3 pose;
            object->mEntity->getSkeleton()->getBone(0)->_getOffsetTransform(pose);
            bounds.transform(pose);
        }
        bounds.transform(object->mEntity->getParentNode()->_getFullTransform());
        float left = 1.0f, right = 0.0f, top = 1.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : bounds.getAllCorners())
        {
            const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * corner);
            left = std::min(left, p.x * 0.5f + 0.5f);
            right = std::max(right, p.x * 0.5f + 0.5f);
            top = std::min(top, 0.5f - p.y * 0.5f);
            bottom = std::max(bottom, 0.5f - p.y * 0.5f);
        }
        EXPECT_GT(top, 0.6f) << "the decoration reaches up into the picture's middle";
        EXPECT_LT(bottom, 0.98f) << "the decoration leaves the picture";
        EXPECT_LT(right - left, 0.2f) << "the decoration is not small";
        const tq::ScreenCheck::Rect text =
            tq::ScreenCheck::textRect(Ogre::OverlayManager::getSingleton().getOverlayElement("MinigameText"));
        EXPECT_GT(top, text.bottom) << "the decoration lies under the result text";
        // Gold on the line down its middle, and the room's own colours
        // beside it.
        int gold = 0, rows = 0;
        for (float fy = top; fy <= bottom; fy += 0.005f, ++rows)
        {
            int x = 0, y = 0;
            pixelOfScreen(0.5f * (left + right), fy, x, y);
            const Ogre::ColourValue c = colourAt(x, y);
            gold += c.r > 0.7f && c.g > 0.45f && c.b < 0.5f && c.r > c.b + 0.3f ? 1 : 0;
        }
        EXPECT_GT(gold * 4, rows) << "the decoration shows gold on " << gold << " of " << rows << " points down its middle";
    }

    /// How many colours the picture shows inside a shown element.
    size_t elementColours(const std::string& name)
    {
        const tq::ScreenCheck::Rect r =
            tq::ScreenCheck::elementRect(Ogre::OverlayManager::getSingleton().getOverlayElement(name));
        int left = 0, top = 0, right = 0, bottom = 0;
        pixelOfScreen(r.left, r.top, left, top);
        pixelOfScreen(r.right, r.bottom, right, bottom);
        const std::vector<unsigned char> bytes =
            tq::ScreenCheck::pixels(gApp.mWindow, left, top, right - left, bottom - top);
        std::set<unsigned> colours;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            colours.insert(unsigned(bytes[i]) << 16 | unsigned(bytes[i + 1]) << 8 | bytes[i + 2]);
        return colours.size();
    }

    /// The things left to find in the room glow in their own colour (the
    /// items yellow, the coins gold), not the plain white of an unlit pass.
    void lookAtGlowingThings()
    {
        int seen = 0, yellow = 0;
        std::string white;
        Ogre::Camera* camera = gApp.mCamera;
        for (const char* name : {"01_otvertka", "01_fomka", "01_lestnica", "01_detal_01", "01_detal_02",
                                 "01_detal_03", "01_detal_04", "01_detal_05", "01_moneta_01", "01_moneta_02",
                                 "01_moneta_03", "01_moneta_04", "01_moneta_05", "01_moneta_06", "01_moneta_07",
                                 "01_moneta_08", "01_moneta_09", "01_moneta_10"})
        {
            CObject* object = gApp.findObject(name);
            if (!object || !object->getNode() || !object->getNode()->getAttachedObject(0)->isVisible())
                continue;
            const Ogre::Vector3 centre = object->getNode()->_getWorldAABB().getCenter();
            if ((camera->getViewMatrix() * centre).z >= 0.0f)
                continue;
            const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * centre);
            const float fx = p.x * 0.5f + 0.5f, fy = 0.5f - p.y * 0.5f;
            if (fx < 0.06f || fx > 0.94f || fy < 0.04f || fy > 0.86f)
                continue; // under the interface's frame and bar
            int x = 0, y = 0;
            pixelOfScreen(fx, fy, x, y);
            const Ogre::ColourValue c = colourAt(x, y);
            ++seen;
            if (c.r > 0.85f && c.g > 0.6f && c.b < 0.35f)
                ++yellow;
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f)
                white += std::string(" ") + name;
        }
        ASSERT_GT(seen, 0) << "no item or coin in view of location 1's first camera";
        EXPECT_GT(yellow, 0) << "none of the " << seen << " items and coins in view glows yellow";
        EXPECT_TRUE(white.empty()) << "drawn white:" << white;
    }

    /// An item's picture is rendered by the item camera into its render
    /// texture: the item's own picture (tools/itemgen), the screwdriver's
    /// orange handle and its name in light letters below it, on a clear
    /// ground that lets the slot show round it (not a black square); the
    /// item, put into a slot, shows that picture's material there.
    void lookAtAnItemInItsSlot()
    {
        CObject* object = gApp.findObject("00_game_interface");
        auto* gi = object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
        ASSERT_NE(gi, nullptr);
        Ogre::TexturePtr texture =
            Ogre::TextureManager::getSingleton().getByName("00_inv_101_01_rtt", Ogre::RGN_AUTODETECT);
        ASSERT_TRUE(texture);
        const size_t side = texture->getWidth();
        std::vector<unsigned char> bytes(side * texture->getHeight() * 4);
        Ogre::PixelBox box(static_cast<Ogre::uint32>(side), texture->getHeight(), 1, Ogre::PF_BYTE_RGBA, bytes.data());
        texture->getBuffer()->blitToMemory(box);
        const size_t count = bytes.size() / 4;
        // A pixel of the screwdriver's orange handle.
        const auto orangeAt = [&](size_t i) {
            return bytes[i * 4 + 3] > 200 && bytes[i * 4] > 180 && bytes[i * 4 + 1] > 80 && bytes[i * 4 + 1] < 180 &&
                   bytes[i * 4 + 2] < 80;
        };
        size_t orange = 0, clear = 0, letters = 0;
        // The rows that hold the name's letters.
        size_t firstRow = side, lastRow = 0;
        for (size_t i = 0; i < count; ++i)
        {
            const int red = bytes[i * 4], green = bytes[i * 4 + 1], blue = bytes[i * 4 + 2], alpha = bytes[i * 4 + 3];
            if (orangeAt(i))
                ++orange;
            if (alpha > 200 && red > 220 && green > 210 && blue > 180)
            {
                ++letters;
                firstRow = std::min(firstRow, i / side);
                lastRow = std::max(lastRow, i / side);
            }
            if (alpha < 16)
                ++clear;
        }
        // The slot shows the picture some 51 pixels high, its lowest tenth
        // under the slot's frame: the name stays off the picture's edges
        // (whichever way up the texture is read) and its letters stand at
        // least a twelfth of the picture high, some 4 pixels on the screen
        // for a name as long as the screwdriver's.
        EXPECT_GT(firstRow * 10, side) << "the name runs into the picture's edge";
        EXPECT_LT(lastRow * 10, side * 9) << "the name runs into the picture's edge, under the slot's frame";
        EXPECT_GE((lastRow + 1 - firstRow) * 12, side) << "the name's letters are " << lastRow + 1 - firstRow
                                                       << " rows of the picture's " << side;
        EXPECT_GT(orange * 40, count) << "the screwdriver's picture shows little of its handle: " << orange << " of "
                                      << count << " pixels";
        EXPECT_GT(letters, side / 2) << "no name under the screwdriver's picture";
        EXPECT_GT(clear * 4, count) << "the screwdriver's picture has no clear ground: " << clear << " of " << count;
        EXPECT_LT(bytes[3], 16) << "the picture's corner is not clear";

        // Hovered, the picture turns about its upright axis, and stays turned
        // when the cursor leaves: half a turn shows the plate's back, which
        // shows the picture the right way round (the handle on the side it
        // was), not mirrored.
        const auto handleAcross = [&]() {
            texture->getBuffer()->getRenderTarget()->update();
            texture->getBuffer()->blitToMemory(box);
            double sum = 0.0;
            size_t n = 0;
            for (size_t i = 0; i < count; ++i)
                if (orangeAt(i))
                {
                    sum += static_cast<double>(i % side) / static_cast<double>(side);
                    ++n;
                }
            return n * 40 > count ? sum / static_cast<double>(n) : -1.0;
        };
        gi->rttRenderIdOn(101);
        const double facing = handleAcross();
        gi->rttRenderIdRotate(101, static_cast<float>(M_PI), 0);
        const double turned = handleAcross();
        gi->rttRenderIdRotate(101, static_cast<float>(-M_PI), 0);
        handleAcross();
        gi->rttRenderIdOff();
        ASSERT_GT(facing, 0.0);
        EXPECT_GT(turned, 0.0) << "the screwdriver's picture turned half round shows little of its handle";
        EXPECT_GT((facing - 0.5) * (turned - 0.5), 0.0)
            << "the handle, at " << facing << " of the picture's width, is at " << turned
            << " once the picture is turned half round: mirrored";

        // Put in ready, as a found or restored item is: its own picture's
        // layer over the outline's.
        gi->invAddTask(101, 0, 1, 1, 0);
        gi->invMakePassUsable(101);
        pumpFor(1.5); // the picture fades in
        const int slot = gi->slotOf(101);
        ASSERT_GE(slot, 0);
        const sc_00_ginterface::___OVERLAY& picture = gi->slots[slot].picture;
        const std::string element = picture.sPan2.empty() ? picture.sPan1 : picture.sPan2;
        ASSERT_TRUE(elementShown(element)) << element;
        EXPECT_EQ(picture.mat, "00_ginterface/item/101");
        look("item_in_slot", kInterfaceLayers);
        // The slot on the screen: the handle's orange in it.
        const tq::ScreenCheck::Rect r =
            tq::ScreenCheck::elementRect(Ogre::OverlayManager::getSingleton().getOverlayElement(element));
        int left = 0, top = 0, right = 0, bottom = 0;
        pixelOfScreen(r.left, r.top, left, top);
        pixelOfScreen(r.right, r.bottom, right, bottom);
        const std::vector<unsigned char> shown =
            tq::ScreenCheck::pixels(gApp.mWindow, left, top, right - left, bottom - top);
        size_t handle = 0;
        for (size_t i = 0; i + 2 < shown.size(); i += 3)
            if (shown[i] > 180 && shown[i + 1] > 80 && shown[i + 1] < 180 && shown[i + 2] < 80)
                ++handle;
        EXPECT_GT(handle, 10u) << "the screwdriver's slot does not show its handle";
        gi->invRemoveTask(101);
        pumpFor(1.0);

        // The tutorial's next step (a part to pick up) comes once the first
        // is closed: the player reads it and closes it.
        CObject* tutorialObject = gApp.findObject("tutorial");
        auto* tutorial = tutorialObject ? dynamic_cast<sc_00_tutorial*>(tutorialObject->mScript) : nullptr;
        ASSERT_NE(tutorial, nullptr);
        if (pumpUntil([&] { return tutorial->menu.state == 2; }, 240))
            notifyByName("tutorial", 100);
        ASSERT_TRUE(pumpUntil([&] { return tutorial->menu.state == 0; }, 300));

        // A part-built item, two of its five parts found: resting on its
        // slot, the player reads its name and the parts in the hint panel.
        gi->invAddTask(102, 2, 0, 5, 0);
        pumpFor(1.5);
        const int partSlot = gi->slotOf(102);
        ASSERT_GE(partSlot, 0);
        const sc_00_ginterface::___OVERLAY& part = gi->slots[partSlot].picture;
        const tq::ScreenCheck::Rect pr = tq::ScreenCheck::elementRect(
            Ogre::OverlayManager::getSingleton().getOverlayElement(part.sPan2.empty() ? part.sPan1 : part.sPan2));
        int x = 0, y = 0;
        pixelOfScreen((pr.left + pr.right) / 2, (pr.top + pr.bottom) / 2, x, y);
        ASSERT_NO_FATAL_FAILURE(moveTo(x, y));
        CObject* hintObject = gApp.findObject("00_hint");
        auto* hint = hintObject ? dynamic_cast<sc_00_hint*>(hintObject->mScript) : nullptr;
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return overlayShown("__GameInterface/Hint") && hint->mAlpha >= 1.0f; }, 300))
            << "no hint over the generator part's slot";
        EXPECT_EQ(Ogre::OverlayManager::getSingleton().getOverlayElement("HintText")->getCaption().asUTF8(),
                  "Generator part: 2 of 5");
        std::set<std::string> hintLayers = kInterfaceLayers;
        hintLayers.insert("HintText+__GameInterface*");
        look("inventory_caption", hintLayers);
        pixelOfScreen(0.5f, 0.4f, x, y);
        moveTo(x, y);
        gi->invRemoveTask(102);
        pumpFor(1.0);
    }

    /// How many pixels of a button's spot (reference pixels of its rectangle,
    /// a fraction of it) pass a test of their colour.
    size_t pixelsOnSpot(const sc_00_ginterface::__MENU_ITEM& button, float from, float to,
                        const std::function<bool(float, float, float)>& wanted)
    {
        vec3 pos, size;
        sc_00_ginterface::menuItemHitArea(button, pos, size);
        const float bottom = std::min(pos.y + size.y, 1.0f);
        int left = 0, top = 0, right = 0, foot = 0;
        pixelOfScreen(pos.x + size.x * from, pos.y, left, top);
        pixelOfScreen(pos.x + size.x * to, bottom, right, foot);
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(gApp.mWindow, left, top, right - left, foot - top);
        size_t count = 0;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            if (wanted(bytes[i] / 255.0f, bytes[i + 1] / 255.0f, bytes[i + 2] / 255.0f))
                ++count;
        return count;
    }

    /// The corner's buttons show where they take their clicks, whatever the
    /// hint's charge, which moves the corner's gauge: the in-game menu's
    /// plaque on the menu button's spot, and on the hint's spot (left of its
    /// count) the lamp, lit while a hint is there and dark while it
    /// recharges.
    void lookAtTheCornerButtons()
    {
        CObject* object = gApp.findObject("00_game_interface");
        auto* gi = object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
        ASSERT_NE(gi, nullptr);
        const auto& menuButton = gi->menus[0].items[sc_00_ginterface::ID_MENU];
        const auto& hintButton = gi->menus[0].items[sc_00_ginterface::ID_HELP];
        auto parchment = [](float r, float g, float b) { return r > 0.75f && g > 0.65f && b > 0.5f; };
        auto lampLight = [](float r, float g, float b) { return r > 0.85f && g > 0.45f && b < 0.55f; };
        const int hints = CVirtualScript::getVarI("help_num");
        const int respawn = CVirtualScript::getVarI("hint_respawn_time");
        ASSERT_GT(hints, 0);
        struct Charge
        {
            const char* label;
            bool full;
        };
        for (const Charge& charge : {Charge{"a hint to give", true}, Charge{"recharging", false}})
        {
            SCOPED_TRACE(charge.label);
            if (!charge.full)
            {
                CVirtualScript::setVarI("help_num", 0);
                CVirtualScript::setVarI("hint_respawn_time", 100000);
                gi->helpRefill = 0.0f;
            }
            pumpFor(0.5);
            if (!charge.full)
                look("hint_recharging", kInterfaceLayers);
            const size_t all = pixelsOnSpot(menuButton, 0.0f, 1.0f, [](float, float, float) { return true; });
            EXPECT_GT(pixelsOnSpot(menuButton, 0.0f, 1.0f, parchment) * 5, all) << "no menu plaque on the menu's spot";
            const size_t half = pixelsOnSpot(hintButton, 0.0f, 0.5f, [](float, float, float) { return true; });
            const size_t lit = pixelsOnSpot(hintButton, 0.0f, 0.5f, lampLight);
            if (charge.full)
                EXPECT_GT(lit * 6, half) << "no lit lamp on the hint's spot: " << lit << " of " << half;
            else
                EXPECT_LT(lit * 20, half) << "the lamp is lit with no hint to give: " << lit << " of " << half;
        }
        CVirtualScript::setVarI("hint_respawn_time", respawn);
        CVirtualScript::setVarI("help_num", hints);
        gi->setHelpScroll(1.0f);
    }

    /// The lens flare of the last scene over location 1's picture: shown
    /// and placed as 07_05_scene does it each frame for a sun at (0.3, 0.25).
    void lookAtTheLensFlare()
    {
        const char* const overlay = "LinseOverlay";
        const char* const pieces[4] = {"LinseContainer", "LinseContainer2", "LinseContainer3", "LinseContainer4"};
        const Ogre::Vector2 sun(0.3f, 0.25f);
        const Ogre::Vector2 centres[4] = {sun, Ogre::Vector2((sun.x + 0.5f) * 0.5f, (sun.y + 0.5f) * 0.5f),
                                          Ogre::Vector2(1.0f - sun.x, 1.0f - sun.y), sun};
        CVirtualScript::overlaySetVisible(overlay, nullptr, nullptr, true);
        for (int i = 0; i < 4; ++i)
        {
            float width = 0.0f, height = 0.0f;
            CVirtualScript::overlayGetSize(overlay, pieces[i], width, height);
            EXPECT_GT(width, 0.0f) << pieces[i];
            CVirtualScript::overlaySetPosition(overlay, pieces[i], nullptr, centres[i].x - width * 0.5f,
                                               centres[i].y - height * 0.5f);
        }
        std::set<std::string> layers = kInterfaceLayers;
        layers.insert("Linse*+*"); // light added over whatever lies there
        look("lens_flare", layers);
        // The sun's own piece brightens the picture where it stands.
        int x = 0, y = 0;
        pixelOfScreen(sun.x, sun.y, x, y);
        const Ogre::ColourValue lit = colourAt(x, y);
        CVirtualScript::overlaySetVisible(overlay, nullptr, nullptr, false);
        pump(2);
        const Ogre::ColourValue plain = colourAt(x, y);
        EXPECT_GT(lit.r + lit.g + lit.b, plain.r + plain.g + plain.b + 0.3f)
            << "the flare adds no light: " << lit << " over " << plain;
    }

    /// The generator's gear game of location 1, started by a task of the
    /// interface as the location's plan starts it.
    void lookAtAMiniGame(tq::GamePlayer& player)
    {
        CObject* object = gApp.findObject("00_game_interface");
        auto* gi = object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
        ASSERT_NE(gi, nullptr);
        CObject* starterObject = gApp.findObject("00_minigame_starter");
        auto* starter = starterObject ? dynamic_cast<sc_00_minigame_starter*>(starterObject->mScript) : nullptr;
        ASSERT_NE(starter, nullptr);
        // With the option that shows a game's instructions as it starts,
        // they open in the tip window over the board.
        CVirtualScript::setConfigI("show_hint_in_minigames", 1);
        gi->threadAdd();
        gi->taskAddMiniGame("00_minigame_starter", 1032);
        gi->threadStart(gi->threads.back());
        sc_00_interface* m = menu();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return gi->playMode == 2 && m->mMenus[sc_00_interface::MENU_TIP].state == 2; },
                              600))
            << "the gear game's instructions did not open; " << player.state();
        pumpFor(0.5);
        std::set<std::string> layers = kInterfaceLayers;
        layers.insert("TipMenuBorder+__GameInterface*"); // the window opens over the bar
        look("minigame_tip", layers);
        expectClosedByRibbon("TipMenuBorder", "TipCaption", "the tip window");
        CVirtualScript::setConfigI("show_hint_in_minigames", 0);

        // The player reads them and clicks them away; the board, the skip
        // button and the instructions' button stay.
        float fx = 0.0f, fy = 0.0f;
        ASSERT_TRUE(player.waitUntil(
            [&] {
                return m->mMenus[sc_00_interface::MENU_TIP].state == 0 && starter->state == 1 && player.settled() &&
                       player.buttonPoint(0, sc_00_ginterface::ID_INSTRUCTION, fx, fy);
            },
            600, "the gear game"))
            << player.error();
        pumpFor(1.0); // the skip button fades in
        CObject* board = gApp.findObject("01_01_game_fon");
        ASSERT_TRUE(board && board->getNode() && board->getNode()->getAttachedObject(0)->isVisible())
            << "the game's board is not shown";
        look("minigame", kInterfaceLayers);

        // The gear under the pointer, one of the tray's, glows: a warm ring
        // round its teeth, where the board showed before.
        CObject* gearObject = gApp.findObject("01_01_gear_03");
        ASSERT_TRUE(gearObject && gearObject->getNode());
        const Ogre::Vector3 centre = gearObject->getNode()->_getDerivedPosition();
        const Ogre::Vector3 right = gApp.mCamera->getDerivedOrientation() * Ogre::Vector3::UNIT_X;
        int gx = 0, gy = 0, rx = 0, ry = 0;
        pixelOf(centre, gx, gy);
        pixelOf(centre + right * 7.0f, rx, ry);
        const Ogre::ColourValue before = colourAt(rx, ry);
        ASSERT_NO_FATAL_FAILURE(moveTo(gx, gy));
        pumpFor(1.5);
        const Ogre::ColourValue lit = colourAt(rx, ry);
        EXPECT_TRUE(lit.r > before.r + 0.15f && lit.r > lit.b + 0.1f)
            << "no warm glow round the gear under the pointer: " << lit << " over " << before;
        look("minigame_hover", kInterfaceLayers);
    }
};

TEST_P(Screens, EveryScreenLooksFinished)
{
    Log::captureBegin();
    ASSERT_TRUE(tq::startGame("-log -nosfx"));
    gApp.mWindow->getCustomAttribute("WINDOW", &mWindow);
    ASSERT_EQ(static_cast<int>(gApp.mWindow->getWidth()), GetParam().width);
    ASSERT_EQ(static_cast<int>(gApp.mWindow->getHeight()), GetParam().height);
    // The picture keeps the 4:3 shape its overlays are laid out for,
    // centred in a window of another shape.
    const Ogre::Viewport* view = gApp.mViewport;
    EXPECT_NEAR(view->getActualWidth() * 3.0, view->getActualHeight() * 4.0, 4.0);
    EXPECT_NEAR(view->getActualLeft() * 2 + view->getActualWidth(), GetParam().width, 1);
    EXPECT_NEAR(view->getActualTop() * 2 + view->getActualHeight(), GetParam().height, 1);

    ASSERT_TRUE(pumpUntil([&] { return overlayShown("LogoOverlay"); }, 600));
    pumpFor(1.0);
    look("logo");
    {
        // A picture asked for in a folder not made yet gets its folder; one
        // under a file cannot be written and says why.
        size_t colours = 0;
        const std::string fresh = mDir.path() + "/shots/logo/picture.png";
        EXPECT_TRUE(tq::ScreenCheck::screenshot(gApp.mWindow, fresh, colours));
        EXPECT_TRUE(std::filesystem::is_regular_file(fresh)) << fresh;
        const std::string underAFile = fresh + "/picture.png";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(tq::ScreenCheck::screenshot(gApp.mWindow, underAFile, colours));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(underAFile), std::string::npos)
            << "no word of the picture that was not written";
    }

    // The logos give way to clicks; the main-menu scene asks a first player
    // for a name, under the title.
    ASSERT_TRUE(pumpUntil([&] {
        if (logged("Scene 00_interface_start.scene loaded"))
            return true;
        xdo("mousemove --window " + std::to_string(mWindow) + " 20 20 click 1");
        pump(4);
        return false;
    }, 600)) << Log::captured();
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_NAME));
    ASSERT_TRUE(pumpUntil([&] { return logged("Message 7 (200) in script 00_interface.sc"); }, 1500));
    look("title_name_box");

    sc_00_interface* m = menu();
    m->mTypedName = "Anna";
    m->itemProcessPress(sc_00_interface::MENU_NAME, m->mNameOk);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));
    look("main_menu");

    // The survey box, as the menu scene shows it after the ending: its
    // question in the panel over the title, and OK back to the main menu.
    m->menuHide(sc_00_interface::MENU_MAIN);
    m->startFromSurvey();
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_SURVEY));
    EXPECT_TRUE(elementShown("SurveyText"));
    EXPECT_TRUE(elementShown("SurveyOk"));
    look("survey", {"SurveyBorder+TitlePicture"});
    expectClosedByRibbon("SurveyBorder", "SurveyOk", "the survey box");
    m->itemProcessPress(sc_00_interface::MENU_SURVEY, m->mSurveyOk);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));

    m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mOptionsText);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_OPTIONS));
    look("options", {"OptionsBorder+TitlePicture"});

    // The player's choices: the tutorial and advanced mode on, the sound
    // turned all the way down with the knob, which travels its whole groove.
    ASSERT_NO_FATAL_FAILURE(clickElement("CheckBox2"));
    ASSERT_NO_FATAL_FAILURE(clickElement("CheckBox3"));
    {
        const tq::ScreenCheck::Rect knob = tq::ScreenCheck::elementRect(
            Ogre::OverlayManager::getSingleton().getOverlayElement("OptionsGameVolumeControl"));
        const tq::ScreenCheck::Rect bar = tq::ScreenCheck::elementRect(
            Ogre::OverlayManager::getSingleton().getOverlayElement("OptionsGameVolumeBar"));
        int x = 0, y = 0, end = 0, unused = 0;
        pixelOfScreen((knob.left + knob.right) / 2, (knob.top + knob.bottom) / 2, x, y);
        pixelOfScreen(bar.left, bar.top, end, unused);
        ASSERT_NO_FATAL_FAILURE(moveTo(x, y));
        ASSERT_TRUE(xdo("mousedown --window " + std::to_string(mWindow) + " 1"));
        pump(4);
        for (int step = x; step > end - 20; step -= 6)
        {
            xdo("mousemove --window " + std::to_string(mWindow) + " " + std::to_string(step) + " " + std::to_string(y));
            pump(1);
        }
        ASSERT_TRUE(xdo("mouseup --window " + std::to_string(mWindow) + " 1"));
        pump(8);
    }
    EXPECT_EQ(m->mVolumes[0].percent, 0);
    EXPECT_EQ(CVirtualScript::getVarI("tutorial_on"), 1);
    EXPECT_EQ(CVirtualScript::getVarI("advanced"), 1);
    m->itemProcessPress(sc_00_interface::MENU_OPTIONS, m->mOptionsBack);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));

    // A restart: the game's variables gone, the menu's scene loaded anew.
    // A player with a profile meets the survey box first; its text stays
    // in its panel all the while the panel slides in.
    {
        const std::string loaded = "Scene 00_interface_start.scene loaded";
        auto count = [&] {
            size_t n = 0;
            for (size_t at = Log::captured().find(loaded); at != std::string::npos;
                 at = Log::captured().find(loaded, at + 1))
                ++n;
            return n;
        };
        const size_t before = count();
        gApp.mAppState.mVars.clear();
        gApp.postUnloadScene();
        gApp.postLoadScene("00_interface_start.scene");
        ASSERT_TRUE(pumpUntil([&] { return count() > before; }, 900)) << "the menu's scene did not load again";
    }
    m = menu();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return m->mMenus[sc_00_interface::MENU_SURVEY].state != 0; }, 300))
        << "no survey box at the start of a player with a profile";
    for (int frame = 0; frame < 60 && m->mMenus[sc_00_interface::MENU_SURVEY].state != 2; ++frame)
    {
        pump(1);
        if (elementShown("SurveyText"))
        {
            EXPECT_TRUE(insideItsPanel("SurveyText", "SurveyBorder")) << "the survey's text left its panel in frame "
                                                                     << frame;
        }
    }
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_SURVEY));
    look("survey_at_start", {"SurveyBorder+TitlePicture"});
    m->itemProcessPress(sc_00_interface::MENU_SURVEY, m->mSurveyOk);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));
    m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mOptionsText);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_OPTIONS));
    look("options_after_restart", {"OptionsBorder+TitlePicture"});
    {
        const auto& items = m->mMenus[sc_00_interface::MENU_OPTIONS].items;
        EXPECT_EQ(items[m->mCheckBox2].check, 0) << "the tutorial was switched off by the restart";
        EXPECT_EQ(items[m->mCheckBox3].check, 0) << "advanced mode was switched off by the restart";
        EXPECT_EQ(m->mVolumes[0].percent, 0);
        // The knob stands at the groove's quiet end, drawn over the groove:
        // its brass shows where the groove is dark.
        const tq::ScreenCheck::Rect knob = tq::ScreenCheck::elementRect(
            Ogre::OverlayManager::getSingleton().getOverlayElement("OptionsGameVolumeControl"));
        int x = 0, y = 0;
        pixelOfScreen((knob.left + knob.right) / 2, knob.top + (knob.bottom - knob.top) * 0.3f, x, y);
        const Ogre::ColourValue brass = colourAt(x, y);
        EXPECT_GT(brass.r, 0.6f) << "the sound knob does not show over its groove: " << brass;
    }
    m->itemProcessPress(sc_00_interface::MENU_OPTIONS, m->mOptionsBack);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));
    m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mCreditsText);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_CREDITS));
    look("credits", {"CreditsMenuBorder+TitlePicture"});

    m->itemProcessPress(sc_00_interface::MENU_CREDITS, m->mBackText);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_MAIN));
    ASSERT_NO_FATAL_FAILURE(lookAtTheProfilesAndTheYesNoBox());
    m->itemProcessPress(sc_00_interface::MENU_MAIN, m->mNewGameText);
    ASSERT_NO_FATAL_FAILURE(waitForMenu(sc_00_interface::MENU_DIFFICULTY));
    look("difficulty", {"DifficultyMenuBorder+TitlePicture"});

    // A new game: the loading window of location 1 waits for a click once
    // the interface has its pictures.
    m->itemProcessPress(sc_00_interface::MENU_DIFFICULTY, m->mDifficultyNormal);
    ASSERT_TRUE(pumpUntil([&] { return logged("Scene 01_location_start.scene loaded"); })) << Log::captured();
    ASSERT_TRUE(pumpUntil([&] { return elementShown("LoadingButton"); }, 1500));
    pumpFor(0.5);
    std::set<std::string> loading = kInterfaceLayers;
    loading.insert("LoadingText+LoadingText2");
    look("loading_window", loading);

    // The player clicks the window away and goes through the opening until
    // the game hands over the mouse: a click now and then ends a dialog's
    // line, or skips a cut scene when its button is shown, as a person who
    // has seen it would.  The tutorial's first window, when it opens on the
    // way, is looked at before the player closes it.
    tq::GamePlayer player([this] { pump(1); });
    std::set<std::string> tutorialLayers = kInterfaceLayers;
    tutorialLayers.insert("MainBorder+__GameInterface*"); // the window opens over the bar
    tutorialLayers.insert("MainOk+MainOk2");              // the caption's shadow
    bool tutorialSeen = false, titleSeen = false, lineSeen = false;
    std::vector<tq::ScreenCheck::Rect> tutorialSlide; // the window's frames while it slides in
    int lineFrames = 0;
    bool clicking = false;
    player.afterFrame = [&] {
        if (clicking)
            return; // the frames of the player's own click
        clicking = true;
        // Location 1's title, the date and place caption, once it is fully
        // shown; and the first line of the telephone call.
        CObject* shower = gApp.findObject("01_01_scene_ds");
        auto* caption = shower ? dynamic_cast<sc_00_date_shower*>(shower->mScript) : nullptr;
        if (!titleSeen && caption && caption->mState == 1 && caption->mId == 10143 && elementShown("DateTextContainer"))
        {
            titleSeen = true;
            const std::string title =
                Ogre::OverlayManager::getSingleton().getOverlayElement("DateTextContainer")->getCaption().asUTF8();
            EXPECT_EQ(title, gApp.mStrings.get(10143).asUTF8());
            EXPECT_TRUE(std::regex_search(title, std::regex("airfield"))) << title;
            look("location_title", kInterfaceLayers);
        }
        const bool lineShown = overlayShown("TextLinesOverlay") && elementShown("Line");
        lineFrames = lineShown ? lineFrames + 1 : 0;
        if (!lineSeen && lineFrames >= 10) // placed and drawn
        {
            const std::string line =
                Ogre::OverlayManager::getSingleton().getOverlayElement("Line")->getCaption().asUTF8();
            if (!line.empty())
            {
                lineSeen = true;
                EXPECT_TRUE(std::regex_search(line, std::regex("^[A-Z][A-Za-z ,]+: [A-Z]"))) << line;
                std::set<std::string> dialog = kInterfaceLayers;
                dialog.insert({"DialogBackCont+*", "TextPanel+*", "Line+*"});
                look("dialog_line", dialog);
            }
        }
        CObject* object = gApp.findObject("tutorial");
        auto* tutorial = object ? dynamic_cast<sc_00_tutorial*>(object->mScript) : nullptr;
        if (!tutorialSeen && tutorial && tutorial->menu.state == 1 && elementShown("MainBorder"))
        {
            tutorialSlide.push_back(tq::ScreenCheck::elementRect(
                Ogre::OverlayManager::getSingleton().getOverlayElement("MainBorder")));
            const char* keep = std::getenv("TQ_SHOTS");
            if (keep && tutorialSlide.size() == 6)
                tq::keepWindowPicture(mWindow, keep + ("/tutorial_slide_" + sizeName(GetParam()) + ".png"));
        }
        if (!tutorialSeen && tutorial && tutorial->menu.state == 2)
        {
            tutorialSeen = true;
            ASSERT_NO_FATAL_FAILURE(lookAtTheTutorialSlide(tutorialSlide));
            pumpFor(0.5); // the items ease into place
            look("tutorial", tutorialLayers);
            lookAtTheTutorialWindow();
        }
        // The player reads the opening's dialog lines itself; the opening is
        // watched, not skipped.
        clicking = false;
    };
    ASSERT_TRUE(player.enterLocation()) << player.error();
    // The tutorial's first step opens once the player has looked round for
    // a while; the player closes it.
    player.waitUntil([&] { return tutorialSeen; }, 900, "the tutorial's window");
    player.afterFrame = nullptr;
    EXPECT_TRUE(tutorialSeen) << "the tutorial's window never opened in location 1";
    EXPECT_TRUE(titleSeen) << "location 1's title was never shown";
    EXPECT_TRUE(lineSeen) << "no dialog line was shown in the opening";
    ASSERT_TRUE(player.waitUntil([&] {
        CObject* object = gApp.findObject("tutorial");
        auto* tutorial = object ? dynamic_cast<sc_00_tutorial*>(object->mScript) : nullptr;
        return player.settled() && (!tutorial || tutorial->menu.state == 0);
    }, 600, "play")) << player.error();
    pumpFor(0.5);
    look("location", kInterfaceLayers);
    ASSERT_NO_FATAL_FAILURE(lookAtTheCornerButtons());
    ASSERT_NO_FATAL_FAILURE(lookAtGlowingThings());
    ASSERT_NO_FATAL_FAILURE(lookAtAnItemInItsSlot());

    // A solved mini-game's result: the text grows and bobs over the game's
    // picture with the gold decoration and its sparks below it; it is looked at while
    // the text is well readable, then cleared as the starter clears it
    // once the camera is back.
    notifyByName("00_minigame_interf", 1100);
    pumpFor(2.5);
    std::set<std::string> result = kInterfaceLayers;
    result.insert("MinigameText+MinigameTextBack"); // the text's shadow
    EXPECT_TRUE(elementShown("MinigameText"));
    look("minigame_result", result);
    ASSERT_NO_FATAL_FAILURE(lookAtTheResultText());
    ASSERT_NO_FATAL_FAILURE(lookAtTheResultDecoration());
    notifyByName("00_minigame_interf", 100);
    pump(2);
    EXPECT_FALSE(elementShown("MinigameText"));

    // The journal, opened with a real click on its button on the bar (on a
    // wide or tall window the picture is a centred 4:3 area: the click
    // still lands).  A picture of the room was taken first, so it opens at
    // the picture page and shows it.
    CObject* journalObject = gApp.findObject("journal");
    auto* journal = journalObject ? dynamic_cast<sc_00_journal*>(journalObject->mScript) : nullptr;
    ASSERT_NE(journal, nullptr);
    notifyByName("journal", 2000); // a picture of the room as it stands
    pump(2);
    std::set<std::string> journalLayers = kInterfaceLayers;
    journalLayers.insert({"JournalTaskText1+JournalTaskText2", "JournalShotText1+JournalShotText2",
                          "JournalPageText+JournalPageText2"});
    float fx = 0.0f, fy = 0.0f;
    ASSERT_TRUE(player.waitUntil([&] { return player.buttonPoint(0, sc_00_ginterface::ID_JOURNAL, fx, fy); }, 300,
                                 "the journal's button"))
        << player.error();
    int x = 0, y = 0;
    pixelOfScreen(fx, fy, x, y);
    // Resting on the button first, the player reads its hint in the hint
    // panel over the bar.
    xdo("mousemove --window " + std::to_string(mWindow) + " " + std::to_string(x) + " " + std::to_string(y));
    CObject* hintObject = gApp.findObject("00_hint");
    auto* hint = hintObject ? dynamic_cast<sc_00_hint*>(hintObject->mScript) : nullptr;
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return overlayShown("__GameInterface/Hint") && hint->mAlpha >= 1.0f; }, 300))
        << "no hint over the journal's button";
    ASSERT_TRUE(elementShown("HintText"));
    std::set<std::string> hintLayers = kInterfaceLayers;
    hintLayers.insert("HintText+__GameInterface*"); // the panel lies over the bar's end
    look("hint_panel", hintLayers);
    {
        // A dark strip for the light text, not a white one.
        const tq::ScreenCheck::Rect r =
            tq::ScreenCheck::elementRect(Ogre::OverlayManager::getSingleton().getOverlayElement("HintBorder1"));
        int px = 0, py = 0;
        pixelOfScreen(r.right - (r.right - r.left) * 0.1f, (r.top + r.bottom) / 2, px, py);
        const Ogre::ColourValue strip = colourAt(px, py);
        EXPECT_LT(strip.r + strip.g + strip.b, 1.5f) << "the hint panel is not dark: " << strip;
    }
    xdo("click --window " + std::to_string(mWindow) + " 1");
    ASSERT_TRUE(pumpUntil([&] { return journal->mAnimState == 2; }, 600)) << "the journal did not open";
    pumpFor(0.3);
    ASSERT_TRUE(elementShown("JournalScreenShot"));
    EXPECT_GT(elementColours("JournalScreenShot"), 200u) << "the picture page shows no picture of the room";
    look("journal_pictures", journalLayers);

    // The tasks tab, clicked, turns the page to the tasks; the tab is a
    // parchment tongue over the page's edge, with the room beside it.
    ASSERT_TRUE(player.elementPoint("JournalTask", fx, fy));
    player.clickAt(fx, fy);
    ASSERT_TRUE(pumpUntil([&] { return elementShown("JournalTaskText_00"); }, 300)) << "no task page";
    player.moveTo(0.5, 0.5); // off the tab: its hover glow fades
    pumpFor(1.5);
    EXPECT_GE(journal->mTaskCount, 1);
    EXPECT_FALSE(elementShown("JournalScreenShot"));
    {
        Ogre::OverlayElement* tab = Ogre::OverlayManager::getSingleton().getOverlayElement("JournalTask");
        const tq::ScreenCheck::Rect r = tq::ScreenCheck::elementRect(tab);
        int left = 0, top = 0, right = 0, bottom = 0;
        pixelOfScreen(r.left, r.top, left, top);
        pixelOfScreen(r.right, r.bottom, right, bottom);
        // The middle of the tongue, below the label, and a corner of the
        // button's square outside the tongue.
        const Ogre::ColourValue tongue = colourAt((left + right) / 2, top + (bottom - top) * 5 / 8);
        EXPECT_TRUE(tongue.r > 0.7f && tongue.g > 0.55f && tongue.b > 0.3f && tongue.r > tongue.b)
            << "the tasks tab is not parchment: " << tongue;
        const Ogre::ColourValue corner = colourAt(left + 4, top + 4);
        EXPECT_FALSE(std::fabs(corner.r - tongue.r) < 0.05f && std::fabs(corner.g - tongue.g) < 0.05f &&
                     std::fabs(corner.b - tongue.b) < 0.05f)
            << "the tasks tab fills its whole square";
    }
    look("journal_tasks", journalLayers);

    // The close button slides the journal away and hands the game back.
    ASSERT_TRUE(player.elementPoint("JournalExit", fx, fy));
    player.clickAt(fx, fy);
    ASSERT_TRUE(pumpUntil([&] { return journal->mAnimState == 0; }, 600)) << "the journal did not close";
    ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 300, "play after the journal")) << player.error();
    EXPECT_FALSE(overlayShown("JournalOverlay"));
    // The pause shade under the journal clears; the tutorial's window that
    // the journal's tasks call up is read and closed.
    ASSERT_TRUE(player.waitUntil(
        [&] {
            CObject* object = gApp.findObject("tutorial");
            auto* tutorial = object ? dynamic_cast<sc_00_tutorial*>(object->mScript) : nullptr;
            return !overlayShown("PauserOverlay") && (!tutorial || tutorial->menu.state == 0);
        },
        300, "the pause shade and the tutorial to go", 30))
        << player.error();

    // The flashback cut scenes' parchment frame over the picture, and the
    // last scene's lens flare, its pieces placed as the scene places them
    // for a sun in the upper left.
    CutScene::showParchment(true);
    look("cut_scene_frame", kInterfaceLayers);
    {
        // Its margin is parchment, inside the interface's own frame.
        pixelOfScreen(0.035f, 0.2f, x, y);
        const Ogre::ColourValue margin = colourAt(x, y);
        EXPECT_TRUE(margin.r > 0.6f && margin.g > 0.45f && margin.r > margin.b + 0.1f)
            << "the cut scenes' frame is not parchment: " << margin;
    }
    CutScene::showParchment(false);
    ASSERT_NO_FATAL_FAILURE(lookAtTheLensFlare());

    // A mini-game as the interface starts it: the view flies to the game's
    // board, the inventory gives way to the skip button and its charge, the
    // hint button to the game's instructions, which open in the tip window.
    ASSERT_NO_FATAL_FAILURE(lookAtAMiniGame(player));
}

// Windowed, the game takes the largest of its window sizes that the desktop
// holds; the larger sizes are full screen.
INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values(ScreenSize{800, 600, false}, ScreenSize{1024, 768, false},
                                           ScreenSize{1280, 1024, true}, ScreenSize{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return sizeName(info.param); });
} // namespace
