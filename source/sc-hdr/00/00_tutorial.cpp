/*
 * Runs the tutorial hint window as one menu with a single border and its items. ON_CREATE builds
 * the window and starts a frame timer. Each notification other than kHide stores the sender and
 * calls showTut for step code minus kPage, which fills the text, sizes the border to the line
 * count, lays out the check box, separator and arrow, and places the window at the step's target.
 * Each ON_TIME samples input, and menuProcess then fades the window, slides the border and handles
 * hover and clicks. When the fade-out ends, menuOnHide answers the sender with kPage plus the
 * step.
 */
#include "00_tutorial.h"
#include "00_tutorial_codes.h"

#include "Trace.h"
#include "common/Easing.h"
#include "common/MenuGlow.h"
#include "common/MenuSlot.h"
#include "ScriptObject.h"

#include <algorithm>
#include <cmath>

namespace local_00_tutorial
{
// These are indexed by an item's light_texture. Items without setLt keep 0, the check box uses 1
// and the skip button uses 2.
const char* const kLightTextures[3] = {"00_menu_button.tga", "00_menu_checkbox_light_fx.tga",
                                        "00_inv_tutorial_button_fx.tga"};
// Each wrapped text line adds this much to the window height. For example, 3 lines give a height
// of 3*0.03125+0.17 = 0.26375.
const float kLineHeight = 0.03125f;
const float kWindowWidth = 0.43f;
/// The least room between the window and the screen's edges.
const float kScreenMargin = 0.01f;
// This is the wrap width passed to overlaySetTextById, which returns the resulting line count.
const int kTextWidth = 32;

/// One step's target object per camera 1 to 4, and the side of the window.
struct CameraTarget
{
    const char* object;
    bool left;
};
// Rows are steps 0 and 1, and columns are cur_cam 1 to 4, looked up as cam-1. left puts the window
// to the left of the target.
const CameraTarget kStepTargets[2][4] = {
    {{"01_az_gazeta04_02_msz", false}, {"01_az_gazeta_luck", true}, {"01_az_gazeta04_01_msz", false},
     {"01_az_yshik2", true}},
    {{"01_az_detal_03", true}, {"01_az_detal_04", false}, {"01_az_moneta_09", true}, {"01_az_detal_05", true}},
};

/// Fixed screen targets of steps 3 to 8.
struct ScreenTarget
{
    float x, y;
    bool left;
};
// Entry s-3 holds step s, so steps 3 to 8 map to entries 0 to 5.
const ScreenTarget kScreenTargets[6] = {
    {0.97f, 0.5f, true}, {0.5f, 0.87f, true}, {0.95f, 0.93f, true},
    {0.5f, 0.95f, true}, {0.96f, 0.97f, true}, {0.05f, 0.95f, false},
};
} // namespace local_00_tutorial

// a 0 gives x1, and a 1 gives x2.
float sc_00_tutorial::lineInterp(float x1, float x2, float a)
{
    TQ_TRACE(" lineInterp(float x1, float x2, float a)");
    return Easing::interp(x1, x2, a);
}

const char* sc_00_tutorial::overlayOf(const ITEM& it) const
{
    TQ_TRACE(" overlayOf(const ITEM& it)");
    // it.border is the border that was last added when the item was created.
    return menu.borders[it.border].overlay.c_str();
}

const char* sc_00_tutorial::borderOf(const ITEM& it) const
{
    TQ_TRACE(" borderOf(const ITEM& it)");
    return menu.borders[it.border].element.c_str();
}

void sc_00_tutorial::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    menusInit();
    timer = ScriptObject::startFrameTimer(getOwner());
}

// ---------------------------------------------------------------------------
// Building the window

void sc_00_tutorial::menuInit(int /*m*/)
{
    TQ_TRACE(" menuInit(int m)");
    // Starts as fading out from nothing: the first frame hides every element
    // the overlay file may have left visible.
    menu.state = 3;
    // With state 3 and alpha 0, the first menuProcess finishes the fade at once and menuOnHide
    // hides everything. step is still -1 at that point, so no answer is sent.
    menu.alpha = 0.0f;
    menu.item_count = 0;
    menu.border_count = 0;
}

