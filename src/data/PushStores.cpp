/*
 * Holds what pushes bring until a screen polls for it. A writer saves its data and raises the flag
 * kept by PushStore; level-up data goes straight into MajorInfo too. The level-up and shop stores
 * pair the clearing of that flag with opening a box, so one raise shows one box.
 */
#include "data/PushStores.h"

#include "base/Routes.h"
#include "data/MajorInfo.h"
#include "data/Text.h"

namespace text_id {
enum { MysteryShopOpened = 189 };
}

void ChatMgr::push(const game_data_chat& line) {
    // Raised for a line of another channel too, though such a line is not stored.
    setUpdate(true);
    if (line.channel != game_data_chat::World && line.channel != game_data_chat::Guild) return;

    auto& lines = line.channel == game_data_chat::World ? worldLines : guildLines;
    // With 20 lines held the oldest goes first. After 25 world lines, 20 remain while linesStored
    // is 25.
    if (lines.size() >= LinesKept) lines.erase(lines.begin());
    lines.push_back(line);
    lastChannel = line.channel;
    ++linesStored;
}

void FriendMgr::setChatData(const game_data_chat& line) {
    _latest = line;
    setUpdate(true);
}

void NoticeMgr::push(const game_data_notice& notice) {
    notices.push_back(notice);
    setUpdate(true);
}

void UpGradeMgr::setUpGradeData(const game_data_upgrade& upgrade) {
    _last = upgrade;
    MajorInfo& player = *MajorInfo::getInstance();
    player.level = upgrade.level;
    player.exp = upgrade.exp;
    player.nextLevelExp = upgrade.nextLevelExp;
    setUpdate(true);
}

// Hides the base method of the same name, which only clears the flag. The call must be made on
// UpGradeMgr itself, as neither method is virtual.
void UpGradeMgr::setAlReadyUpdate() {
    if (!getUpdate()) return;
    setUpdate(false);
    routes::showLevelUp();
}

void SpaceShopMgr::setAlreadyUpdate() {
    if (!getUpdate()) return;
    setUpdate(false);
    showMessageBox();
}

void SpaceShopMgr::showMessageBox() {
    constexpr int NoticeBox = 1;
    routes::showConfirmBox(lang::text(text_id::MysteryShopOpened), NoticeBox);
}

void clearPushStores() {
    ChatMgr::destroyInstance();
    FriendMgr::destroyInstance();
    NoticeMgr::destroyInstance();
    UpGradeMgr::destroyInstance();
    SpaceShopMgr::destroyInstance();
}
