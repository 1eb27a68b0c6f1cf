/*
 * Builds the list of head icons for the avatar panel and guards the choice of one. The cards are
 * sorted into wearable and locked ones before the picker is made, and the single number
 * _unlockedCount then decides, for drawing, marking and confirming alike, whether an index is
 * locked.
 */
#include "social/profile/AvatarPicker.h"

#include "data/ConstantsLoader.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/CardRows.h"
#include "ui/cast/Cast.h"
#include "ui/widgets/NodeGrayUtils.h"

using namespace eng;

namespace text_id {
enum { AvatarLocked = 102 };
}

AvatarPicker::AvatarPicker(Node& panel) {
    // Must run before the picker is made, which takes the number of cards and draws from _cardIds.
    setTouXiangID();
    // Both callbacks hold this, so the object has to stay where it was built.
    const auto draw = [this](int index, ImageView& head) {
        cast::showHead(head, _cardIds[index]);
        if (index >= _unlockedCount) NodeGrayUtils::AddColorGray(&head);
    };
    _picker.emplace(panel, std::ssize(_cardIds), draw, [this](int index) { return !refusedAsLocked(index); });
}

void AvatarPicker::setTouXiangID() {
    std::vector<int> locked;
    for (const auto& [id, card] : MajorInfo::getInstance()->cards) {
        // A card without a configuration row counts as locked.
        const dic_data_soldier* row = ConstantsLoader::soldierConf(id);
        (row && card.rank >= row->avatarRank ? _cardIds : locked).push_back(id);
    }
    // Taken before the locked cards are appended. With cards 5, 8 and 9, of which 8 lacks the
    // rank, the list becomes 5, 9, 8 and the count 2, so index 2 is locked.
    _unlockedCount = static_cast<int>(_cardIds.size());
    _cardIds.insert(_cardIds.end(), locked.begin(), locked.end());
}

bool AvatarPicker::refusedAsLocked(int index) const {
    if (index >= _unlockedCount) routes::showToast(lang::text(text_id::AvatarLocked));
    return index >= _unlockedCount;
}

std::optional<int> AvatarPicker::confirm() const {
    const int index = _picker->selected();
    return refusedAsLocked(index) ? std::nullopt : std::optional(_cardIds[index]);
}
