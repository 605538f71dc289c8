// The inventory of the in-game interface: ten slots in the bar of menu 3,
// each holding at most one item shown as a picture of fading layers (the
// plain picture, one layer per found part, the "usable" layer).  A ready
// item is picked up with a press, dragged or carried on the cursor and let
// go on a hot spot, whose 777 then carries the item's id to the play
// threads; an item that is let go elsewhere flies back to its slot.  A used
// item fades out, its slot slides down and the row closes up.  The slots'
// saved variables are "item_NN_id", "_num", "_max", "_ready_to_use" and
// "_need_counter"; an item found while every slot was taken waits for one,
// saved as "items_waiting" and "item_wait_NN_id", "_num", "_max",
// "_ready_to_use", so that a game saved meanwhile loses nothing.
#include "00_ginterface.h"

#include "Log.h"
#include "common/MenuGlow.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <utility>
#include <vector>

namespace local_00_ginterface_inventory
{
// Distance a slot's picture sits below its shown place while the inventory bar is hidden;
// itemCreate adds it to the y of hiddenPos, and menuItemShift uses it as the downward slide of a
// button whose slot has become empty.
const float kSlideDown = 0.09765625f;
const float kPicture = 96.0f;
// Width and height of a slot's picture, the same value for both; invCreate creates every picture
// at this size, and itemProcess uses it as the size a flying item returns to.
const float kPictureSize = 0.09375f;

String waitKey(int k, const char* suffix)
{
    // invSaveWaiting and loadWaiting both build their keys here, so the k-th waiting item is
    // written and read under the same names.
    return ScriptObject::indexedKey("item_wait_", k, suffix);
}

String itemMaterial(int id)
{
    // itemAdd puts this material on the slot's picture overlay, so every item id needs a material
    // of this name.
    return "00_ginterface/item/" + sc_00_ginterface::threeDigits(id);
}
} // namespace local_00_ginterface_inventory

// ---------------------------------------------------------------------------
// Set-up

void sc_00_ginterface::invCreate()
{
    TQ_TRACE(" invCreate()");
    // invInit runs first because itemCreate needs the overlay names that itemInit gives each slot.
    invInit();
    for (int i = 0; i < kSlots; ++i)
    {
        const ___OVERLAY& button = menus[3].items[i].main;
        itemCreate(slots[i], "00_empty", button.pos0.x, button.pos0.y + 0.0625f, local_00_ginterface_inventory::kPictureSize, local_00_ginterface_inventory::kPictureSize);
        // The picture stays hidden until itemAdd shows it; the overlay itself is made visible now,
        // so later the picture only has to be switched on.
        ovShowHide(slots[i].picture, 0);
        overlaySetVisible(slots[i].picture.sOv.c_str(), nullptr, nullptr, true);
    }
}

void sc_00_ginterface::invInit()
{
    TQ_TRACE(" invInit()");
    // Picking and dragging start enabled; the render-to-texture counters start from zero.
    inventoryDisabled = 0;
    rttCount = 0;
    rttBusy = 0;
    // Every slot's picture has an overlay of its own: its z-order (over the
    // bar when the item is ready, under the bar's glass when not) is its own.
    for (int i = 0; i < kSlots; ++i)
    {
        itemInit(slots[i], ScriptObject::indexedKey("__GameInterfaceInventoryItem", i),
                 ScriptObject::indexedKey("__InvPanel", i), ScriptObject::indexedKey("__InvPanel_", i));
        // Each slot record knows its own index; menuItemShift swaps whole records and then swaps
        // this field back, so it always equals the record's place in the array.
        slots[i].slot = i;
    }
}

void sc_00_ginterface::invDestroy()
{
    TQ_TRACE(" invDestroy()");
    for (_ITEM& it : slots)
        itemDestroy(it);
}

void sc_00_ginterface::invDisable(int disable)
{
    TQ_TRACE(" invDisable(int disable)");
    // While nonzero, invProcess still fades the layers but skips hovering, picking and dragging;
    // the hint code sets the flag directly and clears it through this call.
    inventoryDisabled = disable;
}

void sc_00_ginterface::itemInit(_ITEM& it, const String& sPan0, const String& sPan1, const String& sPan2)
{
    TQ_TRACE(" itemInit(_ITEM& it, const String& sPan0, const String& sPan1, const String& sPan2)");
    ovInit(it.picture, sPan0, sPan1, sPan2, "");
    for (__MAT_PASS& layer : it.layers)
        layer = __MAT_PASS();
    it.layerCount = 0;
    // A slot with used at 0 is empty: slotOf, itemProcess and itemPassProcess all skip it.
    it.used = 0;
    it.mouseOffset = vec3::ZERO;
    it.onMouse = 0;
    it.removing = 0;
    it.ready = 0;
    it.flyKind = 0;
}

