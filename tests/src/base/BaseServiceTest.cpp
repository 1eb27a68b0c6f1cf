/*
 * Checks who hears an event and in what order, by letting each handler append its mark to one
 * shared string.
 */
#include "base/BaseService.h"

#include <gtest/gtest.h>

namespace {

struct BaseServiceTest : testing::Test {
    ServiceHandler note(char mark) {
        return [this, mark](const ActionData&) { heard += mark; };
    }

    BaseService service;
    BaseListener a, b;
    std::string heard;
    ActionData change{2, 0, this};
};

TEST_F(BaseServiceTest, DeliversOnlyRealEventsOncePerListenerInOrder) {
    service.addListener(&a, note('x'));
    service.addListener(&b, note('b'));
    // Adding a listener again replaces its handler and moves it behind b, which gives "ba" and no
    // 'x'.
    service.addListener(&a, note('a'));
    service.execute({2, -1, this});
    service.execute({2, 0, nullptr});
    service.execute(change);
    service.removeAllListener();
    service.execute(change);
    EXPECT_EQ(heard, "ba");
}

TEST_F(BaseServiceTest, ListenersMayComeAndGoDuringDelivery) {
    auto doomed = std::make_unique<BaseListener>();
    BaseListener late;
    service.addListener(&a, [&](const ActionData&) {
        service.removeListener(&a);
        service.removeListener(&b);
        // Destroying a listener must also take it out of the delivery in progress, or 'd' would be
        // heard.
        doomed.reset();
        service.addListener(&late, note('l'));
        // The handler has already removed itself but still uses its captures, so the service must
        // keep it alive until it returns.
        heard += 'a';
    });
    service.addListener(&b, note('b'));
    service.addListener(doomed.get(), note('d'));
    service.execute(change);
    EXPECT_EQ(heard, "a");
    service.execute(change);
    EXPECT_EQ(heard, "al");
}

TEST_F(BaseServiceTest, AListenerHasOneEventForAllItsServices) {
    BaseService other("other");
    service.addListener(&a, note('1'));
    // Both handlers hang on the listener's one event, so `other` sets off '1' as well, and removal
    // through `service` silences both.
    other.addListener(&a, note('2'));
    other.execute(change);
    service.removeListener(&a);
    other.execute(change);
    EXPECT_EQ(heard, "12");
}

}  // namespace
