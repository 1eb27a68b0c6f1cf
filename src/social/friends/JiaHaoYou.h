#pragma once

#include "replies/RequestLayer.h"
#include "social/friends/FriendsProtocol.h"

// Looks a player up and offers to send her a friend request. Any refusal closes it.
class JiaHaoYou : public RequestLayer {
public:
    explicit JiaHaoYou(std::string searchText);
    static eng::Ref<JiaHaoYou> create(std::string searchText) { return eng::make<JiaHaoYou>(std::move(searchText)); }

    void sendRoleSearchReq(const std::string& text) { request(Command::FriendSearch, text); }
    void sendAddBuddyReq(const std::string& roleId) { request(Command::FriendAdd, roleId); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void show(const HaoYouData& found);

    std::string _searchText;
};
