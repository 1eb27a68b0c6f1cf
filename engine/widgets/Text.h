#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace eng {

// Words. The widget is as large as its text until it is given a size: with a width the text wraps and the widget
// grows downwards; with a height as well the text shrinks, and at last is cut, to stay inside.
class Text : public Widget {
public:
    Text() { fit(); }
    static Ref<Text> create(std::string text, float fontSize = 20);

    const std::string& text() const { return _block.text(); }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    const TextStyle& style() const { return _block.style(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    // The same typefaces stand behind every font name.
    void setFontName(std::string name) { _fontName = std::move(name); }
    const std::string& fontName() const { return _fontName; }
    void setAlignment(Vec2 align);
    void setOutline(Color color, float width);

    void setSize(Size size) override;
    // What the lines themselves cover.
    Size textExtent() const { return _block.extent(); }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new Text(*this); }
    void draw(const DrawContext& context) override { _block.draw(context, contentRect()); }

private:
    void fit();

    TextBlock _block;
    std::string _fontName;
};

// Text from a strip of pictures, one cell for each character from `first` on. Other characters leave a gap.
class AtlasText : public Widget {
public:
    static Ref<AtlasText> create(std::string text, const std::string& picture, Size cell, char first);

    void setStrip(const std::string& picture, Size cell, char first);
    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new AtlasText(*this); }
    void draw(const DrawContext& context) override;

private:
    std::string _text;
    Picture _strip;
    Size _cell;
    char _first = '0';
};

}  // namespace eng
