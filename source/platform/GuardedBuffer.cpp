/*
 * Allocates a byte buffer of a requested size in one of two ways, chosen at build time. With
 * TQ_GUARD_PAGES it maps anonymous pages plus one extra page, makes that last page unreadable, and
 * places the data so its final byte sits just before that page. Otherwise the data is a plain heap
 * array, zeroed only when asked. The destructor releases whichever of the two was made.
 */
#include "platform/GuardedBuffer.h"

#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace Platform
{
CGuardedBuffer::CGuardedBuffer(size_t size, bool zeroed) : mSize(size)
{
#ifdef TQ_GUARD_PAGES
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    // For size 5000 with 4096-byte pages: 2 data pages, a 12288-byte mapping, the guard at 8192
    // and the data starting at 3192.
    const size_t dataPages = (size + page - 1) / page;
    mMappingSize = (dataPages + 1) * page;
    mMapping = ::mmap(nullptr, mMappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mMapping == MAP_FAILED)
        throw std::bad_alloc();
    char* guard = static_cast<char*>(mMapping) + dataPages * page;
    ::mprotect(guard, page, PROT_NONE);
    mData = guard - size; // fresh anonymous pages are zero
    (void)zeroed;
#else
    // At least one byte is allocated, so data() is non-null even for size 0 and delete[] always
    // has an array to free.
    mData = new char[size == 0 ? 1 : size];
    if (zeroed)
        std::memset(mData, 0, size);
#endif
}

CGuardedBuffer::~CGuardedBuffer()
{
#ifdef TQ_GUARD_PAGES
    ::munmap(mMapping, mMappingSize);
#else
    delete[] mData;
#endif
}
} // namespace Platform
