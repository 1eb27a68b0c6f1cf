#pragma once

#include "engine/widgets/TextField.h"
#include "events/EventPage.h"

// Where a gift code is redeemed.
class CDKEY : public EventPage {
public:
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void redeem();

    eng::TextField* _field = nullptr;
};
