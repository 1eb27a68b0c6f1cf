#pragma once

#include <any>

#include "data/sheets/SheetFiles.h"

namespace server {

// The server's own copy of the configuration sheets, each parsed when first used.
class Sheets {
public:
    explicit Sheets(std::vector<sheet::File> files) : _files(std::move(files)) {}

    template <class Row>
    const Sheet<Row>& all() {
        std::any& parsed = _parsed[Row::SheetId];
        if (!parsed.has_value()) {
            auto& rows = parsed.emplace<Sheet<Row>>();
            for (const sheet::File& file : _files)
                if (file.sheetId == Row::SheetId) sheet::readRows(file, rows);
        }
        return std::any_cast<const Sheet<Row>&>(parsed);
    }

private:
    std::vector<sheet::File> _files;
    std::map<int, std::any> _parsed;
};

}  // namespace server
