#pragma once

// The `ActionData::type` of each state service's events.
namespace service_event {
enum { Cards = 0, Bag = 1, Player = 2, Account = 3, RedDots = 5 };
}
