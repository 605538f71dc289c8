// Helpers of the script tests: the notifications a RecordingScript spy got,
// spies kept by name with what each was told since last asked, and OGRE's overlay system for scripts that drive overlays on the headless
// engine (which runs without one).
#pragma once

#include "HeadlessEngine.h"

#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tq
{
using Calls = std::vector<std::string>;

/// The notifications the spy labelled label got, as "code,sender".
inline Calls notes(const std::string& label)
{
    Calls result;
    for (const std::string& call : RecordingScript::callsOf(label))
        if (call.compare(0, 10, "ON_NOTIFY(") == 0 && call.find(',') != std::string::npos)
            result.push_back(call.substr(10, call.size() - 11));
    return result;
}

/// One entry of notes(): code from sender (null: none).
inline std::string note(int code, const CObject* sender)
{
    return std::to_string(code) + "," + std::to_string(sender ? sender->getHandle() : 0);
}

typedef std::vector<std::string> Told;

/// Spies by name, and what each was told since it was last asked.
class SpyBook
{
public:
    /// Spies under the given names.
    void add(HeadlessEngine& engine, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            mSpies[name] = engine.addRecorder(name);
    }
    CObject* spy(const std::string& name) const { return mSpies.at(name); }

    /// What the spy was told since the last call, as "code" or "code from
    /// <sender's node name>".
    Told told(const std::string& label)
    {
        Told result;
        const std::vector<std::string> calls = RecordingScript::callsOf(label);
        size_t& seen = mSeen[label];
        for (size_t i = seen; i < calls.size(); ++i)
        {
            const std::string& call = calls[i];
            const size_t comma = call.find(',');
            if (call.compare(0, 10, "ON_NOTIFY(") != 0 || comma == std::string::npos)
                continue;
            const std::string code = call.substr(10, comma - 10);
            const OBJECT_HANDLE sender = static_cast<OBJECT_HANDLE>(std::stoul(call.substr(comma + 1)));
            CObject* from = gObjectCollector.get(sender);
            result.push_back(from ? code + " from " + from->getNodeName() : code);
        }
        seen = calls.size();
        return result;
    }
    /// Forgets what every spy was told so far.
    void forgetTold()
    {
        for (const auto& s : mSpies)
            told(s.first);
    }

private:
    std::map<std::string, CObject*> mSpies;
    std::map<std::string, size_t> mSeen;
};

/// The overlay system for the life of the object, emptied at its end.
class OverlayScope
{
public:
    OverlayScope() : mSystem(new Ogre::OverlaySystem()) {}
    ~OverlayScope()
    {
        Ogre::OverlayManager::getSingleton().destroyAll();
        Ogre::OverlayManager::getSingleton().destroyAllOverlayElements();
    }

private:
    std::unique_ptr<Ogre::OverlaySystem> mSystem;
};
} // namespace tq
