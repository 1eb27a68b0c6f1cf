/*
 * Expands a written layout from the root down. applyStyles merges a widget with its styles,
 * expandWidget fills in its variables and has its properties resolved, and each child then goes
 * through expandRepeats, which calls expandWidget once per copy. Variables pass to descendants but
 * not to siblings. A widget's size has to be resolved before its children, whose percentages are
 * taken of it.
 */
#include "layouts/Expander.h"

namespace bake {
namespace {

using Type = Value::Type;

// The widgets that styles are built on: the engine's name for each, and the property that its text value sets.
struct Basic {
    const char* type;
    const char* content;
};
const std::map<std::string, Basic> Basics = {
    {"panel", {"Panel", "image"}},         {"image", {"ImageView", "image"}},   {"button", {"Button", "image"}},
    {"label", {"Label", "text"}},          {"atlas", {"LabelAtlas", "text"}},   {"input", {"TextField", "text"}},
    {"progress", {"LoadingBar", "image"}}, {"checkbox", {"CheckBox", "image"}}, {"scroll", {"ScrollView", "image"}},
    {"list", {"ListView", "image"}},       {"pages", {"PageView", "image"}},
};

constexpr double ScreenWidth = 960, ScreenHeight = 576;

// Replaces the "$name"s that `variables` knows. A text that is one variable takes its value, of whatever type.
void substitute(Value& value, const std::map<std::string, Value>& variables, bool mustKnowAll) {
    for (Value& item : value.items) substitute(item, variables, mustKnowAll);
    std::string& text = value.text;
    // With "$icon" set to "star", the name in "$icon-big" ends at the "-" and the text becomes
    // "star-big". The search goes on behind the inserted piece, so a "$" inside that is not
    // expanded again.
    for (size_t start = 0; (start = text.find('$', start)) != std::string::npos;) {
        size_t end = start + 1;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = variables.find(text.substr(start, end - start));
        if (found == variables.end()) {
            if (mustKnowAll && end > start + 1)
                throw Error(value.where, "nothing sets {}", text.substr(start, end - start));
            start = end;
        } else if (end - start == text.size()) {
            // The assignment brings the variable's key along, which would rename the member, so
            // the old key is put back.
            const std::string key = value.key;
            value = found->second;
            value.key = key;
            return;
        } else {
            const Value& known = found->second;
            const std::string piece = known.is(Type::Number) ? fmt::format("{}", known.number) : known.text;
            text.replace(start, end - start, piece);
            start += piece.size();
        }
    }
}

// Children add up; everything else is replaced.
void overlay(Value& base, const Value& over) {
    for (Value member : over.items) {
        const Value* inherited = member.key == "children" ? base.find("children") : nullptr;
        // The inherited children go first, so those of a style come before the widget's own.
        if (inherited) member.items.insert(member.items.begin(), inherited->items.begin(), inherited->items.end());
        base.set(member.key, member);
    }
}

}  // namespace

Value Expander::expandRoot(Value written) const {
    const Value screen{.type = Type::Array, .items = {Value::of(ScreenWidth), Value::of(ScreenHeight)}};
    // The resolver knows no property "animations" and would throw, so they are kept aside and put
    // back as written.
    const Value animations = written.take("animations");
    // The styled result only tells whether the widget or one of its styles gives a size. It is
    // `written` that gets expanded.
    if (!applyStyles(written, 0).find("size")) written.set("size", screen);
    Value root = expandWidget(written, {}, &screen);
    if (animations.is(Type::Object)) root.set("animations", animations);
    return root;
}

// The first member of a widget names its style. Its value is the content; a number is the tag, and a pair the size.
Value Expander::applyStyles(Value written, int depth) const {
    constexpr int DeepestStyle = 16;
    if (!written.is(Type::Object) || written.items.empty())
        throw Error(written.where, "a widget is an object that begins with its style");
    if (depth > DeepestStyle) throw Error(written.where, "these styles build on each other in a circle");
    Value content = written.take(std::string(written.items[0].key));
    const std::string style = content.key;
    if (!content.is(Type::String)) {
        written.set(content.is(Type::Number) ? "tag" : "size", content);
        content = Value::of("", content.where);
    }

    Value widget{Type::Object, written.where};
    if (const auto basic = Basics.find(style); basic != Basics.end()) {
        widget.set("type", Value::of(basic->second.type));
        if (!content.text.empty()) widget.set(basic->second.content, content);
    } else if (const auto named = _styles.find(style); named != _styles.end()) {
        Value definition = named->second;
        // With the style "title" as {"label": "$value", "font": 30}, the widget {"title": "Hello",
        // "font": 40} gets the text "Hello" here, the font 30 from the call below, and the font 40
        // from the overlay at the end. Other variables are left alone, as only expandWidget knows
        // them.
        substitute(definition, {{"$value", content}}, false);
        widget = applyStyles(std::move(definition), depth + 1);
    } else {
        throw Error(written.where, "there is no style \"{}\"", style);
    }
    overlay(widget, written);
    return widget;
}

// Looks at the child as written, before its styles. All four settings have to be off it when
// expandWidget runs, even without a repeat, because the resolver accepts none of them as a
// property.
std::vector<Value> Expander::expandRepeats(Value written, const Variables& variables, const Value* parentSize) const {
    const auto setting = [&](const char* name) {
        Value value = written.take(name);
        // "each" has to wait until its items are laid over the copies, since they may use the "$i"
        // of their own copy.
        if (std::string_view(name) != "each") substitute(value, variables, true);
        return value;
    };
    const Value each = setting("each"), repeat = setting("repeat"), columns = setting("columns");
    Value step = setting("step");
    if (each.is(Type::Null) && repeat.is(Type::Null)) return {expandWidget(written, variables, parentSize)};

    const int count = each.is(Type::Null) ? static_cast<int>(evaluate(repeat)) : static_cast<int>(each.items.size());
    // At least 1, because 0 stands for no columns.
    const int perRow = columns.is(Type::Null) ? 0 : std::max(1, static_cast<int>(evaluate(columns)));
    // The step is resolved like a position, so a lone number counts for both axes and percentages
    // are of the parent.
    step.key = "at";
    if (!step.is(Type::Null)) step = _properties.resolve(step, parentSize);

    std::vector<Value> widgets;
    for (int i = 0; i < count; ++i) {
        Value one = written;
        if (!each.is(Type::Null)) overlay(one, each.items[i]);
        one.set("$i", Value::of(i));
        Value& widget = widgets.emplace_back(expandWidget(one, variables, parentSize));
        if (step.is(Type::Null)) continue;
        Value at =
            widget.find("at") ? *widget.find("at") : Value{.type = Type::Array, .items = {Value::of(0), Value::of(0)}};
        // With a step of [100, -80] and 3 columns, copy 4 is in column 1 of row 1 and moves by 100
        // and -80. Without columns it moves by 400 and -320.
        at.items[0].number += step.items[0].number * (perRow ? i % perRow : i);
        at.items[1].number += step.items[1].number * (perRow ? i / perRow : i);
        widget.set("at", at);
    }
    return widgets;
}

Value Expander::expandWidget(const Value& written, Variables variables, const Value* parentSize) const {
    Value styled = applyStyles(written, 0);
    // Children are taken out before anything is substituted, because they may use variables that
    // are set only further down.
    const Value children = styled.take("children");
    // "$i" was added last but has to be known first, as the variables below may be computed from
    // it. They are settled in list order, so each can use those before it.
    if (const Value* index = styled.find("$i")) variables["$i"] = *index;
    for (Value member : styled.items) {
        if (!member.key.starts_with('$')) continue;
        substitute(member, variables, true);
        variables[member.key] = member;
    }

    Value widget{Type::Object};
    for (Value member : styled.items) {
        if (member.key.starts_with('$')) continue;
        substitute(member, variables, true);
        widget.set(member.key, _properties.resolve(member, parentSize));
    }
    if (!widget.find("name")) {
        const Value* tag = widget.find("tag");
        widget.set("name", Value::of(widget.find("type")->text + (tag ? fmt::format("_{}", tag->number) : "")));
    }
    if (widget.find("type")->text == "Label" && widget.find("anchor") && !widget.find("align")) {
        widget.set("align", *widget.find("anchor"));
    }

    Value expanded{Type::Array};
    for (const Value& child : children.items) {
        // The size is null when the widget has none, and a percentage in a child's pair is then an
        // error. The pointer leads into `widget`, so "children" is set only after the loop.
        std::ranges::move(expandRepeats(child, variables, widget.find("size")), std::back_inserter(expanded.items));
    }
    if (!expanded.items.empty()) widget.set("children", std::move(expanded));
    return widget;
}

}  // namespace bake
