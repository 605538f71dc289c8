// The play threads of the in-game interface: building them from the
// location's plan, running their tasks and moving them on, restoring them
// from a saved game, and the tests that decide where a hint may point.
#include "00_ginterface.h"
#include "00_interface_codes.h"
#include "00_journal_codes.h"
#include "00_loader_codes.h"
#include "00_movies_codes.h"
#include "00_move_side_zone_codes.h"
#include "00_near_plane_zone_codes.h"
#include "00_simple_animator_codes.h"
#include "02/02_dialogs_codes.h"
#include "00_msg.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <iterator>

namespace
{
/// "thread_" + the id as two digits + suffix.
String threadKey(int id, const char* suffix)
{
    // The same key is written by incTask and setThreadActiveForHelp and read back by loadTask, so
    // a thread's id must be the same when a game is saved and when it is restored.
    return ScriptObject::indexedKey("thread_", id, suffix);
}

/// The name with its first "az_" taken out: the visible model of a hot spot.
String modelName(const String& name)
{
    // Only the first occurrence is removed, so "01_az_angar2" becomes "01_angar2". A name without
    // "az_" comes back unchanged, and its model handle is then the object's own handle.
    String model = name;
    const size_t at = model.find("az_");
    if (at != String::npos)
        model.erase(at, 3);
    return model;
}

/// The handle of a named object: 0 and the engine's warning when missing;
/// no name is no object.
OBJECT_HANDLE handleOf(const String& name)
{
    return name.empty() ? 0 : CVirtualScript::findObjectHandle(name);
}

/// Whether a task that waits for an answer or a click has nobody to give it.
bool answererMissing(const sc_00_ginterface::__TASK& t)
{
    // Decides whether the thread would stall on this task. A dialog needs the 02_dialogs object.
    // The waiting types need at least one object whose handle is not 0, so a task whose names all
    // failed to resolve, or that has no objects, counts as missing. Every other type completes
    // without an answer and returns false.
    switch (t.type)
    {
    case sc_00_ginterface::TT_DIALOG:
        return CVirtualScript::findObject("02_dialogs") == nullptr;
    case sc_00_ginterface::TT_NOTIFY:
        // A notify with its skip flag set is sent with no reply expected and completes on its
        // first check in taskCheckForComplete, so a missing receiver cannot hold it up.
        if (t.show_on_start != 0)
            return false;
        [[fallthrough]];
    case sc_00_ginterface::TT_MINIGAME:
    case sc_00_ginterface::TT_CUTSCENE:
    case sc_00_ginterface::TT_DEACTIVATE:
    case sc_00_ginterface::TT_CLICK:
    case sc_00_ginterface::TT_FIND:
    case sc_00_ginterface::TT_USE:
    case sc_00_ginterface::TT_NEAR_PLANE_MINI:
        for (int i = 0; i < t.obj_count; ++i)
            if (t.objs[i].obj != 0)
                return false;
        return true;
    default:
        return false;
    }
}

/// Close-ups that are closed when a mini-game ends in their place.
struct CloseUpPlace
{
    // Compared with the cur_loc, cur_room and cur_cam variables by closeCloseUpAfterGame.
    int loc, room, cam;
    const char* object;
};
// The six places all differ, so at most one entry matches the current camera.
const CloseUpPlace kCloseUpsAfterGame[] = {
    {1, 1, 8, "01_az_angar2"},         {3, 4, 5, "03_04_az_hall_sunduk"},   {4, 4, 5, "04_04_az_taynik_npz"},
    {6, 4, 7, "06_04_az_sunduk_03_npz"}, {4, 5, 11, "04_05_az_stol"},        {5, 6, 8, "05_06_az_seyf_door_npz"},
};
} // namespace

// ---------------------------------------------------------------------------
// Building threads

void sc_00_ginterface::threadAdd(int help_state)
{
    TQ_TRACE(" threadAdd(int help_state)");
    // A thread past kMaxThreads is refused with a logged error, and nothing is added.
    if (static_cast<int>(threads.size()) >= kMaxThreads)
    {
        Log::print("\nERROR: 00_ginterface: no room for thread %d", static_cast<int>(threads.size()));
        return;
    }
    _PLAY_THREAD t;
    // The id is the thread's position in threads. setThreadActiveForHelp, showTask and the
    // bonus_time lookup in taskCheckForComplete index threads by id, which holds as long as
    // threads are only appended, as here.
    t.id = static_cast<int>(threads.size());
    t.help_state = help_state;
    threads.push_back(t);
}

// Thread builders and task modifiers act on the most recently added thread. A thread's plan is
// therefore built by threadAdd followed by its threadName, threadRoom and taskAdd calls, before
// the next threadAdd. The builder name only labels the error.
sc_00_ginterface::_PLAY_THREAD* sc_00_ginterface::lastThread(const char* builder)
{
    TQ_TRACE(" lastThread(const char* builder)");
    if (threads.empty())
    {
        Log::print("\nERROR: 00_ginterface: %s() before the first thread", builder);
        return nullptr;
    }
    return &threads.back();
}

sc_00_ginterface::__TASK* sc_00_ginterface::lastTask(const char* modifier)
{
    TQ_TRACE(" lastTask(const char* modifier)");
    _PLAY_THREAD* thread = lastThread(modifier);
    if (!thread)
        return nullptr;
    if (thread->tasks.empty())
    {
        Log::print("\nERROR: 00_ginterface: %s() before the first task of thread %d", modifier, thread->id);
        return nullptr;
    }
    return &thread->tasks.back();
}

// pick_id is an index into the last task's objects, from 0 to obj_count - 1. Any other value is
// logged and the modifier does nothing.
sc_00_ginterface::__PICKED_OBJ* sc_00_ginterface::lastTaskObject(const char* modifier, int pick_id)
{
    TQ_TRACE(" lastTaskObject(const char* modifier, int pick_id)");
    __TASK* t = lastTask(modifier);
    if (!t)
        return nullptr;
    if (pick_id < 0 || pick_id >= t->obj_count)
    {
        Log::print("\nERROR: 00_ginterface: %s(): the task has no object %d", modifier, pick_id);
        return nullptr;
    }
    return &t->objs[pick_id];
}

void sc_00_ginterface::threadName(const char* name)
{
    TQ_TRACE(" threadName(const char* name)");
    // TT_HELP tasks match this name (taskAddHelpOn/Off). Several threads may share a name and are
    // then switched together.
    if (_PLAY_THREAD* t = lastThread("threadName"))
        t->name = name ? name : "";
}

void sc_00_ginterface::threadRoom(int room)
{
    TQ_TRACE(" threadRoom(int room)");
    // When cur_room equals this room, threadCheckForNextStep turns the thread's help on. A
    // negative room never does.
    if (_PLAY_THREAD* t = lastThread("threadRoom"))
        t->room = room;
}

void sc_00_ginterface::threadBonusTime(int time)
{
    TQ_TRACE(" threadBonusTime(int time)");
    // Passed as the last argument of invAddTask by this thread's find tasks and by showTask.
    if (_PLAY_THREAD* t = lastThread("threadBonusTime"))
        t->bonus_time = time;
}

// ---------------------------------------------------------------------------
// Building tasks

void sc_00_ginterface::taskInit(__TASK& t, int task_type, int param)
{
    TQ_TRACE(" taskInit(__TASK& t, int task_type, int param)");
    // The whole task goes back to __TASK's defaults, so the modifiers called after a builder
    // change only what they name.
    t = __TASK();
    t.type = task_type;
    t.param = param;
}

sc_00_ginterface::__TASK* sc_00_ginterface::newTask(const char* builder, int type, int param)
{
    TQ_TRACE(" newTask(const char* builder, int type, int param)");
    _PLAY_THREAD* thread = lastThread(builder);
    if (!thread)
        return nullptr;
    // Past kMaxTasks the caller gets nullptr after the log, and the taskAdd call that asked adds
    // nothing.
    if (thread->task_count() >= kMaxTasks)
    {
        Log::print("\nERROR: 00_ginterface: %s(): thread %d has no room for another task", builder, thread->id);
        return nullptr;
    }
    thread->tasks.emplace_back();
    __TASK& t = thread->tasks.back();
    taskInit(t, type, param);
    // Lets a task find its own thread later: the bonus_time lookup and bonusThread in
    // taskCheckForComplete, and the warning in taskStart.
    t.thread = thread->id;
    return &t;
}

