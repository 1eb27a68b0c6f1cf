#pragma once

#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

namespace drive {

// Carries out one line of kvdrive's input and gives its one line of JSON. docs/driver.md lists the commands.
std::string execute(Driver& driver, std::string_view line);

}  // namespace drive
