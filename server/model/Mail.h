#pragma once

#include "server/model/Role.h"

namespace server {

// One mail of a role's mailbox.
struct Mail {
    // As on the wire. The client reports a letter as read, and a notice not.
    enum Kind : int { FriendRequest = 1, Letter = 2, Parcel = 3, Notice = 5 };

    Kind kind = Letter;
    std::string title;
    std::string summary;
    std::string body;
    std::vector<Reward> gifts;  // Of a parcel: premium currency, coins and items.
    std::string senderId;       // Of a friend request.
    int id = 0;
    int64_t sentAt = 0;
    bool read = false;

    void fields(Archive& a) { a(kind, title, summary, body, gifts, senderId, id, sentAt, read); }
};

struct Mailbox {
    static constexpr const char* Key = "mailbox";

    std::vector<Mail> mails;
    int lastId = 0;

    void fields(Archive& a) { a(mails, lastId); }
};

// Gives it its id and date. A full mailbox drops its oldest mail that holds no gifts.
void sendMail(const Role& to, Mail mail);

// A moment in UTC, in the format of strftime().
std::string timeText(int64_t seconds, const char* format);

}  // namespace server
