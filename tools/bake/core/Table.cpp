/*
 * Reads CSV text into rows that are looked up by column name. Table::parse drives the Scanner: the
 * first record names the columns, and the later ones become rows that share this list through a
 * pointer. Row fetches and converts cells, reporting mistakes at the row's line, and expand()
 * turns one row with lists in braces into several.
 */
#include "core/Table.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

// Cuts CSV text into records and keeps count of the lines.
class Scanner {
public:
    Scanner(std::string_view text, const fs::path& file) : _rest(text), _where{file, 1} {}

    const Location& where() const { return _where; }

    // Skips blank lines and comments; false at the end of the text.
    bool findRecord() {
        while (!_rest.empty()) {
            // The length includes the line break, or runs to the end of the text when there is
            // none: 4 for "a,b\n", 3 for a final "1,2".
            const auto length = std::min(_rest.find('\n'), _rest.size() - 1) + 1;
            const auto line = trim(_rest.substr(0, length));
            // The line is left in place for record() to read. A first cell that begins with "#"
            // must be quoted, or its row is taken for a comment.
            if (!line.empty() && line.front() != '#') return true;
            take(length);
        }
        return false;
    }

    // A cell stops before its comma or line break, which take(1) then consumes. A comma at the end
    // of the line thus adds one empty cell, and at the end of the text take(1) is empty and stops
    // the loop.
    std::vector<std::string> record() {
        std::vector<std::string> cells;
        do {
            cells.push_back(cell());
        } while (take(1) == ",");
        return cells;
    }

private:
    // All progress goes through here, so that line breaks inside quoted cells are counted too. A
    // length of npos takes all that is left.
    std::string_view take(std::size_t length) {
        const auto taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        _where.line += static_cast<int>(std::ranges::count(taken, '\n'));
        return taken;
    }

    std::string_view restOfCell() { return trim(take(_rest.find_first_of(",\n"))); }

    std::string cell() {
        take(_rest.find_first_not_of(" \t"));
        if (!_rest.starts_with('"')) return std::string(restOfCell());

        std::string text;
        while (true) {
            const auto close = _rest.find('"', 1);
            if (close == std::string_view::npos) throw Error(_where, "a quote is never closed");
            // Drops both quotes. If another quote follows at once, the pair stood for one quote
            // and the second opens the next stretch: "a""b" is read as a, then a quote, then b.
            // Commas and line breaks inside are kept.
            text += take(close + 1).substr(1, close - 1);
            if (!_rest.starts_with('"')) break;
            text += '"';
        }
        if (!restOfCell().empty()) throw Error(_where, "text follows a closing quote");
        return text;
    }

    std::string_view _rest;
    Location _where;
};

// A "{1..3}" or "{a|b}" inside a cell.
struct List {
    std::string written;
    std::vector<std::string> items;
};

void addItems(const std::string& piece, std::vector<std::string>& items) {
    const auto dots = piece.find("..");
    const auto first = toInt(piece.substr(0, dots));
    const auto last = dots == std::string::npos ? std::nullopt : toInt(piece.substr(dots + 2));
    // What is no rising range stays as written: "idle" is one item, and so is "3..1".
    if (!first || !last || *last < *first) {
        items.push_back(piece);
        return;
    }
    // Here dots is also the number of characters before "..", so "01..12" is padded to two digits,
    // while "8..10" gives 8, 9 and 10.
    const auto width = piece.front() == '0' ? dots : 1;  // "01..12" keeps its leading zero
    for (int number = *first; number <= *last; ++number) items.push_back(fmt::format("{:0{}}", number, width));
}

std::optional<List> findList(const std::string& cell) {
    const auto open = cell.find('{');
    // Searching from npos finds nothing, so the one check below covers a missing "{" as well.
    const auto close = cell.find('}', open);
    if (close == std::string::npos) return std::nullopt;
    List list{cell.substr(open, close - open + 1), {}};
    for (const auto& piece : split(cell.substr(open + 1, close - open - 1), '|')) addItems(piece, list.items);
    if (list.items.empty()) return std::nullopt;
    return list;
}

}  // namespace

Row::Row(Location where, Columns columns, std::vector<std::string> cells)
    : _where(std::move(where)), _columns(std::move(columns)), _cells(std::move(cells)) {
    if (_cells.size() > _columns->size()) {
        throw Error(_where, "{} cells, but the table has {} columns", _cells.size(), _columns->size());
    }
    // Short rows are filled up with empty cells, so there is one cell for each column and an index
    // into one list fits the other.
    _cells.resize(_columns->size());
}

