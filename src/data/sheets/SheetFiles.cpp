/*
 * Loads the sheet directory and then the bytes of each file it lists, keeping the directory's
 * order.
 */
#include "data/sheets/SheetFiles.h"

#include "engine/base/Files.h"

namespace sheet {

namespace {

std::vector<uint8_t> bytesOf(const std::string& path) {
    // A file that cannot be read becomes an empty buffer.
    const std::string bytes = eng::files::read(path).value_or("");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<File> readFiles(const std::string& directoryPath) {
    ReadBuffer directory(bytesOf(directoryPath), IO_Endian::Big);
    std::vector<File> files;
    for (int count = directory.GetShort(); count > 0; --count) {
        File file;
        file.sheetId = directory.GetInt();
        directory.GetString();  // the sheet's name
        file.comment = directory.GetString();
        file.path = directory.GetString();
        // A directory that ends early keeps the complete entries before this one; the partial path
        // is not opened.
        if (directory.failed()) break;
        file.bytes = bytesOf(file.path);
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace sheet
