// The menu framework of "interface": building menus from overlay elements,
// their fades and slides, hover and click, the glow behind the hovered item,
// the handlers, the start-up decision, the main menu, the quit question and
// the in-game menu.
#include "00_interface.h"
#include "00_interf_bk.h"
#include "00_ginterface_codes.h"
#include "00_interface_codes.h"
#include "00_loader_codes.h"
#include "00_minigame_starter_codes.h"
#include "00_title_codes.h"

#include "Log.h"
#include "Object.h"
#include "SfxCore.h"
#include "Trace.h"
#include "common/Easing.h"
#include "common/MenuGlow.h"
#include "common/MenuSlot.h"
#include "ScriptObject.h"

#include <cstdio>

namespace local_00_interface
{
// Text colours of the items.
const float kNormalColour[3] = {0.29f, 0.19f, 0.17f};
// Disabled text areas are grey. Static texts swap in kStaticColour as their disabled colour.
const float kDisabledColour[3] = {0.5f, 0.5f, 0.5f};
const float kStaticColour[3] = {0.09f, 0.0f, 0.0f};

// Textures of the glow, by light kind.
const char* const kLightTextures[3] = {"00_menu_button.tga", "00_menu_checkbox_light_fx.tga",
                                       "00_menu_volume_control_fx.tga"};

// Keys of the input layer.
const int kKeyEscape = 1;

// Empty names become null, so the overlay calls get no element name and address the overlay
// itself.
const char* elementName(const String& name)
{
    return name.empty() ? nullptr : name.c_str();
}

void copyColour(float* to, const float* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}
} // namespace local_00_interface

sc_00_interface::sc_00_interface(int mostDerived)
{
    (void)mostDerived;
    // Each menu records its own index, and menusInit writes it again.
    for (int i = 0; i < kMenuCount; ++i)
        mMenus[i].mid = i;
}

// ---------------------------------------------------------------------------
// Look-ups

sc_00_interface::ITEM* sc_00_interface::itemOf(int mid, int id)
{
    TQ_TRACE(" itemOf(int mid, int id)");
    // Any out-of-range menu or item index gives null. Callers can therefore pass ids unchecked,
    // including the -1 a failed builder returns.
    if (mid < 0 || mid >= kMenuCount || id < 0 || id >= mMenus[mid].itemCount)
        return nullptr;
    return &mMenus[mid].items[id];
}

sc_00_interface::BORDER* sc_00_interface::borderOf(const ITEM& item)
{
    TQ_TRACE(" borderOf(const ITEM& item)");
    MENU& menu = mMenus[item.mid];
    // item.mid is taken as a valid menu index; only the border index is checked.
    if (item.border < 0 || item.border >= menu.borderCount)
        return nullptr;
    return &menu.borders[item.border];
}

float sc_00_interface::cubeFunc(float a)
{
    TQ_TRACE(" cubeFunc(float a)");
    // Overshoots by about a tenth near the middle; its coefficients add up
    // to 0.9999, so the end is set to land the panels exactly.
    return a >= 1.0f ? 1.0f : Easing::overshoot(a);
}

float sc_00_interface::lineInterp(float a, float b, float t)
{
    TQ_TRACE(" lineInterp(float a, float b, float t)");
    return Easing::interp(a, b, t);
}

// ---------------------------------------------------------------------------
// Builders

int sc_00_interface::menuAddBorder(int mid, const char* overl, const char* name, float px, float py, float dx,
                                   float dy)
{
    TQ_TRACE(" menuAddBorder(int mid, char *overl, char *name, float px, float py, float dx, float dy)");
    MENU& menu = mMenus[mid];
    // If MenuSlot::take hands back no slot, the builder returns -1.
    BORDER* b = MenuSlot::take(menu.borders, menu.borderCount, mid, "border", name);
    if (!b)
        return -1;
    b->mid = mid;
    b->name = name ? name : "";
    b->overlay = overl ? overl : "";
    b->showX = px;
    b->showY = py;
    // The hidden spot is the shown spot offset by (dx, dy). For example, the main border shown at
    // 0.375 with dx 0.65 waits at 1.025.
    b->hideX = px + dx;
    b->hideY = py + dy;
    // A border starts at its hidden spot. menuProcess slides it toward the shown spot as the
    // menu's alpha rises.
    b->x = b->hideX;
    b->y = b->hideY;
    // The border's own size is read here and used later to centre items on it.
    overlayGetSize(b->overlay.c_str(), local_00_interface::elementName(b->name), b->width, b->height);
    overlaySetPosition(b->overlay.c_str(), local_00_interface::elementName(b->name), nullptr, b->x, b->y);
    return b->index;
}

sc_00_interface::ITEM* sc_00_interface::newItem(int border, int mid, const char* name, int kind)
{
    TQ_TRACE(" newItem(int border, int mid, const char* name, int kind)");
    MENU& menu = mMenus[mid];
    // An item needs an existing border. Otherwise MenuSlot::refuse is called and no slot is taken.
    if (border < 0 || border >= menu.borderCount)
    {
        MenuSlot::refuse(mid, "item", name);
        return nullptr;
    }
    ITEM* item = MenuSlot::take(menu.items, menu.itemCount, mid, "item", name);
    if (!item)
        return nullptr;
    item->mid = mid;
    item->border = border;
    item->name = name ? name : "";
    item->kind = kind;
    return item;
}

