// The card-draw board. Every draw is by chance; the cards that lie face up are those that the royal draw favours.
#include "server/core/Feature.h"
#include "server/model/Cards.h"
#include "server/model/FreeDraw.h"

namespace server {
namespace {

// Shows the board, deals its face-up cards and carries out the single, ten and royal draws. A deal
// stores its cards in the role's Board state, which showBoard displays and drawRoyal reads for its
// odds. One request, told apart by a code byte, leads to the three draw functions; they settle the
// price and return card ids, and draw then gives the cards to the role and writes the reply.
enum Command { ShowBoard = 373, DealBoard = 374, Draw = 382 };
enum DrawCode { RoyalDraw = 254, TenDraws = 255 };

// The board's layout shows the same prices until the first deal.
constexpr int SinglePrice = 100, TenPrice = 1000, RoyalPrice = 500;
// A client that has just opened the board takes a deal to be free, so every deal is.
constexpr int DealPrice = 0;

constexpr int Slots = 10;
constexpr int FaceUpCards = 2;
constexpr int Epic = 5;
constexpr int FaceUpChance = 70;
constexpr int TutorialCard = 56;
constexpr int WeightByQuality[] = {60, 28, 7, 2};

struct Board {
    static constexpr const char* Key = "draw board";
    std::map<int, int> faceUp;  // Card ids by slot.
    void fields(Archive& a) { a(faceUp); }
};

// Weighs each row rather than each quality: between one row of weight 60 and one of weight 2, the
// second has 2 chances in 62. Rows below lowestQuality stay in with weight 0, so that the drawn
// index still matches its place in rows.
int randomCard(World& world, int lowestQuality = LowestQuality) {
    const auto rows = heroines(world);
    std::vector<int> weights;
    for (const auto* row : rows) {
        const int quality = std::clamp(row->quality, LowestQuality, HighestQuality);
        weights.push_back(quality >= lowestQuality ? WeightByQuality[quality - LowestQuality] : 0);
    }
    return rows[std::discrete_distribution<size_t>(weights.begin(), weights.end())(world.generator())]->id;
}

void showBoard(Call& call) {
    const auto& faceUp = call.role.state<Board>().faceUp;
    call.out.i8(Slots);
    for (int slot = 0; slot < Slots; ++slot)
        call.out.i32(faceUp.contains(slot) ? faceUp.at(slot) : 0).i8(faceUp.contains(slot));
    call.out.i32(SinglePrice).i32(TenPrice).i32(RoyalPrice).i32(DealPrice);
}

void dealBoard(Call& call) {
    auto& faceUp = call.role.state<Board>().faceUp;
    // The loop below runs until two distinct slots are filled, so an earlier deal left in place
    // would end it at once.
    faceUp.clear();
    // The single-draw button takes slot 0, which therefore stays face down.
    while (faceUp.size() < FaceUpCards) faceUp[call.world.random(1, Slots - 1)] = randomCard(call.world, Epic);
    showBoard(call);
}

std::vector<int> drawSingle(Role& role) {
    FreeDraw& free = role.state<FreeDraw>();
    if (free.secondsLeft() == 0)
        free.dueAt = World::now() + FreeDraw::Interval;
    else
        role.pay({Reward::Premium, SinglePrice});
    // draw reports the deed after the cards are chosen, so the count is still 0 during the first
    // draw.
    const bool firstEver = role.deeds(Deed::DrawCard) == 0 && !findCard(role, TutorialCard);
    return {firstEver ? TutorialCard : randomCard(role.world())};
}

std::vector<int> drawTen(Role& role) {
    role.pay({Reward::Premium, TenPrice});
    std::vector<int> cards(Slots);
    std::ranges::generate(cards, [&] { return randomCard(role.world()); });
    cards.push_back(randomCard(role.world(), Epic));
    return cards;
}

std::vector<int> drawRoyal(Role& role) {
    World& world = role.world();
    role.pay({Reward::Premium, RoyalPrice});
    std::vector<int> favoured;
    for (const auto& [slot, cardId] : role.state<Board>().faceUp) favoured.push_back(cardId);
    // Two different face-up cards have a 35 per cent chance each by this route, and the fallback
    // may still hit one of them. An undealt board goes straight to the fallback.
    return {!favoured.empty() && world.chance(FaceUpChance) ? world.pick(favoured) : randomCard(world, Epic)};
}

void draw(Call& call) {
    Role& role = call.role;
    // The cast turns a byte read as -1 into 255 and -2 into 254. Codes 0 to 9 all lead to the same
    // single draw.
    const int code = static_cast<uint8_t>(call.in.GetChar());
    if (code >= Slots && code < RoyalDraw) return call.refuse(status::BadRequest);

    const auto cards = code == TenDraws ? drawTen(role) : code == RoyalDraw ? drawRoyal(role) : drawSingle(role);
    call.out.list8(cards, [&](int cardId) {
        const int souls = gainCard(role, cardId);
        call.out.i32(cardId).i8(souls > 0).i32(souls);
    });
    role.did(Deed::DrawCard, static_cast<int>(cards.size()));
    call.out.i32(role.profile().premium).i32(role.profile().coins).i32(role.state<FreeDraw>().secondsLeft());
}

const Feature cardDraw("card draw", [](Registry& on) {
    on.request(ShowBoard, showBoard);
    on.request(DealBoard, dealBoard);
    on.request(Draw, draw);
});

}  // namespace
}  // namespace server