int sc_00_tutorial::menuAddBorder(int m, const String& overlay, const String& element)
{
    TQ_TRACE(" menuAddBorder()");
    BORDER* b = MenuSlot::take(menu.borders, menu.border_count, m, "border", element.c_str());
    if (!b)
        return -1;
    b->menu = m;
    b->overlay = overlay;
    b->element = element;
    overlayGetPosition(overlay.c_str(), element.c_str(), b->x1, b->y1);
    overlayGetSize(overlay.c_str(), element.c_str(), b->sx, b->sy);
    // The slide starts 0.3 right of and 0.4 above the layout position. For example, a layout at
    // (0.2, 0.5) starts at (0.5, 0.1). x0 and y0 stay fixed from here on, while showTut rewrites
    // x1 and y1 for each step.
    b->x0 = b->x1 + 0.3f;
    b->y0 = b->y1 - 0.4f;
    b->x = b->x0;
    b->y = b->y0;
    return b->index;
}

int sc_00_tutorial::menuAddItem(int m, const String& element, float x, float y, float sx, float sy)
{
    TQ_TRACE(" menuAddItem()");
    ITEM* it = MenuSlot::take(menu.items, menu.item_count, m, "item", element.c_str());
    if (!it)
        return -1;
    it->menu = m;
    // Each item belongs to the latest border, so the border has to be added before its items.
    it->border = menu.border_count - 1;
    it->element = element;
    // The position equals the target, so the item starts at rest.
    it->x = it->tx = x;
    it->y = it->ty = y;
    it->sx = sx;
    it->sy = sy;
    placeItem(*it);
    return it->index;
}

int sc_00_tutorial::menuAddCheckBox(int m, const String& element, const String& tick, const String& material,
                                    int caption, int ticked, float x, float y, float tick_sx, float tick_sy)
{
    TQ_TRACE(" menuAddCheckBox()");
    // The box is built as a text area first. The tick fields are set afterwards, and placeItem
    // runs again so the caption moves right of the tick.
    const int index = menuAddTextArea(m, element, caption, x, y);
    if (index < 0)
        return -1;
    ITEM& it = menu.items[index];
    it.tick_element = tick;
    it.material = material;
    it.tick = ticked ? 1 : 0;
    // check_amount starts equal to tick, so the box does not animate when created.
    it.check_amount = static_cast<float>(it.tick);
    it.tick_sx = tick_sx;
    it.tick_sy = tick_sy;
    placeItem(it);
    return index;
}

int sc_00_tutorial::menuAddStaticText(int m, const String& element, int caption, float x, float y)
{
    TQ_TRACE(" menuAddStaticText()");
    const int index = menuAddTextArea(m, element, caption, x, y);
    if (index < 0)
        return -1;
    // Disabled items skip hover and click tests, and their text is drawn with disabled_colour.
    menu.items[index].disabled = 1;
    return index;
}

int sc_00_tutorial::menuAddTextArea(int m, const String& element, int caption, float x, float y)
{
    TQ_TRACE(" menuAddTextArea()");
    const int index = menuAddItem(m, element, x, y, 0.0f, 0.0f);
    if (index < 0)
        return -1;
    ITEM& it = menu.items[index];
    // Static items are not eased toward tx and ty in itemProcess.
    it.is_static = 1;
    it.is_text = 1;
    it.caption = caption;
    itemSetCaption(it);
    return index;
}

void sc_00_tutorial::setLt(ITEM& it, int texture, float lx, float ly, float lsx, float lsy)
{
    TQ_TRACE(" setLt(ITEM& it, int texture, float lx, float ly, float lsx, float lsy)");
    it.has_light = 1;
    it.light_texture = texture;
    it.lx = lx;
    it.ly = ly;
    it.lsx = lsx;
    it.lsy = lsy;
}

