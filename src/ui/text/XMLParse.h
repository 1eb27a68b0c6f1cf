#pragma once

#include "engine/widgets/RichText.h"

// The files that rich texts come from.
enum class DataSrc { ArenaRules = 0 };

// Rich text from a property list. Under its key stand the entries "1", "2"..., each with a "type":
// 1 words ("context", "textcolor", "fontsize"), 2 a picture ("picpath"), 3 an armature ("actpath", "armaturename").
struct XMLParse {
    // 100 x 100 points until the caller gives it its size; empty for a key that is not there.
    static eng::Ref<eng::RichText> createRichText(const std::string& key, DataSrc source = DataSrc::ArenaRules);
};
