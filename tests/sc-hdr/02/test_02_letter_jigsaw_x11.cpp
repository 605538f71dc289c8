// The jigsaw of location 2's envelopes on the real game under Xvfb, as the
// player sees it: each piece of the torn letter shows its own part of the
// paper (its writing, frame, stamp or seal), where that part lies on the
// whole letter, so that a person can put the letter together by eye; the
// pointer on a letter lying over another takes the one in front; and once
// the letter is whole, its writing lights up.
// The screen is compared with the letter's picture as the game loads it.
// ctest: timeout 600
#include "../../../tools/common/LetterPieces.h"

#include "02/02_minigame_34.h"
#include "PlayedMiniGameFixture.h"
#include "steps/BoardView.h"

#include <OgreImage.h>
#include <OgreResourceGroupManager.h>

namespace test_02_letter_jigsaw_x11
{
class LetterJigsaw : public tq::PlayedMiniGame
{
protected:
    static std::string piece(int i) { return numbered("02_02_game_letter_", i); }

    static sc_02_minigame_34* jigsaw()
    {
        CObject* object = gApp.findObject("02_minigame_34");
        return object ? dynamic_cast<sc_02_minigame_34*>(object->getScript()) : nullptr;
    }

    /// Whether a point of the paper falls on piece j's outline.
    static bool onOutline(int j, double x, double y)
    {
        const LetterPieces::Outline shape = LetterPieces::outline(j);
        for (size_t k = 0; k < shape.size(); ++k)
        {
            const auto& a = shape[k];
            const auto& b = shape[(k + 1) % shape.size()];
            if ((b.first - a.first) * (y - a.second) - (b.second - a.second) * (x - a.first) < 0.0)
                return false;
        }
        return true;
    }

    /// Of points inside piece i, as many as the window shows unhidden by a
    /// piece lying over it: how many show the paper's picture there (within
    /// a small difference of colour), and how many were looked at.
    std::pair<int, int> pictureShownOn(int i, const Ogre::Image& paper) const
    {
        const LetterPieces::Outline shape = LetterPieces::outline(i);
        double cx = 0.0, cy = 0.0;
        for (const auto& corner : shape)
            cx += corner.first / shape.size(), cy += corner.second / shape.size();
        std::vector<std::pair<double, double>> points = {{cx, cy}};
        for (const auto& corner : shape)
            for (double t : {0.15, 0.35, 0.55, 0.75})
                points.push_back({cx + (corner.first - cx) * t, cy + (corner.second - cy) * t});
        const auto& own = LetterPieces::kPoints[static_cast<size_t>(i)];
        Ogre::SceneNode* node = gApp.findObject(piece(i))->getNode();
        int shown = 0, looked = 0;
        for (const auto& p : points)
        {
            // Where the point lies in the field, and whether a piece drawn
            // over this one (a later one, nearer the eye) covers it there.
            const Ogre::Vector3 local(static_cast<float>(p.first - own.first), static_cast<float>(p.second - own.second), 0);
            const Ogre::Vector3 field = node->getPosition() + local;
            bool hidden = false;
            for (int j = i + 1; j < LetterPieces::kCount; ++j)
            {
                const Ogre::Vector3 other = gApp.findObject(piece(j))->getNode()->getPosition();
                const auto& at = LetterPieces::kPoints[static_cast<size_t>(j)];
                hidden = hidden || onOutline(j, field.x - other.x + at.first, field.y - other.y + at.second);
            }
            if (hidden)
                continue;
            // The picture's colour there, a few of its dots about the point
            // (what the window's pixels take in), where it is nearly one
            // colour round the point: a point on the edge of two is not
            // judged.  The ink is drawn in the light's colour, black until
            // it lights.
            const std::pair<double, double> uv = LetterPieces::onPicture(p.first, p.second);
            auto drawnAt = [&](int dx, int dy) {
                const int w = static_cast<int>(paper.getWidth()), h = static_cast<int>(paper.getHeight());
                Ogre::Vector3 sum = Ogre::Vector3::ZERO;
                for (int ox = -2; ox <= 2; ++ox)
                    for (int oy = -2; oy <= 2; ++oy)
                    {
                        const Ogre::ColourValue c = paper.getColourAt(
                            static_cast<uint32_t>(std::clamp(static_cast<int>(uv.first * w) + dx + ox, 0, w - 1)),
                            static_cast<uint32_t>(std::clamp(static_cast<int>(uv.second * h) + dy + oy, 0, h - 1)), 0);
                        sum += c.a < 0.5f ? Ogre::Vector3::ZERO : Ogre::Vector3(c.r, c.g, c.b) * 255.0f;
                    }
                return sum / 25.0f;
            };
            const Ogre::Vector3 drawn = drawnAt(0, 0);
            bool plain = true;
            for (const auto& [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}})
                plain = plain && drawnAt(dx, dy).distance(drawn) < 40.0f;
            if (!plain)
                continue;
            ++looked;
            const Ogre::Vector2 screen = onScreen(node->_getFullTransform() * local);
            const Ogre::Vector3 seen = meanColourIn(screen.x - 0.002f, screen.y - 0.002f, screen.x + 0.002f, screen.y + 0.002f);
            shown += seen.distance(drawn) < 40.0f;
        }
        return {shown, looked};
    }
};

