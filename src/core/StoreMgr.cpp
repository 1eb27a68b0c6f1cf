/*
 * Keeps records in memory as key and text, and writes them to two settings as parallel lists
 * matched by position. loadDatabase() has to come before the first flush(), which writes the whole
 * map and would otherwise replace the stored records with just the new ones.
 */
#include "core/StoreMgr.h"

#include "base/StrUtils.h"
#include "engine/services/KeyValueStore.h"

namespace {

constexpr const char* TABLES_INFO_NAME = "table.info.name";
constexpr const char* TABLES_DATA_NAME = "table.data.name";
constexpr char SEPARATOR_TNAME = '?';
constexpr char SEPARATOR_TDATA = '?';

}  // namespace

void StoreMgr::loadDatabase() {
    const auto keys = StrUtils::split(eng::settings().getString(TABLES_INFO_NAME), SEPARATOR_TNAME);
    const auto texts = StrUtils::split(eng::settings().getString(TABLES_DATA_NAME), SEPARATOR_TDATA);
    // Drops whatever was saved but not flushed.
    _texts.clear();
    // Stops at the shorter list, so a key without a text is left out and select() reports it as
    // absent.
    for (size_t i = 0; i < keys.size() && i < texts.size(); ++i) _texts.emplace(keys[i], texts[i]);
}

bool StoreMgr::select(Serializable& record) const {
    const auto entry = _texts.find(record.serialVersionUID());
    if (entry == _texts.end()) return false;
    record.deserialization(entry->second);
    return true;
}

// One record "audioconfig" with the text "1;0;" becomes "audioconfig?" and "1;0;?". A "?" inside a
// text would shift every later text to the wrong key.
void StoreMgr::flush() const {
    std::string keys, texts;
    for (const auto& [key, text] : _texts) {
        keys += key + SEPARATOR_TNAME;
        texts += text + SEPARATOR_TDATA;
    }
    eng::settings().setString(TABLES_INFO_NAME, keys);
    eng::settings().setString(TABLES_DATA_NAME, texts);
}
