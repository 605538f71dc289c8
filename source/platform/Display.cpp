// Desktop display mode and the game window's title and frame on X11.
#include "platform/Platform.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Platform
{
namespace
{
// One connection of our own for the small window-manager requests; OGRE keeps
// its own connection for rendering.
Display* connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}
} // namespace

DisplayMode desktopDisplayMode()
{
    DisplayMode mode;
    Display* display = connection();
    if (!display)
        return mode;
    const int screen = DefaultScreen(display);
    mode.width = DisplayWidth(display, screen);
    mode.height = DisplayHeight(display, screen);
    mode.bitsPerPixel = DefaultDepth(display, screen) == 24 ? 32 : DefaultDepth(display, screen);
    return mode;
}

void setWindowTitle(unsigned long window, const std::string& title)
{
    Display* display = connection();
    if (!display || !window)
        return;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    XChangeProperty(display, window, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()),
                    static_cast<int>(title.size()));
    XStoreName(display, window, title.c_str());
    XFlush(display);
}

void setFixedSizeWindow(unsigned long window, int width, int height)
{
    Display* display = connection();
    if (!display || !window || width <= 0 || height <= 0)
        return;
    // Equal minimum and maximum sizes: window managers then drop the
    // maximise button and the resize handles.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XFlush(display);
}
} // namespace Platform

namespace Platform
{
bool windowCloseRequested(void* xdisplay, unsigned long window)
{
    Display* display = static_cast<Display*>(xdisplay);
    if (!display || !window)
        return false;
    static unsigned long protocolSetOn = 0;
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (protocolSetOn != window)
    {
        XSetWMProtocols(display, window, &deleteWindow, 1);
        protocolSetOn = window;
    }
    bool requested = false;
    XEvent event;
    while (XCheckTypedWindowEvent(display, window, ClientMessage, &event))
    {
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
            requested = true;
    }
    return requested;
}
} // namespace Platform

namespace Platform
{
namespace
{
/// Whether ancestor is window itself or one of the windows that hold it.
bool holds(Display* display, Window ancestor, Window window)
{
    for (int depth = 0; window && depth < 64; ++depth)
    {
        if (window == ancestor)
            return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return parent == ancestor;
        window = parent;
    }
    return false;
}
} // namespace

void WindowAttention::follow(void* display, unsigned long window)
{
    mDisplay = display;
    mWindow = window;
    mShown = true;
    mRoot = 0;
    mMappingReported = false;
    mFocusReported = false;
    mFocusHeld = false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(static_cast<Display*>(display), window, &attributes))
        return;
    mRoot = attributes.root;
    mShown = attributes.map_state == IsViewable;
    mMappingReported = (attributes.your_event_mask & StructureNotifyMask) != 0;
    mFocusReported = (attributes.your_event_mask & FocusChangeMask) != 0;
}

bool WindowAttention::check(void* xdisplay, unsigned long window)
{
    Display* display = static_cast<Display*>(xdisplay);
    if (!display || !window)
        return true;
    if (xdisplay != mDisplay || window != mWindow)
        follow(xdisplay, window);
    bool focusMoved = false;
    if (mMappingReported || mFocusReported)
    {
        // The window's own events, in the order they came: its mapping, the
        // focus coming or going, and the size and visibility changes that
        // nobody else reads.
        XEvent event;
        while (XCheckWindowEvent(display, window, StructureNotifyMask | FocusChangeMask | VisibilityChangeMask,
                                 &event))
        {
            if (event.type == MapNotify)
                mShown = true;
            else if (event.type == UnmapNotify)
                mShown = false;
            else if (event.type == FocusIn || event.type == FocusOut)
                focusMoved = true;
        }
    }
    if (!mMappingReported)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            return true;
        mShown = attributes.map_state == IsViewable;
    }
    if (!mShown)
    {
        mFocusHeld = false;
        return false;
    }
    // The focus that the window itself (or a window inside it) holds can
    // only leave it with a focus event to the window: until one comes, the
    // server need not be asked.
    if (mFocusHeld && mFocusReported && !focusMoved)
        return true;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    mFocusHeld = focus == window || (focus != None && focus != PointerRoot && holds(display, window, focus));
    if (mFocusHeld || focus == None || focus == PointerRoot || focus == mRoot)
        return true;
    // The focus on the frame that a window manager drew around the window is
    // the game's too.
    return holds(display, focus, window);
}
} // namespace Platform
