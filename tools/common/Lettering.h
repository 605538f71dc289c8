// Words drawn into the generators' pictures with FreeType: a line of text
// as a coverage mask (0..1 a pixel), sized to fit a width.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Lettering
{
struct Mask
{
    int width = 0, height = 0;
    std::vector<double> cover; ///< row by row from the top
    double at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0 : cover[static_cast<size_t>(y * width + x)];
    }
};

class Font
{
public:
    explicit Font(const std::string& file)
    {
        if (FT_Init_FreeType(&mLibrary) == 0 && FT_New_Face(mLibrary, file.c_str(), 0, &mFace) != 0)
            mFace = nullptr;
    }
    ~Font()
    {
        if (mFace)
            FT_Done_Face(mFace);
        if (mLibrary)
            FT_Done_FreeType(mLibrary);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return mFace != nullptr; }

    /// One line of ASCII text at a pixel height; its mask is as wide as the
    /// advances and as high as the font's line.  With narrow below 1 the
    /// letters are set that much narrower than the font draws them.
    Mask line(const std::string& text, int pixels, double narrow = 1.0) const
    {
        Mask mask;
        const auto across = static_cast<FT_UInt>(narrow < 1.0 ? std::max(1L, std::lround(pixels * narrow)) : 0L);
        if (!mFace || FT_Set_Pixel_Sizes(mFace, across, static_cast<FT_UInt>(pixels)) != 0)
            return mask;
        const int ascent = static_cast<int>(mFace->size->metrics.ascender >> 6);
        const int descent = static_cast<int>(-(mFace->size->metrics.descender >> 6));
        int width = 0;
        for (char c : text)
            if (FT_Load_Char(mFace, static_cast<unsigned char>(c), FT_LOAD_DEFAULT) == 0)
                width += static_cast<int>(mFace->glyph->advance.x >> 6);
        mask.width = width + 2;
        mask.height = ascent + descent;
        mask.cover.assign(static_cast<size_t>(mask.width * mask.height), 0.0);
        int pen = 1;
        for (char c : text)
        {
            if (FT_Load_Char(mFace, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0)
                continue;
            const FT_Bitmap& bitmap = mFace->glyph->bitmap;
            for (unsigned row = 0; row < bitmap.rows; ++row)
                for (unsigned col = 0; col < bitmap.width; ++col)
                {
                    const int x = pen + mFace->glyph->bitmap_left + static_cast<int>(col);
                    const int y = ascent - mFace->glyph->bitmap_top + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height)
                        continue;
                    double& cell = mask.cover[static_cast<size_t>(y * mask.width + x)];
                    cell = std::max(cell, bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col] / 255.0);
                }
            pen += static_cast<int>(mFace->glyph->advance.x >> 6);
        }
        return mask;
    }

    /// The largest line of text from maxPixels down to minPixels that is at
    /// most width wide; the smallest when none is.
    Mask fitted(const std::string& text, int width, int maxPixels, int minPixels) const
    {
        Mask mask;
        for (int pixels = maxPixels; pixels >= minPixels; --pixels)
        {
            mask = line(text, pixels);
            if (mask.width <= width)
                break;
        }
        return mask;
    }

private:
    FT_Library mLibrary = nullptr;
    FT_Face mFace = nullptr;
};
} // namespace Lettering
