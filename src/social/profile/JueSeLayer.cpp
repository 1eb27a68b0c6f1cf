/*
 * Runs the profile window: entering it loads the layout, fills it from the shared MajorInfo and
 * shows the main panel. Taps arrive in buttonCallback, which swaps the panel, opens a popup or
 * sends a request. Replies reach socketEventHandler; a new nickname or avatar is remembered when
 * it is asked for and applied only there, so a request without a reply changes nothing. Account
 * and password changes take another way, over HTTP to the login centre.
 */
#include "social/profile/JueSeLayer.h"

#include <fmt/format.h>

#include "base/Saturating.h"
#include "bridge/GameJniHelper.h"
#include "data/RoleInfo.h"
#include "data/serviceMajor.h"
#include "engine/services/KeyValueStore.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "heroines/formation/FormationData.h"
#include "net/LoginCentre.h"
#include "social/Portraits.h"
#include "social/profile/ProfileTags.h"
#include "ui/cast/Cast.h"
#include "ui/popups/MessageBoxTest.h"

using namespace eng;
namespace tag = profile_tag;

namespace text_id {
enum { NoCode = 6, CodeRedeemed = 8, NameChanged = 10, ChangeAccountName = 208, InvitationBound = 221 };
}

namespace {

constexpr int NicknamePrice = 100;

MajorInfo& player() { return *MajorInfo::getInstance(); }

// Counts the positions before PetPosition whose unlock level has been reached; the pet's own place
// is left out. If three positions opened at levels 1, 5 and 10, level 7 would give 2.
int positionsUnlockedAt(int level) {
    int count = 0;
    for (int position = 0; position < ZhenData::PetPosition; ++position)
        count += positionUnlockLevel(position) <= level;
    return count;
}

}  // namespace

void JueSeLayer::onEnter() {
    SocialLayer::onEnter();
    // The switches and texts below are looked up in _root, so the layout has to be loaded first.
    loadLayout("scenes/quorvel_juese/quorvel_juese.ExportJson", false);
    setUpSwitch(AudioType::Music, tag::MusicOff, tag::MusicKnob);
    setUpSwitch(AudioType::Effect, tag::EffectsOff, tag::EffectsKnob);
    // Without a login centre there is nowhere to change the account.
    for (const int button : {tag::OpenAccount, tag::OpenPassword}) {
        _root->get<Widget>(button).setEnabled(LoginCentre::isConfigured());
    }
    _root->get<Text>(tag::AccountName).setText(settings().getString("UserName"));
    setData(player());
    // Sets _panel, which onTouchEnded reads without a null check.
    jueSeLayer();
}

// Called with the shared MajorInfo itself, so the setters below write back into the object that is
// being shown.
void JueSeLayer::setData(MajorInfo& state) {
    setTouXiang(state.avatar, state.vip);
    setNiCheng(state.name);
    // Zero means not worked out yet. The result is kept in the shared state, so a number that is
    // already there is left as it is.
    if (state.unlockedPositions == 0) state.unlockedPositions = positionsUnlockedAt(state.level);
    // A place with id 0 or less is empty. Four filled places out of six unlocked ones are shown as
    // 4/6.
    const auto filled = std::ranges::count_if(state.formation, [](const auto& place) { return place.second.id > 0; });
    _root->get<Text>(tag::Level).setNumber(state.level);
    _root->get<Text>(tag::Experience).setText(fmt::format("{}/{}", state.exp, state.nextLevelExp));
    _root->get<Text>(tag::UserId).setText(RoleInfo::getInstance()->userId);
    _root->get<Text>(tag::FightValue).setNumber(state.fightValue);
    _root->get<Text>(tag::Formation).setText(fmt::format("{}/{}", filled, state.unlockedPositions));
    _root->get<Text>(tag::VipLevel).setNumber(state.vip);
}

// Shows the head and its frame and stores the card as the player's avatar. It serves both the
// first filling of the window and the reply to an avatar change.
void JueSeLayer::setTouXiang(int cardId, int vip) {
    // A player without an avatar gets card 1. As the stored 0 then differs from 1, the line with
    // the exchange also calls setMajor for her.
    if (cardId == 0) cardId = 1;
    cast::showHead(_root->get<ImageView>(tag::Head), cardId);
    portrait::showVipFrame(_root->get<ImageView>(tag::HeadFrame), vip);
    // The exchange stores the new id and hands back the old one, so setMajor is skipped when the
    // window merely shows the avatar that is already set.
    if (std::exchange(player().avatar, cardId) != cardId) serviceMajor::getInstance()->setMajor();
}

void JueSeLayer::setNiCheng(const std::string& nickname) {
    _root->get<Text>(tag::Name).setText(nickname);
    player().name = nickname;
}

void JueSeLayer::tempLayout(int panelTag) {
    // No panel is up on the first call. Showing the same panel again hides it and brings it
    // straight back.
    if (_panel) _panel->setVisible(false);
    _panel = &_root->get(panelTag);
    _panel->setVisible(true);
}

void JueSeLayer::jueSeLayer() { tempLayout(tag::MainPanel); }

void JueSeLayer::touXiangSelect() {
    tempLayout(tag::AvatarPanel);
    // The picker is built from *_panel, so the avatar panel has to be the current one by now. It
    // is made once, and later visits reuse it with the cards it found then.
    if (!_avatars) _avatars.emplace(*_panel);
}

