/*
 * Gathers the rows of the "sounds.csv" tables into recipes of one or more voices, and adds one
 * task to the plan for each recipe. Rows whose instrument begins with "=" are copies: they are set
 * aside in the first pass and joined to their originals after it, before the tasks are added.
 */
#include "kinds/Kinds.h"
#include "sound/Synth.h"

namespace bake {
namespace {

// The rows of one name, and the other names that it is baked under.
struct Recipe {
    Location origin;
    std::vector<std::string> names;
    std::vector<Voice> voices;
    bool loops = false;
    Hash key;
};

std::map<std::string, Row> readInstruments(const Sources& sources) {
    std::map<std::string, Row> instruments;
    for (const auto& file : sources.named("instruments.csv")) {
        const auto table = Table::read(file);
        table.allowOnly({"name", "partials", "noise", "attack", "decay", "sustain", "release", "glide", "vibrato"});
        for (const Row& row : table) {
            const auto [first, isNew] = instruments.emplace(row.text("name"), row);
            if (!isNew) throw Error(row.where(), "{} has the same name", first->second.where().text());
        }
    }
    return instruments;
}

}  // namespace

void planSounds(Plan& plan) {
    const auto instruments = readInstruments(plan.sources());
    std::vector<Recipe> recipes;
    std::vector<Row> copies;
    for (const auto& file : plan.sources().named("sounds.csv")) {
        const auto table = Table::read(file);
        table.allowOnly({"name", "loop", "instrument", "step", "volume", "notes"});
        bool canContinue = false;
        for (const Row& row : table) {
            if (row["instrument"].starts_with('=')) {
                // The original may stand in a later row or table, so the copy has to wait. The row
                // after a copy starts a recipe of its own.
                std::ranges::copy(row.expand("name"), std::back_inserter(copies));
                canContinue = false;
                continue;
            }
            // A row without a name adds a voice to the recipe above it: "bell" and two unnamed
            // rows make one recipe of three voices. "loop" counts only on the row that starts the
            // recipe.
            if (row.has("name") || !canContinue)
                recipes.push_back({row.where(), {row.text("name")}, {}, row["loop"] == "yes"});
            canContinue = true;

            const auto instrument = instruments.find(row.text("instrument"));
            if (instrument == instruments.end()) throw Error(row.where(), "no instrument \"{}\"", row["instrument"]);
            recipes.back().voices.push_back(Voice::read(row, Instrument::read(instrument->second)));
            // The instrument's hash goes into the key too, so that an edited instrument changes
            // the key of the sounds that use it.
            recipes.back().key.add(row.hash()).add(instrument->second.hash());
        }
    }

    for (const Row& copy : copies) {
        const auto name = copy["instrument"].substr(1);
        // Only first names are searched, so a copy cannot be the original of another copy.
        const auto original =
            std::ranges::find(recipes, name, [](const Recipe& recipe) { return recipe.names.front(); });
        if (original == recipes.end()) throw Error(copy.where(), "no row gives the notes of \"{}\"", name);
        original->names.push_back(copy.text("name"));
    }
    for (const auto& recipe : recipes) {
        // `recipes` is gone once planSounds returns, so the task holds its own copy. The sound is
        // encoded once and repeated for each name.
        plan.add({recipe.origin, recipe.names, recipe.key, [recipe] {
                      return std::vector(recipe.names.size(), encodeOgg(synthesise(recipe.voices, recipe.loops)));
                  }});
    }
}

}  // namespace bake
