#pragma once

#include "hub/HubTags.h"
#include "server/model/Guilds.h"
#include "tests/journeys/support/Journey.h"

// A journey that finds its way from the hub to the guild screens.
class GuildJourney : public Journey {
protected:
    void openGuild(const std::string& screen = "GangLayer") {
        tap(hub_tag::Guild, "MainLayer");
        waitFor(screen);
        settle();
    }

    // Someone else takes the lead. The screens learn of it when the guild is next opened.
    void becomePlainMember() {
        server().withRole([](server::Role& role) {
            server::Guild& guild = *server::guildOf(role);
            guild.members[role.id()] = server::Position::Member;
            for (auto& [id, position] : guild.members)
                if (id != role.id() && !server::leaderIdOf(guild)) position = server::Position::Leader;
        });
    }

    // Taps the button and waits for what it opens.
    void openBy(int tag, const char* within, const std::string& opened) {
        tap(tag, within);
        waitFor(opened);
        step(0.4f);
        settle();
    }

    void shotWithoutToast(const std::string& name) {
        waitGone("Toast");
        shot(name);
    }

    // The player's, as the server has it.
    server::Guild guildOnServer() {
        server::Guild copy;
        server().withRole([&](server::Role& role) {
            if (const server::Guild* guild = server::guildOf(role)) copy = *guild;
        });
        return copy;
    }
};
