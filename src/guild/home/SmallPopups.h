#pragma once

#include "guild/GuildProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/popups/PopupWindows.h"

// Asks whether the player really wants to leave her guild, or to dissolve it.
class QuitGangMsg : public PopupWindows, public PopupWindowsCreator<QuitGangMsg> {
public:
    enum Question { Leaving, Dissolving };

    explicit QuitGangMsg(std::function<void()> onYes, Question question = Leaving)
        : _onYes(std::move(onYes)), _question(question) {}

private:
    void loadSource() override;

    std::function<void()> _onYes;
    Question _question;
};

// The editor of the guild's notice.
class ModifyGangMsg : public Requesting<PopupWindows>, public PopupWindowsCreator<ModifyGangMsg> {
public:
    explicit ModifyGangMsg(std::function<void(const std::string& notice)> onSaved) : _onSaved(std::move(onSaved)) {}

    void sendModifyMsg(const std::string& notice) { request(Command::GuildNotice, notice); }
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;

    std::function<void(const std::string&)> _onSaved;
};

// The editor of the rule that says who may apply.
class ConditionGangMsg : public Requesting<PopupWindows>, public PopupWindowsCreator<ConditionGangMsg> {
public:
    void sendCondition(JoinRule rule, int32_t value) {
        request(Command::GuildJoinRule, static_cast<int8_t>(rule), value);
    }
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;
    int ruleValue();

    JoinRule _rule = JoinRule::None;
};

// What has happened in the guild lately.
class logGangMsg : public Requesting<PopupWindows>, public PopupWindowsCreator<logGangMsg> {
public:
    void sendGangLog() { request(Command::GuildLog); }
    void socketEventHandler(RecvPackage* reply) override;

private:
    void loadSource() override;
    void onEnter() override;
    void showLines(std::vector<std::string> lines);
};
