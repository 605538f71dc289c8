// The in-game interface's small numbers and the arithmetic under its 2D
// layout: the eleven counters (ten inventory slots and the hint button)
// that roll a strip of digit cells into place, the easing and lens
// functions, the screen transforms of the menus and the inventory, the
// four-state fade step, and the overlay record every panel is drawn with.
#include "00_ginterface.h"
#include "common/MenuGlow.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <cmath>

namespace
{
// Every counter panel is created inside this one overlay, so the single show call at the end of
// countersInit reveals them all, and each counter's own panel is still switched on and off under
// it.
const char* const kCounterOverlay = "__GameInterface/Counter";
/// The strip's scroll that shows 0: (0 + 0.5) / 32 - 0.5.
const float kStripZero = -0.484375f;

/// The strip's scroll that shows c.
float stripOf(int c)
{
    // The digit texture is a strip of 32 cells; adding 0.5 aims at the middle of cell c, and
    // subtracting 0.5 shifts to the scroll's origin. For example, c = 3 gives 3.5 / 32 - 0.5 =
    // -0.390625, and c = 12 gives -0.109375.
    return (static_cast<float>(c) + 0.5f) / 32.0f - 0.5f;
}

// An empty name becomes nullptr, so an overlay record without a second panel name addresses its
// first panel only.
const char* cstr(const String& s)
{
    return s.empty() ? nullptr : s.c_str();
}
} // namespace

// ---------------------------------------------------------------------------
// Easing and the inventory lens

float sc_00_ginterface::cubeFunc2(float x)
{
    TQ_TRACE(" cubeFunc2(float x)");
    // Ease-out from 0 to 1 that starts fast and flattens at the end: x = 0.5 gives 0.75, and x = 1
    // gives exactly 1, so a finished roll lands on its target.
    return (2.0f - x) * x;
}

float sc_00_ginterface::getCenterT() const
{
    TQ_TRACE(" getCenterT()");
    // Moves the cursor's x by half a screen, into the same centred frame as the values funcT takes
    // before adding its own 0.5.
    return cursorX - 0.5f;
}

float sc_00_ginterface::funcT(float a) const
{
    TQ_TRACE(" funcT(float a)");
    // The lens spans lo..hi around lensCentre. When lensHalfWidth is 0 the open interval is empty,
    // so the division below is never reached.
    const float lo = lensCentre - lensHalfWidth;
    const float hi = lensCentre + lensHalfWidth;
    float k = 0.0f;
    // Left of the lens every point is pushed by -0.5 times the strength, and right of it by +0.5.
    // Inside, the cosFunc argument runs from 0 at lo to 1 at hi, so with centre 0 and half width
    // 0.1, a = 0.05 gives 0.75.
    if (a < lo)
        k = -0.5f;
    else if (a > hi)
        k = 0.5f;
    else if (a > lo && a < hi)
        k = cosFunc((a - lensCentre + lensHalfWidth) / (2.0f * lensHalfWidth)) - 0.5f;
    // Adding 0.5 turns the centred coordinate into screen space, and the lens shift is scaled by
    // lensFactor times lensAmplitude.
    return a + 0.5f + lensFactor * lensAmplitude * k;
}

void sc_00_ginterface::getMatT()
{
    TQ_TRACE(" getMatT()");
    // A slot that slides sideways while the row closes up counts the more
    // the nearer it is to its new place, so the row's centre glides.
    float sumW = 0.0f, sumX = 0.0f;
    // A slot whose ampX is nonzero weighs 1 - shift; for example, shift 0.75 counts only a
    // quarter. Every other slot weighs 1, and the result is the weighted mean x of the inventory
    // slots in menus[3].
    for (int i = 0; i < kSlots; ++i)
    {
        const __MENU_ITEM& b = menus[3].items[i];
        const float w = b.ampX == 0.0f ? 1.0f : 1.0f - b.shift;
        sumW += w;
        sumX += w * b.main.pos0.x;
    }
    // If every weight is zero then every term of sumX is zero too, so the centre falls to 0 rather
    // than dividing by zero.
    inventoryCentre = sumW > 0.0f ? sumX / sumW : sumX;
}

