#pragma once

struct lua_State;

namespace eng::script {

// Puts versions of their own in place of the library functions whose one call could run for as long as its arguments
// ask: string.find, match, gmatch and gsub (a backtracking pattern can take years), table.sort (quadratic on some
// orders) and table.insert (which shifts every position down to the one given). They behave as Lua's do, but check
// the call's time as they go, and insert refuses a position before the first.
void openBoundedFunctions(lua_State* lua);

// The engine's: raises the stop of a call into a script that is past its time.
void checkTime(lua_State* lua);

}  // namespace eng::script
