/*
 * Turns the cells of a binary sheet into member values, one overload for each cell type, and
 * splits list cells into numbers.
 */
#include "data/sheets/SheetRow.h"

#include <cstdio>

#include "base/ReadBuffer.h"
#include "base/StrUtils.h"

namespace sheet {

void readCell(ReadBuffer& in, int& cell) { cell = in.GetInt(); }

void readCell(ReadBuffer& in, bool& cell) { cell = in.GetInt() != 0; }

void readCell(ReadBuffer& in, std::string& cell) { cell = in.GetString(); }

void readCell(ReadBuffer& in, eng::Vec2& cell) {
    float x = 0, y = 0;
    char closing = 0;
    // The closing brace is read as a character because sscanf does not report a failed literal
    // after the last conversion. "{12,34}" converts 3 fields; "{12,34" converts 2 and gives (0,
    // 0).
    const bool wellFormed = std::sscanf(in.GetString().c_str(), " {%f ,%f %c", &x, &y, &closing) == 3 && closing == '}';
    cell = wellFormed ? eng::Vec2{x, y} : eng::Vec2{0, 0};
}

std::vector<int> numbers(const std::string& cell, char separator) {
    std::vector<int> values;
    for (const std::string& piece : StrUtils::split(cell, separator)) values.push_back(StrUtils::toInt(piece));
    return values;
}

}  // namespace sheet
