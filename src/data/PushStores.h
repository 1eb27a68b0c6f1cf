#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"

// A line of chat, or a private message.
struct game_data_chat {
    enum Channel { World = 1, Guild = 4 };

    int channel = World;
    std::string senderId;
    int iconCardId = 0;
    int vip = 0;
    std::string senderName;
    std::string text;
    std::string time;  // Shown beside the line.
};

// An announcement of the hub's marquee.
struct game_data_notice {
    int type = 0;
    std::string text;
};

// A level-up of the player.
struct game_data_upgrade {
    int previousLevel = 0;
    int level = 0;
    bool formationDot = false;
    int exp = 0;
    int nextLevelExp = 0;
};

// The flag of a store that a push raises and a screen polls.
class PushStore {
public:
    bool getUpdate() const { return _updated; }
    void setUpdate(bool updated) { _updated = updated; }
    void setAlReadyUpdate() { _updated = false; }

private:
    bool _updated = false;
};

// The last lines of the world and guild channels, oldest first.
class ChatMgr : public Singleton<ChatMgr>, public PushStore {
public:
    static constexpr size_t LinesKept = 20;

    void push(const game_data_chat& line);

    int lastChannel = game_data_chat::World;
    int linesStored = 0;  // In this run, in both channels.
    std::vector<game_data_chat> worldLines;
    std::vector<game_data_chat> guildLines;
};

// The latest private message.
class FriendMgr : public Singleton<FriendMgr>, public PushStore {
public:
    void setChatData(const game_data_chat& line);
    game_data_chat getChatData() const { return _latest; }

private:
    game_data_chat _latest;
};

// The announcements, and whether the hub's marquee is open.
class NoticeMgr : public Singleton<NoticeMgr>, public PushStore {
public:
    void push(const game_data_notice& notice);

    bool marqueeOpen = false;
    std::vector<game_data_notice> notices;
};

// The last level-up, until its popup has been shown.
class UpGradeMgr : public Singleton<UpGradeMgr>, public PushStore {
public:
    // Also sets the player's level and experience.
    void setUpGradeData(const game_data_upgrade& upgrade);
    const game_data_upgrade& getUpGradeData() const { return _last; }
    // Shows the level-up popup if one is due.
    void setAlReadyUpdate();

private:
    game_data_upgrade _last;
};

// Whether the player has yet to be told that the mystery shop has opened.
class SpaceShopMgr : public Singleton<SpaceShopMgr>, public PushStore {
public:
    // Tells the player if that is due.
    void setAlreadyUpdate();
    void showMessageBox();
};

// Empties all five stores.
void clearPushStores();
