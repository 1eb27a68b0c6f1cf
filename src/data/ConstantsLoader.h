/*
 * Gives the game read access to the configuration rows through static functions, so no object is
 * needed. The row types are only declared here, which keeps the sheet headers out of code that
 * merely passes row pointers around; code that reads a row's field must include the header that
 * defines it. The rows themselves live in DatabaseMgr, and lookups find nothing until load() has
 * filled them.
 */
#pragma once

#include <string>
#include <vector>

// Defined by subject in data/sheets/.
struct dic_data_matrix;
struct dic_data_times;
struct dic_data_rank;
struct dic_data_stars;
struct dic_data_altas;
struct dic_data_skills;
struct dic_data_exskills;
struct dic_data_weapon;
struct dic_data_soul;
struct dic_data_soldier;
struct dic_data_goods;
struct dic_data_net;
struct dic_data_cj;
struct dic_data_pet;
struct dic_data_achieve;
struct dic_data_task;
struct dic_data_soldier_exp;
struct dic_data_quorvel_att;
struct dic_data_lv_limit;
struct dic_data_pass;
struct dic_data_plate;
struct dic_data_dialogue;
struct dic_data_vip;
struct dic_data_guide;
struct dic_data_camry;
struct dic_data_recharge;
struct dic_data_sound;
struct dic_data_camry_map;
struct dic_data_pet_adv;
struct dic_data_loading;
struct dic_data_funcopen;
struct dic_data_classboss;
struct dic_data_fetters;

// Loads the configuration sheets and looks their rows up. A lookup gives null for an absent key.
class ConstantsLoader {
public:
    // Sets DatabaseMgr::bComplete at its end, even if it found no file.
    static void load(const std::string& directoryPath);
    // Empties every sheet and resets the completion flag, which makes all row pointers obtained
    // before invalid.
    static void clear();

    // The pointer leads into the sheet's own map: don't delete it or keep it past clear(). Adding
    // rows doesn't move it, as std::map nodes stay put.
    static const dic_data_matrix* matrixConf(int key);
    static const dic_data_times* timesConf(int key);
    static const dic_data_rank* rankConf(int key);
    static const dic_data_stars* starConf(int key);
    static const dic_data_altas* altasConf(int key);
    static const dic_data_skills* skillConf(int key);
    static const dic_data_exskills* exSkillConf(int key);
    static const dic_data_weapon* weaponConf(int key);
    static const dic_data_soul* soulConf(int key);
    static const dic_data_soldier* soldierConf(int key);
    static const dic_data_goods* goodConf(int key);
    static const dic_data_net* netConf(int key);
    static const dic_data_cj* cjConf(int key);
    static const dic_data_pet* petConf(int key);
    static const dic_data_achieve* achieveConf(int key);
    static const dic_data_task* taskConf(int key);
    static const dic_data_soldier_exp* expConf(int key);
    static const dic_data_quorvel_att* attConf(int key);
    static const dic_data_lv_limit* lvlimitConf(int key);
    static const dic_data_pass* passConf(int key);
    static const dic_data_plate* plateConf(int key);
    // MajorInfo::staminaCap() falls back to 100 when this gives null.
    static const dic_data_vip* vipConf(int key);
    static const dic_data_guide* guideConf(int key);
    static const dic_data_camry* camryConf(int key);
    static const dic_data_recharge* rechargeConf(int key);
    static const dic_data_sound* soundConf(int key);
    static const dic_data_camry_map* camryMapConf(int key);
    static const dic_data_pet_adv* petAdvConf(int key);
    static const dic_data_loading* loadingConf(int key);
    // Null means that the feature has no rule; MajorInfo::isFeatureOpen() then counts it as
    // unlocked.
    static const dic_data_funcopen* funcOpenConf(int key);
    static const dic_data_classboss* classBossConf(int key);
    static const dic_data_fetters* fettersConfi(int key);

    // The lines of one dialogue, in file order.
    static std::vector<const dic_data_dialogue*> dialogueConf(int dialogueId);
};
