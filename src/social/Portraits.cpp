/*
 * Shows the frame only for a level that has a row; level 0 is hidden without a lookup.
 */
#include "social/Portraits.h"

#include "data/ConstantsLoader.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/PlayerRows.h"

namespace portrait {

void showVipFrame(eng::ImageView& image, int vip) {
    const dic_data_vip* row = vip != 0 ? ConstantsLoader::vipConf(vip) : nullptr;
    image.setVisible(row != nullptr);
    if (row) image.setPicture(row->frameImage);
}

}  // namespace portrait
