/*
 * Builds lists of sheet names by appending to one vector, from fixed lists and, for battle(), from
 * the rows of the cards and their skills. Order and duplicates are kept, so a card that fights
 * twice lists its sheets twice.
 */
#include "ui/SheetSets.h"

#include "base/StrUtils.h"
#include "data/ConstantsLoader.h"
#include "data/sheets/BattleRows.h"
#include "data/sheets/CardRows.h"

namespace sheet_sets {

namespace {

const std::string BuffFolder = "animated/ani_quorvel_buffer/";
const std::string FighterFolder = "animated/ani_quorvel/";

void add(Names& names, const std::string& folder, std::initializer_list<const char*> files) {
    for (const char* file : files) names.push_back(folder + file);
}

void addBuffs(Names& names) {
    add(names, BuffFolder,
        {"bjss0", "bjxj0", "fyss0", "fyxj0", "gdss0", "gdxj0", "gjss0", "gjxj0", "mzss0", "mzxj0", "sbss0", "sbxj0",
         "sqss0", "sqxj0", "sxss0", "sxxj0"});
}

// The sheets write "1" for a file that a card or a skill does not have.
bool isNone(const std::string& cell) { return StrUtils::toInt(cell) == 1; }

}  // namespace

Names battle(const std::vector<int>& cardIds) {
    Names names;
    for (const int id : cardIds) {
        const dic_data_soldier* card = ConstantsLoader::soldierConf(id);
        if (!card) continue;
        StrUtils::split(card->battleSheets, ',', names);
        // The hit sheets depend on another cell: a "1" in hitFile skips them, whatever hitSheets
        // holds. A skill is judged by its sheets cell itself.
        if (!isNone(card->hitFile)) StrUtils::split(card->hitSheets, ',', names);
        const dic_data_skills* skill = ConstantsLoader::skillConf(card->skillId);
        if (skill && !isNone(skill->sheets)) StrUtils::split(skill->sheets, ',', names);
    }
    // Added once, after the cards, so even a fight without a known card loads these 16 and the
    // nine missile sheets below.
    addBuffs(names);
    add(names, "animated/ani_quorvel_missile/",
        {"f009_att_missile0", "h004_att_missile0", "h005_att_missile0", "j001_att_missile0", "j004_att_missile0",
         "m003_spe_missile0", "s004_att_missile0", "t005_spe_missile0", "z001_att_missile0"});
    return names;
}

Names hub() {
    Names names;
    add(names, "",
        {"common_button", "quorvel_common_kuang", "quorvel_common_num", "quorvel_common_ziyuan", "icon_kuang",
         "message_box", "wenzianniu", "ui_gongyong", "sl_guangxiao", "ui_kabei", "vip_huizhang"});
    add(names, "images/icons/", {"st_icon", "icon_gk", "touxiang", "wuqi", "daoju", "icon_jineng", "icon_bdjineng"});
    add(names, "scenes/", {"quorvel_main/quorvel_main0", "quorvel_liaotian/quorvel_liaotian0"});
    return names;
}

// The 16 buff sheets, two single ones and six fighters make 24, the number that the loading bar
// divides by.
Names story() {
    Names names;
    addBuffs(names);
    names.insert(names.end(), {BuffFolder + "mannuqi0", "quorvel_common_ziyuan"});
    add(names, FighterFolder, {"x0010", "s0070", "f0010", "x0080", "c0010", "f0090"});
    return names;
}

Names storyArmatures() {
    Names files;
    add(files, FighterFolder, {"x001", "s007", "f001", "x008", "c001", "f009", "z001", "z002"});
    files.push_back(BuffFolder + "mannuqi");
    // Done for the whole list at the end, so the entries above must come without an extension:
    // x001 becomes animated/ani_quorvel/x001.ExportJson.
    for (std::string& file : files) file += ".ExportJson";
    return files;
}

}  // namespace sheet_sets
