/*
 * Runs the mailbox: it asks for the mails on entering, lists them, and opens a tapped one in one
 * of three panels that take the list's place. Claims and friend answers can be sent from a row or
 * from its panel; both note the mail's id, and the reply then removes that mail. Read notices are
 * sent quietly and may overlap, so their ids wait in a queue and are matched to replies in order.
 * Widgets hold mail ids and not pointers, because _mails is replaced and erased from while they
 * exist.
 */
#include "social/mail/YouJianLayer.h"

#include "base/Saturating.h"
#include "data/serviceMajor.h"
#include "engine/base/Log.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Text.h"
#include "ui/cast/Cast.h"
#include "ui/items/Items.h"
#include "ui/text/TextAddOutline.h"
#include "ui/widgets/ScrollBar.h"

using namespace eng;

namespace {

namespace tag {
enum { Back = 6, List = 7, NoMail = 8, ListContainer = 420, Decline = 40, Accept = 41, Claim = 42, CloseDetail = 43 };
enum {
    Head = 23,
    Level = 24,
    Vip = 25,
    FightValue = 26,
    Heroines = 27,
    Attachments = 33,
    CellIcon = 320,
    CellCount = 322
};
}  // namespace tag
namespace row_tag {
enum { Icon = 9, Summary = 12, Date = 13, Decline = 14, Take = 15, Unread = 121, Title = 443 };
}

// The tags of a detail panel and of what all three have.
struct DetailTags {
    // Each panel has its own tags for the same five parts, which lets setDetailData fill them all
    // with one piece of code.
    int panel, title, summary, date, body;
};
constexpr DetailTags RequestPanel{16, 445, 21, 22, 28};
constexpr DetailTags ParcelPanel{17, 446, 31, 32, 34};
constexpr DetailTags MessagePanel{18, 447, 37, 38, 39};
constexpr float TitleOutline = 0.5f;

std::string getDaoJuIcon(const quorvel_daoju_data& attachment) {
    // Ids that match a currency take a fixed picture; others leave the switch and are looked up as
    // items.
    switch (static_cast<Currency>(attachment.id)) {
    case Currency::Premium: return "ui_rw17.png";
    case Currency::Coins: return "ui_rw19.png";
    case Currency::Third: return "ui_yqd.png";
    }
    return items::byId(attachment.id).icon;
}

Ref<Widget> daoJuLayout(const quorvel_daoju_data& attachment) {
    const Ref<Widget> cell = layouts::load("scenes/quorvel_youjian/quorvel_youjian_3.ExportJson");
    // An item without an icon leaves the cell as its layout made it, with neither picture nor
    // count set.
    if (const std::string icon = getDaoJuIcon(attachment); !icon.empty()) {
        cell->get<ImageView>(tag::CellIcon).setPicture(icon);
        cell->get<Text>(tag::CellCount).setText("x" + std::to_string(attachment.count));
    }
    return cell;
}

// Items reach the bag with its next list.
void setMajorInfo(const std::vector<quorvel_daoju_data>& attachments) {
    // Adds the claimed currency to the player's totals here, without waiting for fresh ones from
    // the server. With 500 coins and an attachment of 200 the total is 700; sums past the limit
    // stop there.
    MajorInfo& player = *MajorInfo::getInstance();
    for (const quorvel_daoju_data& attachment : attachments) {
        if (static_cast<Currency>(attachment.id) == Currency::Premium)
            player.premium = saturatingAdd(player.premium, attachment.count);
        if (static_cast<Currency>(attachment.id) == Currency::Coins)
            player.coins = saturatingAdd(player.coins, attachment.count);
    }
    serviceMajor::getInstance()->setMajor();
}

void showBody(ListView& area, const std::string& body) {
    constexpr float Margin = 20;
    // The height starts at 0 because it depends on how the words wrap within the width, and is set
    // from the content once the text is in. The list needs the real height to scroll long mails.
    const Ref<RichText> text = RichText::create({area.width() - Margin, 0});
    text->addText(body, {.size = 20, .bold = false}, "DroidSansFallback");
    text->setSize({text->width(), text->contentHeight()});
    area.removeAllItems();
    area.pushItem(text);
    // The panel is reused, so it may still be scrolled down from the mail before.
    area.jumpToPercent(0);
}

}  // namespace

