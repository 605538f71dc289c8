#include "platform/GuardedBuffer.h"

#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace Platform
{
CGuardedBuffer::CGuardedBuffer(size_t size) : mSize(size)
{
#ifdef TQ_GUARD_PAGES
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t dataPages = (size + page - 1) / page;
    mMappingSize = (dataPages + 1) * page;
    mMapping = ::mmap(nullptr, mMappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mMapping == MAP_FAILED)
        throw std::bad_alloc();
    char* guard = static_cast<char*>(mMapping) + dataPages * page;
    ::mprotect(guard, page, PROT_NONE);
    mData = guard - size; // fresh anonymous pages are zero
#else
    if (size >= kMappedSize)
    {
        // A large buffer comes straight from the system, zero and with its
        // pages in place: through the heap it would be cleared by hand and
        // first make the heap merge every small block freed since the last
        // large request (a parsed document leaves tens of thousands).
        mMappingSize = size;
        mMapping = ::mmap(nullptr, mMappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                          -1, 0);
        if (mMapping == MAP_FAILED)
            throw std::bad_alloc();
        mData = static_cast<char*>(mMapping);
        return;
    }
    mData = new char[size == 0 ? 1 : size];
    std::memset(mData, 0, size);
#endif
}

CGuardedBuffer::~CGuardedBuffer()
{
#ifdef TQ_GUARD_PAGES
    ::munmap(mMapping, mMappingSize);
#else
    if (mMapping)
        ::munmap(mMapping, mMappingSize);
    else
        delete[] mData;
#endif
}
} // namespace Platform
