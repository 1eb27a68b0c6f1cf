#pragma once

#include <optional>

#include "ui/widgets/PicturePicker.h"

// The pages of head icons in the profile's avatar panel: those that the player may wear, then the locked ones.
class AvatarPicker {
public:
    explicit AvatarPicker(eng::Node& panel);

    void turnPage(int by) { _picker->turnPage(by); }
    // The marked card; nothing, and the player is told, when it is locked.
    std::optional<int> confirm() const;

private:
    void setTouXiangID();
    bool refusedAsLocked(int index) const;

    std::vector<int> _cardIds;
    int _unlockedCount = 0;
    std::optional<PicturePicker> _picker;
};
