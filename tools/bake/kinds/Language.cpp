/*
 * Gathers the numbered texts of all tables into one language file: a table of offsets, then the
 * texts, each ended by a zero byte.
 */
#include <map>

#include "core/Table.h"
#include "core/Text.h"
#include "kinds/Kinds.h"

namespace bake {

void planLanguage(Plan& plan) {
    constexpr int TextCount = 248;
    constexpr std::size_t LargestOffset = 0xffff;

    std::map<int, Row> rows;
    for (const fs::path& file : plan.sources().named("texts.csv")) {
        const Table table = Table::read(file);
        table.allowOnly({"id", "text"});
        for (const Row& row : table) {
            const int id = row.integer("id");
            if (id < 0 || id >= TextCount) throw Error(row.where(), "text ids run from 0 to {}", TextCount - 1);
            if (const auto [first, isNew] = rows.try_emplace(id, row); !isNew)
                throw Error(row.where(), "text {} is already at {}", id, first->second.where().text());
        }
    }

    std::string offsets;
    std::string texts;
    const Location origin{plan.sources().root()};
    for (int id = 0; id < TextCount; ++id) {
        // Only a text's start has to fit into 16 bits, so the last one may run past the limit.
        if (texts.size() > LargestOffset) throw Error(origin, "the texts are too long for the language file");
        // Low byte first, counted from the start of the texts, not of the file. If text 0 is "Hi",
        // it takes 3 bytes and text 1 gets the bytes 3, 0.
        offsets += static_cast<char>(texts.size());
        offsets += static_cast<char>(texts.size() >> 8);
        // An id without a row still gets an offset and an empty text, which keeps all later ids in
        // place.
        if (const auto row = rows.find(id); row != rows.end())
            texts += replaceAll(row->second.text("text"), "\\n", "\n");
        texts += '\0';
    }
    plan.addFile(origin, "lang/res_lang0.txt", offsets + texts);
}

}  // namespace bake