sc_00_ginterface::__PICKED_OBJ* sc_00_ginterface::addObject(__TASK& t, const String& name, int room, int cam)
{
    TQ_TRACE(" addObject(__TASK& t, const String& name, int room, int cam)");
    // When the task is full, nullptr is returned after the log. taskAddPikedObj checks for it; the
    // other callers go on without the object.
    if (t.obj_count >= kMaxObjects)
    {
        Log::print("\nERROR: 00_ginterface: task has no room for object [%s]", name.c_str());
        return nullptr;
    }
    __PICKED_OBJ& o = t.objs[t.obj_count++];
    o.room = room;
    o.cam = cam;
    // obj and help_obj start as the same handle, and taskHelpObj can point the hint elsewhere.
    // help_value -1 makes the hint unconditional in taskNeedHelp until taskHelpCond sets a
    // condition.
    o.obj = o.help_obj = handleOf(name);
    o.help_param.clear();
    o.help_value = -1;
    return &o;
}

void sc_00_ginterface::__TASKAddObjEx(int task_type, int param, const String& base_name, int num, int* rooms,
                                      int* cams, int show_on__TASK_start, int num_texture_parts, int start_num)
{
    TQ_TRACE(" __TASKAddObjEx(int task_type, int param, const String &base_name, int num, int *rooms, int *cams, int "
             "show_on__TASK_start, int num_texture_parts, int start_num)");
    __TASK* t = newTask("__TASKAddObjEx", task_type, param);
    if (!t)
        return;
    // More names than kMaxObjects are cut to that count after the log. A negative count gives a
    // task with no objects, which taskIsAllPicked reports as all picked.
    if (num > kMaxObjects)
    {
        Log::print("\nERROR: 00_ginterface: a task takes %d objects at most, not %d of [%s]", kMaxObjects, num,
                   base_name.c_str());
        num = kMaxObjects;
    }
    // Some types read this task-level value rather than each object's: TT_CHANGE_ITEM takes the
    // new item id from it.
    t->show_on_start = show_on__TASK_start;
    t->obj_count = num < 0 ? 0 : num;
    t->num_texture_parts = num_texture_parts;
    for (int k = 0; k < t->obj_count; ++k)
    {
        __PICKED_OBJ& o = t->objs[k];
        String name = base_name;
        // A single name is used as given. Several names get an index from ScriptObject::indexedKey
        // that starts at start_num, so num 3 with start_num 1 gives base_name_ with the indexes 1,
        // 2 and 3.
        if (num > 1)
            name = ScriptObject::indexedKey(base_name + "_", k + start_num);
        // Looked up for the object and for its hint target alike.
        o.obj = handleOf(name);
        o.help_obj = handleOf(name);
        // Find tasks give the object a hint id taken from the item, unless the object already has
        // one (setHintFromTask).
        if (task_type == TT_FIND)
            setHintFromTask(*t, o);
        o.help_param.clear();
        o.help_value = -1;
        // The model is the same name without its first "az_". It is hidden together with a found
        // object, and after_use shows or hides it.
        o.model_obj = handleOf(modelName(name));
        o.show_on_start = show_on__TASK_start;
        // When rooms and cams are given, they must hold at least obj_count entries. With null
        // arrays, room and cam keep the values taskInit left.
        if (rooms)
            o.room = rooms[k];
        if (cams)
            o.cam = cams[k];
    }
}

void sc_00_ginterface::taskAddClick(OBJECT_HANDLE who, int room, int cam, int show_on__TASK_start)
{
    TQ_TRACE(" taskAddClick(OBJECT_HANDLE who, int room, int cam, int show_on__TASK_start)");
    // A click task carries no item id in param. taskClickItemId sets its inventory item
    // separately.
    __TASK* t = newTask("taskAddClick", TT_CLICK, -1);
    if (!t)
        return;
    __PICKED_OBJ& o = t->objs[t->obj_count++];
    o.room = room;
    o.cam = cam;
    o.obj = o.help_obj = who;
    o.help_param.clear();
    o.help_value = -1;
    t->show_on_start = show_on__TASK_start;
    // Applies the start flag to every object of the task just made, which is now the last task.
    taskShowOnTask(-1, show_on__TASK_start);
}

void sc_00_ginterface::taskAddClickEx(const String& base_name, int num, int* rooms, int* cams, int show_on__TASK_start)
{
    TQ_TRACE(" taskAddClickEx(const String& base_name, int num, int* rooms, int* cams, int show_on__TASK_start)");
    // num_texture_parts 2 makes completion swap the task picture's part 0 for part 1, and
    // start_num 1 starts the name index at 1.
    __TASKAddObjEx(TT_CLICK, -1, base_name, num, rooms, cams, show_on__TASK_start, 2, 1);
}

void sc_00_ginterface::taskAddFindObj1(int obj_id, const String& base_name, int room, int cam, int show_on__TASK_start)
{
    TQ_TRACE(" taskAddFindObj1(int obj_id, const String& base_name, int room, int cam, int show_on__TASK_start)");
    // The single room and cam are passed as one-element arrays, and num 1 keeps base_name
    // unchanged.
    taskAddFindObjEx(obj_id, base_name, 1, &room, &cam, show_on__TASK_start, 2);
}

void sc_00_ginterface::taskAddFindObjEx(int obj_id, const String& base_name, int num, int* rooms, int* cams,
                                        int show_on__TASK_start, int num_texture_parts)
{
    TQ_TRACE(" taskAddFindObjEx(int obj_id, const String& base_name, int num, int* rooms, int* cams, int "
             "show_on__TASK_start, int num_texture_parts)");
    __TASKAddObjEx(TT_FIND, obj_id, base_name, num, rooms, cams, show_on__TASK_start, num_texture_parts, 1);
}

void sc_00_ginterface::taskAddFindObjExSn(int obj_id, const String& base_name, int num, int* rooms, int* cams,
                                          int show_on__TASK_start, int start_num, int num_texture_parts)
{
    TQ_TRACE(" taskAddFindObjExSn(int obj_id, const String& base_name, int num, int* rooms, int* cams, int "
             "show_on__TASK_start, int start_num, int num_texture_parts)");
    // Works like taskAddFindObjEx, except that the name index begins at start_num instead of 1:
    // start_num 4 with num 2 gives the indexes 4 and 5.
    __TASKAddObjEx(TT_FIND, obj_id, base_name, num, rooms, cams, show_on__TASK_start, num_texture_parts, start_num);
}

void sc_00_ginterface::taskAddUseObj1(int obj_id, const String& who, int room, int cam, int show_on__TASK_start)
{
    TQ_TRACE(" taskAddUseObj1(int obj_id, const String& who, int room, int cam, int show_on__TASK_start)");
    taskAddUseObjEx(obj_id, who, 1, &room, &cam, show_on__TASK_start, 2);
}

void sc_00_ginterface::taskAddUseObjEx(int obj_id, const String& base_name, int num, int* rooms, int* cams,
                                       int show_on__TASK_start, int num_texture_parts)
{
    TQ_TRACE(" taskAddUseObjEx(int obj_id, const String& base_name, int num, int* rooms, int* cams, int "
             "show_on__TASK_start, int num_texture_parts)");
    __TASKAddObjEx(TT_USE, obj_id, base_name, num, rooms, cams, show_on__TASK_start, num_texture_parts, 1);
}

void sc_00_ginterface::taskAddVisibleObj1(const String& who, int show)
{
    TQ_TRACE(" taskAddVisibleObj1(const String& who, int show)");
    taskAddVisibleObjEx(who, 1, show);
}

void sc_00_ginterface::taskAddVisibleObjEx(const String& base_name, int num, int show_on__TASK_start)
{
    TQ_TRACE(" taskAddVisibleObjEx(const String& base_name, int num, int show_on__TASK_start)");
    // Visibility tasks carry no rooms, cams or picture. show_on_start is what each object's
    // visibility is set to when the task starts, and the task completes on its first check.
    __TASKAddObjEx(TT_VISIBLE, 0, base_name, num, nullptr, nullptr, show_on__TASK_start, 0, 1);
}

void sc_00_ginterface::taskAddPickObj(const String& obj)
{
    TQ_TRACE(" taskAddPickObj(const String& obj)");
    // The handle to click is kept in param as an int. The task's single object has an empty name
    // and so handle 0. taskStart turns param back into a handle.
    __TASKAddObjEx(TT_PICK, static_cast<int>(handleOf(obj)), "", 1, nullptr, nullptr, 0, 0, 1);
}

