#pragma once

#include "engine/actions/Action.h"

// Moves a progress bar or a CustomLoadingBar to a percentage. A progress bar's children ride on the end of its fill.
class LoadingBarAction : public eng::TimedAction {
public:
    LoadingBarAction(float duration, float percent) : TimedAction(duration), _to(percent) {}
    static eng::Ref<LoadingBarAction> create(float duration, float percent) {
        return eng::make<LoadingBarAction>(duration, percent);
    }

    eng::Ref<eng::Action> clone() const override { return create(duration(), _to); }

protected:
    void prepare() override;
    void update(float progress) override;

private:
    float _from = 0;
    float _to;
};
