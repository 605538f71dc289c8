// Three boards of location 6 that a person works out by looking: the
// casket's figures laid on the graph, the scales' weights put in their
// cups, and the lava pillars crossed by the safe sign of each row.
#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cmath>
#include <set>

namespace tq
{
namespace
{
bool shownObject(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object && object->mEntity && object->mEntity->isVisible();
}

/// The material that an object shows (its first part).
std::string materialOf(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    if (!object || !object->mEntity || object->mEntity->getNumSubEntities() == 0)
        return std::string();
    return object->mEntity->getSubEntity(0)->getMaterialName();
}

/// The texture a pillar's sign plate shows (its third part's first picture).
std::string signOn(const std::string& pillar)
{
    CObject* object = gApp.findObject(pillar);
    if (!object || !object->mEntity || object->mEntity->getNumSubEntities() < 3)
        return std::string();
    const Ogre::MaterialPtr& material = object->mEntity->getSubEntity(2)->getMaterial();
    if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0 ||
        material->getTechnique(0)->getPass(0)->getNumTextureUnitStates() == 0)
        return std::string();
    return material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName();
}
} // namespace

// figures FIGURES NODES ARRAY: the casket's graph of ten nodes, each to take
// a figure of the picture that the game drew for it (ARRAY<4n + 2>).  The
// figures lie on strips beside it, "FIGURES<shape>_<copy>", ten of them
// shown; figures alike are the same to the game, so a person lays any that
// shows the node's picture.
bool layFigures(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& prefix = a[0];
    const std::string& nodes = a[1];
    const std::string& array = a[2];
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, {}, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    std::vector<std::string> figures;
    if (!player.waitUntil([&] {
            figures.clear();
            for (int shape = 0; shape < 3; ++shape)
                for (int copy = 0; copy < 8; ++copy)
                {
                    const std::string name = numberedName(numberedName(prefix, shape) + "_", copy);
                    if (shownObject(name))
                        figures.push_back(name);
                }
            return figures.size() == 10u && player.settled();
        }, budget, "the ten figures on their strips", 10))
        return false;
    std::set<std::string> laid;
    for (int node = 0; node < 10; ++node)
    {
        const std::string picture = numberedName(prefix, GamePlayer::var(array + std::to_string(4 * node + 2)));
        std::string figure;
        for (const std::string& f : figures)
            if (figure.empty() && !laid.count(f) && materialOf(f) == picture)
                figure = f;
        if (figure.empty())
            return player.fail("no figure left shows " + picture);
        laid.insert(figure);
        if (!player.dragPiece(figure, numberedName(nodes, node), budget))
            return false;
        // The last figure wins the game, which closes its board.
        if (node < 9 && !player.waitUntil([&] { return player.settled(); }, budget, "the figure laid"))
            return false;
    }
    return true;
}

// scales WEIGHTS SCALES: the scales' five weights WEIGHTS<n> put into the
// cups of the two beams of SCALES (bones "bone_02" on the main beam,
// "bone_03" and "bone_06" on the second) the way a person finds by trying
// them: the first two (1 and 2) balance the 3 in the second beam's cup,
// the third (3) goes beside that 3, the fourth and fifth (4 and 5) against
// them all.  Each weight is let go a little above its cup once the beams
// have come to rest.
bool balanceScales(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& weights = a[0];
    std::vector<std::string> names;
    for (int w = 0; w < 5; ++w)
        names.push_back(numberedName(weights, w));
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, names, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    CObject* scales = gApp.findObject(a[1]);
    if (!scales || !scales->mEntity || !scales->mEntity->hasSkeleton())
        return player.fail("no scales " + a[1]);
    const char* const cups[3] = {"bone_02", "bone_03", "bone_06"};
    auto cupAt = [&](int cup) {
        Ogre::Bone* bone = scales->mEntity->getSkeleton()->getBone(cups[cup]);
        scales->getNode()->_update(true, false);
        return scales->getNode()->_getFullTransform() * bone->_getDerivedPosition();
    };
    const struct
    {
        int weight, cup;
    } puts[] = {{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 0}};
    for (const auto& put : puts)
    {
        Ogre::Vector3 before = cupAt(put.cup);
        if (!player.waitUntil([&] {
                const Ogre::Vector3 now = cupAt(put.cup);
                const bool still = now.squaredDistance(before) < 0.01f;
                before = now;
                return still && player.settled();
            }, budget, "the scales to come to rest", 20))
            return false;
        float tx = 0.0f, ty = 0.0f, x = 0.0f, y = 0.0f;
        if (!worldOnScreen(cupAt(put.cup) + Ogre::Vector3(0.0f, 0.0f, 10.0f), tx, ty))
            return player.fail(std::string("the cup of ") + cups[put.cup] + " is out of view");
        const std::string weight = numberedName(weights, put.weight);
        std::string why;
        if (!player.waitUntil([&] { return player.objectPoint(weight, x, y, why); }, budget, weight + " to be taken",
                              10))
            return player.fail(why);
        dragBetween(player, x, y, tx, ty);
        player.frames(15);
    }
    return true;
}

// pillars ZONES PILLARS ARRAY: the lava hall's rows of pillars (2, 3, 3 and 4
// of them), each row risen in turn; the safe pillar of a row shows on its
// sign plate the sign that the game asks for (ARRAY<row>).  A person waits
// for the row to stand, finds that sign among the plates and clicks its
// pillar's zone ZONES<n>; the hero's landing raises the next row.
bool crossPillars(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& zones = a[0];
    const std::string& pillars = a[1];
    const std::string& array = a[2];
    const int rowStart[5] = {0, 2, 5, 8, 12};
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, {}, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    float top = 0.0f;
    for (int row = 0; row < 4; ++row)
    {
        std::vector<CObject*> standing;
        for (int p = rowStart[row]; p < rowStart[row + 1]; ++p)
            standing.push_back(gApp.findObject(numberedName(pillars, p + 1)));
        const std::string wanted = numberedName("06_06_stolbik_znak_", GamePlayer::var(array + std::to_string(row))) + ".tga";
        int safe = -1;
        float x = 0.0f, y = 0.0f;
        std::string why;
        // The row has risen when its pillars stand still as high as the
        // first row stood once risen (the hall's scene raised that one).
        auto risen = [&] {
            for (CObject* pillar : standing)
                if (!pillar || !pillar->getNode() || std::fabs(pillar->getNode()->getPosition().z - top) > 1.0f)
                    return false;
            return true;
        };
        if (!player.waitUntil(StandingStill(player, standing), 3 * budget,
                              "row " + std::to_string(row) + " to stand still", kStillFrames))
            return false;
        if (row == 0)
            top = standing.front()->getNode()->getPosition().z;
        if (!player.waitUntil(risen, 3 * budget, "row " + std::to_string(row) + " to rise", 10))
            return false;
        if (!player.waitUntil([&] {
                safe = -1;
                for (int p = rowStart[row]; p < rowStart[row + 1]; ++p)
                    if (signOn(numberedName(pillars, p + 1)) == wanted)
                        safe = p;
                return safe >= 0 && player.settled() && player.objectPoint(numberedName(zones, safe + 1), x, y, why);
            }, budget, "the pillar of row " + std::to_string(row) + " that shows " + wanted, 10))
            return player.fail(why);
        player.clickAt(x, y);
        // The hero jumps onto it; the next row rises as he lands.
        player.frames(30);
    }
    return true;
}
} // namespace tq