int sc_00_interface::menuAddItem(int border, int mid, const char* name, float x, float y, float sx, float sy, int mg)
{
    TQ_TRACE(" menuAddItem(int border, int mid, char *name, float x, float y, float sx, float sy, int mg)");
    (void)mg;
    ITEM* item = newItem(border, mid, name, 0);
    if (!item)
        return -1;
    item->width = sx;
    item->height = sy;
    const BORDER& b = mMenus[mid].borders[border];
    // x is counted from the border's centre. For a 0.4-wide border, x 0 and width 0.1, the left
    // edge is 0.2 + 0 - 0.05 = 0.15. tx equals x, so the item does not drift.
    item->x = item->tx = b.width / 2.0f + x - sx / 2.0f;
    item->y = item->ty = y;
    overlaySetSize(b.overlay.c_str(), local_00_interface::elementName(b.name), item->name.c_str(), sx, sy);
    overlaySetPosition(b.overlay.c_str(), local_00_interface::elementName(b.name), item->name.c_str(), item->x,
                       item->y);
    return item->index;
}

int sc_00_interface::menuAddSelectLine(int border, int mid, const char* name, const char* mat)
{
    TQ_TRACE(" menuAddSelectLine(int border, int mid, char *name, char *mat)");
    MENU& menu = mMenus[mid];
    if (border < 0 || border >= menu.borderCount)
        return -1;
    const BORDER& b = menu.borders[border];
    float w = 0.0f, h = 0.0f;
    overlayGetSize(b.overlay.c_str(), local_00_interface::elementName(b.name), name, w, h);
    // The select line keeps the size of its element and is centred horizontally at y 0.
    const int index = menuAddItem(border, mid, name, 0.0f, 0.0f, w, h);
    if (index < 0)
        return -1;
    ITEM& item = menu.items[index];
    item.material = mat ? mat : "";
    // A disabled item never hovers or takes clicks, so the line only decorates.
    item.disabled = 1;
    overlaySetMaterial(b.overlay.c_str(), local_00_interface::elementName(b.name), name, mat);
    return index;
}

int sc_00_interface::menuAddTextArea(int border, int mid, const char* name, int caption, int disabled)
{
    TQ_TRACE(" menuAddTextArea(int border, int mid, const char *name, int caption, int disabled)");
    // Kind 1 marks a text area. These items are placed and recoloured by their centre.
    ITEM* item = newItem(border, mid, name, 1);
    if (!item)
        return -1;
    item->disabled = disabled;
    item->caption = caption;
    local_00_interface::copyColour(item->normalTop, local_00_interface::kNormalColour);
    local_00_interface::copyColour(item->normalBottom, local_00_interface::kNormalColour);
    local_00_interface::copyColour(item->disabledTop, local_00_interface::kDisabledColour);
    local_00_interface::copyColour(item->disabledBottom, local_00_interface::kDisabledColour);
    const BORDER& b = mMenus[mid].borders[border];
    overlayGetSize(b.overlay.c_str(), local_00_interface::elementName(b.name), item->name.c_str(), item->width,
                   item->height);
    // Caption and colour are applied at once, so the text shows its id and colour before the first
    // frame.
    itemSetCaption(mid, item->index);
    itemUpdateColor(mid, item->index);
    return item->index;
}

int sc_00_interface::menuAddTextArea(int border, int mid, const char* name, int caption, int disabled, float x,
                                     float y)
{
    TQ_TRACE(" menuAddTextArea(int border, int mid, const char* name, int caption, int disabled, float x, float y)");
    const int index = menuAddTextArea(border, mid, name, caption, disabled);
    if (index >= 0)
        itemSetPosition(mid, index, mMenus[mid].borders[border].width / 2.0f + x, y);
    return index;
}

int sc_00_interface::menuAddTextArea(int border, int mid, const char* name, const char* caption, int disabled,
                                     float x, float y)
{
    TQ_TRACE(" menuAddTextArea(int border, int mid, const char* name, const char* caption, int disabled, float x, float y)");
    // Caption id 0 is written first and then replaced by the literal text.
    const int index = menuAddTextArea(border, mid, name, 0, disabled, x, y);
    if (index >= 0)
    {
        const BORDER& b = mMenus[mid].borders[border];
        overlaySetCaptionText(b.overlay.c_str(), local_00_interface::elementName(b.name), name, caption);
    }
    return index;
}

int sc_00_interface::menuAddStaticText(int border, int mid, const char* name, int caption, int disabled, float x,
                                       float y)
{
    TQ_TRACE(" menuAddStaticText(int border, int mid, const char *name, int caption, int disabled, float x, float y)");
    const int index = menuAddTextArea(border, mid, name, caption, disabled, x, y);
    if (index < 0)
        return -1;
    ITEM& item = mMenus[mid].items[index];
    // Static texts are built disabled in menusInit, so they show this near-black instead of grey.
    local_00_interface::copyColour(item.disabledTop, local_00_interface::kStaticColour);
    local_00_interface::copyColour(item.disabledBottom, local_00_interface::kStaticColour);
    itemUpdateColor(mid, index);
    return index;
}

void sc_00_interface::setLt(int mid, int id, int num_lt, float x, float y, float sx, float sy)
{
    TQ_TRACE(" setLt(int mid, int id, int num_lt, float x, float y, float sx, float sy)");
    ITEM* item = itemOf(mid, id);
    if (!item)
        return;
    item->lightKind = num_lt;
    item->lx = x;
    item->ly = y;
    item->lw = sx;
    item->lh = sy;
    // A custom light changes where and how large itemProcess draws the glow for this item.
    item->customLight = 1;
}

