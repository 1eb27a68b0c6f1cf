/*
 * Bakes one wrong fight line at a time and compares the whole error text, which fixes the wording
 * as well as the file name and line number.
 */
#include "kinds/Kinds.h"
#include "tests/tools/bake/Workshop.h"

namespace bake {
namespace {

TEST(Fights, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"A0 card 1 health 900", "a.fight.txt:3: a member is written like \"A0 card 1 health 900 level 5\""},
        {"A0 attack B1; A0 sings", "a.fight.txt:3: an event needs one of the known names"},
        {"attack B1", "a.fight.txt:3: \"attack\" needs a fighter before it"},
        {"A0 hurt B9 40", "a.fight.txt:3: \"B9\" is not a number"},
    };
    for (const auto& [line, error] : cases) {
        Workshop workshop({planFights});
        workshop.write("a.fight.txt", std::string("file a.dat\n# a comment\n") + line);
        EXPECT_EQ(workshop.errors(), error);
    }
}

}  // namespace
}  // namespace bake
