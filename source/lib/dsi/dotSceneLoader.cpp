// The loader's front: document reading and the choice of the parser.
#include "dsi/dotSceneLoader.h"

#include "dsi/dotSceneInfo.h"
#include "dsi/dotSceneLoaderImpl-0.2.0.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include "platform/FileIO.h"
#include "platform/GuardedBuffer.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace dsi
{
namespace
{
dotSceneLoader* gCurrentLoader = nullptr;

const char* const kLoadFailed = "something went wrong while loading the .scene u specified :(";
const char* const kNoRoot = "Document has no root element.";

// Deletes the document and throws its parse error; reason replaces TinyXML's
// description when given.
[[noreturn]] void throwParseError(TiXmlDocument* document, const char* reason = nullptr)
{
    String description = String(kLoadFailed) + " : \n" + (reason ? reason : document->ErrorDesc());
    if (!reason)
        description += " (" + String(document->Value()) + ", line " + std::to_string(document->ErrorRow()) +
                       ", column " + std::to_string(document->ErrorCol()) + ")";
    delete document;
    OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, description, "dotSceneLoader::load");
}

// Zeros after the text: TinyXML steps at most four bytes at once.
const size_t kPadding = 8;
// A room's .scene file is a few megabytes at most.
const uint64_t kMaxDocumentSize = 256u << 20;

// The length of the character that begins with byte c, as TinyXML counts it
// when it reads UTF-8.
size_t utf8Length(unsigned char c)
{
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 1;
}

// Whether the text ends inside a character, as TinyXML steps through it:
// by the length its first byte announces.  No step is longer than four
// bytes, so a step from before the last three bytes lands at the end at the
// latest, and from any of them a one-byte step leads on to the end: when
// the last three bytes each announce one byte (as the closing tag of every
// .scene does) the text cannot end inside a character, wherever the steps
// before went.  Otherwise the steps are walked from the start; runs of
// plain ASCII (the bulk of a .scene) are passed eight bytes at a time.
bool endsInsideCharacter(const char* text, size_t size)
{
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = at + size;
    if (size >= 3 && utf8Length(end[-3]) == 1 && utf8Length(end[-2]) == 1 && utf8Length(end[-1]) == 1)
        return false;
    while (at < end)
    {
        if (end - at >= 8)
        {
            uint64_t eight = 0;
            std::memcpy(&eight, at, 8);
            if ((eight & 0x8080808080808080ull) == 0)
            {
                at += 8;
                continue;
            }
        }
        at += utf8Length(*at);
    }
    return at > end;
}

// Makes the text ready for TinyXML, in place: no byte-order mark, line ends
// as XML reads them, nothing after a zero byte (where TinyXML stops).  The
// text only shrinks; size becomes its new length and the bytes it gave up
// are zero.  signedUtf8 tells whether a UTF-8 signature was dropped: the
// text is then UTF-8 whatever its declaration says.  The reason for
// refusing it, or null.
const char* prepareText(char* text, size_t& size, bool& signedUtf8)
{
    const size_t original = size;
    if (const void* zero = std::memchr(text, '\0', size))
        size = static_cast<size_t>(static_cast<const char*>(zero) - text);
    signedUtf8 = size >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
                 static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF;
    if (signedUtf8)
    {
        std::memmove(text, text + 3, size - 3);
        size -= 3;
    }
    // "\r\n" and a lone "\r" become "\n".
    if (std::memchr(text, '\r', size))
    {
        size_t out = 0;
        for (size_t i = 0; i < size; ++i)
        {
            if (text[i] != '\r')
                text[out++] = text[i];
            else if (i + 1 >= size || text[i + 1] != '\n')
                text[out++] = '\n';
        }
        size = out;
    }
    std::memset(text + size, 0, original - size);
    if (endsInsideCharacter(text, size))
        return "The document ends inside a character.";
    return nullptr;
}

// Reads the whole file on disk into a new buffer of its size plus the
// padding; null when the file cannot be opened or read, or is too large.
// A short read is tried once more, as a passing I/O error must not make a
// sound file look missing.
std::unique_ptr<Platform::CGuardedBuffer> readFromDisk(const String& fileName, size_t& size)
{
    Platform::CReadOnlyFile file;
    if (!file.open(fileName) || file.size() > kMaxDocumentSize)
        return nullptr;
    size = static_cast<size_t>(file.size());
    // The read fills the text; only the padding is zeroed here.
    auto buffer = std::make_unique<Platform::CGuardedBuffer>(size + kPadding, false);
    std::memset(buffer->data() + size, 0, kPadding);
    for (int attempt = 0; attempt < 2; ++attempt)
        if (file.readAt(0, buffer->data(), size) == size)
            return buffer;
    return nullptr;
}
} // namespace