// ---------------------------------------------------------------------------
// Items

void sc_00_interface::itemSetPosition(int mid, int id, float x, float y)
{
    TQ_TRACE(" itemSetPosition(int mid, int id, float x, float y)");
    ITEM* item = itemOf(mid, id);
    if (!item)
        return;
    BORDER* b = borderOf(*item);
    item->x = item->tx = x;
    item->y = item->ty = y;
    if (b)
    {
        // Text areas store their centre in x, but the element is placed by its left edge.
        const float left = item->kind == 1 ? x - item->width / 2.0f : x;
        overlaySetPosition(b->overlay.c_str(), local_00_interface::elementName(b->name), item->name.c_str(), left, y);
    }
}

void sc_00_interface::itemSetCaption(int mid, int id)
{
    TQ_TRACE(" itemSetCaption(int mid, int id)");
    ITEM* item = itemOf(mid, id);
    BORDER* b = item ? borderOf(*item) : nullptr;
    if (!b)
        return;
    overlaySetTextById(b->overlay.c_str(), local_00_interface::elementName(b->name), item->name.c_str(), item->caption, -1);
}

void sc_00_interface::itemSetDisable(int mid, int id, int disabled)
{
    TQ_TRACE(" itemSetDisable(int mid, int id, int disabled)");
    ITEM* item = itemOf(mid, id);
    if (!item)
        return;
    item->disabled = disabled;
    itemUpdateColor(mid, id);
}

void sc_00_interface::itemUpdateColor(int mid, int id)
{
    TQ_TRACE(" itemUpdateColor(int mid, int id)");
    ITEM* item = itemOf(mid, id);
    BORDER* b = item ? borderOf(*item) : nullptr;
    // Only text areas (kind 1) are recoloured. Any other item returns without a change.
    if (!b || item->kind != 1)
        return;
    // The menu's alpha goes into both colours, so text fades with its menu.
    const float a = mMenus[mid].alpha;
    const float* top = item->disabled ? item->disabledTop : item->normalTop;
    const float* bottom = item->disabled ? item->disabledBottom : item->normalBottom;
    overlaySetColourTop(b->overlay.c_str(), local_00_interface::elementName(b->name), item->name.c_str(), top[0], top[1], top[2], a);
    overlaySetColourBottom(b->overlay.c_str(), local_00_interface::elementName(b->name), item->name.c_str(), bottom[0], bottom[1],
                           bottom[2], a);
}

void sc_00_interface::itemProcess(int mid, int id)
{
    TQ_TRACE(" itemProcess(int mid, int id)");
    MENU& menu = mMenus[mid];
    ITEM& item = menu.items[id];
    BORDER* b = borderOf(item);
    if (!b)
        return;
    const char* o = b->overlay.c_str();
    const char* e = local_00_interface::elementName(b->name);

    // 1. Place the element.
    float left = item.x;
    // Text areas stay at their set position. Only other items ease toward tx and ty.
    if (item.kind == 1)
    {
        left = item.x - item.width / 2.0f;
        overlaySetPosition(o, e, item.name.c_str(), left, item.y);
        if (item.check != -1)
        {
            // The check-box effect element is centred vertically on the text line.
            overlaySetPosition(o, e, item.fxName.c_str(), left, item.y + item.height / 2.0f - item.fxHeight / 2.0f);
            // checkFade cross-fades two layers of the item's material: f on one and 1 - f on the
            // other.
            materialSetAlpha2(item.material, 0, 0, item.checkFade);
            materialSetAlpha2(item.material, 0, 1, 1.0f - item.checkFade);
        }
        itemUpdateColor(mid, id);
    }
    else
    {
        // Ease toward the target at rate 3 using this frame's seconds.
        item.x = Easing::approach(item.x, item.tx, 3.0f, mSeconds);
        item.y = Easing::approach(item.y, item.ty, 3.0f, mSeconds);
        left = item.x;
        overlaySetPosition(o, e, item.name.c_str(), item.x, item.y);
    }

    // 2. Hover: only enabled items of a menu that is not on its way out.
    const float mx = mMouseX - b->x;
    const float my = mMouseY - b->y;
    // Hovering works while a menu fades in (state 1) or is shown (state 2). A click below needs
    // state 2.
    const bool hovered = !item.disabled && (menu.state == 1 || menu.state == 2) && mx >= left &&
                         mx <= left + item.width && my >= item.y && my <= item.y + item.height;

    // Only volume slots 0 and 1 exist, so any other value means the item has no slider.
    VOLUME* volume = item.volume >= 0 && item.volume < 2 ? &mVolumes[item.volume] : nullptr;
    if (hovered)
    {
        // 3. The glow, then press and release.
        if (volume && volume->knob == id)
            lightSetPosition(mLight, 2, item.x + item.lx + b->x, item.y + item.ly + b->y, item.width + item.lw,
                             item.height + item.lh);
        else if (item.customLight && item.check != -1)
            lightSetPosition(mLight, item.lightKind, left + item.lx + b->x,
                             item.y + item.height / 2.0f - item.fxHeight / 2.0f + item.ly + b->y,
                             item.fxWidth + item.lw, item.fxHeight + item.lh);
        else if (item.customLight)
            lightSetPosition(mLight, item.lightKind, left + item.lx + b->x, item.y + item.ly + b->y,
                             item.width + item.lw, item.height + item.lh);
        else
            lightSetPosition(mLight, 0, left + b->x, item.y + b->y, item.width, item.height);

        // A press edge is the button down this frame and up the last. The knob is grabbed only if
        // it is not already being dragged.
        if (mButton && !mLastButton && volume && volume->knob == id && !volume->dragging)
        {
            if (item.volume == 0)
                playSnd(0);
            volume->dragging = 1;
            // Where the knob was taken, on screen: the drag keeps that spot
            // under the mouse.
            volume->grabOffset = volume->knobWidth / 2.0f + (item.x + b->x - mMouseX);
        }
        // The release edge is the click. A check box flips before its handler runs, so the handler
        // sees the new value.
        if (!mButton && mLastButton && menu.state == 2)
        {
            if (item.check != -1)
                item.check = item.check ? 0 : 1;
            itemProcessPress(mid, id);
        }
        if (item.hoverState != 2)
            item.hoverState = 1;
    }
    else
    {
        // 4. Leaving a knob lets it go.
        if (volume && volume->knob == id && volume->dragging)
        {
            volume->dragging = 0;
            stopSnd(0);
        }
        // A glow at rest (0) stays at rest. Anything else goes to 3, the same value menuHide gives
        // menus on their way out.
        if (item.hoverState != 0)
            item.hoverState = 3;
    }

    // 5. Check fade and hover level.
    if (item.check == 0)
    {
        // A check mark fades fully in or out in about a third of a second. Items without a box
        // (check -1) take the rising branch.
        item.checkFade -= 3.0f * mSeconds;
        if (item.checkFade < 0.0f)
            item.checkFade = 0.0f;
    }
    else
    {
        item.checkFade += 3.0f * mSeconds;
        if (item.checkFade > 1.0f)
            item.checkFade = 1.0f;
    }
    MenuGlow::fadeStep(item.hoverState, item.hoverLevel, 6.0f, 1.0f, mSeconds);
}

