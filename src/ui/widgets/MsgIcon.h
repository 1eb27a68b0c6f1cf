#pragma once

#include "engine/scene/Node.h"

// A picture that shows a few words above itself while a finger rests on it.
class MsgIcon : public eng::Node {
public:
    static constexpr int WordsTag = 101;

    MsgIcon(const std::string& picture, std::string words);
    static eng::Ref<MsgIcon> create(const std::string& picture, std::string words) {
        return eng::make<MsgIcon>(picture, std::move(words));
    }
};
