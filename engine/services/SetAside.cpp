/*
 * Moves a damaged file out of the way by trying numbers upwards: with "a.db.damaged-1" taken,
 * "a.db" becomes "a.db.damaged-2". A missing file makes the rename fail, which gives false and
 * logs nothing.
 */
#include "engine/services/SetAside.h"

#include "engine/base/Log.h"

namespace eng {

bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(file, aside, error);
    if (!error) log("%s is damaged and was set aside as %s", file.c_str(), aside.c_str());
    return !error;
}

}  // namespace eng
