/*
 * Declares the chat screen, which keeps one list per channel and the count of stored lines it has
 * dealt with.
 */
#pragma once

#include "data/PushStores.h"
#include "engine/widgets/ListView.h"
#include "social/SocialLayer.h"

// The store's lastChannel is cast to this type, so the numbers must match those it uses.
enum class enum_chattype : char { World = 1, Guild = 4 };

// The world and guild channels.
class LiaoTianLayer : public SocialLayer {
public:
    static eng::Ref<LiaoTianLayer> create() { return eng::make<LiaoTianLayer>(); }

    // Goes to the channel on show; the check for empty text is left to the caller.
    void sendMessage(const std::string& text) { request(Command::Chat, _channel, text); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void update(float dt) override;

private:
    void buttonCallback(eng::Widget& button) override;
    void showChannel(enum_chattype channel);
    void setMsgData(const game_data_chat& line, enum_chattype channel);
    void messageCallback(const std::string& senderId);
    // A word in place of an empty channel.
    void showWhetherEmpty();

    // Filled in onEnter(); the lists themselves belong to the layout.
    std::map<enum_chattype, eng::ListView*> _lists;
    enum_chattype _channel = enum_chattype::World;
    int _linesSeen = 0;
};