void YouJianLayer::onEnter() {
    SocialLayer::onEnter();
    loadLayout("scenes/quorvel_youjian/quorvel_youjian_1.ExportJson", true);
    addChild(ScrollBar::create(&_root->get<ListView>(tag::List)));
    sendMailList();
}

// The pointer is valid only until _mails is replaced or erased from.
YouJianData* YouJianLayer::withId(int mailId) {
    const auto found = std::ranges::find(_mails, mailId, &YouJianData::id);
    return found == _mails.end() ? nullptr : &*found;
}

// The assignment inside the call both notes the id for the reply and passes it on.
void YouJianLayer::sendMailAward(int mailId, MailKind kind) { request(Command::MailClaim, _answeredId = mailId, kind); }

void YouJianLayer::sendMailFriend(int mailId, bool accepts) {
    // The answer is sent as a single character, 1 for accepting and 0 for declining.
    request(Command::FriendAnswer, _answeredId = mailId, static_cast<char>(accepts));
}

void YouJianLayer::sendMailView(int mailId, MailKind kind) {
    // Queued before sending, so the id is there when the reply comes.
    _beingRead.push_back(mailId);
    requestQuietly(Command::MailRead, mailId, kind);
}

void YouJianLayer::socketEventHandler(RecvPackage* reply) {
    YouJianData* justRead = nullptr;
    // The id is taken off before accept() looks at the reply, so a refusal uses up its entry too.
    // With 7 and 9 waiting, a refused 7 would otherwise stay in front, and the reply for 9 would
    // mark 7 as read.
    if (reply->GetCommand() == replyTo(Command::MailRead) && !_beingRead.empty()) {
        justRead = withId(_beingRead.front());
        _beingRead.pop_front();
    }
    switch (accept(reply)) {
    case replyTo(Command::MailList):
        if (auto mails = parse(reply, readMails)) {
            _mails = std::move(*mails);
            setYouJianDatas();
        }
        break;
    case replyTo(Command::MailClaim):
        if (const auto message = parse(reply, &ReadBuffer::GetString)) {
            routes::showToast(*message);
            // This must come before refreshMailList, which erases the mail together with its
            // attachments.
            if (const YouJianData* claimed = withId(_answeredId)) setMajorInfo(claimed->attachments);
            refreshMailList();
        }
        break;
    case replyTo(Command::MailRead):
        // Null if the mail has left the list since it was opened.
        if (justRead) justRead->read = true;
        setYouJianDatas();
        break;
    case replyTo(Command::FriendAnswer): refreshMailList(); break;
    }
}

void YouJianLayer::refreshMailList() {
    // Removes the mail that was answered or claimed, then rebuilds the rows and returns to the
    // list in case its panel was open.
    std::erase_if(_mails, [this](const YouJianData& mail) { return mail.id == _answeredId; });
    setYouJianDatas();
    youJianTemp(nullptr);
}

void YouJianLayer::buttonCallback(Widget& button) {
    // _openId keeps its value after a panel is closed, so it counts only while one is showing.
    const YouJianData* open = _detail ? withId(_openId) : nullptr;
    switch (button.tag()) {
    // Back leaves in two steps: first from the panel to the list, then from the list out of the
    // layer.
    case tag::Back: _detail ? youJianTemp(nullptr) : close(); break;
    case tag::CloseDetail: youJianTemp(nullptr); break;
    case tag::Decline:
    case tag::Accept:
        if (open) sendMailFriend(open->id, button.tag() == tag::Accept);
        break;
    case tag::Claim:
        if (open) sendMailAward(open->id, open->kind);
        break;
    }
}

void YouJianLayer::setYouJianDatas() {
    auto& list = _root->get<ListView>(tag::List);
    list.removeAllItems();
    for (const YouJianData& mail : _mails) list.pushItem(makeRow(mail));
    _root->get(tag::NoMail).setVisible(_mails.empty());
}