void sc_00_tutorial::menusInit()
{
    TQ_TRACE(" menusInit()");
    lightInit();
    menuInit(0);
    border = menuAddBorder(0, "tutorialOverlay", "MainBorder");

    // Caption 21 is only the initial text. showTut replaces it with the text for each step.
    text = menuAddStaticText(0, "MainText", 21, 0.0f, 0.06f);
    check_box = menuAddCheckBox(0, "TutorialCheckBox1", "TutorialCheckBox1Ball", "TutorialCheckBox2pass", 125, 1,
                                0.0f, 0.06f, 0.03125f, 0.041667f);
    arrow = menuAddItem(0, "TutorialArrow", -0.15f, 0.13f, 0.125f, 0.166667f);
    skip = menuAddItem(0, "TutorialSkipButton", 0.158f, -0.015f, 0.125f, 0.083333f);
    // The close caption's place in the window comes from the options.
    float okX = 0.17f;
    float okY = 0.025f;
    getConfigF("tutorial_close_button_x", okX);
    getConfigF("tutorial_close_button_y", okY);
    ok = menuAddTextArea(0, "MainOk", 109, okX, okY);
    // This is the shadow copy, offset slightly. Both it and ok are disabled, so itemUpdateColor
    // draws the shadow in 0.8 grey and ok in its zero default disabled colour.
    ok_shadow = menuAddTextArea(0, "MainOk2", 109, okX - 0.003f, okY - 0.002f);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k)
            menu.items[ok_shadow].disabled_colour[row][k] = 0.8f;

    // The separator gets its size and target in showTut.
    line = menuAddItem(0, "TutorialLine", 0.0f, 0.0f, 0.0f, 0.0f);

    // The offsets are half the tick size and the additions equal the tick size. The highlight is
    // therefore 0.0625 by 0.083334, twice the tick, and centred on it.
    setLt(menu.items[check_box], 1, -0.015625f, -0.020833f, 0.03125f, 0.041667f);
    // The skip button's highlight is widened by 0.125 and shifted left by half that, so it stays
    // centred; its height is unchanged.
    setLt(menu.items[skip], 2, -0.0625f, 0.0f, 0.125f, 0.0f);

    menu.items[arrow].disabled = 1;
    menu.items[ok].disabled = 1;
    menu.items[ok_shadow].disabled = 1;
    float charSize = 0.0f;
    // Only a configured positive size overrides the character height of the template.
    if (getConfigF("tutorial_close_button_char_size", charSize) && charSize > 0.0f)
    {
        const char* o = overlayOf(menu.items[ok]);
        const char* b = borderOf(menu.items[ok]);
        overlaySetCharHeight(o, b, "MainOk", charSize);
        overlaySetCharHeight(o, b, "MainOk2", charSize);
    }
}

// ---------------------------------------------------------------------------
// Showing a step

bool sc_00_tutorial::stepTarget(int s, float& x, float& y, bool& left)
{
    TQ_TRACE(" stepTarget(int s, float& x, float& y, bool& left)");
    // Steps 0 and 1 point at a world object chosen by the current camera. They fail when cur_cam
    // is outside 1 to 4 or the object cannot be projected to the screen.
    if (s == 0 || s == 1)
    {
        const int cam = getVarI("cur_cam");
        if (cam < 1 || cam > 4)
            return false;
        const local_00_tutorial::CameraTarget& target = local_00_tutorial::kStepTargets[s][cam - 1];
        Ogre::Vector2 screen;
        if (!worldToScreen(CVirtualScript::findObjectHandle(target.object), screen))
            return false;
        x = screen.x;
        y = screen.y;
        left = target.left;
        return true;
    }
    if (s == 2 || s == 9)
    {
        // The settings hold percent values, so 50 becomes 0.5.
        x = getConfigI("tutorial_arrow_pos_x") * 0.01f;
        y = getConfigI("tutorial_arrow_pos_y") * 0.01f;
        left = true;
        return true;
    }
    if (s >= 3 && s <= 8)
    {
        const local_00_tutorial::ScreenTarget& target = local_00_tutorial::kScreenTargets[s - 3];
        x = target.x;
        y = target.y;
        left = target.left;
        return true;
    }
    return false;
}

