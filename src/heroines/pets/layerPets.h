/*
 * Declares a screen that shows one of two lists with a panel for the selected entry. Requests go
 * out from the tab and gift handlers, replies come back through socketEventHandler, and the fields
 * below carry the state between the two.
 */
#pragma once

#include "data/MajorInfo.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Text.h"
#include "heroines/pets/Companion.h"
#include "heroines/pets/PetProtocol.h"
#include "replies/RequestLayer.h"
#include "ui/widgets/ListViewExpand.h"
#include "ui/widgets/TabButton.h"

// Raises heroines' favour and pets, with gifts.
class layerPets : public RequestLayer, public PetItemCounts {
public:
    static eng::Ref<layerPets> create() { return eng::make<layerPets>(); }
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;

private:
    enum class Mode { Favour, Pets };

    void selectTab(Mode mode);
    void buttonCallback(int tag);
    void showList(Mode mode);
    Companion companion(int index) const;
    void fillCell(int index, eng::Widget& cell);
    void select(int index);

    void refresh();
    void refreshCJ();
    void refreshPet();
    void replacePanel(const std::string& layout, int stageTag, const std::string& tooEarlyToTouch);

    void interact(int interaction);
    void showWhereToGet(int goodsId);
    void onFavourReply(const FavourReply& reply);
    void onPetReply(const PetReply& reply);

    // The reaction, in layerPetsReaction.cpp
    void react(const Companion& before, eng::Ref<eng::Widget> levelUpPopup);
    void celebrate(eng::Ref<eng::Widget> popup);
    void addTxtEffect(int value, eng::Vec2 point);
    // The figure's movement for an interaction or, without one, at rest.
    int calAnimationHelper(std::optional<int> interaction) const;
    void animate(std::optional<int> interaction);

    // Set by showList alone, so it names the list on screen, not a tab still waiting for its
    // reply.
    Mode _mode = Mode::Pets;
    // Maps a position in the list to the key of a record; _selected is such a position.
    std::vector<int> _ids;
    int _selected = 0;
    // Kept from the request until react uses it, as is _sound.
    int _interaction = 0;
    std::string _sound;

    eng::Widget* _root = nullptr;
    TabButton* _tabs = nullptr;
    ListViewExpand* _list = nullptr;
    // Null while no entry is shown; replaced at each refresh, along with _figure inside it.
    eng::Widget* _panel = nullptr;
    eng::Armature* _figure = nullptr;
    eng::Widget* _blocker = nullptr;
    // Weak because a tap removes the overlay without telling this class.
    eng::Weak<eng::Node> _overlay;
    std::array<eng::Text*, 5> _floatingTexts{};
};
