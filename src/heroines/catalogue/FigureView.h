#pragma once

#include "core/BaseLayer.h"
#include "engine/armature/Armature.h"
#include "heroines/catalogue/TuJianData.h"

// A catalogue entry's figure, filling the screen. Swipes change her pose and her rank's look; a tap closes it.
class FigureView : public BaseLayer {
public:
    // With `allLooks` the ranks that she has not reached can be seen too.
    static eng::Ref<FigureView> create(const TuJianData& entry, bool allLooks);

protected:
    void onTouchEnded(const eng::Touch& touch) override;

private:
    void showFigure(const TuJianData& entry, bool allLooks);
    void pose(int frame);
    void close();

    eng::Node* _box = nullptr;
    eng::Armature* _figure = nullptr;
    int _look = 1;
    int _lastLook = 1;
    bool _secondPose = false;
    bool _closing = false;
};
