/*
 * Runs Lua's pattern functions, sort and insert, counting the work of matching and comparing so
 * that checkTime() can raise its stop in the middle of a call. The pattern functions build a
 * Matcher over strings that Lua owns, call restart() and match() at each start they try, and read
 * the captures before the next attempt. match() gives the end of the match or null, and is called
 * again from inside wherever there is a choice to go back on. luaL_error() does not return, so
 * Matcher and Sorting own nothing that needs freeing.
 */
#include "engine/script/BoundedLibrary.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <climits>
#include <cstring>
#include <string_view>

namespace eng::script {
namespace {

constexpr int StepsBetweenChecks = 1024;
// Bytes compared or read through in a row that count as one step: a back-reference, a set.
constexpr size_t BytesPerStep = 64;
// Each level of the matcher is a C frame: a pattern of thousands of items would otherwise run out of the stack.
constexpr int DeepestMatch = 200;
constexpr int MostCaptures = 32;
// These stand where a capture's length would; both are below zero, so no real length can be taken
// for them.
constexpr ptrdiff_t Unfinished = -1, Position = -2;
constexpr char Escape = '%';
constexpr const char* Specials = "^$*+?.([%-";

// Counts work, and looks at the clock every so many steps. A step that compares many bytes counts as more.
struct Steps {
    lua_State* lua;
    size_t count = 0;

    // The count goes back to zero before checkTime(), which does not return when the time is up. A
    // long comparison brings the check on at once: a back-reference of 65536 bytes is 65536 / 64 =
    // 1024 steps.
    void operator()(size_t work = 1) {
        count += work;
        if (count < StepsBetweenChecks) return;
        count = 0;
        checkTime(lua);
    }
};

// Lua's patterns: classes (%a %c %d %l %p %s %u %w %x %z and their capitals), sets, '.', the quantifiers * + - ?,
// anchors, captures and position captures, back-references %1 to %9, %b and %f.
struct Matcher {
    lua_State* lua;
    const char* source;
    const char* sourceEnd;
    const char* patternEnd;
    Steps steps{lua};
    int depth = 0;
    int level = 0;  // of captures
    struct {
        const char* start;
        ptrdiff_t length;
    } captures[MostCaptures];

    // A match that succeeds leaves its captures standing for pushCaptures(), so the next attempt
    // has to drop them first.
    void restart() {
        depth = 0;
        level = 0;
    }

    // Gives the place after the single item at `p`, where a quantifier would stand: for "[a-z]*"
    // the '*'. `p` must be before the pattern's end. Malformed items raise their error here, so
    // single() and inSet() can read the item without checking its bounds.
    const char* classEnd(const char* p) {
        if (*p++ == Escape) {
            if (p >= patternEnd) luaL_error(lua, "malformed pattern (ends with '%%')");
            return p + 1;
        }
        if (p[-1] == '[') {
            const char* set = p;
            if (*p == '^') ++p;
            do {  // the first character of a set may be ']'
                if (p >= patternEnd) luaL_error(lua, "malformed pattern (missing ']')");
                if (*p++ == Escape && p < patternEnd) ++p;
            } while (*p != ']');
            steps(setWork(set, p));
            return p + 1;
        }
        return p;
    }

    // Both arguments come as unsigned bytes, which the C character functions need. A class in
    // capitals turns the answer round: %D takes what is not a digit. Anything else stands for
    // itself, so %. matches a dot.
    static bool inClass(int c, int kind) {
        bool in;
        switch (std::tolower(kind)) {
        case 'a': in = std::isalpha(c); break;
        case 'c': in = std::iscntrl(c); break;
        case 'd': in = std::isdigit(c); break;
        case 'l': in = std::islower(c); break;
        case 'p': in = std::ispunct(c); break;
        case 's': in = std::isspace(c); break;
        case 'u': in = std::isupper(c); break;
        case 'w': in = std::isalnum(c); break;
        case 'x': in = std::isxdigit(c); break;
        case 'z': in = c == 0; break;
        default: return kind == c;
        }
        return std::isupper(kind) ? !in : in;
    }

