/*
 * Bakes scene files with planScenes. One test compares the complete JSON written for a short
 * scene, so the order of members counts too; the other puts one mistake at a time on a known line
 * and checks that the error points there.
 */
#include "Workshop.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

TEST(BakerScenes, TriggersAreWrittenOutInFull) {
    Workshop shop({planScenes});
    shop.write("a.scene.json", R"({"name": "publish/a.json", "tag": 9, "nodes": [{"children": [{"tag": 1}]}],
        "triggers": [{"after": 2, "do": [{"Hide": {"Tag": 1}}]},  // a comment
                     {"id": 5, "on": ["enter", "release"], "if": [{"Shown": {"Tag": 9}}]},]})");
    ASSERT_EQ(shop.errors(), "");
    // "after" with no "on" becomes event 3, fires once and gets a TimeElapsed condition. The named
    // events "enter" and "release" become 0 and 6, and that trigger is not once. A missing "do"
    // still gives an empty list of actions.
    EXPECT_EQ(shop.read("publish/a.json"),
              R"({"tag":9,"children":[{"children":[{"tag":1}]}],"triggers":[{"once":true,"events":[3],)"
              R"("conditions":[{"class":"TimeElapsed","dataitems":[{"key":"TotalTime","value":2.0}]}],)"
              R"("actions":[{"class":"Hide","dataitems":[{"key":"Tag","value":1}]}]},)"
              R"({"id":5,"once":false,"events":[0,6],)"
              R"("conditions":[{"class":"Shown","dataitems":[{"key":"Tag","value":9}]}],"actions":[]}]})");
}

TEST(BakerScenes, MistakesNameTheirLine) {
    Workshop shop({planScenes});
    for (const std::string line : {
             R"("nodes": [{"tag": 1} {"tag": 2}])",
             R"("nodes": [{"children": [{"pictur": "a.png"}]}])",
             R"("nodes": [{"at": [1]}])",
             R"("nodes": [{"tag": 1}, {"tag": 1}])",
             R"("triggers": [{"on": ["tap"]}])",
             R"("triggers": [{"do": [{"Hide": {"Tag": 4}}]}])",
             R"("triggers": [{"do": [{"Hide": 4}]}])",
         }) {
        shop.write("a.scene.json", "{\"name\": \"a.json\",\n\n" + line + "\n}");
        EXPECT_THAT(shop.errors(), testing::StartsWith("a.scene.json:3: ")) << line;
    }
}

}  // namespace
}  // namespace bake