// ---------------------------------------------------------------------------
// Menus

void sc_00_interface::menuShow(int mid)
{
    TQ_TRACE(" menuShow(int mid)");
    MENU& menu = mMenus[mid];
    // The turning figures behind the menus stand in the main menu's scene
    // only; the in-game menus have nothing behind them to tell.
    if (CObject* background = CVirtualScript::findObject("00_interf_bk"))
        sendNotify(background->getHandle(), getOwner(), mid == MENU_NAME ? sc_00_interf_bk::kStop : sc_00_interf_bk::kTurn);
    // The alpha stays: a menu on its way out comes back from where it is.
    menu.state = 1;
    // Every border's overlay: the panels of one menu may lie in overlays of
    // their own (the profiles menu does).
    for (int i = 0; i < menu.borderCount; ++i)
    {
        // Both the overlay and the border element are made visible, because menuOnHide hid only
        // the elements.
        overlaySetVisible(menu.borders[i].overlay.c_str(), nullptr, nullptr, true);
        overlaySetVisible(menu.borders[i].overlay.c_str(), local_00_interface::elementName(menu.borders[i].name), nullptr, true);
    }
    itemsSetVisible(menu, true);
}

void sc_00_interface::itemsSetVisible(const MENU& menu, bool visible)
{
    TQ_TRACE(" itemsSetVisible(const MENU& menu, bool visible)");
    for (int i = 0; i < menu.itemCount; ++i)
    {
        const ITEM& item = menu.items[i];
        // item.border is valid, because newItem refuses items without a border.
        const BORDER& b = menu.borders[item.border];
        overlaySetVisible(b.overlay.c_str(), local_00_interface::elementName(b.name), item.name.c_str(), visible);
        if (item.check != -1)
            overlaySetVisible(b.overlay.c_str(), local_00_interface::elementName(b.name), item.fxName.c_str(), visible);
    }
}

void sc_00_interface::menuHide(int mid)
{
    TQ_TRACE(" menuHide(int mid)");
    MENU& menu = mMenus[mid];
    // A hidden menu stays hidden: fading it out again would answer its
    // dialog or tip a second time.
    if (menu.state == 0)
        return;
    // State 3 fades the menu out, and menuProcess calls menuOnHide when the fade ends. The glow
    // and the hover states are cleared at once, so nothing stays lit during the fade.
    menu.state = 3;
    lightOff();
    for (int i = 0; i < menu.itemCount; ++i)
        menu.items[i].hoverState = 0;
}

void sc_00_interface::menuOnHide(int mid)
{
    TQ_TRACE(" menuOnHide(int mid)");
    MENU& menu = mMenus[mid];
    for (int i = 0; i < menu.borderCount; ++i)
        overlaySetVisible(menu.borders[i].overlay.c_str(), local_00_interface::elementName(menu.borders[i].name), nullptr, false);
    itemsSetVisible(menu, false);
    // Side effects come only once the fade-out has finished. The dialog gets dialogOnHide, and the
    // tip's sender hears its code plus kTip.
    if (mid == MENU_DIALOG)
        dialogOnHide();
    else if (mid == MENU_TIP && mTipSender)
        sendNotify(mTipSender, getOwner(), mTipCode + InterfaceCode::kTip);
}