void sc_00_ginterface::taskAddHideTask(int task)
{
    TQ_TRACE(" taskAddHideTask(int task)");
    // The one empty-named object only satisfies __TASKAddObjEx. Hide, show and change tasks act on
    // param alone.
    __TASKAddObjEx(TT_HIDE_TASK, task, "", 1, nullptr, nullptr, 0, 0, 1);
}

void sc_00_ginterface::taskAddShowTask(int task)
{
    TQ_TRACE(" taskAddShowTask(int task)");
    __TASKAddObjEx(TT_SHOW_TASK, task, "", 1, nullptr, nullptr, 0, 0, 1);
}

void sc_00_ginterface::taskAddChangeItem(int old_task, int new_task)
{
    TQ_TRACE(" taskAddChangeItem(int old_task, int new_task)");
    // The new id rides in the task's second parameter.
    __TASKAddObjEx(TT_CHANGE_ITEM, old_task, "", 1, nullptr, nullptr, new_task, 0, 1);
}

void sc_00_ginterface::taskAddDialog(int dialog_id)
{
    TQ_TRACE(" taskAddDialog(int dialog_id)");
    // Dialog tasks have no objects. They complete only when 02_dialogs answers with the dialog id
    // as its code.
    newTask("taskAddDialog", TT_DIALOG, dialog_id);
}

void sc_00_ginterface::taskAddMiniGame(const String& name, int notify_prm)
{
    TQ_TRACE(" taskAddMiniGame(const String& name, int notify_prm)");
    // notify_prm is the code sent to the game object at start, and any nonzero answer from that
    // object completes the task.
    if (__TASK* t = newTask("taskAddMiniGame", TT_MINIGAME, notify_prm))
        addObject(*t, name);
}

void sc_00_ginterface::taskAddNotify2(const char* name, int notify_prm, int skip)
{
    TQ_TRACE(" taskAddNotify2(const char* name, int notify_prm, int skip)");
    if (__TASK* t = newTask("taskAddNotify", TT_NOTIFY, notify_prm))
    {
        addObject(*t, name ? name : "");
        // With skip nonzero, the message goes out with no sender and the task completes on its
        // first check. With skip 0, this object is the sender and the thread waits for that
        // object's answer.
        t->show_on_start = skip;
    }
}

void sc_00_ginterface::taskAddNotify(const String& name, int notify_prm, int skip)
{
    TQ_TRACE(" taskAddNotify(const String& name, int notify_prm, int skip)");
    taskAddNotify2(name.c_str(), notify_prm, skip);
}

void sc_00_ginterface::taskAddAutoSave()
{
    TQ_TRACE(" taskAddAutoSave()");
    // A fire-and-forget notify (skip 1): the thread does not wait for the receiver to answer.
    taskAddNotify("interface", InterfaceCode::kSave, 1);
}

void sc_00_ginterface::taskAddMakeScreenShot()
{
    TQ_TRACE(" taskAddMakeScreenShot()");
    taskAddNotify("journal", JournalCode::kTakeShot, 1);
}

void sc_00_ginterface::taskAddTaskToJournal(int str)
{
    TQ_TRACE(" taskAddTaskToJournal(int str)");
    // The journal code is kAddTask offset by the string number, so each string has its own code.
    taskAddNotify("journal", JournalCode::kAddTask + str, 1);
}

void sc_00_ginterface::taskAddStopCutSceneSound()
{
    TQ_TRACE(" taskAddStopCutSceneSound()");
    taskAddNotify("00_movies", MoviesCode::kStopAll, 1);
}

void sc_00_ginterface::taskAddDeactivate(const String& name, int msg)
{
    TQ_TRACE(" taskAddDeactivate(const String& name, int msg)");
    // msg goes to deactivateWhile together with the object when the task starts. The task
    // completes on any message whose sender is that object.
    if (__TASK* t = newTask("taskAddDeactivate", TT_DEACTIVATE, msg))
    {
        addObject(*t, name);
        t->show_on_start = 0;
    }
}

void sc_00_ginterface::taskAddCutScene2(const char* name, int notify_prm, int show_interface_after, int no_skip)
{
    TQ_TRACE(" taskAddCutScene2(const char* name, int notify_prm, int show_interface_after, int no_skip)");
    if (__TASK* t = newTask("taskAddCutScene", TT_CUTSCENE, notify_prm))
    {
        addObject(*t, name ? name : "");
        // show_interface_after 1 lets taskEnd bring the interface back. no_skip 1 keeps the skip
        // button hidden.
        t->show_interface_after = show_interface_after;
        t->no_skip = no_skip;
    }
}

void sc_00_ginterface::taskAddCutScene(const String& name, int notify_prm, int show_interface_after)
{
    TQ_TRACE(" taskAddCutScene(const String& name, int notify_prm, int show_interface_after)");
    taskAddCutScene2(name.c_str(), notify_prm, show_interface_after, 0);
}

void sc_00_ginterface::taskAddCutScene3(const char* name, int notify_prm, int fade_status, int show_interface_after)
{
    TQ_TRACE(" taskAddCutScene3(const char* name, int notify_prm, int fade_status, int show_interface_after)");
    // fade_status works as two flags: 1 is a fade only, 2 an ending only, 3 both, and 0 neither.
    // Values out of range are logged and replaced by CUTSCENE_FADE_NO.
    if (fade_status < 0 || fade_status > 3)
    {
        Log::print("!!! WARNING: 00_ginterface.sc: taskAddCutScene3(): unknown fade_status: %d", fade_status);
        fade_status = CUTSCENE_FADE_NO;
    }
    const bool fade = fade_status == 1 || fade_status == 3;
    const bool ending = fade_status == 2 || fade_status == 3;
    // The fade-to-black notify waits for 00_loader to answer (skip 0). The fade-back notify is
    // therefore sent only after the loader has answered the first.
    if (fade)
    {
        taskAddNotify2("00_loader", LoaderCode::kFadeToBlack, 0);
        taskAddNotify2("00_loader", LoaderCode::kFadeBack, 1);
    }
    // The cut scene task itself never restores the interface, and its skip button shows only when
    // an ending follows. With fade_status 3 the thread gets: fade to black, fade back, the cut
    // scene, the ending's fade pair, dialog stop, scene clear, and last a TT_SHOW_INTERFACE task
    // if asked for.
    taskAddCutScene2(name, notify_prm, 0, ending ? 0 : 1);
    if (ending)
        taskAddCutSceneEnding(name);
    if (show_interface_after)
        taskAddShowInterface();
}

void sc_00_ginterface::taskAddFade(int is_slow_fadeout)
{
    TQ_TRACE(" taskAddFade(int is_slow_fadeout)");
    taskAddNotify2("00_loader", LoaderCode::kFadeToBlack, 0);
    // The first notify waits for the loader; the second picks the slow or the normal fade back.
    taskAddNotify2("00_loader", is_slow_fadeout ? LoaderCode::kFadeBackSlow : LoaderCode::kFadeBack, 1);
}

void sc_00_ginterface::taskAddCutSceneEnding0(const char* scene_name, int is_slow_fadeout)
{
    TQ_TRACE(" taskAddCutSceneEnding0(const char* scene_name, int is_slow_fadeout)");
    taskAddFade(is_slow_fadeout);
    // After the fade pair, running dialogs are stopped and the scene object is told to clear, both
    // without waiting for an answer.
    taskAddNotify2("02_dialogs", DialogCode::kStop, 1);
    taskAddNotify2(scene_name, SceneCode::kClear, 1);
}

void sc_00_ginterface::taskAddCutSceneEnding(const char* scene_name)
{
    TQ_TRACE(" taskAddCutSceneEnding(const char* scene_name)");
    taskAddCutSceneEnding0(scene_name, 0);
}

void sc_00_ginterface::taskAddCutSceneEndingSlow(const char* scene_name)
{
    TQ_TRACE(" taskAddCutSceneEndingSlow(const char* scene_name)");
    taskAddCutSceneEnding0(scene_name, 1);
}

void sc_00_ginterface::taskAddNearPlaneMini(const String& name, int room, int cam, int show)
{
    TQ_TRACE(" taskAddNearPlaneMini(const String& name, int room, int cam, int show)");
    // The same code is sent at start when show is set, and it is the answer that completes the
    // task.
    if (__TASK* t = newTask("taskAddNearPlaneMini", TT_NEAR_PLANE_MINI, 111))
    {
        addObject(*t, name, room, cam);
        t->show_on_start = show;
    }
}

