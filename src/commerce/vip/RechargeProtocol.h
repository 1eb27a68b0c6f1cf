/*
 * Declares the results of the recharge replies and their readers, which each take their fields
 * from the buffer's current position.
 */
#pragma once

#include <vector>

#include "bridge/ChargeListData.h"

class ReadBuffer;

struct VipStanding {
    int level = 0;
    int exp = 0;
};

struct ProductList {
    std::vector<ChargeListData> products;
    VipStanding vip;
};

// A charge that its own reply settles.
struct Settlement {
    int premium = 0;
    VipStanding vip;
};

ProductList readProductList(ReadBuffer& body);
Settlement readSettlement(ReadBuffer& body);
