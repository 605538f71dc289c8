// The .scene loader's front, document sections, nodes and game objects,
// value readers, targets and the scene-info store, on the headless engine.
#include "SceneTestSupport.h"

#include "AnimatableObject.h"
#include "Hero.h"
#include "Object.h"
#include "VirtualScript.h"
#include "dsi/dotSceneLoaderImpl-0.2.0.h"
#include "lib/dsi/dotSceneAttributes.h"

#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace
{
using tq::SceneTest;

// The targets of the queued create records, as node names, in queue order.
std::vector<std::string> createdInOrder()
{
    // Only create messages that carry a target are kept, so nodes without a create record never
    // appear. The order of the result is the order of gApp.mMessages, which lets tests compare it
    // against an expected creation sequence.
    std::vector<std::string> names;
    for (const CMessage& msg : gApp.mMessages)
        if (msg.type == MSG_CREATE && msg.target)
            names.push_back(msg.target->getNode()->getName());
    return names;
}

// The game object is reached through the node's listener. dynamic_cast gives nullptr when the
// listener is not a CObject, so an ASSERT_NE on the result catches a node that got no object.
CObject* objectOf(Ogre::SceneNode* node)
{
    return dynamic_cast<CObject*>(node->getListener());
}

// ---------------------------------------------------------------------------
// Front

TEST_F(SceneTest, ProgressTextsComeInDocumentOrder)
{
    // One 'parsing node' text is expected per node, parent before child, between 'parsing nodes'
    // and 'parsing externals'. The other section texts are expected in this fixed order around
    // them.
    load(nodes("<node name=\"a\"><node name=\"b\"/></node>"));
    const std::vector<std::string> expected = {"parsing string",     "parsing aliases", "parsing includes",
                                               "parsing environment", "parsing nodes",   "parsing node 'a'",
                                               "parsing node 'b'",    "parsing externals", "done loading"};
    EXPECT_EQ(progress.texts, expected);
}

TEST_F(SceneTest, MissingOrUnknownVersionIsParsedAfterWarnings)
{
    // One root element text, paired with the exact dsi:: lines its load must log; an empty list
    // means no dsi:: line may appear at all.
    struct Case
    {
        const char* root;
        std::vector<std::string> warnings;
    };
    // The first warning is shared by both cases that do not give exactly 0.2.0: the missing
    // attribute and the "0.3" value.
    const std::string front =
        "dsi::WARNING->.scene file does not have a versionFormat attribute, will default/trye with the newest...";
    const Case cases[] = {
        {"<scene>", {front, "dsi::WARNING->.scene file does not have a versionFormat attribute, will default to 0.2.0..."}},
        {"<scene formatVersion=\"0.3\">",
         {front, "dsi::WARNING->.scene file versionFormat attribute is not 0.2.0, will try to parse anyway..."}},
        {"<scene formatVersion=\"0.2.0\">", {}},
    };
    // Each case gets its own node and file name, n0, n1 and n2. A node left from an earlier case
    // therefore cannot satisfy a later hasSceneNode check, and no second node of the same name is
    // ever asked for.
    int index = 0;
    for (const Case& c : cases)
    {
        // Cleared per case so that starting("dsi::") sees only the lines of this load, not the
        // warnings of the previous root.
        ogreLog->lines.clear();
        const std::string name = "n" + std::to_string(index++);
        load(std::string(c.root) + "<nodes><node name=\"" + name + "\"/></nodes></scene>", name + ".scene");
        EXPECT_EQ(ogreLog->starting("dsi::"), c.warnings) << c.root;
        // A wrong or missing version only warns: the node must exist in every case, including
        // "0.3".
        EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode(name)) << c.root;
    }
}

TEST_F(SceneTest, SameListenerTwiceIsRefused)
{
    // A loader that never loads is enough: the listener list is checked at addProgressListener
    // itself.
    dsi::dotSceneLoader loader;
    tq::RecordingListener listener;
    loader.addProgressListener(&listener);
    try
    {
        // The second add of the same pointer must throw ItemIdentityException; reaching the FAIL
        // below means nothing was thrown.
        loader.addProgressListener(&listener);
        FAIL() << "no exception";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ(e.getDescription(), "the specified progressListener is already in the list");
    }
}

TEST_F(SceneTest, OnlyOneLoaderIsCurrentAndItsStoreIsEmptyAfterwards)
{
    // No loader exists when the fixture starts. Inside the block, current() is the loader just
    // constructed; after the block it is nullptr again.
    EXPECT_EQ(dsi::dotSceneLoader::current(), nullptr);
    {
        dsi::dotSceneLoader loader;
        EXPECT_EQ(dsi::dotSceneLoader::current(), &loader);
        // The unknown <foo/> element in the nodes section produces exactly one dsi:: line, which
        // the store's mLogLines must hold while the loader lives.
        write("w.scene", nodes("<foo/>"));
        loader.load("w.scene", "General", gApp.mSceneMgr, nullptr);
        EXPECT_EQ(dsi::dotSceneInfo::mLogLines.size(), 1u);
    }
    EXPECT_EQ(dsi::dotSceneLoader::current(), nullptr);
    // Leaving the block destroys the loader, and with it the collected log lines are cleared.
    EXPECT_TRUE(dsi::dotSceneInfo::mLogLines.empty());
    // The line still reached OGRE's log, at the normal level.
    ASSERT_EQ(ogreLog->starting("dsi::").size(), 1u);
}

TEST_F(SceneTest, BrokenDocumentsThrowTheLoadersException)
{
    // Only the start of each description is fixed; the parser's own detail follows the ": \n" and
    // is not compared.
    const std::string prefix = "something went wrong while loading the .scene u specified :( : \n";
    // Three broken forms: an element left open, a document with no root element, and an empty
    // file. Each must end in InternalErrorException, not in a partly loaded scene.
    const char* texts[] = {"<scene><nodes></scene>", "<!-- nothing but a comment -->", ""};
    int index = 0;
    for (const char* text : texts)
    {
        // A separate file per text, broken0.scene to broken2.scene, so each failure belongs to its
        // own input.
        const std::string name = "broken" + std::to_string(index++) + ".scene";
        write(name, text);
        try
        {
            loadFile(name);
            FAIL() << "no exception for [" << text << "]";
        }
        catch (const Ogre::InternalErrorException& e)
        {
            EXPECT_EQ(e.getDescription().compare(0, prefix.size(), prefix), 0) << e.getDescription();
        }
    }
}

TEST_F(SceneTest, TextEndingInsideACharacterIsRefusedFromDiskAndFromAPack)
{
    // TinyXML steps over a character's bytes without looking for the end of
    // the text: this one used to make it read past its buffer.
    const std::string cut = std::string("<?xml version=\"1.0\"?>\n<scene a=\"0.5") + '\xE3';
    // The whole description is compared: the loader's prefix followed by this one reason, with no
    // parser position.
    const std::string expected = "something went wrong while loading the .scene u specified :( : \n"
                                 "The document ends inside a character.";
    // The res folder holds a second copy, so the same bytes are read once straight from disk and
    // once through the Other resource group.
    ASSERT_EQ(system("mkdir res"), 0);
    write("cut.scene", cut);
    write("res/packedcut.scene", cut);
    // The location is added without initialising the group. packedcut.scene must still be found,
    // because any exception other than InternalErrorException would fail the test.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("res"), "FileSystem", "Other");
    // cut.scene lies in the working folder; packedcut.scene exists only under res.
    for (const char* name : {"cut.scene", "packedcut.scene"})
    {
        try
        {
            loadFile(name);
            FAIL() << "no exception for " << name;
        }
        catch (const Ogre::InternalErrorException& e)
        {
            EXPECT_EQ(e.getDescription(), expected) << name;
        }
    }
    // A whole character at the very end is no reason to refuse, and line
    // ends of any kind read as XML reads them.
    load("<scene formatVersion=\"0.2.0\">\r\n<nodes><node name=\"n\xC3\xA9\"/></nodes>\r</scene>\xC3\xA9");
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("n\xC3\xA9"));
}

