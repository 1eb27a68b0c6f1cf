#pragma once

#include <string>

struct lua_State;

namespace eng {

// The Lua state. Scripts get a table `ui` for filling the widgets that they are handed, as light user data that
// points at an eng::Object and is good for that one call:
//
//   ui.find(node, tag)        the descendant with the tag, or nil
//   ui.setText(node, text)    ui.setPicture(node, name)    ui.setPercent(node, percent)
//   ui.setVisible(node, on)   ui.setColor(node, "#rrggbb")
//
// The setters ignore nil and widgets of another kind. print() goes to the log.
class ScriptEngine {
public:
    ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ~ScriptEngine();

    lua_State* state() const { return _state; }
    // A folder for `require`, searched after those added before.
    void addSearchPath(const std::string& folder);
    // Runs a file of the package. On failure the file is reported and the error's text is left on the stack.
    bool runFile(const std::string& file);

private:
    lua_State* _state;
};

// The engine's own, made on first use.
ScriptEngine& scriptEngine();

}  // namespace eng
