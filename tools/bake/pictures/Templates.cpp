/*
 * Runs the picture templates in one Lua state that lives as long as the object. The constructor
 * gives the state its helper functions and the palette, loads the runtime script, which has to
 * provide the global functions "define" and "draw", and defines the shared templates. Each draw
 * then passes a row as three tables (template names, cells and options) and reads the body, size
 * and slices from fixed places on the stack.
 */
#include "pictures/Templates.h"

#include <cairo.h>

#include <lua.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "core/Text.h"
#include "image/Svg.h"

namespace bake {
namespace {

void push(lua_State* lua, const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); }

// Expects the table on top of the stack. The pushed text moves it to -2, and lua_setfield pops the
// text again, so calls can follow each other.
void setText(lua_State* lua, const std::string& key, const std::string& text) {
    push(lua, text);
    lua_setfield(lua, -2, key.c_str());
}

void setNumber(lua_State* lua, const std::string& key, double number) {
    lua_pushnumber(lua, number);
    lua_setfield(lua, -2, key.c_str());
}

// iconPaths(name): the paths, or nil for an unknown icon.
int luaIconPaths(lua_State* lua) {
    const auto* paths = findIcon(luaL_checkstring(lua, 1));
    if (paths) push(lua, *paths);
    return paths ? 1 : 0;
}

// textWidth(text): its width in bold type of size 1.
int luaTextWidth(lua_State* lua) {
    constexpr double MeasuringSize = 200;
    // This comes before the surface is made, because luaL_checkstring does not return on a bad
    // argument and the surface would never be destroyed.
    const char* text = luaL_checkstring(lua, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, MeasuringSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(context, text, &extents);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Measuring large and dividing makes any rounding to whole pixels small. An advance of 500
    // gives 2.5.
    lua_pushnumber(lua, extents.x_advance / MeasuringSize);
    return 1;
}

// A whole SVG document, stretched to the row's size if that gives one.
std::string resized(const std::string& svg, double width, double height, const Location& where) {
    pugi::xml_document document;
    // parse_ws_pcdata keeps text that is only spaces, which can be visible between two pieces of a
    // line.
    if (const auto parsed = document.load_string(svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !parsed) {
        throw Error(where, "bad SVG: {}", parsed.description());
    }
    auto root = document.document_element();
    const auto set = [&](const char* name, const auto& value) {
        // append_attribute does not replace an attribute of the same name, so the old one has to
        // go first.
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    if (width > 0) {
        // The document's own size is read before it is overwritten. One of 24x24 in a row of
        // 120x40 gets the viewBox "0 0 24 24" and is stretched 5 times across and about 1.67 times
        // down.
        const auto ownBox = fmt::format("0 0 {} {}", root.attribute("width").as_double(width),
                                        root.attribute("height").as_double(height));
        if (!root.attribute("viewBox")) set("viewBox", ownBox.c_str());
        set("width", width);
        set("height", height);
        set("preserveAspectRatio", "none");
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

Templates::Templates(const Sources& sources) : _palette(sources), _lua(luaL_newstate(), lua_close) {
    lua_State* lua = _lua.get();
    luaL_openlibs(lua);
    lua_register(lua, "iconPaths", luaIconPaths);
    lua_register(lua, "textWidth", luaTextWidth);
    lua_newtable(lua);
    for (const auto& [name, hex] : _palette.colours()) setText(lua, name, hex);
    // The palette is set before the runtime is loaded, so the script can read it from its first
    // line.
    lua_setglobal(lua, "palette");
    if (luaL_dofile(lua, KV_TEMPLATE_RUNTIME)) throw Error({KV_TEMPLATE_RUNTIME}, "{}", lua_tostring(lua, -1));

    std::map<std::string, fs::path> shared;
    for (const auto& file : sources.endingWith(".svgt")) {
        const auto [first, isNew] = shared.emplace(file.stem(), file);
        if (!isNew) throw Error({file}, "{} has the same name", first->second.string());
        define(first->first, file, {file});
    }
}

Drawing Templates::draw(const Row& row) {
    lua_State* lua = _lua.get();
    // Drops what an earlier call left, be it results or an error message, so that the new results
    // land at 1 to 5 as the enum numbers them.
    lua_settop(lua, 0);
    lua_getglobal(lua, "draw");
    pushTemplateNames(row);
    pushCells(row);
    pushOptions(row);
    enum Result { Body = 1, Width, Height, SliceX, SliceY };
    // Lua fills up missing results with nil, which lua_tonumber reads as 0.
    call(3, SliceY, row.where());

    const std::string body = lua_tostring(lua, Body);
    const double width = lua_tonumber(lua, Width), height = lua_tonumber(lua, Height);
    const bool isDocument = row["template"].ends_with(".svg");
    return {isDocument ? resized(body, width, height, row.where()) : svgDocument(width, height, body),
            lua_tonumber(lua, SliceX), lua_tonumber(lua, SliceY)};
}

void Templates::define(const std::string& name, const fs::path& file, const Location& where) {
    if (!fs::exists(file)) throw Error(where, "there is no file {}", file.string());
    lua_getglobal(_lua.get(), "define");
    for (const auto& argument : {name, file.filename().string(), readFile(file)}) push(_lua.get(), argument);
    // The call takes the function and its arguments off the stack again, so pushTemplateNames
    // finds its table on top afterwards.
    call(3, 0, where);
}

void Templates::pushTemplateNames(const Row& row) {
    lua_newtable(_lua.get());
    int count = 0;
    for (auto name : split(row.text("template"), '+')) {
        if (name.ends_with(".svg")) {
            // The name becomes a path that starts at the table's folder, which keeps files of the
            // same name beside different tables apart.
            name = row.where().file.parent_path() / name;
            define(name, name, row.where());
        }
        push(_lua.get(), name);
        lua_rawseti(_lua.get(), -2, ++count);
    }
}

void Templates::pushCells(const Row& row) {
    lua_State* lua = _lua.get();
    lua_newtable(lua);
    if (row.has("size")) {
        const auto sides = split(row["size"], 'x');
        // "64" gives a single side that is both front and back, and so a square.
        const auto width = sides.empty() ? std::nullopt : toNumber(sides.front());
        const auto height = sides.empty() ? std::nullopt : toNumber(sides.back());
        if (!width || !height || sides.size() > 2) throw Error(row.where(), "a size is written 120x40, or 64");
        setNumber(lua, "w", *width);
        setNumber(lua, "h", *height);
    }
    for (const char* column : {"icon", "words"}) {
        if (row.has(column)) setText(lua, column, row[column]);
    }
    int count = 0;
    for (const auto& colour : split(row["colour"], ' ')) {
        ++count;
        // "red blue" sets "colour" to the first and "colour2" to the second.
        setText(lua, count == 1 ? "colour" : fmt::format("colour{}", count), _palette.hex(colour, row.where()));
    }
}

void Templates::pushOptions(const Row& row) {
    lua_State* lua = _lua.get();
    lua_newtable(lua);
    // "bold radius=8 fill=night" sets bold to true, radius to the number 8 and fill to the text
    // "night".
    for (const auto& option : split(row["options"], ' ')) {
        const auto equals = option.find('=');
        const auto key = option.substr(0, equals);
        const auto value = equals == std::string::npos ? "yes" : option.substr(equals + 1);
        if (value == "yes" || value == "no") {
            lua_pushboolean(lua, value == "yes");
            lua_setfield(lua, -2, key.c_str());
        } else if (const auto number = toNumber(value)) {
            setNumber(lua, key, *number);
        } else {
            setText(lua, key, value);
        }
    }
}

// Turns a Lua error into an Error at `where`. The message stays on the stack until the next draw
// clears it.
void Templates::call(int arguments, int results, const Location& where) {
    if (lua_pcall(_lua.get(), arguments, results, 0) != 0) throw Error(where, "{}", lua_tostring(_lua.get(), -1));
}

}  // namespace bake
