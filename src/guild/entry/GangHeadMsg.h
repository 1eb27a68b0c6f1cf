#pragma once

#include "ui/popups/PopupWindows.h"
#include "ui/widgets/PicturePicker.h"

// The popup in which a founder picks her guild's emblem.
class GangHeadMsg : public PopupWindows, public PopupWindowsCreator<GangHeadMsg> {
public:
    void setShowCallback(std::function<void(int icon)> onChosen) { _onChosen = std::move(onChosen); }

private:
    void loadSource() override;
    void setShowData(eng::Node& panel);
    void buttonCallback(int button);

    std::optional<PicturePicker> _picker;
    std::function<void(int)> _onChosen;
};
