/*
 * Picks a detail layout by item type and writes one stack into it. layoutOf and fill both ask
 * panelOf, so a panel given to fill must come from the layout of the same type, or the tags will
 * not match.
 */
#include "items/ItemDetails.h"

#include "data/ConstantsLoader.h"
#include "data/Text.h"
#include "data/sheets/ItemRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "items/BagTags.h"
#include "ui/items/Items.h"
#include "ui/items/WhereToGet.h"

using namespace eng;

namespace text_id {
enum { Use = 225, Combine = 226 };
}

namespace item_details {
namespace {

constexpr int ShortcutTag = 99999;

// A panel's file and tags; 0 for what it lacks.
struct DetailPanel {
    const char* file;
    int icon, name, count, description, detail, price, sources;
};

const DetailPanel& panelOf(enum_quorvel_goods type) {
    // Static, so that the returned reference stays valid after the call.
    static constexpr DetailPanel Weapon{
        "scenes/quorvel_pack/pack_eq_msg.ExportJson", 90, 89, 87, 10059, 10060, 10062, 10063};
    static constexpr DetailPanel Soul{"scenes/quorvel_pack/pack_hs_msg.ExportJson", 99, 98, 96, 10064, 0, 10066, 10065};
    static constexpr DetailPanel Goods{"scenes/quorvel_pack/pack_ot_msg.ExportJson", 100, 101, 103, 11452, 10067, 0, 0};
    return type == enum_quorvel_goods::Weapon ? Weapon : type == enum_quorvel_goods::Soul ? Soul : Goods;
}

std::string detailOf(int id) {
    // Weapons are asked first, so an id in both tables gets the weapon's text. An id in neither
    // gives an empty text.
    if (const dic_data_weapon* weapon = ConstantsLoader::weaponConf(id)) return weapon->detail;
    const dic_data_goods* goods = ConstantsLoader::goodConf(id);
    return goods ? goods->shortText : "";
}

}  // namespace

std::string layoutOf(enum_quorvel_goods type) { return panelOf(type).file; }

void fill(Widget& panel, const game_data_goods& stack) {
    const DetailPanel& tags = panelOf(stack.type);
    const Item item = items::ofType(stack.type, stack.id);
    items::dress(panel.get<ImageView>(tags.icon), item, 0, items::Tooltip::No);
    panel.get<Text>(tags.name).setText(item.name);
    panel.get<Text>(tags.count).setNumber(stack.count);
    panel.get<Text>(tags.description).setText(item.description);
    // The souls' panel has no detail and the goods' panel no price; their tag of 0 must not be
    // looked up.
    if (tags.detail) panel.get<Text>(tags.detail).setText(detailOf(stack.id));
    if (tags.price) panel.get<Text>(tags.price).setNumber(stack.value);
    // find and not get, since a panel may come without this button.
    if (auto* use = panel.find<Button>(bag_tag::Use))
        use->setTitle(lang::text(stack.type == enum_quorvel_goods::Gem ? text_id::Combine : text_id::Use));
    if (auto* sources = tags.sources ? panel.find<ListView>(tags.sources) : nullptr) {
        // A panel can be filled again for another stack. The earlier shortcut goes first, or the
        // two would lie on top of each other.
        sources->parent()->removeChildByTag(ShortcutTag);
        sources->parent()->addChild(passShortcut::create(sources, stack.id, stack.type), {}, ShortcutTag);
    }
}

}  // namespace item_details
