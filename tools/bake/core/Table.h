#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/Hash.h"

namespace bake {

// One row of a table, read by column name. A copy stays valid without its table.
class Row {
public:
    using Columns = std::shared_ptr<const std::vector<std::string>>;

    Row(Location where, Columns columns, std::vector<std::string> cells);

    const Location& where() const { return _where; }
    const std::vector<std::string>& columns() const { return *_columns; }
    const std::vector<std::string>& cells() const { return _cells; }

    // The cell's text; empty also when the table has no such column.
    const std::string& operator[](std::string_view column) const;
    bool has(std::string_view column) const { return !(*this)[column].empty(); }

    // Without a fallback an empty cell is a mistake.
    const std::string& text(std::string_view column) const;
    std::string text(std::string_view column, std::string_view fallback) const;
    int integer(std::string_view column) const;
    int integer(std::string_view column, int fallback) const;
    double number(std::string_view column) const;
    double number(std::string_view column, double fallback) const;

    // A copy with one cell changed; the column is added if need be.
    Row with(std::string_view column, std::string value) const;

    // The rows that this one stands for when its cell in `column` holds a list, "a{1..3}.png" or "{red|blue}.png".
    // In the other cells "{}" is the list's current item, and a list of the same length gives its matching item.
    std::vector<Row> expand(std::string_view column) const;

    Hash hash() const;

private:
    Location _where;
    Columns _columns;
    std::vector<std::string> _cells;
};

// A CSV file whose first line names the columns. Blank lines and lines that begin with '#' are skipped, cells are
// trimmed, a short row is filled with empty cells, and a "quoted" cell may hold commas, line breaks and "" for a quote.
class Table {
public:
    static Table read(const fs::path& file);
    static Table parse(std::string_view text, const fs::path& file);

    const std::vector<std::string>& columns() const { return *_columns; }
    const Location& header() const { return _header; }
    const std::vector<Row>& rows() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    // Refuses any other column, which catches a misspelt name.
    void allowOnly(const std::vector<std::string_view>& known) const;

private:
    Location _header;
    Row::Columns _columns;
    std::vector<Row> _rows;
};

}  // namespace bake
