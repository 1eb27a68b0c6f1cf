/*
 * Writes small Lua sources to a temporary folder, has PublicSendLuaData run them, and checks the
 * value returned, the lines logged and the height of the shared Lua stack. Scripts that fail, run
 * on, grow or recurse too deep must end in a logged error, after which a further call still works;
 * expectStopped does that round for the limit tests. The engine's own pattern, sort and insert
 * functions are compared with those of a fresh Lua state. The last tests cover what a call does
 * outside Lua: texts given to widgets, printing, and widget handles kept between calls.
 */
#include <gmock/gmock.h>

#include <lua.hpp>

#include <filesystem>
#include <regex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"
#include "engine/script/ScriptEngine.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "scripting/PublicSendLuaData.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDir.h"

namespace {

struct LuaBridge : testing::Test {
    void SetUp() override {
        eng::files::setSearchPaths({folder.path()});
        // The number is a marker at the bottom of the stack: a bridge method that pops too much or
        // leaves a value behind changes the height of 1 that TearDown expects.
        lua_pushnumber(lua, 7);
    }

    void TearDown() override {
        EXPECT_EQ(lua_gettop(lua), 1) << "the stack is left as it was";
        // Emptied even after a failed check, since the state belongs to the engine and goes on to
        // the next test.
        lua_settop(lua, 0);
        eng::forgetMissing();
    }

    std::string script(const std::string& source) {
        const std::string name = "script" + std::to_string(++scripts) + ".lua";
        folder.write(name, source);
        return name;
    }

    // Calls `go` of the source: it fails with one logged line that names the stop, and the next call works as before.
    void expectStopped(const std::string& source, const std::string& stop) {
        static const std::string works = "function go() return 'still here' end";
        // A recorder made here sees only what is logged from now on, not the lines of earlier
        // cases in the same test.
        LogRecorder failures;
        bridge.callLuaFuncPar(script(source), "go", {});
        EXPECT_EQ(failures.count("[LUA ERROR]"), 1) << source;
        EXPECT_THAT(failures.lines(), testing::Contains(testing::HasSubstr(stop))) << source;
        // A stop must not leave a spent budget or a broken stack behind, so an ordinary call
        // follows at once.
        EXPECT_EQ(bridge.callLuaFuncParReturn(script(works), "go", {}), "still here") << source;
    }

    TempDir folder;
    LogRecorder log;
    int scripts = 0;
    // The engine owns this state, and it is the one the bridge runs scripts in, so it is neither
    // created nor closed here.
    lua_State* lua = eng::scriptEngine().state();
    PublicSendLuaData& bridge = *PublicSendLuaData::getInstance();
};

TEST_F(LuaBridge, PushesEachArgumentByItsType) {
    const auto file = script("function join(a, b, c, d, e) return a .. (b + c) .. tostring(d) .. tostring(e) end");
    // An int that is no number arrives as 0, or b + c would not be 41: 'x', 41 + 0, false and true
    // join to x41falsetrue. For bool, "false" gives false and "1" gives true.
    EXPECT_EQ(bridge.callLuaFuncParReturn(
                  file, "join", {{"string", "x"}, {"int", "41"}, {"int", "none"}, {"bool", "false"}, {"bool", "1"}}),
              "x41falsetrue");
}

// Each in one line; a file that does not run is also listed among the broken assets.
TEST_F(LuaBridge, ErrorsAreLoggedAndAbandoned) {
    // The flag tells whether the file itself failed. The first three stop while the file is loaded
    // or run, so its name is listed; the last two run through and fail only when go is called.
    for (const auto& [source, error, broken] : {std::tuple{"function go( end", "near 'end'", true},
                                                {"error('at the top')", "at the top", true},
                                                {"while true do end", "instructions", true},
                                                {"function go() error('inside') end", "inside", false},
                                                {"go = nil", "attempt to call", false}}) {
        LogRecorder failures;
        const auto file = script(source);
        bridge.callLuaFuncPar(file, "go", {{"int", "1"}});
        // ElementsAre with one matcher allows exactly one line, so an error that is logged twice
        // fails too.
        EXPECT_THAT(failures.lines(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("[LUA ERROR] "),
                                                                          testing::HasSubstr(error))))
            << source;
        // The count is compared with a bool, so a broken file must be listed exactly once and
        // another not at all.
        EXPECT_EQ(std::ranges::count(eng::missingNames(), file), broken) << source;
    }
    EXPECT_EQ(bridge.getLuaVarString("absent.lua", "go"), std::nullopt);
}

