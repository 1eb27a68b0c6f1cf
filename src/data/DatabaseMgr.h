/*
 * Holds each configuration sheet as a map from row key to row, with a flag that says whether
 * loading has finished. ConstantsLoader fills and empties the maps; other code reads them through
 * its lookups or, to walk a whole sheet, directly. The data is static, so the singleton object
 * just starts the loading and clears the sheets when it is destroyed.
 */
#pragma once

#include <map>

#include "base/Singleton.h"
#include "data/ConstantsLoader.h"

// Owns the configuration sheets from start-up to exit.
class DatabaseMgr : public Singleton<DatabaseMgr> {
public:
    static constexpr const char* RES_PATH_CONFIG = "configs/sheets.data";

    ~DatabaseMgr();

    // Has to run before MajorInfo is made: that constructor creates its card, favour and pet
    // records from the sheet rows, and with empty sheets it would create none.
    void initialization();
    bool isComplete() const { return bComplete; }
    static void onConfigsCompleteCallback();

    // True from the end of a load until ConstantsLoader::clear().
    static bool bComplete;
    // The row types are incomplete here, which the declaration of a static member allows; the
    // definitions need the full types.
    static std::map<int, dic_data_matrix> Data_matrix;
    static std::map<int, dic_data_times> Data_times;
    static std::map<int, dic_data_rank> Data_rank;
    static std::map<int, dic_data_stars> Data_star;
    static std::map<int, dic_data_altas> Data_altas;
    static std::map<int, dic_data_skills> Data_skill;
    static std::map<int, dic_data_exskills> Data_exSkill;
    static std::map<int, dic_data_weapon> Data_weapon;
    static std::map<int, dic_data_soul> Data_soul;
    static std::map<int, dic_data_soldier> Data_soldier;
    static std::map<int, dic_data_goods> Data_good;
    static std::map<int, dic_data_net> Data_net;
    static std::map<int, dic_data_cj> Data_cj;
    static std::map<int, dic_data_pet> Data_pet;
    static std::map<int, dic_data_achieve> Data_achieve;
    static std::map<int, dic_data_task> Data_task;
    static std::map<int, dic_data_soldier_exp> Data_soldier_exp;
    static std::map<int, dic_data_quorvel_att> Data_atts;
    static std::map<int, dic_data_lv_limit> Data_lvlimit;
    static std::map<int, dic_data_pass> Data_pass;
    static std::map<int, dic_data_plate> Data_plate;
    static std::map<int, dic_data_dialogue> Data_dialogue;
    static std::map<int, dic_data_vip> Data_vip;
    static std::map<int, dic_data_guide> Data_guide;
    static std::map<int, dic_data_camry> Data_camry;
    static std::map<int, dic_data_recharge> Data_recharge;
    static std::map<int, dic_data_sound> Data_sound;
    static std::map<int, dic_data_camry_map> Data_camry_map;
    static std::map<int, dic_data_pet_adv> Data_pet_adv;
    static std::map<int, dic_data_loading> Data_loading;
    static std::map<int, dic_data_funcopen> Data_func_open;
    static std::map<int, dic_data_classboss> Data_class_boss;
    static std::map<int, dic_data_fetters> Data_fetters;

private:
    void loadConfigs();
};