TEST_F(SceneTest, OnlyACharacterCutByTheEndIsRefused)
{
    // TinyXML steps by the length a character's first byte announces, also
    // over bytes that do not belong to it: what counts is where those steps
    // end, wherever the last bytes came from.
    const struct
    {
        // The bytes appended after the closing root tag, and whether the load must fail for a cut
        // character.
        const char* tail;
        bool refused;
    } cases[] = {
        {"\xC3", true},
        {"\xE3\x80", true},
        {"\xF0" "ab", true},        // four bytes announced, three left
        {"\xF0\x80\x80", true},
        {"\xE3" "ab", false},      // three announced, three there
        {"\xF0" "abc", false},
        {"\xF0\x80\x80\x80", false},
        {"\x80\x80\x80", false},  // continuation bytes step one by one
        {"\xF5\xF5\xF5", false},  // so do bytes that begin nothing
        {"\xC3\xA9" "ab", false},
    };
    // The index names both the file and the node, tail0 to tail9, so each case checks its own
    // node.
    int index = 0;
    for (const auto& c : cases)
    {
        const std::string name = "tail" + std::to_string(index++);
        // The tail follows a complete document. Only where the parser's steps over the tail end
        // decides the result.
        write(name + ".scene", nodes("<node name=\"" + name + "\"/>") + c.tail);
        // An InternalErrorException for some other reason leaves refused false. The hasSceneNode
        // check below then still fails for a case that should have loaded.
        bool refused = false;
        try
        {
            loadFile(name + ".scene");
        }
        catch (const Ogre::InternalErrorException& e)
        {
            // Matched by find, not compared whole, because the loader's prefix comes before the
            // reason.
            refused = e.getDescription().find("The document ends inside a character.") != std::string::npos;
        }
        EXPECT_EQ(refused, c.refused) << name;
        // A refused document must not create its node, and an accepted one must. The refusal
        // therefore happens before any node is built.
        EXPECT_EQ(gApp.mSceneMgr->hasSceneNode(name), !c.refused) << name;
    }
}

TEST_F(SceneTest, TextOnDiskIsCleanedInPlaceBeforeTheParse)
{
    // The file is read straight into the parser's buffer and cleaned there:
    // whatever the text gives up must not be parsed.
    const std::string zero(1, '\0');
    // The four cases: a signature before the document with a CR LF inside; CR LF and a lone CR
    // before and after the node, with extra line ends after the root; a zero byte followed by a
    // cut character; and a signature with a zero byte followed by an unclosed element that must be
    // ignored.
    const std::string cases[] = {
        "\xEF\xBB\xBF" + nodes("<node name=\"n0\"/>\r\n"),
        nodes("\r\n<node name=\"n1\"/>\r") + "\r\n\r\n",
        // After a zero byte nothing counts, not even a cut character.
        nodes("<node name=\"n2\"/>") + zero + "\xE3",
        "\xEF\xBB\xBF" + nodes("<node name=\"n3\"/>") + zero + "<unclosed",
    };
    int index = 0;
    for (const std::string& text : cases)
    {
        // The names n0 to n3 match the nodes inside the cases, so each check finds the node of its
        // own text.
        const std::string name = "n" + std::to_string(index++);
        load(text, name + ".scene");
        EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode(name)) << name;
    }
}

TEST_F(SceneTest, ParseErrorsNameTheFileLineAndColumn)
{
    // The element node 'a' is never closed, so the parse fails on a later line of the file.
    write("broken.scene", "<scene>\n<nodes>\n  <node name=\"a\">\n</scene>");
    try
    {
        loadFile("broken.scene");
        FAIL() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        // Only the shape of the position is checked, "(broken.scene, line " and ", column ", not
        // the numbers themselves.
        EXPECT_NE(e.getDescription().find("(broken.scene, line "), std::string::npos) << e.getDescription();
        EXPECT_NE(e.getDescription().find(", column "), std::string::npos) << e.getDescription();
    }
}

TEST_F(SceneTest, ANodeNameInUseThrowsToTheCaller)
{
    // OGRE refuses a second node of a name; the loader passes that on.
    EXPECT_THROW(load(nodes("<node name=\"twin\"/>\n<node name=\"twin\"><node name=\"inside\"/></node>\n"
                            "<node name=\"after\" script=\"00_msg.sc\"/>")),
                 Ogre::ItemIdentityException);
    // The exception ends the load at the second 'twin'. Neither its child 'inside' nor the later
    // node 'after' is created.
    EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode("inside"));
    EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode("after"));
    // No loader stays registered after the exception has passed out of load.
    EXPECT_EQ(dsi::dotSceneLoader::current(), nullptr);
}

TEST_F(SceneTest, AnUnknownScriptIsLoggedWithFileAndNodeAndTheRestLoads)
{
    // 00_mgs.sc is not a known script name, while 00_msg.sc is. The faulty node sits between good
    // ones on the third line of the fragment.
    load(nodes("<node name=\"first\"/>\n<node name=\"skip\"/>\n"
               "<node name=\"typo\" script=\"00_mgs.sc\"/>\n<node name=\"after\" script=\"00_msg.sc\"/>"));
    // A bad script name is no reason to stop: the node after it is built and gets its script.
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("after"));
    // The node with the unknown script still exists, just without a script.
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("typo"));
    ASSERT_NE(objectOf(gApp.mSceneMgr->getSceneNode("after"))->getScript(), nullptr);
    // The log line names the file, the node, its line and the script name, so the faulty element
    // can be found in the file.
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->test.scene: node 'typo' (line 3) names the script '00_mgs.sc', which is "
                             "unknown or did not start; the node has no script"));
}

TEST_F(SceneTest, MissingFileThrowsOgresNotFound)
{
    // The file exists neither on disk nor in any resource group, and OGRE's own not-found
    // exception reaches the caller.
    EXPECT_THROW(loadFile("nowhere.scene"), Ogre::FileNotFoundException);
}

TEST_F(SceneTest, FileOnlyInTheResourceGroupsIsReadFromThere)
{
    ASSERT_EQ(system("mkdir res"), 0);
    // A UTF-8 signature in front of the document is allowed.
    write("res/packed.scene", "\xEF\xBB\xBF" + nodes("<node name=\"fromGroup\"/>"));
    // A zero-byte file that is reachable only through the Other group.
    write("res/empty.scene", "");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("res"), "FileSystem", "Other");
    // The group is initialised here so its files can be looked up by name.
    Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("Other");
    loadFile("packed.scene");
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("fromGroup"));
    try
    {
        loadFile("empty.scene");
        FAIL() << "no exception";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        // Exact match: for the empty file found through a group, the description is the bare
        // message. It has no ": \n" and no parser detail, unlike the empty file read from disk in
        // BrokenDocumentsThrowTheLoadersException.
        EXPECT_EQ(e.getDescription(), "something went wrong while loading the .scene u specified :(");
    }
}

