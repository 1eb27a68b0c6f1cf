#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

// The one passing message; a new one takes the place of the last. Screens call routes::showToast().
class Toast : public eng::Node {
public:
    static constexpr int Tag = 10000;

    Toast();
    // Takes the toast off whatever it is shown on.
    static Toast* getInstence();
    static void destroyInstence();

    // Over the running scene, and over the next if that comes before the time is up.
    void showToast(const std::string& text, float seconds = 1);
    void showToast(eng::Node* node, const std::string& text, float seconds = 1);

protected:
    void onExit() override;

private:
    static inline eng::Ref<Toast> pToast;

    eng::Subscription _shutDown;
};
