// Writes into freed memory by any code of a test program, the libraries that
// the sanitizers do not instrument included (OGRE, Mesa's software renderer
// and its threads, OpenAL): preloaded, free() fills each block of up to
// 64 KiB with a pattern and keeps it from the allocator until the blocks
// held after it pass FREED_WRITES_MB (default 256) MiB; realloc() moves a
// block the same way.  A block whose pattern changed while held is reported
// on standard error with its size, the changed bytes and the stack that
// freed it, when it leaves the hold or at exit.  See freed_writes.sh.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>
#include <malloc.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#define DEPTH 10
#define SLOTS (1u << 20)
#define PATTERN 0xA7
#define MAX_BLOCK (64u << 10)

typedef struct
{
    unsigned char* ptr;
    size_t size;
    void* frames[DEPTH];
    int depth;
} Held;

static void (*real_free)(void*);
static void* (*real_malloc)(size_t);
static void* (*real_realloc)(void*, size_t);
static Held* held;
static size_t head, count, heldBytes;
static size_t maxBytes = 256u << 20;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static __thread int inside;
static volatile int ready;
static int reports;
// The unwinder's library: it frees while it holds the lock that a stack
// walk takes, so what it frees is held without a stack.
static uintptr_t gccLow, gccHigh;

static int findGcc(struct dl_phdr_info* info, size_t size, void* data)
{
    (void)size;
    (void)data;
    if (!info->dlpi_name || !strstr(info->dlpi_name, "libgcc_s"))
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD)
        {
            uintptr_t lo = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
            uintptr_t hi = lo + info->dlpi_phdr[i].p_memsz;
            if (!gccLow || lo < gccLow)
                gccLow = lo;
            if (hi > gccHigh)
                gccHigh = hi;
        }
    return 1;
}

static void init(void)
{
    inside = 1;
    void (*f)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "free");
    real_malloc = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
    real_realloc = (void* (*)(void*, size_t))dlsym(RTLD_NEXT, "realloc");
    const char* mb = getenv("FREED_WRITES_MB");
    if (mb)
        maxBytes = (size_t)atoi(mb) << 20;
    void* m = mmap(NULL, sizeof(Held) * SLOTS, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED)
        held = (Held*)m;
    real_free = f;
    // Loads the unwinder now, outside any lock.
    void* frames[2];
    backtrace(frames, 2);
    dl_iterate_phdr(findGcc, NULL);
    inside = 0;
    ready = 1;
}

static void say(const char* text)
{
    ssize_t r = write(2, text, strlen(text));
    (void)r;
}

static void check(const Held* h)
{
    const unsigned char* p = h->ptr;
    size_t first = h->size, last = 0, changed = 0;
    for (size_t i = 0; i < h->size; ++i)
        if (p[i] != PATTERN)
        {
            if (first == h->size)
                first = i;
            last = i;
            ++changed;
        }
    if (!changed)
        return;
    if (++reports > 200)
        return;
    char line[512];
    int n = snprintf(line, sizeof(line),
                     "\n=== FREED-WRITE block %p size %zu: %zu bytes changed, offsets %zu..%zu; bytes at first:",
                     (void*)p, h->size, changed, first, last);
    for (size_t i = first; i < h->size && i < first + 24 && n < (int)sizeof(line) - 4; ++i)
        n += snprintf(line + n, sizeof(line) - (size_t)n, " %02x", p[i]);
    say(line);
    say("\n=== freed by:\n");
    backtrace_symbols_fd((void* const*)h->frames, h->depth, 2);
    say("=== found when leaving the hold, at:\n");
    void* now[DEPTH];
    int d = backtrace(now, DEPTH);
    backtrace_symbols_fd(now, d, 2);
    say("=== end\n");
}

void free(void* ptr)
{
    if (!ptr)
        return;
    if (!ready)
    {
        if (!real_free)
        {
            // dlsym's own scratch before the start-up: leaked.
            static volatile int starting;
            if (!starting)
            {
                starting = 1;
                init();
            }
            if (!real_free)
                return;
        }
    }
    if (inside || !held)
    {
        real_free(ptr);
        return;
    }
    size_t size = malloc_usable_size(ptr);
    if (size == 0 || size > MAX_BLOCK)
    {
        real_free(ptr);
        return;
    }
    inside = 1;
    Held h;
    h.ptr = (unsigned char*)ptr;
    h.size = size;
    const uintptr_t caller = (uintptr_t)__builtin_return_address(0);
    if (caller >= gccLow && caller < gccHigh)
    {
        // The unwinder frees while it holds its own lock: no stack then.
        h.frames[0] = (void*)caller;
        h.depth = 1;
    }
    else
        h.depth = backtrace(h.frames, DEPTH);
    memset(ptr, PATTERN, size);
    pthread_mutex_lock(&lock);
    // The oldest blocks leave the hold, a few at a call, until this one fits.
    Held out[9];
    int outs = 0;
    while ((count == SLOTS || heldBytes + size > maxBytes) && count > 0 && outs < 8)
    {
        size_t tail = (head + SLOTS - count) % SLOTS;
        out[outs++] = held[tail];
        heldBytes -= held[tail].size;
        --count;
    }
    if (count < SLOTS)
    {
        held[head] = h;
        head = (head + 1) % SLOTS;
        ++count;
        heldBytes += size;
    }
    else
        out[outs++] = h;
    pthread_mutex_unlock(&lock);
    for (int i = 0; i < outs; ++i)
    {
        check(&out[i]);
        real_free(out[i].ptr);
    }
    inside = 0;
}

__attribute__((constructor)) static void start(void)
{
    if (!ready && !real_free)
        init();
}

// A block that realloc moves is freed the same way: stale pointers into the
// old block are caught as well.
void* realloc(void* ptr, size_t size)
{
    if (!ready || inside || !real_malloc)
    {
        if (!real_realloc)
            return NULL;
        return real_realloc(ptr, size);
    }
    if (!ptr)
        return real_malloc(size);
    if (size == 0)
    {
        free(ptr);
        return NULL;
    }
    const size_t old = malloc_usable_size(ptr);
    if (old > MAX_BLOCK)
        return real_realloc(ptr, size);
    void* moved = real_malloc(size);
    if (!moved)
        return NULL;
    memcpy(moved, ptr, old < size ? old : size);
    free(ptr);
    return moved;
}

// At exit every block still held is looked at once.
__attribute__((destructor)) static void drain(void)
{
    if (!held)
        return;
    inside = 1;
    pthread_mutex_lock(&lock);
    size_t n = count;
    for (size_t k = 0; k < n; ++k)
    {
        size_t tail = (head + SLOTS - count) % SLOTS;
        check(&held[tail]);
        --count;
    }
    pthread_mutex_unlock(&lock);
}
