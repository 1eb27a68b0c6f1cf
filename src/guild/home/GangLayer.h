/*
 * Declares the guild page, which holds one GuildBody as its state and redraws from it. It is
 * created first and then given its data through setBufferData; later changes come from replies and
 * from the popups' callbacks.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Widget.h"
#include "guild/GuildProtocol.h"
#include "replies/RequestLayer.h"

class ListViewExpand;

// The home of the player's guild: its members, and the ways to its boss, shop, war and management.
class GangLayer : public RequestLayer {
public:
    // The values are sent to the server as a single byte, so they must not be renumbered.
    enum class Operation : int8_t { Demote = 1, Promote = 2, Kick = 3 };

    static eng::Ref<GangLayer> create() { return eng::make<GangLayer>(); }
    bool init() override;
    // Takes a guild body; nothing of one that ends early.
    void setBufferData(ReadBuffer& body);

    void addNewMembers(const std::vector<memberData>& accepted);
    void setModifyGangMsg(const std::string& notice);

    void sendUserManger(Operation operation, const std::string& roleId);
    void sendQuitGang() { request(Command::GuildQuit); }
    void sendDiscardGang() { request(Command::GuildDissolve); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buttonCallback(eng::Widget& button);
    void openMenu();
    void createCardInfo(int index, eng::Widget& row);
    void RefreshGangData();
    void applyOperation();
    void setPositionOf(const std::string& roleId, GuildPosition position);
    void dropMember(const std::string& roleId);
    void handOver(const std::string& newLeaderId);
    void MsgSendMonthcardInfo();

    // The members are kept sorted by position, leader first; memberCount is adjusted along with
    // them.
    GuildBody _guild;
    // This and _operatedId describe the last member operation requested. The initial value is
    // never acted on, as sendUserManger sets both before a reply can come.
    Operation _operation = Operation::Demote;
    std::string _operatedId;
    eng::Widget* _root = nullptr;
    ListViewExpand* _rows = nullptr;
    eng::Subscription _applications;
};