// ---------------------------------------------------------------------------
// Screen transforms and fades

void sc_00_ginterface::transform(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size) const
{
    TQ_TRACE(" transform(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size)");
    new_size.x = old_size.x;
    new_size.y = old_size.y;
    // Converts a centred x to screen space and moves it left by half the width, so the item is
    // centred on its point. For example, x 0 with width 0.1 gives 0.45. The size and y pass
    // through unchanged.
    new_pos.x = old_pos.x + 0.5f - old_size.x / 2.0f;
    new_pos.y = old_pos.y;
}

void sc_00_ginterface::transform2(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size) const
{
    TQ_TRACE(" transform2(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size)");
    // The width is how far the lens stretches a span 0.025 either side of the point; with no lens
    // it stays 0.05.
    const float a = funcT(old_pos.x - 0.025f);
    const float b = funcT(old_pos.x + 0.025f);
    new_size.x = b - a;
    // The aspect is kept for a 4:3 screen.
    new_size.y = old_size.x != 0.0f ? new_size.x / old_size.x * old_size.y * 1.333f : 0.0f;
    new_pos.x = old_pos.x + 0.5f - new_size.x / 2.0f;
    // The bottom edge stays where it was, so a grown item grows upward.
    new_pos.y = old_pos.y + old_size.y - new_size.y;
}

void sc_00_ginterface::transform3(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size) const
{
    TQ_TRACE(" transform3(const vec3& old_pos, const vec3& old_size, vec3& new_pos, vec3& new_size)");
    // A fixed box 0.05 wide and 0.06665 (= 0.05 × 1.333) tall. This is what transform2 gives for a
    // square source with no lens, bottom-anchored the same way.
    new_size.x = 0.05f;
    new_size.y = 0.06665f;
    new_pos.x = old_pos.x + 0.5f - 0.025f;
    new_pos.y = old_pos.y + old_size.y - 0.06665f;
}

int sc_00_ginterface::updateValue(int* state, float* alpha, float show_spd, float hide_spd) const
{
    TQ_TRACE(" updateValue(int* state, float* alpha, float show_spd, float hide_spd)");
    // Runs one step of MenuGlow's fade on the caller's state and alpha, using this frame's dt;
    // both pointers must be non-null. The step's result is returned unchanged.
    return MenuGlow::fadeStepTo(*state, *alpha, show_spd, hide_spd, dt, MenuGlow::Bound::Passed,
                                MenuGlow::Bound::Passed);
}

void sc_00_ginterface::vec3_lerp(vec3& res, const vec3& from, const vec3& to, float a)
{
    TQ_TRACE(" vec3_lerp(vec3& res, const vec3& from, const vec3& to, float a)");
    res = Easing::interp(from, to, a);
}

void sc_00_ginterface::vec3_interpolate_cube(vec3& cur, const vec3& begin, const vec3& end, float param)
{
    TQ_TRACE(" vec3_interpolate_cube(vec3& cur, const vec3& begin, const vec3& end, float param)");
    // The overshoot of the cubic is folded back: the point springs back
    // from its end and settles on it, never passing it.
    float t = cubeFunc(param);
    // For example, an eased value of 1.1 becomes 0.9.
    if (t > 1.0f)
        t = 2.0f - t;
    vec3_lerp(cur, begin, end, t);
}

// ---------------------------------------------------------------------------
// The overlay record

void sc_00_ginterface::ovInit(___OVERLAY& ov, const String& sOv, const String& sPan1, const String& sPan2,
                              const String& mat)
{
    TQ_TRACE(" ovInit(___OVERLAY& ov, const String& sOv, const String& sPan1, const String& sPan2, const String& mat)");
    // Records names only and creates nothing; ovCreate must follow before the record is drawn.
    // Setting shown to 1 here means a later ovShowHide(ov, 1) makes no engine call.
    ov.sOv = sOv;
    ov.sPan1 = sPan1;
    ov.sPan2 = sPan2;
    ov.mat = mat;
    ov.created = 0;
    ov.shown = 1;
}

