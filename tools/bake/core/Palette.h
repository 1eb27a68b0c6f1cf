#pragma once

#include <map>
#include <string>

#include "core/Files.h"

namespace bake {

// The named colours of every "palette.csv".
class Palette {
public:
    explicit Palette(const Sources& sources);

    // "#rrggbb" for a colour's name, or for such a text itself.
    std::string hex(const std::string& colour, const Location& where) const;

    const std::map<std::string, std::string>& colours() const { return _colours; }

private:
    std::map<std::string, std::string> _colours;
};

}  // namespace bake
