/*
 * Declares the friend screen, which keeps the loaded entries and draws its widgets from them. Each
 * send method issues one request, and socketEventHandler later applies the answer to _friends or
 * the points. Requests that concern a single friend go through requestAbout, which remembers her
 * id, and handleReplyAbout picks her up again by that id.
 */
#pragma once

#include "heroines/formation/ZhenXingLayer.h"
#include "social/SocialLayer.h"
#include "social/friends/FriendsProtocol.h"

// The friend list with its gifts, and for the selected friend her details, formation and whispers.
class HaoYouLayer : public SocialLayer {
public:
    // The setting whose text, typed into the search, opens the debug layer.
    static constexpr const char* DebugCodeKey = "debugAccessCode";

    HaoYouLayer();
    static eng::Ref<HaoYouLayer> create() { return eng::make<HaoYouLayer>(); }

    void sendBuddyListReq() { request(Command::FriendList); }
    void sendBuddyBreakReq(const std::string& roleId) { requestAbout(Command::FriendDelete, roleId); }
    void sendSendGiftReq(const std::string& roleId) { requestAbout(Command::FriendSendGift, roleId); }
    void sendRiceiveGiftReq(const std::string& roleId) { requestAbout(Command::FriendCollectGift, roleId); }
    void sendLoolFmtReq(const std::string& roleId) { requestAbout(Command::PlayerFormation, roleId); }
    void sendAutoGiftReq() { request(Command::FriendAllGifts); }
    // Does not pass through requestAbout, as the reply only clears the input field.
    void sendWhisperReq(const std::string& roleId, const std::string& text) { request(Command::Whisper, roleId, text); }
    void sendFeedBackReq(const std::string& text) { request(Command::Feedback, text); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button) override;
    void friendButtonCallback(int buttonTag, HaoYouData& chosen);
    void search();
    void duanJiaoCallback();
    void requestAbout(Command command, const std::string& roleId);
    // The subject must be an element of _friends, since deleting works out its index from its
    // address.
    void handleReplyAbout(HaoYouData& subject, int command, RecvPackage* reply);
    void showAllGifts(const AllGifts& gifts);

    void setDatas();
    void addRow(const HaoYouData& entry);
    void viewSelectCallback(eng::Widget& row);
    // Takes an index that is valid for both _friends and the rows; one without a row is ignored.
    void selectHaoYou(int index);
    void layoutTemp(bool showWhispers);
    void setLiaoTianDatas(const std::vector<game_data_chat>& lines);
    void liaoTianUpdate();
    void showZhenXing(const Zhen& formation, int level, int fightValue);
    void setYouQingNum(int points);

    // Null when there is none.
    HaoYouData* withId(const std::string& roleId);
    HaoYouData* selected() { return withId(_selectedId); }

    // In the same order as the rows on screen.
    std::vector<HaoYouData> _friends;
    // An id and not a pointer, so that it outlives a reload.
    std::string _selectedId;
    std::string _askedAbout;  // whom the outstanding request concerns
    int _points = 0;
    // Null until a formation is first shown.
    ZhenXingLayer* _viewer = nullptr;
};
