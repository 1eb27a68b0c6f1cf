#pragma once

#include "data/Reward.h"
#include "social/friends/FriendsProtocol.h"

enum class MailKind : char { FriendRequest = 1, Message = 2, Parcel = 3, Prize = 4, Notice = 5 };

// A mail.
struct YouJianData {
    int id = 0;
    std::string title;
    MailKind kind = MailKind::Message;
    bool read = false;
    std::string summary;
    std::string payload;
    std::string body;
    std::string date;
    std::vector<quorvel_daoju_data> attachments;  // ids 1 to 3 are the currencies
    HaoYouData requester;

    bool hasAttachments() const { return kind == MailKind::Parcel || kind == MailKind::Prize; }
};

// The newest first.
std::vector<YouJianData> readMails(ReadBuffer& body);

// "id:count,id:count"; an entry of another shape is skipped.
std::vector<quorvel_daoju_data> parseAttachments(const std::string& payload);
// "name:icon:level:vip:fight value:heroines"; any other number of parts leaves the defaults.
HaoYouData yj_stringtohaoyou(const std::string& payload);