TEST_F(SceneTest, ASignedDocumentIsReadAsUtf8WhereverItComesFrom)
{
    // The UTF-8 signature tells the parser the encoding when no declaration
    // does: a character reference then becomes the character's UTF-8 bytes,
    // not one byte of its number, and the string is kept.
    ASSERT_EQ(system("mkdir res"), 0);
    struct Case
    {
        const char* folder; // where the file with the string lies
        bool included;      // read through another file's includes
    };
    // All four combinations: a file in the working folder or only in res, read directly or through
    // another file's includes.
    const Case cases[] = {{"", false}, {"", true}, {"res/", false}, {"res/", true}};
    // Each case has its own file, signed0.scene to signed3.scene, and its own string id "0" to
    // "3", so every check sees only the string its own file stored.
    auto fileOf = [](int index) { return "signed" + std::to_string(index) + ".scene"; };
    // Each file holds a decimal reference, a hexadecimal reference and literal multi-byte UTF-8
    // bytes, all in one data attribute, with the signature at the very front.
    for (int i = 0; i < 4; ++i)
        write(cases[i].folder + fileOf(i),
              "\xEF\xBB\xBF<scene formatVersion=\"0.2.0\"><strings_table lang=\"fr\"><str id=\"" +
                  std::to_string(i) + "\"><fr data=\"caf&#233; &#x2013; cr\xC3\xA8me\"/></str></strings_table></scene>");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("res"), "FileSystem", "Other");
    Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("Other");
    for (int i = 0; i < 4; ++i)
    {
        const Case& c = cases[i];
        // The including file, withsignedN.scene, has no signature of its own. The signature of the
        // included file must therefore take effect by itself.
        if (c.included)
            load("<scene formatVersion=\"0.2.0\"><includes><include name=\"" + fileOf(i) + "\"/></includes></scene>",
                 "with" + fileOf(i));
        else
            loadFile(fileOf(i));
        // Both references must come out as their multi-byte UTF-8 forms, next to the untouched
        // literal bytes.
        EXPECT_EQ(gApp.mStrings.find(std::to_string(i)).asUTF8(), "caf\xC3\xA9 \xE2\x80\x93 cr\xC3\xA8me")
            << c.folder << fileOf(i) << (c.included ? " included" : "");
    }
    // None of the four strings was rejected as invalid UTF-8 and skipped.
    EXPECT_EQ(Log::captured().find("not valid UTF-8"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Sections

TEST_F(SceneTest, StringTablePicksTheLanguageThenFallsBack)
{
    // The first table asks for en, then de. The entries cover every case: en present (10001); only
    // de (10002); only fr (10003); no text (10004); no id; an escaped line break (10005). A second
    // table follows (10006).
    load("<scene formatVersion=\"0.2.0\"><strings_table lang=\"en\" lang2=\"de\">"
         "<str id=\"10001\"><en data=\"Door\"/><de data=\"Tuer\"/></str>"
         "<str id=\"10002\"><de data=\"Schluessel\"/></str>"
         "<str id=\"10003\"><fr data=\"Clef\"/></str>"
         "<str id=\"10004\"/>"
         "<str><en data=\"no id\"/></str>"
         "<str id=\"10005\"><en data=\"Two\\nlines\"/></str>"
         "</strings_table><strings_table lang=\"de\"><str id=\"10006\"><de data=\"second table\"/></str>"
         "</strings_table></scene>");
    // The first language is present, so it wins over de.
    EXPECT_EQ(gApp.mStrings.find("10001").asUTF8(), "Door");
    EXPECT_EQ(gApp.mStrings.find("10002").asUTF8(), "Schluessel");
    // A language named by neither lang nor lang2 is still taken when nothing else exists, with a
    // warning.
    EXPECT_EQ(gApp.mStrings.find("10003").asUTF8(), "Clef");
    EXPECT_EQ(gApp.mStrings.find("10004").asUTF8(), "string not found!");
    // The XML holds a backslash followed by n, which the loader turns into a real line break.
    EXPECT_EQ(gApp.mStrings.find("10005").asUTF8(), "Two\nlines");
    // The string of the second strings_table is not stored.
    EXPECT_EQ(gApp.mStrings.find("10006").asUTF8(), "string not found!");
    const std::string log = Log::captured();
    EXPECT_NE(log.find("\nWARNING: Can't find string '10002' for language 'en' (use 'de' language)."), std::string::npos);
    EXPECT_NE(log.find("\nWARNING: Can't find string '10003' for language 'en' (use 'fr' language)."), std::string::npos);
    EXPECT_NE(log.find("\nERROR: Can't find string '10004' in any languages."), std::string::npos);
    // A string found in the first language leaves no trace in the log at all.
    EXPECT_EQ(log.find("10001"), std::string::npos);
}

TEST_F(SceneTest, StringThatIsNoUtf8IsSkipped)
{
    // String 1's data is a byte pair that is no UTF-8. String 2 and the nodes section after it
    // must still be read.
    load("<scene formatVersion=\"0.2.0\"><strings_table lang=\"en\"><str id=\"1\"><en data=\"\xC3\x28\"/></str>"
         "<str id=\"2\"><en data=\"fine\"/></str></strings_table><nodes><node name=\"after\"/></nodes></scene>");
    // Only the bad string is dropped, with an error naming its id.
    EXPECT_NE(Log::captured().find("\nERROR: String '1' is not valid UTF-8, skipped."), std::string::npos);
    EXPECT_EQ(gApp.mStrings.find("2").asUTF8(), "fine");
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("after"));
}

TEST_F(SceneTest, StringTableWithoutLanguageWarnsAndUsesAnyText)
{
    // With no lang attribute, the table warns and takes the only text the entry has, here the en
    // data.
    load("<scene formatVersion=\"0.2.0\"><strings_table><str id=\"7\"><en data=\"Seven\"/></str>"
         "</strings_table></scene>");
    EXPECT_NE(Log::captured().find("\nWARNING: No language assigned in string table"), std::string::npos);
    EXPECT_EQ(gApp.mStrings.find("7").asUTF8(), "Seven");
}

TEST_F(SceneTest, AliasesCollectOverScenesAndTheFirstPatternWins)
{
    // The first file maps 01_* to 00_msg.sc. The alias without a script and the element that is no
    // alias are both ignored.
    load("<scene formatVersion=\"0.2.0\"><script_aliases><alias pattern=\"01_*\" script=\"00_msg.sc\"/>"
         "<alias pattern=\"lonely\"/><other pattern=\"x\" script=\"y\"/></script_aliases></scene>",
         "a.scene");
    // The second file maps 01_* again, to another script; the first mapping must stay.
    load("<scene formatVersion=\"0.2.0\"><script_aliases><alias pattern=\"01_*\" script=\"00_exit.sc\"/>"
         "</script_aliases></scene>",
         "b.scene");
    // The map lives past each load, so both files add to one collection.
    const std::map<std::string, std::string>& aliases = CObject::scriptAliases();
    ASSERT_EQ(aliases.count("01_*"), 1u);
    EXPECT_EQ(aliases.at("01_*"), "00_msg.sc");
    EXPECT_EQ(aliases.count("lonely"), 0u);
    EXPECT_EQ(aliases.count("x"), 0u);
}

TEST_F(SceneTest, IncludedFilesComeFirstAndTheIncludingFilesLaterNodesCarryTheLastIncludedName)
{
    write("inner.scene", nodes("<node name=\"inner\" script=\"00_msg.sc\"/>"));
    // Besides inner.scene, the includes hold an include with no name and an unknown element. Both
    // are passed over without stopping the load.
    load("<scene formatVersion=\"0.2.0\"><includes><include name=\"inner.scene\"/><include/>"
         "<bogus name=\"x\"/></includes>"
         "<nodes><node name=\"outer\" script=\"00_msg.sc\"><node name=\"child\" script=\"00_msg.sc\"/></node>"
         "</nodes></scene>",
         "outer.scene");
    // Inner's create record comes first, so included files are loaded before the including file's
    // own nodes. The parent's record also comes before its child's.
    EXPECT_EQ(createdInOrder(), (std::vector<std::string>{"inner", "outer", "child"}));
    EXPECT_EQ(objectOf(node("inner"))->mSceneFile, "inner.scene");
    // The document name is not restored after the include.
    EXPECT_EQ(objectOf(node("outer"))->mSceneFile, "inner.scene");
    EXPECT_EQ(objectOf(node("child"))->mSceneFile, "inner.scene");
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->Unknown XMLNode of type 'bogus' encountered while reading 'nodes', "
                             "skipping this node."));

    // The included file's whole sequence sits inside the including one's.
    const std::vector<std::string>& t = progress.texts;
    // Finds the first occurrence of text at or after from, or t.size() when there is none. A
    // missing text therefore makes the following comparisons fail instead of passing by accident.
    auto at = [&](const std::string& text, size_t from) {
        for (size_t i = from; i < t.size(); ++i)
            if (t[i] == text)
                return i;
        return t.size();
    };
    // The included file announces itself with a "loading 'inner.scene'" text.
    const size_t loading = at("loading 'inner.scene'", 0);
    ASSERT_LT(loading, t.size());
    const size_t innerDone = at("done loading", loading);
    // Inner's node text lies between its loading text and its own "done loading".
    EXPECT_LT(at("parsing node 'inner'", loading), innerDone);
    // The including file's "parsing environment" comes after the included file's "done loading".
    // The whole included sequence therefore sits inside the includes step.
    EXPECT_LT(innerDone, at("parsing environment", innerDone));
}

TEST_F(SceneTest, AfterIncludesObjectsCarryTheNameOfTheLastDocumentThatWasRead)
{
    // start.scene includes a.scene and b.scene; b.scene includes c.scene
    // before its own node.  Every document's own nodes come after its
    // includes, so each takes the name of the last document read before it.
    write("a.scene", nodes("<node name=\"a_node\"/>"));
    write("c.scene", nodes("<node name=\"c_node\"/>"));
    write("b.scene", "<scene formatVersion=\"0.2.0\"><includes><include name=\"c.scene\"/></includes>"
                     "<nodes><node name=\"b_node\"/></nodes></scene>");
    // plain.scene is loaded by itself after start.scene, to check that a new load is not marked
    // with c.scene.
    write("plain.scene", nodes("<node name=\"plain_node\"/>"));
    // The order of reading: a.scene, then c.scene through b.scene, then b_node, then start_node.
    load("<scene formatVersion=\"0.2.0\"><includes><include name=\"a.scene\"/><include name=\"b.scene\"/>"
         "</includes><nodes><node name=\"start_node\"/></nodes></scene>",
         "start.scene");
    loadFile("plain.scene");
    const struct
    {
        const char* node;
        const char* sceneFile;
    } cases[] = {
        {"a_node", "a.scene"},     // a file without includes: its own name
        {"c_node", "c.scene"},     //
        {"b_node", "c.scene"},     // after its own include
        {"start_node", "c.scene"}, // after two levels of includes: the innermost last one
        {"plain_node", "plain.scene"}, // a new load starts with its own name
    };
    for (const auto& c : cases)
        EXPECT_EQ(objectOf(node(c.node))->mSceneFile, c.sceneFile) << c.node;
}

