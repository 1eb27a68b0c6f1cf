#pragma once

#include "core/BaseLayer.h"
#include "engine/widgets/Text.h"

struct dic_data_soldier;

// A developer's screen that goes through every card's battle figure or voice, one a second, to find missing assets.
class Mydebug : public BaseLayer {
public:
    static eng::Ref<Mydebug> create() { return eng::make<Mydebug>(); }

protected:
    void onEnter() override;

private:
    using Show = std::function<void(const std::string& file)>;

    void showFigures();
    void playSounds(std::string dic_data_soldier::*column);
    void stepThrough(std::vector<std::string> files, Show show);
    void step();

    std::vector<std::string> _files;
    Show _show;
    size_t _index = 0;
    eng::Node* _figure = nullptr;
    eng::Text* _status = nullptr;
};
