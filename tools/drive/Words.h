#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace drive {

// The number that is the whole text, if it is one.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

// The rest of a command's line, taken word by word.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    bool atEnd() const { return _rest.find_first_not_of(Blanks) == _rest.npos; }

    // Empty at the end.
    std::string next() {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
        const std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
        _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
        return word;
    }

    // All that follows the last word and its one blank, as it stands.
    std::string rest() const { return std::string(_rest); }

private:
    static constexpr std::string_view Blanks = " \t";

    std::string_view _rest;
};

}  // namespace drive
