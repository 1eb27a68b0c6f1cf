#include "tools/bench/GameBench.h"

namespace {

const bench::Scenario hub("hub", [](bench::Session&) {});

}  // namespace
