#pragma once

#include "engine/widgets/TextField.h"
#include "login/LoginScreen.h"

// The login screen for an account of the game's own login centre.
class layerAccount : public LoginScreen {
public:
    // Which login the game uses: the platform's, or this one. Set at launch.
    static inline bool m_bHaveSDK = true;
    static bool getHaveSDK() { return m_bHaveSDK; }

    static eng::Ref<layerAccount> create() { return eng::make<layerAccount>(); }
    // Null while there is none.
    static layerAccount* getInstance() { return instance; }
    bool init() override;

protected:
    void onEnter() override;
    void buttonEventSelector(int buttonTag) override;
    void showCredentials() override;

private:
    void sendQuickRegisterReq();
    void logIn();

    static inline eng::Weak<layerAccount> instance;

    eng::TextField* _userName = nullptr;
    eng::TextField* _password = nullptr;
};
