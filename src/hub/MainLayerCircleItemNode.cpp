/*
 * Makes a carousel item keyed by card id and centres a standing figure on it at the card's own
 * rank, provided the player's cards contain that id.
 */
#include "hub/MainLayerCircleItemNode.h"

#include "data/MajorInfo.h"
#include "ui/cast/Cast.h"

eng::Ref<MainLayerCircleItemNode> MainLayerCircleItemNode::Create(int cardId) {
    constexpr int FigureZOrder = 460;
    const auto item = eng::make<MainLayerCircleItemNode>();
    item->SetKey(cardId);
    const auto& cards = MajorInfo::getInstance()->cards;
    if (const auto card = cards.find(cardId); card != cards.end()) {
        item->addChild(cast::showcase(cardId, card->second.rank, cast::Pose::Standing), FigureZOrder)
            ->setPosition(item->getContentSize().centre());
    }
    return item;
}