void sc_00_interface::menusOnHide()
{
    TQ_TRACE(" menusOnHide()");
    // The loop starts at 1, so the main menu's overlays are left alone.
    for (int mid = 1; mid < kMenuCount; ++mid)
        for (int i = 0; i < mMenus[mid].borderCount; ++i)
            overlaySetVisible(mMenus[mid].borders[i].overlay.c_str(), nullptr, nullptr, false);
}

void sc_00_interface::menuProcess(int mid)
{
    TQ_TRACE(" menuProcess(int mid)");
    MENU& menu = mMenus[mid];
    // A hidden menu costs nothing per frame.
    if (menu.state == 0)
        return;
    // A true result means the fade-out ended. The menu is hidden and not laid out this frame.
    if (MenuGlow::fadeStep(menu.state, menu.alpha, 1.0f, 2.0f, mSeconds))
    {
        menuOnHide(mid);
        return;
    }

    // Each hovered item's lightSetPosition sets wanted back to 1. If no item of this menu claims
    // the glow, a lit glow is sent to state 3.
    mLight.wanted = -1;
    // Positions use the eased alpha, while text colours use the raw alpha.
    const float a = cubeFunc(menu.alpha);
    for (int i = 0; i < menu.borderCount; ++i)
    {
        BORDER& b = menu.borders[i];
        b.x = lineInterp(b.hideX, b.showX, a);
        b.y = lineInterp(b.hideY, b.showY, a);
        overlaySetPosition(b.overlay.c_str(), local_00_interface::elementName(b.name), nullptr, b.x, b.y);
    }
    for (int i = 0; i < menu.itemCount; ++i)
        itemProcess(mid, i);
    if (mLight.wanted == -1 && (mLight.state == 1 || mLight.state == 2))
        mLight.state = 3;
}

void sc_00_interface::menusProcess()
{
    TQ_TRACE(" menusProcess()");
    for (int mid = 0; mid < kMenuCount; ++mid)
        menuProcess(mid);
}

// ---------------------------------------------------------------------------
// The glow

void sc_00_interface::lightInit()
{
    TQ_TRACE(" lightInit()");
    // The glow element starts hidden inside a visible overlay; MenuGlow shows it when an item is
    // hovered.
    overlaySetVisible(mLight.overlay.c_str(), mLight.name.c_str(), nullptr, false);
    overlaySetVisible(mLight.overlay.c_str(), nullptr, nullptr, true);
    mLight.state = 0;
    mLight.alpha = 0.0f;
    mLight.x = mLight.y = mLight.width = mLight.height = 0.0f;
}

void sc_00_interface::lightSetPosition(LIGHT& l, int num_lt, float x, float y, float sx, float sy)
{
    TQ_TRACE(" lightSetPosition(LIGHT& l, int num_lt, float x, float y, float sx, float sy)");
    l.x = x;
    l.y = y;
    l.width = sx;
    l.height = sy;
    l.wanted = 1;
    // Every hover frame puts the glow back into state 1 at the new rectangle.
    l.state = 1;
    MenuGlow::move({l.overlay, l.name, l.material}, x, y, sx, sy, num_lt, l.textureKind, local_00_interface::kLightTextures);
}

void sc_00_interface::lightProcess()
{
    TQ_TRACE(" lightProcess()");
    MenuGlow::fade({mLight.overlay, mLight.name, mLight.material}, mLight.state, mLight.alpha, mSeconds);
}

void sc_00_interface::lightOff()
{
    TQ_TRACE(" lightOff()");
    MenuGlow::off({mLight.overlay, mLight.name, mLight.material}, mLight.state, mLight.alpha);
}

void sc_00_interface::lightHide()
{
    TQ_TRACE(" lightHide()");
    lightOff();
}

// ---------------------------------------------------------------------------
// The backdrop

void sc_00_interface::borderProcess()
{
    TQ_TRACE(" borderProcess()");
    // The background alpha is written every frame, and "final" is kept at 0.
    materialSetAlpha("interfaceBk/background", mBk.alpha);
    materialSetAlpha("interfaceBk/final", 0.0f);
    if (mBk.state != 3)
        return;
    // Fades at 2 per second, so from 1 it takes half a second. At 0, both backdrop containers are
    // hidden.
    mBk.alpha -= 2.0f * mSeconds;
    if (mBk.alpha <= 0.0f)
    {
        mBk.alpha = 0.0f;
        mBk.state = 0;
        overlaySetVisible("interfaceBk", "BkContainer", nullptr, false);
        overlaySetVisible("interfaceFinalBk", "BkFinal", nullptr, false);
    }
}

void sc_00_interface::hideBorder()
{
    TQ_TRACE(" hideBorder()");
    mBk.state = 3;
}

void sc_00_interface::initBorder()
{
    TQ_TRACE(" initBorder()");
    mBk.state = 0;
    mBk.alpha = 0.0f;
    materialSetAlpha("interfaceBk/background", 0.0f);
}

// ---------------------------------------------------------------------------
// Sound

void sc_00_interface::loadSnd()
{
    TQ_TRACE(" loadSnd()");
    mSound = CSfxCore::loadSound("04_38", 1);
}

void sc_00_interface::playSnd(int i)
{
    TQ_TRACE(" playSnd(int i)");
    // Only sound 0 exists. A load result of 0 or less makes play and stop do nothing.
    if (i == 0 && mSound > 0)
        CSfxCore::playSound(mSound, 1, 0, 0);
}