void sc_00_ginterface::itemCreate(_ITEM& it, const String& mat, float x, float y, float sx, float sy)
{
    TQ_TRACE(" itemCreate(_ITEM& it, const String& mat, float x, float y, float sx, float sy)");
    // Z-order 160 is the same one itemAdd gives an item that is not ready yet.
    ovCreate(it.picture, 160, mat, x, y, sx, sy);
    it.shownPos = vec3(x, y, 0.0f);
    // itemAttachToMenu blends between shownPos and hiddenPos by the bar's alpha.
    it.hiddenPos = vec3(x, y + local_00_ginterface_inventory::kSlideDown, 0.0f);
    it.flyTime = 0.0f;
    it.flyKind = 0;
}

void sc_00_ginterface::itemDestroy(_ITEM& it)
{
    TQ_TRACE(" itemDestroy(_ITEM& it)");
    ovDestroy(it.picture);
}

// ---------------------------------------------------------------------------
// Putting in, layers, taking out

int sc_00_ginterface::slotOf(int item_id) const
{
    TQ_TRACE(" slotOf(int item_id)");
    // Returns the first used slot holding the id, or -1 when none does; the waiting list is not
    // searched.
    for (int i = 0; i < kSlots; ++i)
        if (slots[i].used && slots[i].id == item_id)
            return i;
    return -1;
}

void sc_00_ginterface::invAddTask(int item_id, int pick_num, int ready, int _max, int bonus_time)
{
    TQ_TRACE(" invAddTask(int item_id, int pick_num, int ready, int _max, int bonus_time)");
    // An item already in a slot is never added twice, so loading or a repeated find changes
    // nothing.
    if (slotOf(item_id) >= 0)
        return;
    int i = 0;
    // Looks for the first empty slot from the left.
    while (i < kSlots && slots[i].used)
        ++i;
    if (i == kSlots)
    {
        // Nothing found is lost: the item waits for the first free slot.
        for (const WaitingItem& w : waitingItems)
            if (w.id == item_id)
                return;
        Log::print("\nWARNING: 00_ginterface: the inventory is full; item %d waits for a free slot", item_id);
        WaitingItem w;
        w.id = item_id;
        w.pickNum = pick_num;
        w.ready = ready;
        w.max = _max;
        w.bonusTime = bonus_time;
        waitingItems.push_back(w);
        // The waiting list is saved at once, so a game saved before a slot frees up keeps the
        // item.
        invSaveWaiting();
        return;
    }
    itemAdd(slots[i], item_id, pick_num, ready, _max);
    // Loading passes 0 here, so a continued game starts no bonus timer for its items.
    if (bonus_time != 0)
        startBonusTimer(i, bonus_time, item_id);
    // A counter appears only for an item collected in several pieces, for example 2 found of a
    // maximum of 4; an item with a maximum of 1 gets its counter hidden.
    if (pick_num > 0 && _max > 1)
    {
        counterSetMax(i, _max);
        counterSetCount(i, pick_num, 0.0f);
        // The number stands at once: no roll from 0.
        counterRecord& c = counters[i];
        c.current = c.from = c.to;
        c.itemRoll = 1.0f;
        counterVisible(i, 1);
    }
    else
        counterHide(i);
    // Both the slot's button and its counter's button are switched on for the new item.
    menuDisableItem(3, i, 0);
    menuDisableItem(3, ID_COUNTER0 + i, 0);
    // The slot's buttons take their places now; running the whole menu
    // frame again here would act on the frame's button release twice.
    menuItemUpdateAlpha(menus[3].items[i], menus[3].alpha);
    menuItemUpdateAlpha(menus[3].items[ID_COUNTER0 + i], menus[3].alpha);
    _ITEM& it = slots[i];
    // The picture is placed at once in the slot, shifted left by inventoryCentre like every other
    // slot position.
    ovSetPosition3(it.picture, vec3(it.shownPos.x - inventoryCentre, it.shownPos.y, 0.0f), local_00_ginterface_inventory::kPicture, local_00_ginterface_inventory::kPicture, 1);
}

