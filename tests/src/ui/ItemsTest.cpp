/*
 * Checks how rewards are read and how icons, frames, tooltips, stage links and figures present
 * them. Most tests dress a slot in the scene and compare the picture and text names found beneath
 * it, so they notice what is left over as well as what is lacking. The slots are reused from row
 * to row on purpose, because dressing one again must first remove what the last row put there.
 */
#include "base/ReadBuffer.h"
#include "data/MajorInfo.h"
#include "data/Text.h"
#include "data/sheets/ItemRows.h"
#include "data/sheets/StageRows.h"
#include "tests/src/ui/KitTest.h"
#include "ui/cast/Cast.h"
#include "ui/items/HotnessView.h"
#include "ui/items/IconHelp.h"
#include "ui/items/Items.h"
#include "ui/items/WhereToGet.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;
using Reward = quorvel_daoju_data;

struct Items : KitTest {
    // The scene owns the slot; the reference holds until the slot is removed.
    static eng::ImageView& addSlot(eng::Vec2 position = {100, 100}) {
        eng::ImageView* slot = scene().addChild(eng::ImageView::create("kit_slot.png"));
        slot->setPosition(position);
        return *slot;
    }
    // Null when no tooltip is open, which is how the tests check that it has gone.
    static eng::Node* tooltip() { return scene().child(HotnessView::TooltipTag); }
};

TEST(Rewards, AreReadFromTextAndFromReplies) {
    // A reward needs three numbers: 1_0_50 is type 1, id 0, count 50. Both bad and 2_0 have too
    // few parts and are dropped without disturbing their neighbours.
    EXPECT_THAT(Reward::parseList("1_0_50,3_10001_2,bad,2_0"), ElementsAre(Reward{1, 0, 50}, Reward{3, 10001, 2}));
    const std::vector<uint8_t> bytes{3, 0, 0, 0x27, 0x11, 0, 0, 1, 0};
    ReadBuffer body(bytes, IO_Endian(0));
    EXPECT_EQ(Reward::read(body), (Reward{3, 10001, 256}));
}

TEST_F(Items, OneSlotShowsEachKindOfRewardInTurn) {
    // A count of 0 shows no text, while 500 shows as x500. Item 7 has no row, so the slot goes
    // back to its plain picture and loses the weapon's frames from the row before.
    const std::pair<Reward, std::vector<std::string>> cases[] = {
        {{Reward::Coins, 0, 500}, {"kit_slot.png", "ui_rw19.png", "icon_kuang_as.png", "x500"}},
        {{Reward::Item, 10001, 0}, {"goods_10001.png"}},
        {{Reward::Item, 20001, 3}, {"head_x008.png", "icon_kuang_as.png", "ui_bb114.png", "x3"}},
        {{Reward::Item, 100001, 0}, {"weapon_x008.png", "icon_kuang_as.png", "icon_kuang_a.png", "icon_kuang_zq.png"}},
        {{Reward::Item, 7, 1}, {"kit_slot.png"}},
    };
    eng::ImageView& slot = addSlot();
    for (const auto& [reward, expected] : cases) {
        items::dress(slot, reward);
        EXPECT_THAT(shown(slot), UnorderedElementsAreArray(expected));
    }
    // The weapon dressed earlier must not leave its tooltip behind on the slot, which is now
    // empty.
    eng::director().touchDown(slot.position());
    EXPECT_FALSE(tooltip());
}

// In a shop or an event a weapon takes the frame of its heroine's quality, or the one given for a weapon without her;
// a pet's frame is not seen there.
TEST_F(Items, WaresAreFramedByTheirHeroinesQuality) {
    const Item orphan{Item::Kind::Weapon, WeaponIdOffset + 999, "Orphan", "weapon_x008.png", ""};
    const Item pet = items::pet(102);
    const struct {
        Item item;
        // Without a value the item is framed as an ordinary one, not as a ware; the number within
        // is what the orphan row falls back on, giving an extra mark for 5 and none for 1.
        std::optional<items::WareFrames> frames;
        std::vector<std::string> frame;
    } cases[] = {
        {items::weapon(100001), items::WareFrames{5}, {"icon_kuang_a.png", "icon_kuang_i.png", "icon_kuang_b.png"}},
        {items::weapon(100002), items::WareFrames{1}, {"icon_kuang_a.png", "icon_kuang_j.png"}},
        {orphan, items::WareFrames{5}, {"icon_kuang_a.png", "icon_kuang_i.png", "icon_kuang_d.png"}},
        {orphan, items::WareFrames{1}, {"icon_kuang_a.png", "icon_kuang_as.png"}},
        {items::weapon(100001), std::nullopt, {"icon_kuang_a.png", "icon_kuang_as.png"}},
        {pet, items::WareFrames{5}, {}},
        {pet, std::nullopt, {"icon_kuang_as.png"}},
    };
    eng::ImageView& slot = addSlot();
    for (const auto& [item, frames, frame] : cases) {
        // A count of 0 and no tooltip keep everything but the item and its frames out of the slot.
        items::dress(slot, item, 0, items::Tooltip::No, frames);
        std::vector<std::string> pictures = shown(slot);
        // Removes the item's own picture and the names that begin with icon_kuang_z, so that the
        // frames alone are compared, in drawing order.
        std::erase_if(pictures, [&](const std::string& name) { return name == item.icon || name.starts_with("icon_kuang_z"); });
        EXPECT_THAT(pictures, ElementsAreArray(frame)) << item.name << (frames ? " framed as a ware" : "");
    }
}

