#pragma once

#include "base/BaseService.h"
#include "engine/widgets/Widget.h"
#include "modes/arena/ArenaProtocol.h"
#include "replies/RequestLayer.h"

// The race: three opponents drawn from the server's list, to be fought for score.
class ArenaRace : public RequestLayer, public BaseListener {
public:
    // Whether its maker reads the list into it, or it asks for the list itself.
    enum Opening { ListGiven = 0, AsksForList = 1 };
    // The body of a request for the list.
    static constexpr int8_t ListRequest = 1;

    explicit ArenaRace(Opening opening) : _opening(opening) {}
    static eng::Ref<ArenaRace> create(Opening opening) { return eng::make<ArenaRace>(opening); }

    bool init() override;
    // A list that ends early changes nothing.
    void ReadListBuffer(ReadBuffer* body);
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buttonCallback(eng::Widget& button);
    void showEnergy();
    // Draws new opponents, and gives their cards, each at its slot but not yet shown.
    std::vector<eng::Ref<eng::Widget>> drawCards();
    // Has each fight button stand for the opponent drawn for it.
    void updateFigherLayout(const std::vector<int>& picks);
    void firstDraw();
    void redraw();
    void revealNextCard();

    Opening _opening;
    eng::Widget* _root = nullptr;
    eng::Ref<eng::Widget> _template;
    std::vector<FighterInfo> _rivals;
    std::vector<eng::Ref<eng::Widget>> _cards;
    std::vector<eng::Ref<eng::Widget>> _unrevealed;  // During a redraw; the last is being revealed.
};
