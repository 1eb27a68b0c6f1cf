/*
 * Turns picture names into textures with a pixel rectangle. The index, read at the first lookup,
 * says which sheet holds a name; a name without a sheet is loaded as a file of its own. Index
 * entries, frames added by hand and parsed sheets live in one catalogue shared by the functions of
 * `pictures`, and clearing it makes the next lookup read the index afresh.
 */
#include "engine/render/Picture.h"

#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace eng {
namespace {

constexpr const char* IndexFile = "pictures.index";

struct Catalogue {
    struct Entry {
        std::string plist;  // empty for a picture that is a file
        Vec2 slice{0, 0};
    };

    bool indexRead = false;
    std::unordered_map<std::string, Entry> entries;
    std::map<std::string, Ref<Sheet>> sheets;
};

Catalogue& storage() {
    static auto* instance = new Catalogue;
    return *instance;
}

// Each line of the index is: name, tab, sheet without its extension, tab, the two lengths of the slice.
Catalogue& catalogue() {
    Catalogue& all = storage();
    // Marked as read before the reading, so that a missing index is looked for once and not at
    // each lookup.
    if (std::exchange(all.indexRead, true) || !files::exists(IndexFile)) return all;
    std::istringstream lines(files::read(IndexFile).value_or(""));
    for (std::string name, sheet, slice;
         std::getline(lines, name, '\t') && std::getline(lines, sheet, '\t') && std::getline(lines, slice);) {
        // A line of "hero", "units" and "8 6" gives the sheet units.plist and a slice of 8 by 6
        // points; an empty sheet leaves a new name as a plain file.
        Catalogue::Entry& entry = all.entries[name];
        if (!sheet.empty()) entry.plist = sheet + ".plist";
        std::sscanf(slice.c_str(), "%f %f", &entry.slice.x, &entry.slice.y);
    }
    return all;
}

Ref<Sheet> readSheet(const std::string& plist, const std::string& textureFile) {
    const auto text = files::read(plist);
    if (!text) return nullptr;
    pugi::xml_document document;
    xml::parse(document, *text);
    // A null pugixml node may be asked for its sibling and gives null again, so one test covers a
    // missing key and a missing dictionary.
    const pugi::xml_node list = document.select_node("/plist/dict/key[.='frames']").node().next_sibling("dict");
    if (!list) {
        reportMissing(plist, "not a frame list");
        return nullptr;
    }
    std::map<std::string, Rect> frames;
    for (const pugi::xml_node key : list.children("key")) {
        Rect rect;
        std::sscanf(key.next_sibling().child_value(), "%f %f %f %f", &rect.x, &rect.y, &rect.width, &rect.height);
        frames[key.child_value()] = rect;
    }
    return make<Sheet>(textureFile, std::move(frames));
}

Ref<Sheet> cachedSheet(const std::string& plist, const std::string& textureFile) {
    // The empty slot is made before the reading, so a failure is remembered too and not tried
    // again until clear(). The first caller's texture name stays with the sheet.
    const auto [entry, isNew] = catalogue().sheets.try_emplace(plist);
    if (isNew) entry->second = readSheet(plist, textureFile);
    return entry->second;
}

}  // namespace

Picture Picture::whole(Ref<Texture> texture, std::string name) {
    if (!texture) return {std::move(name)};
    const Rect pixels{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return {std::move(name), std::move(texture), pixels};
}

// The rectangle counts up from the bottom, pixels count down from the top. In a picture of 200 by
// 100 pixels at 0, 0, the part 10, 5, 20, 10 starts at x = 20 and y = 100 - 15 * 2 = 70, and
// measures 40 by 20. The slice is not carried over.
Picture Picture::part(const Rect& rect) const {
    return {name, texture,
            Rect::at({pixels.x + rect.x * PixelsPerPoint, pixels.top() - rect.top() * PixelsPerPoint},
                     rect.size() * PixelsPerPoint)};
}

Sheet::Sheet(std::string textureFile, std::map<std::string, Rect> frames)
    : _textureFile(std::move(textureFile)), _frames(std::move(frames)) {}

Picture Sheet::picture(const std::string& frame) const {
    const auto found = _frames.find(frame);
    if (found != _frames.end()) return {frame, textures::get(_textureFile), found->second};
    reportMissing(frame, "not in " + _textureFile);
    return {frame};
}

namespace pictures {

Picture get(const std::string& name) {
    if (name.empty()) return {};
    const auto found = catalogue().entries.find(name);
    const Catalogue::Entry entry = found != catalogue().entries.end() ? found->second : Catalogue::Entry{};
    Picture picture{name};
    if (entry.plist.empty()) {
        picture = Picture::whole(textures::get(name), name);
    } else if (const Ref<Sheet> holder = sheet(entry.plist)) {
        picture = holder->picture(name);
    }
    // Set last, since both branches above replace the whole picture.
    picture.slice = entry.slice;
    return picture;
}

std::string textureFile(const std::string& name) {
    const auto found = catalogue().entries.find(name);
    if (found == catalogue().entries.end() || found->second.plist.empty()) return name;
    const Ref<Sheet> holder = sheet(found->second.plist);
    return holder ? holder->textureFile() : name;
}

bool exists(const std::string& name) { return catalogue().entries.contains(name) || files::exists(name); }

Ref<Sheet> sheet(const std::string& plist) { return cachedSheet(plist, plist.substr(0, plist.rfind('.')) + ".png"); }

void addSheet(const std::string& plist, const std::string& textureFile) {
    const Ref<Sheet> added = cachedSheet(plist, textureFile);
    if (!added) return;
    textures::get(textureFile);
    // Overrides the sheet that the index gave for a frame, but keeps its slice.
    for (const auto& [frame, rect] : added->frames()) catalogue().entries[frame].plist = plist;
}

void clear() { storage() = {}; }

}  // namespace pictures
}  // namespace eng
