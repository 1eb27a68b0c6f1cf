#pragma once

#include "login/LoginScreen.h"

// The login screen for an account of the publishing platform, whose own login runs on the Java side.
class layerAccount1 : public LoginScreen {
public:
    static eng::Ref<layerAccount1> create() { return eng::make<layerAccount1>(); }
    // Null while there is none.
    static layerAccount1* getInstance() { return instance; }
    bool init() override;

    // Fetches the login URL that the platform has handed over.
    void sendQuickRegisterReq();

protected:
    void onEnter() override;
    void buttonEventSelector(int buttonTag) override;
    void onRoleEntered() override;

private:
    static inline eng::Weak<layerAccount1> instance;
};
