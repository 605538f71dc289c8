// The length of a voice from its Ogg file's own bytes (the header's rate and
// the last page's position) on any bytes: a length, -1 for none, 0 for a
// file that is not Ogg Vorbis, and never a read outside the bytes.
#include "SfxCore.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that AddressSanitizer sees a
    // read one byte past it.
    const std::vector<uint8_t> bytes(data, data + size);
    const int length = CSfxCore::decodeOggLength(bytes.data(), bytes.size());
    if (length < -1)
        std::abort();
    const bool ogg = size >= 4 && std::memcmp(data, "OggS", 4) == 0;
    if (!ogg && length != 0)
        std::abort();
    return 0;
}
