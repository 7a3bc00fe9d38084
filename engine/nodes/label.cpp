/*
 * Turns a string into pixels on the CPU and gives them to the sprite base as a texture. Creation,
 * a changed string and a colour change all end in render(), which opens the font afresh, splits
 * the text into lines, measures them to size the image and then copies it in glyph by glyph.
 * Measuring and drawing share one decoder and both load glyphs unhinted, so the widths used for
 * alignment agree with the pen's steps. If no font opens, render() returns early and the sprite
 * keeps the texture it had.
 */
#include "engine/nodes/label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/image/image.h"
#include "engine/nodes/texture.h"
#include "engine/storage/file_utils.h"

namespace lk::nodes {
namespace {

// One FreeType library and face for one render.
class FontFace {
public:
    FontFace(const std::string& file, float size) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        // Read through the file service, so a font inside a resource archive
        // is found; FreeType reads the face from these bytes while it lives.
        std::string error;
        const bool read = storage::FileUtils::instance().readFile(file, bytes_, &error);
        // The order of tests is the fallback chain: a failed read skips the memory face, and the
        // default font is tried when either of those steps fails.
        if ((!read || FT_New_Memory_Face(library_, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0,
                                         &face_) != 0) &&
            FT_New_Face(library_, Label::kDefaultFont, 0, &face_) != 0) {
            LK_LOGE("label", "no font could be read (%s)", file.c_str());
            face_ = nullptr;
            return;
        }
        // A width of 0 tells FreeType to use the height for both. The floor of 1 keeps tiny sizes
        // usable: 0.3 rounds to 0 and becomes 1.
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(std::max(1.0f, std::round(size))));
    }
    ~FontFace() {
        // The face goes before the library that owns it. bytes_ is destroyed after this body, so
        // the face never outlives its data.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::vector<uint8_t> bytes_;
};

// Decodes one UTF-8 code point; invalid bytes read as themselves.
uint32_t nextCodePoint(const std::string& text, size_t* i) {
    unsigned char c = static_cast<unsigned char>(text[*i]);
    // The lead byte gives the number of bytes that follow and the mask for its own bits. For C3
    // A9, extra is 1 and the mask 0x1F, leaving 3; then (3 << 6) | 0x29 gives 0xE9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
    ++*i;
    // The size check ends a sequence cut off by the end of the string.
    for (int k = 0; k < extra && *i < text.size(); ++k, ++*i) code = (code << 6) | (text[*i] & 0x3F);
    return code;
}

std::vector<std::string> splitLines(const std::string& text) {
    // Starting with one line means empty text still has one empty line, and "a\n" has two.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

int lineWidth(FT_Face face, const std::string& line) {
    int width = 0;
    for (size_t i = 0; i < line.size();) {
        // Advances are in 1/64 pixel, so the shift drops the fraction per glyph, just as render()
        // does. A glyph that fails to load adds no width, and the index has already moved past it.
        if (FT_Load_Char(face, nextCodePoint(line, &i), FT_LOAD_NO_HINTING) == 0)
            width += static_cast<int>(face->glyph->advance.x >> 6);
    }
    return width;
}

}  // namespace

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    RefPtr<Label> label = makeRef<Label>();
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->text_ = text;
    label->render();
    return label;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setTextColor(Color4B color) {
    textColor_ = color;
    render();
}

void Label::render() {
    FontFace font(fontFile_, fontSize_);
    FT_Face face = font.face();
    if (!face) return;
    std::vector<std::string> lines = splitLines(text_);
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    int textWidth = 0;
    for (const auto& line : lines) textWidth = std::max(textWidth, lineWidth(face, line));
    int textHeight = lineHeight * static_cast<int>(lines.size());
    // Each axis is chosen separately, so a fixed width can go with a height taken from the text.
    // The minimum of 1 gives empty text an image with an area.
    int width = dimensions_.width > 0 ? static_cast<int>(dimensions_.width) : std::max(1, textWidth);
    int height = dimensions_.height > 0 ? static_cast<int>(dimensions_.height) : std::max(1, textHeight);

    image::Image pixels(width, height);
    // Text taller than the box gives a negative top when centred: height 20 and text 40 start at
    // -10, and the rows outside are clipped below.
    int top = vAlign_ == TextVAlignment::Top      ? 0
              : vAlign_ == TextVAlignment::Center ? (height - textHeight) / 2
                                                  : height - textHeight;
    for (size_t n = 0; n < lines.size(); ++n) {
        int lineW = lineWidth(face, lines[n]);
        int penX = hAlign_ == TextHAlignment::Left     ? 0
                   : hAlign_ == TextHAlignment::Center ? (width - lineW) / 2
                                                       : width - lineW;
        int baseline = top + static_cast<int>(n) * lineHeight + ascender;
        for (size_t i = 0; i < lines[n].size();) {
            if (FT_Load_Char(face, nextCodePoint(lines[n], &i), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
                continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            int x0 = penX + face->glyph->bitmap_left;
            // bitmap_top counts upwards from the baseline while image rows grow downwards, hence
            // the subtraction.
            int y0 = baseline - face->glyph->bitmap_top;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    int x = x0 + static_cast<int>(col), y = y0 + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
                    uint8_t alpha = static_cast<uint8_t>(coverage * textColor_.a / 255);
                    // Where glyph boxes overlap, the stronger alpha stays, so the faint edge of
                    // one letter can't erase its neighbour.
                    if (alpha > pixels.pixelAt(x, y).a)
                        pixels.setPixel(x, y, Color4B(textColor_.r, textColor_.g, textColor_.b, alpha));
                }
            }
            penX += static_cast<int>(face->glyph->advance.x >> 6);
        }
    }
    initWithTexture(Texture::create(pixels));
}

}  // namespace lk::nodes