void sc_00_ginterface::ovCreate(___OVERLAY& ov, int zorder, const String& mat, float x, float y, float sx, float sy)
{
    TQ_TRACE(" ovCreate(___OVERLAY& ov, int zorder, const String& mat, float x, float y, float sx, float sy)");
    // pos0 and size0 keep the creation geometry, while pos/size and scrPos/scrSize are overwritten
    // by later moves.
    ov.pos = ov.pos0 = ov.scrPos = vec3(x, y, 0.0f);
    ov.size = ov.size0 = ov.scrSize = vec3(sx, sy, 0.0f);
    // An empty material keeps the one given to ovInit.
    if (!mat.empty())
        ov.mat = mat;
    const Ogre::Vector2 position(x, y), size(sx, sy);
    overlayCreatePanel(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), cstr(ov.mat), &position, &size, zorder);
    overlaySetVisible(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), true);
    ov.shown = 1;
    ov.created = 1;
}

void sc_00_ginterface::ovCreateText(___OVERLAY& ov, const ___OVERLAY& parent, int zorder, float x, float y, float sx,
                                    float sy)
{
    TQ_TRACE(" ovCreateText(___OVERLAY& ov, const ___OVERLAY& parent, int zorder, float x, float y, float sx, float sy)");
    // A text area can only hang inside a panel: the button's own panel
    // carries it, at its offset, so the text moves with the button.
    ov.sOv = parent.sOv;
    ov.sPan1 = parent.sPan1;
    ov.pos = ov.pos0 = ov.scrPos = vec3(x, y, 0.0f);
    ov.size = ov.size0 = ov.scrSize = vec3(sx, sy, 0.0f);
    const Ogre::Vector2 position(x, y), size(sx, sy);
    overlayCreateFromTemplate(ov.sOv.c_str(), "", ov.sPan1.c_str(), ov.sPan2.c_str(), &position, &size, zorder,
                              "TextArea");
    ov.shown = 1;
    ov.created = 1;
}

void sc_00_ginterface::ovDestroy(___OVERLAY& ov)
{
    TQ_TRACE(" ovDestroy(___OVERLAY& ov)");
    // Checking created makes a second destroy, or destroying a record that was never created, do
    // nothing.
    if (!ov.created)
        return;
    overlayDestroy(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2));
    ov.created = 0;
}

void sc_00_ginterface::ovSetFill(___OVERLAY& ov, float alpha)
{
    TQ_TRACE(" ovSetFill(___OVERLAY& ov, float alpha)");
    // Width and right-hand UV both scale by alpha, so the image is cropped rather than squashed:
    // at 0.5, the left half of the texture shows at half width. ov.size itself is not changed.
    overlaySetSize(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), alpha * ov.size.x, ov.size.y);
    overlaySetUV(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), 0.0f, 0.0f, alpha, 1.0f);
}

void sc_00_ginterface::ovSetMaterial(___OVERLAY& ov, const String& mat)
{
    TQ_TRACE(" ovSetMaterial(___OVERLAY& ov, const String& mat)");
    ov.mat = mat;
    overlaySetMaterial(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), mat.c_str());
}

void sc_00_ginterface::ovSetPosition(___OVERLAY& ov, const vec3& pos)
{
    TQ_TRACE(" ovSetPosition(___OVERLAY& ov, const vec3& pos)");
    // No transform is applied: the given position is both the logical and the screen position.
    ov.pos = ov.scrPos = pos;
    overlaySetPosition(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), pos.x, pos.y);
}

void sc_00_ginterface::ovSetSize(___OVERLAY& ov, const vec3& size)
{
    TQ_TRACE(" ovSetSize(___OVERLAY& ov, const vec3& size)");
    ov.size = ov.scrSize = size;
    overlaySetSize(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), size.x, size.y);
}

