#pragma once

#include "ui/popups/PopupWindows.h"

// The statuses with which the server says what the player is short of.
enum class quickBuyType { Premium = 100, Coins = 101, Energy = 103, Stamina = 203 };

// Tells the player of a shortage, and leads to where more can be bought.
class QuickBuyLayer : public PopupWindows, public PopupWindowsCreator<QuickBuyLayer> {
public:
    static void openOverScene(quickBuyType type);
    void setShowData(quickBuyType type);

private:
    void onButton(eng::Widget& button);
};
