/*
 * Loads an SVG with librsvg, draws it through cairo and turns cairo's premultiplied pixels into
 * straight RGBA. The constructor checks fonts before parsing, then fixes the pixel size that later
 * serves as the viewport. Rendering sets up a surface and transform, hands the context to
 * drawInto, and converts the result with fromCairoSurface. The set of font families already
 * checked is shared by all documents in the process.
 */
#include "tools/assetc/svg.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>

namespace assetc {

// Defined here so that the header needs no librsvg types. If the Svg constructor throws after
// parsing, this destructor still releases the document.
struct Svg::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\n\r'\"");
    size_t e = s.find_last_not_of(" \t\n\r'\"");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Every first-choice family named by font-family attributes or style properties.
std::set<std::string> namedFamilies(const std::string& text) {
    std::set<std::string> families;
    // The capture ends at a semicolon, quote or angle bracket, so font-family="Lato, sans-serif"
    // yields "Lato, sans-serif", and cutting at the comma leaves "Lato".
    static const std::regex re(R"(font-family\s*(?:=\s*["']|:)\s*([^;"'>]+))");
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
        std::string list = (*it)[1].str();
        std::string first = trim(list.substr(0, list.find(',')));
        static const std::set<std::string> generic = {"serif", "sans-serif", "monospace", "cursive",
                                                      "fantasy"};
        // Generic names are skipped because fontconfig resolves them to a concrete family with a
        // different name, which requireFontFamily would reject.
        if (!first.empty() && !generic.count(first)) families.insert(first);
    }
    return families;
}

void checkFontsOnce(const std::string& svgText) {
    static std::set<std::string> checked;
    for (const std::string& family : namedFamilies(svgText)) {
        // insert reports true only for a new name, so fontconfig is asked once per family however
        // many documents use it.
        if (checked.insert(family).second) requireFontFamily(family);
    }
}

// Hinting would snap glyphs to the pixel grid and change text proportions with scale; gray
// antialiasing avoids coloured subpixel fringes. The options stay set on the caller's context.
void setNoHinting(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void requireFontFamily(const std::string& family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions must run before FcFontMatch, which expects a completed pattern and
    // returns the nearest font even when the family is absent. Hence the name comparison below.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string resolved;
    FcChar8* name = nullptr;
    // The returned name belongs to the match pattern, so it is copied before that pattern is
    // destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        resolved = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    if (strcasecmp(resolved.c_str(), family.c_str()) != 0)
        throw std::runtime_error("font family \"" + family + "\" is not installed (fontconfig offers \"" +
                                 resolved + "\"); install its Debian font package");
}

Svg::Svg(const std::string& path) : path_(path), handle_(std::make_unique<Handle>()) {
    std::string text = readWholeFile(path);
    checkFontsOnce(text);
    GError* error = nullptr;
    handle_->rsvg = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle_->rsvg) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(path + ": " + message);
    }
    // Set before the size is read, because physical units convert through it: at 96 dpi, a width
    // of 1in gives 96 pixels.
    rsvg_handle_set_dpi(handle_->rsvg, 96.0);
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_->rsvg, &w, &h) || w < 1 || h < 1)
        throw std::runtime_error(path + ": the root needs width and height attributes in pixels");
    width_ = static_cast<int>(std::lround(w));
    height_ = static_cast<int>(std::lround(h));
}

// Defaulted here, where Handle is complete, as unique_ptr needs for deletion.
Svg::~Svg() = default;

bool Svg::hasElement(const std::string& id) const {
    return rsvg_handle_has_sub(handle_->rsvg, ("#" + id).c_str());
}

void Svg::drawInto(void* cairoContext, const std::string& elementId) const {
    cairo_t* cr = static_cast<cairo_t*>(cairoContext);
    setNoHinting(cr);
    RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    GError* error = nullptr;
    // A layer is drawn where it sits in the whole document, so one viewport and origin suit both
    // calls.
    gboolean ok = elementId.empty() ? rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &error)
                                    : rsvg_handle_render_layer(handle_->rsvg, cr, ("#" + elementId).c_str(),
                                                               &viewport, &error);
    if (!ok) {
        std::string message = error ? error->message : "render failed";
        if (error) g_error_free(error);
        throw std::runtime_error(path_ + (elementId.empty() ? "" : " #" + elementId) + ": " + message);
    }
}

Image Svg::render(int w, int h, double originX, double originY, double scale,
                  const std::string& elementId) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the later call to points first, so the origin is subtracted before scaling.
    // With scale 2 and originX 10, x = 15 lands at 10; in the other order it would land at 20.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -originX, -originY);
    drawInto(cr, elementId);
    cairo_destroy(cr);
    Image image = fromCairoSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

Image fromCairoSurface(void* cairoSurface) {
    cairo_surface_t* surface = static_cast<cairo_surface_t*>(cairoSurface);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by stride in bytes, which may exceed w * 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            uint8_t* out = image.at(x, y);
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Undoes premultiplication, with a / 2 added to round to nearest: r = 64, a = 128
            // gives 16384 / 128 = 128. The clamp covers a channel larger than its alpha. Zero
            // alpha was handled above, so the division is defined.
            out[0] = static_cast<uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
            out[1] = static_cast<uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
            out[2] = static_cast<uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

}  // namespace assetc
