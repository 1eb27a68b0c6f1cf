/*
 * Checks and simplifies one property at a time: a table gives each known name a sort, and resolve
 * picks the conversion by that sort. Numbers, both sides of a pair and the alpha of a colour go
 * through evaluate, which works out sums written as text. The results are new values without a
 * key, except where the property itself is given back.
 */
#include "layouts/Properties.h"

#include <utility>

#include "core/Text.h"

namespace bake {
namespace {

enum class Sort { Number, Pair, Anchor, Colour, Picture, Text, Flag };

// A name that is in no list makes resolve throw, so a new property has to be entered here first. A
// name in two lists would get the later sort.
const std::map<std::string, Sort> Known = [] {
    const std::pair<Sort, const char*> lists[] = {
        {Sort::Number, "tag z rotation opacity font outline percent maxLength gap itemAlign"},
        {Sort::Pair, "at size scale cell inner"},
        {Sort::Anchor, "anchor align"},
        {Sort::Colour, "color fill textColor focusColor outlineColor"},
        {Sort::Picture, "image pressed disabled mark track"},
        {Sort::Text, "type name text first mode direction"},
        {Sort::Flag, "visible touch clip bold stretch flipX flipY additive checked fromRight bounce"},
    };
    std::map<std::string, Sort> known;
    for (const auto& [sort, names] : lists) {
        for (const auto& name : split(names, ' ')) known[name] = sort;
    }
    return known;
}();

Value pairOf(double x, double y) { return {.type = Value::Type::Array, .items = {Value::of(x), Value::of(y)}}; }

Value resolvePair(const Value& value, const Value* whole) {
    const bool isPair = value.is(Value::Type::Array);
    if (isPair && value.items.size() != 2) throw Error(value.where, "\"{}\" takes two numbers", value.key);
    const auto axis = [&](int i) {
        // A lone value counts for both axes: "50%" in a parent of 960 by 576 gives 480 and 288.
        // The parent's size has to be a resolved pair, since its numbers are read directly.
        return evaluate(isPair ? value.items[i] : value, whole ? std::optional(whole->items[i].number) : std::nullopt);
    };
    return pairOf(axis(0), axis(1));
}

Value resolveAnchor(const Value& value) {
    if (!value.is(Value::Type::String)) return resolvePair(value, nullptr);
    // It starts in the middle and each word moves one axis: "top-left" gives 0 and 1, "top" alone
    // gives 0.5 and 1.
    double x = 0.5, y = 0.5;
    for (const auto& word : split(value.text, '-')) {
        if (word == "left" || word == "right") {
            x = word == "right";
        } else if (word == "bottom" || word == "top") {
            y = word == "top";
        } else if (word != "middle") {
            throw Error(value.where, "\"{}\" is not an anchor like \"top-left\"", value.text);
        }
    }
    return pairOf(x, y);
}

// "night", or "night:200" with its alpha.
Value resolveColour(const Value& value, const Palette& palette) {
    const size_t colon = value.text.find(':');
    std::string hex = palette.hex(value.text.substr(0, colon), value.where);
    if (colon != std::string::npos) {
        // "night:200" adds "c8" to the colour. The clamp keeps the alpha at two digits, so
        // "night:300" adds "ff".
        hex += fmt::format("{:02x}",
                           std::clamp<int>(evaluate(Value::of(value.text.substr(colon + 1), value.where)), 0, 255));
    }
    return Value::of(hex);
}

}  // namespace

double evaluate(const Value& value, std::optional<double> whole) {
    if (value.is(Value::Type::Number)) return value.number;
    const char* next = value.text.c_str();
    const auto factor = [&] {
        char* end = nullptr;
        const double number = std::strtod(next, &end);
        // When strtod finds no number, `end` stays where it started. An empty text fails here too.
        if (end == std::exchange(next, end)) throw Error(value.where, "\"{}\" is not a number or a sum", value.text);
        if (*next != '%') return number;
        if (!whole) throw Error(value.where, "\"{}\" needs a parent with a size", value.text);
        ++next;
        return number * *whole / 100;
    };
    // `sum` holds the finished terms and `term` the product being built, so "*" and "/" bind
    // first. For "50%-2*12" of 960 the term starts at 480. The "-" moves that to the sum and
    // leaves -2, the "*" makes it -24, and the result is 456.
    double sum = 0;
    double term = factor();
    while (const char sign = *next++) {
        switch (sign) {
        case ' ': break;
        case '*': term *= factor(); break;
        case '/': term /= factor(); break;
        case '+': sum += std::exchange(term, factor()); break;
        case '-': sum += std::exchange(term, -factor()); break;
        default: throw Error(value.where, "\"{}\" is not a number or a sum", value.text);
        }
    }
    return sum + term;
}

Value PropertyResolver::resolve(const Value& property, const Value* parentSize) const {
    const auto known = Known.find(property.key);
    if (known == Known.end()) throw Error(property.where, "a widget has no property \"{}\"", property.key);
    switch (known->second) {
    case Sort::Number: return Value::of(evaluate(property));
    case Sort::Pair: return resolvePair(property, parentSize);
    case Sort::Anchor: return resolveAnchor(property);
    case Sort::Colour: return resolveColour(property, palette);
    case Sort::Picture:
        // An empty text stands for no picture, so none is required.
        if (!property.text.empty()) requirePicture(property);
        break;
    case Sort::Text:
        if (property.is(Value::Type::Number)) return Value::of(fmt::format("{}", property.number));
        break;
    case Sort::Flag:
        if (!property.is(Value::Type::Bool)) throw Error(property.where, "\"{}\" is true or false", property.key);
    }
    return property;
}

}  // namespace bake