TEST_F(SceneTest, ANodesFaultAfterAnIncludeIsLoggedWithTheFileItIsWrittenIn)
{
    // An included file with one plain node, read before second.scene's own nodes.
    write("first.scene", nodes("<node name=\"first\"/>"));
    load("<scene formatVersion=\"0.2.0\"><includes><include name=\"first.scene\"/></includes>"
         "<nodes>\n<node name=\"typo\" script=\"00_mgs.sc\"/></nodes></scene>",
         "second.scene");
    // The log names second.scene, where the typo is written, not the name the object carries.
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->second.scene: node 'typo' (line 2) names the script '00_mgs.sc', which is "
                             "unknown or did not start; the node has no script"))
        << ::testing::PrintToString(ogreLog->starting("dsi::ERROR->"));
    // The object's mSceneFile is still the last document read, which is the included first.scene.
    EXPECT_EQ(objectOf(node("typo"))->mSceneFile, "first.scene");
}

TEST_F(SceneTest, ASaveKeepsTheVisibilityOfTheDynamicFilesObjectsAsTheLoaderHangsAndNamesThem)
{
    // A location's start scene as the room generator writes one: each file
    // hangs its objects under a group named after it; the groups of the
    // files shown or hidden in play carry an entity, and the start scene's
    // own node after the includes carries the last included file's name.
    tq::makeBoxMesh("box.mesh");
    // Every node below that holds this element gets a box entity; nodes without it have no entity.
    const std::string box = "<entity meshFile=\"box.mesh\"/>";
    // The room file's group node has no entity, so its wall is not expected among the saved keys.
    write("09_room.scene", nodes("<node name=\"09_room.scene\"><node name=\"09_wall\">" + box + "</node></node>"));
    // The dynamic file's group and door carry entities. The knob sits below the door; the holder
    // has no entity, and the inside node sits below it.
    write("09_dyn.scene",
          nodes("<node name=\"09_dyn.scene\">" + box + "<node name=\"09_door\">" + box + "<node name=\"09_knob\">" +
                box + "</node></node><node name=\"09_holder\"><node name=\"09_inside\">" + box +
                "</node></node></node>"));
    // A group without an entity, as the generator wrote them before: the
    // walk stops there.
    write("09_az.scene", nodes("<node name=\"09_az.scene\"><node name=\"09_az_key\">" + box + "</node></node>"));
    // 09_own is the start scene's own node, read after the three includes.
    load("<scene formatVersion=\"0.2.0\"><includes><include name=\"09_room.scene\"/>"
         "<include name=\"09_dyn.scene\"/><include name=\"09_az.scene\"/></includes>"
         "<nodes><node name=\"09_own\">" + box + "</node></nodes></scene>",
         "09_location_start.scene");
    // 09_own carries the last included file's name, 09_az.scene.
    ASSERT_EQ(objectOf(node("09_own"))->mSceneFile, "09_az.scene");

    auto entity = [&](const char* name) { return objectOf(node(name))->getEntity(); };
    // Hidden before the save so their saved value is "0", while the door and the dynamic group
    // stay at "1".
    entity("09_knob")->setVisible(false);
    entity("09_own")->setVisible(false);
    // Cleared so that the map compared below holds only what this save writes.
    gApp.mAppState.mVars.clear();
    CVirtualScript::saveVisibility(gApp.mSceneMgr->getRootSceneNode());
    // Exactly four keys are expected, each a node name followed by "@visible", with "1" or "0".
    // 09_wall, 09_holder, 09_inside and 09_az_key get no key.
    const std::map<std::string, std::string> saved = {{"09_dyn.scene@visible", "1"},
                                                      {"09_door@visible", "1"},
                                                      {"09_knob@visible", "0"},
                                                      {"09_own@visible", "0"}};
    EXPECT_EQ(gApp.mAppState.mVars, saved);

    // Played on, then the saved game comes back.
    entity("09_knob")->setVisible(true);
    entity("09_own")->setVisible(true);
    entity("09_door")->setVisible(false);
    entity("09_inside")->setVisible(false);
    entity("09_az_key")->setVisible(false);
    // The restore reads the saved keys back. The door becomes visible again, and the knob and
    // 09_own hidden again.
    CVirtualScript::loadVisibility(gApp.mSceneMgr->getRootSceneNode());
    EXPECT_TRUE(entity("09_door")->getVisible());
    EXPECT_FALSE(entity("09_knob")->getVisible());
    EXPECT_FALSE(entity("09_own")->getVisible());
    // Below an object without an entity, and outside the dynamic files,
    // nothing is restored.
    EXPECT_FALSE(entity("09_inside")->getVisible());
    EXPECT_FALSE(entity("09_az_key")->getVisible());
    // Left empty so that the saved keys do not reach later tests through the global app state.
    gApp.mAppState.mVars.clear();
}

TEST_F(SceneTest, IncludeCyclesAreRefusedWithTheCycleNamed)
{
    struct Case
    {
        const char* start;
        const char* cycle;
    };
    // self.scene includes itself; ping.scene and pong.scene include each other.
    write("self.scene", "<scene formatVersion=\"0.2.0\"><includes><include name=\"self.scene\"/></includes></scene>");
    write("ping.scene", "<scene formatVersion=\"0.2.0\"><includes><include name=\"pong.scene\"/></includes></scene>");
    write("pong.scene", "<scene formatVersion=\"0.2.0\"><includes><include name=\"ping.scene\"/></includes></scene>");
    // The expected chain lists each file in the order it was reached, with " -> " between names,
    // ending in the file met again.
    const Case cases[] = {{"self.scene", "self.scene -> self.scene"},
                          {"ping.scene", "ping.scene -> pong.scene -> ping.scene"}};
    for (const Case& c : cases)
    {
        try
        {
            loadFile(c.start);
            FAIL() << "no exception for " << c.start;
        }
        catch (const Ogre::InternalErrorException& e)
        {
            // Only the chain is looked for inside the description; the loader's prefix and wording
            // around it are not compared.
            EXPECT_NE(e.getDescription().find(c.cycle), std::string::npos) << e.getDescription();
        }
    }
}

TEST_F(SceneTest, EnvironmentSetsAmbientAndShadows)
{
    struct Case
    {
        const char* enable;
        Ogre::ShadowTechnique technique;
    };
    // The enable attribute is read as an integer. "1" turns on texture modulative shadows; "true"
    // and "0" both leave shadows off.
    const Case cases[] = {{"1", Ogre::SHADOWTYPE_TEXTURE_MODULATIVE},
                          {"true", Ogre::SHADOWTYPE_NONE}, // read as the integer 0
                          {"0", Ogre::SHADOWTYPE_NONE}};
    int index = 0;
    for (const Case& c : cases)
    {
        // Each load also sets the ambient colour and the shadow colour; the alpha is left out and
        // is expected as 1.
        load(std::string("<scene formatVersion=\"0.2.0\"><environment><colourAmbient r=\"0.5\" g=\"0.25\" b=\"0.125\"/>"
                         "<shadows enable=\"") +
                 c.enable + "\" textureSize=\"256\"><color r=\"0.1\" g=\"0.2\" b=\"0.3\"/></shadows>"
                            "</environment></scene>",
             "env" + std::to_string(index++) + ".scene");
        // The technique is checked after every load, since each case sets a different one.
        EXPECT_EQ(gApp.mSceneMgr->getShadowTechnique(), c.technique) << c.enable;
    }
    // These colours are checked after the loop, so they are the values left by the last load,
    // whose shadows are off.
    EXPECT_EQ(gApp.mSceneMgr->getAmbientLight(), Ogre::ColourValue(0.5f, 0.25f, 0.125f, 1.0f));
    EXPECT_EQ(gApp.mSceneMgr->getShadowColour(), Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1.0f));
}

