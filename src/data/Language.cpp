#include "data/Language.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/BufferTools.h"
#include "engine/base/Files.h"

namespace {

constexpr int TextCount = 248;
constexpr size_t OffsetSize = 2;
constexpr size_t TableSize = TextCount * OffsetSize;
constexpr unsigned LanguageCount = 40;

// Each loaded language's file: a table of little-endian offsets, then the zero-terminated texts.
std::array<std::string, LanguageCount> g_files;
unsigned g_current = 0;

}  // namespace

const char* LoadString(int id) {
    if (id < 0 || id >= TextCount) return nullptr;
    const std::string& file = g_files[g_current];
    if (file.empty() && !QXT_LoadResource(g_current)) return nullptr;

    const auto* table = reinterpret_cast<const uint8_t*>(file.data());
    const auto offset = static_cast<uint16_t>(BufferTools::SmallShortRead(table + id * OffsetSize));
    // An offset beyond the file, like a last text without its zero, ends at the string's own terminator.
    return file.c_str() + std::min(TableSize + offset, file.size());
}

bool QXT_LoadResource(unsigned language) {
    return LoadResourceFromFile("lang/res_lang" + std::to_string(language) + ".txt", language);
}

bool LoadResourceFromFile(const std::string& path, unsigned language) {
    if (language >= LanguageCount) return false;
    auto file = eng::files::read(path);
    if (!file || file->size() < TableSize) return false;
    // Callers may hold texts of the file that is loaded.
    if (g_files[language] != *file) g_files[language] = std::move(*file);
    return true;
}

bool SetCurrentLanguage(unsigned language) {
    if (language == g_current || language >= LanguageCount) return false;
    g_current = language;
    return true;
}

unsigned GetCurrentLanguage() { return g_current; }

void InitString() { ReleaseString(); }

void ReleaseString() { g_files = {}; }
