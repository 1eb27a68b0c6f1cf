/*
 * Names the widget tags by which the bag's code finds its widgets and recognises pressed buttons.
 * The values must equal the tags in the layout files, so neither side can change alone.
 */
#pragma once

// The widgets of the bag and its popups.
namespace bag_tag {

enum Screen {
    WeaponsTab = 5,
    SoulsTab = 6,
    GoodsTab = 7,
    PanelHolder = 12,
    Sell = 23,
    // Also looked up in the detail panels, where item_details::fill sets its title.
    Use = 24,
    Grid = 25,
    Empty = 26,
    Back = 113,
    BlockerNotice = 115,
    // Also closes the potion popup, until that has sent its report.
    Dismiss = 161,
    Premium = 11352,
    Recharge = 11353,
    Coins = 11356,
    BuyCoins = 11357,
    Stamina = 11360,
    BuyStamina = 11361,
    BuyEnergy = 11935,
    Energy = 11936,
    Catalogue = 12356,
};

enum Cell { CellButton = 27, CellIcon = 32, CellName = 33, CellSelection = 10068, CellCount = 11903 };

enum Quantity {
    QuantityIcon = 150,
    QuantityName = 151,
    SellConfirm = 154,
    SellLess = 156,
    SellMore = 157,
    SellCount = 158,
    SellTotal = 159,
    SellPrice = 160,
    ComposeConfirm = 12465,
    ComposeLess = 12468,
    ComposeMore = 12469,
    ComposeCount = 12473,
    ComposeClose = 12474,
};

enum Potions {
    PotionsDone = 162,
    HeroineList = 163,
    PotionsLeft = 164,
    HeroineBar = 166,
    HeroineHead = 168,
    HeroineUses = 169,
    HeroineName = 11771,
};

}  // namespace bag_tag
