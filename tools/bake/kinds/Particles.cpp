/*
 * Turns particle rows into property lists. Presets are read first, in table order; each particle
 * row then starts from its preset, and its own picture, colours and settings replace what the
 * preset gave. All values are kept as text under their key, in a sorted map, so the output order
 * is stable.
 */
#include "core/Palette.h"
#include "core/Table.h"
#include "core/Text.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

using Settings = std::map<std::string, std::string>;

// What a setting may be called; each is a number, or "mean~spread".
constexpr std::string_view SettingNames[] = {"duration", "burst",   "rate",     "life",     "width",   "height",
                                             "radius",   "angle",   "speed",    "outward",  "gravity", "drag",
                                             "sway",     "size",    "grow",     "turn",     "spin",    "align",
                                             "fadeIn",   "opacity", "additive", "attached", "x",       "y"};

// "speed=40~10" is stored as "40 10", and "speed=40" as "40". A bare name such as "additive" means
// 1. The setting replaces one of the same name from the preset.
void addSetting(const std::string& written, const Location& where, Settings& settings) {
    const auto equals = written.find('=');
    const auto name = written.substr(0, equals);
    if (std::ranges::find(SettingNames, name) == std::end(SettingNames)) {
        throw Error(where, "unknown setting \"{}\" (known: {})", name, fmt::join(SettingNames, ", "));
    }
    const auto numbers = split(equals == written.npos ? "1" : written.substr(equals + 1), '~');
    // With one number `front` and `back` are the same item, so this test covers both forms.
    if (numbers.empty() || numbers.size() > 2 || !toNumber(numbers.front()) || !toNumber(numbers.back())) {
        throw Error(where, "\"{}\" must be a number, or mean~spread", written);
    }
    settings[name] = fmt::to_string(fmt::join(numbers, " "));
}

// The order matters: the preset is copied whole first, then the row's own cells overwrite it. An
// empty cell leaves the preset's value.
Settings settingsOf(const Row& row, const std::map<std::string, Settings>& presets, const Palette& palette) {
    Settings settings;
    if (row.has("preset")) {
        const auto preset = presets.find(row["preset"]);
        if (preset == presets.end()) throw Error(row.where(), "there is no preset \"{}\"", row["preset"]);
        settings = preset->second;
    }
    if (row.has("picture")) settings["picture"] = row["picture"];
    // "red gold" fades from red to gold. A single colour is both first and last, so start and end
    // are equal.
    if (const auto colours = split(row["colour"], ' '); !colours.empty()) {
        settings["startColour"] = palette.hex(colours.front(), row.where());
        settings["endColour"] = palette.hex(colours.back(), row.where());
    }
    for (const auto& written : split(row["settings"], ' ')) addSetting(written, row.where(), settings);
    return settings;
}

// Only the values are escaped: the keys are the fixed names used in this code.
std::string toPlist(const Settings& settings) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : settings) {
        text += fmt::format("  <key>{}</key><string>{}</string>\n", key, escapeXml(value));
    }
    return text + "</dict>\n</plist>\n";
}

// Presets and particles share this reader and so the same columns. A row whose name stands for
// several is returned as several.
std::vector<Row> rowsOf(const Sources& sources, std::string_view fileName) {
    std::vector<Row> rows;
    for (const auto& file : sources.named(fileName)) {
        const auto table = Table::read(file);
        table.allowOnly({"name", "preset", "picture", "colour", "settings"});
        for (const Row& row : table) std::ranges::copy(row.expand("name"), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace

void planParticles(Plan& plan) {
    const Palette palette(plan.sources());
    std::map<std::string, Settings> presets;
    for (const Row& row : rowsOf(plan.sources(), "particle-presets.csv")) {
        // `settingsOf` runs before the new preset is stored, so a preset can build on one named
        // earlier, but not on itself or a later one.
        if (!presets.emplace(row.text("name"), settingsOf(row, presets, palette)).second) {
            throw Error(row.where(), "the preset \"{}\" has been named before", row["name"]);
        }
    }
    for (const Row& row : rowsOf(plan.sources(), "particles.csv")) {
        auto settings = settingsOf(row, presets, palette);
        // Checked on the merged settings, because the picture may come from the preset.
        if (!plan.pictures().contains(settings["picture"])) {
            throw Error(row.where(), "no row makes the picture \"{}\"", settings["picture"]);
        }
        plan.addFile(row.where(), row.text("name"), toPlist(settings));
    }
}

}  // namespace bake
