// The render settings dialog of "-setup": five drop-down lists, four check
// boxes, OK and Cancel, under the splash picture when there is one.  Plain
// Xlib: a window of fixed layout and an override-redirect pop-up for the open
// list.  Keyboard: Tab and Shift+Tab move the focus, Up and Down change the
// focused list, Space opens a list or toggles a box, Enter is OK and Escape
// Cancel.
#include "platform/BmpImage.h"
#include "platform/Platform.h"
#include "platform/X11Dialog.h"
#include "platform/X11Layout.h"

#include <algorithm>
#include <cstdlib>

namespace Platform
{
namespace
{
using namespace X11Layout;

constexpr int kListCount = 5;
constexpr int kBoxCount = 4;
constexpr int kOkControl = kListCount + kBoxCount; // then Cancel
constexpr int kControlCount = kOkControl + 2;
// The splash picture is never scaled: layout and draw show at most its middle 800 columns and its
// top 360 rows, so a 1024 by 400 picture shows columns 112 to 911 and rows 0 to 359.
constexpr int kMaxSplashWidth = 800;
constexpr int kMaxSplashHeight = 360;
constexpr int kRowGap = 6;
// An open list shows at most 12 rows at once; a longer one scrolls by moving mPopupTop, the first
// item shown.
constexpr int kMaxPopupRows = 12;

// The labels are indexed like the controls: kListLabels[i] stands beside mRects[i], and
// kBoxLabels[i] belongs to mRects[kListCount + i].
const char* const kListLabels[kListCount] = {"Rendering system:", "Video mode:", "Anti-aliasing:",
                                             "Floating-point mode:", "Rendering device:"};
const char* const kBoxLabels[kBoxCount] = {"Full screen", "Vertical sync", "No post effects",
                                           "Performance HUD"};

// Position of the lowest set bit and the number of bits of a colour mask.
void maskShape(unsigned long mask, int& shift, int& bits)
{
    // Counts the zero bits below the mask's first run of ones, then the length of that run; a zero
    // mask gives 0 and 0.
    shift = 0;
    bits = 0;
    if (!mask)
        return;
    while (!(mask & 1))
    {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1)
    {
        mask >>= 1;
        ++bits;
    }
}

// Scales a 0 to 255 channel into the field of mask, rounding to the nearest step: for the 16-bit
// mask 0xF800 (shift 11, 5 bits, top 31), 200 gives (200 * 31 + 127) / 255 = 24, shifted to 49152,
// and 255 gives 31. A zero mask gives 0.
unsigned long scaleInto(uint32_t component, unsigned long mask)
{
    int shift, bits;
    maskShape(mask, shift, bits);
    const unsigned long top = (1ul << bits) - 1;
    return ((component * top + 127) / 255) << shift;
}

// Drives one modal X11 dialog that edits the model in place. Choices are written into the model
// the moment they are made, not when OK is pressed, and picking another render system calls the
// refill callback, which rebuilds the other lists.
class CSettingsDialogWindow
{
public:
    CSettingsDialogWindow(SettingsDialogModel& model, SettingsRefill refill, void* context)
        : mModel(model), mRefill(refill), mContext(context)
    {
    }

    // The open list is closed first, so that its pointer grab and window go while the connection
    // is still there; XDestroyImage also frees the pixel buffer that loadSplash allocated.
    ~CSettingsDialogWindow()
    {
        closePopup();
        if (mSplash)
            XDestroyImage(mSplash);
    }

    // Returns -1 when there is no display, as runSettingsDialog promises. The splash picture is
    // read before layout because the window's width and the top of the rows depend on it, and the
    // focus starts at the first usable control.
    int run()
    {
        if (!mDialog.connect())
            return -1;
        loadSplash();
        layout();
        mDialog.show();
        mFocus = nextFocus(-1, 1);
        return mDialog.runModal(0, [this](XEvent& event) { return handle(event); });
    }

private:
    // -- the controls -----------------------------------------------------------
    struct ListView
    {
        // Points into the model, so writing through selected changes the model's own choice.
        std::vector<std::string>* values;
        int* selected;
        bool enabled;
    };

