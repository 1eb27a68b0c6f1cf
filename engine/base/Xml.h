#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace eng::xml {

// Parses the text of a file of the package into `document`. False, with the document empty, for text that is not XML
// and for a document whose elements are nested deeper than files::MostNesting, which no asset is.
bool parse(pugi::xml_document& document, std::string_view text);

}  // namespace eng::xml