TEST_F(LetterJigsaw, EachPieceShowsItsPartOfTheLetterAndTheWholeLettersWritingLightsUp)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(2));
    // A save's own places, which the game loads as it starts: the pieces
    // laid apart on the field in rows of four, each a group of its own.
    for (int i = 0; i < LetterPieces::kCount; ++i)
    {
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i), 15 + 23 * (i % 4));
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 1), 15 + 35 * (i / 4));
        CVirtualScript::setVarI("2_34_variable_" + std::to_string(3 * i + 2), i);
    }
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1034));
    player.moveTo(0.02f, 0.5f);
    player.frames(150); // the room's picture fades out behind the field
    keepShot("02_letter_pieces");

    Ogre::Image paper;
    paper.load("02_02_game_letter.tga", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    for (int i = 0; i < LetterPieces::kCount; ++i)
    {
        const auto [shown, looked] = pictureShownOn(i, paper);
        EXPECT_GE(looked, 5) << piece(i) << " lies hidden or shows too little of one colour to judge";
        EXPECT_GE(shown * 5, looked * 4) << piece(i) << " shows its part of the letter at " << shown << " of " << looked
                                         << " points; see " << screenshot();
    }

    // The last letter, taken from the open by the pointer on its middle,
    // is laid half over letter 9 and let go: it lies there on top, drawn in
    // front of the letter under it.
    const int loose = LetterPieces::kCount - 1, under = 9;
    // Where a letter is let go, to within the whole steps of the field that
    // the game keeps a dropped letter's place in, and the little that the
    // field, standing square to the room rather than to the view, lies off
    // the plane that the pointer is carried in.
    const float kLetGo = 2.5f;
    CObject* looseLetter = gApp.findObject(piece(loose));
    auto dragLoose = [&](const Ogre::Vector3& place) {
        const Ogre::Vector2 from = onScreen(looseLetter->getNode()->_getFullTransform() * Ogre::Vector3::ZERO);
        const Ogre::Vector2 to = onScreen(looseLetter->getNode()->getParent()->_getFullTransform() * place);
        tq::dragBetween(player, from.x, from.y, to.x, to.y);
        player.frames(60);
        EXPECT_LT(looseLetter->getNode()->getPosition().distance(place), kLetGo)
            << piece(loose) << " stands at " << looseLetter->getNode()->getPosition() << ", let go at " << place
            << "; see " << screenshot();
        EXPECT_EQ(jigsaw()->getConnect(loose), loose) << piece(loose) << " joined a group";
    };
    const Ogre::Vector3 underPlace = gApp.findObject(piece(under))->getNode()->getPosition();
    dragLoose(Ogre::Vector3(underPlace.x + 4.0f, underPlace.y + 9.0f, looseLetter->getNode()->getPosition().z));
    keepShot("02_letter_over_letter");
    EXPECT_EQ(gApp.findObject(piece(under))->getNode()->getPosition(), underPlace) << piece(under) << " moved";

    // The pointer anywhere on it where it lies over another letter finds it,
    // the letter in front, and a drag from there takes it alone.
    const Ogre::Vector3 loosePlace = looseLetter->getNode()->getPosition();
    const auto& looseOwn = LetterPieces::kPoints[static_cast<size_t>(loose)];
    auto overAnother = [&](const Ogre::Vector3& field) {
        for (int j = 0; j < loose; ++j)
        {
            const Ogre::Vector3 at = gApp.findObject(piece(j))->getNode()->getPosition();
            const auto& own = LetterPieces::kPoints[static_cast<size_t>(j)];
            if (onOutline(j, field.x - at.x + own.first, field.y - at.y + own.second))
                return true;
        }
        return false;
    };
    int overlapping = 0;
    Ogre::Vector3 grip = Ogre::Vector3::ZERO;
    for (const auto& corner : LetterPieces::outline(loose))
        for (double t : {0.2, 0.4, 0.6, 0.75, 0.9})
        {
            const Ogre::Vector3 local(static_cast<float>((corner.first - looseOwn.first) * t),
                                      static_cast<float>((corner.second - looseOwn.second) * t), 0);
            if (!overAnother(loosePlace + local))
                continue;
            ++overlapping;
            grip = local;
            const Ogre::Vector2 screen = onScreen(looseLetter->getNode()->_getFullTransform() * local);
            player.moveTo(screen.x, screen.y);
            player.frames(3);
            EXPECT_EQ(jigsaw()->focused, loose) << "the pointer at " << screen.x << "," << screen.y << " over "
                                                << piece(loose) << " finds letter " << jigsaw()->focused;
        }
    EXPECT_GE(overlapping, 4) << piece(loose) << " lies over too little of " << piece(under);
    const Ogre::Vector3 drop(35.0f, 28.0f, loosePlace.z);
    const Ogre::Vector2 from = onScreen(looseLetter->getNode()->_getFullTransform() * grip);
    const Ogre::Vector2 to = onScreen(looseLetter->getNode()->getParent()->_getFullTransform() * (drop + grip));
    tq::dragBetween(player, from.x, from.y, to.x, to.y);
    player.frames(60);
    EXPECT_LT(looseLetter->getNode()->getPosition().distance(drop), kLetGo)
        << piece(loose) << " stands at " << looseLetter->getNode()->getPosition() << " after the drag from over "
        << piece(under) << "; see " << screenshot();
    EXPECT_EQ(gApp.findObject(piece(under))->getNode()->getPosition(), underPlace) << piece(under) << " moved";

    // Put together, the letter's writing lights up: a dot of its ink shows
    // bright once the glow has grown.
    ASSERT_NO_FATAL_FAILURE(play("letters 02_02_game_letter_ 11\n"));
    ASSERT_TRUE(player.waitUntil([&] { return jigsaw() && jigsaw()->glow >= 1.0f; }, 1200, "the writing's light"))
        << player.error();
    // The first dot of "BEACH": the B's top left, on piece 1.
    const double x = 20.0 + 0.4 - LetterPieces::kWidth / 2, y = LetterPieces::kHeight / 2 - (6.0 + 0.5);
    const auto& own = LetterPieces::kPoints[1];
    CObject* one = gApp.findObject(piece(1));
    const Ogre::Vector2 at = onScreen(one->getNode()->_getFullTransform() *
                                      Ogre::Vector3(static_cast<float>(x - own.first), static_cast<float>(y - own.second), 0));
    const Ogre::Vector3 ink = meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f);
    keepShot("02_letter_whole");
    EXPECT_GT((ink.x + ink.y + ink.z) / 3.0f, 200.0f) << "the writing stays dark; see " << screenshot();
    EXPECT_EQ(player.logFault(), "");
}
} // namespace test_02_letter_jigsaw_x11
