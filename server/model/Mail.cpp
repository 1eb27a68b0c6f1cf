/*
 * Puts mails into a role's mailbox, oldest first, and formats moments as UTC text.
 */
#include "server/model/Mail.h"

#include <ctime>

namespace server {

void sendMail(const Role& to, Mail mail) {
    constexpr size_t Capacity = 50;
    Mailbox& box = to.state<Mailbox>();
    const auto spare = std::ranges::find_if(box.mails, [](const Mail& old) { return old.gifts.empty(); });
    // When every mail holds gifts, none is dropped and the box grows beyond its capacity.
    if (box.mails.size() >= Capacity && spare != box.mails.end()) box.mails.erase(spare);
    mail.id = ++box.lastId;
    mail.sentAt = World::now();
    box.mails.push_back(std::move(mail));
}

std::string timeText(int64_t seconds, const char* format) {
    const std::time_t moment = seconds;
    std::tm parts{};
    char text[32];
    return {text, std::strftime(text, sizeof text, format, gmtime_r(&moment, &parts))};
}

}  // namespace server