void sc_00_tutorial::showTut(int s)
{
    TQ_TRACE(" showTut(int s)");
    ITEM& box = menu.items[check_box];
    // The box is refreshed from tutorial_on at every step, so it shows the variable's current
    // value.
    box.tick = getVarI("tutorial_on") ? 1 : 0;
    step = s;

    const ITEM& textItem = menu.items[text];
    // The text string id is s+130, so step 4 shows string 134.
    const int lines = overlaySetTextById(overlayOf(textItem), borderOf(textItem), textItem.element.c_str(), s + 130,
                                         local_00_tutorial::kTextWidth);
    const float h = lines * local_00_tutorial::kLineHeight + 0.17f;
    BORDER& b = menu.borders[border];
    b.sx = local_00_tutorial::kWindowWidth;
    b.sy = h;
    overlaySetSize(b.overlay.c_str(), b.element.c_str(), nullptr, b.sx, b.sy);

    box.x = box.tx = 0.215f;
    // With 3 lines the box sits at y 0.19375, just below the separator at 0.17375.
    box.y = box.ty = lines * local_00_tutorial::kLineHeight + 0.1f;
    placeItem(box);
    ITEM& separator = menu.items[line];
    separator.tx = 0.03f;
    separator.ty = lines * local_00_tutorial::kLineHeight + 0.08f;
    separator.sx = 0.37f;
    separator.sy = 0.005f;
    // Only the separator's size is set here. Its position eases to tx and ty in itemProcess
    // because it is not static.
    overlaySetSize(b.overlay.c_str(), b.element.c_str(), separator.element.c_str(), separator.sx, separator.sy);

    float x = 0.0f;
    float y = 0.0f;
    bool left = false;
    if (!stepTarget(s, x, y, left))
    {
        // No target: the window stands centred near the bottom of the
        // screen, pointing at nothing, rather than half off the screen.
        x = 0.5f - local_00_tutorial::kWindowWidth / 2.0f;
        y = 0.75f;
        left = false;
    }
    // This puts the window's bottom 0.06 above the target.
    b.y1 = y - (h + 0.06f);
    // When left is set, the window's right edge meets the target. For example, target x 0.97 gives
    // x1 0.54, which the clamp below keeps because the limit is 1-0.01-0.43 = 0.56.
    b.x1 = left ? x - local_00_tutorial::kWindowWidth : x;
    // A target beside or behind the camera would carry the window, and the
    // only way to close it, off the screen: it stays whole on the screen.
    b.x1 = std::min(std::max(b.x1, local_00_tutorial::kScreenMargin), 1.0f - local_00_tutorial::kScreenMargin - local_00_tutorial::kWindowWidth);
    b.y1 = std::min(std::max(b.y1, local_00_tutorial::kScreenMargin), 1.0f - local_00_tutorial::kScreenMargin - h);

    ITEM& pointer = menu.items[arrow];
    const char* o = overlayOf(pointer);
    const char* be = borderOf(pointer);
    // The arrow is mirrored when the window stands left of its target. Its x of 0.325 then brings
    // it toward the window's right edge.
    overlaySetMaterial(o, be, pointer.element.c_str(), left ? "TutorialArrowMirror" : "TutorialArrow");
    pointer.x = pointer.tx = left ? 0.325f : -0.02f;
    // The arrow stays near the window's bottom whatever the height: with h 0.26375 it sits at
    // 0.19875.
    pointer.y = pointer.ty = h - 0.065f;
    placeItem(pointer);

    // The border then slides from x0,y0 toward the new x1,y1 as menu.alpha rises.
    menuShow(0);
}

// ---------------------------------------------------------------------------
// The menu machinery

void sc_00_tutorial::showElements(bool visible)
{
    TQ_TRACE(" showElements(bool visible)");
    const BORDER& b = menu.borders[border];
    // The overlay itself, its border element, each item and each tick element all switch together.
    overlaySetVisible(b.overlay.c_str(), nullptr, nullptr, visible);
    overlaySetVisible(b.overlay.c_str(), b.element.c_str(), nullptr, visible);
    for (int i = 0; i < menu.item_count; ++i)
    {
        const ITEM& it = menu.items[i];
        overlaySetVisible(overlayOf(it), borderOf(it), it.element.c_str(), visible);
        if (!it.tick_element.empty())
            overlaySetVisible(overlayOf(it), borderOf(it), it.tick_element.c_str(), visible);
    }
}

void sc_00_tutorial::menuShow(int /*m*/)
{
    TQ_TRACE(" menuShow(int m)");
    // Setting state 1 during a fade-out turns the fade around from the current alpha.
    menu.state = 1;
    showElements(true);
}

void sc_00_tutorial::menuHide(int /*m*/)
{
    TQ_TRACE(" menuHide(int m)");
    // Hover states are cleared at once, so no item keeps its glow while the window fades.
    menu.state = 3;
    lightOff();
    for (int i = 0; i < menu.item_count; ++i)
        menu.items[i].hover = 0;
}

void sc_00_tutorial::menuOnHide(int /*m*/)
{
    TQ_TRACE(" menuOnHide(int m)");
    showElements(false);
    // The items claim the highlight while the window slides out; it must
    // not stay behind where the window was.
    lightOff();
    // Each step is answered once. Hides with no step pending, such as the first one after
    // menuInit, send nothing.
    if (step != -1)
    {
        sendNotify(sender, getOwner(), TutorialCode::kPage + step);
        step = -1;
    }
}

void sc_00_tutorial::menusProcess()
{
    TQ_TRACE(" menusProcess()");
    menuProcess(0);
}

