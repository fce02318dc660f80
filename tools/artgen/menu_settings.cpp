// The settings screen: music and effects sliders, each a groove that a
// honey-cell knob slides along, and OK.
#include "artgen/button.h"
#include "artgen/menu_icons.h"
#include "artgen/menu_layout.h"
#include "artgen/menu_look.h"
#include "artgen/menu_screens.h"

#include <cmath>

namespace artgen {

using namespace menu_colors;
namespace layout = menu_layout::settings;

namespace {

// Draws a symbol and a label, each with a translucent black copy underneath as a shadow: the
// symbol 1 lower, the label offset by (1, 2). Then come the groove, the ramp inside it and the
// ticks. centreY is the row's vertical centre, and everything is placed relative to it.
void SliderRow(cairo_t* cr, double centreY, Symbol symbol, const std::string& label) {
    DrawSymbol(cr, symbol, layout::kPanelX + 44, centreY + 1, 22, Hex(0x000000, 0.4));
    DrawSymbol(cr, symbol, layout::kPanelX + 44, centreY, 22, kHoneyLight);
    TextStyle text;
    text.size = 20;
    text.fill = kCream;
    TextStyle shadow = text;
    shadow.fill = Hex(0x000000, 0.4);
    DrawText(cr, label, layout::kPanelX + 66 + 1, centreY + 7 + 2, shadow);
    DrawText(cr, label, layout::kPanelX + 66, centreY + 7, text);

    // The groove spans the knob's centre from its leftmost to its rightmost place.
    double x0 = layout::kTrackLeft + layout::kKnobW / 2.0 - 8;
    // The 8 on each end pads the groove past the extreme knob centres, so the knob never reaches
    // the groove's ends.
    double x1 = layout::kTrackRight + layout::kKnobW / 2.0 + 8;
    const double h = 12;
    // A pale translucent copy 1 lower is filled first. The dark groove drawn over it 1 higher
    // leaves a light lip showing along its bottom edge.
    RoundedRect(cr, x0, centreY - h / 2 + 1, x1 - x0, h, h / 2);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.25);
    cairo_fill(cr);
    RoundedRect(cr, x0, centreY - h / 2, x1 - x0, h, h / 2);
    // The gradient runs from near-black at the top to a lighter blue at the bottom, across the
    // groove's 12-unit height.
    cairo_pattern_t* groove = cairo_pattern_create_linear(0, centreY - h / 2, 0, centreY + h / 2);
    cairo_pattern_add_color_stop_rgb(groove, 0, 0.02, 0.02, 0.07);
    cairo_pattern_add_color_stop_rgb(groove, 1, 0.12, 0.12, 0.25);
    cairo_set_source(cr, groove);
    cairo_fill(cr);
    cairo_pattern_destroy(groove);
    // A honey ramp inside the groove hints that the right end is loud.
    cairo_move_to(cr, x0 + 6, centreY + 1);
    // The triangle starts as a point at x0 + 6 and widens to 6 tall (centreY − 3 to centreY + 3)
    // at x1 − 6.
    cairo_line_to(cr, x1 - 6, centreY - 3);
    cairo_line_to(cr, x1 - 6, centreY + 3);
    cairo_close_path(cr);
    // Horizontal gradient: honey at alpha 0.1 at x0, rising to 0.75 at x1.
    cairo_pattern_t* ramp = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(ramp, 0, kHoney.r, kHoney.g, kHoney.b, 0.1);
    cairo_pattern_add_color_stop_rgba(ramp, 1, kHoney.r, kHoney.g, kHoney.b, 0.75);
    cairo_set_source(cr, ramp);
    cairo_fill(cr);
    cairo_pattern_destroy(ramp);
    // Ticks under the groove, at every quarter.
    for (int i = 0; i <= 4; ++i) {
        // The tick positions are the knob centres at each quarter of the track. i = 0 falls at
        // kTrackLeft + kKnobW/2, i = 4 at kTrackRight + kKnobW/2, and i = 2 halfway between them.
        double x = layout::kTrackLeft + layout::kKnobW / 2.0 +
                   (layout::kTrackRight - layout::kTrackLeft) * i / 4.0;
        // Rounding and adding 0.5 puts the 1-wide line on a pixel centre at unit scale. Even ticks
        // (0, 2, 4) run 6 to 13 below the groove and odd ticks 6 to 10, so the half marks are
        // longer.
        cairo_move_to(cr, std::round(x) + 0.5, centreY + h / 2 + 6);
        cairo_line_to(cr, std::round(x) + 0.5, centreY + h / 2 + (i % 2 ? 10 : 13));
    }
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.5);
    cairo_set_line_width(cr, 1);
    // All five ticks have built up in one path, so a single stroke draws them together.
    cairo_stroke(cr);
}