    // List 0 is the render system list, which is always enabled; every index from 4 up falls
    // through to the rendering device list.
    ListView list(int index)
    {
        switch (index)
        {
        case 0:
            return {&mModel.renderSystems, &mModel.selectedRenderSystem, true};
        case 1:
            return {&mModel.videoMode.values, &mModel.videoMode.selected, mModel.videoMode.enabled};
        case 2:
            return {&mModel.antiAliasing.values, &mModel.antiAliasing.selected, mModel.antiAliasing.enabled};
        case 3:
            return {&mModel.floatingPointMode.values, &mModel.floatingPointMode.selected,
                    mModel.floatingPointMode.enabled};
        default:
            return {&mModel.renderingDevice.values, &mModel.renderingDevice.selected,
                    mModel.renderingDevice.enabled};
        }
    }

    // Returns a reference so that activate can flip the model's flag where it lives.
    bool& box(int index)
    {
        switch (index)
        {
        case 0:
            return mModel.fullScreen;
        case 1:
            return mModel.vsync;
        case 2:
            return mModel.noPostEffects;
        default:
            return mModel.perfHud;
        }
    }

    // A list is usable only when it is enabled and has values; box 3, the performance HUD, follows
    // perfHudEnabled; the other boxes and both buttons are always usable.
    bool usable(int control)
    {
        if (control < kListCount)
        {
            ListView view = list(control);
            return view.enabled && !view.values->empty();
        }
        if (control == kListCount + 3)
            return mModel.perfHudEnabled;
        return true;
    }

    // Adding kControlCount keeps the modulo non-negative: from 0 with step -1 it gives (0 - 1 +
    // 11) % 11 = 10, which is Cancel, and from -1 with step 1 it gives 0. OK is always usable, so
    // the loop returns before the fallback is reached.
    int nextFocus(int from, int step)
    {
        int control = from;
        for (int tries = 0; tries < kControlCount; ++tries)
        {
            control = (control + step + kControlCount) % kControlCount;
            if (usable(control))
                return control;
        }
        return kOkControl;
    }

