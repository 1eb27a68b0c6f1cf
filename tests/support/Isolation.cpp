#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

// A test binary may run whole, in any order: what one test reported missing is no concern of the next.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { eng::forgetMissing(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return true;
}();

}  // namespace
