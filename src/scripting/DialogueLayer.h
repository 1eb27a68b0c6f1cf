#pragma once

#include "core/BaseLayer.h"
#include "data/sheets/StoryRows.h"
#include "engine/widgets/Widget.h"

// Plays one dialogue: a speech box with the speaker behind it, a line for each tap. It removes itself after the last.
class DialogueLayer : public BaseLayer {
public:
    explicit DialogueLayer(int dialogueId) : _dialogueId(dialogueId) {}
    static eng::Ref<DialogueLayer> create(int dialogueId) { return eng::make<DialogueLayer>(dialogueId); }

    // A dialogue without lines, or the id -1, is over as soon as it enters the scene.
    void setOverFun(std::function<void()> onOver) { _onOver = std::move(onOver); }

protected:
    void onEnter() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void advance();
    void showLine(const dic_data_dialogue& line);

    int _dialogueId;
    std::vector<const dic_data_dialogue*> _lines;
    size_t _nextLine = 0;
    std::function<void()> _onOver;
    eng::Widget* _root = nullptr;
    eng::Node* _portrait = nullptr;
};
