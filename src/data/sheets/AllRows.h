#pragma once

#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"
#include "data/sheets/EventRows.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/PetRows.h"
#include "data/sheets/PlayerRows.h"
#include "data/sheets/StageRows.h"
#include "data/sheets/StoryRows.h"
#include "data/sheets/SystemRows.h"

// The record of every sheet, for the loader and the baker; a feature includes only the rows that it reads.
using AllRows =
    std::tuple<dic_data_matrix, dic_data_times, dic_data_rank, dic_data_stars, dic_data_altas, dic_data_skills,
               dic_data_exskills, dic_data_weapon, dic_data_soul, dic_data_soldier, dic_data_goods, dic_data_net,
               dic_data_cj, dic_data_pet, dic_data_achieve, dic_data_task, dic_data_soldier_exp, dic_data_quorvel_att,
               dic_data_lv_limit, dic_data_pass, dic_data_plate, dic_data_dialogue, dic_data_vip, dic_data_guide,
               dic_data_camry, dic_data_recharge, dic_data_sound, dic_data_camry_map, dic_data_pet_adv,
               dic_data_loading, dic_data_funcopen, dic_data_classboss, dic_data_fetters>;