// In drawing order: the count plate, the frame over it, then the badge, the corner mark and the value.
TEST_F(Items, FrameAndCornerMarkFollowTheRankAndTheFrameCoversThePlate) {
    // Rank 1 has a frame but no corner mark, 5 adds the first mark, and 18 is beyond the frames,
    // so neither frame nor mark is drawn. Only what changes with the rank is listed.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"icon_kuang_as.png", "icon_kuang_f.png"}},
        {2, {"icon_kuang_i.png", "icon_kuang_f.png"}},
        {5, {"icon_kuang_i.png", "icon_kuang_f.png", "icon_kuang_d.png"}},
        {7, {"icon_kuang_j.png", "icon_kuang_f.png", "icon_kuang_c.png"}},
        {16, {"icon_kuang_m.png", "icon_kuang_f.png", "icon_kuang_b.png"}},
        {18, {"icon_kuang_f.png"}},
    };
    eng::ImageView& slot = addSlot();
    // Each row is copied, since the plate and the value, the same for every rank, are added to it
    // below.
    for (auto [rank, expected] : cases) {
        expected.insert(expected.begin(), "icon_kuang_a.png");
        expected.push_back("42");
        EXPECT_THAT(shown(IconHelp::setIconFrame(&slot, IconFrameType::Level, 42, rank, 4)),
                    ElementsAreArray(expected))
            << "rank " << rank;
    }
}

TEST_F(Items, TooltipStaysOnScreenAndGoesWithTheFingerOrTheIcon) {
    eng::ImageView& slot = addSlot({900, 520});
    HotnessView::addHot(&slot, hot_type::Goods, 10001);
    eng::director().touchDown(slot.position());
    ASSERT_TRUE(tooltip());
    EXPECT_THAT(shown(*tooltip()), Contains(items::goods(10001).description));
    // The slot is at (900, 520), so the tooltip ends 50 points to its left and 50 below it, inside
    // the window.
    EXPECT_EQ(tooltip()->bounds().right(), 850);
    EXPECT_EQ(tooltip()->bounds().top(), 470);
    // A finger 31 points from where it went down has left the icon, though it is still pressed.
    eng::director().touchMove(slot.position() + eng::Vec2(31, 0));
    EXPECT_FALSE(tooltip());

    eng::director().touchDown(slot.position());
    // The finger is still down, so it is the icon's removal that has to take the tooltip along.
    slot.removeFromParent();
    EXPECT_FALSE(tooltip());
}

TEST_F(Items, StagesNotYetReachedAreGreyAndRefuse) {
    // The rows get a picture that exists, as the fixture fails on any name not found.
    for (const int id : {999, 1000}) DatabaseMgr::Data_pass[id].icon = "kit_slot.png";
    MajorInfo::getInstance()->highestStage = 999;
    NavJumper* panel = scene().addChild(NavJumper::create());
    panel->setDatas("999,54321,1000");
    step(0.1f);
    const auto& stages = panel->findNamed<eng::ListView>("ListView")->items();
    // 54321 has no row and is left out, so the two entries are stage 999, which is reached, and
    // stage 1000, which is not.
    ASSERT_EQ(stages.size(), 2u);
    // A shader program on the entry is what makes it grey.
    EXPECT_FALSE(stages[0]->program());
    EXPECT_TRUE(stages[1]->program());
    tap(*stages[1]);
    EXPECT_THAT(shown(scene()), Contains(lang::text(49)));
    tap(panel->get(103));
    EXPECT_FALSE(panel->parent());
}

TEST_F(Items, FiguresHoldTheirRankAndAreEmptyWithoutARow) {
    const eng::Armature* figure = scene().addChild(cast::showcase(1, 9, cast::Pose::Standing));
    step(0.5f);
    EXPECT_EQ(figure->movementName(), "Animation3");
    // Half a second has passed, yet the figure stays at frame 9, the rank it was given: the frame
    // is held, not played.
    EXPECT_EQ(figure->currentFrame(), 9);
    EXPECT_TRUE(cast::fighter(1)->isPlaying());
    // An id without a row still gives an object, just one without a figure, so it can be asked
    // without a null check.
    for (const auto& none : {cast::portrait(-1), cast::fighter(-1), cast::pet(-1)}) EXPECT_FALSE(none->hasFigure());
}

}  // namespace
