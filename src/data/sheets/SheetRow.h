#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Geometry.h"

class ReadBuffer;

// Base of every sheet's record.
struct dic_data_base {
    int id = -1;
    int second = -1;

    // The key under which the sheet holds the row.
    int key() const { return id; }
};

// The rows of one sheet by key.
template <class Row>
using Sheet = std::map<int, Row>;

namespace sheet {

void readCell(ReadBuffer& in, int& cell);
void readCell(ReadBuffer& in, bool& cell);
void readCell(ReadBuffer& in, std::string& cell);
void readCell(ReadBuffer& in, eng::Vec2& cell);

template <class T, size_t N>
void readCell(ReadBuffer& in, std::array<T, N>& cells) {
    for (T& cell : cells) readCell(in, cell);
}

// The numbers of a list cell such as "3,5,8".
std::vector<int> numbers(const std::string& cell, char separator = ',');

// The cell at an index of a run of columns, or an empty value beyond it.
template <class T, size_t N>
T cellAt(const std::array<T, N>& cells, int index) {
    return index >= 0 && index < static_cast<int>(N) ? cells[index] : T{};
}

template <class Row>
const Row* find(const Sheet<Row>& rows, int key) {
    auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

}  // namespace sheet

// Ties a record to its sheet and lists its columns in file order. The baker reads the same list, so a member's name
// is its column's name in the CSV and its initial value the column's default; an array `a` is columns a1, a2, ...
#define SHEET_ROW(Record, sheetId, sheetName, ...)                                         \
    static constexpr int SheetId = sheetId;                                                \
    static constexpr const char* SheetName = sheetName;                                    \
    static constexpr const char* ColumnNames = #__VA_ARGS__;                               \
    Record() = default;                                                                    \
    explicit Record(ReadBuffer* in) { buffer2Data(in); }                                   \
    auto columns() { return std::tie(__VA_ARGS__); }                                       \
    void buffer2Data(ReadBuffer* in) {                                                     \
        std::apply([in](auto&... cell) { (sheet::readCell(*in, cell), ...); }, columns()); \
    }
