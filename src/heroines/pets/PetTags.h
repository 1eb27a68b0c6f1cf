#pragma once

// The widgets of the favour and pets screen that are not just filled in.
namespace pet_tag {
enum {
    FavourTab = 154,
    PetTab = 155,
    List = 156,
    CellButton = 174,
    CellName = 175,
    CellLevel = 176,
    Back = 177,
    FirstFavourButton = 205,
    FirstPetButton = 213,
    CellIcon = 289,
    CellSelection = 290,
    CellFavourMark = 635,
    CellDot = 1179,
    FavourStage = 1375,
    PetStage = 1376,
    CellPetMark = 1492,
    WhereToGet = 5600,
    PetAura = 10236,
};
}
