#pragma once

#include "engine/widgets/Widget.h"
#include "hub/HubProtocol.h"
#include "replies/RequestLayer.h"

// The notice that greets the player once in a run, with shortcuts to the day's offers.
class MainNoticeLayout : public RequestLayer {
public:
    // True until it has been shown.
    static inline bool _first = true;

    static eng::Ref<MainNoticeLayout> create() { return eng::make<MainNoticeLayout>(); }
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

private:
    void buttonCallback(eng::Widget& button);
    void reportRating(RatingPlatform platform) { request(Command::Rating, platform, char{0}); }
};