const std::string& Row::operator[](std::string_view column) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    const auto found = std::ranges::find(*_columns, column);
    return found == _columns->end() ? none : _cells[found - _columns->begin()];
}

const std::string& Row::text(std::string_view column) const {
    if (!has(column)) throw Error(_where, "\"{}\" is missing", column);
    return (*this)[column];
}

std::string Row::text(std::string_view column, std::string_view fallback) const {
    return has(column) ? text(column) : std::string(fallback);
}

int Row::integer(std::string_view column) const {
    if (const auto value = toInt(text(column))) return *value;
    throw Error(_where, "\"{}\" must be a whole number, not \"{}\"", column, text(column));
}

// The fallback stands in for an absent value alone; a cell that holds something else than a whole
// number is still an error.
int Row::integer(std::string_view column, int fallback) const { return has(column) ? integer(column) : fallback; }

double Row::number(std::string_view column) const {
    if (const auto value = toNumber(text(column))) return *value;
    throw Error(_where, "\"{}\" must be a number, not \"{}\"", column, text(column));
}

double Row::number(std::string_view column, double fallback) const { return has(column) ? number(column) : fallback; }

Row Row::with(std::string_view column, std::string value) const {
    Row changed = *this;
    const auto index = static_cast<std::size_t>(std::ranges::find(*_columns, column) - _columns->begin());
    // The column list is shared with other rows, so a new column goes into a wider copy for this
    // row. The constructor adds the empty cell that index, the old size, then points to.
    if (index == _columns->size()) {
        auto wider = *_columns;
        wider.emplace_back(column);
        changed = Row(_where, std::make_shared<const std::vector<std::string>>(std::move(wider)), _cells);
    }
    changed._cells[index] = std::move(value);
    return changed;
}

// The list in the given column sets the number of rows. With "walk{1..3}" there, "w{}.svg" and
// "{a|b|c}" in other cells, the second row holds "walk2", "w2.svg" and "b". A column without a
// list gives the row back unchanged.
std::vector<Row> Row::expand(std::string_view column) const {
    const auto leading = findList((*this)[column]);
    if (!leading) return {*this};

    std::vector<Row> rows(leading->items.size(), *this);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (auto& cell : rows[index]._cells) {
            cell = replaceAll(std::move(cell), "{}", leading->items[index]);
            // Repeats until the cell has no list left, as one cell may hold several; they advance
            // together and are not combined with one another.
            while (const auto list = findList(cell)) {
                if (list->items.size() != rows.size()) {
                    throw Error(_where, "{} must have as many items as {}", list->written, leading->written);
                }
                cell = replaceAll(std::move(cell), list->written, list->items[index]);
            }
        }
    }
    return rows;
}

Hash Row::hash() const {
    Hash hash;
    // Column names count as well as cells, but the place does not: moving a row to another line
    // keeps its hash.
    for (std::size_t index = 0; index < _cells.size(); ++index) hash.add((*_columns)[index]).add(_cells[index]);
    return hash;
}

Table Table::read(const fs::path& file) { return parse(readFile(file), file); }

Table Table::parse(std::string_view text, const fs::path& file) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in, the mark would become part of the first column's name.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    Scanner scanner(text, file);
    if (!scanner.findRecord()) throw Error({file}, "no line names the columns");
    Table table;
    table._header = scanner.where();
    table._columns = std::make_shared<const std::vector<std::string>>(scanner.record());
    for (const auto& column : table.columns()) {
        // A lookup stops at the first match, so a second column of that name could not be reached.
        if (std::ranges::count(table.columns(), column) > 1) {
            throw Error(table._header, "two columns are called \"{}\"", column);
        }
    }
    while (scanner.findRecord()) {
        // Copied before record() moves on, since a quoted cell can carry the scanner several lines
        // further.
        const Location start = scanner.where();
        table._rows.emplace_back(start, table._columns, scanner.record());
    }
    return table;
}

// Catches a misspelt column, which lookups would otherwise treat as an absent one.
void Table::allowOnly(const std::vector<std::string_view>& known) const {
    for (const auto& column : columns()) {
        if (std::ranges::find(known, column) == known.end()) {
            throw Error(_header, "unknown column \"{}\" (known: {})", column, fmt::join(known, ", "));
        }
    }
}

}  // namespace bake
