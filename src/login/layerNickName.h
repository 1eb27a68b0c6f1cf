#pragma once

#include "engine/widgets/TextField.h"
#include "replies/RequestLayer.h"

// Role creation: the player picks a name, sees the second opening scene, and goes on to the hub.
class layerNickName : public RequestLayer {
public:
    static eng::Ref<layerNickName> create() { return eng::make<layerNickName>(); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    void buttonEventSelector(eng::Widget& button);
    void sendGetNameReq();
    void sendCreateRoleReq(const std::string& name);
    void onRoleCreated();

    eng::Widget* _root = nullptr;
    eng::TextField* _name = nullptr;
    bool _hasRole = false;
};