    // -- the splash picture ----------------------------------------------------------
    void loadSplash()
    {
        // On any failure splashError is set and mSplash stays null, so layout uses the minimum
        // width and draw shows no picture.
        if (mModel.splashBitmap.empty())
            return;
        CBmpImage image;
        std::string error;
        if (!readBmpFile(mModel.splashBitmap, image, error))
        {
            mModel.splashError = error;
            return;
        }
        Display* display = mDialog.display();
        const int screen = DefaultScreen(display);
        Visual* visual = DefaultVisual(display, screen);
        const int depth = DefaultDepth(display, screen);
        // Pixel values are built from the visual's channel masks, which only a TrueColor visual
        // supplies.
        if (visual->c_class != TrueColor || depth < 15)
        {
            mModel.splashError = "the display has no true colours";
            return;
        }
        // With null data Xlib works out bytes_per_line with rows padded to 32 bits; the buffer is
        // then allocated with that stride times the rows.
        mSplash = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                               static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), 32, 0);
        if (!mSplash)
        {
            mModel.splashError = "no memory for the picture";
            return;
        }
        mSplash->data = static_cast<char*>(std::malloc(static_cast<size_t>(mSplash->bytes_per_line) *
                                                       static_cast<size_t>(image.height)));
        if (!mSplash->data)
        {
            XDestroyImage(mSplash);
            mSplash = nullptr;
            mModel.splashError = "no memory for the picture";
            return;
        }
        // Each source pixel holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; each
        // channel is scaled into its mask and the three are OR-ed into one pixel value.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
            {
                const uint32_t rgb = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                                                  static_cast<size_t>(x)];
                XPutPixel(mSplash, x, y,
                          scaleInto((rgb >> 16) & 0xFF, visual->red_mask) |
                              scaleInto((rgb >> 8) & 0xFF, visual->green_mask) |
                              scaleInto(rgb & 0xFF, visual->blue_mask));
            }
    }

    // -- layout and drawing ----------------------------------------------------------
    void layout()
    {
        // The width follows the picture between 420 and 800: a 300-wide picture still gives 420, a
        // 1024-wide one gives 800.
        constexpr int kMinWidth = 420;
        int width = kMinWidth;
        mSplashHeight = 0;
        if (mSplash)
        {
            width = std::max(kMinWidth, std::min(mSplash->width, kMaxSplashWidth));
            mSplashHeight = std::min(mSplash->height, kMaxSplashHeight);
        }
        // The rows get 10 pixels more than the font's line, and the list fields start 10 pixels
        // right of the widest list label.
        mRowHeight = mDialog.lineHeight() + 10;
        int labelWidth = 0;
        for (const char* label : kListLabels)
            labelWidth = std::max(labelWidth, mDialog.textWidth(label));
        const int controlLeft = kMargin + labelWidth + 10;
        // The lists stack below the picture: with a 14-pixel line each row is 24 high and advances
        // 30, so the five lists take 150 pixels.
        int y = mSplashHeight + kMargin;
        for (int i = 0; i < kListCount; ++i)
        {
            mRects[i] = CRect{controlLeft, y, width - controlLeft - kMargin, mRowHeight};
            y += mRowHeight + kRowGap;
        }
        // The boxes form two columns after an extra gap: i % 2 picks the column and i / 2 the row,
        // so Full screen and Vertical sync share the first row.
        y += kRowGap;
        const int column = (width - 2 * kMargin) / 2;
        for (int i = 0; i < kBoxCount; ++i)
            mRects[kListCount + i] =
                CRect{kMargin + (i % 2) * column, y + (i / 2) * (mRowHeight + kRowGap), column, mRowHeight};
        y += 2 * (mRowHeight + kRowGap);
        // The window is created only now, once every rectangle and the total height are known.
        const int height = y + kMargin + kButtonHeight + kMargin;
        for (int i = 0; i < 2; ++i)
            mRects[kOkControl + i] = CRect{buttonLeft(width, 2, i), buttonTop(height), kButtonWidth, kButtonHeight};
        mDialog.create("Settings", width, height, false);
    }

    // The text cut to fit a width, with "..." where it was cut.
    std::string fit(const std::string& text, int width) const
    {
        // Shortens the text from its end, measuring each try with "..." added; when nothing fits,
        // "..." alone is returned.
        if (mDialog.textWidth(text) <= width)
            return text;
        std::string cut = text;
        while (!cut.empty() && mDialog.textWidth(cut + "...") > width)
            cut.pop_back();
        return cut + "...";
    }

    void drawList(int index)
    {
        const CRect& r = mRects[index];
        ListView view = list(index);
        const bool enabled = usable(index);
        mDialog.fill(r, enabled ? X11Colour::kField : X11Colour::kFace);
        mDialog.outline(r, enabled ? X11Colour::kFrame : X11Colour::kGreyText);
        // The arrow takes a square as wide as the row is high at the field's right end. A
        // selection outside the list, such as -1, shows an empty field.
        const int arrow = r.h;
        std::string value;
        if (*view.selected >= 0 && *view.selected < static_cast<int>(view.values->size()))
            value = (*view.values)[static_cast<size_t>(*view.selected)];
        mDialog.text(r.x + 5, r.y + (r.h - mDialog.lineHeight()) / 2, fit(value, r.w - arrow - 10),
                     enabled ? X11Colour::kText : X11Colour::kGreyText);
        // The drop-down arrow.
        Display* display = mDialog.display();
        // A downward triangle: its base crosses the arrow square 2 pixels above the middle, and
        // its tip lies 4 pixels below it.
        XPoint points[3] = {{static_cast<short>(r.x + r.w - arrow + 6), static_cast<short>(r.y + r.h / 2 - 2)},
                            {static_cast<short>(r.x + r.w - 6), static_cast<short>(r.y + r.h / 2 - 2)},
                            {static_cast<short>(r.x + r.w - arrow / 2), static_cast<short>(r.y + r.h / 2 + 4)}};
        GC gc = mDialog.gc();
        XSetForeground(display, gc, mDialog.pixel(enabled ? X11Colour::kText : X11Colour::kGreyText));
        XFillPolygon(display, mDialog.window(), gc, points, 3, Convex, CoordModeOrigin);
        // The focus ring stays inside the value area and leaves the arrow uncovered.
        if (mFocus == index)
            mDialog.outline(CRect{r.x + 2, r.y + 2, r.w - arrow - 2, r.h - 4}, X11Colour::kFocus);
    }

    void draw()
    {
        // Redraws the whole window; every change calls it instead of tracking damaged areas.
        mDialog.clear();
        if (mSplash)
        {
            // The picture is centred and cropped to the window's width, and only its top
            // mSplashHeight rows are drawn.
            const int shown = std::min(mSplash->width, mDialog.width());
            XPutImage(mDialog.display(), mDialog.window(), mDialog.gc(), mSplash, (mSplash->width - shown) / 2, 0, (mDialog.width() - shown) / 2, 0,
                      static_cast<unsigned>(shown), static_cast<unsigned>(mSplashHeight));
        }
        for (int i = 0; i < kListCount; ++i)
        {
            const CRect& r = mRects[i];
            mDialog.text(kMargin, r.y + (r.h - mDialog.lineHeight()) / 2, kListLabels[i],
                         usable(i) ? X11Colour::kText : X11Colour::kGreyText);
            drawList(i);
        }
        for (int i = 0; i < kBoxCount; ++i)
            mDialog.checkBox(mRects[kListCount + i], kBoxLabels[i], box(i), mFocus == kListCount + i,
                             usable(kListCount + i));
        mDialog.pushButton(mRects[kOkControl], "OK", mFocus == kOkControl, true);
        mDialog.pushButton(mRects[kOkControl + 1], "Cancel", mFocus == kOkControl + 1, false);
        XFlush(mDialog.display());
    }

    // -- choosing ------------------------------------------------------------------------
    void select(int index, int value)
    {
        // Clamps before comparing: with 3 values a request for 5 becomes 2, and Up on item 0 asks
        // for -1, becomes 0 and changes nothing. Only a new render system refills the lists.
        ListView view = list(index);
        const int count = static_cast<int>(view.values->size());
        if (count == 0)
            return;
        value = std::max(0, std::min(value, count - 1));
        if (value == *view.selected)
            return;
        *view.selected = value;
        // Another render system offers other options: the model's owner
        // fills the lists anew.
        if (index == 0 && mRefill)
        {
            mRefill(mModel, mContext);
            // The refill may empty or disable the focused list, so the focus moves on to the next
            // usable control.
            if (!usable(mFocus))
                mFocus = nextFocus(mFocus, 1);
        }
    }

    // Acts on a control as a click or Space would; returns the dialog's
    // result when it ends, else -1.
    int activate(int control)
    {
        // Lists open, boxes toggle in the model, and the buttons end the dialog with 1 for OK and
        // 0 for Cancel.
        if (!usable(control))
            return -1;
        if (control < kListCount)
            openPopup(control);
        else if (control < kOkControl)
            box(control - kListCount) = !box(control - kListCount);
        else
            return control == kOkControl ? 1 : 0;
        return -1;
    }

    // The first rectangle that holds the point wins; the picture, the labels and the gaps give -1.
    int controlAt(int x, int y) const
    {
        for (int i = 0; i < kControlCount; ++i)
            if (mRects[i].contains(x, y))
                return i;
        return -1;
    }

    // Events of the pop-up window go to handlePopup, and while a list is open every key goes to
    // popupKey. After a key press the window is redrawn, and Expose redraws only on the last event
    // of a series.
    int handle(XEvent& event)
    {
        if (mPopup && event.xany.window == mPopup)
            return handlePopup(event);
        switch (event.type)
        {
        case Expose:
            if (event.xexpose.count == 0)
                draw();
            break;
        case KeyPress:
        {
            const DialogKey key = CX11Dialog::keyOf(event.xkey);
            if (mPopup)
                return popupKey(key);
            switch (key)
            {
            case DialogKey::Accept:
                return 1;
            case DialogKey::Escape:
                return 0;
            case DialogKey::Next:
            case DialogKey::Previous:
                mFocus = nextFocus(mFocus, key == DialogKey::Next ? 1 : -1);
                break;
            // On a list, Up and Down step its value without opening it; on any other control they
            // move the focus, like Tab and Shift+Tab.
            case DialogKey::Up:
            case DialogKey::Down:
                if (mFocus < kListCount)
                    select(mFocus, *list(mFocus).selected + (key == DialogKey::Down ? 1 : -1));
                else
                    mFocus = nextFocus(mFocus, key == DialogKey::Down ? 1 : -1);
                break;
            case DialogKey::Activate:
            {
                const int result = activate(mFocus);
                if (result >= 0)
                    return result;
                break;
            }
            default:
                break;
            }
            draw();
            break;
        }
        // Only the left button acts. A list opens on the press, and clearing the press keeps the
        // release from activating the list a second time; boxes and buttons act on the release,
        // which mPressed matches against the press.
        case ButtonPress:
            if (event.xbutton.button != Button1)
                break;
            mPressed.press(controlAt(event.xbutton.x, event.xbutton.y));
            if (mPressed.control() >= 0 && usable(mPressed.control()))
            {
                mFocus = mPressed.control();
                // A list opens as the button goes down, like a drop-down does.
                if (mFocus < kListCount)
                {
                    mPressed.press(-1);
                    openPopup(mFocus);
                }
                draw();
            }
            break;
        case ButtonRelease:
        {
            const int control = mPressed.release(event.xbutton, controlAt(event.xbutton.x, event.xbutton.y));
            if (control < 0)
                break;
            const int result = activate(control);
            if (result >= 0)
                return result;
            draw();
            break;
        }
        default:
            break;
        }
        return -1;
    }

    // -- the open list -------------------------------------------------------------------
    int itemHeight() const { return mDialog.lineHeight() + 6; }

    // The list is placed in root coordinates just under its field. When it would pass the screen's
    // bottom it moves up by its own height plus the field's: on a 768-high screen, a 242-high list
    // at y 720 moves to 454 and ends at 696, the top of a 24-high field. Override-redirect keeps
    // the window manager from framing or placing it.
    void openPopup(int index)
    {
        closePopup();
        ListView view = list(index);
        if (view.values->empty())
            return;
        Display* display = mDialog.display();
        const int screen = DefaultScreen(display);
        const CRect& r = mRects[index];
        const int count = static_cast<int>(view.values->size());
        mPopupRows = std::min(count, kMaxPopupRows);
        const int height = mPopupRows * itemHeight() + 2;
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display, mDialog.window(), RootWindow(display, screen), r.x, r.y + r.h, &x, &y,
                              &child);
        if (y + height > DisplayHeight(display, screen))
            y -= height + r.h; // no room below: open upwards
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        attributes.background_pixel = mDialog.pixel(X11Colour::kField);
        attributes.border_pixel = mDialog.pixel(X11Colour::kFrame);
        attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
        mPopup = XCreateWindow(display, RootWindow(display, screen), x, std::max(0, y),
                               static_cast<unsigned>(r.w), static_cast<unsigned>(height), 1, CopyFromParent,
                               InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
        mPopupList = index;
        mPopupWidth = r.w;
        // The highlight starts on the current choice, or on 0 when there is none, and the top row
        // centres it where it can: with 20 items, 12 rows and item 15, the top becomes min(15 - 6,
        // 20 - 12) = 8.
        mHighlight = std::max(0, *view.selected);
        mPopupTop = std::max(0, std::min(mHighlight - mPopupRows / 2, count - mPopupRows));
        XMapRaised(display, mPopup);
        // Every click goes to the list while it is open; one outside closes it.
        XGrabPointer(display, mPopup, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        XFlush(display);
    }

    // Does nothing when no list is open, so openPopup and the destructor call it freely.
    void closePopup()
    {
        if (!mPopup)
            return;
        XUngrabPointer(mDialog.display(), CurrentTime);
        XDestroyWindow(mDialog.display(), mPopup);
        XFlush(mDialog.display());
        mPopup = 0;
        mPopupList = -1;
    }

    // The fill is 2 pixels taller than the rows because the rows start 1 pixel down.
    void drawPopup()
    {
        ListView view = list(mPopupList);
        const int count = static_cast<int>(view.values->size());
        mDialog.fill(CRect{0, 0, mPopupWidth, mPopupRows * itemHeight() + 2}, X11Colour::kField, mPopup);
        for (int row = 0; row < mPopupRows && mPopupTop + row < count; ++row)
        {
            const int item = mPopupTop + row;
            const CRect r{0, 1 + row * itemHeight(), mPopupWidth, itemHeight()};
            if (item == mHighlight)
                mDialog.fill(r, X11Colour::kHighlight, mPopup);
            mDialog.text(5, r.y + 3, fit((*view.values)[static_cast<size_t>(item)], mPopupWidth - 10),
                         X11Colour::kText, mPopup);
        }
        XFlush(mDialog.display());
    }

    // Only the view moves; the highlight stays where it is and may scroll out of sight.
    void scrollPopup(int step)
    {
        const int count = static_cast<int>(list(mPopupList).values->size());
        mPopupTop = std::max(0, std::min(mPopupTop + step, count - mPopupRows));
    }

    void choosePopup(int item)
    {
        // The list's index is saved first, because closePopup sets mPopupList to -1.
        const int index = mPopupList;
        closePopup();
        select(index, item);
        draw();
    }

    /// Closes the list with no choice.
    void dismissPopup()
    {
        closePopup();
        draw();
    }

    /// The item of the open list under x, y (in its window), or -1.
    int popupItemAt(int x, int y)
    {
        // Under the pointer grab, a click outside the list arrives here with coordinates outside
        // the window, which give -1. With 20-pixel rows, y 45 is row (45 - 1) / 20 = 2, that is
        // item mPopupTop + 2.
        if (x < 0 || x >= mPopupWidth || y < 1)
            return -1;
        const int row = (y - 1) / itemHeight();
        const int item = mPopupTop + row;
        const int count = static_cast<int>(list(mPopupList).values->size());
        return row < mPopupRows && item < count ? item : -1;
    }

    int handlePopup(XEvent& event)
    {
        switch (event.type)
        {
        case Expose:
            if (event.xexpose.count == 0)
                drawPopup();
            break;
        case MotionNotify:
        {
            const int item = popupItemAt(event.xmotion.x, event.xmotion.y);
            if (item >= 0 && item != mHighlight)
            {
                mHighlight = item;
                drawPopup();
            }
            break;
        }
        case ButtonPress:
        {
            // Wheel buttons scroll by one row; any other press picks the item under the pointer or
            // closes the list without a choice, and releases are ignored.
            if (event.xbutton.button == Button4 || event.xbutton.button == Button5)
            {
                scrollPopup(event.xbutton.button == Button4 ? -1 : 1);
                drawPopup();
                break;
            }
            const int item = popupItemAt(event.xbutton.x, event.xbutton.y);
            if (item >= 0)
                choosePopup(item);
            else
                dismissPopup();
            break;
        }
        default:
            break;
        }
        return -1;
    }

    // The top row follows the highlight so that it stays in view. Enter and Space choose; Escape,
    // Tab and Shift+Tab close the list without a choice, and none of these ends the dialog.
    int popupKey(DialogKey key)
    {
        const int count = static_cast<int>(list(mPopupList).values->size());
        switch (key)
        {
        case DialogKey::Up:
        case DialogKey::Down:
            mHighlight = std::max(0, std::min(mHighlight + (key == DialogKey::Down ? 1 : -1), count - 1));
            if (mHighlight < mPopupTop)
                mPopupTop = mHighlight;
            if (mHighlight >= mPopupTop + mPopupRows)
                mPopupTop = mHighlight - mPopupRows + 1;
            drawPopup();
            break;
        case DialogKey::Accept:
        case DialogKey::Activate:
            choosePopup(mHighlight);
            break;
        case DialogKey::Escape:
        case DialogKey::Next:
        case DialogKey::Previous:
            dismissPopup();
            break;
        default:
            break;
        }
        return -1;
    }

    SettingsDialogModel& mModel;
    SettingsRefill mRefill;
    void* mContext;
    CX11Dialog mDialog;
    XImage* mSplash = nullptr;
    int mSplashHeight = 0;
    int mRowHeight = 0;
    // Indexed by control number, like the focus and the press.
    CRect mRects[kControlCount];
    int mFocus = 0;
    CPressedControl mPressed;
    // Zero whenever no list is open; mPopupList then is -1.
    Window mPopup = 0;
    int mPopupList = -1;
    int mPopupRows = 0;
    int mPopupTop = 0;
    int mPopupWidth = 0;
    int mHighlight = 0;
};
} // namespace

// The dialog lives only for this call, and its destructor closes an open list and frees the
// picture whatever the result.
int runSettingsDialog(SettingsDialogModel& model, SettingsRefill refill, void* context)
{
    CSettingsDialogWindow dialog(model, refill, context);
    return dialog.run();
}
} // namespace Platform