TEST_F(SceneTest, SkyKindsReplaceEachOtherAndFailuresSwitchThemOff)
{
    load("<scene formatVersion=\"0.2.0\"><environment><skyDome/></environment></scene>", "dome.scene", true);
    EXPECT_TRUE(gApp.mSceneMgr->isSkyDomeEnabled());
    // The store is reset with the loader; a second loader keeps it open to look.
    {
        // This loader is created inside the block so its store can be read before the block ends
        // and the store is reset.
        dsi::dotSceneLoader loader;
        write("box.scene", "<scene formatVersion=\"0.2.0\"><environment><skyBox drawFirst=\"true\"/></environment></scene>");
        // A sky box in a later load replaces the dome enabled by the earlier load.
        loader.load("box.scene", "General", gApp.mSceneMgr, nullptr, nullptr, false, false, true);
        EXPECT_TRUE(gApp.mSceneMgr->isSkyBoxEnabled());
        EXPECT_FALSE(gApp.mSceneMgr->isSkyDomeEnabled());
        EXPECT_TRUE(dsi::dotSceneInfo::mSkyBox.enabled);
        EXPECT_FALSE(dsi::dotSceneInfo::mSkyDome.enabled);
        // The sky box element gives no material or distance, so the store holds BaseWhite and
        // 5000.
        EXPECT_EQ(dsi::dotSceneInfo::mSkyBox.material, "BaseWhite");
        EXPECT_EQ(dsi::dotSceneInfo::mSkyBox.distance, 5000.0f);
        EXPECT_TRUE(dsi::dotSceneInfo::mSkyBox.drawFirst);
    }
    // The material does not exist, so setting the sky plane fails.
    load("<scene formatVersion=\"0.2.0\"><environment><skyPlane material=\"no_such_material\"/></environment></scene>",
         "plane.scene");
    // The failure is logged, and the load continues.
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->something went wrong while seting skyPlane :("));
    // After the failure, no sky kind is on: the plane is not enabled, and the box from the earlier
    // load has been switched off.
    EXPECT_FALSE(gApp.mSceneMgr->isSkyPlaneEnabled());
    EXPECT_FALSE(gApp.mSceneMgr->isSkyBoxEnabled());
}

TEST_F(SceneTest, TheStoreKeepsTheSkyAndFogAsTheFileGivesThem)
{
    // One loader serves both loads below, so the second reads the store as the first left it.
    dsi::dotSceneLoader loader;
    write("domefog.scene", "<scene formatVersion=\"0.2.0\"><environment>"
                           "<skyDome material=\"BaseWhite\" curvature=\"4\" tiling=\"3\" distance=\"900\" "
                           "drawFirst=\"false\"/>"
                           "<fog mode=\"exp2\" expDensity=\"0.25\" linearStart=\"2\" linearEnd=\"7\">"
                           "<colourDiffuse r=\"0\" g=\"1\" b=\"0\"/></fog></environment></scene>");
    // The store keeps the dome values exactly as the attributes give them: curvature 4, tiling 3,
    // distance 900 and drawFirst false.
    loader.load("domefog.scene", "General", gApp.mSceneMgr, nullptr, nullptr, false, false, true);
    const dsi::dotSceneInfo::skyDomeInfo& dome = dsi::dotSceneInfo::mSkyDome;
    EXPECT_TRUE(dome.enabled);
    EXPECT_EQ(dome.material, "BaseWhite");
    EXPECT_EQ(dome.curvature, 4.0f);
    EXPECT_EQ(dome.tiling, 3.0f);
    EXPECT_EQ(dome.distance, 900.0f);
    EXPECT_FALSE(dome.drawFirst);
    const dsi::dotSceneInfo::fogInfo& fog = dsi::dotSceneInfo::mFog;
    // The mode text "exp2" becomes FOG_EXP2. The linear values are stored even though this mode
    // does not use them.
    EXPECT_EQ(fog.mode, Ogre::FOG_EXP2);
    EXPECT_EQ(fog.expDensity, 0.25f);
    EXPECT_EQ(fog.linearStart, 2.0f);
    EXPECT_EQ(fog.linearEnd, 7.0f);
    // The colourDiffuse child 0, 1, 0 is stored as pure green.
    EXPECT_EQ(fog.colour, Ogre::ColourValue::Green);

    // The plane element names no material, so the store is expected to hold BaseWhite. planeX to
    // planeZ become the normal, and planeD becomes d.
    write("plane.scene", "<scene formatVersion=\"0.2.0\"><environment>"
                         "<skyPlane planeX=\"1\" planeY=\"0\" planeZ=\"0\" planeD=\"60\" scale=\"20\" "
                         "tiling=\"5\" bow=\"0.5\" drawFirst=\"true\"/></environment></scene>");
    loader.load("plane.scene", "General", gApp.mSceneMgr, nullptr, nullptr, false, false, true);
    const dsi::dotSceneInfo::skyPlaneInfo& plane = dsi::dotSceneInfo::mSkyPlane;
    EXPECT_TRUE(plane.enabled);
    // Loading the plane switched the stored dome off.
    EXPECT_FALSE(dsi::dotSceneInfo::mSkyDome.enabled);
    EXPECT_EQ(plane.material, "BaseWhite");
    EXPECT_EQ(plane.normalX, 1.0f);
    EXPECT_EQ(plane.normalY, 0.0f);
    EXPECT_EQ(plane.d, 60.0f);
    EXPECT_EQ(plane.scale, 20.0f);
    EXPECT_EQ(plane.tiling, 5.0f);
    EXPECT_EQ(plane.bow, 0.5f);
    EXPECT_TRUE(plane.drawFirst);
}

TEST_F(SceneTest, FogModesAndTheirErrors)
{
    // Linear fog with start 10, end 50 and a red colourDiffuse.
    load("<scene formatVersion=\"0.2.0\"><environment><fog mode=\"linear\" linearStart=\"10\" linearEnd=\"50\">"
         "<colourDiffuse r=\"1\" g=\"0\" b=\"0\"/></fog></environment></scene>",
         "fog1.scene");
    EXPECT_EQ(gApp.mSceneMgr->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(gApp.mSceneMgr->getFogStart(), 10.0f);
    EXPECT_EQ(gApp.mSceneMgr->getFogEnd(), 50.0f);
    EXPECT_EQ(gApp.mSceneMgr->getFogColour(), Ogre::ColourValue::Red);

    // An unknown mode is warned about and skipped, leaving the previous load's linear fog in
    // place.
    load("<scene formatVersion=\"0.2.0\"><environment><fog mode=\"thick\"/></environment></scene>", "fog2.scene");
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->invalid fog mode attribute : 'thick', skipped !!!"));
    EXPECT_EQ(gApp.mSceneMgr->getFogMode(), Ogre::FOG_LINEAR);

    // A fog element with no mode at all switches fog off.
    load("<scene formatVersion=\"0.2.0\"><environment><fog/></environment></scene>", "fog3.scene");
    EXPECT_EQ(gApp.mSceneMgr->getFogMode(), Ogre::FOG_NONE);
}

TEST_F(SceneTest, ExternalsChangeNothingWithoutTheirFlag)
{
    // Externals hold a material file item, a sound item with no file, and an unknown element.
    load("<scene formatVersion=\"0.2.0\"><externals><item type=\"material\"><file name=\"a.material\"/></item>"
         "<item type=\"sound\"/><thing/></externals></scene>");
    // Only the unknown element is reported. The material and sound items neither log nor change
    // anything in this load.
    EXPECT_EQ(ogreLog->starting("dsi::"),
              (std::vector<std::string>{"dsi::WARNING->Unknown XMLNode of type 'thing' encountered while reading "
                                        "'external'->'item', will skip this node..."}));
}

// ---------------------------------------------------------------------------
// Nodes and game objects

TEST_F(SceneTest, NodeTypeChoosesTheObjectAndScriptQueuesTheCreate)
{
    // The type attribute is matched case by case: lowercase t_hero_obj gives a plain object. A
    // script with no type also gives a plain object.
    load(nodes("<node name=\"hero\" type=\"T_HERO_OBJ\" script=\"00_msg.sc\"/>"
               "<node name=\"anim\" type=\"T_ANIM_OBJ\"/>"
               "<node name=\"lower\" type=\"t_hero_obj\"/>"
               "<node name=\"plain\" script=\"00_msg.sc\"/>"
               "<node name=\"bare\"/>"));
    // T_HERO_OBJ gives a CHero and T_ANIM_OBJ a CAnimatableObject.
    EXPECT_NE(dynamic_cast<CHero*>(objectOf(node("hero"))), nullptr);
    EXPECT_NE(dynamic_cast<CAnimatableObject*>(objectOf(node("anim"))), nullptr);
    EXPECT_EQ(dynamic_cast<CAnimatableObject*>(objectOf(node("lower"))), nullptr);
    EXPECT_EQ(dynamic_cast<CAnimatableObject*>(objectOf(node("plain"))), nullptr);
    // Every node gets an object, whatever its type or script. The object knows its node and the
    // file it came from.
    for (const char* name : {"hero", "anim", "lower", "plain", "bare"})
    {
        CObject* object = objectOf(node(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->getNode(), node(name));
        EXPECT_EQ(object->mSceneFile, "test.scene");
    }
    EXPECT_NE(objectOf(node("hero"))->getScript(), nullptr);
    // A node with no script attribute has no script.
    EXPECT_EQ(objectOf(node("bare"))->getScript(), nullptr);
    // Only nodes with a script queue a create record, in document order: the hero, then plain.
    EXPECT_EQ(createdInOrder(), (std::vector<std::string>{"hero", "plain"}));
    // The node owns the object: destroying it ends the object.
    const int before = gObjectCollector.count();
    gApp.mSceneMgr->destroySceneNode("bare");
    EXPECT_EQ(gObjectCollector.count(), before - 1);
}

TEST_F(SceneTest, AnimationsGoToAnimatedObjectsOnly)
{
    // The plain node's animation is refused with a warning. The animated node has one animation
    // with a skeleton and one without.
    load(nodes("<node name=\"plain\"><animations><animation skeleton=\"s.skeleton\" anim_name=\"idle\"/>"
               "</animations></node>"
               "<node name=\"anim\" type=\"T_ANIM_OBJ\"><animations><animation skeleton=\"s.skeleton\" "
               "anim_name=\"idle\" rot_speed=\"1\"/><animation anim_name=\"no_skeleton\"/></animations></node>"));
    EXPECT_TRUE(ogreLog->has("dsi::WARNING->animation 'idle' on 'plain', which is no animated object, will skip it..."));
    CAnimatableObject* anim = dynamic_cast<CAnimatableObject*>(objectOf(node("anim")));
    ASSERT_NE(anim, nullptr);
    // The animated node has no entity, so neither animation is linked and its layer list stays
    // empty.
    EXPECT_TRUE(anim->mLayers.empty()); // no entity, no skeleton: nothing to link
}

TEST_F(SceneTest, UnnamedElementsCountOnAcrossScenes)
{
    // The counter behind dseAutoName is not reset between loads, and lights draw from it too. The
    // node of one.scene takes 0, the node of two.scene takes 1, and its light takes 2.
    load(nodes("<node/>"), "one.scene");
    load(nodes("<node><light/></node>"), "two.scene");
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("dseAutoName0"));
    EXPECT_TRUE(gApp.mSceneMgr->hasSceneNode("dseAutoName1"));
    EXPECT_TRUE(gApp.mSceneMgr->hasLight("dseAutoName2"));
}

TEST_F(SceneTest, NodeTransformAndTheSectionsOwnTransform)
{
    // A position directly inside the nodes section applies to the root node. The node itself has
    // two positions, a quarter-turn-free rotation and a uniform scale of 2, and an unknown element
    // follows.
    load("<scene formatVersion=\"0.2.0\"><nodes><position x=\"0\" y=\"0\" z=\"5\"/>"
         "<node name=\"n\"><position x=\"1\" y=\"2\" z=\"3\"/><position x=\"4\" y=\"5\" z=\"6\"/>"
         "<rotation qw=\"0\" qx=\"0\" qy=\"0\" qz=\"1\"/><scale x=\"2\" y=\"2\" z=\"2\"/></node>"
         "<mystery/></nodes></scene>");
    Ogre::SceneNode* n = node("n");
    // Of the two positions, the second one is the one kept.
    EXPECT_EQ(n->getPosition(), Ogre::Vector3(4, 5, 6));
    // qw 0 and qz 1 is a half turn about z, stored as given.
    EXPECT_EQ(n->getOrientation(), Ogre::Quaternion(0, 0, 0, 1));
    EXPECT_EQ(n->getScale(), Ogre::Vector3(2, 2, 2));
    EXPECT_EQ(n->getParentSceneNode(), gApp.mSceneMgr->getRootSceneNode());
    // The section's own position is checked as the root node's initial position, (0, 0, 5).
    EXPECT_EQ(gApp.mSceneMgr->getRootSceneNode()->getInitialPosition(), Ogre::Vector3(0, 0, 5));
    EXPECT_TRUE(ogreLog->has(
        "dsi::WARNING->Unknown XMLNode of type 'mystery' encountered while reading 'nodes', skipping this node."));
}

TEST_F(SceneTest, NodeChildrenCountOnlyUnderTheirWholeName)
{
    // Names that begin or end like a known element are none of them, and
    // make no step of the loading bar.
    write("near.scene", nodes("<node name=\"n\"><positions x=\"5\" y=\"5\" z=\"5\"/><position x=\"1\" y=\"2\" z=\"3\"/>"
                              "<pos x=\"7\" y=\"7\" z=\"7\"/><Node name=\"upper\"/><node2 name=\"longer\"/>"
                              "<nod name=\"shorter\"/><lights name=\"l1\"/><ligh name=\"l2\"/><entity2/>"
                              "<e/><camera name=\"c\"/></node>"));
    // A separate loader with the fixture's progress listener, so the progress texts are exactly
    // this load's texts.
    dsi::dotSceneLoader loader;
    loader.addProgressListener(&progress);
    loader.load("near.scene", "General", gApp.mSceneMgr, nullptr);
    // Only the exactly named position element counts: (1, 2, 3), not the 5s of positions or the 7s
    // of pos.
    EXPECT_EQ(node("n")->getPosition(), Ogre::Vector3(1, 2, 3));
    for (const char* name : {"upper", "longer", "shorter"})
        EXPECT_FALSE(gApp.mSceneMgr->hasSceneNode(name)) << name;
    EXPECT_FALSE(gApp.mSceneMgr->hasLight("l1"));
    EXPECT_FALSE(gApp.mSceneMgr->hasLight("l2"));
    // entity2 and e are not read as entities, so no entity error appears.
    EXPECT_TRUE(ogreLog->starting("dsi::ERROR->entity").empty());
    // The one whole name among them still counts.
    EXPECT_TRUE(gApp.mSceneMgr->hasCamera("c"));
    // The camera adds a "parsing camera 'c'" text inside its node's step; the near misses add
    // none.
    const std::vector<std::string> expected = {"parsing string",     "parsing aliases",  "parsing includes",
                                               "parsing environment", "parsing nodes",    "parsing node 'n'",
                                               "parsing camera 'c'",  "parsing externals", "done loading"};
    EXPECT_EQ(progress.texts, expected);
}

TEST_F(SceneTest, ParamsKeepTheFirstValueOfAName)
{
    // speed is given twice. One param has no value and one no name; another element is no param;
    // one value is empty.
    load(nodes("<node name=\"n\"><params><param name=\"speed\" value=\"2\"/><param name=\"speed\" value=\"3\"/>"
               "<param name=\"novalue\"/><param value=\"noname\"/><other name=\"o\" value=\"1\"/>"
               "<param name=\"empty\" value=\"\"/></params></node>"));
    // The second speed is ignored. The params without a name or a value and the other element are
    // dropped, but an empty value is kept as "".
    const std::map<std::string, std::string> expected = {{"speed", "2"}, {"empty", ""}};
    EXPECT_EQ(objectOf(node("n"))->mParams, expected);
}

TEST_F(SceneTest, CreatesRunDepthFirstWithParentsBeforeChildren)
{
    // A params element sits between a's two child nodes and must not break the order of its
    // children.
    load(nodes("<node name=\"a\" script=\"00_msg.sc\"><node name=\"a1\" script=\"00_msg.sc\">"
               "<node name=\"a11\" script=\"00_msg.sc\"/></node><params><param name=\"p\" value=\"1\"/></params>"
               "<node name=\"a2\" script=\"00_msg.sc\"/></node><node name=\"b\" script=\"00_msg.sc\"/>"));
    // Each node's record comes before its children's, and a whole subtree comes before the next
    // sibling: a, a1, a11, a2, then b.
    EXPECT_EQ(createdInOrder(), (std::vector<std::string>{"a", "a1", "a11", "a2", "b"}));
    // The params between the children still reach node a.
    EXPECT_EQ(objectOf(node("a"))->mParams.at("p"), "1");
}

TEST_F(SceneTest, NodesWithManyChildrenReadThemInDocumentOrder)
{
    // Around the number of children the parser notes in its first pass: the
    // attached elements and child nodes of each come in document order, and
    // the children after the node's own create record.
    const int counts[] = {23, 24, 25, 40};
    std::string inner;
    for (int count : counts)
    {
        const std::string n = std::to_string(count);
        inner += "<node name=\"many" + n + "\" script=\"00_msg.sc\">";
        for (int i = 0; i < count; ++i)
        {
            if (i == count / 2)
                inner += "<node name=\"child" + n + "\" script=\"00_msg.sc\"/>";
            // Every params element gives "first" again; the first value of a name wins, so "first"
            // stays "0". Example: count 23 gives p0 to p22 plus "first", which makes 24 entries.
            inner += "<params><param name=\"first\" value=\"" + std::to_string(i) + "\"/><param name=\"p" +
                     std::to_string(i) + "\" value=\"" + std::to_string(i) + "\"/></params>";
        }
        // The position is read last and must still set x to count, for example (23, 0, 0).
        inner += "<position x=\"" + n + "\" y=\"0\" z=\"0\"/></node>";
    }
    load(nodes(inner));
    std::vector<std::string> created;
    for (int count : counts)
    {
        SCOPED_TRACE(count);
        const std::string n = std::to_string(count);
        const CObject* many = objectOf(node("many" + n));
        ASSERT_NE(many, nullptr);
        EXPECT_EQ(many->mParams.size(), static_cast<size_t>(count) + 1);
        EXPECT_EQ(many->mParams.at("first"), "0");
        EXPECT_EQ(many->mParams.at("p" + std::to_string(count - 1)), std::to_string(count - 1));
        EXPECT_EQ(node("child" + n)->getParentSceneNode(), node("many" + n));
        EXPECT_EQ(node("many" + n)->getPosition(), Ogre::Vector3(static_cast<float>(count), 0, 0));
        created.push_back("many" + n);
        // The expected order is each parent followed by its child, even though the child sits in
        // the middle of the parent's elements.
        created.push_back("child" + n);
    }
    EXPECT_EQ(createdInOrder(), created);
}

// ---------------------------------------------------------------------------
// Value readers

struct ValueCase
{
    // Rotation cases only: the XML of one rotation element and the quaternion it must give.
    const char* xml;
    Ogre::Quaternion expected;
};

// The caller keeps the document alive, because the returned element belongs to it. RootElement
// gives nullptr when there is no root.
TiXmlElement* parse(TiXmlDocument& document, const char* xml)
{
    document.Parse(xml);
    return document.RootElement();
}

TEST(SceneValues, ColourVectorAndScaleDefaults)
{
    // One document per element, so each parsed element stays valid while its call reads it.
    TiXmlDocument d1, d2, d3;
    // With no a attribute, the alpha comes out as 1.
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseColour(parse(d1, "<c r=\"0.5\" g=\"0.5\" b=\"0.5\"/>")),
              Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1.0f));
    // g="x" reads as 0, and the given a of 0.25 is used.
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseColour(parse(d2, "<c r=\"1\" g=\"x\" b=\"0\" a=\"0.25\"/>")),
              Ogre::ColourValue(1.0f, 0.0f, 0.0f, 0.25f));
    // A missing element gives each reader's neutral value: white, the zero vector, and a unit
    // scale.
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseColour(nullptr), Ogre::ColourValue::White);
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseVector3(nullptr), Ogre::Vector3::ZERO);
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseScale(nullptr), Ogre::Vector3::UNIT_SCALE);
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseScale(parse(d3, "<s x=\"1\" y=\"2\" z=\"3\"/>")), Ogre::Vector3(1, 2, 3));
}