void sc_00_ginterface::taskAddSetParam(const String& var, int value)
{
    TQ_TRACE(" taskAddSetParam(const String& var, int value)");
    // The variable is set when the task starts, and the task completes on its first check.
    if (__TASK* t = newTask("taskAddSetParam", TT_SET_PARAM, value))
        t->str = var;
}

void sc_00_ginterface::taskAddGetParam(const String& var, int value)
{
    TQ_TRACE(" taskAddGetParam(const String& var, int value)");
    // Completes only when the variable equals value. Until then the thread tests it again each
    // time it is checked, so the thread waits rather than fails.
    if (__TASK* t = newTask("taskAddGetParam", TT_GET_PARAM, value))
        t->str = var;
}

void sc_00_ginterface::taskAddHelpOn(const String& thread)
{
    TQ_TRACE(" taskAddHelpOn(const String& thread)");
    // When the task starts, param 1 or 0 is written to active_for_help of every thread with this
    // name.
    if (__TASK* t = newTask("taskAddHelpOn", TT_HELP, 1))
        t->str = thread;
}

void sc_00_ginterface::taskAddHelpOff(const String& thread)
{
    TQ_TRACE(" taskAddHelpOff(const String& thread)");
    if (__TASK* t = newTask("taskAddHelpOff", TT_HELP, 0))
        t->str = thread;
}

void sc_00_ginterface::taskAddWaitBonus(int item_id)
{
    TQ_TRACE(" taskAddWaitBonus(int item_id)");
    // item_id is compared with bonusItemId and with its bonus_picked_ variable at start and on
    // each check.
    newTask("taskAddWaitBonus", TT_WAIT_BONUS, item_id);
}

void sc_00_ginterface::taskAddShowInterface()
{
    TQ_TRACE(" taskAddShowInterface()");
    // Shows the interface using the task's show_interface_obj, which taskSetShowInterfaceNpzObj
    // can set straight after this call.
    newTask("taskAddShowInterface", TT_SHOW_INTERFACE, 1);
}

void sc_00_ginterface::taskAddPikedObj(const String& base_name, int room, int cam, int show_on__TASK_start,
                                       int set_hint_from_task)
{
    TQ_TRACE(" taskAddPikedObj(const String& base_name, int room, int cam, int show_on__TASK_start, int "
             "set_hint_from_task)");
    // Adds an object to the last task instead of creating a task, so it extends a task made by
    // another builder.
    __TASK* t = lastTask("taskAddPikedObj");
    if (!t)
        return;
    __PICKED_OBJ* o = addObject(*t, base_name, room, cam);
    if (!o)
        return;
    // Unlike __TASKAddObjEx, which does this only for find tasks, the hint is stamped only on
    // request but for any task type.
    if (set_hint_from_task)
        setHintFromTask(*t, *o);
    o->model_obj = handleOf(modelName(base_name));
    o->show_on_start = show_on__TASK_start;
}

// ---------------------------------------------------------------------------
// Modifiers of the last task

void sc_00_ginterface::taskShowOnTask(int pick_id, int show_on_start__TASK)
{
    TQ_TRACE(" taskShowOnTask(int pick_id, int show_on_start__TASK)");
    __TASK* t = lastTask("taskShowOnTask");
    if (!t)
        return;
    // -1 means every object of the last task. Any other index goes through the range check in
    // lastTaskObject.
    if (pick_id == -1)
    {
        for (int i = 0; i < t->obj_count; ++i)
            t->objs[i].show_on_start = show_on_start__TASK;
    }
    else if (__PICKED_OBJ* o = lastTaskObject("taskShowOnTask", pick_id))
        o->show_on_start = show_on_start__TASK;
}

void sc_00_ginterface::taskHelpCond(int pick_id, const String& param, int value)
{
    TQ_TRACE(" taskHelpCond(int pick_id, const String& param, int value)");
    if (__PICKED_OBJ* o = lastTaskObject("taskHelpCond", pick_id))
    {
        // The hint for this object is offered only while getVarI(param) equals value.
        o->help_param = param;
        o->help_value = value;
    }
}

void sc_00_ginterface::taskHelpObj(int pick_id, const String& s)
{
    TQ_TRACE(" taskHelpObj(int pick_id, const String& s)");
    // The hint target may differ from the object to click. A name that does not resolve gives 0.
    if (__PICKED_OBJ* o = lastTaskObject("taskHelpObj", pick_id))
        o->help_obj = handleOf(s);
}

void sc_00_ginterface::taskSetHideAfterUse(int picked_id, int hide_obj_after_use)
{
    TQ_TRACE(" taskSetHideAfterUse(int picked_id, int hide_obj_after_use)");
    // after_use is read on completion: 1 hides model_obj, 2 shows it, and kAfterUseOpen sends it
    // PropCode::kOpen (click tasks only). The value is stored as passed.
    if (__PICKED_OBJ* o = lastTaskObject("taskSetHideAfterUse", picked_id))
        o->after_use = hide_obj_after_use;
}

void sc_00_ginterface::taskSetShowAfterUse(int picked_id, int show_obj_after_use, OBJECT_HANDLE obj)
{
    TQ_TRACE(" taskSetShowAfterUse(int picked_id, int show_obj_after_use, OBJECT_HANDLE obj)");
    if (__PICKED_OBJ* o = lastTaskObject("taskSetShowAfterUse", picked_id))
    {
        // A zero flag leaves after_use as it was, and a zero handle keeps the model taken from the
        // name.
        if (show_obj_after_use)
            o->after_use = 2;
        if (obj != 0)
            o->model_obj = obj;
    }
}

void sc_00_ginterface::taskSetMsgAfterUse(int picked_id, OBJECT_HANDLE obj)
{
    TQ_TRACE(" taskSetMsgAfterUse(int picked_id, OBJECT_HANDLE obj)");
    if (__PICKED_OBJ* o = lastTaskObject("taskSetMsgAfterUse", picked_id))
    {
        o->after_use = kAfterUseOpen;
        if (obj != 0)
            o->model_obj = obj;
    }
}

void sc_00_ginterface::taskSetAnimAfterUse(int picked_id, int anim_obj_after_use, int msg_obj_after_use)
{
    TQ_TRACE(" taskSetAnimAfterUse(int picked_id, int anim_obj_after_use, int msg_obj_after_use)");
    if (__PICKED_OBJ* o = lastTaskObject("taskSetAnimAfterUse", picked_id))
    {
        // The int is turned into a handle. When a use succeeds, msg_obj_after_use is sent to that
        // object if it is not 0.
        o->anim_obj_after_use = static_cast<OBJECT_HANDLE>(anim_obj_after_use);
        o->msg_obj_after_use = msg_obj_after_use;
    }
}

void sc_00_ginterface::taskNoHideInterfaceBefore()
{
    TQ_TRACE(" taskNoHideInterfaceBefore()");
    // Cut scenes then keep the menus and clear interfaceActive instead. taskEnd sets
    // interfaceActive back only when show_interface_after is 1.
    if (__TASK* t = lastTask("taskNoHideInterfaceBefore"))
        t->hide_interface_before = 0;
}

void sc_00_ginterface::taskNoHideItem()
{
    TQ_TRACE(" taskNoHideItem()");
    // A finished use task then leaves its item in the inventory instead of flying it off and
    // removing it.
    if (__TASK* t = lastTask("taskNoHideItem"))
        t->no_hide_item = 1;
}

void sc_00_ginterface::taskNoHideUsed()
{
    TQ_TRACE(" taskNoHideUsed()");
    // Clicked or used objects then stay visible. Use tasks also record a state named after the
    // item, which loadTask reads in place of "used", and a wrong item then brings no dialog line.
    if (__TASK* t = lastTask("taskNoHideUsed"))
        t->no_hide_used = 1;
}

void sc_00_ginterface::taskNoParticles()
{
    TQ_TRACE(" taskNoParticles()");
    // Found objects then send no picture flying to the slot, so the counter changes after 0.5
    // alone.
    if (__TASK* t = lastTask("taskNoParticles"))
        t->particles = 0;
}

void sc_00_ginterface::taskSetStartWithoutImage(int start_pick_without_image)
{
    TQ_TRACE(" taskSetStartWithoutImage(int start_pick_without_image)");
    // Find tasks then add their item to the inventory on the first pick rather than at start. Use
    // tasks then no longer show the item when clicked with an empty hand.
    if (__TASK* t = lastTask("taskSetStartWithoutImage"))
        t->start_pick_without_image = start_pick_without_image;
}

