/*
 * Rasterises each UTF-16 code unit on first use into a texture of its own, kept in a map by code
 * unit, and draws text by pointing one shared sprite at each glyph's texture in turn. RenderText
 * first calls FollowDensity, which empties the map when the engine's density changes, so glyphs
 * are rebuilt at the new density. RenderText, MeasureText and CharAtPoint place characters with
 * CharAdvance, the size and the spacings alone.
 */
#include "text/gfx_font.h"

#include "engine/codepage.h"
#include "engine/glyph_rasterizer.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// One record for every code unit but U+FFFF.
constexpr size_t kGlyphCount = 0xFFFF;
// The formatted text of PrintFormatted, terminator included.
constexpr size_t kFormatBuffer = 10240;

constexpr DWORD kGlyphSet = 0xFFFFFFFF;
constexpr DWORD kGlyphClear = 0x00000000;

bool IsLineBreak(char16_t c) {
    return c == u'\n' || c == u'\r';
}

}  // namespace

// The rasterizer is made before the engine reference is taken, so a face that cannot be opened
// throws with nothing yet to release.
GfxFont::GfxFont(int size) {
    try {
        rasterizer_ = std::make_unique<GlyphRasterizer>(FindChineseFace(), size);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot make a font " + std::to_string(size) +
                                 " pixels high: " + error.what());
    }
    hge_ = hgeCreate(HGE_VERSION);
    ascent_ = rasterizer_->Ascent();
    size_ = static_cast<float>(size);
    sprite_ = std::make_unique<hgeSprite>(0, 0.0f, 0.0f, 0.0f, 0.0f);
    sprite_->SetColor(0xFFFFFFFF);
}

// The textures and the sprite go while the engine reference is still held.
GfxFont::~GfxFont() {
    for (const auto& [c, glyph] : glyphs_) {
        if (glyph.texture != 0) {
            hge_->Texture_Free(glyph.texture);
        }
    }
    sprite_.reset();
    hge_->Release();
}

// Only U+FFFF fails the range test. The density is read once so that the rasterizer, the texture
// and the metrics agree.
void GfxFont::BuildGlyph(char16_t c) {
    if (c >= kGlyphCount || Built(c) != nullptr) {
        return;
    }
    const int density = density_;
    const GlyphBitmap bitmap = RasterizerAt(density).Rasterize(c);
    const HTEXTURE texture = hge_->Texture_Create(bitmap.blackBoxX, bitmap.blackBoxY);
    if (texture == 0) {
        return;  // left unbuilt: the next use tries again
    }
    ++rasterised_;
    if (DWORD* pixels = hge_->Texture_Lock(texture, false, 0, 0, 0, 0)) {
        // Rows are stepped by the width the engine reports for the texture, not by the black box's
        // width.
        const int rowStep = hge_->Texture_GetWidth(texture, false);
        for (int y = 0; y < bitmap.blackBoxY; ++y) {
            for (int x = 0; x < bitmap.blackBoxX; ++x) {
                pixels[y * rowStep + x] = bitmap.Bit(x, y) ? kGlyphSet : kGlyphClear;
            }
        }
        hge_->Texture_Unlock(texture);
    }
    // Metrics in logical pixels; the ascent at the glyph's own size.
    const float scale = 1.0f / static_cast<float>(density);
    const int ascent = density == 1 ? ascent_ : RasterizerAt(density).Ascent();
    GlyphRecord& glyph = glyphs_[c];
    glyph.texture = texture;
    glyph.density = density;
    glyph.width = static_cast<float>(bitmap.blackBoxX) * scale;
    glyph.height = static_cast<float>(bitmap.blackBoxY) * scale;
    glyph.left = static_cast<float>(-bitmap.originX) * scale;
    // Example at density 2, a dense ascent of 22 and an originY of 20: top is (20 - 22) / 2 = -1,
    // and RenderText draws the box one pixel below penY.
    glyph.top = static_cast<float>(bitmap.originY - ascent) * scale;
    glyph.cellIncrement = static_cast<float>(bitmap.cellIncX) * scale;
}

// Any other density uses the one dense rasterizer, made from the same face on first need and then
// kept; FollowDensity only ever sets 1 or 2.
const GlyphRasterizer& GfxFont::RasterizerAt(int density) {
    if (density == 1) {
        return *rasterizer_;
    }
    if (!denseRasterizer_) {
        denseRasterizer_ = std::make_unique<GlyphRasterizer>(rasterizer_->Face(),
                                                             static_cast<int>(size_) * density);
    }
    return *denseRasterizer_;
}

// Any engine density above 1 counts as 2. On a change every texture is freed and the map emptied,
// so each glyph is rebuilt at the new density when it is next used.
void GfxFont::FollowDensity() {
    const int density = hge_->Gfx_GetDensity() > 1 ? 2 : 1;
    if (density == density_) {
        return;
    }
    for (const auto& [c, glyph] : glyphs_) {
        if (glyph.texture != 0) {
            hge_->Texture_Free(glyph.texture);
        }
    }
    glyphs_.clear();
    density_ = density;
}

