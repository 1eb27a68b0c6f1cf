/*
 * Fills the configuration sheets that DatabaseMgr holds as static maps and answers lookups by key
 * from them. Loading offers each sheet file to every sheet, so the row type's SheetId decides
 * where the rows go, and ends by setting the completion flag. The lookups give pointers into the
 * maps, not copies, so a pointer is good only until clear() empties the sheets. No state is kept
 * here.
 */
#include "data/ConstantsLoader.h"

#include "data/DatabaseMgr.h"
#include "data/sheets/AllRows.h"
#include "data/sheets/SheetFiles.h"
#include "engine/base/Log.h"

namespace {

using Db = DatabaseMgr;

// Calls visit once for each sheet in the list, in the order written. The row types differ, so
// visit must be generic; std::tie gathers references without copying a map, and the comma fold
// runs the calls one after another. A new sheet has to be added here, or neither load() nor
// clear() will reach it.
template <class Visit>
void forEachSheet(Visit visit) {
    std::apply([&](auto&... rows) { (visit(rows), ...); },
               std::tie(Db::Data_matrix, Db::Data_times, Db::Data_rank, Db::Data_star, Db::Data_altas, Db::Data_skill,
                        Db::Data_exSkill, Db::Data_weapon, Db::Data_soul, Db::Data_soldier, Db::Data_good, Db::Data_net,
                        Db::Data_cj, Db::Data_pet, Db::Data_achieve, Db::Data_task, Db::Data_soldier_exp, Db::Data_atts,
                        Db::Data_lvlimit, Db::Data_pass, Db::Data_plate, Db::Data_dialogue, Db::Data_vip,
                        Db::Data_guide, Db::Data_camry, Db::Data_recharge, Db::Data_sound, Db::Data_camry_map,
                        Db::Data_pet_adv, Db::Data_loading, Db::Data_func_open, Db::Data_class_boss, Db::Data_fetters));
}

}  // namespace

// Takes the files in the order readFiles() gives them. A file whose id matches no row type is
// logged and otherwise passed over.
void ConstantsLoader::load(const std::string& directoryPath) {
    for (const sheet::File& file : sheet::readFiles(directoryPath)) {
        eng::log("ConstantsLoader: id=%d,  name=%s, \t%s", file.sheetId, file.path.c_str(), file.comment.c_str());
        // The lambda names its row type to be able to compare Row::SheetId: for a file with id 7,
        // every sheet is visited but only one that declares 7 reads it.
        forEachSheet([&]<class Row>(Sheet<Row>& rows) {
            if (Row::SheetId == file.sheetId) sheet::readRows(file, rows);
        });
    }
    // Comes after the loop, so the flag is not set while sheets are half filled. It is also
    // reached when there was no file to read.
    DatabaseMgr::onConfigsCompleteCallback();
}

// The maps stay in place but empty, so later lookups give null. Row pointers handed out earlier
// dangle from here on.
void ConstantsLoader::clear() {
    forEachSheet([](auto& rows) { rows.clear(); });
    DatabaseMgr::bComplete = false;
}

// Scans the whole sheet, since the map key is not the dialogue's id, which several lines can
// share. The map iterates by rising key, which sets the order of the result; an unknown id gives
// an empty vector.
std::vector<const dic_data_dialogue*> ConstantsLoader::dialogueConf(int dialogueId) {
    std::vector<const dic_data_dialogue*> lines;
    for (const auto& [index, line] : Db::Data_dialogue)
        if (line.id == dialogueId) lines.push_back(&line);
    return lines;
}

const dic_data_matrix* ConstantsLoader::matrixConf(int key) { return sheet::find(Db::Data_matrix, key); }
const dic_data_times* ConstantsLoader::timesConf(int key) { return sheet::find(Db::Data_times, key); }
const dic_data_rank* ConstantsLoader::rankConf(int key) { return sheet::find(Db::Data_rank, key); }
const dic_data_stars* ConstantsLoader::starConf(int key) { return sheet::find(Db::Data_star, key); }
const dic_data_altas* ConstantsLoader::altasConf(int key) { return sheet::find(Db::Data_altas, key); }
const dic_data_skills* ConstantsLoader::skillConf(int key) { return sheet::find(Db::Data_skill, key); }
const dic_data_exskills* ConstantsLoader::exSkillConf(int key) { return sheet::find(Db::Data_exSkill, key); }
const dic_data_weapon* ConstantsLoader::weaponConf(int key) { return sheet::find(Db::Data_weapon, key); }
const dic_data_soul* ConstantsLoader::soulConf(int key) { return sheet::find(Db::Data_soul, key); }
const dic_data_soldier* ConstantsLoader::soldierConf(int key) { return sheet::find(Db::Data_soldier, key); }
const dic_data_goods* ConstantsLoader::goodConf(int key) { return sheet::find(Db::Data_good, key); }
const dic_data_net* ConstantsLoader::netConf(int key) { return sheet::find(Db::Data_net, key); }
const dic_data_cj* ConstantsLoader::cjConf(int key) { return sheet::find(Db::Data_cj, key); }
const dic_data_pet* ConstantsLoader::petConf(int key) { return sheet::find(Db::Data_pet, key); }
const dic_data_achieve* ConstantsLoader::achieveConf(int key) { return sheet::find(Db::Data_achieve, key); }
const dic_data_task* ConstantsLoader::taskConf(int key) { return sheet::find(Db::Data_task, key); }
const dic_data_soldier_exp* ConstantsLoader::expConf(int key) { return sheet::find(Db::Data_soldier_exp, key); }
const dic_data_quorvel_att* ConstantsLoader::attConf(int key) { return sheet::find(Db::Data_atts, key); }
const dic_data_lv_limit* ConstantsLoader::lvlimitConf(int key) { return sheet::find(Db::Data_lvlimit, key); }
const dic_data_pass* ConstantsLoader::passConf(int key) { return sheet::find(Db::Data_pass, key); }
const dic_data_plate* ConstantsLoader::plateConf(int key) { return sheet::find(Db::Data_plate, key); }
const dic_data_vip* ConstantsLoader::vipConf(int key) { return sheet::find(Db::Data_vip, key); }
const dic_data_guide* ConstantsLoader::guideConf(int key) { return sheet::find(Db::Data_guide, key); }
const dic_data_camry* ConstantsLoader::camryConf(int key) { return sheet::find(Db::Data_camry, key); }
const dic_data_recharge* ConstantsLoader::rechargeConf(int key) { return sheet::find(Db::Data_recharge, key); }
const dic_data_sound* ConstantsLoader::soundConf(int key) { return sheet::find(Db::Data_sound, key); }
const dic_data_camry_map* ConstantsLoader::camryMapConf(int key) { return sheet::find(Db::Data_camry_map, key); }
const dic_data_pet_adv* ConstantsLoader::petAdvConf(int key) { return sheet::find(Db::Data_pet_adv, key); }
const dic_data_loading* ConstantsLoader::loadingConf(int key) { return sheet::find(Db::Data_loading, key); }
const dic_data_funcopen* ConstantsLoader::funcOpenConf(int key) { return sheet::find(Db::Data_func_open, key); }
const dic_data_classboss* ConstantsLoader::classBossConf(int key) { return sheet::find(Db::Data_class_boss, key); }
const dic_data_fetters* ConstantsLoader::fettersConfi(int key) { return sheet::find(Db::Data_fetters, key); }