void sc_00_ginterface::taskSetShowInterfaceNpzObj(const char* obj)
{
    TQ_TRACE(" taskSetShowInterfaceNpzObj(const char* obj)");
    // A null name becomes empty and so gives handle 0.
    if (__TASK* t = lastTask("taskSetShowInterfaceNpzObj"))
        t->show_interface_obj = handleOf(obj ? obj : "");
}

void sc_00_ginterface::taskClickItemId(int id)
{
    TQ_TRACE(" taskClickItemId(int id)");
    // The item whose slot counter a click task updates. With -1, no inventory task is added when
    // the task starts.
    if (__TASK* t = lastTask("taskClickItemId"))
        t->item = id;
}

void sc_00_ginterface::taskUseItemId(int id)
{
    TQ_TRACE(" taskUseItemId(int id)");
    __TASK* t = lastTask("taskUseItemId");
    if (!t)
        return;
    // Click tasks accept an empty hand plus up to kMaxUseItems listed items. Further ids are
    // logged and dropped.
    if (t->use_item_count >= kMaxUseItems)
    {
        Log::print("\nERROR: 00_ginterface: taskUseItemId(%d): the task takes %d items at most", id, kMaxUseItems);
        return;
    }
    t->use_items[t->use_item_count++] = id;
}

// ---------------------------------------------------------------------------
// Running

void sc_00_ginterface::setThreadActiveForHelp(int t, int state)
{
    TQ_TRACE(" setThreadActiveForHelp(int t, int state)");
    // Out-of-range indexes are ignored. The index serves as the id because threadAdd gives each
    // thread its position. The value is saved so that loadTask restores it.
    if (t < 0 || t >= static_cast<int>(threads.size()))
        return;
    threads[t].active_for_help = state;
    setVarI(threadKey(threads[t].id, "_active_for_help"), state);
}

void sc_00_ginterface::incTask(_PLAY_THREAD& t)
{
    TQ_TRACE(" incTask(_PLAY_THREAD &t)");
    // Saved after every step, so a save made at any moment resumes at the current task.
    ++t.cur_task;
    setVarI(threadKey(t.id, "_cur__TASK"), t.cur_task);
}

void sc_00_ginterface::threadStart(_PLAY_THREAD& t)
{
    TQ_TRACE(" threadStart(_PLAY_THREAD& t)");
    // A thread starts only while cur_task is negative. Starting it again only logs.
    if (t.cur_task >= 0)
    {
        const int type = t.cur_task < t.task_count() ? t.tasks[t.cur_task].type : 0;
        Log::print("\n\n* * * You've already trying to start thread!!! (type: %d) @%d (thread %d) started!", type,
                   t.cur_task, t.id);
        return;
    }
    const bool restoring = getConfigI("load_from_save") != 0;
    if (restoring)
        loadTask(t);
    else
    {
        // A new game advances cur_task by one from its not-started value and saves it. Help stays
        // off until the player enters the thread's room or a TT_HELP task turns it on.
        incTask(t);
        setThreadActiveForHelp(t.id, 0);
    }
    // A finished or empty thread has no task to start.
    if (t.cur_task >= t.task_count())
        return;
    // After loadTask this runs the current task's start actions again. Click and find tasks skip
    // the objects marked done.
    taskStart(t.tasks[t.cur_task]);
    // A continued game checks its threads once the saved visibility is back
    // (gameStart), so that what the tasks they reach show stays shown.
    if (!restoring)
        threadCheckForNextStep(t, 0, 0, mouseGetLastId());
    // Only a log line. The thread may by now have moved past several tasks.
    if (t.cur_task < t.task_count())
        Log::print("\n\n* * * Task (type: %d) @%d (thread %d) started!", t.tasks[t.cur_task].type, t.cur_task, t.id);
}

void sc_00_ginterface::loadTask(_PLAY_THREAD& t)
{
    TQ_TRACE(" loadTask(_PLAY_THREAD &t)");
    t.cur_task = getVarI(threadKey(t.id, "_cur__TASK"));
    t.active_for_help = getVarI(threadKey(t.id, "_active_for_help"));
    // task_count itself is accepted, since it marks a finished thread.
    if (t.cur_task < 0 || t.cur_task > t.task_count())
    {
        // A damaged position: the thread starts again.
        Log::print("\nWARNING: 00_ginterface: thread %d saved at task %d of %d; it starts again", t.id, t.cur_task,
                   t.task_count());
        t.cur_task = 0;
    }
    if (t.cur_task >= t.task_count())
        return;
    __TASK& task = t.tasks[t.cur_task];
    // Each object's done flag is rebuilt from its saved state. For example, a find task with
    // num_texture_parts 4 whose objects 0 and 2 were picked gets parts 1 and 3 back.
    for (int n = 0; n < task.obj_count; ++n)
    {
        __PICKED_OBJ& o = task.objs[n];
        int done = 0;
        if (task.type == TT_CLICK)
            done = getObjStateI(o.obj, "clicked");
        else if (task.type == TT_FIND)
            done = getObjStateI(o.obj, "picked");
        else if (task.type == TT_USE)
            done = task.no_hide_used ? getObjStateI(o.obj, "task" + threeDigits(task.param) + "used")
                                     : getObjStateI(o.obj, "used");
        if (!done)
            continue;
        o.done = 1;
        // A picture assembled from parts shows the parts already found.
        if ((task.type == TT_CLICK || task.type == TT_FIND) && task.num_texture_parts > 2)
            invAddTaskPart(task.param, n + 1);
    }
}

int sc_00_ginterface::threadCheckForNextStep(_PLAY_THREAD& t, int param, OBJECT_HANDLE who, int lastId)
{
    TQ_TRACE(" threadCheckForNextStep(_PLAY_THREAD& t, int param, OBJECT_HANDLE who, int lastId)");
    // Help is switched on whenever the thread is checked while the player is in its room, even if
    // the task does not complete.
    if (t.room >= 0 && getVarI("cur_room") == t.room)
        setThreadActiveForHelp(t.id, 1);
    if (t.cur_task < 0 || t.cur_task >= t.task_count())
        return 0;
    __TASK& task = t.tasks[t.cur_task];
    if (!taskCheckForComplete(task, param, who, lastId))
        return 0;
    Log::print("\n\n* * * * * *Task (type: %d) @%d (thread %d) complete!", task.type, t.cur_task, t.id);
    // threadNext starts the next task and checks it at once, so a run of tasks that need no answer
    // completes inside this one call. The return of 1 tells the caller that this thread moved.
    threadNext(t, lastId);
    return 1;
}

void sc_00_ginterface::threadNext(_PLAY_THREAD& t, int lastId)
{
    TQ_TRACE(" threadNext(_PLAY_THREAD& t, int lastId)");
    if (t.cur_task < 0 || t.cur_task >= t.task_count())
        return;
    // The finished task ends before the counter moves, so its cleanup runs before the next task's
    // start actions.
    taskEnd(t.tasks[t.cur_task]);
    incTask(t);
    if (t.cur_task < t.task_count())
    {
        taskStart(t.tasks[t.cur_task]);
        // Checked with no message (param 0, who 0): only tasks that complete without an answer
        // move on, recursing back into threadNext.
        threadCheckForNextStep(t, 0, 0, lastId);
    }
}

int sc_00_ginterface::taskIsAllPicked(const __TASK& t) const
{
    TQ_TRACE(" taskIsAllPicked(const __TASK& t)");
    int done = 0;
    // A task with no objects counts as all picked.
    for (int i = 0; i < t.obj_count; ++i)
        done += t.objs[i].done ? 1 : 0;
    return done == t.obj_count ? 1 : 0;
}

int sc_00_ginterface::conditionCheck(const __MSN_CONDITION& c) const
{
    TQ_TRACE(" conditionCheck(const __MSN_CONDITION& c)");
    // cond 1 requires the variable to equal val, and cond 0 requires it to differ. For example,
    // with the variable at 3 and val 3, equal is 1, so cond 1 passes and cond 0 fails. Any other
    // cond never passes.
    const int equal = getVarI(c.param) == c.val ? 1 : 0;
    return equal == c.cond ? 1 : 0;
}

