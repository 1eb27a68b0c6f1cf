#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

struct lua_State;

namespace eng {

// The Lua state. A script sees the base functions without any way to load code, `string`, `math`, `table`, and a
// table `ui` for filling the widgets that it is handed:
//
//   ui.find(node, tag)        the descendant with the tag, or nil
//   ui.setText(node, text)    ui.setPicture(node, name)    ui.setPercent(node, percent)
//   ui.setVisible(node, on)   ui.setColor(node, "#rrggbb")
//
// A widget reaches a script as a handle that is good until the call that it came with ends; one kept for a later
// call, or one whose widget is gone, raises an error. The setters ignore nil and widgets of another kind. print()
// goes to the log.
//
// Each call into a script runs under a budget of instructions and one of time, a cap on the state's memory (texts
// handed to widgets count in it) and one on all the memory that it takes (freed or not), and a bound on the depth of
// library functions that call back into it (gsub, sort, pcall); a script that goes past any is stopped with an error,
// which its own pcall cannot catch. The time is looked at between instructions and inside every library function
// whose one call could run long. Past a number of lines in one call, print() logs one more saying that the rest is
// dropped.
class ScriptEngine {
public:
    static constexpr long InstructionBudget = 10'000'000;
    static constexpr std::chrono::milliseconds TimeBudget{1000};
    static constexpr size_t MemoryCap = size_t{16} << 20;
    static constexpr size_t ChurnCap = size_t{256} << 20;
    static constexpr int DeepestCalls = 200;
    static constexpr int PrintedLines = 40;

    ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ~ScriptEngine();

    lua_State* state() const { return _state; }
    // The resource folders, in the order searched, as the launch hands them over. Scripts are read through the
    // engine's files, which search the same folders; a script cannot load code of its own.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    // Runs a file of the package. On failure the file is reported and the error's text is left on the stack; with
    // `logged` false it is only listed, for a caller that logs the error itself.
    bool runFile(const std::string& file, bool logged = true);
    // As lua_pcall, under the limits: the function under its `arguments` on top of the stack. On failure the error's
    // text is left on the stack, and false given.
    bool call(int arguments, int results);
    // A handle to the object, or nil, for the call that is made next or is running.
    void pushObject(Object* object);
    // The object of the handle at `index`: null for a value that is not a handle. A handle of an earlier call, or one
    // whose object is gone, raises a Lua error: only from a function that a script calls.
    Object* objectAt(int index);

    // For the count hook, the allocator and the protected calls that scripts make.
    struct Limits;

private:
    std::unique_ptr<Limits> _limits;
    lua_State* _state = nullptr;
    std::vector<std::string> _searchPaths;
    // The objects handed to the running call, or to the next, by serial: one entry an object, however often a script
    // finds it.
    std::unordered_map<int, Weak<Object>> _handles;
    uint64_t _call = 0;  // counts the calls that have ended
    int _depth = 0;      // of calls running
};

// The engine's own, made on first use.
ScriptEngine& scriptEngine();

}  // namespace eng
