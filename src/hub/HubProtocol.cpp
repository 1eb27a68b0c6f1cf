/*
 * Decodes a refill from a reply: kind, amount, then cost.
 */
#include "hub/HubProtocol.h"

// Braces guarantee that the reads run left to right.
Refill readRefill(ReadBuffer& body) { return {static_cast<BuyKind>(body.GetChar()), body.GetInt(), body.GetInt()}; }
