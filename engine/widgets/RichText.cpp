/*
 * Flows a list of elements into lines of child nodes. The elements are the lasting content;
 * layOut() takes all the children off and builds the text pieces again whenever content or size
 * changes. Pieces get their x as they are placed, but their y only when the line ends and its
 * height is known.
 */
#include "engine/widgets/RichText.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace eng {

void RichText::addText(std::string text, const TextStyle& style, std::string fontName) {
    add({{std::move(text), style, std::move(fontName)}});
}

void RichText::addImage(const std::string& picture) { addNode(ImageView::create(picture)); }

void RichText::addNode(Ref<Node> node) {
    if (node) add({{.node = std::move(node)}});
}

void RichText::add(std::vector<Element> elements) {
    std::ranges::move(elements, std::back_inserter(_elements));
    layOut();
}

void RichText::setSize(Size size) {
    Panel::setSize(size);
    layOut();
}

Ref<Widget> RichText::copy() const {
    const Ref<RichText> result = new RichText(*this);
    for (Element& element : result->_elements) {
        // The copied elements still point at the original's nodes, so they are replaced before
        // layOut() would pull those into this tree. A node that is no widget is dropped.
        auto* widget = dynamic_cast<Widget*>(element.node.get());
        element.node = widget ? widget->clone() : nullptr;
    }
    result->layOut();
    return result;
}

void RichText::layOut() {
    for (const auto& piece : std::vector(children())) piece->removeFromParent(false);
    std::vector<Node*> line;
    float pen = 0;
    _contentHeight = 0;

    const auto endLine = [&](float leastHeight) {
        float lineHeight = leastHeight;
        for (const Node* piece : line) lineHeight = std::max(lineHeight, piece->bounds().height);
        for (Node* piece : line) {
            // Centres each piece on the line: at height 100, with 20 used and a line of 30, the
            // centre lies at 65.
            piece->setY(piece->y() + height() - _contentHeight - lineHeight / 2 - piece->bounds().centre().y);
        }
        _contentHeight += lineHeight;
        line.clear();
        pen = 0;
    };
    const auto place = [&](const Ref<Node>& piece) {
        piece->setX(piece->x() + pen - piece->bounds().x);
        pen += piece->bounds().width;
        line.push_back(addChild(piece));
    };

    for (const Element& element : _elements) {
        if (element.node) {
            // A node wider than the whole view still gets a line of its own and sticks out.
            if (pen + element.node->bounds().width > width()) endLine(0);
            place(element.node);
        }
        const std::u32string text = utf8::decode(element.text);
        for (std::u32string_view rest = text; !rest.empty();) {
            const LineBreak next = breakLine(rest, element.style, width() - pen);
            // A started line ends here and the same text is tried again at full width. With pen
            // back at 0 this cannot repeat, so the loop goes on.
            if (pen > 0 && (next.splitsWord || next.width > width() - pen + 1)) {
                endLine(0);
                continue;
            }
            const Ref<Text> piece = Text::create(utf8::encode(rest.substr(0, next.length)));
            piece->setStyle(element.style);
            piece->setFontName(element.fontName);
            place(piece);
            // The least height gives a line without visible text its room. The last piece leaves
            // its line open for the next element.
            if (next.length < rest.size()) endLine(element.style.size * fonts::LineHeight);
            rest.remove_prefix(next.consumed);
        }
    }
    endLine(0);
}

}  // namespace eng