    // A set is read through each time that it is tried: a long one is as many steps as a back-reference as long.
    static size_t setWork(const char* p, const char* last) { return static_cast<size_t>(last - p) / BytesPerStep; }

    // `p` at the '[', `last` at the ']'.
    bool inSet(int c, const char* p, const char* last) {
        steps(setWork(p, last));
        bool wanted = true;
        if (p[1] == '^') {
            wanted = false;
            ++p;
        }
        while (++p < last) {
            if (*p == Escape) {
                ++p;
                if (inClass(c, static_cast<unsigned char>(*p))) return wanted;
            } else if (p[1] == '-' && p + 2 < last) {
                // A range needs a character between its '-' and the ']'. In "[a-z]" `p` moves on
                // to the 'z' and both ends count; in "[a-]" the test fails, and 'a' and '-' stand
                // for themselves.
                p += 2;
                if (static_cast<unsigned char>(p[-2]) <= c && c <= static_cast<unsigned char>(*p)) return wanted;
            } else if (static_cast<unsigned char>(*p) == c) {
                return wanted;
            }
        }
        return !wanted;
    }

    // Tests one character against the item from `p` to `end`, leaving its quantifier aside. At the
    // end of the text nothing fits, not even '.', which is what stops longest() and shortest()
    // there.
    bool single(const char* s, const char* p, const char* end) {
        if (s >= sourceEnd) return false;
        const int c = static_cast<unsigned char>(*s);
        switch (*p) {
        case '.': return true;
        case Escape: return inClass(c, static_cast<unsigned char>(p[1]));
        case '[': return inSet(c, p, end - 1);
        default: return static_cast<unsigned char>(*p) == c;
        }
    }

    // Counts the depth around matchHere(). It rises only where the matcher calls itself, for
    // captures and quantifiers; a run of plain characters stays in the one loop.
    const char* match(const char* s, const char* p) {
        if (++depth > DeepestMatch) luaL_error(lua, "pattern too complex");
        const char* matched = matchHere(s, p);
        --depth;
        return matched;
    }

    // Goes through the pattern while there is a single way on. Reaching the pattern's end gives
    // the end of the match; null sends the caller back to its next choice.
    const char* matchHere(const char* s, const char* p) {
        for (;;) {
            steps();
            if (p == patternEnd) return s;
            switch (*p) {
            case '(':
                if (p[1] == ')') return capture(s, p + 2, Position);
                return capture(s, p + 1, Unfinished);
            case ')': return closeCapture(s, p + 1);
            case '$':
                if (p + 1 == patternEnd) return s == sourceEnd ? s : nullptr;
                break;
            case Escape:
                switch (p[1]) {
                case 'b':
                    s = balanced(s, p + 2);
                    if (!s) return nullptr;
                    p += 4;
                    continue;
                case 'f': {
                    p += 2;
                    if (*p != '[') luaL_error(lua, "missing '[' after '%%f' in pattern");
                    const char* end = classEnd(p);
                    // A frontier lies between a character outside the set and one inside it, and
                    // takes up no text. Beyond either end of the text a zero is assumed: on "ab
                    // cd", "%f[%a]" fits before 'a' and 'c', and "%f[%z]" at the end.
                    const int before = s == source ? 0 : static_cast<unsigned char>(s[-1]);
                    const int here = s < sourceEnd ? static_cast<unsigned char>(*s) : 0;
                    if (inSet(before, p, end - 1) || !inSet(here, p, end - 1)) return nullptr;
                    p = end;
                    continue;
                }
                default:
                    if (std::isdigit(static_cast<unsigned char>(p[1]))) {
                        s = sameAsCapture(s, p[1]);
                        if (!s) return nullptr;
                        p += 2;
                        continue;
                    }
                }
                break;
            }
            const char* end = classEnd(p);
            const bool matches = single(s, p, end);
            // After the last item `end` is the pattern's end, whose closing zero falls to the
            // default: the item is matched once.
            switch (*end) {
            case '?':
                if (matches)
                    if (const char* rest = match(s + 1, end + 1)) return rest;
                p = end + 1;
                continue;
            case '*': return longest(s, p, end);
            case '+': return matches ? longest(s + 1, p, end) : nullptr;
            case '-': return shortest(s, p, end);
            default:
                if (!matches) return nullptr;
                ++s;
                p = end;
            }
        }
    }

