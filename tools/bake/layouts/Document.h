#pragma once

#include <string>
#include <vector>

#include "core/Error.h"

namespace bake {

// A JSON value that remembers where it was written. Comments and trailing commas are allowed in the source.
struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };

    static Value read(const fs::path& file);
    static Value of(double number, Location where = {}) { return {Type::Number, std::move(where), {}, {}, number}; }
    static Value of(std::string text, Location where = {}) {
        return {Type::String, std::move(where), {}, std::move(text)};
    }

    bool is(Type other) const { return type == other; }
    // The member of an object, or null.
    const Value* find(std::string_view name) const;
    // Replaces the member of that name, or adds one.
    void set(std::string name, Value value);
    // Removes the member and gives it; a null value when there is none.
    Value take(std::string_view name);
    std::string toJson() const;

    Type type = Type::Null;
    Location where;
    std::string key;  // of a member
    std::string text;
    double number = 0;  // 0 or 1 for a bool
    std::vector<Value> items;
};

}  // namespace bake
