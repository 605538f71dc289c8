// Windows bitmaps, read by hand: the settings dialog needs nothing more than
// the two uncompressed true-colour forms, and a damaged file must only cost
// the picture.
#include "platform/BmpImage.h"

#include <cstdio>

namespace Platform
{
namespace
{
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

// Reads a little-endian value: bytes 01 02 03 04 at at give 0x04030201; the caller must first
// check that at + 3 lies inside b.
uint32_t u32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t u16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
} // namespace

// The image is reset first, so any failure leaves it empty; at least a 14-byte file header and a
// 40-byte info header must be present before any field is read.
bool readBmp(const std::vector<uint8_t>& b, CBmpImage& image, std::string& error)
{
    image = CBmpImage();
    if (b.size() < 14 + 40 || b[0] != 'B' || b[1] != 'M')
    {
        error = "not a bitmap";
        return false;
    }
    // Offset 10 of the file header holds where the pixel rows start; offset 14 opens the info
    // header with its own size.
    const uint32_t dataOffset = u32(b, 10);
    const uint32_t headerSize = u32(b, 14);
    if (headerSize < 40 || 14 + static_cast<uint64_t>(headerSize) > b.size())
    {
        error = "unsupported bitmap header";
        return false;
    }
    const int32_t width = static_cast<int32_t>(u32(b, 18));
    const int32_t rawHeight = static_cast<int32_t>(u32(b, 22));
    const int bits = u16(b, 28);
    const uint32_t compression = u32(b, 30);
    if (bits != 24 && bits != 32)
    {
        error = "only 24- and 32-bit bitmaps are supported";
        return false;
    }
    // Bit fields are taken only with 32 bits and the masks of the byte layout read below; a 24-bit
    // file with bit fields falls to the next branch and is refused.
    if (compression == kBitFields && bits == 32)
    {
        // Bit fields are fine as long as they are the plain byte layout; the
        // masks follow a 40-byte header and sit inside the larger ones.
        if (14 + 40 + 12 > b.size() || u32(b, 54) != 0x00FF0000 || u32(b, 58) != 0x0000FF00 ||
            u32(b, 62) != 0x000000FF)
        {
            error = "unsupported bitmap colour masks";
            return false;
        }
    }
    else if (compression != kRgb)
    {
        error = "compressed bitmaps are not supported";
        return false;
    }
    // A negative height means rows stored from the top.
    constexpr int kMaxSide = 8192;
    // The limit keeps a picture to at most 8192 × 8192 pixels and keeps the negation of rawHeight
    // in range.
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide)
    {
        error = "bad bitmap size";
        return false;
    }
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    // Each row is padded to a multiple of 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 × 4 =
    // 12 bytes, 9 of them pixels.
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    // The sum is taken in 64 bits so a huge offset cannot wrap; pixel data may not start inside
    // the headers.
    if (dataOffset < 14 + headerSize || dataOffset + stride * static_cast<uint64_t>(height) > b.size())
    {
        error = "bitmap data cut short";
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const size_t bytesPerPixel = static_cast<size_t>(bits / 8);
    for (int y = 0; y < height; ++y)
    {
        // In a bottom-up file, output row 0 is read from the last stored row.
        const size_t row = dataOffset + static_cast<size_t>(stride) * static_cast<size_t>(topDown ? y : height - 1 - y);
        uint32_t* out = &image.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x)
        {
            const size_t at = row + static_cast<size_t>(x) * bytesPerPixel;
            // Pixels are stored blue, green, red; they are packed as 0xRRGGBB, with the top byte
            // zero and any fourth byte of a 32-bit pixel ignored.
            out[x] = static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 1]) << 8 | b[at];
        }
    }
    return true;
}

// Reads the whole file in 64 KiB chunks, then leaves all checks to readBmp.
bool readBmpFile(const std::string& path, CBmpImage& image, std::string& error)
{
    image = CBmpImage();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        error = "cannot open the file";
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // A short read is told apart from the file's end by ferror, so a read error is never parsed as
    // a truncated bitmap.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
    {
        error = "cannot read the file";
        return false;
    }
    return readBmp(bytes, image, error);
}
} // namespace Platform