    // Takes as many characters as fit, then gives them back one at a time until the rest of the
    // pattern matches. For "a*ab" on "aaab" the count reaches 3, where "ab" fails against "b";
    // with 2 it matches. A count of 0 is tried too.
    const char* longest(const char* s, const char* p, const char* end) {
        ptrdiff_t count = 0;
        while (single(s + count, p, end)) {
            steps();
            ++count;
        }
        for (; count >= 0; --count)
            if (const char* rest = match(s + count, end + 1)) return rest;
        return nullptr;
    }

    // Tries the rest of the pattern first and takes one more character each time that fails, so
    // the shortest stretch wins.
    const char* shortest(const char* s, const char* p, const char* end) {
        for (;;) {
            if (const char* rest = match(s, end + 1)) return rest;
            if (!single(s, p, end)) return nullptr;
            ++s;
        }
    }

    const char* capture(const char* s, const char* p, ptrdiff_t what) {
        if (level >= MostCaptures) luaL_error(lua, "too many captures");
        captures[level] = {s, what};
        ++level;
        const char* matched = match(s, p);
        if (!matched) --level;
        return matched;
    }

    // Ends the capture opened last and not yet closed: in "((a)b)" the first ')' closes capture 1
    // and the second capture 0. If the rest fails, the capture is marked open again, so that
    // another try can close it elsewhere.
    const char* closeCapture(const char* s, const char* p) {
        int open = level - 1;
        while (open >= 0 && captures[open].length != Unfinished) --open;
        if (open < 0) luaL_error(lua, "invalid pattern capture");
        captures[open].length = s - captures[open].start;
        const char* matched = match(s, p);
        if (!matched) captures[open].length = Unfinished;
        return matched;
    }

    // `p` is at the two delimiters. With "%b()" on "(a(b)c)" the nesting goes 1, 2, 1, 0 and the
    // result is just after the last ')'. The closing one is tested first, so two equal delimiters
    // end at the next one.
    const char* balanced(const char* s, const char* p) {
        if (p + 1 >= patternEnd) luaL_error(lua, "unbalanced pattern");
        if (s >= sourceEnd || *s != *p) return nullptr;
        const char open = p[0], close = p[1];
        for (int nesting = 1; ++s < sourceEnd;) {
            steps();
            if (*s == close) {
                if (--nesting == 0) return s + 1;
            } else if (*s == open) {
                ++nesting;
            }
        }
        return nullptr;
    }

    int openCapture(char digit) {
        const int index = digit - '1';
        if (index < 0 || index >= level || captures[index].length == Unfinished)
            luaL_error(lua, "invalid capture index");
        return index;
    }

    const char* sameAsCapture(const char* s, char digit) {
        const auto& earlier = captures[openCapture(digit)];
        // A position capture has a negative length and no text, so a reference to it does not
        // match.
        if (earlier.length < 0 || sourceEnd - s < earlier.length) return nullptr;
        steps(static_cast<size_t>(earlier.length) / BytesPerStep);
        return std::memcmp(earlier.start, s, earlier.length) == 0 ? s + earlier.length : nullptr;
    }

    // Capture `index`, or the whole match for the first where the pattern has none.
    void pushCapture(int index, const char* s, const char* end) {
        if (index >= level) {
            if (index != 0) luaL_error(lua, "invalid capture index");
            lua_pushlstring(lua, s, end - s);
            return;
        }
        const auto& captured = captures[index];
        if (captured.length == Unfinished) luaL_error(lua, "unfinished capture");
        if (captured.length == Position) lua_pushinteger(lua, captured.start - source + 1);
        else lua_pushlstring(lua, captured.start, captured.length);
    }

