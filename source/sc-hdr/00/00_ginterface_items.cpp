// Small services of the in-game interface around inventory items: the bonus
// item (a hidden extra that, once collected, gives three more hints and
// lets a waiting task go on), the change of one item into another in its
// slot, the clearing of a slot's saved variables, the held and rest tests,
// and the item pictures: each item is a picture of a small 3D object
// ("inv_" + a word) rendered to a texture.
#include "00_ginterface.h"
#include "00_loader_codes.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

// Builds the name of one of a slot's saved variables from the "item_" prefix, the slot index and a
// suffix; changeItem and ereaseItem write through these keys.
String sc_00_ginterface::slotKey(int slot, const char* suffix)
{
    TQ_TRACE(" slotKey(int slot, const char* suffix)");
    return ScriptObject::indexedKey("item_", slot, suffix);
}

// Writes the id with a width of 3; the bonus variables and the item picture and material names all
// use this form of the id.
String sc_00_ginterface::threeDigits(int id)
{
    TQ_TRACE(" threeDigits(int id)");
    String s;
    CVirtualScript::strAddInt(id, s, 3);
    return s;
}

// ---------------------------------------------------------------------------
// The bonus

void sc_00_ginterface::bonusSetId(int id)
{
    TQ_TRACE(" bonusSetId(int id)");
    // The member and the saved variable "bonus_id" are set together, so both hold the same id.
    bonusId = id;
    setVarI("bonus_id", id);
}

void sc_00_ginterface::bonusBonus()
{
    TQ_TRACE(" bonusBonus()");
    // Marks the bonus item as picked by its id, so startBonusTimer must have set bonusItemId
    // before this runs.
    setVarI("bonus_picked_" + threeDigits(bonusItemId), 1);
    // Adds three to the saved hint count, so 2 becomes 5, and the hint counter below shows that
    // new total.
    const int hints = getVarI("help_num") + 3;
    setVarI("help_num", hints);
    deactivateWhile(CVirtualScript::findObjectHandle("interface"), 15002, 1);
    counterSetCount(kHintCounter, hints, 0.0f);
    counterVisible(kHintCounter, 1);
    // Puts bonusTime back to zero once the bonus is collected.
    bonusTime = 0.0f;
}

void sc_00_ginterface::bonus_next_task()
{
    TQ_TRACE(" bonus_next_task()");
    // A negative or out-of-range bonusThread advances no thread, but every thread is still
    // notified below.
    if (bonusThread >= 0 && bonusThread < static_cast<int>(threads.size()))
    {
        _PLAY_THREAD& t = threads[bonusThread];
        // The thread moves on only while it sits on a valid task, so a thread that is already
        // finished is left alone.
        if (t.cur_task >= 0 && t.cur_task < t.task_count())
            threadNext(t, 0);
    }
    // Every thread sees that the bonus was collected.
    gameOnNotify(0, 0);
}

void sc_00_ginterface::startBonusTimer(int i, int time, int item_id)
{
    TQ_TRACE(" startBonusTimer(int i, int time, int item_id)");
    (void)time;
    deactivateWhile(CVirtualScript::findObjectHandle("interface"), 15000, 1);
    // bonusItemId is stored in the member and in the saved variable "bonus_item_id", and
    // bonusSetId stores the slot number the same way.
    bonusItemId = item_id;
    bonusSetId(i);
    setVarI("bonus_item_id", bonusItemId);
}

// ---------------------------------------------------------------------------
// Items in their slots

void sc_00_ginterface::changeItem(int old_id, int new_id)
{
    TQ_TRACE(" changeItem(int old_id, int new_id)");
    // Only the first used slot that holds old_id is changed, because the function returns after
    // it. If no slot matches, nothing happens.
    for (int i = 0; i < kSlots; ++i)
    {
        _ITEM& it = slots[i];
        if (!it.used || it.id != old_id)
            continue;
        it.id = new_id;
        // The slot's picture follows the new id: for new_id 7 the material is
        // "00_ginterface/item/" followed by threeDigits(7).
        ovSetMaterial(it.picture, "00_ginterface/item/" + threeDigits(new_id));
        setVarI(slotKey(i, "_id"), new_id);
        return;
    }
}

void sc_00_ginterface::ereaseItem(int i)
{
    TQ_TRACE(" ereaseItem(int i)");
    // Only the slot's saved variables are set to 0; the slots[i] record itself keeps its id and
    // used flag.
    for (const char* suffix : {"_id", "_num", "_ready_to_use", "_need_counter"})
        setVarI(slotKey(i, suffix), 0);
}

int sc_00_ginterface::existItem(int id) const
{
    TQ_TRACE(" existItem(int id)");
    // Checks the id of every slot, used or not, and returns 1 on the first match, otherwise 0.
    for (const _ITEM& it : slots)
        if (it.id == id)
            return 1;
    return 0;
}