void sc_00_tutorial::menuProcess(int m)
{
    TQ_TRACE(" menuProcess(int m)");
    if (menu.state == 0)
        return;
    // MenuGlow::fadeStepTo advances menu.state and menu.alpha. A result of 0 ends the menu and
    // leads to menuOnHide before any item is touched.
    if (MenuGlow::fadeStepTo(menu.state, menu.alpha, 1.2f, 1.4f, dt, MenuGlow::Bound::Passed,
                             MenuGlow::Bound::Passed) == 0)
    {
        menuOnHide(m);
        return;
    }
    // claimed is cleared every frame. An item under the cursor sets it again through
    // lightSetPosition, and otherwise the highlight starts fading out.
    light.claimed = 0;
    for (int i = 0; i < menu.border_count; ++i)
        borderProcess(menu.borders[i]);
    for (int i = 0; i < menu.item_count; ++i)
        itemProcess(menu.items[i]);
    if (!light.claimed)
        lightHide();
}

void sc_00_tutorial::borderProcess(BORDER& b)
{
    TQ_TRACE(" borderProcess(BORDER& b)");
    // The cosine curve eases the slide at both ends. At alpha 0.5 it yields 0.5, which puts the
    // border halfway.
    const float a = cosFunc(menu.alpha);
    b.x = lineInterp(b.x0, b.x1, a);
    b.y = lineInterp(b.y0, b.y1, a);
    overlaySetPosition(b.overlay.c_str(), b.element.c_str(), nullptr, b.x, b.y);
}

void sc_00_tutorial::placeItem(ITEM& it)
{
    TQ_TRACE(" placeItem(ITEM& it)");
    // Without a border, overlayOf and borderOf have nothing to index, so placement is skipped.
    if (menu.border_count == 0)
        return;
    const char* o = overlayOf(it);
    const char* be = borderOf(it);
    if (!it.tick_element.empty())
    {
        // The caption stands right of its tick.
        overlaySetPosition(o, be, it.tick_element.c_str(), it.x, it.y);
        overlaySetSize(o, be, it.tick_element.c_str(), it.tick_sx, it.tick_sy);
        overlaySetPosition(o, be, it.element.c_str(), it.x + it.tick_sx + 0.01f, it.y);
    }
    else
    {
        overlaySetPosition(o, be, it.element.c_str(), it.x, it.y);
        // Text areas and zero-size items keep the size from their template.
        if (!it.is_text && it.sx > 0.0f)
            overlaySetSize(o, be, it.element.c_str(), it.sx, it.sy);
    }
}

void sc_00_tutorial::itemProcess(ITEM& it)
{
    TQ_TRACE(" itemProcess(ITEM& it)");
    if (!it.is_static)
    {
        // Non-static items approach their targets at rate 3 for each frame's dt.
        it.x = Easing::approach(it.x, it.tx, 3.0f, dt);
        it.y = Easing::approach(it.y, it.ty, 3.0f, dt);
        placeItem(it);
    }
    else if (it.tick != -1)
    {
        placeItem(it);
        // The material is cross-faded by check_amount: the layer addressed with 0 takes
        // check_amount, and the one addressed with 1 takes the rest.
        materialSetAlpha2(it.material, 0, 0, it.check_amount);
        materialSetAlpha2(it.material, 1, 0, 1.0f - it.check_amount);
    }
    if (it.is_text)
        itemUpdateColor(it);

    if (!it.disabled)
    {
        const BORDER& b = menu.borders[it.border];
        // The hit box is measured from the border's current, sliding position. A check box is hit
        // only inside its tick.
        float rx = b.x + it.x;
        float ry = b.y + it.y;
        float rsx = it.sx;
        float rsy = it.sy;
        if (it.tick != -1)
        {
            rsx = it.tick_sx;
            rsy = it.tick_sy;
        }
        const bool inside = cursor_x > rx && cursor_x < rx + rsx && cursor_y > ry && cursor_y < ry + rsy;
        if (inside)
        {
            if (it.has_light)
                lightSetPosition(rx + it.lx, ry + it.ly, rsx + it.lsx, rsy + it.lsy, it.light_texture);
            else
                lightSetPosition(rx, ry, rsx, rsy, it.light_texture);
            // A click counts on release, when the button was down last frame and is up now. The
            // tick flips before itemProcessPress reads it.
            if (lbutton_before && !lbutton_now)
            {
                if (it.tick != -1)
                    it.tick = it.tick ? 0 : 1;
                itemProcessPress(it);
            }
            // An item already fully lit stays at 2. Leaving a lit or lighting item starts its
            // fade-out.
            if (it.hover != 2)
                it.hover = 1;
        }
        else if (it.hover != 0)
        {
            it.hover = 3;
        }
    }

    if (it.tick != -1)
    {
        // check_amount moves 3 per second toward tick, so a full swing takes about a third of a
        // second.
        const float target = static_cast<float>(it.tick);
        if (it.check_amount < target)
            it.check_amount = std::min(target, it.check_amount + 3.0f * dt);
        else if (it.check_amount > target)
            it.check_amount = std::max(target, it.check_amount - 3.0f * dt);
    }
    MenuGlow::fadeStep(it.hover, it.hover_amount, 6.0f, 1.0f, dt);
}

