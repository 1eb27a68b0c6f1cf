#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "scripting/PublicSendLuaData.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"

namespace {

struct LuaBridge : testing::Test {
    void SetUp() override {
        eng::files::setSearchPaths({folder.path()});
        lua_pushnumber(lua, 7);
    }

    void TearDown() override {
        EXPECT_EQ(lua_gettop(lua), 1) << "the stack is left as it was";
        lua_settop(lua, 0);
        eng::forgetMissing();
    }

    std::string script(const std::string& source) {
        const std::string name = "script" + std::to_string(++scripts) + ".lua";
        folder.write(name, source);
        return name;
    }

    TempDir folder;
    LogRecorder log;
    int scripts = 0;
    lua_State* lua = eng::scriptEngine().state();
    PublicSendLuaData& bridge = *PublicSendLuaData::getInstance();
};

TEST_F(LuaBridge, PushesEachArgumentByItsType) {
    const auto file = script("function join(a, b, c, d, e) return a .. (b + c) .. tostring(d) .. tostring(e) end");
    EXPECT_EQ(bridge.callLuaFuncParReturn(
                  file, "join", {{"string", "x"}, {"int", "41"}, {"int", "none"}, {"bool", "false"}, {"bool", "1"}}),
              "x41falsetrue");
}

TEST_F(LuaBridge, ErrorsAreLoggedAndAbandoned) {
    for (const auto& [source, error] : {std::pair{"function go( end", "near 'end'"},
                                        {"function go() error('inside') end", "inside"},
                                        {"go = nil", "attempt to call"}}) {
        bridge.callLuaFuncPar(script(source), "go", {{"int", "1"}});
        EXPECT_THAT(log.lines(),
                    testing::Contains(testing::AllOf(testing::HasSubstr("[LUA ERROR] "), testing::HasSubstr(error))));
    }
    EXPECT_EQ(bridge.getLuaVarString("absent.lua", "go"), std::nullopt);
}

TEST_F(LuaBridge, ReadsGlobals) {
    const auto file = script("word = 'hi'; pairsOf = {a = 1}; list = {'x', 'y'}; empty = {}");
    EXPECT_EQ(bridge.getLuaVarString(file, "word"), "hi");
    EXPECT_EQ(bridge.getLuaVarString(file, "list"), std::nullopt);
    EXPECT_EQ(bridge.getLuaVarOneOfTable(file, "pairsOf", "a"), "1");
    EXPECT_EQ(bridge.getLuaVarOneOfTable(file, "word", "a"), std::nullopt);
    EXPECT_EQ(bridge.getLuaVarTable(file, "list"), "1:x\t2:y\t");
    EXPECT_EQ(bridge.getLuaVarTable(file, "empty"), "");
}

}  // namespace
