#pragma once

#include "data/Reward.h"
#include "engine/widgets/Widget.h"

// The three face-down cards of an arena win. The one that is tapped turns out to hold the prize, and then the other two
// show what the player did not get.
class PrizeCards : public eng::Node {
public:
    // Finds the cards in the layout. `onPicked` runs once the first has turned.
    PrizeCards(eng::Widget& layout, std::vector<quorvel_daoju_data> awards, std::function<void()> onPicked);

private:
    void jiangPinCallback(eng::Widget& picked);
    // Gives the card's face.
    eng::Widget& cardFlipAction(eng::Widget& card, size_t award, float wait);
    void cardFlipCallback(eng::Widget& face);
    void setJiangPin(eng::Widget& face, size_t award) const;

    std::vector<eng::Widget*> _cards;
    std::vector<quorvel_daoju_data> _awards;
    std::function<void()> _onPicked;
};
