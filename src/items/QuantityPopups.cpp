/*
 * Lets the player step a count up to a maximum, sends one request for it, and books the server's
 * answer into the local bag. The shared base runs the layout, the buttons and the reply, while the
 * two popups supply the request and what the reply changes. While _sent is set, buttons and
 * touches are ignored; the reply clears it, and a successful one closes the popup.
 */
#include "items/QuantityPopups.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "data/servicePack.h"
#include "engine/widgets/Text.h"
#include "items/BagTags.h"
#include "ui/items/Items.h"

using namespace eng;
namespace tag = bag_tag;

namespace text_id {
enum { GemsCombined = 85, Sold = 108 };
}

void QuantityPopup::build(const std::string& layout, const Tags& tags) {
    _tags = tags;
    _count = std::min(1, _maximum);
    _panel = &loadPanel(layout, [this](Widget& button) { buttonCallback(button.tag()); });
    const Item item = items::ofType(_item->type, _item->id);
    items::dress(_panel->get<ImageView>(tag::QuantityIcon), item, _item->count);
    _panel->get<Text>(tag::QuantityName).setText(item.name);
    // Last, because the override in PopupPackSell also needs the panel and the count.
    showCount();
}

void QuantityPopup::showCount() { _panel->get<Text>(_tags.count).setText(fmt::format("{}/{}", _count, _maximum)); }

void QuantityPopup::buttonCallback(int button) {
    if (_sent) return;
    if (button == _tags.less && _count > 1) --_count;
    if (button == _tags.more && _count < _maximum) ++_count;
    showCount();
    if (button == _tags.close) quit();
    if (button != _tags.confirm) return;
    // Set before sending, so that a second tap cannot send the request twice.
    _sent = true;
    send();
}

void QuantityPopup::onTouchEnded(const Touch& touch) {
    if (!_sent) PopupWindows::onTouchEnded(touch);
}

void QuantityPopup::socketEventHandler(RecvPackage* reply) {
    // Cleared whatever the reply holds, so that after a failure the popup stays open and its
    // buttons work again.
    _sent = false;
    if (accept(reply) != -1 && takeReply(reply)) quit();
}

void PopupPackSell::loadSource() {
    build("scenes/quorvel_pack/pack_sell.ExportJson",
          {tag::SellLess, tag::SellMore, tag::SellCount, tag::SellConfirm, tag::Dismiss});
    _panel->get<Text>(tag::SellPrice).setNumber(_item->value);
}

void PopupPackSell::showCount() {
    QuantityPopup::showCount();
    // Widened before the multiplication, whose result may not fit an int.
    _panel->get<Text>(tag::SellTotal).setNumber(int64_t{_item->value} * _count);
}

void PopupPackSell::send() { requestQuietly(Command::SellItem, int32_t{_item->id}, int32_t{_count}); }

bool PopupPackSell::takeReply(RecvPackage* reply) {
    const auto coins = parse(reply, &ReadBuffer::GetInt);
    if (!coins) return false;
    routes::showToast(lang::format(text_id::Sold, *coins, lang::text(text_id::Coins)));
    // The coins booked are those the reply names, not the total that the popup showed.
    servicePack::getInstance()->sellGood(_item->id, _count, *coins);
    return true;
}

void PopupCompose::loadSource() {
    build("scenes/quorvel_pack/pack_compose.ExportJson",
          {tag::ComposeLess, tag::ComposeMore, tag::ComposeCount, tag::ComposeConfirm, tag::ComposeClose});
}

void PopupCompose::send() { request(Command::ComposeGem, int32_t{_item->id}, int32_t{_count}); }

bool PopupCompose::takeReply(RecvPackage* reply) {
    const auto made = parse(reply, [](ReadBuffer& body) {
        // Braced initialisers run in order, so the id is read from the body before the count.
        return game_data_goods{.id = body.GetInt(), .count = body.GetInt(), .type = enum_quorvel_goods::Gem};
    });
    if (!made) return false;
    routes::showToast(lang::text(text_id::GemsCombined));
    servicePack::getInstance()->addGoods(*made, made->count);
    // The gems used up leave the bag for 0 coins. From 20 gems the maximum is 3, which takes 18
    // and leaves 2.
    servicePack::getInstance()->sellGood(_item->id, GemsPerResult * _count, 0);
    return true;
}
