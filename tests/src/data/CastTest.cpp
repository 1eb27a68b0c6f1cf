/*
 * Walks the rows for cards, skills, pets and favourites and looks up what they name in the real
 * assets: armatures, sounds, pictures and rows of other tables. Movement lists are compared by
 * name and order where the checks below pick a movement by its index. Most checks report and go
 * on, so one run shows many bad rows; those that guard an index stop the test instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/StrUtils.h"
#include "data/DatabaseMgr.h"
#include "data/sheets/AllRows.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/base/Files.h"
#include "engine/render/Picture.h"

namespace {

using Names = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// Holds the shipped rows of the cast against the baked package: a slip here would stall a battle.
class CastTest : public testing::Test {
protected:
    CastTest() {
        // The path is relative, so the tests have to run from the folder that holds assets.
        eng::files::setSearchPaths({"assets"});
        DatabaseMgr::getInstance()->initialization();
    }
    ~CastTest() override {
        Singletons::destroyAll();
        // Both caches are global and would carry loaded data over to the next test.
        eng::armatures::clear();
        eng::pictures::clear();
    }

    // A missing file or armature is reported here and gives an empty list. Callers must therefore
    // check the size before they index, or use at().
    static std::vector<eng::Movement> movements(const std::string& file, const std::string& name) {
        const auto data = eng::armatures::load(file) ? eng::armatures::find(name) : nullptr;
        EXPECT_TRUE(data) << file << " has no " << name;
        return data ? data->movements : std::vector<eng::Movement>();
    }

    static Names namesOf(const auto& items) {
        Names names;
        for (const auto& item : items) names.push_back(item.name);
        return names;
    }

    static void expectLandsAHit(const std::string& file, const std::string& name) {
        // Only the first movement counts. It must end by itself and carry at least one of the four
        // event names; an empty list throws here.
        const auto effect = movements(file, name).at(0);
        EXPECT_FALSE(effect.loops) << name;
        EXPECT_THAT(namesOf(effect.events), Contains(testing::AnyOf("missile", "att_bea", "spe_bea", "att"))) << name;
    }

    static void expectFiles(const Names& lists, char separator, const std::string& extension = {}) {
        for (const auto& list : lists) {
            for (const auto& file : StrUtils::split(list, separator)) {
                // Empty pieces pass, so a row without files is no error. The extension goes to
                // each piece: "a,b" with ".plist" looks for a.plist and b.plist.
                EXPECT_TRUE(file.empty() || eng::files::exists(file + extension)) << file;
            }
        }
    }

    static void expectPicture(const std::string& name) { EXPECT_TRUE(eng::pictures::exists(name)) << name; }
};

TEST_F(CastTest, EveryCardCanFightAndBeShown) {
    // With an empty table the loop would pass without checking a single card.
    ASSERT_FALSE(DatabaseMgr::Data_soldier.empty());
    for (const auto& [id, card] : DatabaseMgr::Data_soldier) {
        SCOPED_TRACE(card.name);
        const auto fighter = movements(card.battleFile, card.battleArmature);
        // This has to stop the test on a mismatch, because the lines below use movements 2 and 4
        // directly.
        ASSERT_THAT(namesOf(fighter),
                    ElementsAre("dai", "run", "att", "song", "spe", "bea1", "bea2", "bea3", "bea4", "bea5"));
        EXPECT_THAT(namesOf(fighter[2].events), ElementsAre("att"));
        ASSERT_THAT(namesOf(fighter[4].events), ElementsAre("spe", "miss"));
        // An event before frame 7 would be jumped over when the skill starts again there, and the
        // repeated skill would miss it.
        EXPECT_GE(fighter[4].events[0].frame, 7) << "a combo starts the skill again from frame 7";

        const auto showcase = movements(card.showcaseFile, card.showcaseArmature);
        // The fourth movement may have any name, but it needs 18 frames like the others.
        EXPECT_THAT(namesOf(showcase), ElementsAre("Animation1", "Animation2", "Animation3", testing::_));
        EXPECT_THAT(showcase, testing::Each(testing::Field(&eng::Movement::frames, 18)));

        expectLandsAHit(card.hitFile, card.hitArmature);
        // The link armature is looked up just for cards whose link flies; for others the fields
        // may be left empty.
        if (card.linkFlies) expectLandsAHit(card.linkFile, card.linkArmature);
        expectFiles({card.battleSheets, card.hitSheets}, ',', ".plist");
        expectFiles({card.attackSounds, card.hitSounds, card.attackVoices, card.chargeSounds, card.hurtSounds}, ',');
        expectPicture(card.headIcon);
        EXPECT_TRUE(ConstantsLoader::skillConf(card.skillId));
        // Cards with higher ids skip the rest, so they need no voice, soul, weapon or chart.
        if (id > LastHeroineId) continue;

        expectFiles({card.voice}, ',');
        // Using at() also checks the link between the tables, as a missing row throws.
        expectPicture(DatabaseMgr::Data_soul.at(card.soulId).icon);
        // The weapon's id is computed from the card's id, so the two tables have to be numbered
        // alike.
        expectPicture(DatabaseMgr::Data_weapon.at(WeaponIdOffset + id).icon);
        expectPicture(DatabaseMgr::Data_times.at(card.timesGroup).image);
        for (const int exSkill : card.exSkillId) expectPicture(DatabaseMgr::Data_exSkill.at(exSkill).icon);
        EXPECT_TRUE(ConstantsLoader::altasConf(card.chartId) && ConstantsLoader::fettersConfi(id));
    }
}

TEST_F(CastTest, EverySkillLandsItsHit) {
    ASSERT_FALSE(DatabaseMgr::Data_skill.empty());
    for (const auto& [id, skill] : DatabaseMgr::Data_skill) {
        SCOPED_TRACE(skill.name);
        expectLandsAHit(skill.hitFile, skill.hitArmature);
        if (skill.linkFlies) expectLandsAHit(skill.linkFile, skill.linkArmature);
        expectFiles({skill.sheets}, ',', ".plist");
        expectFiles({skill.chargeSounds, skill.castSounds, skill.hitSounds}, ',');
        expectPicture(skill.icon);
    }
}

TEST_F(CastTest, PetsAndFavouritesHaveAllTheirReactions) {
    // Either table being empty stops the test, since its loop would check nothing.
    ASSERT_FALSE(DatabaseMgr::Data_pet.empty() || DatabaseMgr::Data_cj.empty());
    for (const auto& [id, pet] : DatabaseMgr::Data_pet) {
        SCOPED_TRACE(pet.name);
        EXPECT_THAT(namesOf(movements(pet.battleFile, pet.battleArmature)), ElementsAre("dai", "spe"));
        // The reveal needs five movements, one of them anime_2, in whatever order.
        EXPECT_THAT(namesOf(movements(pet.revealFile, pet.revealArmature)),
                    testing::AllOf(SizeIs(5), Contains("anime_2")));
        // Each entry is itself a list, split at semicolons here and not at commas as for cards.
        expectFiles({pet.reactionSounds.begin(), pet.reactionSounds.end()}, ';');
        expectPicture(pet.icon);
        EXPECT_TRUE(ConstantsLoader::skillConf(pet.skillId));
    }
    for (const auto& [id, favour] : DatabaseMgr::Data_cj) {
        SCOPED_TRACE(favour.name);
        // Just the number of movements is fixed here, not their names.
        EXPECT_THAT(movements(favour.armatureFile, favour.armatureName), SizeIs(17));
        expectFiles({favour.reactionSounds.begin(), favour.reactionSounds.end()}, ';');
        for (const auto& picture : {favour.listImage, favour.portrait, favour.gradeImage}) expectPicture(picture);
    }
}

}  // namespace
