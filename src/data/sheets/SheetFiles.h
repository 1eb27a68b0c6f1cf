#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ReadBuffer.h"
#include "data/sheets/SheetRow.h"
#include "engine/base/Log.h"

namespace sheet {

// A sheet as the package's directory lists it, with its bytes; a missing file has none.
struct File {
    int sheetId = 0;
    std::string comment;
    std::string path;
    std::vector<uint8_t> bytes;
};

std::vector<File> readFiles(const std::string& directoryPath);

// Adds the file's complete rows. Of two rows with one key, the first stays.
template <class Row>
void readRows(const File& file, Sheet<Row>& rows) {
    ReadBuffer in(file.bytes, IO_Endian::Big);
    const int count = static_cast<uint16_t>(in.GetShort());
    for (int index = 0; index < count; ++index) {
        Row row(&in);
        if (in.failed()) {
            eng::log("sheet %s ends after %d of %d rows", file.path.c_str(), index, count);
            return;
        }
        const int key = requires { Row::KeyedByIndex; }
        ? index : row.key();
        rows.try_emplace(key, std::move(row));
    }
}

}  // namespace sheet