int sc_00_ginterface::checkMoveOk(const _ITEM& it) const
{
    TQ_TRACE(" checkMoveOk(const _ITEM& it)");
    (void)it;
    // Gives 0 while the button of any used slot is disabled or still partly slid out, so a move
    // waits until the row has settled.
    for (int i = 0; i < kSlots; ++i)
    {
        if (!slots[i].used)
            continue;
        const __MENU_ITEM& button = menus[3].items[i];
        if (button.disabled || button.shift > 0.0f)
            return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Item pictures

void sc_00_ginterface::addRttTexture(const String& name, const String& object, const String& material, int id)
{
    TQ_TRACE(" addRttTexture(const String &name, const String &object, const String &material, int id)");
    // There are only kPictures records; any picture beyond them is logged and dropped.
    if (rttCount >= kPictures)
    {
        Log::print("\nERROR: 00_ginterface: no room for picture [%s]", name.c_str());
        return;
    }
    rttRecord& r = pictures[rttCount];
    // The record is reset first so that no rendered flag or angle is left over from an earlier
    // use.
    r = rttRecord();
    r.name = name;
    r.mat = material;
    r.obj = CVirtualScript::findObjectHandle(object);
    r.id = id;
    r.sub = 1;
    // The orientation is captured once, and every later rotation is measured from it; a record
    // without an object keeps the default.
    if (r.obj != 0)
        r.orientation = getOrientation(r.obj);
    ++rttCount;
}

void sc_00_ginterface::addRttTask(int id, const String& name)
{
    TQ_TRACE(" addRttTask(int id, const String &name)");
    // Each item adds two records: the outline with id 0, then the coloured picture with the item's
    // id. Only the coloured one answers to rttRenderIdOn and rttRenderIdRotate.
    const String base = "00_inv_" + threeDigits(id);
    // The black outline of an item still to be found, then its own picture.
    addRttTexture(base + "_00_rtt", name, name + "_black", 0);
    addRttTexture(base + "_01_rtt", name, name, id);
}

void sc_00_ginterface::addRttTask2(int id, const String& name, int sub)
{
    TQ_TRACE(" addRttTask2(int id, const String &name, int sub)");
    addRttTask(id, name);
    // Sets sub on the last two records, which are normally the pair just added; the i >= 0 check
    // covers a table holding fewer than two.
    for (int i = rttCount - 2; i < rttCount; ++i)
        if (i >= 0)
            pictures[i].sub = sub;
}

void sc_00_ginterface::setRttTextureSubmaterial(int s)
{
    TQ_TRACE(" setRttTextureSubmaterial(int s)");
    // Only the most recently added record changes, and nothing happens when there are none.
    if (rttCount > 0)
        pictures[rttCount - 1].sub = s;
}

void sc_00_ginterface::rttRender(int n)
{
    TQ_TRACE(" rttRender(int n)");
    // Every picture object is hidden first so that only record n is drawn into its texture.
    for (int i = 0; i < rttCount; ++i)
        setVisible(pictures[i].obj, false);
    rttRecord& r = pictures[n];
    setVisible(r.obj, true);
    if (r.obj != 0)
        setMaterial(r.obj, -1, r.mat);
    CVirtualScript::rttRender(r.name);
    r.rendered = 1;
}

void sc_00_ginterface::rttRenderAll()
{
    TQ_TRACE(" rttRenderAll()");
    for (int i = 0; i < rttCount; ++i)
    {
        // Clearing every rendered flag makes the next rttTextureProcess call draw them all again.
        pictures[i].rendered = 0;
        rttSetAutoUpdated(pictures[i].name, false);
    }
}

void sc_00_ginterface::rttTextureProcess()
{
    TQ_TRACE(" rttTextureProcess()");
    rttBusy = 1;
    bool drawn = false;
    for (int i = 0; i < rttCount; ++i)
    {
        if (pictures[i].rendered)
            continue;
        rttRender(i);
        rttBusy = 0;
        drawn = true;
    }
    // The loader's window may close once every picture is drawn.
    if (!rttAllNotified && !drawn)
    {
        // The flag stops the loader from being told more than once; the call that finds nothing
        // left to draw is the one that sends the notice.
        rttAllNotified = 1;
        sendNotifyByName("00_loader", LoaderCode::kWindowReady, 0);
    }
}

void sc_00_ginterface::rttRenderIdOn(int id)
{
    TQ_TRACE(" rttRenderIdOn(int id)");
    for (int i = 0; i < rttCount; ++i)
    {
        // rttRenderIdOff passes -1, which switches every picture off unless a record was added
        // with id -1.
        const bool on = pictures[i].id == id;
        rttSetAutoUpdated(pictures[i].name, on);
        setVisible(pictures[i].obj, on);
    }
}

void sc_00_ginterface::rttRenderIdOff()
{
    TQ_TRACE(" rttRenderIdOff()");
    rttRenderIdOn(-1);
}

void sc_00_ginterface::rttRenderIdRotate(int id, float a, int st)
{
    TQ_TRACE(" rttRenderIdRotate(int id, float a, int st)");
    (void)st;
    for (int i = 0; i < rttCount; ++i)
    {
        rttRecord& r = pictures[i];
        if (r.id != id)
            continue;
        // The angle builds up over calls: two calls with 0.1 turn the picture 0.2 radians away
        // from its stored orientation.
        r.angle += a;
        setRttOrientation(r.obj, r.orientation, r.angle);
    }
}

void sc_00_ginterface::setRttOrientation(OBJECT_HANDLE object3d, const Ogre::Quaternion& ori, float a)
{
    TQ_TRACE(" setRttOrientation(OBJECT_HANDLE object3d, const Ogre::Quaternion& ori, float a)");
    // The picture turns about its upright axis.
    setOrientation(object3d, ori * Ogre::Quaternion(Ogre::Radian(a), Ogre::Vector3::UNIT_Y));
}