void sc_00_interface::stopSnd(int i)
{
    TQ_TRACE(" stopSnd(int i)");
    if (i == 0 && mSound > 0)
        CSfxCore::stopSound(mSound);
}

void sc_00_interface::unloadSnd()
{
    TQ_TRACE(" unloadSnd()");
    if (mSound > 0)
        CSfxCore::freeSound(mSound);
    // Resetting to -1 keeps later play and stop calls inert.
    mSound = -1;
}

// ---------------------------------------------------------------------------
// Building

void sc_00_interface::menusInit()
{
    TQ_TRACE(" menusInit()");
    for (int mid = 0; mid < kMenuCount; ++mid)
    {
        MENU& menu = mMenus[mid];
        // Every menu starts in state 3 at alpha 0 with empty counts, before the builders add
        // borders and items.
        menu.state = 3;
        menu.alpha = 0.0f;
        menu.itemCount = 0;
        menu.borderCount = 0;
        menu.mid = mid;
    }

    // 0: the main menu.
    menuAddBorder(MENU_MAIN, "interfaceOverlay", "MainMenuBorder", 0.375f, 0.315f, 0.65f, 0.0f);
    // A negative dx hides this border to the left: 0.175 - 0.82 = -0.645.
    menuAddBorder(MENU_MAIN, "interfaceOverlay", "MainMenuBorder2", 0.175f, 0.77f, -0.82f, 0.0f);
    mNewGameText = menuAddTextArea(0, MENU_MAIN, "NewGameText", 21, 0, 0.0f, 0.15f);
    mContinueGameText = menuAddTextArea(0, MENU_MAIN, "ContinueGameText", 22, 0, 0.0f, 0.1f);
    // Continue starts grey and unclickable until itemSetDisable clears it.
    itemSetDisable(MENU_MAIN, mContinueGameText, 1);
    mOptionsText = menuAddTextArea(0, MENU_MAIN, "OptionsText", 23, 0, 0.0f, 0.2f);
    mCreditsText = menuAddTextArea(0, MENU_MAIN, "CreditsText", 24, 0, 0.0f, 0.25f);
    mQuitText = menuAddTextArea(0, MENU_MAIN, "QuitText", 25, 0, 0.0f, 0.3f);
    // Border 1 holds the greeting and the user-change item, so they slide separately from the main
    // list.
    mHelloText = menuAddStaticText(1, MENU_MAIN, "HelloText", 42, 1, 0.0f, 0.08f);
    mUserChangeText = menuAddTextArea(1, MENU_MAIN, "UserChangeText", 26, 0, 0.0f, 0.13f);

    // 1: the quit question.
    menuAddBorder(MENU_QUIT, "interfaceOverlayQuit", "QuitMenuBorder", 0.2f, 0.4f, 0.0f, 0.7f);
    menuAddStaticText(0, MENU_QUIT, "QuitCaption", 28, 1, 0.0f, 0.08f);
    // Yes and No sit 0.1 to either side of the border centre.
    mQuitYes = menuAddTextArea(0, MENU_QUIT, "QuitYes", 29, 0, -0.1f, 0.13f);
    mQuitNo = menuAddTextArea(0, MENU_QUIT, "QuitNo", 30, 0, 0.1f, 0.13f);

    // 3: the name box.
    menuAddBorder(MENU_NAME, "interfaceOverlayName", "NameMenuBorder", 0.25f, 0.35f, 0.0f, 0.65f);
    mNameText = menuAddStaticText(0, MENU_NAME, "NameText", 34, 1, 0.0f, 0.1f);
    mNameName = menuAddTextArea(0, MENU_NAME, "NameName", 42, 0, 0.0f, 0.17f);
    mNameOk = menuAddTextArea(0, MENU_NAME, "NameOk", 35, 0, -0.1f, 0.25f);
    mNameCancel = menuAddTextArea(0, MENU_NAME, "NameCancel", 44, 1, 0.1f, 0.25f);

    // 4: the in-game menu.
    menuAddBorder(MENU_GAME, "interfaceOverlayGame", "GameMenuBorder", 0.35f, 0.3f, 0.0f, -0.8f);
    mGameReturn = menuAddTextArea(0, MENU_GAME, "GameReturn", 31, 0, 0.0f, 0.1f);
    mGameOptions = menuAddTextArea(0, MENU_GAME, "GameOptions", 33, 0, 0.0f, 0.2f);
    mGameMainMenu = menuAddTextArea(0, MENU_GAME, "GameMainMenu", 32, 0, 0.0f, 0.3f);

    // 6: the options.
    buildOptionsMenu();

    // 8: the credits.
    menuAddBorder(MENU_CREDITS, "interfaceOverlayCredits", "CreditsMenuBorder", 0.15f, 0.15f, 0.0f, -0.9f);
    menuAddBorder(MENU_CREDITS, "interfaceOverlayCredits", "CreditsMenuBorder2", 0.05f, 0.75f, -0.3f, 0.3f);
    menuAddStaticText(0, MENU_CREDITS, "Credits", 70, 1, -0.16f, 0.16f);
    menuAddStaticText(0, MENU_CREDITS, "Credits2", 71, 1, 0.16f, 0.16f);
    menuAddStaticText(0, MENU_CREDITS, "Credits3", 27, 1, 0.0f, 0.09f);
    mBackText = menuAddTextArea(1, MENU_CREDITS, "BackText", 78, 0, 0.0f, 0.1f);

    // 5, 7, 9, 10: the dialog box, the tip, the survey box, the difficulty.
    buildDialogMenus();

    // The glow is reset and then marked fading out, so it only appears once an item is hovered.
    lightInit();
    mLight.state = 3;
}

