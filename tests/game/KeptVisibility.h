// What a saved game keeps of the scene's visibility, asked of the game
// itself: the objects that the main menu's save walks (the script API's own
// saveVisibility over the scene root), and the objects that the running
// plan's tasks show, hide or take away, each of which a save must keep or
// "Continue" brings it back as the scene file made it.
#pragma once

#include "00/00_ginterface.h"
#include "Application.h"
#include "Object.h"
#include "VirtualScript.h"

#include <OgreSceneManager.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tq
{
/// The names of the objects whose "@visible" a save made now would write;
/// the game variables are left as they were.
inline std::set<std::string> keptVisibility()
{
    std::map<std::string, std::string> vars;
    vars.swap(gApp.mAppState.mVars);
    CVirtualScript::saveVisibility(gApp.mSceneMgr->getRootSceneNode());
    std::set<std::string> kept;
    const std::string suffix = "@visible";
    for (const auto& entry : gApp.mAppState.mVars)
        if (entry.first.size() > suffix.size() &&
            entry.first.compare(entry.first.size() - suffix.size(), suffix.size(), suffix) == 0)
            kept.insert(entry.first.substr(0, entry.first.size() - suffix.size()));
    gApp.mAppState.mVars.swap(vars);
    return kept;
}

/// The objects with an entity whose visibility a task of the running plan
/// changes, but that a save would not keep, each "thread <n> task <t>:
/// <name> (<scene file>)": the hot spots that a click, a find or a use takes
/// away, the visible models that a find takes or a use or click shows or
/// hides, the objects of show and hide tasks.  A mini-game's pieces are left
/// out: the game shows them from its own saved state when it starts.
inline std::vector<std::string> taskObjectsNotKept()
{
    std::vector<std::string> lost;
    CObject* object = gApp.findObject("00_game_interface");
    auto* gi = object ? dynamic_cast<sc_00_ginterface*>(object->getScript()) : nullptr;
    if (!gi)
        return {"no game interface"};
    const std::set<std::string> kept = keptVisibility();
    std::set<std::string> named;
    for (size_t n = 0; n < gi->threads.size(); ++n)
        for (size_t t = 0; t < gi->threads[n].tasks.size(); ++t)
        {
            const sc_00_ginterface::__TASK& task = gi->threads[n].tasks[t];
            for (int i = 0; i < task.obj_count; ++i)
            {
                const sc_00_ginterface::__PICKED_OBJ& o = task.objs[i];
                std::vector<OBJECT_HANDLE> changed;
                switch (task.type)
                {
                case sc_00_ginterface::TT_VISIBLE:
                    changed = {o.obj};
                    break;
                case sc_00_ginterface::TT_FIND:
                    changed = {o.obj, o.model_obj};
                    break;
                case sc_00_ginterface::TT_CLICK:
                case sc_00_ginterface::TT_USE:
                    if (!task.no_hide_used)
                        changed.push_back(o.obj);
                    if (o.after_use == 1 || o.after_use == 2)
                        changed.push_back(o.model_obj);
                    break;
                default:
                    break;
                }
                for (OBJECT_HANDLE handle : changed)
                {
                    CObject* target = handle ? gObjectCollector.get(handle) : nullptr;
                    if (!target || !target->getEntity() || kept.count(target->getNodeName()) ||
                        target->mSceneFile.find("_minigame_") != std::string::npos ||
                        !named.insert(target->getNodeName()).second)
                        continue;
                    lost.push_back("thread " + std::to_string(n) + " task " + std::to_string(t) + ": " +
                                   target->getNodeName() + " (" + target->mSceneFile + ")");
                }
            }
        }
    return lost;
}
} // namespace tq
