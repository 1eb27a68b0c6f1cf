#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"

namespace eng {
namespace {

template <class T>
T* firstArgument(lua_State* lua) {
    return lua_islightuserdata(lua, 1) ? dynamic_cast<T*>(static_cast<Object*>(lua_touserdata(lua, 1))) : nullptr;
}

const char* textArgument(lua_State* lua, int index) {
    const char* text = lua_tostring(lua, index);
    return text ? text : "";
}

int find(lua_State* lua) {
    Node* root = firstArgument<Node>(lua);
    Object* found = root ? root->find(static_cast<int>(lua_tointeger(lua, 2))) : nullptr;
    found ? lua_pushlightuserdata(lua, found) : lua_pushnil(lua);
    return 1;
}

int setText(lua_State* lua) {
    if (auto* text = firstArgument<Text>(lua)) text->setText(textArgument(lua, 2));
    if (auto* text = firstArgument<AtlasText>(lua)) text->setText(textArgument(lua, 2));
    return 0;
}

int setPicture(lua_State* lua) {
    if (auto* view = firstArgument<ImageView>(lua)) view->setPicture(textArgument(lua, 2));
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
    std::string line;
    for (int i = 1; i <= lua_gettop(lua); ++i) line.append(" ").append(textArgument(lua, i));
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

}  // namespace

ScriptEngine::ScriptEngine() : _state(luaL_newstate()) {
    luaL_openlibs(_state);
    lua_register(_state, "print", print);
    luaL_register(_state, "ui", UiFunctions);
    lua_getglobal(_state, "package");
    lua_pushstring(_state, "");
    lua_setfield(_state, -2, "path");
    lua_settop(_state, 0);
}

ScriptEngine::~ScriptEngine() { lua_close(_state); }

void ScriptEngine::addSearchPath(const std::string& folder) {
    if (folder.empty()) return;
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "path");
    lua_pushfstring(_state, "%s%s/?.lua;", textArgument(_state, -1), folder.c_str());
    lua_setfield(_state, -3, "path");
    lua_pop(_state, 2);
}

bool ScriptEngine::runFile(const std::string& file) {
    const auto source = files::read(file);
    if (!source) {
        lua_pushfstring(_state, "cannot read %s", file.c_str());
        return false;
    }
    if (luaL_loadbuffer(_state, source->data(), source->size(), ("@" + file).c_str()) || lua_pcall(_state, 0, 0, 0)) {
        reportMissing(file, textArgument(_state, -1));
        return false;
    }
    return true;
}

ScriptEngine& scriptEngine() {
    static ScriptEngine instance;
    return instance;
}

}  // namespace eng
