#pragma once

#include "base/Singleton.h"

// What the floating guide figure helps with, and whether she is about.
struct HelpData : Singleton<HelpData> {
    static constexpr int GeneralHelp = -1;

    int helpId = GeneralHelp;  // a row of the guide sheet, set by a screen for as long as it is shown
    bool figureHidden = true;  // until the card-draw board brings her out

    // For a screen that has help of its own, as it comes and as it goes.
    void showFigure(int helpRow) {
        helpId = helpRow;
        figureHidden = false;
    }
    void hideFigure() {
        helpId = GeneralHelp;
        figureHidden = true;
    }
};
