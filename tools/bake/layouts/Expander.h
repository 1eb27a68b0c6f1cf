#pragma once

#include <map>

#include "layouts/Properties.h"

namespace bake {

// Turns a written layout, with its styles, variables and repeats, into the plain tree that the engine reads.
class Expander {
public:
    using Styles = std::map<std::string, Value>;

    Expander(Styles styles, const PropertyResolver& properties) : _styles(std::move(styles)), _properties(properties) {}

    Value expandRoot(Value written) const;

private:
    using Variables = std::map<std::string, Value>;

    std::vector<Value> expandRepeats(Value written, const Variables& variables, const Value* parentSize) const;
    Value expandWidget(const Value& written, Variables variables, const Value* parentSize) const;
    Value applyStyles(Value written, int depth) const;

    Styles _styles;
    const PropertyResolver& _properties;
};

}  // namespace bake
