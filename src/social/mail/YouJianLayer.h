#pragma once

#include "social/SocialLayer.h"
#include "social/mail/MailProtocol.h"

// The mailbox: friend requests, messages and attachments.
class YouJianLayer : public SocialLayer {
public:
    static eng::Ref<YouJianLayer> create() { return eng::make<YouJianLayer>(); }

    void sendMailList() { request(Command::MailList); }
    void sendMailAward(int mailId, MailKind kind);
    void sendMailView(int mailId, MailKind kind);
    void sendMailFriend(int mailId, bool accepts);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    void buttonCallback(eng::Widget& button) override;
    void setYouJianDatas();
    eng::Ref<eng::Widget> makeRow(const YouJianData& mail);
    void listViewEvent(eng::Widget& row, int mailId);
    void setDetailData(YouJianData& mail);
    // Shows that detail panel in place of the list; null brings the list back.
    void youJianTemp(eng::Node* panel);
    // Takes the mail that was answered or claimed off the list.
    void refreshMailList();
    // Null when there is none.
    YouJianData* withId(int mailId);

    std::vector<YouJianData> _mails;
    int _openId = 0;
    int _answeredId = 0;
    std::deque<int> _beingRead;  // reading does not wait, so several may be on their way
    eng::Node* _detail = nullptr;
};
