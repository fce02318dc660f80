/*
 * Implements the generator's drawing helpers on top of cairo: colour arithmetic on Rgba, a Canvas
 * that owns an image surface and its context and saves them as PNG, and path and text helpers that
 * draw into any cairo context. Every text helper goes through ApplyStyle, which takes its face
 * from a cache filled through fontconfig. Each one wraps its font and colour changes in cairo_save
 * and cairo_restore, so the caller's context comes back unchanged.
 */
#include "artgen/paint.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace artgen {

Rgba Hex(unsigned rgb, double alpha) {
    // Each 8-bit channel is scaled to 0..1; for example 0x80FF00 gives r 128/255 ≈ 0.502, g 1 and
    // b 0.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    // Plain linear interpolation of all four channels; t is not clamped, so values outside 0..1
    // extrapolate past a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba Lighter(const Rgba& c, double amount) {
    // White takes c's own alpha, so only the colour channels move and the alpha stays as it was.
    Rgba white{1, 1, 1, c.a};
    return Mix(c, white, amount);
}

Rgba Darker(const Rgba& c, double amount) {
    Rgba black{0, 0, 0, c.a};
    return Mix(c, black, amount);
}

Canvas::Canvas(int width, int height, int scale) : width_(width), height_(height) {
    // The pixel buffer is scale times the logical size each way, so a 64×64 canvas at scale 2
    // holds 128×128 pixels.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
    // With the device scale set, every drawing call uses logical coordinates and cairo multiplies
    // them by scale.
    cairo_surface_set_device_scale(surface_, scale, scale);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Save(const ArtDir& dir, const std::string& name) {
    // Flushing makes sure all pending drawing has reached the surface before its pixels are
    // written.
    cairo_surface_flush(surface_);
    const std::string path = TexturePath(dir, name);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

std::string TexturePath(const ArtDir& dir, const std::string& name) {
    return dir.path + "/" + name + (dir.scale == 1 ? "" : "@" + std::to_string(dir.scale) + "x") +
           ".png";
}

void SetColor(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is clamped to half the shorter side, so w 40, h 10 and radius 8 draw with radius
    // 5, which makes the short ends full semicircles.
    radius = std::min(radius, std::min(w, h) / 2);
    // Starting a new sub-path keeps cairo from drawing a line from the current point to the first
    // arc.
    cairo_new_sub_path(cr);
    // The corners go clockwise in cairo's y-down space: top right, bottom right, bottom left, then
    // top left. Each arc joins the one before it with a straight edge.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

// Faces by fontconfig pattern, made once for the generator's run.
cairo_font_face_t* FaceFor(const std::string& pattern) {
    // Faces are never destroyed; they stay in this map for the whole process.
    static std::map<std::string, cairo_font_face_t*> faces;
    auto it = faces.find(pattern);
    if (it != faces.end())
        return it->second;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    // The config and default substitutions fill in the properties the pattern leaves open, so that
    // FcFontMatch can choose a concrete font.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) {
        std::fprintf(stderr, "artgen: no font for \"%s\"\n", pattern.c_str());
        std::exit(1);
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    faces[pattern] = face;
    return face;
}

void ApplyStyle(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, FaceFor(style.font));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    // Cairo copies the options into the context, which is why they can be destroyed straight after
    // they are set.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void DrawText(cairo_t* cr, const std::string& utf8, double x, double y, const TextStyle& style) {
    cairo_save(cr);
    ApplyStyle(cr, style);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        SetColor(cr, style.outline);
        // The fill below covers the inner half of the stroke, so doubling the width leaves
        // outlineWidth visible outside the glyphs; a width of 2 strokes at 4.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // stroke_preserve keeps the glyph path so that the fill can use it.
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double TextWidth(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
    cairo_save(cr);
    ApplyStyle(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_restore(cr);
    // The advance is the pen movement in logical units, not the inked extent, so it includes the
    // side bearings.
    return ext.x_advance;
}

void DrawTextCentred(cairo_t* cr, const std::string& utf8, double cx, double cy,
                     const TextStyle& style) {
    cairo_save(cr);
    ApplyStyle(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_font_extents_t fext;
    cairo_font_extents(cr, &fext);
    // The context is restored before DrawText, which applies the style again itself.
    cairo_restore(cr);
    double x = cx - ext.x_advance / 2;
    // This puts the midpoint between the ascent and descent lines on cy: with ascent 16, descent 4
    // and cy 50, the baseline is 56, the top 40 and the bottom 60.
    double y = cy + (fext.ascent - fext.descent) / 2;
    DrawText(cr, utf8, x, y, style);
}

}  // namespace artgen