void progressListener::addProgressListener(loadListener* listener)
{
    if (!mListeners.insert(listener).second)
        OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "the specified progressListener is already in the list",
                    "progressListener::addProgressListener");
    if (listener->readsTexts())
        mTextsRead = true;
}

void progressListener::notifyProgress(const String& text)
{
    for (loadListener* listener : mListeners)
        listener->step(text);
}

void progressListener::notifyProgress(const char* what, const String& name)
{
    notifyProgress(what, name.c_str());
}

void progressListener::notifyProgress(const char* what, const char* name)
{
    if (mListeners.empty())
        return;
    static const String kUnread;
    notifyProgress(mTextsRead ? String(what) + " '" + name + "'" : kUnread);
}

dotSceneLoader::dotSceneLoader()
{
    gCurrentLoader = this;
    try
    {
        mImplementations["0.2.0"] = new dotSceneLoaderImpl020();
    }
    catch (...)
    {
        gCurrentLoader = nullptr;
        throw;
    }
}

dotSceneLoader::~dotSceneLoader()
{
    for (auto& entry : mImplementations)
        delete entry.second;
    mImplementations.clear();
    dotSceneInfo::reset();
    mListeners.clear();
    mTextsRead = false;
    if (gCurrentLoader == this)
        gCurrentLoader = nullptr;
}

dotSceneLoader* dotSceneLoader::current()
{
    return gCurrentLoader;
}

void dotSceneLoader::addProgressListener(loadListener* listener)
{
    for (auto& entry : mImplementations)
        entry.second->addProgressListener(listener);
}

TiXmlDocument* dotSceneLoader::openDocument(const String& fileName, const String& group)
{
    // A file on disk is read from there, even when it does not parse; only
    // a file that is not on disk is looked for in the resource groups.  The
    // text goes straight into the buffer that TinyXML parses: a room's file
    // is read once and not copied.
    size_t size = 0;
    std::unique_ptr<Platform::CGuardedBuffer> buffer = readFromDisk(fileName, size);
    if (!buffer)
    {
        Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(fileName, group, nullptr, true);
        if (!stream || stream->size() == 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kLoadFailed, "dotSceneLoader::load");
        buffer = std::make_unique<Platform::CGuardedBuffer>(stream->size() + kPadding, false);
        size = stream->read(buffer->data(), stream->size());
        stream->close();
        // A short read leaves zeros after what it gave.
        std::memset(buffer->data() + size, 0, buffer->size() - size);
    }
    TiXmlDocument* document = new TiXmlDocument(fileName.c_str());
    bool signedUtf8 = false;
    const char* refusal = prepareText(buffer->data(), size, signedUtf8);
    if (refusal)
        throwParseError(document, refusal);
    // TinyXML steps over a multi-byte character without looking for the
    // text's end: the zeros after the text keep every such step inside
    // memory that belongs to the buffer.  Without the signature it would
    // take a signed text without declaration for a one-byte encoding and
    // turn a character reference such as "&#233;" into a single byte, which
    // is no UTF-8: the string table would lose that text.
    document->Parse(buffer->data(), nullptr, signedUtf8 ? TIXML_ENCODING_UTF8 : TIXML_DEFAULT_ENCODING);
    if (document->Error())
        throwParseError(document);
    if (!document->RootElement())
    {
        // Well-formed but empty of elements: nothing to parse is as bad as
        // text that does not parse.
        throwParseError(document, kNoRoot);
    }
    return document;
}

void dotSceneLoader::load(const String& fileName, const String& group, Ogre::SceneManager* sceneManager,
                          Ogre::RenderWindow* renderWindow, Ogre::SceneNode* parent, bool flag1,
                          bool flag2, bool flag3)
{
    if (mImplementations.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR,
                    "there is no registered sceneLoaderImplementation available, this should not happen :(",
                    "dotSceneLoader::load");

    TiXmlDocument* document = openDocument(fileName, group);
    const TiXmlElement* root = document->RootElement();
    const char* version = root->Attribute("formatVersion");
    dotSceneLoaderImpl* implementation = mImplementations.begin()->second;
    if (!version || !*version || !mImplementations.count(version))
        logWarning(".scene file does not have a versionFormat attribute, will default/trye with the newest...");
    else
        implementation = mImplementations[version];

    try
    {
        implementation->load(document, sceneManager, renderWindow, group, parent, flag1, flag2, flag3);
    }
    catch (...)
    {
        delete document;
        throw;
    }
    delete document;
}
} // namespace dsi
