// Files nested far deeper than any asset: each reader refuses them as broken, by name, and takes no stack for them.
#include "engine/armature/ArmatureCache.h"
#include "engine/base/Json.h"
#include "engine/base/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/stage/Stage.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "tests/engine/EngineTest.h"

namespace eng {
namespace {

constexpr int Deep = 100'000;

std::string repeated(std::string_view part, int times) {
    std::string text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// `open` and `close` around one another `times` times, around `inside`.
std::string nested(std::string_view open, std::string_view inside, std::string_view close, int times) {
    return repeated(open, times) + std::string(inside) + repeated(close, times);
}

// A widget in a widget, `levels` deep, with a text at the bottom.
std::string layoutOf(int levels) {
    return nested(R"({"type": "Panel", "children": [)", R"({"type": "Label", "tag": 7, "text": "bottom"})", "]}",
                  levels);
}

using NestedFiles = EngineTest;

TEST_F(NestedFiles, AFileNestedTooDeepIsABrokenAssetAndPlayGoesOn) {
    struct Reader {
        std::string file;
        std::string text;
        std::function<bool(const std::string&)> reads;  // whether anything came of the file
    };
    // A broken layout is an empty panel.
    const auto readsLayout = [](const std::string& file) { return !layouts::load(file)->children().empty(); };
    const Reader readers[] = {
        {"deep.ExportJson", layoutOf(Deep), readsLayout},
        {"arrays.ExportJson", nested("[", "", "]", Deep), readsLayout},
        {"deep.json", nested(R"({"children": [)", "{}", "]}", Deep),
         [](const std::string& file) { return stage::load(file) != nullptr; }},
        {"deep_armature.json", nested(R"({"bones": [)", "{}", "]}", Deep),
         [](const std::string& file) { return armatures::load(file); }},
        {"deep.plist", nested("<dict><key>a</key>", "", "</dict>", Deep),
         [](const std::string& file) { return ParticleSystem::create(file)->duration() != 0; }},
        {"deep_sheet.plist",
         "<plist><dict><key>frames</key><dict><key>a.png</key>" + nested("<dict>", "", "</dict>", Deep) +
             "</dict></dict></plist>",
         [](const std::string& file) {
             pictures::addSheet(file, "sheet.png");
             return pictures::exists("a.png");
         }},
        {"deep.tmx", nested("<map><group>", "", "</group></map>", Deep),
         [](const std::string& file) { return TileMap::create(file)->columns() != 0; }},
    };
    for (const auto& [file, text, reads] : readers) {
        forgetMissing();
        package.write(file, text);
        EXPECT_FALSE(reads(file)) << file;
        EXPECT_THAT(missingNames(), testing::Contains(file));
    }

    // Deeper than any layout of the game, and still within the bound.
    package.write("fine.ExportJson", layoutOf(files::MostNesting / 2 - 1));
    const Ref<Widget> fine = layouts::load("fine.ExportJson");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->get<Text>(7).text(), "bottom");
    package.write("too_deep.ExportJson", layoutOf(files::MostNesting / 2 + 1));
    EXPECT_TRUE(layouts::load("too_deep.ExportJson")->children().empty());

    // Both readers count the same levels: elements, objects and arrays, not the text or values inside the deepest.
    const auto readsXml = [](const std::string& text) {
        pugi::xml_document document;
        return xml::parse(document, text);
    };
    const auto readsJson = [](const std::string& text) { return static_cast<bool>(Json::parse(text)); };
    const struct {
        std::string text;
        std::function<bool(const std::string&)> reads;
        bool read;
    } limits[] = {
        {nested("<a>", "text", "</a>", files::MostNesting), readsXml, true},
        {nested("<a>", "", "</a>", files::MostNesting + 1), readsXml, false},
        {nested("[", "\"text\"", "]", files::MostNesting), readsJson, true},
        {nested("[", "", "]", files::MostNesting + 1), readsJson, false},
    };
    for (const auto& [text, reads, read] : limits) EXPECT_EQ(reads(text), read) << text.substr(0, 40);
}

}  // namespace
}  // namespace eng
