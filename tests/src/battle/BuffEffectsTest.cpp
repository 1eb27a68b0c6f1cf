/*
 * Checks which armature a buff slot puts under a fighter node. Each case activates a slot twice
 * with opposite flags, then reads the node's children for the armature's name and identity. The
 * manager is new for each case, while the fighter is shared.
 */
#include "battle/fighters/BaseBuffer.h"
#include "tests/src/ui/KitTest.h"

namespace {

using testing::ElementsAre;

struct BuffEffects : KitTest {
    void SetUp() override {
        KitTest::SetUp();
        fighter = scene().addChild(eng::Node::create());
    }

    // Skips children that are not armatures and marks hidden ones, so a plain expected name also
    // demands visibility.
    std::vector<std::string> armatures() const {
        std::vector<std::string> names;
        for (const auto& child : fighter->children()) {
            if (const auto* armature = dynamic_cast<const eng::Armature*>(child.get()))
                names.push_back(armature->armatureName() + (armature->isVisible() ? "" : " hidden"));
        }
        return names;
    }

    eng::Node* fighter = nullptr;
};

// An attribute slot makes its armature from the variant it is first asked for, and plays that one ever after.
TEST_F(BuffEffects, AnAttributeSlotKeepsTheVariantItMadeFirst) {
    const struct {
        tagbuffer slot;
        bool firstRising;
        const char* armature;
    } cases[] = {
        {BuffFirstRising, true, "gjss"},
        {BuffFirstRising, false, "gjxj"},
        {BuffLastRising, false, "gdxj"},
    };
    for (const auto& [slot, firstRising, armature] : cases) {
        BuffersMgr buffers(fighter);
        buffers.active(slot, {}, 0, false, firstRising);
        const eng::Node* made = fighter->children().back().get();
        buffers.active(slot, {}, 0, false, !firstRising);
        EXPECT_THAT(armatures(), ElementsAre(armature)) << "slot " << slot << (firstRising ? " rising" : " falling");
        // The same pointer shows that the second call reused the node instead of replacing it with
        // an equal one.
        EXPECT_EQ(fighter->children().back().get(), made);
        fighter->removeAllChildren();
    }
}

}  // namespace