// The knob: a honey cell standing on the groove.
void Knob(cairo_t* cr, double x, double y, ButtonLook look) {
    // The knob is centred in its kKnobW × kKnobH cell and raised 1. The pressed look moves it back
    // down 1 so it appears to sink.
    double cx = x + layout::kKnobW / 2.0, cy = y + layout::kKnobH / 2.0 - 1;
    double r = 15;
    if (look == ButtonLook::Pressed) {
        cy += 1;
    }
    if (look == ButtonLook::Hover) {
        // Four translucent hexes, from r + 4 down to r + 1, are laid over each other. The
        // innermost ring is covered four times, so the halo is strongest next to the knob and
        // fades outward.
        for (int i = 4; i >= 1; --i) {
            HexPath(cr, cx, cy, r + i);
            cairo_set_source_rgba(cr, 1, 0.93, 0.6, 0.14);
            cairo_fill(cr);
        }
    }
    // Drop shadow offset by (1, 2.5), drawn before the cell so the cell covers most of it.
    HexPath(cr, cx + 1, cy + 2.5, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    HoneyCell(cr, cx, cy, r);
    // The state tint is laid over the finished cell: a brown shade when pressed, a pale wash on
    // hover.
    if (look == ButtonLook::Pressed) {
        HexPath(cr, cx, cy, r);
        cairo_set_source_rgba(cr, 0.3, 0.15, 0, 0.25);
        cairo_fill(cr);
    } else if (look == ButtonLook::Hover) {
        HexPath(cr, cx, cy, r);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.15);
        cairo_fill(cr);
    }
    // Grip lines.
    for (int i = -1; i <= 1; ++i) {
        // Three vertical grip lines, 4.5 apart and 10 long. They share one path and one stroke.
        cairo_move_to(cr, cx + i * 4.5, cy - 5);
        cairo_line_to(cr, cx + i * 4.5, cy + 5);
    }
    SetColor(cr, Hex(0x5A3A12, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void DrawSettingsScreen(const ArtDir& dir) {
    {
        Canvas canvas(menu_layout::kScreenW, menu_layout::kScreenH, dir.scale);
        cairo_t* cr = canvas.cr();
        // Dims the whole screen at 0.5 behind the panel.
        Veil(cr, canvas.width(), canvas.height(), 0.5);
        Panel(cr, layout::kPanelX, layout::kPanelY, layout::kPanelW, layout::kPanelH, "Settings");
        SliderRow(cr, layout::kMusicRowY, Symbol::Note, "Music");
        SliderRow(cr, layout::kEffectsRowY, Symbol::Speaker, "Effects");
        canvas.Save(dir, "set_back");
    }
    {
        // Row 0: OK; row 1: the knob's three looks.
        Canvas canvas(3 * layout::kButtonW, layout::kButtonH + layout::kKnobH, dir.scale);
        ButtonStyle ok;
        ok.labelSize = 21;
        ok.icon = SymbolIcon(Symbol::Check, 18);
        DrawButtonStrip(canvas.cr(), 0, 0, layout::kButtonW, layout::kButtonH, "OK", ok);
        // The knob's normal, hover and pressed looks sit in a row below the button strip, at x =
        // 0, kKnobW and 2·kKnobW.
        Knob(canvas.cr(), 0, layout::kButtonH, ButtonLook::Normal);
        Knob(canvas.cr(), layout::kKnobW, layout::kButtonH, ButtonLook::Hover);
        Knob(canvas.cr(), 2 * layout::kKnobW, layout::kButtonH, ButtonLook::Pressed);
        canvas.Save(dir, "set_parts");
    }
}

}  // namespace artgen
