/*
 * Bakes the game's sheets into binary files and lists them in a directory file. The record types
 * in `AllRows` are the source of truth: `schemaOf` reads each one's id, name, column names and
 * default values into a `Schema`. `bakeSheet` then reads the CSV files of that sheet and writes
 * every row in the schema's column order. The output holds no column names or types, so a reader
 * must know the same order.
 */
#include <map>

#include "core/Table.h"
#include "core/Text.h"
#include "data/sheets/AllRows.h"
#include "kinds/Kinds.h"

namespace bake {

namespace {

constexpr std::string_view SheetSuffix = ".sheet.csv";

// Writes the big-endian numbers and length-prefixed strings of the game's data files.
struct Bytes {
    // Raw bytes, not text: zero bytes are part of the content.
    std::string data;

    // Keeps the low 16 bits of the value.
    void addShort(std::size_t value) { add(value, 2); }
    // The cast keeps a negative number's 32 bits, so -1 is written as four bytes of 255.
    void addInt(int value) { add(static_cast<std::uint32_t>(value), 4); }

    // Up to 127 bytes the length takes one byte. A longer text starts with the mark 255 and a
    // two-byte length, so 300 bytes begin with 255, 1, 44. Lengths count bytes, not characters.
    void addString(std::string_view text) {
        constexpr std::size_t LongestShortString = 127;
        constexpr std::size_t LongStringMark = 255;
        const bool isLong = text.size() > LongestShortString;
        add(isLong ? LongStringMark : text.size(), 1);
        if (isLong) addShort(text.size());
        data += text;
    }

    // Writes the highest of the `width` bytes first: 300 as two bytes is 1, then 44.
    void add(std::size_t value, int width) {
        while (width-- > 0) data += static_cast<char>(value >> (8 * width));
    }
};

// One column of a sheet. `fallback` is the default in the form that a cell would have, so empty
// cells and written ones take the same path.
struct Column {
    enum Type { Number, Text, Point };

    std::string name;
    Type type;
    std::string fallback;
};

// These overloads choose the column type from the C++ type of the record's cell. A cell type
// without an overload doesn't compile.
void describe(std::vector<Column>& columns, const std::string& name, int initial) {
    columns.push_back({name, Column::Number, std::to_string(initial)});
}

void describe(std::vector<Column>& columns, const std::string& name, const std::string& initial) {
    columns.push_back({name, Column::Text, initial});
}

// A point starts at "0 0" whatever the record holds.
void describe(std::vector<Column>& columns, const std::string& name, const eng::Vec2&) {
    columns.push_back({name, Column::Point, "0 0"});
}

// An array becomes numbered columns counted from 1: "item" with three cells gives item1, item2 and
// item3.
template <typename Cell, std::size_t N>
void describe(std::vector<Column>& columns, const std::string& name, const std::array<Cell, N>& initial) {
    for (std::size_t i = 0; i < N; ++i) describe(columns, name + std::to_string(i + 1), initial[i]);
}

// What the game's record of a sheet says about it.
struct Schema {
    int id;
    std::string name;
    bool keysRepeat;
    std::vector<Column> columns;
};

// The record comes with its default values, which become the fallbacks. Keys may repeat when the
// record type has a `KeyedByIndex` member; only its presence counts.
template <typename Record>
Schema schemaOf(Record record) {
    Schema schema{Record::SheetId, Record::SheetName, requires {Record::KeyedByIndex;
}
, {}
};  // namespace
const auto names = split(Record::ColumnNames, ',');
auto name = names.begin();
// Walks names and cells in step, from left to right, so `ColumnNames` needs a name for each cell
// of `columns()`, in the same order.
std::apply([&](const auto&... cell) { (describe(schema.columns, *name++, cell), ...); }, record.columns());
return schema;
}  // namespace bake

// "3 4" becomes "{3,4}"; the numbers keep the spelling of the cell.
std::string pointText(const Row& row, const Column& column) {
    const auto parts = split(row.text(column.name, column.fallback), ' ');
    if (parts.size() != 2 || !toNumber(parts[0]) || !toNumber(parts[1]))
        throw Error(row.where(), "'{}' must be two numbers, x and y, with a space between", column.name);
    return fmt::format("{{{},{}}}", parts[0], parts[1]);
}

void addRow(Bytes& out, const Schema& schema, const Row& row) {
    for (const Column& column : schema.columns) {
        switch (column.type) {
        // The fallback can be dereferenced because number columns get theirs from
        // `std::to_string`.
        case Column::Number: out.addInt(row.integer(column.name, *toInt(column.fallback))); break;
        // A backslash followed by n in a cell stands for a line break.
        case Column::Text: out.addString(replaceAll(row.text(column.name, column.fallback), "\\n", "\n")); break;
        case Column::Point: out.addString(pointText(row, column)); break;
        }
    }
}

std::string bakeSheet(const Schema& schema, const std::vector<fs::path>& files) {
    std::vector<std::string_view> names;
    for (const Column& column : schema.columns) names.push_back(column.name);

    Bytes rows;
    std::size_t count = 0;
    // Shared by all files of the sheet, so a key repeated in another file is found too. The first
    // column is the key.
    std::map<int, Location> keys;
    for (const fs::path& file : files) {
        const Table table = Table::read(file);
        table.allowOnly(names);
        for (const Row& written : table) {
            for (const Row& row : written.expand(names.front())) {
                const auto [first, isNew] = keys.try_emplace(row.integer(names.front()), row.where());
                if (!isNew && !schema.keysRepeat)
                    throw Error(row.where(), "row {} is already at {}", first->first, first->second.text());
                addRow(rows, schema, row);
                ++count;
            }
        }
    }
    // The row count comes first in the file but is known only now, so the rows were gathered in a
    // buffer of their own.
    Bytes sheet;
    sheet.addShort(count);
    return sheet.data + rows.data;
}

}  // namespace

void planConfigSheets(Plan& plan) {
    const auto schemas = std::apply([](auto... record) { return std::vector{schemaOf(record)...}; }, AllRows{});

    std::map<std::string, std::vector<fs::path>> filesBySheet;
    // Makes an entry for every sheet. A file that matches none is an error below, and a sheet
    // without files is still written, with a count of 0.
    for (const Schema& schema : schemas) filesBySheet[schema.name];
    for (const fs::path& file : plan.sources().endingWith(SheetSuffix)) {
        // The name has two extensions: "heroes.sheet.csv" becomes "heroes.sheet", then "heroes".
        const auto found = filesBySheet.find(file.stem().stem().string());
        if (found == filesBySheet.end()) throw Error({file}, "the game has no sheet of this name");
        found->second.push_back(file);
    }

    const Location origin{plan.sources().root()};
    Bytes directory;
    directory.addShort(schemas.size());
    for (const Schema& schema : schemas) {
        const std::string path = fmt::format("configs/{}.data", schema.name);
        directory.addInt(schema.id);
        directory.addString(schema.name);
        directory.addString(fmt::format("from {}{}", schema.name, SheetSuffix));
        directory.addString(path);
        plan.addFile(origin, path, bakeSheet(schema, filesBySheet[schema.name]));
    }
    plan.addFile(origin, "configs/sheets.data", directory.data);
}

}  // namespace bake