void sc_00_ginterface::itemAdd(_ITEM& it, int item_id, int num, int ready, int _max)
{
    // num is ignored here; invAddTask handles the counter itself.
    TQ_TRACE(" itemAdd(_ITEM& it, int item_id, int num, int ready, int _max)");
    (void)num;
    for (__MAT_PASS& layer : it.layers)
        layer = __MAT_PASS();
    it.layerCount = 0;
    // Layer 0 is always the plain picture on material pass 0; later parts are appended after it.
    itemAddPass(it, 0);
    it.id = item_id;
    it.used = 1;
    it.onMouse = 0;
    it.flyKind = 0;
    it.removing = 0;
    it.ready = ready;
    ovSetMaterial(it.picture, local_00_ginterface_inventory::itemMaterial(item_id));
    // 180 lifts a ready item above the bar; 160 keeps an item that is not ready under the bar's
    // glass.
    ovSetZOrder(it.picture, ready ? 180 : 160);
    // Every layer starts unseen; the plain picture is faded by its colour.
    materialSetColourAll(it.picture.mat, Ogre::ColourValue::White, 0.0f);
    materialSetAlpha2(it.picture.mat, 0, 0, 1.0f);
    ovSetPosition(it.picture, it.shownPos);
    itemSetSlotTextures(it.slot, ready);
    // These saved values are what loadItem reads back in a continued game.
    setVarI(slotKey(it.slot, "_id"), item_id);
    setVarI(slotKey(it.slot, "_ready_to_use"), ready);
    setVarI(slotKey(it.slot, "_max"), _max);
    ovShowHide(it.picture, 1);
}

void sc_00_ginterface::itemSetSlotTextures(int slot, int ready)
{
    TQ_TRACE(" itemSetSlotTextures(int slot, int ready)");
    const __MENU_ITEM& button = menus[3].items[slot];
    // A ready item's button and selection glow use the second pair of textures.
    materialSetTexturePassUnit(button.main.mat, 0, 0, ready ? "00_interf2.tga" : "00_interf.tga");
    materialSetTexturePassUnit(button.fx.mat, 0, 0, ready ? "00_inv_select2.tga" : "00_inv_select.tga");
}

void sc_00_ginterface::itemAddPass(_ITEM& it, int p)
{
    TQ_TRACE(" itemAddPass(_ITEM& it, int p)");
    // Layers beyond kLayers are dropped with a logged error instead of being written past the
    // array.
    if (it.layerCount >= kLayers)
    {
        Log::print("\nERROR: 00_ginterface: item %d has no room for layer %d", it.id, p);
        return;
    }
    __MAT_PASS& layer = it.layers[it.layerCount++];
    // State 1 makes itemPassProcess fade the new layer in from alpha 0.
    layer.state = 1;
    layer.active = 1;
    layer.alpha = 0.0f;
    // p is the picture's part number; itemPassProcess draws it on material pass 2 * p.
    layer.pass = p;
}

void sc_00_ginterface::itemHidePass(_ITEM& it, int p)
{
    TQ_TRACE(" itemHidePass(_ITEM& it, int p)");
    // p indexes the layers array, not a part number: the layer in place p fades out through state
    // 3.
    if (p >= 0 && p < kLayers)
        it.layers[p].state = 3;
}

void sc_00_ginterface::itemPassProcess(_ITEM& it)
{
    TQ_TRACE(" itemPassProcess(_ITEM& it)");
    if (!it.used)
        return;
    bool seen = false;
    for (int i = 0; i < it.layerCount; ++i)
    {
        __MAT_PASS& layer = it.layers[i];
        // Every layer's alpha moves one step toward its state's target each frame, even for an
        // inactive layer that is not drawn.
        MenuGlow::fadeStepTo(layer.state, layer.alpha, layer.speed, layer.speed, dt, MenuGlow::Bound::Passed,
                             MenuGlow::Bound::Reached);
        if (!layer.active)
            continue;
        // For example, a layer with pass 3 is drawn on material pass 6.
        const uint16_t pass = static_cast<uint16_t>(2 * layer.pass);
        // The plain picture is faded by darkening its colour; every other layer is faded by its
        // alpha.
        if (i == 0)
            materialSetColour2(it.picture.mat, pass, layer.alpha, layer.alpha, layer.alpha, 1);
        else
            materialSetAlpha2(it.picture.mat, pass, 0, layer.alpha);
        seen = seen || layer.alpha > 0.0f;
    }
    // The picture is shown only while the bar is more than 1% visible and at least one active
    // layer can be seen.
    ovShowHide(it.picture, menus[3].alpha > 0.01f && seen ? 1 : 0);
}