void sc_00_ginterface::ovSetPosition2(___OVERLAY& ov, const vec3& new_pos, float x, float y)
{
    TQ_TRACE(" ovSetPosition2(___OVERLAY& ov, const vec3& new_pos, float x, float y)");
    ov.pos = new_pos;
    // The pixel size is measured on a 1024×768 layout; 64 px gives a width of 0.0625.
    ov.size = vec3(x / 1024.0f, y / 768.0f, 0.0f);
    // x is taken relative to the inventory's centre, so the whole row slides as getMatT moves it.
    // An item at exactly inventoryCentre with width 0.0625 lands at screen x 0.46875.
    transform(vec3(new_pos.x - inventoryCentre, new_pos.y, 0.0f), ov.size, ov.scrPos, ov.scrSize);
    overlaySetPosition(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), ov.scrPos.x, ov.scrPos.y);
    overlaySetSize(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), ov.scrSize.x, ov.scrSize.y);
}

void sc_00_ginterface::ovSetPosition3(___OVERLAY& ov, const vec3& new_pos, float x, float y, int scale)
{
    TQ_TRACE(" ovSetPosition3(___OVERLAY& ov, const vec3& new_pos, float x, float y, int scale)");
    ov.pos = new_pos;
    // Both axes are divided by 1024, so equal pixel sides give a square source size. The scale
    // flag picks the lens transform; otherwise the fixed 0.05 box is used.
    ov.size = vec3(x / 1024.0f, y / 1024.0f, 0.0f);
    if (scale)
        transform2(new_pos, ov.size, ov.scrPos, ov.scrSize);
    else
        transform3(new_pos, ov.size, ov.scrPos, ov.scrSize);
    overlaySetPosition(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), ov.scrPos.x, ov.scrPos.y);
    overlaySetSize(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), ov.scrSize.x, ov.scrSize.y);
}

void sc_00_ginterface::ovSetZOrder(___OVERLAY& ov, int z)
{
    TQ_TRACE(" ovSetZOrder(___OVERLAY& ov, int z)");
    // Only the overlay name is passed, so the z order applies to the whole overlay sOv and not
    // just this panel.
    overlaySetZOrder(ov.sOv.c_str(), z);
}

void sc_00_ginterface::ovShowHide(___OVERLAY& ov, int show)
{
    TQ_TRACE(" ovShowHide(___OVERLAY& ov, int show)");
    // The engine is called only when the wanted visibility differs from ov.shown, which must
    // therefore mirror the panel's real state.
    show = show ? 1 : 0;
    if (show == ov.shown)
        return;
    overlaySetVisible(ov.sOv.c_str(), ov.sPan1.c_str(), cstr(ov.sPan2), show != 0);
    ov.shown = show;
}

// ---------------------------------------------------------------------------
// Counters

void sc_00_ginterface::countersInit()
{
    TQ_TRACE(" countersInit()");
    for (int i = 0; i < kCounters; ++i)
    {
        counterRecord& c = counters[i];
        // Each counter is fully reset first. With itemRoll at 1, the first countersProcess sets
        // current to the to value of -0.5.
        c = counterRecord();
        c.itemRoll = 1.0f;
        c.from = kStripZero;
        c.current = 0.0f;
        c.to = -0.5f;
        c.menuShown = 1;
        c.shown = 1;
        c.overlay = kCounterOverlay;
        // The ten slots get an indexed suffix and the hint counter gets "help". The same suffix
        // names the panel and its three materials.
        const String suffix = i == kHintCounter ? String("help") : ScriptObject::indexedKey("", i);
        c.element = "Counter_" + suffix;
        c.digitMat = "Fonts/00_font_counter_" + suffix;
        c.bigMat = "00_ginterface/menuitems/num_big_" + suffix;
        c.numMat = "00_ginterface/menuitems/num_" + suffix;
        // The hint counter belongs to menu 0 and follows its own button. Slot counters belong to
        // menus[3], the inventory whose centre getMatT computes.
        c.mid = i == kHintCounter ? 0 : 3;
        c.id = i == kHintCounter ? ID_HELP_NUM : ID_COUNTER0 + i;
        // 0.015625 × 1024 and 0.0208333 × 768 are each 16, so the panel is 16 px square on the
        // 1024×768 layout. It is created with a shared material and then given its own.
        const Ogre::Vector2 position(0.0f, 0.0f), size(0.015625f, 0.0208333f);
        overlayCreatePanel(kCounterOverlay, c.element.c_str(), nullptr, "Fonts/00_font_counter_00", &position, &size,
                           175);
        overlaySetMaterial(kCounterOverlay, c.element.c_str(), nullptr, c.digitMat.c_str());
        // The hint counter's panel starts hidden.
        if (i == kHintCounter)
            overlaySetVisible(kCounterOverlay, c.element.c_str(), nullptr, false);
        counterUpdateVisible(i);
    }
    overlaySetVisible(kCounterOverlay, nullptr, nullptr, true);
}