TEST(SceneValues, RotationForms)
{
    // h is the cosine and sine of 45 degrees, the half angle of a quarter turn. OGRE's constructor
    // takes w first.
    const float h = std::sqrt(0.5f);
    const ValueCase cases[] = {
        {"<r qw=\"1\" qx=\"0\" qy=\"0\" qz=\"0\"/>", Ogre::Quaternion::IDENTITY},
        {"<r anglex=\"90\" angley=\"0\" anglez=\"0\"/>", Ogre::Quaternion(h, h, 0, 0)},
        // Qx * Qy: a quarter turn about x, then one about y.
        {"<r anglex=\"90\" angley=\"90\" anglez=\"0\"/>",
         Ogre::Quaternion(h, h, 0, 0) * Ogre::Quaternion(h, 0, h, 0)},
        // The axes form names the x axis only.
        {"<r axisx=\"0\" axisy=\"1\" axisz=\"0\"/>", Ogre::Quaternion(h, 0, 0, h)},
        {"<r something=\"1\"/>", Ogre::Quaternion::IDENTITY},
    };
    for (const ValueCase& c : cases)
    {
        TiXmlDocument document;
        const Ogre::Quaternion q = dsi::dotSceneLoaderImpl020::parseQuaternion(parse(document, c.xml));
        // q and -q are the same turn.
        EXPECT_NEAR(std::fabs(q.Dot(c.expected)), 1.0f, 1e-6f) << c.xml << " gave " << q;
    }
    // A missing element gives no rotation.
    EXPECT_EQ(dsi::dotSceneLoaderImpl020::parseQuaternion(nullptr), Ogre::Quaternion::IDENTITY);
}