    // With `s` null only the captures, none where the pattern has none.
    int pushCaptures(const char* s, const char* end) {
        const int count = level == 0 && s ? 1 : level;
        luaL_checkstack(lua, count, "too many captures");
        for (int i = 0; i < count; ++i) pushCapture(i, s, end);
        return count;
    }
};

Matcher matcherOf(lua_State* lua, const char* source, size_t length, const char* pattern, size_t patternLength) {
    return {.lua = lua, .source = source, .sourceEnd = source + length, .patternEnd = pattern + patternLength};
}

// Turns a position counted from the end into one from the start, and one before the start into 0:
// with a length of 5, -2 becomes 4 and -9 becomes 0.
ptrdiff_t fromStart(ptrdiff_t position, size_t length) {
    if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
    return position >= 0 ? position : 0;
}

// find and match. Plain text is searched in time linear in the two lengths.
int search(lua_State* lua, bool find) {
    size_t length, patternLength;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* pattern = luaL_checklstring(lua, 2, &patternLength);
    ptrdiff_t start = fromStart(luaL_optinteger(lua, 3, 1), length) - 1;
    if (start < 0) start = 0;
    else if (static_cast<size_t>(start) > length) start = static_cast<ptrdiff_t>(length);

    if (find && (lua_toboolean(lua, 4) || std::string_view(pattern, patternLength).find_first_of(Specials) ==
                                                 std::string_view::npos)) {
        const void* found = memmem(s + start, length - start, pattern, patternLength);
        if (!found) {
            lua_pushnil(lua);
            return 1;
        }
        // Offsets count from 0 and Lua's positions from 1, with the end included: "ll" in "hello"
        // is at offset 2 and gives 3 and 4.
        const ptrdiff_t at = static_cast<const char*>(found) - s;
        lua_pushinteger(lua, at + 1);
        lua_pushinteger(lua, at + static_cast<ptrdiff_t>(patternLength));
        return 2;
    }
    Matcher matcher = matcherOf(lua, s, length, pattern, patternLength);
    const bool anchored = *pattern == '^';
    if (anchored) ++pattern;
    const char* from = s + start;
    // The end of the text is tried as well, since an empty match is possible there. An anchored
    // pattern gets one attempt.
    do {
        matcher.restart();
        if (const char* end = matcher.match(from, pattern)) {
            if (!find) return matcher.pushCaptures(from, end);
            lua_pushinteger(lua, from - s + 1);
            lua_pushinteger(lua, end - s);
            return matcher.pushCaptures(nullptr, nullptr) + 2;
        }
    } while (from++ < matcher.sourceEnd && !anchored);
    lua_pushnil(lua);
    return 1;
}

int find(lua_State* lua) { return search(lua, true); }
int match(lua_State* lua) { return search(lua, false); }

// The iterator of gmatch: the text, the pattern and where the next search begins as up-values.
int nextMatch(lua_State* lua) {
    size_t length, patternLength;
    const char* s = lua_tolstring(lua, lua_upvalueindex(1), &length);
    const char* pattern = lua_tolstring(lua, lua_upvalueindex(2), &patternLength);
    Matcher matcher = matcherOf(lua, s, length, pattern, patternLength);
    // After an empty match at the end the stored start is one past it, so the next call returns
    // nothing and the script's loop ends. A '^' is not set apart here and matches itself.
    for (const char* from = s + lua_tointeger(lua, lua_upvalueindex(3)); from <= matcher.sourceEnd; ++from) {
        matcher.restart();
        if (const char* end = matcher.match(from, pattern)) {
            lua_pushinteger(lua, (end == from ? end + 1 : end) - s);  // an empty match moves on by one
            lua_replace(lua, lua_upvalueindex(3));
            return matcher.pushCaptures(from, end);
        }
    }
    return 0;
}

int gmatch(lua_State* lua) {
    // The checks turn a number into a string in its place, so that nextMatch() finds strings in
    // its up-values.
    luaL_checkstring(lua, 1);
    luaL_checkstring(lua, 2);
    lua_settop(lua, 2);
    lua_pushinteger(lua, 0);
    lua_pushcclosure(lua, nextMatch, 3);
    return 1;
}

void addReplacement(Matcher& matcher, luaL_Buffer& buffer, const char* s, const char* end) {
    lua_State* lua = matcher.lua;
    size_t length;
    const char* replacement = lua_tolstring(lua, 3, &length);
    for (size_t i = 0; i < length; ++i) {
        matcher.steps();
        if (replacement[i] != Escape) {
            luaL_addchar(&buffer, replacement[i]);
            continue;
        }
        const char c = replacement[++i];  // the string's closing zero after a last '%'
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            luaL_addchar(&buffer, c);
        } else if (c == '0') {
            luaL_addlstring(&buffer, s, end - s);
        } else {
            matcher.pushCapture(c - '1', s, end);
            luaL_addvalue(&buffer);
        }
    }
}

// Leaves one value on top of the stack, where luaL_addvalue() takes it from. A function is given
// all the captures, while a table is looked up by the first.
void addValue(Matcher& matcher, luaL_Buffer& buffer, const char* s, const char* end) {
    lua_State* lua = matcher.lua;
    switch (lua_type(lua, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING: return addReplacement(matcher, buffer, s, end);
    case LUA_TFUNCTION: {
        lua_pushvalue(lua, 3);
        const int count = matcher.pushCaptures(s, end);
        lua_call(lua, count, 1);
        break;
    }
    default:  // a table
        matcher.pushCapture(0, s, end);
        lua_gettable(lua, 3);
    }
    if (!lua_toboolean(lua, -1)) {  // nil or false keeps what was matched
        lua_pop(lua, 1);
        lua_pushlstring(lua, s, end - s);
    } else if (!lua_isstring(lua, -1)) {
        luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
    }
    luaL_addvalue(&buffer);
}

int gsub(lua_State* lua) {
    size_t length, patternLength;
    const char* s = luaL_checklstring(lua, 1, &length);
    const char* pattern = luaL_checklstring(lua, 2, &patternLength);
    const int kind = lua_type(lua, 3);
    luaL_argcheck(lua, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                  "string/function/table expected");
    // By default as many as there can be, one at each character and one at the end: "abc" with an
    // empty pattern and "-" gives "-a-b-c-" and 4.
    const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(length) + 1);
    Matcher matcher = matcherOf(lua, s, length, pattern, patternLength);
    const bool anchored = *pattern == '^';
    if (anchored) ++pattern;

    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    lua_Integer replaced = 0;
    const char* from = s;
    while (replaced < most) {
        matcher.restart();
        const char* end = matcher.match(from, pattern);
        if (end) {
            ++replaced;
            addValue(matcher, buffer, from, end);
        }
        // Goes past what was matched; after a failure or an empty match it copies one character
        // instead, so each round moves on or ends the loop.
        if (end && end > from) from = end;
        else if (from < matcher.sourceEnd) luaL_addchar(&buffer, *from++);
        else break;
        if (anchored) break;
    }
    luaL_addlstring(&buffer, from, matcher.sourceEnd - from);
    luaL_pushresult(&buffer);
    lua_pushinteger(lua, replaced);
    return 2;
}

// A heap sort over the table's entries 1 to #t, through the table itself: a comparison that fails to order, or one
// that changes the table, spoils the order and nothing else, and no order of entries takes more than n log n steps.
struct Sorting {
    lua_State* lua;
    bool byFunction;
    Steps steps{lua};

