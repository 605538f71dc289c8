// The room generator reads the locations' tables all in one run, the shared
// one first: what one table defines, every later one sees.  A table that
// would change what another defined, or that says something it cannot
// read, stops the build with the table's file and line, and no scene.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
/// roomgen on the given tables (file name, text), writing into "out".
tq::Outcome roomgen(const tq::TempDir& dir, const std::vector<std::pair<std::string, std::string>>& tables)
{
    std::filesystem::create_directories(dir.file("out"));
    std::string command = std::string(TQ_BIN_DIR) + "/roomgen " + dir.file("out");
    for (const auto& table : tables)
    {
        EXPECT_TRUE(tq::writeFile(dir.file(table.first), table.second));
        command += " " + dir.file(table.first);
    }
    return tq::runCommand(command);
}

const char* const kShared = "look crate  00_box.mesh  0.60,0.42,0.22  lit\n";
const char* const kRoom = "file 99_store.scene\n99_crate  -  crate  0,0,0\n";
} // namespace

TEST(RoomgenTables, ALookOfTheSharedTableServesTheRoomsAndTheirScenesAreWritten)
{
    tq::TempDir dir;
    const tq::Outcome run = roomgen(dir, {{"00.txt", kShared}, {"99.txt", kRoom}});
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string scene = tq::readFile(dir.file("out/99_store.scene"));
    EXPECT_NE(scene.find("name=\"99_crate\""), std::string::npos) << scene;
    EXPECT_NE(tq::readFile(dir.file("out/00_rooms.material")).find("00_look_crate"), std::string::npos);
}

// A file of one room flags its things with that room's bit; a place that
// the cameras of several rooms film, with each of theirs; a file of none
// leaves its things to the camera mover (no flag written).
TEST(RoomgenTables, AFilesThingsCarryTheFlagsOfItsRooms)
{
    const struct
    {
        const char* rooms;
        const char* flag;
    } cases[] = {{" room=3", " visibleFlag=\"4\""}, {" room=1,7,8", " visibleFlag=\"193\""}, {"", nullptr}};
    for (const auto& c : cases)
    {
        tq::TempDir dir;
        const std::string table = std::string("file 99_yard.scene") + c.rooms + "\n99_box  -  crate  0,0,0\n";
        const tq::Outcome run = roomgen(dir, {{"00.txt", kShared}, {"99.txt", table}});
        ASSERT_EQ(run.status, 0) << c.rooms << ": " << run.output;
        const std::string scene = tq::readFile(dir.file("out/99_yard.scene"));
        const size_t box = scene.find("<entity name=\"99_box\"");
        ASSERT_NE(box, std::string::npos) << scene;
        const std::string entity = scene.substr(box, scene.find('>', box) - box);
        if (c.flag)
            EXPECT_NE(entity.find(c.flag), std::string::npos) << c.rooms << ": " << entity;
        else
            EXPECT_EQ(entity.find("visibleFlag"), std::string::npos) << entity;
    }
}