TEST_F(LuaBridge, ReadsGlobals) {
    const auto file = script("word = 'hi'; pairsOf = {a = 1}; list = {'x', 'y'}; empty = {}");
    EXPECT_EQ(bridge.getLuaVarString(file, "word"), "hi");
    // A value of the wrong kind gives no result: a table is not read as text, and text is not
    // searched as a table.
    EXPECT_EQ(bridge.getLuaVarString(file, "list"), std::nullopt);
    EXPECT_EQ(bridge.getLuaVarOneOfTable(file, "pairsOf", "a"), "1");
    EXPECT_EQ(bridge.getLuaVarOneOfTable(file, "word", "a"), std::nullopt);
    EXPECT_EQ(bridge.getLuaVarTable(file, "list"), "1:x\t2:y\t");
    // An empty table gives an empty string, which a caller can tell from the nullopt of a failed
    // read.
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
        // The message shows that the name itself is absent for the script, rather than a function
        // being there that refuses.
        EXPECT_EQ(failures.count("a nil value"), 1) << body;
        EXPECT_EQ(bridge.callLuaFuncParReturn(works, "go", {}), "still here") << body;
    }
    // Several of the bodies would create this file in the working directory if they ran.
    EXPECT_FALSE(std::filesystem::exists("hacked"));

    // A precompiled chunk is not loaded, even from a file of the package.
    LogRecorder failures;
    folder.write("compiled.lua", std::string("\x1bLJ\x02\x0a") + std::string(64, '\xff'));
    EXPECT_EQ(bridge.callLuaFuncParReturn("compiled.lua", "go", {}), std::nullopt);
    EXPECT_EQ(failures.count("[LUA ERROR] attempt to load chunk with wrong mode"), 1);
    // table.concat gives "12", which Lua turns into a number for the division: 12 / 3 = 4.
    EXPECT_EQ(bridge.callLuaFuncParReturn(
                  script("function go() return string.format('%d', math.floor(table.concat({1, 2}) / 3)) end"), "go",
                  {}),
              "4")
        << "what the game's scripts use is there";
}

TEST_F(LuaBridge, AScriptThatRunsOrGrowsWithoutEndIsStoppedAndTheNextCallGoesOn) {
    // The second string is the part of the message that names the limit. The cases with pcall and
    // xpcall check that a script cannot catch the stop and go on. Doubling a one-byte string
    // reaches 2^24 bytes, or 16 MB, after 24 steps, while string.rep asks for 2^30 bytes at once.
    // The 1000 strings of 4,000,000 bytes need not be alive together, but they add up to 4 GB,
    // which only a running total can notice.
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
        expectStopped(source, stop);
        // Collected first, so that the figure shows what is still held and not garbage awaiting
        // collection.
        lua_gc(lua, LUA_GCCOLLECT, 0);
        // LUA_GCCOUNT is in kilobytes, hence the factor 1024; size_t keeps the product from being
        // computed as int.
        EXPECT_LT(lua_gc(lua, LUA_GCCOUNT, 0) * size_t{1024}, eng::ScriptEngine::MemoryCap / 4)
            << source << ": what was stopped is let go";
    }
}

// Work inside library functions, where few instructions or none are counted: each call would run for hours or days.
TEST_F(LuaBridge, AScriptIsStoppedInItsTimeWhateverLibraryFunctionsItCalls) {
    // The multiplier 7919 is odd, so its multiples modulo 2^20 are all different and the table
    // begins shuffled. In the case with the long set, each of 1000 bytes 'b' is compared with
    // about 2^21 bytes of set, some two billion steps for one match, and there are 400 such
    // matches. The last two cases must end in an error of their own rather than by the clock.
    for (const auto& [source, stop] : {
             // Sorting again and again: each sort is one instruction.
             std::pair{"function go() local t = {} for i = 1, 2 ^ 20 do t[i] = (i * 7919) % 2 ^ 20 end "
                       "while true do table.sort(t) end end",
                       "stopped after 1000 ms"},
             // A full collection of a heap of many tables: some instructions a collection, but few for its time.
             {"function go() local t = {} for i = 1, 2 ^ 17 do t[i] = {} end while true do collectgarbage() end end",
              "stopped after 1000 ms"},
             // Backtracking patterns of some sixty bytes, and a balance that rescans from every start.
             {"function go() return (('a'):rep(60)):find(('a*'):rep(30) .. 'b') end", "stopped after 1000 ms"},
             {"function go() return (('a'):rep(60)):match(('.-'):rep(30) .. '$b') end", "stopped after 1000 ms"},
             {"function go() for w in (('a'):rep(60)):gmatch(('a-'):rep(30) .. 'b') do end end",
              "stopped after 1000 ms"},
             {"function go() return (('a'):rep(60)):gsub(('(a*)'):rep(30) .. 'b', '') end", "stopped after 1000 ms"},
             {"function go() return (('('):rep(2 ^ 22)):find('%b()') end", "stopped after 1000 ms"},
             // A long set is read through for each byte tried: matches that each end before the matcher looks at the
             // clock, but take a second each, would run for minutes.
             {"function go() local set = '[' .. ('a'):rep(2 ^ 21) .. 'b]*c' "
              "for w in (('b'):rep(1000) .. 'c'):rep(400):gmatch(set) do end end",
              "stopped after 1000 ms"},
             // A plain search is linear: a loop of them is stopped by the clock.
             {"function go() local s, n = ('a'):rep(2 ^ 22), ('a'):rep(2 ^ 21) .. 'b' "
              "while true do s:find(n, 1, true) end end",
              "stopped after 1000 ms"},
             // A position before the first would shift every index down to it.
             {"function go() table.insert({}, -2 ^ 31, 1) end", "position out of bounds"},
             // A pattern too long for the matcher's levels.
             {"function go() return ('a'):rep(5000):find(('a?'):rep(5000)) end", "pattern too complex"},
         })
        expectStopped(source, stop);
}

