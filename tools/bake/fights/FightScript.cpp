/*
 * Compiles a fight script, line by line, into a compact byte record. read strips comments and
 * passes what is left to Compiler, which sorts each line into the file name, a team member or a
 * group of events. Members and events collect in separate strings with their counts, so the kinds
 * of line may be mixed, and finish puts each count ahead of its data once all lines are in.
 */
#include "fights/FightScript.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

// In the order of their codes, from 1.
constexpr std::array<std::string_view, 25> EventNames{
    "round",  "attack", "skill",      "hurt",  "skill-hurt", "crit",       "poisoned",   "parry", "morale",
    "daunt",  "dodge",  "heal",       "dies",  "buff",       "buff-ends",  "skill-crit", "drain", "combo-hurt",
    "spends", "combo",  "combo-ends", "burns", "bleeds",     "transforms", "stores",
};
// Keeps a station to one digit, and its bit within the single byte of an event's mask.
constexpr int LastStation = 6;
// Closes the record whatever the events say.
constexpr int ResultWon = 1;

using Words = std::vector<std::string>;

// Writes the highest byte first: 300 in two bytes becomes 1, 44. Bits above the width are dropped.
void put(std::string& bytes, int value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

// "A0" to "A6" stand in the first team, "B0" to "B6" in the second.
struct Who {
    bool firstTeam = true;
    int station = 0;

    static std::optional<Who> named(std::string_view word) {
        if (word.size() != 2 || (word[0] != 'A' && word[0] != 'B') || word[1] < '0' || word[1] > '0' + LastStation)
            return std::nullopt;
        return Who{word[0] == 'A', word[1] - '0'};
    }
};

// Gathers a script's lines into the parts of a record.
class Compiler {
public:
    void line(const Location& where, std::string_view text) {
        // Remembered so that number, member and event can name the line in their errors.
        _where = where;
        const Words words = split(text, ' ');
        if (words.size() == 2 && words[0] == "file") {
            _file = words[1];
        } else if (words.size() > 1 && words[1] == "card") {
            member(words);
        } else {
            // Parts joined by ";" share one order number, and the next line gets the next one.
            // split drops empty pieces, so event receives at least one word and may read the
            // front.
            for (const std::string& part : split(text, ';')) event(split(part, ' '));
            ++_order;
        }
    }

    FightScript finish(const fs::path& source) const {
        if (_file.empty()) throw Error({source}, "no line names the file");
        std::string bytes;
        // A team without members still writes its zero count and the four pet bytes, so the layout
        // holds for both.
        for (const Team& team : _teams) {
            put(bytes, team.count, 1);
            bytes += team.members;
            put(bytes, 0, 4);  // no pet
        }
        put(bytes, _eventCount, 2);
        bytes += _events;
        put(bytes, ResultWon, 1);
        return {_file, bytes};
    }

private:
    struct Team {
        int count = 0;
        std::string members;
    };

    int number(const std::string& word) const {
        if (const auto value = toInt(word)) return *value;
        throw Error(_where, "\"{}\" is not a number", word);
    }

    // "A0 card 1 health 900 level 5" becomes 15 bytes: station 0 in one, then 1, 900 and 1 again
    // in four each, and 5 in two.
    void member(const Words& words) {
        const auto who = Who::named(words[0]);
        if (!who || words.size() != 7 || words[3] != "health" || words[5] != "level")
            throw Error(_where, "a member is written like \"A0 card 1 health 900 level 5\"");
        Team& team = _teams[who->firstTeam ? 0 : 1];
        ++team.count;
        put(team.members, who->station, 1);
        put(team.members, number(words[2]), 4);
        put(team.members, number(words[4]), 4);
        put(team.members, number(words[2]), 4);
        put(team.members, number(words[6]), 2);
    }

    void event(Words words) {
        const auto who = Who::named(words.front());
        // With the fighter removed, the event name stands first in both forms, "round" and "A0
        // attack". A fighter alone leaves no words, which the next line checks before it reads the
        // front.
        if (who) words.erase(words.begin());
        const auto name = words.empty() ? EventNames.end() : std::ranges::find(EventNames, words.front());
        if (name == EventNames.end()) throw Error(_where, "an event needs one of the known names");
        if (!who && *name != "round") throw Error(_where, "\"{}\" needs a fighter before it", *name);

        // Targets and numbers may come in any order. "A0 attack B1 B3 120" gives the mask 2 + 8 =
        // 10 and the numbers 120 and 0. The mask keeps the stations but not their team.
        int mask = 0;
        std::vector<int> numbers;
        for (size_t i = 1; i < words.size(); ++i) {
            if (const auto other = Who::named(words[i]))
                mask |= 1 << other->station;
            else
                numbers.push_back(number(words[i]));
        }
        if (numbers.size() > 2) throw Error(_where, "an event has at most a value and an argument");
        // Missing numbers become 0, so an event always takes 14 bytes.
        numbers.resize(2);

        ++_eventCount;
        put(_events, _order, 2);
        put(_events, static_cast<int>(name - EventNames.begin()) + 1, 1);
        // Without a fighter, as "round" may be, the defaults of Who are written: first team,
        // station 0.
        put(_events, who.value_or(Who{}).firstTeam, 1);
        put(_events, who.value_or(Who{}).station, 1);
        put(_events, mask, 1);
        for (const int value : numbers) put(_events, value, 4);
    }

    Location _where;
    std::string _file;
    std::array<Team, 2> _teams;
    std::string _events;
    int _eventCount = 0;
    int _order = 0;
};

}  // namespace

FightScript FightScript::read(const fs::path& source) {
    Compiler compiler;
    std::istringstream lines(readFile(source));
    Location where{source};
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are dropped, so errors give the line as it stands in the
        // script.
        ++where.line;
        // Without a '#', find returns npos and substr keeps the whole line.
        const std::string_view text = trim(std::string_view(line).substr(0, line.find('#')));
        if (!text.empty()) compiler.line(where, text);
    }
    return compiler.finish(source);
}

}  // namespace bake