void sc_00_ginterface::countersDestroy()
{
    TQ_TRACE(" countersDestroy()");
    for (int i = 0; i < kCounters; ++i)
        overlayDestroy(kCounterOverlay, counters[i].element.c_str(), nullptr);
}

void sc_00_ginterface::counterSetCount(int i, int c, float time)
{
    TQ_TRACE(" counterSetCount(int i, int c, float time)");
    if (i < 0 || i >= kCounters)
        return;
    counterRecord& r = counters[i];
    // The count is also written to a script variable named from the slot.
    setVarI(slotKey(i, "_num"), c);
    // Counts above 9 use the second offset, for two digits.
    r.offset = c > 9 ? r.offset2 : r.offset1;
    // The roll starts from where the strip stands now, so a new count set in mid-roll continues
    // smoothly.
    r.from = r.current;
    // Resetting itemRoll starts a roll, which waits `time` before moving. For example, c = 12
    // rolls toward -0.109375.
    r.itemRoll = 0.0f;
    r.delay = time;
    r.count = c;
    r.to = stripOf(c);
}

void sc_00_ginterface::counterSetMax(int i, int c)
{
    TQ_TRACE(" counterSetMax(int i, int c)");
    if (i < 0 || i >= kCounters)
        return;
    counterRecord& r = counters[i];
    setVarI(slotKey(i, "_max"), c);
    // Snaps the strip to 0 without a roll; the count itself is left as it was.
    r.from = r.current = r.to = kStripZero;
    r.max = c;
}

int sc_00_ginterface::counterGetCount(int i) const
{
    TQ_TRACE(" counterGetCount(int i)");
    // An index out of range reads as 0, the same as an empty counter.
    return i >= 0 && i < kCounters ? counters[i].count : 0;
}

int sc_00_ginterface::counterGetMax(int i) const
{
    TQ_TRACE(" counterGetMax(int i)");
    return i >= 0 && i < kCounters ? counters[i].max : 0;
}

void sc_00_ginterface::counterSetPosition(int i, float x, float y, float x2, float y2)
{
    TQ_TRACE(" counterSetPosition(int i, float x, float y, float x2, float y2)");
    if (i < 0 || i >= kCounters)
        return;
    counterRecord& r = counters[i];
    // Both offsets are in pixels on the 1024×768 layout: the first for one digit and the second
    // for two. Only the first is applied now, and counterSetCount chooses which one
    // countersProcess adds.
    r.offset1 = vec3(x / 1024.0f, y / 768.0f, 0.0f);
    r.offset2 = vec3(x2 / 1024.0f, y2 / 768.0f, 0.0f);
    overlaySetPosition(kCounterOverlay, r.element.c_str(), nullptr, r.offset1.x, r.offset1.y);
}

void sc_00_ginterface::counterVisible(int i, int v)
{
    TQ_TRACE(" counterVisible(int i, int v)");
    if (i < 0 || i >= kCounters)
        return;
    counterRecord& r = counters[i];
    __MENU_ITEM& button = menus[r.mid].items[r.id];
    if (v)
    {
        // State 1 starts the fade in countersProcess: white at first, then the digit's own
        // texture.
        r.state = 1;
        r.wanted = 1;
        counterUpdateVisible(i);
        // Shown only where its menu is: a hidden menu keeps it hidden.
        if (r.shown)
            overlaySetVisible(kCounterOverlay, r.element.c_str(), nullptr, true);
        button.showState = 1;
    }
    else
    {
        // Only the counter's state and its button are set to 3; wanted and the panel's visibility
        // stay as they are.
        r.state = 3;
        button.showState = 3;
    }
}

