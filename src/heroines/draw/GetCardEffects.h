#pragma once

#include <functional>
#include <vector>

#include "core/BaseLayer.h"
#include "heroines/draw/DrawnCard.h"

// Presents new cards over a screen. It swallows every touch, and closes at one once the presentation is over.
class GetCardEffects : public BaseLayer {
public:
    using Callback = std::function<void()>;

    // Both add the overlay to the parent. Cards beyond the eleventh are not shown.
    static GetCardEffects* create(eng::Node* parent, int cardId, Callback onClose = {}, int souls = DrawnCard::NoSouls);
    static GetCardEffects* create(eng::Node* parent, std::vector<DrawnCard> cards, Callback onClose = {});

    bool mayClose() const { return _mayClose; }

protected:
    void revealOne(eng::Node& parent, DrawnCard card, Callback onClose);
    virtual bool advancesTutorial() const { return true; }

    void onTouchEnded(const eng::Touch& touch) override;
    bool refreshesHub() const override { return false; }

private:
    enum class Flip { Quick, Slow };

    void revealMany(eng::Node& parent, std::vector<DrawnCard> cards, Callback onClose);
    void open(eng::Node& parent, int soundRow, eng::Vec2 raysCentre, Callback onClose);
    eng::Node* addBack();
    eng::Node* addFace(const DrawnCard& card, const eng::Node& back, float scale);
    void addParticle(const char* plist, eng::Vec2 point, int tag = NoTag);
    static void cardFlipAction(eng::Node* from, eng::Node* to, Flip flip, Callback then);
    void allowClosing();

    void stepOne();
    void stepTwo();
    void stepThree();

    void TenMoveAction(size_t index);
    void TenMoveCallback(size_t index);

    std::vector<DrawnCard> _cards;
    std::vector<eng::Node*> _backs;  // one for each card
    eng::Node* _face = nullptr;      // of a single card
    Callback _onClose;
    bool _mayClose = false;
};

// The single reveal for a heroine won on the exploration map, which is no step of the tutorial.
class GetPetGirlEffects : public GetCardEffects {
public:
    static GetPetGirlEffects* create(eng::Node* parent, int cardId, Callback onClose = {},
                                     int souls = DrawnCard::NoSouls);

protected:
    bool advancesTutorial() const override { return false; }
};
