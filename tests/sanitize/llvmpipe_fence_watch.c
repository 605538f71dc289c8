// Preloaded by llvmpipe_fence.sh.  A mutex destroyed while a thread still
// holds it (glibc refuses with EBUSY, and Mesa frees the block anyway) is
// reported on standard error with the stack that destroyed it.  In Mesa's
// software renderer that is a frame's fence, freed by the GL thread while a
// rasterizer thread is still signalling it: that thread's unlock then
// writes into the freed block.  A rasterizer thread (named "llvmpipe-N") is
// held a moment as it wakes a fence's waiters, with the fence's lock held:
// the moment that a preemption gives it on a loaded machine.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <execinfo.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int pthread_cond_broadcast(pthread_cond_t* cond)
{
    static int (*real)(pthread_cond_t*);
    if (!real)
        real = (int (*)(pthread_cond_t*))dlvsym(RTLD_NEXT, "pthread_cond_broadcast", "GLIBC_2.3.2");
    char name[16] = "";
    pthread_getname_np(pthread_self(), name, sizeof(name));
    if (strncmp(name, "llvmpipe-", 9) == 0)
        usleep(300);
    return real(cond);
}

int pthread_mutex_destroy(pthread_mutex_t* mutex)
{
    static int (*real)(pthread_mutex_t*);
    if (!real)
        real = (int (*)(pthread_mutex_t*))dlsym(RTLD_NEXT, "pthread_mutex_destroy");
    const int result = real(mutex);
    if (result == EBUSY)
    {
        dprintf(2, "=== HELD-MUTEX-DESTROYED %p\n", (void*)mutex);
        void* frames[12];
        backtrace_symbols_fd(frames, backtrace(frames, 12), 2);
    }
    return result;
}
