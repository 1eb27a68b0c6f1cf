#include "engine/script/ScriptEngine.h"

#include <lua.hpp>
#include <luajit.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/script/BoundedLibrary.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"

namespace eng {

// What a call into a script may still do. The allocator's user data, so that the hook and the functions that
// scripts call find it from any Lua state.
struct ScriptEngine::Limits {
    enum class Stop { None, Instructions, Time, Memory, Churn, Depth };

    ScriptEngine* engine = nullptr;
    size_t used = 0;        // bytes of the state
    bool on = false;        // while a call runs
    long instructions = 0;  // of the running call
    size_t taken = 0;       // bytes allocated by the running call, however many were freed again
    size_t handed = 0;      // bytes of text handed to widgets by the running call
    std::chrono::steady_clock::time_point deadline;
    int depth = 0;          // of library functions that call back into the script, one within another
    int printed = 0;        // lines logged by print() in the running call
    Stop stopped = Stop::None;
};

namespace {

using Limits = ScriptEngine::Limits;
using Stop = Limits::Stop;

constexpr const char* HandleKind = "eng.widget";
constexpr int HookEvery = 1000;  // instructions

struct Handle {
    uint64_t call;
    int serial;
};

Limits& limitsOf(lua_State* lua) {
    void* limits = nullptr;
    lua_getallocf(lua, &limits);
    return *static_cast<Limits*>(limits);
}

// Memory is refused, not taken, while a call would go past the cap: the script then fails with a memory error. Outside
// a call all is given, since the engine's own pushes have no protected call to fail into.
void* allocate(void* data, void* block, size_t oldSize, size_t newSize) {
    auto& limits = *static_cast<Limits*>(data);
    if (newSize == 0) {
        std::free(block);
        limits.used -= oldSize;
        return nullptr;
    }
    if (limits.on && newSize > oldSize) {
        if (limits.used - oldSize + newSize > ScriptEngine::MemoryCap) {
            limits.stopped = Stop::Memory;
            return nullptr;
        }
        if (limits.taken + (newSize - oldSize) > ScriptEngine::ChurnCap) {
            if (limits.stopped == Stop::None) limits.stopped = Stop::Churn;
            return nullptr;
        }
    }
    void* moved = std::realloc(block, newSize);
    if (moved) {
        limits.used = limits.used - oldSize + newSize;
        if (limits.on && newSize > oldSize) limits.taken += newSize - oldSize;
    }
    return moved;
}

// Once over the budget, every later count raises the error again, so that no loop outlives it. Instructions that
// call slow library functions are few for their time, so the clock is looked at too.
void countInstructions(lua_State* lua, lua_Debug*) {
    Limits& limits = limitsOf(lua);
    if (!limits.on) return;
    limits.instructions += HookEvery;
    script::checkTime(lua);
    if (limits.instructions <= ScriptEngine::InstructionBudget && limits.stopped == Stop::None) return;
    if (limits.stopped == Stop::None) limits.stopped = Stop::Instructions;
    luaL_error(lua, "stopped after %d instructions", static_cast<int>(ScriptEngine::InstructionBudget));
}

// A library function that calls back into the script recurses on the C stack, which the script's own stack limit does
// not see: one more level of it, or an error past the deepest.
void enterC(lua_State* lua) {
    Limits& limits = limitsOf(lua);
    if (++limits.depth <= ScriptEngine::DeepestCalls) return;
    if (limits.stopped == Stop::None) limits.stopped = Stop::Depth;
    luaL_error(lua, "stopped at %d calls deep", ScriptEngine::DeepestCalls);
}

// pcall and xpcall, which let a script's own errors be caught but not the stop of a limit. An error may have left
// levels of `enterC` unfinished, so the depth is put back as it was.
int finishProtected(lua_State* lua, int status, int base, int depth) {
    limitsOf(lua).depth = depth;
    if (status != 0 && limitsOf(lua).stopped != Stop::None) return lua_error(lua);
    lua_pushboolean(lua, status == 0);
    lua_insert(lua, base);
    return lua_gettop(lua) - base + 1;
}

int protectedCall(lua_State* lua) {
    luaL_checkany(lua, 1);
    const int depth = limitsOf(lua).depth;
    enterC(lua);
    return finishProtected(lua, lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0), 1, depth);
}

int protectedCallWithHandler(lua_State* lua) {
    luaL_checkany(lua, 2);
    const int depth = limitsOf(lua).depth;
    enterC(lua);
    lua_pushvalue(lua, 2);
    lua_remove(lua, 2);
    lua_insert(lua, 1);  // the handler, the function and its arguments
    return finishProtected(lua, lua_pcall(lua, lua_gettop(lua) - 2, LUA_MULTRET, 1), 2, depth);
}

// A library function, its first up-value, called one level deeper, and the text that it makes counted as memory
// taken: a string made again and again is the same string, in memory once, but made anew each time. An error unwinds
// past the depth, which the enclosing pcall or the end of the call puts right.
int throughLibrary(lua_State* lua) {
    enterC(lua);
    script::checkTime(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    script::checkTime(lua);
    Limits& limits = limitsOf(lua);
    --limits.depth;
    if (!limits.on) return lua_gettop(lua);
    for (int i = 1; i <= lua_gettop(lua); ++i)
        if (lua_type(lua, i) == LUA_TSTRING) limits.taken += lua_objlen(lua, i);
    if (limits.taken > ScriptEngine::ChurnCap) {
        if (limits.stopped == Stop::None) limits.stopped = Stop::Churn;
        luaL_error(lua, "stopped");
    }
    return lua_gettop(lua);
}

// The libraries' functions that make text, and those that call the script's functions: gsub's replacement and
// sort's comparison. (The iterator of gmatch only matches; tostring's and the operators' metamethods are bounded by
// the script's own stack.)
void countWorkOf(lua_State* lua, const char* library) {
    lua_getglobal(lua, library);
    std::vector<std::string> names;
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1))
        if (lua_type(lua, -2) == LUA_TSTRING && lua_iscfunction(lua, -1)) names.emplace_back(lua_tostring(lua, -2));
    for (const std::string& name : names) {
        lua_getfield(lua, -1, name.c_str());
        lua_pushcclosure(lua, throughLibrary, 1);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_pop(lua, 1);
}

template <class T>
T* firstArgument(lua_State* lua) {
    return dynamic_cast<T*>(limitsOf(lua).engine->objectAt(1));
}

const char* textArgument(lua_State* lua, int index) {
    const char* text = lua_tostring(lua, index);
    return text ? text : "";
}

// A text that a widget keeps outlives the call, so it counts against the state's cap as the script's own memory does:
// else one string could be copied onto every label.
const char* handedText(lua_State* lua, int index) {
    Limits& limits = limitsOf(lua);
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    if (limits.on) {
        limits.handed += length;
        if (limits.used + limits.handed > ScriptEngine::MemoryCap) {
            limits.stopped = Stop::Memory;
            luaL_error(lua, "stopped");
        }
    }
    return text ? text : "";
}

int find(lua_State* lua) {
    Node* root = firstArgument<Node>(lua);
    limitsOf(lua).engine->pushObject(root ? root->find(static_cast<int>(lua_tointeger(lua, 2))) : nullptr);
    return 1;
}

int setText(lua_State* lua) {
    if (auto* text = firstArgument<Text>(lua)) text->setText(handedText(lua, 2));
    if (auto* text = firstArgument<AtlasText>(lua)) text->setText(handedText(lua, 2));
    return 0;
}

int setPicture(lua_State* lua) {
    if (auto* view = firstArgument<ImageView>(lua)) view->setPicture(handedText(lua, 2));
    return 0;
}

int setPercent(lua_State* lua) {
    if (auto* bar = firstArgument<LoadingBar>(lua)) bar->setPercent(static_cast<float>(lua_tonumber(lua, 2)));
    return 0;
}

int setVisible(lua_State* lua) {
    if (auto* node = firstArgument<Node>(lua)) node->setVisible(lua_toboolean(lua, 2));
    return 0;
}

int setColor(lua_State* lua) {
    if (auto* node = firstArgument<Node>(lua))
        node->setColor(Color::parse(textArgument(lua, 2)).value_or(Color::White));
    return 0;
}

int print(lua_State* lua) {
    Limits& limits = limitsOf(lua);
    if (limits.on && ++limits.printed > ScriptEngine::PrintedLines) {
        if (limits.printed == ScriptEngine::PrintedLines + 1) log("lua: the rest of this call's printing is dropped");
        return 0;
    }
    // Made no longer than the log writes: else many long arguments would make a line of gigabytes.
    std::string line;
    for (int i = 1; i <= lua_gettop(lua) && line.size() < LongestLogLine; ++i) {
        const char* text = textArgument(lua, i);
        line.append(" ").append(text, strnlen(text, LongestLogLine - line.size()));
    }
    log("lua:%s", line.c_str());
    return 0;
}

constexpr luaL_Reg UiFunctions[] = {{"find", find},
                                    {"setText", setText},
                                    {"setPicture", setPicture},
                                    {"setPercent", setPercent},
                                    {"setVisible", setVisible},
                                    {"setColor", setColor},
                                    {nullptr, nullptr}};

// Only what the game's scripts need. No library that reaches files, processes, C or the compiler; and of the base
// functions none that loads code, since a precompiled chunk is not checked, nor coroutines, whose resume would catch
// the stop of a limit.
void openLibraries(lua_State* lua) {
    for (const lua_CFunction open : {luaopen_base, luaopen_string, luaopen_math, luaopen_table}) {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 0);
    }
    for (const char* closed : {"dofile", "loadfile", "load", "loadstring", "newproxy", "coroutine"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, closed);
    }
    script::openBoundedFunctions(lua);
    countWorkOf(lua, "string");
    countWorkOf(lua, "table");
    // The base functions whose one call can take milliseconds, so that a loop of them, few instructions for its
    // time, is stopped in its time as well: a full collection, and reading a number of megabytes of digits.
    for (const char* slow : {"collectgarbage", "tonumber"}) {
        lua_getglobal(lua, slow);
        lua_pushcclosure(lua, throughLibrary, 1);
        lua_setglobal(lua, slow);
    }
    lua_register(lua, "pcall", protectedCall);
    lua_register(lua, "xpcall", protectedCallWithHandler);
    lua_register(lua, "print", print);
    luaL_register(lua, "ui", UiFunctions);
    lua_pop(lua, 1);