const GlyphRecord* GfxFont::Built(char16_t c) const {
    const auto it = glyphs_.find(c);
    return it != glyphs_.end() && it->second.texture != 0 ? &it->second : nullptr;
}

GlyphRecord GfxFont::Glyph(char16_t c) const {
    const GlyphRecord* glyph = Built(c);
    return glyph != nullptr ? *glyph : GlyphRecord{};
}

// The advance depends only on the code unit's range, so a glyph that could not be built still
// takes its space. Example: size 13 gives 6.5, rounded to 6; size 15 gives 7.5, rounded to 8.
float GfxFont::CharAdvance(char16_t c) {
    BuildGlyph(c);
    if (c >= 0x2000) {
        return size_;
    }
    // Half the size, rounded to the nearest whole pixel with ties to even.
    return std::nearbyint(size_ * 0.5f);
}

void GfxFont::PrintFormatted(float x, float y, const char* format, ...) {
    char buffer[kFormatBuffer] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    const std::u16string text = Cp936ToUtf16(buffer);
    RenderText(x, y, text.c_str());
}

void GfxFont::RenderText(float x, float y, const char16_t* text) {
    FollowDensity();
    float penX = x;
    float penY = y;
    for (const char16_t* p = text; *p != 0; ++p) {
        const char16_t c = *p;
        if (IsLineBreak(c)) {
            penX = x;
            // \r and \n each start a line, so \r\n moves down two lines.
            penY += lineSpacing_ + size_;
            continue;
        }
        BuildGlyph(c);
        if (const GlyphRecord* built = Built(c)) {
            const GlyphRecord& glyph = *built;
            sprite_->SetTexture(glyph.texture);
            const float density = static_cast<float>(glyph.density);
            // The rect is in texture pixels: the logical box times the density gives back the
            // black box.
            sprite_->SetTextureRect(0, 0, glyph.width * density, glyph.height * density, true);
            // The glyph's origin lands on the baseline, ascent pixels below penY.
            const float left = penX - glyph.left;
            const float top = penY - glyph.top;
            if (glyph.density == 1) {
                sprite_->Render(left, top);
            } else {
                sprite_->RenderStretch(left, top, left + glyph.width, top + glyph.height);
            }
        }
        penX += CharAdvance(c) + charSpacing_;
    }
}

void GfxFont::SetColor(DWORD color, int corner) {
    sprite_->SetColor(color, corner);
}

DWORD GfxFont::GetColor(int corner) const {
    return sprite_->GetColor(corner);
}

// Height starts at one line and grows by the truncated line step at each break; width is the
// widest line, its trailing character spacing included. Example: size 12, line spacing 2,
// "ab\r\nc": height 12 + 14 + 14 = 40, width 12.
TextExtent GfxFont::MeasureText(const char16_t* text) {
    TextExtent extent;
    extent.height = static_cast<int>(size_);
    float lineWidth = 0.0f;
    for (const char16_t* p = text; *p != 0; ++p) {
        if (IsLineBreak(*p)) {
            extent.height += static_cast<int>(lineSpacing_ + size_);
            if (static_cast<int>(lineWidth) > extent.width) {
                extent.width = static_cast<int>(lineWidth);
            }
            lineWidth = 0.0f;
        } else {
            lineWidth += CharAdvance(*p) + charSpacing_;
        }
    }
    if (static_cast<int>(lineWidth) > extent.width) {
        extent.width = static_cast<int>(lineWidth);
    }
    return extent;
}

// A cell runs from just right of the pen to the end of its advance and from just below the line's
// top to one size down, so the character and line spacing hit nothing.
char16_t GfxFont::CharAtPoint(const char16_t* text, float x, float y) {
    float penX = 0.0f;
    float penY = 0.0f;
    for (const char16_t* p = text; *p != 0; ++p) {
        char16_t c = *p;
        if (IsLineBreak(c)) {
            // The unit after a break is taken as a character, even another break.
            c = *++p;
            if (c == 0) {
                return 0;
            }
            penY += lineSpacing_ + size_;
            penX = 0.0f;
        }
        const float advance = CharAdvance(c);
        if (penX < x && x <= penX + advance && penY < y && y <= penY + size_) {
            return c;
        }
        penX += advance + charSpacing_;
    }
    return 0;
}

void GfxFont::SetCharSpacing(float spacing) {
    charSpacing_ = spacing;
}

void GfxFont::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
}

float GfxFont::GetCharSpacing() const {
    return charSpacing_;
}

float GfxFont::GetLineSpacing() const {
    return lineSpacing_;
}

float GfxFont::GetSize() const {
    return size_;
}
