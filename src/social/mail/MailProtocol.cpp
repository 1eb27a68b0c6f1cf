/*
 * Reads the mail list and unpacks the text payload of each mail according to its kind, as
 * attachments or as the player behind a friend request. The mails are then ordered by date.
 */
#include "social/mail/MailProtocol.h"

#include <algorithm>
#include <charconv>

#include "base/StrUtils.h"

namespace {

// 0 for what is not a number.
int number(const std::string& text) {
    // The zero stays if the text does not start with a number or the number overflows. Trailing
    // characters are ignored, so "12x" gives 12.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

YouJianData readMail(ReadBuffer& in) {
    // The braces fix the reading order to that of the members.
    YouJianData mail{in.GetInt(),    in.GetString(), static_cast<MailKind>(in.GetChar()),
                     in.GetBool(),   in.GetString(), in.GetString(),
                     in.GetString(), in.GetString()};
    if (mail.hasAttachments()) mail.attachments = parseAttachments(mail.payload);
    if (mail.kind == MailKind::FriendRequest) mail.requester = yj_stringtohaoyou(mail.payload);
    return mail;
}

}  // namespace

std::vector<YouJianData> readMails(ReadBuffer& body) {
    auto mails = readList(body, body.GetChar(), readMail);
    // Dates are compared as text. Mails of equal date keep the order in which they came.
    std::ranges::stable_sort(mails, std::greater(), &YouJianData::date);
    return mails;
}

std::vector<quorvel_daoju_data> parseAttachments(const std::string& payload) {
    std::vector<quorvel_daoju_data> attachments;
    for (const std::string& entry : StrUtils::split(payload, ',')) {
        const auto parts = StrUtils::split(entry, ':');
        // "5:20,7,8:1" gives 20 of item 5 and 1 of item 8.
        if (parts.size() == 2) attachments.push_back({.id = number(parts[0]), .count = number(parts[1])});
    }
    return attachments;
}

HaoYouData yj_stringtohaoyou(const std::string& payload) {
    const auto parts = StrUtils::split(payload, ':');
    if (parts.size() != 6) return {};
    // From "x:12:30:2:4500:8" come icon 12, level 30, VIP 2, fight value 4500 and 8 heroines; the
    // name is not kept. Members must be set in declared order, hence part 4 before part 3.
    return {.iconCardId = number(parts[1]),
            .level = number(parts[2]),
            .fightValue = number(parts[4]),
            .vip = number(parts[3]),
            .heroineCount = number(parts[5])};
}