// A thing that swings on a hinge hangs on a node of its own at the hinge,
// turned as the thing is, which draws nothing and takes no clicks: turning
// that node alone swings the thing about its hinge.  The thing stands where
// its line puts it, its place on the hinge's node taken back through the
// hinge's turn; a shift moves the hinge with it.
TEST(RoomgenTables, AThingOnAHingeHangsOnANodeAtTheHingeAndStandsWhereItsLinePutsIt)
{
    const struct
    {
        const char* line;
        const char* hinge;
        const char* turn;
        const char* at;
    } cases[] = {
        {"99_lid  -  crate  10,25,30  s=4 hinge=10,20,30", "<position x=\"10\" y=\"20\" z=\"30\"/>", nullptr,
         "<position x=\"0\" y=\"5\" z=\"0\"/>"},
        // Turned a quarter about x, the hinge's y runs up the world's z.
        {"99_lid  -  crate  10,25,30  s=4 r=90,0,0 hinge=10,20,30", "<position x=\"10\" y=\"20\" z=\"30\"/>",
         "<rotation anglex=\"90\" angley=\"0\" anglez=\"0\"/>", "<position x=\"0\" y=\"0\" z=\"-5\"/>"},
        {"shift 100,0,0\n99_lid  -  crate  10,25,30  s=4 hinge=10,20,30",
         "<position x=\"110\" y=\"20\" z=\"30\"/>", nullptr, "<position x=\"0\" y=\"5\" z=\"0\"/>"},
    };
    for (const auto& c : cases)
    {
        tq::TempDir dir;
        const tq::Outcome run =
            roomgen(dir, {{"00.txt", kShared}, {"99.txt", std::string("file 99_store.scene\n") + c.line + "\n"}});
        ASSERT_EQ(run.status, 0) << c.line << ": " << run.output;
        const std::string scene = tq::readFile(dir.file("out/99_store.scene"));
        const size_t hinge = scene.find("<node name=\"99_lid_hinge\">");
        const size_t lid = scene.find("<node name=\"99_lid\">");
        ASSERT_NE(hinge, std::string::npos) << scene;
        ASSERT_TRUE(lid != std::string::npos && lid > hinge) << scene;
        const std::string onHinge = scene.substr(hinge, lid - hinge);
        const std::string onLid = scene.substr(lid, scene.find("</node>", lid) - lid);
        EXPECT_NE(onHinge.find(c.hinge), std::string::npos) << c.line << ": " << onHinge;
        EXPECT_EQ(onHinge.find("<rotation") != std::string::npos, c.turn != nullptr) << c.line << ": " << onHinge;
        if (c.turn)
            EXPECT_NE(onHinge.find(c.turn), std::string::npos) << c.line << ": " << onHinge;
        EXPECT_NE(onHinge.find("material=\"00_empty\" selectable=\"false\""), std::string::npos) << onHinge;
        EXPECT_NE(onLid.find(c.at), std::string::npos) << c.line << ": " << onLid;
        EXPECT_EQ(onLid.find("<rotation"), std::string::npos) << c.line << ": " << onLid;
        EXPECT_EQ(onLid.find("name=\"hinge\""), std::string::npos) << c.line << ": " << onLid;
        // The lid's node closes inside the hinge's.
        EXPECT_LT(scene.find("</node>", lid), scene.find("</node>", scene.find("</node>", lid) + 1)) << scene;
    }
}

TEST(RoomgenTables, ATableThatCannotBeTakenAsWrittenStopsTheBuildAtItsLine)
{
    struct Case
    {
        const char* what;
        const char* table;
        const char* message;
    };
    const Case cases[] = {
        // The second table's crate would turn the first one's crates red.
        {"a look defined again", "look crate  00_box.mesh  0.90,0.10,0.10  lit\n",
         "99.txt:1: look crate is defined twice"},
        {"a colour that is no colour", "look barrel  00_box.mesh  red  lit\n", "99.txt:1: bad colour red"},
        {"a group's place that is no place", "file 99_store.scene  pos=1,2\n", "99.txt:1: bad pos=1,2"},
        // The group node was written where the file was first named.
        {"a group turned after its objects",
         "file 99_store.scene\n99_box  -  crate  0,0,0\nfile 99_store.scene  r=0,0,90\n",
         "99.txt:3: file 99_store.scene: pos= and r= place the group node, where the file first names it"},
        {"a room past the flags", "file 99_yard.scene room=1,40\n", "99.txt:1: room=40 has no visibility flag"},
        {"a hinge that is no place", "file 99_store.scene\n99_lid  -  crate  0,0,0  hinge=1,2\n",
         "99_lid: bad hinge=1,2"},
    };
    for (const Case& c : cases)
    {
        tq::TempDir dir;
        const tq::Outcome run = roomgen(dir, {{"00.txt", kShared}, {"99.txt", std::string(c.table) + kRoom}});
        EXPECT_EQ(run.status, 1) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out/99_store.scene"))) << c.what;
    }
}