void sc_00_ginterface::invMakeItemUsable(int item_id, int usable)
{
    // The usable argument has no effect; every call makes the item ready.
    TQ_TRACE(" invMakeItemUsable(int item_id, int usable)");
    (void)usable;
    const int i = slotOf(item_id);
    if (i < 0)
    {
        // A waiting item is marked ready, so it arrives ready once it gets a slot.
        for (WaitingItem& w : waitingItems)
            if (w.id == item_id)
                w.ready = 1;
        invSaveWaiting();
        return;
    }
    slots[i].ready = 1;
    // Giving the item the ready z-order and textures is what lets itemProcess pick it up from now
    // on.
    ovSetZOrder(slots[i].picture, 180);
    itemSetSlotTextures(i, 1);
    setVarI(slotKey(i, "_need_counter"), 0);
}

void sc_00_ginterface::invAddTaskPart(int item_id, int part)
{
    TQ_TRACE(" invAddTaskPart(int item_id, int part)");
    const int i = slotOf(item_id);
    // A part that is found is added both to the item in its slot and to a waiting entry of the
    // same id; invTakeWaiting adds a waiting entry's parts once it has a slot.
    if (i >= 0)
        itemAddPass(slots[i], part);
    for (WaitingItem& w : waitingItems)
        if (w.id == item_id)
            w.parts.push_back(part);
}

void sc_00_ginterface::invHideTaskPart(int item_id, int part)
{
    TQ_TRACE(" invHideTaskPart(int item_id, int part)");
    const int i = slotOf(item_id);
    if (i >= 0)
        itemHidePass(slots[i], part);
}

void sc_00_ginterface::invMakePassUsable(int item_id)
{
    TQ_TRACE(" invMakePassUsable(int item_id)");
    const int i = slotOf(item_id);
    if (i < 0)
        return;
    // The stool is put together from four parts, and its whole picture
    // comes after them.  The hint shows the picture numbered by the slot's
    // layer count, so the parts lie hidden under the whole stool here as
    // its last find left them; without them a continued game's hint showed
    // a part.
    const int usable = item_id == 205 ? 5 : 1;
    for (int p = 1; p < usable; ++p)
        itemAddPass(slots[i], p);
    // For example, with the stool (205) the layers for parts 1 to 4 and then the whole picture 5
    // are appended; the next loop hides the layers in places 0 to 4. For any other item, part 1 is
    // appended and the plain picture in place 0 is hidden.
    itemAddPass(slots[i], usable);
    for (int p = 0; p < usable; ++p)
        itemHidePass(slots[i], p);
}

void sc_00_ginterface::invFlyTo(int item_id, vec3& pos)
{
    TQ_TRACE(" invFlyTo(int item_id, vec3 &pos)");
    (void)pos;
    const int i = slotOf(item_id);
    if (i >= 0)
        itemFlyTo(slots[i], 2);
}

void sc_00_ginterface::invRemoveTask(int item_id)
{
    TQ_TRACE(" invRemoveTask(int item_id)");
    // A waiting item has no slot: it is only dropped from the list, and the list is saved again.
    for (size_t w = 0; w < waitingItems.size(); ++w)
        if (waitingItems[w].id == item_id)
        {
            waitingItems.erase(waitingItems.begin() + static_cast<long>(w));
            invSaveWaiting();
            return;
        }
    const int i = slotOf(item_id);
    if (i < 0)
        return;
    // The slot's saved id is cleared at once, while its picture still fades out through
    // itemRemove.
    setVarI(slotKey(i, "_id"), 0);
    itemRemove(slots[i]);
    // With the slot's buttons disabled, the row can be closed up by menuItemShift.
    menuDisableItem(3, i, 1);
    menuDisableItem(3, ID_COUNTER0 + i, 1);
}

void sc_00_ginterface::invTakeWaiting()
{
    TQ_TRACE(" invTakeWaiting()");
    if (waitingItems.empty())
        return;
    // The entry is copied before the erase, because a reference to it would be left dangling.
    const WaitingItem w = waitingItems.front();
    waitingItems.erase(waitingItems.begin());
    // If every slot is still taken, invAddTask puts the item back at the end of the list.
    invAddTask(w.id, w.pickNum, w.ready, w.max, w.bonusTime);
    invSaveWaiting();
    const int i = slotOf(w.id);
    if (i < 0)
        return;
    // Parts are added only once the item has a slot; a default-built entry has none.
    for (int part : w.parts)
        itemAddPass(slots[i], part);
}