// The account panels, where a slip would lose what has been typed, cover the window and so are never left this way.
void JueSeLayer::onTouchEnded(const Touch& touch) {
    // A touch that ends on the panel does nothing here.
    if (_panel->worldBounds().contains(touch.location)) return;
    // Outside the main panel the whole window closes; outside another one the player returns to
    // the main panel.
    _panel->tag() == tag::MainPanel ? close() : jueSeLayer();
}

// Searches from the layer and not from _root, because BindField sits in the bind popup, which is
// added to the layer itself.
const std::string& JueSeLayer::typed(int fieldTag) { return get<TextField>(fieldTag).text(); }

void JueSeLayer::clearField(int fieldTag) { get<TextField>(fieldTag).setText(""); }

// Also receives the taps of the invitation and bind popups, which are wired to it when they are
// loaded, so the tags of all these layouts share one switch.
void JueSeLayer::buttonCallback(Widget& button) {
    switch (button.tag()) {
    case tag::Close: close(); break;
    case tag::Vip: addChild(routes::createVip()); break;
    case tag::OpenNickname: tempLayout(tag::NicknamePanel); break;
    case tag::OpenSettings: tempLayout(tag::SettingsPanel); break;
    case tag::OpenGiftCode: tempLayout(tag::GiftCodePanel); break;
    case tag::CloseAvatar:
    case tag::CloseNickname:
    case tag::CancelNickname:
    case tag::CloseSettings:
    case tag::CloseAccount:
    case tag::ClosePassword:
    case tag::CloseGiftCode: jueSeLayer(); break;

    case tag::OpenAvatar: touXiangSelect(); break;
    // Turning pages needs _avatars, which touXiangSelect has filled by the time the avatar panel
    // can be seen.
    case tag::PreviousAvatars: _avatars->turnPage(-1); break;
    case tag::NextAvatars: _avatars->turnPage(1); break;
    case tag::ConfirmAvatar:
        // A locked card yields nothing, so no request goes out and the panel stays open.
        if (const auto cardId = _avatars->confirm()) sendCgIconReq(static_cast<int16_t>(*cardId));
        break;

    case tag::ConfirmNickname: sendModetyNickNameReq(typed(tag::NicknameField)); break;
    case tag::ConfirmGiftCode:
        if (const auto code = written(tag::GiftCodeField, text_id::NoCode)) sendECGReq(*code);
        break;

    case tag::SwitchAccount: routes::showLoginScreen(); break;
    case tag::Video: GameJniHelper::openWallVideo(); break;
    case tag::OpenAccount: tempLayoutSystem(tag::AccountPanel); break;
    case tag::OpenPassword: tempLayoutSystem(tag::PasswordPanel); break;
    case tag::ConfirmAccount:
        MessageBoxTest::ask(this, lang::text(text_id::ChangeAccountName),
                            [this] { sendModifyAccount(typed(tag::AccountField)); });
        break;
    case tag::ConfirmPassword: sendModifyPassword(typed(tag::OldPasswordField), typed(tag::NewPasswordField)); break;

    case tag::OpenInvitation: sendInviCodeReq(); break;
    case tag::CloseInvitation: _invitation->removeFromParent(); break;
    case tag::CopyCode: GameJniHelper::sendClipText(myInviCode); break;
    case tag::OpenBind: yqmbangdingShow(); break;
    case tag::ConfirmBind: sendUseInviCodeReq(typed(tag::BindField)); break;
    case tag::CloseBind:
        // Clearing the flag lets yqmbangdingShow open the popup again.
        _bindOpen = false;
        _bindPopup->removeFromParent();
        break;
    }
}

void JueSeLayer::socketEventHandler(RecvPackage* reply) {
    switch (accept(reply)) {
    case replyTo(Command::ChangeNickname):
        routes::showToast(lang::text(text_id::NameChanged));
        // The name comes from the request, as nothing is read from this reply.
        setNiCheng(_askedName);
        // The price is taken off the local balance only now: 250 becomes 150.
        player().premium = saturatingSubtract(player().premium, NicknamePrice);
        serviceMajor::getInstance()->setMajor();
        jueSeLayer();
        break;
    case replyTo(Command::ChangeAvatar):
        setTouXiang(_askedAvatar, player().vip);
        jueSeLayer();
        break;
    case replyTo(Command::GiftCode):
        routes::showToast(lang::text(text_id::CodeRedeemed));
        clearField(tag::GiftCodeField);
        jueSeLayer();
        break;
    case replyTo(Command::Invitation):
        if (const auto invitation = parse(reply, readInvitation)) {
            // These must be stored before yaoqingmaShow, which takes what it displays from them.
            myInviCode = invitation->codes.own;
            useInviCode = invitation->codes.bound;
            bindCount = invitation->bindCount;
            _rebates = invitation->rebates;
            yaoqingmaShow();
        }
        break;
    // Nothing is read from this reply; the popup shows the values already held.
    case replyTo(Command::InvitationPanel): yaoqingmaShow(); break;
    case replyTo(Command::BindInvitationCode):
        if (const auto codes = parse(reply, readInvitationCodes)) {
            myInviCode = codes->own;
            useInviCode = codes->bound;
            // The player may have closed the popup while the reply was on its way.
            if (_bindPopup) _bindPopup->removeFromParent();
            routes::showToast(lang::text(text_id::InvitationBound));
        }
        break;
    }
}
