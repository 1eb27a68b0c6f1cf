#pragma once

#include <string>

#include "base/Format.h"
#include "data/Language.h"

// The ids of the texts that several features show. A feature adds an enum of its own to this namespace, beside the
// code that shows them; the wording is in its assets folder's texts.csv.
namespace text_id {
enum {
    QuitGame = 69,
    FirstPage = 71,
    LastPage = 72,
    Premium = 95,
    Coins = 96,
    Stamina = 104,
    Energy = 105,
    Experience = 106,
    Purchased = 110,
    Claimed = 124,
    RewardReceived = 224,
};
}

namespace lang {

// The text with that id; empty when there is none.
inline std::string text(int id) {
    const char* found = LoadString(id);
    return found ? found : "";
}

// The text used as a printf format. One that does not fit its arguments is given unformatted.
template <class... Args>
std::string format(int id, const Args&... args) {
    return formatText(text(id), args...);
}

}  // namespace lang
