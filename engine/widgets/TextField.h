#pragma once

#include "engine/app/Director.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace eng {

// A field that takes the keyboard when it is tapped; its picture is its background. One that is tall enough for
// three lines wraps its text; any other scrolls it to keep the end in view.
class TextField : public ImageView, public TextInput {
public:
    enum class Mode { Plain, Password, Number };

    TextField();

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }
    void setPlaceholder(std::string placeholder) { _placeholder = std::move(placeholder); }
    void setMode(Mode mode) { _mode = mode; }
    // In characters; 0 is no limit. It only holds back typing.
    void setMaxLength(size_t length) { _maxLength = length; }
    void setStyle(const TextStyle& style) { _style = style; }
    // Called after the player has changed the text.
    void onEdit(std::function<void(TextField&)> callback) { _onEdit = std::move(callback); }
    bool isEditing() const { return director().textInput() == this; }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void endEditing() override;
    void describe(NodeInfo& info) const override;

protected:
    Ref<Widget> copy() const override { return new TextField(*this); }
    void draw(const DrawContext& context) override;
    void onTapped() override;
    void onExit() override;

private:
    std::string shownText() const;
    void edit(const std::u32string& text);

    std::string _text;
    std::string _placeholder;
    Mode _mode = Mode::Plain;
    size_t _maxLength = 0;
    TextStyle _style;
    TextBlock _block;
    bool _caretLit = false;
    std::function<void(TextField&)> _onEdit;
};

}  // namespace eng