int sc_00_ginterface::taskCheckConditions(const __TASK& t, int picked_id) const
{
    TQ_TRACE(" taskCheckConditions(const __TASK& t, int picked_id)");
    // picked_id must be a valid object index; the callers loop over obj_count.
    const __PICKED_OBJ& o = t.objs[picked_id];
    // Every condition must hold, and the count is capped at kMaxConditions.
    for (int i = 0; i < o.cond_count && i < kMaxConditions; ++i)
        if (!conditionCheck(o.conds[i]))
            return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// What each kind of task does

void sc_00_ginterface::taskStart(__TASK& t)
{
    TQ_TRACE(" taskStart(__TASK& t)");
    // state 1 marks a started task; taskEnd sets 100.
    t.state = 1;
    forgetDroppedItem();
    // A misspelt or missing object must show: the task waits, as its thread
    // does, and says so once when it starts.
    if (answererMissing(t))
    {
        // Nothing modal starts for it either: the player goes on with the
        // other threads.
        Log::print("\nWARNING: 00_ginterface: task (type: %d) of thread %d waits for an object that is missing; "
                   "the thread stops here",
                   t.type, t.thread);
        // The task keeps its start state and its thread stays on it, so later tasks of this thread
        // do not start.
        return;
    }
    switch (t.type)
    {
    case TT_CLICK:
        // A task started again after "Continue" holds the objects that the
        // save marked done (loadTask): they keep their state and stay as the
        // save left them, or the task could never be finished.
        for (int i = 0; i < t.obj_count; ++i)
        {
            if (t.objs[i].done)
                continue;
            if (t.objs[i].show_on_start)
                setVisible(t.objs[i].obj, true);
            // Resetting clicked is why done objects are skipped: loadTask read this state to mark
            // them.
            setObjStateI(t.objs[i].obj, "clicked", 0);
        }
        if (t.item != -1)
            invAddTask(t.item, t.obj_count, 0, t.obj_count, 0);
        break;
    case TT_FIND:
        // Without start_pick_without_image the item appears at start with a counter of obj_count.
        // With it, the item appears on the first pick.
        if (t.start_pick_without_image == 0)
            invAddTask(t.param, t.obj_count, 0, t.obj_count, 0);
        for (int i = 0; i < t.obj_count; ++i)
            if (t.objs[i].show_on_start && !t.objs[i].done)
            {
                setVisible(t.objs[i].obj, true);
                sendNotify(t.objs[i].obj, 0, SideZoneCode::kOpen); // a side zone opens, others ignore it
            }
        break;
    case TT_USE:
        for (int i = 0; i < t.obj_count; ++i)
            if (t.objs[i].show_on_start && !t.objs[i].done)
            {
                setVisible(t.objs[i].obj, true);
                sendNotify(t.objs[i].obj, 0, SideZoneCode::kOpen); // a side zone opens, others ignore it
            }
        if (t.item != -1)
            invAddTask(t.item, t.obj_count, 0, t.obj_count, 0);
        break;
    case TT_DIALOG:
        // Inventory and menu 1 stay off until taskEnd. deactivateWhile receives 02_dialogs and the
        // dialog id.
        invDisable(1);
        menuHide(1, 0);
        deactivateWhile(CVirtualScript::findObjectHandle("02_dialogs"), t.param, 1);
        tutorialClose();
        break;
    case TT_MINIGAME:
        invDisable(1);
        playMode = 2;
        idleTime = 0.0f;
        menuHide(3, 0);
        menuHide(1, 0);
        setBackButtonVisible(3);
        setSkipButtonVisible(1);
        skipCharge = 0.0f;
        switchHelp(1);
        // An open close-up is left before the game starts. closeCloseUpAfterGame may open one
        // again when the game ends.
        if (nearPlaneObj != 0)
            sendNotify(nearPlaneObj, getOwner(), NearPlaneCode::kLeave);
        setNearPlaneObj(0);
        // Each game object gets param with this object as the sender, so its answer comes back as
        // a notification that completes the task.
        for (int i = 0; i < t.obj_count; ++i)
            sendNotify(t.objs[i].obj, getOwner(), t.param);
        break;
    case TT_CUTSCENE:
        // The game is saved through interface before each cut scene.
        sendNotifyByName("interface", InterfaceCode::kSave, 0);
        playMode = 3;
        // hide_interface_before is 1 unless taskNoHideInterfaceBefore set it to 0, in which case
        // only interfaceActive is cleared.
        if (t.hide_interface_before == 1)
        {
            menuHide(3, 0);
            menuHide(0, 0);
            menuHide(1, 0);
        }
        else
            interfaceActive = 0;
        if (t.no_skip == 0)
            setSkipButtonVisible(1);
        skipCharge = 1.0f;
        invDisable(1);
        setCursorMode(-1);
        // With several objects, cutSceneObject and cutSceneCode keep the last object's values.
        for (int i = 0; i < t.obj_count; ++i)
        {
            sendNotify(t.objs[i].obj, getOwner(), t.param);
            cutSceneObject = t.objs[i].obj;
            cutSceneCode = t.param;
        }
        break;
    case TT_NOTIFY:
        for (int i = 0; i < t.obj_count; ++i)
        {
            // With the skip flag the message goes out with no sender, and nothing waits for it.
            if (t.show_on_start != 0)
            {
                sendNotify(t.objs[i].obj, 0, t.param);
                continue;
            }
            sendNotify(t.objs[i].obj, getOwner(), t.param);
            // Waiting on 00_loader switches playMode to 4 and sets loader_notify until the loader
            // answers; taskCheckForComplete undoes both.
            if (ScriptObject::nodeName(t.objs[i].obj) == "00_loader")
            {
                playMode = 4;
                setConfigI("loader_notify", 1);
            }
        }
        break;
    case TT_NEAR_PLANE_MINI:
        if (t.show_on_start)
            for (int i = 0; i < t.obj_count; ++i)
                sendNotify(t.objs[i].obj, getOwner(), t.param);
        break;
    case TT_DEACTIVATE:
        // A task with no objects passes handle 0.
        deactivateWhile(t.obj_count > 0 ? t.objs[0].obj : 0, t.param, 1);
        break;
    case TT_WAIT_BONUS:
        // The player is asked only when this item is the current bonus and it has not been picked.
        if (getVarI("bonus_picked_" + threeDigits(t.param)) == 0 && bonusItemId == t.param)
            deactivateWhile(CVirtualScript::findObjectHandle("interface"), InterfaceCode::kAskBonus, 2);
        break;
    case TT_HELP:
        // Every thread with a matching name is switched, this task's own thread included.
        for (const _PLAY_THREAD& thread : threads)
            if (thread.name == t.str)
                setThreadActiveForHelp(thread.id, t.param);
        break;
    case TT_SET_PARAM:
        setVarI(t.str, t.param);
        break;
    case TT_VISIBLE:
        for (int i = 0; i < t.obj_count; ++i)
            setVisible(t.objs[i].obj, t.objs[i].show_on_start != 0);
        break;
    case TT_HIDE_TASK:
        invRemoveTask(t.param);
        break;
    case TT_PICK:
        // As if the object had been clicked with nothing held.
        itemDetachFromMouse2(0);
        lastItemId = 0;
        // param holds the handle that taskAddPickObj stored as an int.
        gameOnNotify(GameCode::kClicked, static_cast<OBJECT_HANDLE>(t.param));
        break;
    case TT_SHOW_TASK:
        showTask(t);
        break;
    case TT_CHANGE_ITEM:
        // show_on_start carries the new item id here.
        changeItem(t.param, t.show_on_start);
        break;
    case TT_SHOW_INTERFACE:
        menuShowAll(t.show_interface_obj);
        break;
    default:
        break;
    }
}

void sc_00_ginterface::taskUpdateSlots(const __TASK& t, int item, float time, bool resetCounter)
{
    TQ_TRACE(" taskUpdateSlots(const __TASK& t, int item, float time, bool resetCounter)");
    int done = 0;
    for (int i = 0; i < t.obj_count; ++i)
        done += t.objs[i].done ? 1 : 0;
    for (int s = 0; s < kSlots; ++s)
    {
        // Every used slot holding the item is updated.
        if (!slots[s].used || slots[s].id != item)
            continue;
        // With 3 objects and 1 done, the counter shows 2. When all are done, the slot is marked
        // ready, optionally set to 0 over the given time, and its counter is hidden.
        if (done == t.obj_count)
        {
            setVarI(slotKey(s, "_ready_to_use"), 1);
            if (resetCounter)
                counterSetCount(s, 0, time);
            counterHide(s);
        }
        else
            counterSetCount(s, t.obj_count - done, time);
    }
}

int sc_00_ginterface::taskCheckForComplete(__TASK& t, int param, OBJECT_HANDLE who, int lastId)
{
    TQ_TRACE(" taskCheckForComplete(__TASK& t, int param, OBJECT_HANDLE who, int lastId)");
    auto isObject = [&t](OBJECT_HANDLE h) {
        for (int i = 0; i < t.obj_count; ++i)
            if (t.objs[i].obj == h)
                return true;
        return false;
    };
    switch (t.type)
    {
    case TT_CLICK:
    {
        // An empty hand (lastId 0) is accepted; otherwise the held item must be one of use_items.
        // With use_items {7}, holding 7 is accepted and holding 5 is not.
        bool itemAccepted = lastId == 0;
        for (int i = 0; i < t.use_item_count && !itemAccepted; ++i)
            itemAccepted = t.use_items[i] == lastId;
        if (param != GameCode::kClicked || who == 0 || !itemAccepted)
            return 0;
        for (int i = 0; i < t.obj_count; ++i)
        {
            __PICKED_OBJ& o = t.objs[i];
            // Every object with this handle whose conditions hold is marked; the others keep
            // waiting.
            if (o.obj != who || !taskCheckConditions(t, i))
                continue;
            setObjStateI(o.obj, "clicked", 1);
            if (!t.no_hide_used)
                setVisible(o.obj, false);
            o.done = 1;
            idleTime = 0.0f;
            setCursorMode(1);
            if (o.model_obj != 0 && o.after_use == 1)
                setVisible(o.model_obj, false);
            else if (o.model_obj != 0 && o.after_use == 2)
                setVisible(o.model_obj, true);
            else if (o.model_obj != 0 && o.after_use == kAfterUseOpen)
                sendNotify(o.model_obj, 0, PropCode::kOpen); // a prop or a side zone opens
        }
        if (t.item != 0)
            taskUpdateSlots(t, t.item, 0.0f, false);
        const int all = taskIsAllPicked(t);
        // For a two-part picture, part 0 is hidden and part 1 added when the last object is
        // clicked.
        if (all && t.num_texture_parts == 2)
        {
            invHideTaskPart(t.param, 0);
            invAddTaskPart(t.param, 1);
        }
        return all;
    }
    case TT_FIND:
    {
        // Find tasks take only clicks with an empty hand, on one of their own objects.
        if (param != GameCode::kClicked || who == 0 || lastId != 0 || !isObject(who))
            return 0;
        int done = 0;
        for (int i = 0; i < t.obj_count; ++i)
            done += t.objs[i].done ? 1 : 0;
        if (t.start_pick_without_image)
        {
            // The owning thread's bonus_time; a thread index out of range gives 0.
            const int bonus = t.thread >= 0 && t.thread < static_cast<int>(threads.size())
                                  ? threads[t.thread].bonus_time
                                  : 0;
            // The third argument is 1 when this pick is the last one: with 3 objects and 2 done it
            // is 1.
            invAddTask(t.param, t.obj_count, done + 1 >= t.obj_count ? 1 : 0, t.obj_count, bonus);
            if (t.param == kTutorialItemA)
                tutorialItemA = 1;
            else if (std::find(std::begin(kTutorialItemsB), std::end(kTutorialItemsB), t.param) != std::end(kTutorialItemsB))
                tutorialItemB = 1;
        }
        // The sound code for 00_movies is 2023 for the object named 02_03_az_pokrivalo1 and 1 for
        // others. A click that completes a task of several objects replaces it with 2 below.
        int sound = ScriptObject::nodeName(who) == "02_03_az_pokrivalo1" ? 2023 : 1;
        bool picked = false;
        float flight = 0.0f;
        for (int i = 0; i < t.obj_count; ++i)
        {
            __PICKED_OBJ& o = t.objs[i];
            // Objects already found or whose conditions fail are skipped. Every other object with
            // this handle is found.
            if (o.obj != who || !taskCheckConditions(t, i) || o.done)
                continue;
            setObjStateI(o.obj, "picked", 1);
            setVisible(o.obj, false);
            if (o.model_obj != 0)
                setVisible(o.model_obj, false);
            o.done = 1;
            picked = true;
            idleTime = 0.0f;
            if (t.num_texture_parts > 2)
                invAddTaskPart(t.param, i + 1);
            if (t.particles)
            {
                Ogre::Vector2 from(0.5f, 0.5f);
                worldToScreen(o.obj, from);
                // A picture flies from the object's screen position to the centre of each slot
                // holding the item. The flight time delays the counter, and the tutorial arrow
                // position is stored in hundredths of the screen, so 0.5 becomes 50.
                for (int s = 0; s < kSlots; ++s)
                {
                    if (!slots[s].used || slots[s].id != t.param)
                        continue;
                    const ___OVERLAY& p = slots[s].picture;
                    flight = pickerStart(from.x, from.y, p.scrPos.x + p.scrSize.x / 2.0f,
                                         p.scrPos.y + p.scrSize.y / 2.0f);
                    setConfigI("tutorial_arrow_pos_x", static_cast<int>(p.scrPos.x * 100.0f));
                    setConfigI("tutorial_arrow_pos_y", static_cast<int>((p.scrPos.y + p.scrSize.y / 2.0f) * 100.0f));
                }
            }
            setCursorMode(1);
        }
        // The counter changes after the flight time plus 0.5, or after 0.5 when nothing flew.
        taskUpdateSlots(t, t.param, flight + 0.5f, true);
        const int all = taskIsAllPicked(t);
        if (all)
        {
            if (t.obj_count > 1)
                sound = 2;
            if (t.num_texture_parts == 2)
            {
                invHideTaskPart(t.param, 0);
                invAddTaskPart(t.param, 1);
            }
            else if (t.num_texture_parts > 2)
            {
                // For a picture of 4 parts, part 5 is added and parts 0 to 4 are hidden.
                invAddTaskPart(t.param, t.num_texture_parts + 1);
                for (int p = 0; p <= t.num_texture_parts; ++p)
                    invHideTaskPart(t.param, p);
            }
        }
        // The sound is sent only when this click found something.
        if (picked)
            sendNotifyByName("00_movies", sound, 0);
        if (!all)
            return 0;
        invMakeItemUsable(t.param);
        if (t.param == bonusItemId)
        {
            // The bonus: the thread goes on once the bonus tip is closed.
            // A code offered again after another thread moved on finds the
            // parts all picked once more: the bonus is given only once.
            if (getVarI("bonus_picked_" + threeDigits(t.param)) == 0)
            {
                bonusBonus();
                bonusThread = t.thread;
                setVarI("bonus_thread", t.thread);
            }
            return 0;
        }
        return 1;
    }
    case TT_USE:
    {
        // The click itself is all this check needs; what the hand holds is decided per object
        // below.
        if (param != GameCode::kClicked || who == 0)
            return 0;
        Log::print("\n* * * * * *Checking task TT_USE %d %d 0x%X %d", t.param, param, who, lastId);
        for (int i = 0; i < t.obj_count; ++i)
        {
            __PICKED_OBJ& o = t.objs[i];
            const int conditions = taskCheckConditions(t, i);
            Log::print("\n\nUSE OBJECT %d %d %d %d!", o.obj, who, lastId == t.param ? 1 : 0, conditions);
            if (o.obj != who || !conditions)
                continue;
            // An empty hand shows the needed item, the right item marks the object used, and a
            // wrong item plays a random wrong-item line unless no_hide_used is set.
            if (lastId == 0)
            {
                if (t.start_pick_without_image == 0)
                    showTask(t);
            }
            else if (lastId == t.param)
            {
                // "used" is set in both cases. With no_hide_used the object stays visible and also
                // gets the item-specific state that loadTask reads.
                setObjStateI(o.obj, "used", 1);
                if (!t.no_hide_used)
                    setVisible(o.obj, false);
                else
                    setObjStateI(o.obj, "task" + threeDigits(t.param) + "used", 1);
                if (o.model_obj != 0 && o.after_use == 1)
                    setVisible(o.model_obj, false);
                else if (o.model_obj != 0 && o.after_use == 2)
                    setVisible(o.model_obj, true);
                if (o.anim_obj_after_use != 0)
                    sendNotify(o.anim_obj_after_use, getOwner(), o.msg_obj_after_use);
                o.done = 1;
                idleTime = 0.0f;
            }
            else if (!t.no_hide_used)
                sendNotifyByName("02_dialogs", DialogCode::kWrongItem + randomInt() % DialogCode::kWrongItemLines, 0);
        }
        if (t.item != 0)
            taskUpdateSlots(t, t.item, 0.0f, false);
        if (!taskIsAllPicked(t))
            return 0;
        // Once the last object is used, the held item is let go.
        itemDetachFromMouse2(1);
        return 1;
    }
    case TT_DIALOG:
        // Completes only when 02_dialogs answers with the dialog id.
        return param != 0 && who != 0 && param == t.param && who == CVirtualScript::findObjectHandle("02_dialogs");
    case TT_MINIGAME:
    case TT_CUTSCENE:
        // Any nonzero answer from one of the task's objects completes it.
        return param != 0 && who != 0 && isObject(who);
    case TT_NOTIFY:
        if (t.show_on_start != 0)
            return 1;
        if (param == 0 || who == 0 || !isObject(who))
            return 0;
        // The loader's answer brings playMode back to 1 and clears loader_notify.
        if (ScriptObject::nodeName(who) == "00_loader")
        {
            playMode = 1;
            setConfigI("loader_notify", 0);
        }
        return 1;
    case TT_NEAR_PLANE_MINI:
        // The answer must come from one of the task's objects and carry the code sent at start.
        return param != 0 && who != 0 && isObject(who) && param == t.param;
    case TT_DEACTIVATE:
        // A message from nobody is no answer, least of all for a task whose
        // object is missing (handle 0).
        return t.obj_count > 0 && who != 0 && who == t.objs[0].obj;
    case TT_GET_PARAM:
        return getVarI(t.str) == t.param;
    case TT_WAIT_BONUS:
        // While the bonus is pending, only the interface's kAnswerBonus completes the task. If
        // this is not the current bonus, or it was already picked, the task completes at once.
        if (bonusItemId == t.param && getVarI("bonus_picked_" + threeDigits(t.param)) == 0)
        {
            if (param == GameCode::kAnswerBonus /* + 0, no */ && who != 0 && who == CVirtualScript::findObjectHandle("interface"))
                return 1;
            setVarI("bonus_help_on", 1); // hints may now point at the bonus
            return 0;
        }
        return 1;
    case TT_VISIBLE:
    case TT_HIDE_TASK:
    case TT_SHOW_TASK:
    case TT_PICK:
    case TT_HELP:
    case TT_SET_PARAM:
    case TT_CHANGE_ITEM:
    case TT_SHOW_INTERFACE:
        // These types complete on the first check, right after their start actions.
        return 1;
    default:
        return 0;
    }
}

void sc_00_ginterface::taskEnd(__TASK& t)
{
    TQ_TRACE(" taskEnd(__TASK& t)");
    // state 100 marks an ended task.
    t.state = 100;
    forgetDroppedItem();
    switch (t.type)
    {
    case TT_CLICK:
        // Unless no_hide_used is set, the click objects are hidden.
        if (!t.no_hide_used)
            for (int i = 0; i < t.obj_count; ++i)
                if (t.objs[i].obj != 0)
                    setVisible(t.objs[i].obj, false);
        break;
    case TT_USE:
        if (!t.no_hide_item)
        {
            // The item flies to the origin and is removed, and lastItemId is cleared so that
            // nothing counts as held.
            vec3 pos = vec3::ZERO;
            invFlyTo(t.param, pos);
            invRemoveTask(t.param);
            lastItemId = 0;
        }
        break;
    case TT_DIALOG:
        invDisable(0);
        // Menu 1 comes back only when no close-up is open.
        if (nearPlaneObj == 0)
            menuShow(1, 0);
        break;
    case TT_MINIGAME:
        invDisable(0);
        playMode = 1;
        idleTime = 0.0f;
        // Runs before nearPlaneObj is tested below because it may open a close-up, in which case
        // the back button shows instead of menu 1.
        closeCloseUpAfterGame();
        if (nearPlaneObj == 0)
            menuShow(1, 0);
        else
            setBackButtonVisible(1);
        switchHelp(0);
        setSkipButtonVisible(3);
        menuShow(0, 0);
        menuShow(3, 0);
        setTutorialTask(6, 1);
        sendNotifyByName("interface", InterfaceCode::kCloseDialog, 0);
        activateGinterface();
        break;
    case TT_CUTSCENE:
        // Without show_interface_after the interface stays hidden. Cut scenes from
        // taskAddCutScene3 leave that to a later TT_SHOW_INTERFACE task.
        if (t.show_interface_after == 1)
        {
            invDisable(0);
            setCursorMode(0);
            playMode = 1;
            menuShowAll(t.show_interface_obj);
            if (t.hide_interface_before == 0)
                interfaceActive = 1;
        }
        sendNotifyByName("interface", InterfaceCode::kCloseDialog, 0);
        break;
    default:
        break;
    }
}

void sc_00_ginterface::closeCloseUpAfterGame()
{
    TQ_TRACE(" closeCloseUpAfterGame()");
    const int loc = getVarI("cur_loc"), room = getVarI("cur_room"), cam = getVarI("cur_cam");
    for (const CloseUpPlace& place : kCloseUpsAfterGame)
    {
        if (place.loc != loc || place.room != room || place.cam != cam)
            continue;
        // The matching close-up becomes nearPlaneObj and is told kOpenDone. With no match, nothing
        // changes.
        setNearPlaneObj(CVirtualScript::findObjectHandle(place.object));
        sendNotify(nearPlaneObj, getOwner(), NearPlaneCode::kOpenDone);
    }
}

void sc_00_ginterface::showTask(__TASK& t)
{
    TQ_TRACE(" showTask(__TASK &t)");
    // Several threads may be waiting on the same item.
    _PLAY_THREAD* finder = nullptr;
    for (_PLAY_THREAD& thread : threads)
    {
        if (thread.cur_task < 0 || thread.cur_task >= thread.task_count())
            continue;
        const __TASK& current = thread.tasks[thread.cur_task];
        if (current.param != t.param)
            continue;
        // Every use or find thread whose current task concerns this item gets its help turned on.
        if (current.type == TT_USE || current.type == TT_FIND)
            setThreadActiveForHelp(thread.id, 1);
        if (current.type == TT_FIND)
            finder = &thread;
    }
    // With no find thread, the item is not added. With several, the last one's object count and
    // bonus time are used, so a find task of 4 objects gives a counter of 4.
    if (finder)
    {
        const __TASK& find = finder->tasks[finder->cur_task];
        invAddTask(t.param, find.obj_count, 0, find.obj_count, finder->bonus_time);
    }
}

void sc_00_ginterface::setHintFromTask(__TASK& task, __PICKED_OBJ& obj)
{
    TQ_TRACE(" setHintFromTask(__TASK& task, __PICKED_OBJ& obj)");
    // An object that already has a nonzero hint keeps it, and handle 0 is skipped.
    if (obj.obj != 0 && CVirtualScript::getObjParamI(obj.obj, "hint") == 0)
        CVirtualScript::setObjParamI(obj.obj, "hint", getHintId(task.param));
}

// ---------------------------------------------------------------------------
// Where a hint may point

int sc_00_ginterface::threadNeedHelp(const _PLAY_THREAD& th)
{
    TQ_TRACE(" threadNeedHelp(const _PLAY_THREAD& th)");
    // Every test must pass: help on, a current task, help_state or bonus_help_on, the item ready
    // for a use task, and at least one object needing help.
    if (th.active_for_help == 0)
        return 0;
    if (th.cur_task < 0 || th.cur_task >= th.task_count())
        return 0;
    // Threads with help_state 0 get hints only after a waiting bonus task has set bonus_help_on.
    if (th.help_state == 0 && getVarI("bonus_help_on") == 0)
        return 0;
    const __TASK& task = th.tasks[th.cur_task];
    // A use task gets hints only when its item is ready (readyItem2).
    if (task.type == TT_USE && !readyItem2(task.param))
        return 0;
    for (int n = 0; n < task.obj_count; ++n)
        if (taskNeedHelp(task, n))
            return 1;
    return 0;
}

int sc_00_ginterface::taskNeedHelp(const __TASK& ta, int n)
{
    TQ_TRACE(" taskNeedHelp(const __TASK& ta, int n)");
    // The laser cannon's game takes hints only once the cannon was used.
    if (ta.obj_count > 0 && ScriptObject::nodeName(ta.objs[0].obj) == "04_04_az_LazernajaPushka_mg")
        return checkLazerPushkaHelp();
    if (ta.type != TT_CLICK && ta.type != TT_FIND && ta.type != TT_USE && ta.type != TT_NEAR_PLANE_MINI)
        return 0;
    if (n < 0 || n >= ta.obj_count)
        return 0;
    const __PICKED_OBJ& o = ta.objs[n];
    if (o.done)
        return 0;
    // The object needs help when it is not done and its hint is either unconditional (help_value
    // -1) or its variable equals help_value.
    return o.help_value == -1 || getVarI(o.help_param) == o.help_value ? 1 : 0;
}
