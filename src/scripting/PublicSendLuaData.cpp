#include "scripting/PublicSendLuaData.h"

#include <lua.hpp>

#include "base/StrUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptEngine.h"

PublicSendLuaData PublicSendLuaData::m_instance;

namespace {

using Text = PublicSendLuaData::Text;

// One use of the Lua state, which puts the stack back as it was.
class Visit {
public:
    Visit() = default;
    Visit(const Visit&) = delete;
    ~Visit() { lua_settop(lua, _top); }

    // Runs the file and pushes one of its globals. A file that fails is listed as broken, and logged here alone.
    bool pushGlobal(const std::string& file, const std::string& name) {
        if (!check(eng::scriptEngine().runFile(file, false))) return false;
        // Raw, since a script's metatable could raise an error outside any protected call.
        lua_pushstring(lua, name.c_str());
        lua_rawget(lua, LUA_GLOBALSINDEX);
        return true;
    }

    // Calls what is on top of the stack, and leaves its result there.
    bool call(const LuaArguments& arguments) {
        const int count = static_cast<int>(arguments.size());
        if (!lua_checkstack(lua, count)) return false;
        for (const LuaArgument& argument : arguments) push(argument);
        return check(eng::scriptEngine().call(count, 1));
    }

    // Reads a copy, because reading a number as a text changes it, which would derail a walk over a table.
    Text textAt(int index) {
        lua_pushvalue(lua, index);
        const Text text = lua_isstring(lua, -1) ? Text(lua_tostring(lua, -1)) : std::nullopt;
        lua_pop(lua, 1);
        return text;
    }

    lua_State* const lua = eng::scriptEngine().state();

private:
    bool check(bool succeeded) {
        if (!succeeded) eng::log("[LUA ERROR] %s", textAt(-1).value_or("").c_str());
        return succeeded;
    }

    // A value that does not fit its type is nil, so that the others keep their places.
    void push(const LuaArgument& argument) {
        const auto* object = std::get_if<eng::Object*>(&argument.value);
        const auto* text = std::get_if<std::string>(&argument.value);
        if (object && argument.type == "point")
            eng::scriptEngine().pushObject(*object);
        else if (text && argument.type == "string")
            lua_pushstring(lua, text->c_str());
        else if (text && argument.type == "int")
            lua_pushnumber(lua, StrUtils::toInt(*text));
        else if (text && argument.type == "bool")
            lua_pushboolean(lua, !text->empty() && *text != "0" && *text != "false");
        else
            lua_pushnil(lua);
    }

    const int _top = lua_gettop(lua);
};

}  // namespace

void PublicSendLuaData::callLuaFuncPar(const std::string& file, const std::string& function,
                                       const LuaArguments& arguments) const {
    callLuaFuncParReturn(file, function, arguments);
}

Text PublicSendLuaData::callLuaFuncParReturn(const std::string& file, const std::string& function,
                                             const LuaArguments& arguments) const {
    Visit visit;
    return visit.pushGlobal(file, function) && visit.call(arguments) ? visit.textAt(-1) : std::nullopt;
}

Text PublicSendLuaData::getLuaVarString(const std::string& file, const std::string& name) const {
    Visit visit;
    return visit.pushGlobal(file, name) ? visit.textAt(-1) : std::nullopt;
}

Text PublicSendLuaData::getLuaVarOneOfTable(const std::string& file, const std::string& table,
                                            const std::string& key) const {
    Visit visit;
    if (!visit.pushGlobal(file, table) || !lua_istable(visit.lua, -1)) return std::nullopt;
    lua_pushstring(visit.lua, key.c_str());
    lua_rawget(visit.lua, -2);
    return visit.textAt(-1);
}

Text PublicSendLuaData::getLuaVarTable(const std::string& file, const std::string& table) const {
    Visit visit;
    if (!visit.pushGlobal(file, table) || !lua_istable(visit.lua, -1)) return std::nullopt;
    std::string pairs;
    for (lua_pushnil(visit.lua); lua_next(visit.lua, -2); lua_pop(visit.lua, 1))
        pairs += visit.textAt(-2).value_or("") + ':' + visit.textAt(-1).value_or("") + '\t';
    return pairs;
}

std::string PublicSendLuaData::getFileFullPath(const std::string& file) const { return eng::files::fullPath(file); }