// Numbers as rooms write them are read directly; each must come out as the
// same float as OGRE's reader makes of it, and the texts that are no plain
// decimal go OGRE's way.
TEST(SceneValues, NumbersReadAsOgreReadsThem)
{
    // Plain decimals at float precision limits: 16777217 and 12345678 need more than a float
    // holds. The rest are forms that are no plain decimal: a bare point at either end, an
    // exponent, a leading space, a plus sign, trailing junk, an empty text, a lone minus sign, and
    // very large or infinite values.
    const char* const texts[] = {"0",       "-0",       "1",         "0.1",      "-2.5",      "45",
                                 "0.0001",  "1234567",  "9999999",   "0.1234567", "16777217", "12345678",
                                 "1.",      ".5",       "1e3",       " 1",        "+1",       "1.5x",
                                 "x",       "",         "-",         "0.10000000", "3.4e38",  "inf"};
    for (const char* text : texts)
    {
        const float read = dsi::ogreRealOf(text);
        const float ogre = Ogre::StringConverter::parseReal(text);
        // The bits are compared, not the values, so -0 against 0 would be caught, where EXPECT_EQ
        // on floats would pass.
        EXPECT_EQ(std::memcmp(&read, &ogre, sizeof(float)), 0) << "'" << text << "': " << read << " vs " << ogre;
    }
    // Every plain decimal of up to seven digits rounds as a full reader
    // rounds it: a sweep over the digits, with the point at every place.
    char text[16];
    // The steps of 9973 give 1003 digit values below ten million, each with the point at seven
    // places, 7021 texts in all.
    for (uint32_t digits = 0; digits < 10000000; digits += 9973)
        for (int places = 0; places <= 6; ++places)
        {
            // Odd digit values get a minus sign. The width places + 1 leaves at least one digit
            // before the point. Example: 9973 with places 6 gives "-0009973", and the point
            // inserted 6 from the end gives "-0.009973".
            std::snprintf(text, sizeof text, "%s%0*u", digits % 2 ? "-" : "", places + 1, digits);
            std::string withPoint(text);
            if (places > 0)
                withPoint.insert(withPoint.size() - static_cast<size_t>(places), ".");
            float read = 0.0f;
            // Every generated text must count as a plain decimal and take the direct path.
            ASSERT_TRUE(dsi::plainDecimal(withPoint.c_str(), read)) << withPoint;
            // The result must equal strtof's correctly rounded value for the same text.
            ASSERT_EQ(read, std::strtof(withPoint.c_str(), nullptr)) << withPoint;
        }
}

// ---------------------------------------------------------------------------
// Targets

