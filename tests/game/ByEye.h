// A location looked at as a new player meets it: every object its story
// needs (each one that its walkthrough picks up, clicks or uses an item on)
// is drawn where the player is looking when the story needs it, over a patch
// that a person notices, and a click on the pixels that show it reaches its
// hot spot.
//
// What shows an object is measured, not assumed: the window is read with
// the object drawn and again with its entity hidden, and the pixels that
// differ are where a person sees it.  Each view is kept as
// build/screenshots/location_<n>/<nn>_<object>.png for a person to look at.
#pragma once

#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "02/02_cam_move.h"
#include "AnimatableObject.h"
#include "common/ClickablePiece.h"
#include "PlayedGame.h"
#include "ScreenGeometry.h"
#include "steps/StepKinds.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreViewport.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace tq
{
class LocationByEye : public PlayedGame
{
protected:
    /// What shows a hot spot: the hot spot's own entity where it draws one,
    /// and the object of its name without "az_" (the part "01_detal_02" of
    /// "01_az_detal_02"), its picture, where there is one.  A hot spot that
    /// answers for a thing at another time of the story than the thing's
    /// own hot spot, and whose own picture draws nothing, is shown by that
    /// thing's picture: named like it with "_ct", "_ct0", "_ct2"... after
    /// it (the envelope out of reach "02_02_az_Konvert_01_ct" of
    /// "02_02_az_Konvert_01") or with a number joined to its name (the
    /// clerk's later hot spots "05_01_az_admin2" of "05_01_az_admin").
    /// A hot spot drawn as nothing round a moving thing whose picture stands
    /// apart from it shows by that thing too (addWhatItStandsRound); one
    /// whose picture draws nothing either, by the thing named like the
    /// picture without its room ("02_kovrik" for "02_01_kovrik") while that
    /// is shown, else by the things whose middles it holds (a door that a
    /// rig of its own swings open, a curtain that a prop of another name
    /// draws, the professor's figure in the temple's hall).
    /// A clickable piece is the board's own object that a person presses:
    /// its game names the things it moves by numbers of its own (the code
    /// generator's lever NN moves slider NN + 1), so it is shown by itself.
    /// A hot spot that draws nothing and stands round a thing that moves (a
    /// loose brick that slides off its find, a bathrobe pushed aside), its
    /// picture, if any, elsewhere, is shown by that thing: the location's
    /// animated prop named like the hot spot without its room
    /// ("04_wall_brick_01" of "04_02_az_wall_brick_01").
    static std::vector<CObject*> shownBy(const std::string& hotSpot)
    {
        std::vector<CObject*> shown;
        CObject* spot = gApp.findObject(hotSpot);
        if (spot)
            shown.push_back(spot);
        if (spot && dynamic_cast<CClickablePiece*>(spot->getScript()))
            return shown;
        const size_t az = hotSpot.find("_az_");
        if (az == std::string::npos)
            return shown;
        const std::string pictureName = hotSpot.substr(0, az) + "_" + hotSpot.substr(az + 4);
        CObject* picture = gApp.findObject(pictureName);
        auto standsIn = [&](CObject* object) {
            return object->getEntity() && !drawsNothing(object->getEntity()) &&
                   spot->getNode()->_getWorldAABB().contains(object->getNode()->_getWorldAABB().getCenter());
        };
        const std::string roomless = withoutRoom(pictureName);
        if (spot && spot->getEntity() && drawsNothing(spot->getEntity()) && !roomless.empty() &&
            !(picture && standsIn(picture)))
        {
            CObject* moved = gApp.findObject(roomless);
            if (moved && dynamic_cast<CAnimatableObject*>(moved) && standsIn(moved))
            {
                shown.push_back(moved);
                return shown;
            }
        }
        if (picture)
            shown.push_back(picture);
        if (picture && picture->getEntity() && !drawsNothing(picture->getEntity()))
        {
            if (spot && spot->getEntity() && drawsNothing(spot->getEntity()))
                addWhatItStandsRound(spot, picture, shown);
            return shown;
        }
        std::string thingName;
        const size_t ct = pictureName.rfind("_ct");
        const size_t digits = pictureName.find_last_not_of("0123456789") + 1;
        if (ct != std::string::npos && pictureName.find_first_not_of("0123456789", ct + 3) == std::string::npos)
            thingName = pictureName.substr(0, ct);
        else if (digits < pictureName.size() && digits > 0 && pictureName[digits - 1] != '_')
            thingName = pictureName.substr(0, digits);
        if (!thingName.empty())
            if (CObject* thing = gApp.findObject(thingName))
            {
                shown.push_back(thing);
                return shown;
            }
        // A thing that moves (a mat that slides aside) carries the name of
        // its location without the room's: "02_01_kovrik" is "02_kovrik".
        CObject* moved = roomless.empty() ? nullptr : gApp.findObject(roomless);
        if (moved && moved->getEntity() && moved->getEntity()->isVisible())
        {
            shown.push_back(moved);
            return shown;
        }
        // A hot spot and a picture that both draw nothing stand round a thing
        // that a script of the room moves or swaps (the cupboard's door that
        // its rig swings open, the lamp's cord that is mended): the shown
        // things whose middles the hot spot holds show it.
        if (spot && spot->getEntity() && drawsNothing(spot->getEntity()) &&
            addShownWithin(spot->getEntity()->getWorldBoundingBox(true), spot, picture, shown))
            return shown;
        if (moved)
            shown.push_back(moved);
        return shown;
    }

    /// The name of a room's thing without its room, as the location's
    /// moving things are named: "02_kovrik" for "02_01_kovrik"; empty for a
    /// name without a room.
    static std::string withoutRoom(const std::string& name)
    {
        const auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(name[i])) != 0; };
        if (name.size() <= 6 || name[2] != '_' || name[5] != '_' || !digit(3) || !digit(4))
            return "";
        return name.substr(0, 3) + name.substr(6);
    }

    /// A hot spot drawn as nothing stands round a thing drawn in its own
    /// right: where its picture stands apart from it (a sliding door's
    /// latch on the cabinet's top, out of the door's hot spot), the shown
    /// things whose middles it holds (the door) show it too.
    static void addWhatItStandsRound(CObject* spot, CObject* picture, std::vector<CObject*>& shown)
    {
        const Ogre::AxisAlignedBox round = spot->getEntity()->getWorldBoundingBox(true);
        if (round.contains(picture->getEntity()->getWorldBoundingBox(true).getCenter()))
            return;
        addShownWithin(round, spot, picture, shown);
    }

    /// Adds the shown things, other than the hot spot and its picture, whose
    /// middles lie within `round`; whether there were any.
    static bool addShownWithin(const Ogre::AxisAlignedBox& round, CObject* spot, CObject* picture,
                               std::vector<CObject*>& shown)
    {
        bool any = false;
        for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
        {
            auto* entity = static_cast<Ogre::Entity*>(named.second);
            if (!entity->isVisible() || !entity->getParentSceneNode() || drawsNothing(entity) ||
                !round.contains(entity->getWorldBoundingBox(true).getCenter()))
                continue;
            CObject* thing = gApp.findObject(entity->getParentSceneNode()->getName());
            if (thing && thing != spot && thing != picture)
            {
                shown.push_back(thing);
                any = true;
            }
        }
        return any;
    }

    /// Whether an entity draws nothing: every part wears the material that
    /// a script hides a part with.
    static bool drawsNothing(const Ogre::Entity* entity)
    {
        for (size_t i = 0; i < entity->getNumSubEntities(); ++i)
            if (entity->getSubEntity(i)->getMaterialName() != "00_empty")
                return false;
        return true;
    }

    /// One of the several things that a task asks the player to find: the
    /// task says how many, the inventory counts them and the hint points at
    /// each, so a person looks for them on purpose.
    static bool soughtPiece(const std::string& hotSpot)
    {
        const sc_00_ginterface* face = GamePlayer::gameInterface();
        const OBJECT_HANDLE handle = gApp.findObjectHandle(hotSpot);
        if (!face || !handle)
            return false;
        for (const auto& thread : face->threads)
            for (const auto& task : thread.tasks)
                if (task.type == sc_00_ginterface::TT_FIND && task.obj_count > 1)
                    for (int i = 0; i < task.obj_count; ++i)
                        if (task.objs[i].obj == handle)
                            return true;
        return false;
    }

    struct Seen
    {
        int pixels = 0;
        float x = 0.0f, y = 0.0f; ///< a seen pixel near their middle, in fractions of the window
    };

    /// The screen rectangle (fractions of the window) of the bounds of the
    /// objects' shown entities, and those entities; false when none is shown
    /// or the rectangle lies outside the window.
    static bool screenRect(const std::vector<CObject*>& objects, std::vector<Ogre::Entity*>& entities,
                           ScreenRect& rect)
    {
        Ogre::AxisAlignedBox box;
        for (CObject* object : objects)
            if (object->getEntity() && object->getEntity()->isVisible())
            {
                entities.push_back(object->getEntity());
                box.merge(object->getNode()->_getWorldAABB());
            }
        if (entities.empty())
            return false;
        Ogre::Camera* camera = gApp.mViewport->getCamera();
        float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : box.getAllCorners())
        {
            Ogre::Vector3 view = camera->getViewMatrix() * corner;
            // A corner behind the eye: the rectangle reaches the window's edge.
            if (view.z >= -camera->getNearClipDistance())
            {
                left = top = 0.0f;
                right = bottom = 1.0f;
                break;
            }
            const Ogre::Vector3 clip = camera->getProjectionMatrix() * view;
            left = std::min(left, clip.x * 0.5f + 0.5f);
            right = std::max(right, clip.x * 0.5f + 0.5f);
            top = std::min(top, 0.5f - clip.y * 0.5f);
            bottom = std::max(bottom, 0.5f - clip.y * 0.5f);
        }
        rect.left = std::max(left, 0.0f), rect.top = std::max(top, 0.0f);
        rect.right = std::min(right, 1.0f), rect.bottom = std::min(bottom, 1.0f);
        return rect.width() > 0.0f && rect.height() > 0.0f;
    }

    /// The pixels of the window that the objects' entities make: read with
    /// them drawn and with them hidden, within their bounds' screen rectangle.
    Seen seenPixels(const std::vector<CObject*>& objects)
    {
        Seen seen;
        std::vector<Ogre::Entity*> entities;
        ScreenRect rect;
        if (!screenRect(objects, entities, rect))
            return seen;
        const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
        const int x0 = static_cast<int>(rect.left * w), y0 = static_cast<int>(rect.top * h);
        const int pw = std::max(1, static_cast<int>(rect.width() * w));
        const int ph = std::max(1, static_cast<int>(rect.height() * h));
        player.frames(1);
        const std::vector<unsigned char> drawn = ScreenCheck::pixels(gApp.mWindow, x0, y0, pw, ph);
        for (Ogre::Entity* entity : entities)
            entity->setVisible(false);
        player.frames(1);
        const std::vector<unsigned char> hidden = ScreenCheck::pixels(gApp.mWindow, x0, y0, pw, ph);
        for (Ogre::Entity* entity : entities)
            entity->setVisible(true);
        player.frames(1);
        if (drawn.size() != hidden.size())
            return seen;
        std::vector<std::pair<int, int>> at;
        long sx = 0, sy = 0;
        for (int j = 0; j < ph; ++j)
            for (int i = 0; i < pw; ++i)
            {
                const size_t p = (static_cast<size_t>(j) * pw + i) * 3;
                if (p + 2 >= drawn.size())
                    continue;
                const int d = std::abs(drawn[p] - hidden[p]) + std::abs(drawn[p + 1] - hidden[p + 1]) +
                              std::abs(drawn[p + 2] - hidden[p + 2]);
                if (d > 30)
                {
                    at.emplace_back(x0 + i, y0 + j);
                    sx += x0 + i;
                    sy += y0 + j;
                }
            }
        seen.pixels = static_cast<int>(at.size());
        if (at.empty())
            return seen;
        const float mx = static_cast<float>(sx) / at.size(), my = static_cast<float>(sy) / at.size();
        std::pair<int, int> best = at.front();
        float bestDistance = 1e9f;
        for (const auto& p : at)
        {
            const float d = (p.first - mx) * (p.first - mx) + (p.second - my) * (p.second - my);
            if (d < bestDistance)
                bestDistance = d, best = p;
        }
        seen.x = (best.first + 0.5f) / w;
        seen.y = (best.second + 0.5f) / h;
        return seen;
    }

    /// The hot spot's object is seen from where the player stands and a
    /// click on what shows it reaches the hot spot.
    void expectSeenAndReached(const std::string& hotSpot, int step)
    {
        SCOPED_TRACE(hotSpot + " from camera " + std::to_string(GamePlayer::var("cur_cam")));
        CObject* target = gApp.findObject(hotSpot);
        ASSERT_NE(target, nullptr) << hotSpot;
        // A hot spot that the story shows a moment later (after a line of
        // dialog, at the end of a motion) is waited for, as a person waits.
        // A person looks once the fade, the flight or the load has ended,
        // the loader's cover has cleared (it rests a moment at full cover
        // between a cut scene's end and the room's fade-in), a mini-game
        // just won has shown its result and faded back into the room, the
        // menus have gone from the screen and the pointer reaches the
        // thing's kind again (a close-up game holds it for its pieces until
        // it has flown back to the room); and the game stays so as long as
        // before a click: between a dialog's end and the fade that ends its
        // cut scene, or when what shows the thing sets the view flying into
        // the close-up where it lies, it is settled for a frame only.
        sc_00_interface* menus = scriptNamed<sc_00_interface>("interface");
        auto menuOnScreen = [&] {
            for (int m = 0; menus && m < sc_00_interface::kMenuCount; ++m)
                if (menus->mMenus[m].state != 0)
                    return true;
            return false;
        };
        EXPECT_TRUE(player.waitUntil(
            [&] {
                Ogre::Entity* entity = target->getEntity();
                return entity && entity->isVisible() && (entity->getQueryFlags() & gApp.mPickMask) != 0 &&
                       !menuOnScreen() && player.settled() && roomUncovered();
            },
            600, hotSpot + " to be shown", GamePlayer::kRestFrames));
        const std::vector<CObject*> shown = shownBy(hotSpot);
        const std::string shownName = shown.back()->getNodeName();
        // The pointer away from the picture: its glint follows it over hot spots.
        player.moveTo(0.01f, 0.5f);
        // In a dark room the flashlight follows the pointer: a person holds
        // it on what they look at, as the hint does (the light detached from
        // the pointer and turned to a point of the window).
        Flashlight light(shown);
        player.frames(3);
        char name[96];
        std::snprintf(name, sizeof(name), "%s/%02d_%s.png", mFolder.c_str(), step, hotSpot.c_str());
        size_t colours = 0;
        ScreenCheck::screenshot(gApp.mWindow, name, colours);
        const Seen seen = seenPixels(shown);
        const int window = static_cast<int>(gApp.mWindow->getWidth() * gApp.mWindow->getHeight());
        light.release();
        std::printf("%-28s shown by %-24s camera %2d: %5d pixels%s\n", hotSpot.c_str(), shownName.c_str(),
                    GamePlayer::var("cur_cam"), seen.pixels, light.held() ? " in the flashlight" : "");
        // Less than 0.05 % of the picture (about 12 by 12 pixels at 640 by
        // 480) is a speck that a person does not find.  The pieces of a find
        // task are looked for on purpose, and may be as small as 9 by 9; the
        // coins and tokens of the bonus are hidden on purpose, and are to be
        // found by a sharp eye or the help glint, but still no smaller than
        // 6 by 6 pixels.
        const bool bonus =
            hotSpot.find("_moneta_") != std::string::npos || hotSpot.find("_bonus_") != std::string::npos;
        const int share = bonus ? 8000 : soughtPiece(hotSpot) ? 4000 : 2000;
        EXPECT_GE(seen.pixels * share, window) << shownName << " shows " << seen.pixels
                                              << " pixels; see " << name;
        if (seen.pixels == 0)
            return;
        player.moveTo(seen.x, seen.y);
        player.frames(2);
        const std::string hovered = gApp.mHovered ? gApp.mHovered->getNodeName() : "nothing";
        EXPECT_EQ(hovered, hotSpot) << "the pointer on " << shownName << " at " << seen.x << ","
                                    << seen.y << " finds " << hovered << "; see " << name;
    }

    /// Nothing stands between the player and the room: the loader's cover
    /// is clear and no mini-game shows its result.
    static bool roomUncovered()
    {
        const sc_00_loader* loader = scriptNamed<sc_00_loader>("00_loader");
        return (!loader || loader->alpha <= 0.0f) && CVirtualScript::getConfigI("minigame_ending") == 0;
    }

    /// The flashlight of a dark room held on the objects while it lives,
    /// where the room shows the flashlight view; the pointer leads it again
    /// after release().
    class Flashlight
    {
    public:
        explicit Flashlight(const std::vector<CObject*>& objects)
        {
            const sc_02_cam_move* cam = scriptNamed<sc_02_cam_move>("01_cam_move");
            std::vector<Ogre::Entity*> entities;
            ScreenRect rect;
            if (!cam || cam->cp.attached == 0 || !screenRect(objects, entities, rect))
                return;
            mHeld = true;
            for (int i = 0; i < 3; ++i)
                mSaved[i] = GamePlayer::var(kVars[i]);
            CVirtualScript::setVarI(kVars[0], 1);
            CVirtualScript::setVarI(kVars[1], static_cast<int>(std::lround(50.0f * (rect.left + rect.right))));
            CVirtualScript::setVarI(kVars[2], static_cast<int>(std::lround(50.0f * (rect.top + rect.bottom))));
        }
        ~Flashlight() { release(); }
        Flashlight(const Flashlight&) = delete;
        Flashlight& operator=(const Flashlight&) = delete;

        void release()
        {
            if (!mHeld || mReleased)
                return;
            mReleased = true;
            for (int i = 0; i < 3; ++i)
                CVirtualScript::setVarI(kVars[i], mSaved[i]);
        }
        bool held() const { return mHeld; }

    private:
        static constexpr const char* kVars[3] = {"fonarik_detach_from_mouse", "fonarik_x", "fonarik_y"};
        bool mHeld = false, mReleased = false;
        int mSaved[3] = {0, 0, 0};
    };

    /// Plays the location's walkthrough from where the game stands, looking
    /// before each step that picks up, clicks, matches or uses an item on
    /// a thing at that thing (expectSeenAndReached), and stops after
    /// looking at `last` (the first step aimed at it), or at the walkthrough's
    /// last thing: what follows is the location's close.  Returns how many
    /// things it looked at.
    int lookAlongTheWay(int location, const std::string& last = "")
    {
        char folder[32];
        std::snprintf(folder, sizeof(folder), "/location_%d", location);
        mFolder = TQ_BIN_DIR "/../screenshots" + std::string(folder);
        std::filesystem::create_directories(mFolder);
        char file[16];
        std::snprintf(file, sizeof(file), "%02d.txt", location);
        const Walkthrough walk = walkthrough(file);
        std::vector<std::string> targets(walk.steps.size());
        int lastAimed = -1;
        for (size_t i = 0; i < walk.steps.size(); ++i)
        {
            const WalkStep& step = walk.steps[i];
            // A document read (read) is an overlay: no thing of the room.
            if (step.verb == "pick" || step.verb == "click" || step.verb == "match")
                targets[i] = step.args[0];
            else if (step.verb == "use")
                targets[i] = step.args[1];
            if (!targets[i].empty() && (lastAimed < 0 || targets[lastAimed] != last))
                lastAimed = static_cast<int>(i);
        }
        int looked = 0;
        for (int i = 0; i <= lastAimed; ++i)
        {
            // A drum, lever or button that already shows its mark (a panel
            // whose other buttons finished it, the code generator's last
            // slider dealt where it belongs) asks for no click, and neither
            // does one that a game won meanwhile has taken out of the view,
            // whatever mark of its own it stands at (the play leaves it so
            // too): nothing to look for.
            const WalkStep& step = walk.steps[i];
            const bool matched =
                step.verb == "match" &&
                (GamePlayer::var(step.args[1]) == GamePlayer::var(step.args[2]) ||
                 drumLeftByItsWonGame(player, step.args[0], step.args[1], GamePlayer::kClickBudget));
            if (!targets[i].empty() && !matched)
            {
                expectSeenAndReached(targets[i], i);
                if (::testing::Test::HasFatalFailure())
                    return looked;
                ++looked;
            }
            if (i == lastAimed)
                break;
            if (!player.play(walk, i, i + 1))
            {
                ADD_FAILURE() << player.error() << "; the screen is in " << screenshot();
                return looked;
            }
        }
        return looked;
    }

    std::string mFolder;
};
} // namespace tq