// ---------------------------------------------------------------------------
// Handlers

void sc_00_interface::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    loadSnd();
    setConfigI("show_hint_in_minigames", 0);
    setConfigI("survey", 0);
    materialSetAlpha("Fonts/00_font_01", 1.0f);
    mTypedName.clear();
    initBorder();

    menusInit();

    getOptionI("CurSave", mCurSave);
    // refused is compared with -1: -1 means no save was refused, and any other value means one
    // was.
    const int refused = findCorrupedUsers();
    loadUsers();
    checkCurSave();
    // Every menu overlay except the main menu's is hidden before the start-up branch picks what to
    // show.
    menusOnHide();
    const int gameState = getConfigI("game_state");

    // A current profile leads to the survey box and the main menu, but only
    // where the main menu belongs (0, 50 back from a game picked in the
    // menu, 60 after the ending): a location or a mini-game scene starts
    // from its own branch below.  A current profile whose save was damaged
    // (and has just been moved aside) is as good as missing: the player is
    // told so, as for a missing one, and names the profile again.
    const bool menuScene = gameState == 0 || gameState == 50 || gameState == 60;
    // The refused save counts against the current profile only if that profile is now missing from
    // the user list.
    const bool currentRefused = mCurSave != -1 && refused != -1 && findUser(saveFileName(mCurSave)) == 0;
    if (menuScene && currentRefused)
        startFromNameCorruptedMenu();
    else if (mCurSave != -1 && refused == -1 && menuScene)
    {
        // With nothing refused, the current profile can still be missing. That case is handled
        // like a damaged save.
        if (findUser(saveFileName(mCurSave)) == 0)
            startFromNameCorruptedMenu();
        else
        {
            // setUser takes the save index plus one.
            setUser(mCurSave + 1);
            startFromSurvey();
            refresh();
        }
    }
    else if (gameState == 0 || gameState == 50 || gameState == 60)
    {
        // In state 50 this branch only refreshes and starts no menu.
        refresh();
        if (gameState == 60)
            startFromSurvey();
        else if (gameState == 0)
        {
            if (mCurSave == -1)
                startFromNameMenu();
            else
                startFromMainMenu();
        }
    }
    else if (gameState >= 1 && gameState <= 15)
        startFromMinigame();
    else if (gameState == 100)
        startFromGame();
    // The title is told to show in every case except entering a location (100).
    if (gameState != 100)
        sendNotifyByName("00_title", TitleCode::kShow, getOwner());
    // A save that failed on the way here (the trip from the game to the
    // main menu saves) is told over the menu it led to.
    if (menuScene && getConfigI("save_failed") != 0)
    {
        setConfigI("save_failed", 0);
        showTip(10000 + kSaveFailedText, 0);
    }

    // This frame timer drives ON_TIME, which runs all menus, fades and input.
    mTimerId = ScriptObject::startFrameTimer(getOwner());
}

void sc_00_interface::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    unloadSnd();
}

void sc_00_interface::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // The last button state is saved before the new read, so the edges compare this frame with the
    // previous one. Without input, the mouse values from the last frame stay.
    mSeconds = ScriptObject::frameSeconds();
    mLastButton = mButton;
    const CInputState* input = CVirtualScript::getInput();
    if (input)
    {
        mButton = input->mLeftDown ? 1 : 0;
        mMouseX = input->mCursorX;
        mMouseY = input->mCursorY;
    }

    // A fresh press anywhere clicks the tip away.  Its sender hears of it
    // once the button is let go: the room, handed back at the answer, must
    // not take that release for a click on what lies under the tip.
    if (mButton && !mLastButton && mMenus[MENU_TIP].state == 2)
    {
        menuHide(MENU_TIP);
        mTipAnswerOnRelease = 1;
    }
    else if (mTipAnswerOnRelease && !mButton && !mLastButton)
    {
        mTipAnswerOnRelease = 0;
        sendNotify(mTipSender, getOwner(), mTipCode);
    }
    chordProcess();
    // Escape in the fully shown in-game menu acts as a click on Return.
    if (input && input->mKeyDown[local_00_interface::kKeyEscape] && mMenus[MENU_GAME].state == 2)
        itemProcessPress(MENU_GAME, mGameReturn);

    // Menus run before lightProcess, so the glow fades according to the hover state set this
    // frame.
    menusProcess();
    borderProcess();
    lightProcess();
    volumeProcess();
    // Typing is handled only while the name box is fully shown.
    if (mMenus[MENU_NAME].state == 2)
        nameProcess();
}

