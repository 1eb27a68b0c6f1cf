#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {
class Object;
}

// A value for a Lua function: an object of the type "point", or a text of the type "string", "int" or "bool".
struct LuaArgument {
    std::string type;
    std::variant<eng::Object*, std::string> value;
};
using LuaArguments = std::vector<LuaArgument>;

// The game's one way into the engine's Lua state. Each call runs the script file first. An error in the file or in the
// function is logged and ends the call, which then gives nothing; the Lua stack is always left as it was found.
class PublicSendLuaData {
public:
    using Text = std::optional<std::string>;

    static PublicSendLuaData* getInstance() { return &m_instance; }

    void callLuaFuncPar(const std::string& file, const std::string& function, const LuaArguments& arguments) const;
    Text callLuaFuncParReturn(const std::string& file, const std::string& function,
                              const LuaArguments& arguments) const;

    // These read globals. A number counts as a text.
    Text getLuaVarString(const std::string& file, const std::string& name) const;
    Text getLuaVarOneOfTable(const std::string& file, const std::string& table, const std::string& key) const;
    // "key:value\t" for each pair.
    Text getLuaVarTable(const std::string& file, const std::string& table) const;

    std::string getFileFullPath(const std::string& file) const;

private:
    static PublicSendLuaData m_instance;
};
