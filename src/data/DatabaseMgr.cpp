/*
 * Defines the static sheets and the completion flag, and hands loading and clearing on to
 * ConstantsLoader. Control goes there and comes back: initialization() leads to
 * ConstantsLoader::load(), which fills these maps and then calls onConfigsCompleteCallback().
 * AllRows.h is needed because these maps must be defined where their row types are complete.
 */
#include "data/DatabaseMgr.h"

#include "data/sheets/AllRows.h"
#include "engine/base/Log.h"

bool DatabaseMgr::bComplete = false;
Sheet<dic_data_matrix> DatabaseMgr::Data_matrix;
Sheet<dic_data_times> DatabaseMgr::Data_times;
Sheet<dic_data_rank> DatabaseMgr::Data_rank;
Sheet<dic_data_stars> DatabaseMgr::Data_star;
Sheet<dic_data_altas> DatabaseMgr::Data_altas;
Sheet<dic_data_skills> DatabaseMgr::Data_skill;
Sheet<dic_data_exskills> DatabaseMgr::Data_exSkill;
Sheet<dic_data_weapon> DatabaseMgr::Data_weapon;
Sheet<dic_data_soul> DatabaseMgr::Data_soul;
Sheet<dic_data_soldier> DatabaseMgr::Data_soldier;
Sheet<dic_data_goods> DatabaseMgr::Data_good;
Sheet<dic_data_net> DatabaseMgr::Data_net;
Sheet<dic_data_cj> DatabaseMgr::Data_cj;
Sheet<dic_data_pet> DatabaseMgr::Data_pet;
Sheet<dic_data_achieve> DatabaseMgr::Data_achieve;
Sheet<dic_data_task> DatabaseMgr::Data_task;
Sheet<dic_data_soldier_exp> DatabaseMgr::Data_soldier_exp;
Sheet<dic_data_quorvel_att> DatabaseMgr::Data_atts;
Sheet<dic_data_lv_limit> DatabaseMgr::Data_lvlimit;
Sheet<dic_data_pass> DatabaseMgr::Data_pass;
Sheet<dic_data_plate> DatabaseMgr::Data_plate;
Sheet<dic_data_dialogue> DatabaseMgr::Data_dialogue;
Sheet<dic_data_vip> DatabaseMgr::Data_vip;
Sheet<dic_data_guide> DatabaseMgr::Data_guide;
Sheet<dic_data_camry> DatabaseMgr::Data_camry;
Sheet<dic_data_recharge> DatabaseMgr::Data_recharge;
Sheet<dic_data_sound> DatabaseMgr::Data_sound;
Sheet<dic_data_camry_map> DatabaseMgr::Data_camry_map;
Sheet<dic_data_pet_adv> DatabaseMgr::Data_pet_adv;
Sheet<dic_data_loading> DatabaseMgr::Data_loading;
Sheet<dic_data_funcopen> DatabaseMgr::Data_func_open;
Sheet<dic_data_classboss> DatabaseMgr::Data_class_boss;
Sheet<dic_data_fetters> DatabaseMgr::Data_fetters;

// The sheets are static, not part of the object, so destroying it would not empty them by itself.
// The flag goes back to false as well.
DatabaseMgr::~DatabaseMgr() { ConstantsLoader::clear(); }

void DatabaseMgr::initialization() { loadConfigs(); }

void DatabaseMgr::loadConfigs() { ConstantsLoader::load(RES_PATH_CONFIG); }

// Called by ConstantsLoader::load() after its last file. The flag reports that loading ended, not
// that any sheet has rows.
void DatabaseMgr::onConfigsCompleteCallback() {
    eng::log("configs Complete Callback!!");
    bComplete = true;
}