    // Without a function this is Lua's own '<', metamethods included. With one, the stack is put
    // in the order function, a, b for the call.
    bool less(int a, int b) {
        steps();
        lua_rawgeti(lua, 1, a);
        lua_rawgeti(lua, 1, b);
        if (!byFunction) {
            const bool result = lua_lessthan(lua, -2, -1);
            lua_pop(lua, 2);
            return result;
        }
        lua_pushvalue(lua, 2);
        lua_insert(lua, -3);
        lua_call(lua, 2, 1);
        const bool result = lua_toboolean(lua, -1);
        lua_pop(lua, 1);
        return result;
    }

    void swap(int a, int b) {
        lua_rawgeti(lua, 1, a);
        lua_rawgeti(lua, 1, b);
        lua_rawseti(lua, 1, a);
        lua_rawseti(lua, 1, b);
    }

    // The children of entry n are 2n and 2n + 1; the second is looked at only if it exists. The
    // greater child rises until the sinking entry is not less than it.
    void siftDown(int root, int last) {
        for (int child; (child = 2 * root) <= last; root = child) {
            if (child < last && less(child, child + 1)) ++child;
            if (!less(root, child)) return;
            swap(root, child);
        }
    }

    // Builds a heap with the greatest entry at 1, then moves that entry to the end and mends the
    // shorter heap, over and over. {3, 1, 2} is a heap already; the swaps make {2, 1, 3} and then
    // {1, 2, 3}. With 0 or 1 entries neither loop runs.
    void sort(int count) {
        for (int root = count / 2; root >= 1; --root) siftDown(root, count);
        for (int last = count; last > 1; --last) {
            swap(1, last);
            siftDown(1, last - 1);
        }
    }
};

int sort(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const int count = static_cast<int>(lua_objlen(lua, 1));
    const bool byFunction = !lua_isnoneornil(lua, 2);
    if (byFunction) luaL_checktype(lua, 2, LUA_TFUNCTION);
    lua_settop(lua, 2);
    Sorting{.lua = lua, .byFunction = byFunction}.sort(count);
    return 0;
}

// As Lua's, which moves up the entries from the position to the end, but a position before the first is refused:
// Lua's would walk every index down to it.
int insert(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_Integer end = static_cast<lua_Integer>(lua_objlen(lua, 1)) + 1;
    lua_Integer position = end;
    switch (lua_gettop(lua)) {
    case 2: break;
    case 3:
        position = luaL_checkinteger(lua, 2);
        luaL_argcheck(lua, position >= 1 && position <= INT_MAX, 2, "position out of bounds");
        if (position > end) end = position;
        // Goes down from the end so that no entry is overwritten before it is copied: with 3
        // entries and position 2, entry 3 goes to 4 and 2 to 3. For a position past the end
        // nothing moves, and a gap is left.
        for (lua_Integer i = end; i > position; --i) {
            lua_rawgeti(lua, 1, static_cast<int>(i - 1));
            lua_rawseti(lua, 1, static_cast<int>(i));
        }
        break;
    default: return luaL_error(lua, "wrong number of arguments to 'insert'");
    }
    lua_rawseti(lua, 1, static_cast<int>(position));
    return 0;
}

constexpr luaL_Reg StringFunctions[] = {{"find", find}, {"match", match}, {"gmatch", gmatch}, {"gsub", gsub}};
constexpr luaL_Reg TableFunctions[] = {{"sort", sort}, {"insert", insert}};

template <size_t Count>
void replace(lua_State* lua, const char* library, const luaL_Reg (&functions)[Count]) {
    lua_getglobal(lua, library);
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(lua, function.func);
        lua_setfield(lua, -2, function.name);
    }
    lua_pop(lua, 1);
}

}  // namespace

// The libraries have to be open already, since replace() sets fields of their tables. The engine
// wraps the functions in those tables after this call, so that these are counted as well.
void openBoundedFunctions(lua_State* lua) {
    replace(lua, "string", StringFunctions);
    replace(lua, "table", TableFunctions);
}

}  // namespace eng::script
