/*
 * Declares the ranking window, which remembers the listed players and the one last tapped, so that
 * the formation and friend requests concern the same player.
 */
#pragma once

#include "heroines/formation/ZhenXingLayer.h"
#include "social/SocialLayer.h"

// The strongest players; a tap on one shows her formation and offers to befriend her.
class paihangLayer : public SocialLayer {
public:
    // Filled by position in readRanking, so the order of the fields must match the order in the
    // reply.
    struct mData {
        std::string roleId;
        int level = 0;
        std::string name;
        int value = 0;
    };

    static eng::Ref<paihangLayer> create() { return eng::make<paihangLayer>(); }
    bool init() override;

    void sendGetList() { request(Command::Ranking); }
    void sendArenaRivalInfo(const std::string& roleId) { request(Command::PlayerFormation, roleId); }
    void sendAddBuddyReq(const std::string& roleId) { request(Command::FriendAdd, roleId); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button) override;
    void setBufferData(RecvPackage* reply);
    void createInfo(int index, const mData& entry);
    void openWindows(int index);
    void showFormation(const RivalFormation& rival);
    void addFirend() { sendAddBuddyReq(_viewed.roleId); }

    // Same order as the list's rows, whose taps carry an index into it.
    std::vector<mData> _rows;
    mData _viewed;
    // Null until a first formation arrives.
    ZhenXingLayer* _viewer = nullptr;
};
