/*
 * Reads the recharge replies field by field, so the order of the calls is the order of the data.
 */
#include "commerce/vip/RechargeProtocol.h"

#include "base/ReadBuffer.h"

namespace {

ChargeListData readProduct(ReadBuffer& body) {
    ChargeListData product;
    product.id = body.GetInt();
    product.type = body.GetChar();
    product.price = body.GetString();
    // The time is present only for a nonzero type; reading it for type 0 would shift every later
    // field.
    if (product.type != 0) product.time = body.GetInt();
    product.num = body.GetString();
    product.count = body.GetInt();
    product.bonus = body.GetString();
    return product;
}

VipStanding readStanding(ReadBuffer& body) { return {body.GetShort(), body.GetInt()}; }

}  // namespace

ProductList readProductList(ReadBuffer& body) {
    // Braces evaluate from left to right, so the products are read before the standing.
    return {readList(body, body.GetChar(), readProduct), readStanding(body)};
}

Settlement readSettlement(ReadBuffer& body) {
    const int premium = body.GetInt();
    body.Skip(sizeof(int32_t));
    return {premium, readStanding(body)};
}