void sc_00_tutorial::itemProcessPress(ITEM& it)
{
    TQ_TRACE(" itemProcessPress(ITEM& it)");
    if (it.menu != 0)
        return;
    // Skip starts the fade-out, and the answer follows in menuOnHide. The check box stores its new
    // tick in tutorial_on.
    if (it.index == skip)
        menuHide(0);
    else if (it.index == check_box)
        setVarI("tutorial_on", it.tick);
}

void sc_00_tutorial::itemSetCaption(ITEM& it)
{
    TQ_TRACE(" itemSetCaption(ITEM& it)");
    // Caption 0 means no string.
    if (it.caption == 0 || menu.border_count == 0)
        return;
    overlaySetCaption(overlayOf(it), borderOf(it), it.element.c_str(), it.caption, -1, 0, nullptr);
}

void sc_00_tutorial::itemUpdateColor(ITEM& it)
{
    TQ_TRACE(" itemUpdateColor(ITEM& it)");
    // Text alpha follows menu.alpha, so the text fades with the window.
    const float(*colour)[3] = it.disabled ? it.disabled_colour : it.colour;
    const char* o = overlayOf(it);
    const char* be = borderOf(it);
    overlaySetColourTop(o, be, it.element.c_str(), colour[0][0], colour[0][1], colour[0][2], menu.alpha);
    overlaySetColourBottom(o, be, it.element.c_str(), colour[1][0], colour[1][1], colour[1][2], menu.alpha);
}

// ---------------------------------------------------------------------------
// The highlight

void sc_00_tutorial::lightInit()
{
    TQ_TRACE(" lightInit()");
    // This resets the highlight to its defaults: off, alpha 0 and texture -1.
    light = LIGHT();
    light.element = "MenuLight2";
    light.overlay = "interfaceOverlayLight2";
    light.material = "menu/light2";
    overlaySetVisible(light.overlay.c_str(), light.element.c_str(), nullptr, false);
}

void sc_00_tutorial::lightOff()
{
    TQ_TRACE(" lightOff()");
    MenuGlow::off({light.overlay, light.element, light.material}, light.state, light.alpha);
}

void sc_00_tutorial::lightHide()
{
    TQ_TRACE(" lightHide()");
    // A highlight that is already off stays off rather than starting a fade.
    if (light.state != 0)
        light.state = 3;
}

void sc_00_tutorial::lightSetPosition(float x, float y, float sx, float sy, int texture)
{
    TQ_TRACE(" lightSetPosition(float x, float y, float sx, float sy, int texture)");
    light.x = x;
    light.y = y;
    light.sx = sx;
    light.sy = sy;
    light.claimed = 1;
    // A fully lit highlight stays at 2, and otherwise it fades in.
    if (light.state != 2)
        light.state = 1;
    MenuGlow::move({light.overlay, light.element, light.material}, x, y, sx, sy, texture, light.texture,
                   local_00_tutorial::kLightTextures);
}

void sc_00_tutorial::lightProcess()
{
    TQ_TRACE(" lightProcess()");
    MenuGlow::fade({light.overlay, light.element, light.material}, light.state, light.alpha, dt);
}

// ---------------------------------------------------------------------------
// Handlers

void sc_00_tutorial::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    // kHide only starts the fade-out. The sender is answered when it ends.
    if (code == TutorialCode::kHide)
    {
        menuHide(0);
        return;
    }
    // Every other code is taken as a step number plus kPage.
    sender = from;
    showTut(code - TutorialCode::kPage);
}

void sc_00_tutorial::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    dt = ScriptObject::frameSeconds();
    lbutton_before = lbutton_now;
    const CInputState* input = CVirtualScript::getInput();
    // Without input the button reads as up and the cursor keeps its last position.
    lbutton_now = input && input->mLeftDown ? 1 : 0;
    if (input)
    {
        cursor_x = input->mCursorX;
        cursor_y = input->mCursorY;
    }
    // The menu runs first so that the light fades according to this frame's claim.
    menusProcess();
    lightProcess();
}
