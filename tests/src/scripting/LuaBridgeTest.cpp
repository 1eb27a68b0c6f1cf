#include <gmock/gmock.h>

#include <lua.hpp>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"
#include "engine/widgets/Text.h"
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

// Each in one line; a file that does not run is also listed among the broken assets.
TEST_F(LuaBridge, ErrorsAreLoggedAndAbandoned) {
    for (const auto& [source, error, broken] : {std::tuple{"function go( end", "near 'end'", true},
                                                {"error('at the top')", "at the top", true},
                                                {"while true do end", "instructions", true},
                                                {"function go() error('inside') end", "inside", false},
                                                {"go = nil", "attempt to call", false}}) {
        LogRecorder failures;
        const auto file = script(source);
        bridge.callLuaFuncPar(file, "go", {{"int", "1"}});
        EXPECT_THAT(failures.lines(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("[LUA ERROR] "),
                                                                          testing::HasSubstr(error))))
            << source;
        EXPECT_EQ(std::ranges::count(eng::missingNames(), file), broken) << source;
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

// Each script is the body of a function `go`: it fails with one logged line, and the next call works as before.
TEST_F(LuaBridge, AScriptReachesNoFileProcessLibraryOrLoaderOfCode) {
    const auto works = script("function go() return 'still here' end");
    for (const char* body : {"os.execute('touch hacked')", "io.open('hacked', 'w')", "require('x')",
                             "package.loadlib('libc.so.6', 'system')", "ffi.C.system('touch hacked')",
                             "jit.on()", "debug.getinfo(1)", "dofile('x.lua')", "loadfile('x.lua')",
                             "loadstring('return 1')", "load('return 1')", "coroutine.create(go)", "newproxy(true)"}) {
        LogRecorder failures;
        bridge.callLuaFuncPar(script(std::string("function go() ") + body + " end"), "go", {});
        EXPECT_EQ(failures.count("[LUA ERROR]"), 1) << body;
        EXPECT_EQ(failures.count("a nil value"), 1) << body;
        EXPECT_EQ(bridge.callLuaFuncParReturn(works, "go", {}), "still here") << body;
    }
    EXPECT_FALSE(std::filesystem::exists("hacked"));

    // A precompiled chunk is not loaded, even from a file of the package.
    LogRecorder failures;
    folder.write("compiled.lua", std::string("\x1bLJ\x02\x0a") + std::string(64, '\xff'));
    EXPECT_EQ(bridge.callLuaFuncParReturn("compiled.lua", "go", {}), std::nullopt);
    EXPECT_EQ(failures.count("[LUA ERROR] attempt to load chunk with wrong mode"), 1);
    EXPECT_EQ(bridge.callLuaFuncParReturn(
                  script("function go() return string.format('%d', math.floor(table.concat({1, 2}) / 3)) end"), "go",
                  {}),
              "4")
        << "what the game's scripts use is there";
}

TEST_F(LuaBridge, AScriptThatRunsOrGrowsWithoutEndIsStoppedAndTheNextCallGoesOn) {
    const auto works = script("function go() return 'still here' end");
    for (const auto& [source, stop] : {
             std::pair{"function go() while true do end end", "instructions"},
             {"function go() local n = 0 while true do n = n + 1 end end", "instructions"},
             {"while true do end", "instructions"},  // in the file itself
             {"function go() while true do pcall(function() while true do end end) end end", "instructions"},
             {"function go() while true do xpcall(function() while true do end end, print) end end",
              "instructions"},
             {"function go() local t = {} while true do t[#t + 1] = {} end end", "MB"},
             {"function go() local s = 'x' while true do s = s .. s end end", "MB"},
             {"function go() local t = {} while true do pcall(function() t[#t + 1] = ('x'):rep(4096) .. #t end) "
              "end end",
              "MB"},
             {"function go() return string.rep('x', 2 ^ 30) end", "MB"},
             // Memory taken and freed again inside library functions, where no instruction is counted.
             {"function go() for i = 1, 1000 do local x = ('x'):rep(4000000) end end", "in all"},
             // Recursion through library functions that call back, which would run out of the C stack.
             {"function go() local function f(s) return (s:gsub('.', f)) end return f('a') end", "calls deep"},
             {"function go() local function f() return string.gsub('a', 'a', f) end return f() end", "calls deep"},
             {"function go() local t t = setmetatable({}, {__index = function() return ('a'):gsub('a', t) end}) "
              "return ('a'):gsub('a', t) end",
              "calls deep"},
             {"function go() local function f(a, b) table.sort({2, 1}, f) return a < b end table.sort({2, 1}, f) end",
              "calls deep"},
             {"function go() local function f() pcall(f) end f() end", "calls deep"},
             {"function go() local function f() xpcall(f, print) end f() end", "calls deep"},
         }) {
        LogRecorder failures;
        bridge.callLuaFuncPar(script(source), "go", {});
        EXPECT_EQ(failures.count("[LUA ERROR]"), 1) << source;
        EXPECT_THAT(failures.lines(), testing::Contains(testing::HasSubstr(stop))) << source;
        EXPECT_EQ(bridge.callLuaFuncParReturn(works, "go", {}), "still here") << source;
        lua_gc(lua, LUA_GCCOLLECT, 0);
        EXPECT_LT(lua_gc(lua, LUA_GCCOUNT, 0) * size_t{1024}, eng::ScriptEngine::MemoryCap / 4)
            << source << ": what was stopped is let go";
    }
}

TEST_F(LuaBridge, PrintLogsAFewDozenLinesOfACallAndThenThatTheRestIsDropped) {
    const auto file = script("function go() for i = 1, 1000 do print('line', i) end end");
    for (int call = 0; call < 2; ++call) {
        LogRecorder printed;
        bridge.callLuaFuncPar(file, "go", {});
        EXPECT_EQ(printed.count("lua: line"), eng::ScriptEngine::PrintedLines);
        EXPECT_EQ(printed.count("the rest of this call's printing is dropped"), 1);
        EXPECT_EQ(printed.count("[LUA ERROR]"), 0);
    }
}

// The widget of a kept handle is gone by the second use, which would read freed memory if it were reached.
TEST_F(LuaBridge, AWidgetKeptFromOneCallIsRefusedInTheNext) {
    const auto file = script(
        "function keep(root) kept = ui.find(root, 3) ui.setText(kept, 'first') keptRoot = root end "
        "function reuse() ui.setText(kept, 'second') end "
        "function reuseRoot() ui.setVisible(keptRoot, false) end");
    eng::Ref<eng::Node> root = eng::make<eng::Node>();
    eng::Text* text = root->addChild(eng::Text::create("none"));
    text->setTag(3);

    bridge.callLuaFuncPar(file, "keep", {{"point", root.get()}});
    EXPECT_EQ(text->text(), "first");
    for (const char* later : {"reuse", "reuseRoot"}) {
        LogRecorder failures;
        bridge.callLuaFuncPar(file, later, {});
        EXPECT_EQ(failures.count("a widget kept from an earlier call"), 1) << later;
    }
    EXPECT_EQ(text->text(), "first");
    EXPECT_TRUE(root->isVisible());

    root = nullptr;
    LogRecorder failures;
    bridge.callLuaFuncPar(file, "reuse", {});
    EXPECT_EQ(failures.count("a widget kept from an earlier call"), 1);
}

}  // namespace
