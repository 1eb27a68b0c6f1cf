#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/Panel.h"

namespace eng {

// Runs of text in different styles, pictures and other nodes, flowing in lines from the top left.
class RichText : public Panel {
public:
    // A run of text in one style, or a node.
    struct Element {
        std::string text;
        TextStyle style;
        std::string fontName;
        Ref<Node> node;
    };

    using Panel::Panel;
    static Ref<RichText> create(Size size) { return make<RichText>(size); }

    void addText(std::string text, const TextStyle& style, std::string fontName = {});
    void addImage(const std::string& picture);
    void addNode(Ref<Node> node);
    // Lays the content out once for them all, where each of the others lays it all out again.
    void add(std::vector<Element> elements);

    // Lays the content out again for the new width.
    void setSize(Size size) override;
    // The height that the lines need, whatever the widget's is.
    float contentHeight() const { return _contentHeight; }

protected:
    Ref<Widget> copy() const override;
    // The pieces are laid out anew, not cloned.
    void adoptClone(Ref<Widget>) override {}

private:
    void layOut();

    std::vector<Element> _elements;
    float _contentHeight = 0;
};

}  // namespace eng