void sc_00_ginterface::invSaveWaiting()
{
    TQ_TRACE(" invSaveWaiting()");
    const int count = static_cast<int>(waitingItems.size());
    // One entry past the end is cleared too, so that an old longer list
    // leaves no item behind that a later count would read again.
    for (int k = 0; k <= count; ++k)
    {
        const WaitingItem* w = k < count ? &waitingItems[static_cast<size_t>(k)] : nullptr;
        setVarI(local_00_ginterface_inventory::waitKey(k, "_id"), w ? w->id : 0);
        setVarI(local_00_ginterface_inventory::waitKey(k, "_num"), w ? w->pickNum : 0);
        setVarI(local_00_ginterface_inventory::waitKey(k, "_ready_to_use"), w ? w->ready : 0);
        setVarI(local_00_ginterface_inventory::waitKey(k, "_max"), w ? w->max : 0);
    }
    // For example, when the list shrinks from 3 entries to 2, entries 0 and 1 are written, entry 2
    // is cleared and the count becomes 2.
    setVarI("items_waiting", count);
}

void sc_00_ginterface::itemRemove(_ITEM& it)
{
    TQ_TRACE(" itemRemove(_ITEM& it)");
    // removing stops itemProcess from letting the item be picked while its layers fade out.
    it.removing = 1;
    for (int i = 0; i < it.layerCount; ++i)
        if (it.layers[i].active)
            it.layers[i].state = 3;
}

// ---------------------------------------------------------------------------
// The mouse: picking, dragging, carrying, dropping

bool sc_00_ginterface::isInside(const vec3& pos, const vec3& size, const vec3& p)
{
    TQ_TRACE(" isInside(const vec3& pos, const vec3& size, const vec3& p)");
    // The bounds are strict, so a point lying exactly on an edge counts as outside.
    return pos.x < p.x && p.x < pos.x + size.x && pos.y < p.y && p.y < pos.y + size.y;
}

bool sc_00_ginterface::mayPick() const
{
    TQ_TRACE(" mayPick()");
    // A pick needs a click this frame, no hint running, an active interface, the check on the
    // first slot passing and no dialog running.
    return mouseIsLButtonClick() && hintState == 0 && interfaceActive == 1 && checkMoveOk(slots[0]) &&
           getConfigI("is_dialog_start") == 0;
}

int sc_00_ginterface::mouseMoved() const
{
    TQ_TRACE(" mouseMoved()");
    const float dx = pressX - cursorX, dy = pressY - cursorY;
    // The cursor counts as moved once it is more than 0.1 from the press point: for example dx
    // 0.08 and dy 0.06 give exactly 0.01, which is not moved.
    return dx * dx + dy * dy > 0.01f ? 1 : 0;
}

int sc_00_ginterface::readyItem2(int id) const
{
    TQ_TRACE(" readyItem2(int id)");
    const int i = slotOf(id);
    // getHelpObj uses this to decide whether the hint shows the item's picture.
    return i >= 0 && slots[i].ready ? 1 : 0;
}

void sc_00_ginterface::itemFlyTo(_ITEM& it, int from)
{
    TQ_TRACE(" itemFlyTo(_ITEM& it, int from)");
    // Kind 1 is a return from the cursor and kind 2 comes from invFlyTo; both start from where the
    // picture is now on the screen.
    it.flyKind = from;
    it.flyTime = 0.0f;
    it.flyStart = it.picture.scrPos;
}

void sc_00_ginterface::itemAttachToMouse(_ITEM& it)
{
    TQ_TRACE(" itemAttachToMouse(_ITEM& it)");
    it.onMouse = 1;
    it.followTime = 0.0f;
    // The picture keeps its distance from the cursor at first; itemProcess then glides it to
    // mouseOffset within a third of a second.
    it.grabOffset = it.picture.scrPos - vec3(cursorX, cursorY, 0.0f);
    it.mouseOffset = vec3(0.02f, 0.02f, 0.0f);
    it.flyKind = 0;
    mouseAttach(it.id);
}

void sc_00_ginterface::itemDetachFromMouse(_ITEM& it, int fly)
{
    TQ_TRACE(" itemDetachFromMouse(_ITEM& it, int fly)");
    it.onMouse = 0;
    mouseDetach();
    if (fly)
        itemFlyTo(it, 1);
    // With dragState back at 0, the next click is a fresh pick.
    dragState = 0;
}

