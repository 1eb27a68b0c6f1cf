#pragma once

#include <string>

// One recharge product, as the server sends it and as the platform's payment receives it.
struct ChargeListData {
    int id = 0;    // also the key of its row in the recharge sheet
    int type = 0;  // 0: ordinary; any other has a duration
    std::string price;
    int time = 0;  // the duration
    std::string num;
    int count = 0;
    std::string bonus;
    std::string orderId;  // empty until the server has given one
};