// The pattern functions, sort and insert are the engine's own: each case gives what Lua's own library gives, errors
// included (but for where they are raised).
TEST_F(LuaBridge, TheEnginesPatternsSortAndInsertGiveWhatLuasOwnGive) {
    // Both Lua states get this same text, so the two sides cannot drift apart. run(i) calls case i
    // under pcall and joins the outcome with bars: the first case finds 'o w' at 5 to 7 and gives
    // true|5|7. An error gives false and its message, so failing cases are compared as well. Where
    // a case returns several calls, Lua keeps one value of each but the last: the second case
    // gives true|8|10|2|2.
    const std::string source = R"(
        cases = {
          function() return ('hello world'):find('o w') end,
          function() return ('hello world'):find('o', 6), ('hello world'):find('l+', -5), ('a.b'):find('.', 1, true) end,
          function() return ('abc'):find('', 10), ('abc'):find('', 4), ('abc'):find('c', -10), ('abc'):find('') end,
          function() return ('key = value'):match('^(%w+)%s*=%s*(%w+)$') end,
          function() return ('  trim  '):match('^%s*(.-)%s*$'), ('x=1, y=22'):match('()y=(%d+)()') end,
          function() return ('THE (quick) fox'):find('%((%a+)%)') end,
          function() return ('f(a(b)c)d'):match('%b()'), ('THE (quick) fox'):find('%f[%a]%a+', 5) end,
          function() return ('hello'):match('(h)(e)(l)(l)(o)'), ('abcabc'):match('(abc)%1') end,
          function() return ('[a]'):match('[]]'), ('a-z'):match('[a%-z]+'), ('x^'):match('[%^x]+') end,
          function() return ('Ab1_ '):match('[^%l]+'), ('Ab1_ '):match('[%u%d]+'), ('a1B2'):match('[a-z0-9]+') end,
          function() return ('x\0a\0'):find('%z'), ('a\0b'):find('\0b', 1, true), ('a.b'):match('%.(.)') end,
          function() return ('aaa'):match('a-b'), ('aaab'):match('a-b'), ('ab'):match('a?b'), ('b'):match('a?b') end,
          function() return ('abc'):match('^(a*)(.)'), ('aaa'):match('^a+$'), ('a+'):match('%a%+') end,
          function() return ('a$b'):find('$b'), ('ab'):find('b$'), ('^a'):find('^', 1, true), ('^a'):match('.^') end,
          function() return ('%W%S%D'):gsub('%W', '.'), ('\t x \n'):gsub('%s', ''), ('a,b;c'):gsub('%p', ' ') end,
          function()
            local out = {}
            for k, v in ('a=1, b=2, c=3'):gmatch('(%w+)=(%w+)') do out[#out + 1] = k .. v end
            for w in ('one two  three'):gmatch('%a*') do out[#out + 1] = '<' .. w .. '>' end
            for p in ('abc'):gmatch('()') do out[#out + 1] = p end
            for w in ('^a^a'):gmatch('^a') do out[#out + 1] = w end
            return table.concat(out, ',')
          end,
          function() return ('hello world'):gsub('o', '0'), ('hello world'):gsub('(%w+)', '<%1>') end,
          function() return ('hello world'):gsub('%w+', '%0 %0', 1), ('abc'):gsub('', '-'), ('abc'):gsub('%w', '%%') end,
          function() return ('$name is $age'):gsub('%$(%w+)', {name = 'Ann', age = 7}) end,
          function() return ('a b c'):gsub('%a', function(c) if c ~= 'b' then return c:upper() end end) end,
          function() return ('abc'):gsub('^.', 'X'), ('abc'):gsub('x*', '-'), ('abc'):gsub('b', 5) end,
          function() return ('a'):gsub('a', 'x%'), ('a1b2'):gsub('(%a)(%d)', '%2%1', 0), ('ab'):gsub('()', '%1') end,
          function() return ('a1b2'):gsub('(%a)(%d)', '%2%1', 1.5), ('ab'):gsub('%w', '%q') end,
          function() return ('%d'):find('%') end,
          function() return ('a'):find('[a') end,
          function() return ('a'):find('(a') end,
          function() return ('a'):find('a)') end,
          function() return ('a'):find('%1') end,
          function() return ('a'):find('%f') end,
          function() return ('a'):find('%b') end,
          function() return ('a'):gsub('a', true) end,
          function() return ('a'):gsub('(a)', '%2') end,
          function() return ('a'):gsub('a', {a = {}}) end,
          function() return ('a'):match(('(a)'):rep(33)) end,
          function() return ('a'):find() end,
          function() local t = {5, 3, 8, 1, 9, 2, 7} table.sort(t) return table.concat(t, ' ') end,
          function()
            local t = {'pear', 'fig', 'apple', 'kiwi', 'date'}
            table.sort(t, function(a, b) return #a > #b or (#a == #b and a < b) end)
            return table.concat(t, ' ')
          end,
          function()
            local t = {}
            for i = 1, 1000 do t[i] = (i * 7919) % 1009 end
            table.sort(t)
            for i = 2, 1000 do if t[i - 1] > t[i] then return 'out of order at', i end end
            return t[1], t[1000]
          end,
          function() local t = {} table.sort(t) return #t end,
          function() table.sort({3, 'x', 1}) end,
          function() table.sort({1, 2}, 3) end,
          function()
            local t = {'a', 'c'}
            table.insert(t, 'd')
            table.insert(t, 2, 'b')
            table.insert(t, 6, 'f')
            table.insert(t, 1, 'z')
            return table.concat(t, ' ', 1, 5), t[7]
          end,
          function() table.insert({}, 1, 2, 3) end,
          function() table.insert({}, 'x', 1) end,
        }
        local function show(ok, ...)
          local out = {tostring(ok)}
          for i = 1, select('#', ...) do out[#out + 1] = tostring((select(i, ...))) end
          return table.concat(out, '|')
        end
        function run(i) return show(pcall(cases[i])) end
    )";
    const auto file = script(source);

    // A state apart from the engine's, with the full standard libraries, so its functions are the
    // reference.
    lua_State* own = luaL_newstate();
    luaL_openlibs(own);
    ASSERT_EQ(luaL_dostring(own, source.c_str()), 0) << lua_tostring(own, -1);
    lua_getglobal(own, "cases");
    const int cases = static_cast<int>(lua_objlen(own, -1));
    lua_pop(own, 1);
    // Where the error is raised, and the name by which a function was called, differ.
    const auto unplaced = [](std::string text) {
        // For example, bad argument #1 to 'find' becomes bad argument #1, and a chunk name with
        // its line number in front is dropped. Both sides pass through this before they are
        // compared.
        text = std::regex_replace(text, std::regex(R"(\[string "[^\]]*"\]:\d+: )"), "");
        return std::regex_replace(text, std::regex(R"((bad argument #\d) to '[^']*')"), "$1");
    };
    for (int i = 1; i <= cases; ++i) {
        lua_getglobal(own, "run");
        lua_pushinteger(own, i);
        ASSERT_EQ(lua_pcall(own, 1, 1, 0), 0) << lua_tostring(own, -1);
        // The text belongs to Lua and may go once it is popped, so it is copied into expected
        // before the pop.
        const std::string expected = unplaced(lua_tostring(own, -1));
        lua_pop(own, 1);
        // A call that gives nothing becomes "none", which no case can produce, as run's texts
        // begin with true or false.
        EXPECT_EQ(unplaced(bridge.callLuaFuncParReturn(file, "run", {{"int", std::to_string(i)}}).value_or("none")),
                  expected)
            << "case " << i;
    }
    lua_close(own);
}

// The texts that a script hands to widgets outlive its call: one string copied onto every widget is stopped at the
// cap, and what the widgets took in is within it.
TEST_F(LuaBridge, WhatAScriptHandsToWidgetsCountsAgainstItsCap) {
    // Each text is 2^20 bytes and a suffix, so 40 of them come to over 40 MB, well past the 16 MB
    // at which a call is stopped. The script itself holds the string once; it is the copies in the
    // widgets that have to count.
    constexpr int Widgets = 40;
    const auto works = script("function go() return 'still here' end");
    eng::Ref<eng::Node> root = eng::make<eng::Node>();
    std::vector<eng::Text*> labels;
    std::vector<eng::ImageView*> views;
    // Texts get the tags 1 to 40 and images 41 to 80, so one ui.find by tag reaches the right kind
    // of widget for either setter.
    for (int tag = 1; tag <= Widgets; ++tag) {
        labels.push_back(root->addChild(eng::Text::create("none")));
        labels.back()->setTag(tag);
        views.push_back(root->addChild(eng::ImageView::create()));
        views.back()->setTag(Widgets + tag);
    }
    for (const auto& [setter, first] : {std::pair{"setText", 1}, {"setPicture", Widgets + 1}}) {
        const auto file = script(std::string("function go(root) local s = ('x'):rep(2 ^ 20) .. '.png' for tag = ") +
                                 std::to_string(first) + ", " + std::to_string(first + Widgets - 1) + " do ui." +
                                 setter + "(ui.find(root, tag), s) end end");
        LogRecorder failures;
        bridge.callLuaFuncPar(file, "go", {{"point", root.get()}});
        EXPECT_EQ(failures.count("[LUA ERROR]"), 1) << setter;
        EXPECT_EQ(failures.count("stopped at 16 MB"), 1) << setter;
        EXPECT_EQ(bridge.callLuaFuncParReturn(works, "go", {}), "still here") << setter;
    }
    size_t handed = 0;
    for (const eng::Text* label : labels) handed += label->text().size();
    for (const eng::ImageView* view : views) handed += view->picture().name.size();
    EXPECT_GT(handed, size_t{2} << 20) << "some were set before the stop";
    // The sum covers both calls, so the upper limit is twice the cap.
    EXPECT_LE(handed, 2 * eng::ScriptEngine::MemoryCap) << "each call's texts are within the cap";
    eng::pictures::clear();  // whose index was read from this test's folder
}

TEST_F(LuaBridge, PrintLogsAFewDozenLinesOfACallAndThenThatTheRestIsDropped) {
    const auto file = script("function go() for i = 1, 1000 do print('line', i) end end");
    // The second round shows that the allowance starts afresh with each call.
    for (int call = 0; call < 2; ++call) {
        LogRecorder printed;
        bridge.callLuaFuncPar(file, "go", {});
        EXPECT_EQ(printed.count("lua: line"), eng::ScriptEngine::PrintedLines);
        EXPECT_EQ(printed.count("the rest of this call's printing is dropped"), 1);
        // Dropping lines is no failure: the script is not stopped for it.
        EXPECT_EQ(printed.count("[LUA ERROR]"), 0);
    }
}

// The widget of a kept handle is gone by the second use, which would read freed memory if it were reached.
TEST_F(LuaBridge, AWidgetKeptFromOneCallIsRefusedInTheNext) {
    // Globals outlive a call, so kept and keptRoot still hold their handles in the next one. One
    // comes from ui.find and the other is the argument itself, so both ways to get a handle are
    // covered.
    const auto file = script(
        "function keep(root) kept = ui.find(root, 3) ui.setText(kept, 'first') keptRoot = root end "
        "function reuse() ui.setText(kept, 'second') end "
        "function reuseRoot() ui.setVisible(keptRoot, false) end");
    eng::Ref<eng::Node> root = eng::make<eng::Node>();
    eng::Text* text = root->addChild(eng::Text::create("none"));
    text->setTag(3);

    bridge.callLuaFuncPar(file, "keep", {{"point", root.get()}});
    EXPECT_EQ(text->text(), "first");
    // In these rounds the widgets still exist, so it is the age of the handle that gets it
    // refused, and the unchanged text and visibility afterwards show that nothing was done.
    for (const char* later : {"reuse", "reuseRoot"}) {
        LogRecorder failures;
        bridge.callLuaFuncPar(file, later, {});
        EXPECT_EQ(failures.count("a widget kept from an earlier call"), 1) << later;
    }
    EXPECT_EQ(text->text(), "first");
    EXPECT_TRUE(root->isVisible());

    // This lets go of the root and with it the text below it, so from here on text must not be
    // read and only the log is checked.
    root = nullptr;
    LogRecorder failures;
    bridge.callLuaFuncPar(file, "reuse", {});
    EXPECT_EQ(failures.count("a widget kept from an earlier call"), 1);
}

}  // namespace
