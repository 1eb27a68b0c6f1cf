/*
 * Declares two pages that open over the tower: one waits for the server after entering, the other
 * is complete once init returns.
 */
#pragma once

#include "engine/widgets/Widget.h"
#include "replies/RequestLayer.h"

// Who has climbed the highest.
class TowerRank : public RequestLayer {
public:
    static eng::Ref<TowerRank> create() { return eng::make<TowerRank>(); }

    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    // Set on entering, before the request goes out, because the reply is written into it.
    eng::Widget* _root = nullptr;
};

// The tower's rules.
class TowerRule : public BaseLayer {
public:
    static eng::Ref<TowerRule> create() { return eng::make<TowerRule>(); }

    bool init() override;
};
