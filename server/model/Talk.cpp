/*
 * Checks the words that a player sends, and supplies a bot's stock answers and the hour and minute
 * for a line.
 */
#include "server/model/Talk.h"

#include "base/StrUtils.h"
#include "server/model/Mail.h"

namespace server {

namespace status {
enum { MessageTooLong = 515 };
}

std::string readWords(Call& call) {
    constexpr size_t MostCharacters = 200;
    constexpr size_t MostBytes = 4 * MostCharacters;
    std::string words = call.in.GetString();
    const size_t characters = StrUtils::characterCount(words);
    if (words.empty()) call.refuse(status::BadRequest);
    // UTF-8 needs at most four bytes for a character, so the byte limit only stops malformed text.
    if (characters > MostCharacters || words.size() > MostBytes) call.refuse(status::MessageTooLong);
    // The words come back even after a refusal, so the caller must check for one before using
    // them.
    return words;
}

std::string botAnswer(World& world) {
    static const char* const Answers[] = {
        "Good to hear from you! See you in the arena.",
        "I am saving my Diamonds for a tenfold draw.",
        "A leader in the formation strengthens her whole group, you know.",
        "Have you fed your pet today? Mine sulks.",
        "The elite stages are where the rare souls are.",
        "Keep a shield in front and a healer behind. It has never failed me.",
    };
    return world.pick(Answers);
}

std::string lineTime() { return timeText(World::now(), "%H:%M"); }

}  // namespace server
