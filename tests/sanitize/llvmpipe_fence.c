// A frame drawn and waited for, over and over, on Mesa's software renderer:
// the GL thread flushes, goes on with other work for a varying while, then
// waits for the frame (glFinish).  With rasterizer threads (LP_NUM_THREADS
// above 0) the wait may free the frame's fence while the thread that
// finished it is still signalling it; see llvmpipe_fence.sh.
#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long nanosSince(const struct timespec* start)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start->tv_sec) * 1000000000L + (now.tv_nsec - start->tv_nsec);
}

int main(int argc, char** argv)
{
    const long frames = argc > 1 ? atol(argv[1]) : 3000;
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual)
        return 2;
    Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes set = {0};
    set.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    Window window = XCreateWindow(display, root, 0, 0, 64, 64, 0, visual->depth, InputOutput, visual->visual,
                                  CWColormap, &set);
    XMapWindow(display, window);
    GLXContext context = glXCreateContext(display, visual, NULL, True);
    glXMakeCurrent(display, window, context);
    for (long i = 0; i < frames; ++i)
    {
        glClearColor((float)(i & 255) / 255.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_TRIANGLES);
        glVertex2f(-1.0f, -1.0f);
        glVertex2f(1.0f, -1.0f);
        glVertex2f(0.0f, 1.0f);
        glEnd();
        glFlush();
        struct timespec start;
        clock_gettime(CLOCK_MONOTONIC, &start);
        while (nanosSince(&start) < (i % 50) * 10000L)
        {
        }
        glFinish();
    }
    printf("%ld frames drawn\n", frames);
    return 0;
}
