#pragma once

#include <memory>
#include <string>

#include "core/Palette.h"
#include "core/Table.h"

struct lua_State;

namespace bake {

struct Drawing {
    std::string svg;
    double sliceX = 0;
    double sliceY = 0;
};

// Fills the picture templates, SVG with Lua between "${" and "}", from the rows of a picture table.
class Templates {
public:
    explicit Templates(const Sources& sources);

    Drawing draw(const Row& row);

private:
    void define(const std::string& name, const fs::path& file, const Location& where);
    void pushTemplateNames(const Row& row);
    void pushCells(const Row& row);
    void pushOptions(const Row& row);
    void call(int arguments, int results, const Location& where);

    Palette _palette;
    std::unique_ptr<lua_State, void (*)(lua_State*)> _lua;
};

}  // namespace bake