void sc_00_ginterface::itemDetachFromMouse2(int fly)
{
    TQ_TRACE(" itemDetachFromMouse2(int fly)");
    for (_ITEM& it : slots)
        if (it.onMouse)
            itemDetachFromMouse(it, fly);
}

void sc_00_ginterface::invProcess()
{
    TQ_TRACE(" invProcess()");
    // The render-to-texture step and the layer fades run every frame, even while the inventory is
    // disabled, so fades still finish during a hint.
    rttTextureProcess();
    for (_ITEM& it : slots)
        itemPassProcess(it);
    if (inventoryDisabled)
        return;
    hoveredItemPrev = hoveredItem;
    hoveredItem = -1;
    pendingPick = 0;
    for (_ITEM& it : slots)
        itemProcess(it);
    // A click on another item while one is carried is acted on only after every slot has been
    // processed: the carried item flies back and the clicked one is attached, so at most one item
    // changes hands per frame.
    if (pendingPick && pendingSlot >= 0 && pendingSlot < kSlots)
    {
        itemDetachFromMouse2(1);
        itemAttachToMouse(slots[pendingSlot]);
        pressX = cursorX;
        pressY = cursorY;
        dragState = 1;
    }
    if (rttCount > 0)
    {
        // The hovered item's 3D picture turns while the cursor rests on it.
        if (hoveredItem != -1 && hoveredItem != hoveredItemPrev)
            rttRenderIdOn(hoveredItem);
        if (hoveredItem != -1)
            rttRenderIdRotate(hoveredItem, 4.0f * dt, 0);
        else if (hoveredItemPrev != -1)
            rttRenderIdOff();
    }
}

void sc_00_ginterface::itemProcess(_ITEM& it)
{
    TQ_TRACE(" itemProcess(_ITEM& it)");
    if (!it.used)
        return;
    // The press is read where it is used: an item that takes it marks it
    // taken, and neither the rest of this frame nor another slot sees it.
    const vec3 cursor(cursorX, cursorY, 0.0f);
    if (it.flyKind != 0)
    {
        // A flight takes one second of dt; the cubic interpolation eases the picture from flyStart
        // to its slot.
        it.flyTime += dt;
        if (it.flyTime > 1.0f)
        {
            it.flyTime = 1.0f;
            it.flyKind = 0;
        }
        vec3 targetPos, targetSize;
        transform2(vec3(it.shownPos.x - inventoryCentre, it.shownPos.y, 0.0f), vec3(local_00_ginterface_inventory::kPictureSize, local_00_ginterface_inventory::kPictureSize, 0.0f),
                   targetPos, targetSize);
        vec3 current;
        vec3_interpolate_cube(current, it.flyStart, targetPos, it.flyTime);
        // Kind 2 does not move the picture, it only waits out the second.
        if (it.flyKind != 2)
        {
            ovSetPosition(it.picture, current);
            ovSetSize(it.picture, targetSize);
        }
        // A used item on its way out is not to be taken again.
        if (it.flyKind != 0 && !it.removing)
        {
            // A press on a picture in flight picks it up from where it is; itemAttachToMouse ends
            // the flight, so following starts in this same frame.
            if (itemPressed(it, isInside(it.picture.scrPos, it.picture.scrSize, cursor)))
            {
                // Held from where its flight has brought it.
                it.grabOffset = current - cursor;
                it.flyTime = 1.0f;
            }
        }
        if (it.flyKind != 0)
            return;
    }
    // An item that is not ready, or is being removed, can never be hovered or picked.
    if (!it.ready || it.removing)
        return;

    const bool inside = isInside(it.picture.scrPos, it.picture.scrSize, cursor);
    if (!it.onMouse)
    {
        if (inside)
            hoveredItem = it.id;
        itemPressed(it, inside);
        return;
    }

    it.followTime += 3.0f * dt;
    if (it.followTime > 1.0f)
        it.followTime = 1.0f;
    const float g = cubeFunc2(it.followTime);
    // At g = 0 the picture keeps its grab offset from the cursor; at g = 1 it sits at mouseOffset,
    // that is 0.02 right and down of the cursor.
    ovSetPosition(it.picture, cursor + it.mouseOffset + (it.grabOffset - it.mouseOffset) * (1.0f - g));
    const bool over = isInside(it.picture.scrPos, it.picture.scrSize, cursor);
    const bool release = lButtonPrev && !lButton;
    // The item is let go on a new click on its picture while carried, on a release away from the
    // picture after a drag, or on a right-button press; each of these sends it flying back to its
    // slot.
    if ((mouseIsLButtonClick() && over && hintState == 0 && dragState != 0) || (release && !over && dragState == 2) ||
        (rButton && !rButtonPrev))
    {
        itemDetachFromMouse(it, 1);
        return;
    }
    // Right after a pick: moving with the button still down turns it into a drag (2), while
    // releasing without moving makes it a carry (3) that lasts until the next click.
    if (dragState == 1)
    {
        if (mouseMoved() && lButton)
            dragState = 2;
        else if (!lButton)
            dragState = 3;
    }
}