void sc_00_interface::ON_NOTIFY(int param, OBJECT_HANDLE obj)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE obj)");
    switch (param)
    {
    case InterfaceCode::kCloseDialog:
        // The kind is cleared before closeDialog runs.
        mDialogKind = -1;
        closeDialog();
        return;
    case InterfaceCode::kAskSkipGame:
        startDialog(1);
        return;
    case InterfaceCode::kAskSkipCutScene:
        startDialog(2);
        return;
    case InterfaceCode::kAskBonus:
        startDialog(3);
        return;
    case InterfaceCode::kGameMenu:
        menuShow(MENU_GAME);
        menuHide(MENU_TIP);
        if (ITEM* box = itemOf(MENU_OPTIONS, mCheckBox2))
            box->check = getVarI("tutorial_on") ? 0 : 1;
        return;
    case InterfaceCode::kSave:
        save();
        return;
    case InterfaceCode::kSaveAndLeave:
        save();
        // The save runs before the state returns to 0, the main menu's state.
        setConfigI("game_state", 0);
        return;
    case InterfaceCode::kSurvey:
        // The title answers the menu's request with 200 once it has been
        // up for four seconds.  Where a menu already waits for the player
        // (the name box of a first run, the survey box of a returning one)
        // the survey box is not put over it.
        if (!menuIsUp())
            startFromSurvey();
        // The cursor mode is set even when the survey box is not shown.
        setCursorMode(-1);
        return;
    case InterfaceCode::kHideTip:
        menuHide(MENU_TIP);
        return;
    default:
        // Codes of kTip and above that no case matched show a tip from obj. Lower unknown codes
        // are ignored.
        if (param >= InterfaceCode::kTip)
            showTip(param, obj);
        return;
    }
}

// ---------------------------------------------------------------------------
// Start-up

void sc_00_interface::startFromMainMenu()
{
    TQ_TRACE(" startFromMainMenu()");
    menuShow(MENU_MAIN);
    setUser(mCurSave + 1);
}

void sc_00_interface::startFromGame()
{
    TQ_TRACE(" startFromGame()");
    // Clicks go to the menus only until the loader lets the game have them.
    setCursorMode(-1);
    Log::print("\nName (%s)\n", getVarS("name").c_str());
}

void sc_00_interface::startFromMinigame()
{
    TQ_TRACE(" startFromMinigame()");
    setCursorMode(0);
    Log::print("\nName (%s)\n", getVarS("name").c_str());
}

// ---------------------------------------------------------------------------
// Clicks

void sc_00_interface::itemProcessPress(int mid, int id)
{
    TQ_TRACE(" itemProcessPress(int mid, int id)");
    // Presses count only in a fully shown menu. A negative id, such as a failed builder's -1, is
    // ignored.
    if (mid < 0 || mid >= kMenuCount || mMenus[mid].state != 2 || id < 0)
        return;
    switch (mid)
    {
    case MENU_MAIN:
        if (id == mNewGameText)
        {
            menuHide(MENU_MAIN);
            // A new game over a game that can be continued asks first with dialog 4. Otherwise it
            // goes straight to the difficulty menu.
            if (can_continue())
                startDialog(4);
            else
                menuShow(MENU_DIFFICULTY);
        }
        else if (id == mContinueGameText)
        {
            // Continuing sets the next scene state to 100 and asks the loader for kLocation plus
            // the saved "cur_loc".
            setConfigI("game_state", 100);
            setConfigI("load_from_save", 1);
            sendNotifyByName("00_loader", LoaderCode::kLocation + getVarI("cur_loc"), getOwner());
        }
        else if (id == mOptionsText)
        {
            // mReturnMenu records where the options' back and the quit question's No lead.
            mReturnMenu = MENU_MAIN;
            menuHide(MENU_MAIN);
            menuShow(MENU_OPTIONS);
        }
        else if (id == mCreditsText)
        {
            menuHide(MENU_MAIN);
            menuShow(MENU_CREDITS);
        }
        else if (id == mQuitText)
        {
            mReturnMenu = MENU_MAIN;
            menuHide(MENU_MAIN);
            menuShow(MENU_QUIT);
        }
        else if (id == mUserChangeText)
        {
            setUser(mCurSave + 1);
            menuHide(MENU_MAIN);
            menuShow(MENU_USERS);
        }
        break;
    case MENU_QUIT:
        if (id == mQuitYes)
        {
            // The "survey" setting, zeroed in ON_CREATE, decides whether quitting passes through
            // the survey box.
            if (getConfigI("survey"))
            {
                initSurvey();
                menuHide(MENU_QUIT);
                menuShow(MENU_SURVEY);
            }
            else
                CVirtualScript::exitGame();
        }
        else if (id == mQuitNo)
        {
            menuHide(MENU_QUIT);
            menuShow(mReturnMenu);
        }
        break;
    case MENU_GAME:
        if (id == mGameOptions)
        {
            mReturnMenu = MENU_GAME;
            menuHide(MENU_GAME);
            menuShow(MENU_OPTIONS);
        }
        else if (id == mGameMainMenu)
        {
            // The game is saved before the loader and the mini-game starter are told, and the
            // state returns to 0 last.
            save();
            sendNotifyByName("00_loader", LoaderCode::kMainMenu, getOwner());
            sendNotifyByName("00_minigame_starter", StarterCode::kSave, getOwner());
            menuHide(MENU_GAME);
            setConfigI("game_state", 0);
        }
        else if (id == mGameReturn)
        {
            // Return hides the menu and its backdrop and tells the game interface the menu has
            // closed.
            menuHide(MENU_GAME);
            hideBorder();
            sendNotifyByName("00_game_interface", GameCode::kGameMenuClosed, getOwner());
            Log::print("BACK");
        }
        break;
    case MENU_USERS:
    case MENU_NAME:
        userPress(mid, id);
        break;
    case MENU_OPTIONS:
        optionsPress(id);
        break;
    default:
        // Every menu without a case above, the credits among them, goes to dialogPress.
        dialogPress(mid, id);
        break;
    }
}
