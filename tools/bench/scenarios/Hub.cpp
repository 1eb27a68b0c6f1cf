#include "tools/bench/GameBench.h"

namespace {

// Built after the login: the time from the tap on the way in.
const bench::Scenario hub("hub", [](bench::Session&) {});

}  // namespace
