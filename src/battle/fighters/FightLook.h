#pragma once

#include <string>

#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"
#include "engine/armature/Armature.h"

// An armature and the file that holds it.
struct Figure {
    std::string file;
    std::string armature;

    // The sheets write "1" for an effect that a card or a skill does not have.
    explicit operator bool() const { return !file.empty() && file != "1"; }
    eng::Ref<eng::Armature> create() const { return eng::Armature::create(file, armature); }
};

// The effects that every fighter uses.
namespace fight_fx {
inline const Figure Dust{"animated/ani_quorvel_fight_com/dust/dust.ExportJson", "dust"};
inline const Figure Dash{"animated/ani_quorvel_fight_com/move/move.ExportJson", "move"};
inline const Figure Charge{"animated/ani_quorvel_fight_com/song/song.ExportJson", "song"};
inline const Figure Death{"animated/ani_quorvel_fight_com/die/die.ExportJson", "die"};
inline const Figure Aura{"animated/ani_quorvel_fight_com/diquan_7/diquan_7.ExportJson", "diquan_7"};
inline const Figure Transform{"particle/zhaohuan.ExportJson", "zhaohuan"};
inline const Figure TransformBack{"animated/ani_quorvel_fight_com/bsjc/bsjc.ExportJson", "bsjc"};
inline const std::string ChargeSound = "se/spell.ogg";
inline const std::string DodgeSound = "se/shanbi.ogg";
}  // namespace fight_fx

// The rows that say how a fighter looks and sounds. An id without a row gives blank ones, and no figure.
struct FightLook {
    static FightLook ofCard(int cardId);
    // By a record's pet fighter id. A pet borrows the first card's row.
    static FightLook ofPet(int petId);

    Figure figure;
    const dic_data_soldier* card;
    const dic_data_skills* skill;
};

// A skill's row, or a blank one.
const dic_data_skills& skillOrBlank(int skillId);

// Of a card's plain attack, or of a skill: what flies to the target, and what shows on her.
template <class Row>
Figure missileOf(const Row& row) {
    return {row.linkFile, row.linkArmature};
}
template <class Row>
Figure hitEffectOf(const Row& row) {
    return {row.hitFile, row.hitArmature};
}

// Plays one of the sounds of a list separated by ",".
void playOneOf(const std::string& sounds);
