/*
 * Declares the profile window, which keeps one panel of its layout visible and lays the invitation
 * popups over it. Game requests go out through the small send methods and return to
 * socketEventHandler, while account changes return to httpResponseCallback. What a reply needs
 * from its request waits in the _asked fields.
 */
#pragma once

#include "core/AudioMgr.h"
#include "data/MajorInfo.h"
#include "net/HttpConnect.h"
#include "social/SocialLayer.h"
#include "social/profile/AvatarPicker.h"
#include "social/profile/ProfileProtocol.h"

// The player's profile, with panels for her avatar, nickname, settings, account, gift codes and invitations.
class JueSeLayer : public SocialLayer {
public:
    // The codes and the count belong to the class, so they outlast a closed window, unlike
    // _rebates.
    static inline std::string myInviCode;
    static inline std::string useInviCode;
    static inline int bindCount = 0;

    static eng::Ref<JueSeLayer> create() { return eng::make<JueSeLayer>(); }

    // Remembers the name in the same step as sending it, since the reply handler applies
    // _askedName.
    void sendModetyNickNameReq(const std::string& nickname) { request(Command::ChangeNickname, _askedName = nickname); }
    void sendCgIconReq(int16_t cardId) { request(Command::ChangeAvatar, _askedAvatar = cardId); }
    void sendECGReq(const std::string& code) { request(Command::GiftCode, code); }
    void sendInviCodeReq() { request(Command::Invitation); }
    void sendUseInviCodeReq(const std::string& code) { request(Command::BindInvitationCode, code); }
    void sendInvitationPanelReq() { request(Command::InvitationPanel); }
    void socketEventHandler(RecvPackage* reply) override;

    // These two go to the login centre over HTTP instead of through request().
    void sendModifyAccount(const std::string& newName);
    void sendModifyPassword(const std::string& oldPassword, const std::string& newPassword);

protected:
    void onEnter() override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    void buttonCallback(eng::Widget& button) override;
    void setData(MajorInfo& player);
    void setTouXiang(int cardId, int vip);
    void setNiCheng(const std::string& nickname);
    void touXiangSelect();
    // One panel is shown at a time.
    void tempLayout(int panelTag);
    void jueSeLayer();
    const std::string& typed(int fieldTag);
    void clearField(int fieldTag);

    // In JueSeSettings.cpp.
    void setUpSwitch(AudioType type, int boxTag, int knobTag);
    void selectEvent(AudioType type, bool off, eng::Node& knob, eng::Vec2 knobHome);
    void tempLayoutSystem(int panelTag);
    void postToLoginCentre(SendPackage package);
    void httpResponseCallback(HttpResponseCode code, RecvPackage* reply);
    void yaoqingmaShow();
    void yqmbangdingShow();

    // The panel now visible, a node inside _root; null until the first tempLayout.
    eng::Node* _panel = nullptr;
    // Empty until the avatar panel is first opened.
    std::optional<AvatarPicker> _avatars;
    std::string _askedName;
    // Kept as 16 bits, the width in which the id is handed to the request.
    int16_t _askedAvatar = 0;

    std::vector<rebate> _rebates;
    // Weak, because closing a popup removes its node; test it before use where the popup may be
    // gone.
    eng::Weak<eng::Node> _invitation;
    eng::Weak<eng::Node> _bindPopup;
    bool _bindOpen = false;  // stays set after a code has been bound
};