Ref<Widget> YouJianLayer::makeRow(const YouJianData& mail) {
    const Ref<Widget> row = layouts::load("scenes/quorvel_youjian/quorvel_youjian_2.ExportJson");
    // The id finds the mail even after others have been removed and the indices have moved.
    row->onTap([this, id = mail.id](Widget& tapped) { listViewEvent(tapped, id); });
    auto& title = row->get<Text>(row_tag::Title);
    title.setText(mail.title);
    TextAddOutline::addOutline(&title, Color::White, TitleOutline);
    row->get<Text>(row_tag::Summary).setText(mail.summary);
    row->get<Text>(row_tag::Date).setText(mail.date);
    // An empty picture name leaves a read mail without the unread mark.
    row->get<ImageView>(row_tag::Unread).setPicture(mail.read ? "" : "ui_youjian042.png");

    // Shows one of the row's buttons, puts the picture of its words in the middle and gives it an
    // action. It refers to the local row and so may be used only within this method, while the
    // action is copied into the button.
    const auto offer = [&](int buttonTag, const char* words, std::function<void()> action) {
        auto& button = row->get<Widget>(buttonTag);
        button.setVisible(true);
        button.addChild(ImageView::create(words))->setPosition(button.size().centre());
        button.onTap([action](Widget&) { action(); });
    };
    auto& icon = row->get<ImageView>(row_tag::Icon);
    if (mail.kind == MailKind::FriendRequest) {
        offer(row_tag::Decline, "ui_youjian021.png", [this, id = mail.id] { sendMailFriend(id, false); });
        offer(row_tag::Take, "ui_youjian023.png", [this, id = mail.id] { sendMailFriend(id, true); });
        cast::showHead(icon, mail.requester.iconCardId);
    } else if (mail.hasAttachments()) {
        // The same button that accepts a friend request claims the attachments here, with another
        // picture and action.
        offer(row_tag::Take, "ui_youjian024.png", [this, id = mail.id, kind = mail.kind] { sendMailAward(id, kind); });
        // Only the first attachment stands for the parcel in the list; all of them are shown in
        // the panel.
        if (!mail.attachments.empty()) icon.setPicture(getDaoJuIcon(mail.attachments.front()));
    } else {
        icon.setPicture("ui_youjian041.png");
    }
    return row;
}

void YouJianLayer::listViewEvent(Widget& row, int mailId) {
    log("layout->getTag() : %d", _root->get<ListView>(tag::List).indexOf(&row));
    YouJianData* mail = withId(mailId);
    if (!mail) return;
    _openId = mailId;
    setDetailData(*mail);
    // Only an unread message is reported to the server, and its mark goes when the reply comes. A
    // notice is marked by setDetailData, and the other kinds are dealt with by answering or
    // claiming.
    if (mail->kind == MailKind::Message && !mail->read) sendMailView(mail->id, mail->kind);
}

void YouJianLayer::setDetailData(YouJianData& mail) {
    const bool isRequest = mail.kind == MailKind::FriendRequest;
    // Requests and mails with attachments have panels of their own; messages and notices share the
    // third.
    const DetailTags& tags = isRequest ? RequestPanel : mail.hasAttachments() ? ParcelPanel : MessagePanel;
    Node& panel = _root->get(tags.panel);
    youJianTemp(&panel);
    auto& title = panel.get<Text>(tags.title);
    title.setText(mail.title);
    // Outlined in the title's own colour, which thickens the letters, whereas the rows use white.
    TextAddOutline::addOutline(&title, title.style().color, TitleOutline);
    panel.get<Text>(tags.summary).setText(mail.summary);
    panel.get<Text>(tags.date).setText(mail.date);
    showBody(panel.get<ListView>(tags.body), mail.body);

    if (isRequest) {
        cast::showHead(panel.get<ImageView>(tag::Head), mail.requester.iconCardId);
        panel.get<Text>(tag::Level).setNumber(mail.requester.level);
        panel.get<Text>(tag::Vip).setNumber(mail.requester.vip);
        panel.get<Text>(tag::FightValue).setNumber(mail.requester.fightValue);
        panel.get<Text>(tag::Heroines).setNumber(mail.requester.heroineCount);
    } else if (mail.hasAttachments()) {
        auto& cells = panel.get<ListView>(tag::Attachments);
        // Clears the cells of the parcel shown before.
        cells.removeAllItems();
        for (const quorvel_daoju_data& attachment : mail.attachments) cells.pushItem(daoJuLayout(attachment));
    } else if (mail.kind == MailKind::Notice) {
        // A notice is marked here without a request, so the rows are redrawn at once and not on a
        // reply.
        mail.read = true;
        setYouJianDatas();
    }
}

// Keeps at most one panel visible: the old one is hidden before the new one is shown, so passing
// the same panel again leaves it open. Null closes the panel and brings the list back.
void YouJianLayer::youJianTemp(Node* panel) {
    if (_detail) _detail->setVisible(false);
    _detail = panel;
    if (_detail) _detail->setVisible(true);
    _root->get(tag::ListContainer).setVisible(!_detail);
}
