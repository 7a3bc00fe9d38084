// Label: a line (or lines, split at "\n") of text rendered with FreeType
// from a TrueType font file into a texture, shown as a sprite. The text can
// change; each change renders the texture again. Glyphs are white with the
// text colour applied, so the node's colour and opacity tint them as they
// tint any sprite. Rendering is unhinted, so output is the same everywhere.
// Main thread only.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/size.h"
#include "engine/nodes/sprite.h"

namespace lk::nodes {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Sprite {
public:
    // The font used when none is given or the given one cannot be read.
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // `dimensions` of zero size: the label is as large as its text.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    Size getDimensions() const { return dimensions_; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

private:
    void render();

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 24;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B textColor_{255, 255, 255, 255};
};

}  // namespace lk::nodes