bool sc_00_ginterface::itemPressed(_ITEM& it, bool inside)
{
    TQ_TRACE(" itemPressed(_ITEM& it, bool inside)");
    if (dragState == 0)
    {
        // The first pick needs the cursor inside the picture and every condition of mayPick.
        if (!inside || !mayPick())
            return false;
        itemAttachToMouse(it);
        pressX = cursorX;
        pressY = cursorY;
        dragState = 1;
        lButtonPrev = lButton = 1; // the press is taken
        return true;
    }
    // While something is already held, a click on this item is only remembered for invProcess.
    if (mouseIsLButtonClick() && inside && hintState == 0)
    {
        pendingPick = 1;
        pendingSlot = it.slot;
    }
    return false;
}

void sc_00_ginterface::itemAttachToMenu(_ITEM& it)
{
    TQ_TRACE(" itemAttachToMenu(_ITEM& it)");
    // An empty slot or a flying item is left where it is, so the bar's fade does not fight the
    // flight.
    if (!it.used || it.flyKind != 0)
        return;
    const float a = menus[3].alpha;
    vec3 slide;
    itemGetDisableMove(menus[3].items[it.slot], slide);
    // For example, at a bar alpha of 0.5 the picture sits halfway down, about 0.049 below its
    // shown place, plus the disable slide of its button.
    const vec3 pos = it.shownPos * a + it.hiddenPos * (1.0f - a) + slide;
    ovSetPosition3(it.picture, vec3(pos.x - inventoryCentre, pos.y, 0.0f), local_00_ginterface_inventory::kPicture, local_00_ginterface_inventory::kPicture, it.ready);
}

// ---------------------------------------------------------------------------
// Closing up the row

void sc_00_ginterface::menuItemShift(int id)
{
    TQ_TRACE(" menuItemShift(int id)");
    (void)id;
    // Everything of a slot changes places except its number and its place
    // in the bar; the buttons then slide each item from its old place.
    auto exchange = [this](int a, int b) {
        // Swapping the whole records moves the items; the place-bound fields are then swapped back
        // so they stay with the place.
        std::swap(slots[a], slots[b]);
        std::swap(slots[a].slot, slots[b].slot);
        std::swap(slots[a].shownPos, slots[b].shownPos);
        std::swap(slots[a].hiddenPos, slots[b].hiddenPos);
        counterRecord& ca = counters[a];
        counterRecord& cb = counters[b];
        std::swap(ca.state, cb.state);
        std::swap(ca.fade, cb.fade);
        std::swap(ca.offset, cb.offset);
        std::swap(ca.count, cb.count);
        std::swap(ca.delay, cb.delay);
        std::swap(ca.from, cb.from);
        std::swap(ca.current, cb.current);
        std::swap(ca.to, cb.to);
        std::swap(ca.itemRoll, cb.itemRoll);
        std::swap(ca.max, cb.max);
        std::swap(ca.wanted, cb.wanted);
        // Counter digits and the fade state of the counter buttons follow the item, while each
        // counter's material and shown flag stay with its place.
        std::swap(menus[3].items[ID_COUNTER0 + a].showState, menus[3].items[ID_COUNTER0 + b].showState);
        std::swap(menus[3].items[ID_COUNTER0 + a].showAlpha, menus[3].items[ID_COUNTER0 + b].showAlpha);
        if (bonusItemId != 0 && (slots[a].id == bonusItemId || slots[b].id == bonusItemId))
            bonusSetId(slots[a].id == bonusItemId ? a : b);
        const int from[2] = {b, a};
        const int to[2] = {a, b};
        for (int k = 0; k < 2; ++k)
        {
            const int s = to[k];
            const bool used = slots[s].used != 0;
            for (int bid : {s, ID_COUNTER0 + s})
            {
                __MENU_ITEM& button = menus[3].items[bid];
                const __MENU_ITEM& old = menus[3].items[bid == s ? from[k] : ID_COUNTER0 + from[k]];
                button.disabled = used ? 0 : 1;
                button.shift = 1.0f;
                // A filled button starts offset by the x distance from the item's old place and
                // slides home; an emptied button is disabled and slides down.
                button.ampX = used ? old.main.pos0.x - button.main.pos0.x : 0.0f;
                button.ampY = used ? 0.0f : local_00_ginterface_inventory::kSlideDown;
            }
            itemSetSlotTextures(s, slots[s].ready);
            counters[s].shown = -1; // shown again as its new slot needs
            counterUpdateVisible(s);
            materialSetTextureScroll(counters[s].digitMat, 0.0f, counters[s].current);
        }
    };
    // When the first slot is empty, one pass moves it to the end and every item one place to the
    // left.
    if (!slots[0].used)
        for (int i = 1; i < kSlots; ++i)
            exchange(i - 1, i);
    // Passes repeat until no used slot follows an empty one; a used slot whose button is still
    // disabled is not moved.
    for (bool again = true; again;)
    {
        again = false;
        for (int i = 1; i < kSlots; ++i)
            if (!slots[i - 1].used && slots[i].used && !menus[3].items[i].disabled)
            {
                exchange(i - 1, i);
                again = true;
            }
    }
    for (int i = 0; i < kSlots; ++i)
    {
        // After the moves, all ten places' saved values are written again, so a continued game
        // finds each item in its new slot.
        setVarI(slotKey(i, "_id"), slots[i].used ? slots[i].id : 0);
        setVarI(slotKey(i, "_ready_to_use"), slots[i].ready);
        setVarI(slotKey(i, "_num"), counters[i].count);
        setVarI(slotKey(i, "_max"), counters[i].max);
    }
}

