#pragma once

#include "guild/PagedList.h"
#include "replies/RequestLayer.h"

// The screen of a player without a guild: she can apply to one, search for one or found her own.
class GangMake : public RequestLayer {
public:
    static eng::Ref<GangMake> create() { return eng::make<GangMake>(); }
    bool init() override;
    // Takes the first page of guilds; nothing of one that ends early.
    void setBufferData(ReadBuffer& body);

    void ShowJoinLayer();
    void ShowCreationLayer();
    void ShowFindLayer();

    void sendGangList(int32_t page) { request(Command::GuildList, page); }
    void sendFindGang(const std::string& text, int32_t page) { request(Command::GuildSearch, text, page); }
    void sendoinApply(int32_t guildId) { request(Command::GuildApply, guildId); }
    void sendCreateGang(const std::string& name, int32_t icon) { request(Command::GuildFound, name, icon); }
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onExit() override;

private:
    using GuildList = PagedList<GangMakeInfo>;

    void attachList(GuildList& guilds, int listTag, GuildList::LoadPage loadPage);
    void createCardInfo(const GangMakeInfo& info, eng::Widget& row);
    void showPanel(int panelTag);
    void buttonCallback(int button);
    void chooseEmblem();
    void found();
    void search();
    void enterFoundedGuild(RecvPackage* reply);

    eng::Widget* _root = nullptr;
    GuildList _joinList;
    GuildList _searchList;
    std::string _lastSearch;
    int _icon = 0;
};
