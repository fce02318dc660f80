// The HUD pictures: the digits 0 to 9 in two sizes (the HUD's and the larger
// ones of the pass and fail screens) and the pause picture.
#include "artgen/game_art.h"
#include "artgen/game_layout.h"
#include "artgen/game_paint.h"

#include <string>

namespace artgen::game {

namespace {

// One digit centred in its cell: cream to honey letters with a brown rim.
void Digit(cairo_t* cr, int d, double x, double y, double w, double h) {
    // Builds a one-character string for digit d. Only d in 0..9 gives a digit character, because
    // the glyph is '0' plus d.
    const std::string text(1, static_cast<char>('0' + d));
    // The glyph is 92% of the cell height and is centred on the cell. For example, a 40-high cell
    // gives a 36.8 text size.
    const double size = h * 0.92, cx = x + w / 2, cy = y + h / 2;
    TextStyle shadow;
    shadow.size = size;
    shadow.fill = Rgba{0, 0, 0, 0.5};
    shadow.outline = Rgba{0, 0, 0, 0.5};
    shadow.outlineWidth = size * 0.07;
    // The shadow is drawn first, one pixel right and 6% of the size lower, so that the rim and the
    // fill later cover all of it except its offset edge.
    DrawTextCentred(cr, text, cx + 1, cy + size * 0.06, shadow);
    TextStyle rim;
    rim.size = size;
    rim.fill = kBrown;
    rim.outline = Darker(kBrown, 0.3);
    rim.outlineWidth = size * 0.07;
    DrawTextCentred(cr, text, cx, cy, rim);
    // The letters are drawn opaque white into a group, and that group is then used as a mask, so
    // the gradient below lands only inside the glyph shapes.
    cairo_push_group(cr);
    TextStyle mask;
    mask.size = size;
    mask.fill = Rgba{1, 1, 1, 1};
    DrawTextCentred(cr, text, cx, cy, mask);
    cairo_pattern_t* letters = cairo_pop_group(cr);
    // The gradient runs from 0.38 of the size above the centre to 0.38 below it. The stops at 0.5
    // and 0.56 change sharply from cream to honey just below the middle.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - size * 0.38, 0, cy + size * 0.38);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 0.99, 0.93);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, kCream.r, kCream.g, kCream.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.56, kHoneyLight.r, kHoneyLight.g, kHoneyLight.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, kHoney.r, kHoney.g, kHoney.b);
    cairo_set_source(cr, fill);
    cairo_mask(cr, letters);
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(letters);
}

void DrawDigits(const ArtDir& dir) {
    // Row 0: the HUD digits; row 1: the big digits. Each row is one
    // ten-frame animation starting at the left edge.
    Canvas canvas(10 * kBigDigitW, kDigitH + kBigDigitH, dir.scale);
    cairo_t* cr = canvas.cr();
    for (int d = 0; d < 10; ++d) {
        Digit(cr, d, d * kDigitW, 0, kDigitW, kDigitH);
        // The big digit of the same value sits directly under the HUD row, starting at y =
        // kDigitH.
        Digit(cr, d, d * kBigDigitW, kDigitH, kBigDigitW, kBigDigitH);
    }
    canvas.Save(dir, "gameback_digits");
}

void DrawPause(const ArtDir& dir) {
    Canvas canvas(kPauseW, kPauseH, dir.scale);
    cairo_t* cr = canvas.cr();
    // The 6-unit pad leaves room inside the canvas for the shadow, which is offset 2 right and 4
    // down.
    const double pad = 6, w = kPauseW - 2 * pad, h = kPauseH - 2 * pad;
    RoundedRect(cr, pad + 2, pad + 4, w, h, 22);
    SetColor(cr, Rgba{0, 0, 0, 0.35});
    cairo_fill(cr);
    RoundedRect(cr, pad, pad, w, h, 22);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, pad, 0, pad + h);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.16, 0.18, 0.4, 0.9);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.06, 0.07, 0.18, 0.9);
    cairo_set_source(cr, glass);
    // fill_preserve keeps the rounded path so that the honey rim stroke below follows the same
    // outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, pad, 0, pad + h);
    cairo_pattern_add_color_stop_rgb(rim, 0, kHoneyLight.r, kHoneyLight.g, kHoneyLight.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, kHoneyDark.r, kHoneyDark.g, kHoneyDark.b);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    // The clip is inset by 2, so the honeycomb stays inside the 3-wide rim stroke, whose inner
    // half reaches 1.5 inward.
    RoundedRect(cr, pad + 2, pad + 2, w - 4, h - 4, 20);
    cairo_clip(cr);
    HoneycombLines(cr, pad, pad, w, h, 14, Rgba{1, 0.85, 0.45, 0.07}, 1);
    cairo_restore(cr);

    // A pause sign beside the title.
    const double cx = kPauseW / 2.0;
    const double titleY = 58;
    double titleW = 150;
    // The two bars start 34 units left of a title assumed to be 150 wide. They are 9 wide at sx
    // and sx + 13, which leaves a 4-unit gap, and the title itself is shifted 12 right to balance
    // them.
    double sx = cx - titleW / 2 - 34;
    for (double bx : {sx, sx + 13}) {
        RoundedRect(cr, bx, titleY - 17, 9, 34, 3);
        SetColor(cr, kHoney);
        cairo_fill_preserve(cr);
        SetColor(cr, kBrown);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    GoldText(cr, "Paused", cx + 12, titleY, 42);
    LabelText(cr, "press Space or click to go on", cx, 108, 18, kCream);
    canvas.Save(dir, "gameback_pause");
}

}  // namespace

// Writes the digit sheet first, then the pause picture, each as its own texture.
void DrawHud(const ArtDir& dir) {
    DrawDigits(dir);
    DrawPause(dir);
}

}  // namespace artgen::game