// ---------------------------------------------------------------------------
// A continued game

void sc_00_ginterface::loadItem(int i)
{
    TQ_TRACE(" loadItem(int i)");
    const int id = getVarI(slotKey(i, "_id"));
    // A saved id of 0 marks an empty slot.
    if (id == 0)
        return;
    const int num = getVarI(slotKey(i, "_num"));
    const int ready = getVarI(slotKey(i, "_ready_to_use"));
    const int max = getVarI(slotKey(i, "_max"));
    invAddTask(id, num, ready, max, 0);
    // A ready item is made usable again and gets its finished layers, as invMakePassUsable
    // rebuilds them.
    if (ready)
    {
        invMakeItemUsable(id);
        invMakePassUsable(id);
    }
}

void sc_00_ginterface::loadWaiting()
{
    TQ_TRACE(" loadWaiting()");
    const int count = getVarI("items_waiting");
    // Every saved entry is read before anything is added, because invAddTask may save the list
    // again over these same keys.
    std::vector<WaitingItem> saved;
    for (int k = 0; k < count; ++k)
    {
        WaitingItem w;
        w.id = getVarI(local_00_ginterface_inventory::waitKey(k, "_id"));
        w.pickNum = getVarI(local_00_ginterface_inventory::waitKey(k, "_num"));
        w.ready = getVarI(local_00_ginterface_inventory::waitKey(k, "_ready_to_use"));
        w.max = getVarI(local_00_ginterface_inventory::waitKey(k, "_max"));
        // Entries with a saved id of 0 are skipped.
        if (w.id != 0)
            saved.push_back(w);
    }
    waitingItems.clear();
    for (const WaitingItem& w : saved)
    {
        // Each item goes into a free slot if one exists; otherwise it joins the waiting list
        // again.
        invAddTask(w.id, w.pickNum, w.ready, w.max, 0);
        if (w.ready && slotOf(w.id) >= 0)
        {
            invMakeItemUsable(w.id);
            invMakePassUsable(w.id);
        }
    }
    // The rebuilt list is saved, which also clears the keys of entries that were dropped.
    invSaveWaiting();
}

void sc_00_ginterface::loadBonus()
{
    TQ_TRACE(" loadBonus()");
    bonusItemId = getVarI("bonus_item_id");
    bonusThread = getVarI("bonus_thread");
    bonusSetId(getVarI("bonus_id"));
    bonusTime = static_cast<float>(getVarI("bonus_time"));
    // The bonus is marked active whatever values were read.
    bonusActive = 1;
}