    luaL_newmetatable(lua, HandleKind);
    lua_pushboolean(lua, false);
    lua_setfield(lua, -2, "__metatable");
    lua_pop(lua, 1);
}

}  // namespace

void script::checkTime(lua_State* lua) {
    Limits& limits = limitsOf(lua);
    if (!limits.on || (limits.stopped != Stop::Time && std::chrono::steady_clock::now() < limits.deadline)) return;
    if (limits.stopped == Stop::None) limits.stopped = Stop::Time;
    luaL_error(lua, "stopped");
}

ScriptEngine::ScriptEngine() : _limits(std::make_unique<Limits>()) {
    _limits->engine = this;
    _state = lua_newstate(allocate, _limits.get());
    if (!_state) std::abort();
    // Compiled code does not count its instructions, so scripts are interpreted: an endless loop is then stopped.
    luaJIT_setmode(_state, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    openLibraries(_state);
    lua_sethook(_state, countInstructions, LUA_MASKCOUNT, HookEvery);
}

ScriptEngine::~ScriptEngine() { lua_close(_state); }

void ScriptEngine::addSearchPath(const std::string& folder) {
    if (!folder.empty()) _searchPaths.push_back(folder);
}

bool ScriptEngine::runFile(const std::string& file, bool logged) {
    const auto source = files::read(file);
    if (!source) {
        lua_pushfstring(_state, "cannot read %s", file.c_str());
        return false;
    }
    // Text only: a precompiled chunk could reach any memory.
    if (luaL_loadbufferx(_state, source->data(), source->size(), ("@" + file).c_str(), "t") || !call(0, 0)) {
        if (logged) reportMissing(file, textArgument(_state, -1));
        else listMissing(file);
        return false;
    }
    return true;
}

bool ScriptEngine::call(int arguments, int results) {
    const bool outermost = _depth++ == 0;
    if (outermost) {
        if (_limits->used > MemoryCap / 2) lua_gc(_state, LUA_GCCOLLECT, 0);
        *_limits = {.engine = this,
                    .used = _limits->used,
                    .on = true,
                    .deadline = std::chrono::steady_clock::now() + TimeBudget};
    }
    const bool called = lua_pcall(_state, arguments, results, 0) == 0;
    if (--_depth > 0) return called;

    const Stop stopped = _limits->stopped;
    _limits->on = false;
    _limits->stopped = Stop::None;
    _handles.clear();
    ++_call;
    // The error is that of the limit passed first, whichever was raised last.
    if (!called && stopped != Stop::None) {
        lua_pop(_state, 1);
        switch (stopped) {
        case Stop::Instructions:
            lua_pushfstring(_state, "stopped after %d instructions", static_cast<int>(InstructionBudget));
            break;
        case Stop::Time: lua_pushfstring(_state, "stopped after %d ms", static_cast<int>(TimeBudget.count())); break;
        case Stop::Memory: lua_pushfstring(_state, "stopped at %d MB", static_cast<int>(MemoryCap >> 20)); break;
        case Stop::Churn:
            lua_pushfstring(_state, "stopped after taking %d MB in all", static_cast<int>(ChurnCap >> 20));
            break;
        default: lua_pushfstring(_state, "stopped at %d calls deep", DeepestCalls);
        }
    }
    return called;
}

void ScriptEngine::pushObject(Object* object) {
    if (!object) return lua_pushnil(_state);
    auto* handle = static_cast<Handle*>(lua_newuserdata(_state, sizeof(Handle)));
    *handle = {.call = _call, .serial = object->serial()};
    _handles.try_emplace(handle->serial, object);
    luaL_getmetatable(_state, HandleKind);
    lua_setmetatable(_state, -2);
}

Object* ScriptEngine::objectAt(int index) {
    const auto* handle = static_cast<const Handle*>(luaL_testudata(_state, index, HandleKind));
    if (!handle) return nullptr;
    const auto found = handle->call == _call ? _handles.find(handle->serial) : _handles.end();
    Object* object = found != _handles.end() ? found->second.get() : nullptr;
    if (!object) luaL_error(_state, "a widget kept from an earlier call, or one that is gone");
    return object;
}

ScriptEngine& scriptEngine() {
    static ScriptEngine instance;
    return instance;
}

}  // namespace eng
