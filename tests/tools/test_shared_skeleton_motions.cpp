// The motions of figures that share a skeleton, in the generated scenes of
// each game start (a location's, a mini-game's, the menu's): an animation
// is linked onto the mesh's skeleton under its name, and a skeleton keeps
// the first link of a name, so that every later object of that skeleton
// which links another file under the same name silently plays the first
// one.  Within one start, no two objects whose meshes share a skeleton may
// link different skeleton files under one animation name.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kGameMedia = std::string(TQ_GAME_DIR) + "/media";

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The skeleton a binary mesh links, as the loader reads it (the name that
/// ends in ".skeleton" within the file), or "" for a mesh without one.
std::string meshSkeleton(const std::string& media, const std::string& mesh)
{
    static std::map<std::string, std::string> skeletons;
    const std::string path = media + "/" + mesh;
    auto found = skeletons.find(path);
    if (found != skeletons.end())
        return found->second;
    const std::string bytes = readFile(path);
    std::string skeleton;
    const auto end = bytes.find(".skeleton");
    if (end != std::string::npos)
    {
        auto begin = end;
        while (begin > 0 && std::isprint(static_cast<unsigned char>(bytes[begin - 1])))
            --begin;
        skeleton = bytes.substr(begin, end + 9 - begin);
    }
    return skeletons[path] = skeleton;
}

/// One link of an animation onto an object's skeleton.
struct Link
{
    std::string scene;
    std::string object;
    std::string file;
};

/// The scene and the scenes it includes, each once.
void gatherScenes(const std::string& media, const std::string& name, std::vector<std::string>& order,
                  std::set<std::string>& seen)
{
    if (!seen.insert(name).second)
        return;
    order.push_back(name);
    const std::string text = readFile(media + "/" + name);
    const std::regex include("<include name=\"([^\"]+)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        gatherScenes(media, (*it)[1], order, seen);
}

struct Links
{
    /// How many links onto a skeleton the start makes.
    int read = 0;
    /// Lines "<skeleton> <animation>: <scene> <object> links <file>, <scene>
    /// <object> links <file>", the first link of the name and a later other.
    std::vector<std::string> clashes;
};

/// The links of one game start onto its meshes' skeletons.
Links linksOfStart(const std::string& media, const std::string& start)
{
    std::vector<std::string> scenes;
    std::set<std::string> seen;
    gatherScenes(media, start, scenes, seen);
    // The first link of each animation name on each skeleton.
    std::map<std::pair<std::string, std::string>, Link> first;
    Links links;
    const std::regex entity("<entity name=\"([^\"]+)\" meshFile=\"([^\"]+)\"");
    const std::regex animation("<animation skeleton=\"([^\"]+)\" anim_name=\"([^\"]+)\"");
    for (const auto& scene : scenes)
    {
        const std::string text = readFile(media + "/" + scene);
        // Each entity's links stand after it, within its node.
        std::vector<std::pair<std::size_t, std::smatch>> entities;
        for (std::sregex_iterator it(text.begin(), text.end(), entity), end; it != end; ++it)
            entities.emplace_back(it->position(), *it);
        for (std::size_t i = 0; i < entities.size(); ++i)
        {
            const std::string object = entities[i].second[1];
            const std::string skeleton = meshSkeleton(media, entities[i].second[2]);
            if (skeleton.empty())
                continue;
            const auto from = text.begin() + static_cast<std::ptrdiff_t>(entities[i].first);
            auto to = i + 1 < entities.size() ? text.begin() + static_cast<std::ptrdiff_t>(entities[i + 1].first)
                                              : text.end();
            const auto nodeEnd = std::string(from, to).find("</node>");
            if (nodeEnd != std::string::npos)
                to = from + static_cast<std::ptrdiff_t>(nodeEnd);
            for (std::sregex_iterator it(from, to, animation), end; it != end; ++it)
            {
                ++links.read;
                const Link link{scene, object, (*it)[1]};
                const auto [held, added] = first.emplace(std::make_pair(skeleton, std::string((*it)[2])), link);
                if (!added && held->second.file != link.file)
                    links.clashes.push_back(skeleton + " " + held->first.second + ": " + held->second.scene + " " +
                                      held->second.object + " links " + held->second.file + ", " + scene + " " +
                                      object + " links " + link.file);
            }
        }
    }
    return links;
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string figureScene(const std::string& object, const std::string& animations)
{
    return "<scene><nodes><node name=\"" + object + ".scene\"><node name=\"" + object +
           "\" type=\"T_ANIM_OBJ\"><entity name=\"" + object +
           "\" meshFile=\"guy.mesh\"/><animations>" + animations + "</animations></node></node></nodes></scene>";
}
} // namespace

TEST(SharedSkeletonMotions, EachNameOnASkeletonLinksOneFileWithinAStart)
{
    std::vector<std::string> starts;
    for (const auto& entry : std::filesystem::directory_iterator(kGameMedia))
    {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".scene" && name.find("start") != std::string::npos)
            starts.push_back(name);
    }
    ASSERT_FALSE(starts.empty());
    for (const auto& start : starts)
    {
        SCOPED_TRACE(start);
        const Links links = linksOfStart(kGameMedia, start);
        // Each location's own start shows its people, and their motions.
        if (std::regex_match(start, std::regex("[0-9][0-9]_location_start\\.scene")))
            EXPECT_GT(links.read, 0);
        for (const auto& clash : links.clashes)
            ADD_FAILURE() << clash;
    }
}

TEST(SharedSkeletonMotions, FigureMeshLinksTheSharedSkeleton)
{
    // The check above rests on reading a mesh's skeleton from its file: the
    // people's mesh links the skeleton all their motions are made for.
    EXPECT_EQ(meshSkeleton(kGameMedia, "01_guy.mesh"), "01_guy.skeleton");
}

TEST(SharedSkeletonMotions, PlacedMotionUnderACommonNameInAnIncludedSceneIsCaught)
{
    // Two figures of one mesh in scenes a start includes: the second links
    // a placed motion of its own under a name the first linked generically.
    // A third, of a mesh with a skeleton of its own, may use the name.
    const auto media = std::filesystem::path(testing::TempDir()) / "shared_skeleton_motions";
    std::filesystem::create_directories(media);
    writeFile(media / "guy.mesh", std::string("\x00\x10\x05guy.skeleton\x00", 17));
    writeFile(media / "butler.mesh", std::string("\x00\x10\x05butler.skeleton\x00", 20));
    writeFile(media / "hero.scene",
              figureScene("hero", "<animation skeleton=\"guy_drags.skeleton\" anim_name=\"drags\"/>"
                                  "<animation skeleton=\"guy_walk.skeleton\" anim_name=\"walk\"/>"));
    writeFile(media / "girl.scene",
              figureScene("girl", "<animation skeleton=\"girl_drags.skeleton\" anim_name=\"drags\"/>"
                                  "<animation skeleton=\"guy_walk.skeleton\" anim_name=\"walk\"/>"));
    std::string butler = figureScene("butler", "<animation skeleton=\"butler_drags.skeleton\" anim_name=\"drags\"/>");
    butler.replace(butler.find("guy.mesh"), 8, "butler.mesh");
    writeFile(media / "butler.scene", butler);
    writeFile(media / "start.scene", "<scene><includes><include name=\"hero.scene\"/><include name=\"butler.scene\"/>"
                                     "<include name=\"girl.scene\"/></includes></scene>");

    const Links links = linksOfStart(media.string(), "start.scene");
    EXPECT_EQ(links.read, 5);
    EXPECT_EQ(links.clashes, std::vector<std::string>{"guy.skeleton drags: hero.scene hero links guy_drags.skeleton, "
                                                      "girl.scene girl links girl_drags.skeleton"});
    // Loaded on its own, the girl's scene is sound: the trap is the start's.
    EXPECT_TRUE(linksOfStart(media.string(), "girl.scene").clashes.empty());
}