void sc_00_ginterface::counterHide(int i)
{
    TQ_TRACE(" counterHide(int i)");
    if (i < 0 || i >= kCounters)
        return;
    counterRecord& r = counters[i];
    // An immediate hide: clearing wanted drops the panel, and resetting fade means the next show
    // starts from white again.
    r.state = 0;
    r.fade = 0.0f;
    r.count = 0;
    r.wanted = 0;
    counterUpdateVisible(i);
    menus[r.mid].items[r.id].showState = 3;
}

void sc_00_ginterface::counterHideAll()
{
    TQ_TRACE(" counterHideAll()");
    // Only indices below kSlots are hidden.
    for (int i = 0; i < kSlots; ++i)
        counterHide(i);
}

void sc_00_ginterface::counterUpdateVisible(int i)
{
    TQ_TRACE(" counterUpdateVisible(int i)");
    // No bounds check is made here, so callers pass a valid index. The panel shows only while it
    // is wanted and its menu is visible.
    counterRecord& r = counters[i];
    const int v = r.wanted && r.menuShown ? 1 : 0;
    if (v == r.shown)
        return;
    overlaySetVisible(kCounterOverlay, r.element.c_str(), nullptr, v != 0);
    r.shown = v;
}

void sc_00_ginterface::countersProcess(float inc)
{
    TQ_TRACE(" countersProcess(float inc)");
    for (int i = 0; i < kCounters; ++i)
    {
        counterRecord& r = counters[i];
        if (r.state == 1)
        {
            // Fade advances 0.5 per unit of inc, so it reaches 1 (state 2) after 2 units. At fade
            // 0.25 the colour is 0.75.
            r.fade += 0.5f * inc;
            if (r.fade > 1.0f)
            {
                r.fade = 1.0f;
                r.state = 2;
            }
            // The digit starts white and settles to its own texture.
            const float c = 1.0f - r.fade;
            materialSetColour(r.digitMat, c, c, c, 0);
        }

        const _MENU& menu = menus[r.mid];
        const __MENU_ITEM& button = menu.items[r.id];
        float x = button.main.pos.x;
        float height = 0.023f;
        if (i != kHintCounter)
        {
            // Slot counters follow the inventory row's shifted centre, like ovSetPosition2. The
            // hint counter uses its button's x as it stands.
            x = x - inventoryCentre + 0.5f - 0.046875f;
            height = 0.028125f;
        }
        overlaySetPosition(kCounterOverlay, r.element.c_str(), nullptr, x + r.offset.x, button.main.pos.y + r.offset.y);
        overlaySetCharHeight(kCounterOverlay, r.element.c_str(), nullptr, height);
        // A menu faded to 0.01 or below hides its counters without clearing wanted, so they return
        // with the menu.
        r.menuShown = menu.alpha > 0.01f ? 1 : 0;
        counterUpdateVisible(i);

        // While a roll is pending its delay counts down and the strip is not touched, so it stays
        // where it was.
        if (r.itemRoll < 1.0f && r.delay > 0.0f)
        {
            r.delay -= inc;
            continue;
        }
        // The roll advances 0.7 per unit and takes about 1.43 units. At itemRoll 0.5, e is 0.75,
        // so a roll from 0 to 3 sits at 0.25 × -0.484375 + 0.75 × -0.390625 = -0.4140625.
        r.itemRoll += 0.7f * inc;
        if (r.itemRoll > 1.0f)
            r.itemRoll = 1.0f;
        const float e = cubeFunc2(r.itemRoll);
        r.current = (1.0f - e) * r.from + e * r.to;
        // The scroll is written every frame, even after the roll has ended.
        materialSetTextureScroll(r.digitMat, 0.0f, r.current);
    }
}
