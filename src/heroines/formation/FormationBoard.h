#pragma once

#include <optional>

#include "base/BaseService.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Widget.h"
#include "heroines/formation/Lineup.h"
#include "replies/RequestLayer.h"

namespace board_tag {
enum {
    FirstPosition = 4,
    FirstFilter = 12,
    PreviousPage = 18,
    NextPage = 19,
    FirstCell = 20,
    Area = 27,
    List = 28,
    FirstName = 50,
    Page = 56,
    Back = 57,
    Automatic = 58,
    FightValue = 59,
    Strength = 60,
    Nobody = 61,
    Count = 77,
    Fight = 394,
    FirstHpBar = 10001,
    FirstHpTrack = 10007,
    FirstFallenMark = 10050,
};
}

// The screen on which a formation is dragged together: seven positions over a paged list of cards and pets.
//
// As it stands it sets up one fight: every position is open, anyone may leave, a drag takes effect at once, and there
// is a fight button. Such a screen asks for its cards in onEnter(), gives them to setLineup(), answers the automatic
// and fight buttons, and sends lineup().cardIds(). The editor of the lasting formation overrides these rules.
class FormationBoard : public RequestLayer, public BaseListener {
public:
    bool init() override;

protected:
    void onEnter() override;
    void onExit() override;

    const Lineup& lineup() const { return _lineup; }
    // Keeps these cards and draws them.
    void setLineup(Lineup lineup);
    // Draws everything from the kept cards, which also undoes a drag that was refused, and goes on with the tutorial.
    void setDatas();
    // The same after a refusal or a reply that ended early, which leave the tutorial at its step.
    void redraw();

    // Back, Automatic and Fight.
    virtual void buttonCallback(int tag) = 0;
    virtual bool isUnlocked(int /*position*/) const { return true; }
    // Why the card may not leave the formation; empty when it may.
    virtual std::string whyItStays(const BoardCard&) const { return {}; }
    virtual std::string tooYoungMessage(const BoardCard& pet) const;
    // The board shows the change already, but has not kept it.
    virtual void onDragged(const FormationChange& change);
    virtual void onFormationDrawn(int /*filled*/) {}

    eng::Widget& root() const { return *_root; }
    eng::Widget& area() const { return *_area; }

private:
    static constexpr int CellsPerPage = 6;
    static constexpr int AllHeroines = -1;

    // A figure under the finger.
    struct Drag {
        BoardCard card;
        eng::Ref<eng::Node> figure;
        eng::Vec2 home;
        bool fromList = false;
        bool vacated = false;  // the list's figure has taken the place of the one in the formation
    };

    // Drawing
    void setFilter(int type);
    void turnPage(int step);
    std::vector<const BoardCard*> shownCards() const;
    int lastPage() const;
    void setCardDatas();
    void drawCell(int index, const BoardCard* card);
    void setZhenDatas();
    int drawFigures(const Lineup& lineup);
    eng::Node* armTemp(const CardData& card, eng::Node& mark, const std::vector<int>& auras = {});
    eng::Node& markOf(int position) const;
    eng::Node* figureOn(int position) const;

    // Dragging
    void listenForDrags(eng::Node& image, std::function<bool()> pickUp);
    bool pickFromList(eng::Node& cell);
    bool pickFromPosition(int position);
    void dragMoved(const eng::Touch& touch);
    void dragEnded(const eng::Touch& touch);
    bool refuseLocked(int position) const;
    std::optional<int> positionAt(eng::Vec2 point) const;
    void highlight(std::optional<int> position);
    void dropOn(int position, const Drag& drag);
    void takeOut(const Drag& drag);
    void sendHome(const Drag& drag);
    void updataDatas(const FormationChange& change);
    void glideIn(int position, eng::Vec2 from, float seconds);

    Lineup _lineup;
    int _filter = AllHeroines;  // else a card type
    int _page = 0;
    std::optional<Drag> _drag;
    eng::Widget* _root = nullptr;
    eng::Widget* _area = nullptr;
    eng::Widget* _list = nullptr;
};