TEST_F(SceneTest, TrackTargetsResolveAfterAllNodes)
{
    // The watcher's first target is a node declared after it. Its second target names another
    // node, and it has no offset.
    load(nodes("<node name=\"watcher\"><trackTarget nodeName=\"later\"><offset x=\"1\" y=\"0\" z=\"0\"/>"
               "</trackTarget><trackTarget nodeName=\"other\"/></node>"
               "<node name=\"lost\"><trackTarget nodeName=\"ghost\"/></node>"
               "<node name=\"unnamed\"><trackTarget/></node>"
               "<node name=\"later\"/><node name=\"other\"/>"));
    // With two trackTarget elements, the node ends up tracking the first one with its offset, even
    // though 'later' did not exist yet when the watcher was read.
    EXPECT_EQ(node("watcher")->getAutoTrackTarget(), node("later"));
    EXPECT_EQ(node("watcher")->getAutoTrackOffset(), Ogre::Vector3(1, 0, 0));
    // A target name that matches no node leaves the node untracked and logs an error.
    EXPECT_EQ(node("lost")->getAutoTrackTarget(), nullptr);
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->taget sceneNode 'ghost' not found, skiping this target..."));
    EXPECT_TRUE(ogreLog->has(
        "dsi::ERROR->nodeName attribute not found, skiping this target, it's invalid, check your .scene file..."));
}

TEST_F(SceneTest, LookTargetsTurnOnceOrAreRefused)
{
    // The looker turns toward a position, 'both' gives a node name and a position, 'neither' gives
    // nothing, and 'capital' spells relativeTo with a capital W.
    load(nodes("<node name=\"looker\"><lookTarget><position x=\"0\" y=\"0\" z=\"10\"/></lookTarget></node>"
               "<node name=\"both\"><lookTarget nodeName=\"looker\"><position x=\"1\" y=\"0\" z=\"0\"/></lookTarget></node>"
               "<node name=\"neither\"><lookTarget/></node>"
               "<node name=\"capital\"><lookTarget nodeName=\"looker\" relativeTo=\"World\"/></node>"));
    // -Z, the default local direction, now points at +Z.
    const Ogre::Vector3 facing = node("looker")->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_TRUE(facing.positionEquals(Ogre::Vector3::UNIT_Z, 1e-4f)) << facing;
    // A look target that names both a node and a position is refused, and the node keeps its
    // orientation.
    EXPECT_EQ(node("both")->getOrientation(), Ogre::Quaternion::IDENTITY);
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->attribute 'nodeName' found and 'position' element is defined, what do u "
                             "mean ??, will skip..."));
    EXPECT_TRUE(ogreLog->has(
        "dsi::ERROR->attribute 'nodeName' not found and no 'position' element is defined, will skip..."));
    EXPECT_TRUE(ogreLog->has("dsi::ERROR->invalid 'relativeTo' attribute found : 'World' check your scene file !!"));
    // None of the refusals stops the load.
    EXPECT_EQ(progress.texts.back(), "done loading");
}

TEST_F(SceneTest, ARoomOfManyNodesKeepsWhatItsTargetsNeed)
{
    // More nodes than the loader reads before it lets the first ones go:
    // targets that point back and forth across them, and a target deep in a
    // node's children.
    std::string inner;
    // 700 nodes, each at x equal to its index with an index param. n0 tracks the last node, n650
    // tracks n1 with an offset, and n300 holds a child that looks at a position.
    for (int i = 0; i < 700; ++i)
    {
        std::string extra;
        if (i == 0)
            extra = "<trackTarget nodeName=\"n699\"/>";
        else if (i == 300)
            extra = "<node name=\"deep\"><lookTarget><position x=\"300\" y=\"0\" z=\"10\"/></lookTarget></node>";
        else if (i == 650)
            extra = "<trackTarget nodeName=\"n1\"><offset x=\"2\" y=\"0\" z=\"0\"/></trackTarget>";
        const std::string name = "n" + std::to_string(i);
        inner += "<node name=\"" + name + "\"><position x=\"" + std::to_string(i) + "\" y=\"0\" z=\"0\"/>" + extra +
                 "<params><param name=\"index\" value=\"" + std::to_string(i) + "\"/></params></node>\n";
    }
    load(nodes(inner), "many.scene");

    EXPECT_EQ(node("n0")->getAutoTrackTarget(), node("n699"));
    EXPECT_EQ(node("n650")->getAutoTrackTarget(), node("n1"));
    EXPECT_EQ(node("n650")->getAutoTrackOffset(), Ogre::Vector3(2, 0, 0));
    // -Z, the default local direction, now points at +Z.
    const Ogre::Vector3 facing = node("deep")->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_TRUE(facing.positionEquals(Ogre::Vector3::UNIT_Z, 1e-4f)) << facing;
    // Indices on both sides of 256 and 400, plus the first and last checked node. Their positions
    // and params must have survived the whole load.
    for (int i : {1, 255, 256, 257, 399, 400, 401, 512, 699})
    {
        const std::string name = "n" + std::to_string(i);
        EXPECT_EQ(node(name)->getPosition(), Ogre::Vector3(static_cast<float>(i), 0, 0)) << name;
        EXPECT_EQ(objectOf(node(name))->mParams.at("index"), std::to_string(i)) << name;
    }
    EXPECT_EQ(progress.texts.back(), "done loading");
}

// ---------------------------------------------------------------------------
// Scene-info store

TEST_F(SceneTest, StoreRecordsTheWorldTransformOfTheObjectsNode)
{
    // The store lives as long as its loader.
    dsi::dotSceneLoader loader;
    // p is at (1, 0, 0) with scale 2. c has scale 3, a half turn about z and a local position of
    // (1, 0, 0). lamp hangs on c.
    write("world.scene",
          nodes("<node name=\"p\"><position x=\"1\" y=\"0\" z=\"0\"/><scale x=\"2\" y=\"2\" z=\"2\"/>"
                "<node name=\"c\"><scale x=\"3\" y=\"3\" z=\"3\"/><rotation qw=\"0\" qx=\"0\" qy=\"0\" qz=\"1\"/>"
                "<position x=\"1\" y=\"0\" z=\"0\"/><light name=\"lamp\"/></node></node>"));
    loader.load("world.scene", "General", gApp.mSceneMgr, nullptr, nullptr, false, false, true);
    const dsi::dotSceneInfo::movableObjectInfo* lamp = dsi::dotSceneInfo::mAllObjects.at("lamp");
    // World position of c: 1 + 2 × 1 = 3 along x. The rotation belongs to c itself, so it does not
    // move c's own position.
    EXPECT_TRUE(lamp->position.positionEquals(Ogre::Vector3(3, 0, 0), 1e-5f)) << lamp->position;
    EXPECT_TRUE(lamp->orientation.equals(Ogre::Quaternion(0, 0, 0, 1), Ogre::Radian(1e-5f))) << lamp->orientation;
    // The scales multiply: 2 × 3 = 6.
    EXPECT_TRUE(lamp->scale.positionEquals(Ogre::Vector3(6, 6, 6), 1e-5f)) << lamp->scale;
}


TEST_F(SceneTest, StoreRecordsObjectsTargetsAndVertices)
{
    tq::makeBoxMesh("box.mesh");
    dsi::dotSceneLoader loader;
    // isTarget is matched case by case: "true" marks t, while "TRUE" leaves notTarget out.
    write("info.scene", nodes("<node name=\"t\" isTarget=\"true\"><entity meshFile=\"box.mesh\"/>"
                              "<light name=\"lamp\"/></node><node name=\"notTarget\" isTarget=\"TRUE\"/>"));
    loader.load("info.scene", "General", gApp.mSceneMgr, nullptr, nullptr, false, false, true);
    EXPECT_EQ(dsi::dotSceneInfo::mTargetNodes.size(), 1u);
    EXPECT_EQ(dsi::dotSceneInfo::mTargetNodes.count("t"), 1u);
    // 24 is the vertex count of the single box entity, the only mesh in the file.
    EXPECT_EQ(dsi::dotSceneInfo::mVertexCount, 24u);
    // Objects are recorded under a name: the light as "lamp", and a record also exists under "t".
    EXPECT_EQ(dsi::dotSceneInfo::mAllObjects.count("t"), 1u);
    EXPECT_EQ(dsi::dotSceneInfo::mAllObjects.count("lamp"), 1u);
    // A second record of a name is not taken.
    Ogre::MovableObject* lamp = gApp.mSceneMgr->getLight("lamp");
    // A second record under the existing name "lamp" with a different position.
    dsi::dotSceneInfo::addMovableObject(lamp, Ogre::Vector3(9, 9, 9), Ogre::Quaternion::IDENTITY,
                                        Ogre::Vector3::UNIT_SCALE, false);
    // The first record stays: its position is still zero, not (9, 9, 9).
    EXPECT_EQ(dsi::dotSceneInfo::mAllObjects.at("lamp")->position, Ogre::Vector3::ZERO);
}
} // namespace
