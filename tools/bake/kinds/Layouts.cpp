/*
 * Expands layout files into plain JSON files for the plan. While a layout is expanded,
 * `requirePicture` is there to check the picture names: the plan must make the picture already, or
 * the name must describe one, which is then added on the spot.
 */
#include "core/Text.h"
#include "image/Svg.h"
#include "kinds/Kinds.h"
#include "layouts/Expander.h"
#include "pictures/Templates.h"

namespace bake {
namespace {

// A style replaces an earlier one of the same key, so the order of calls decides which one holds.
void addStyles(Expander::Styles& styles, const Value& written) {
    for (const Value& style : written.items) styles[style.key] = style;
}

// A picture that a layout describes in its name, "template:icon:colour:size", without a row in a table.
void addDescribedPicture(Plan& plan, Templates& templates, const Value& name, const std::string& sheet) {
    // The rows made here all share this one list of column names.
    static const auto Columns = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"template", "icon", "colour", "size"});
    // Splits at each colon and keeps empty cells, so that later ones stay in their columns:
    // "badge::red" gives the template "badge", no icon and the colour "red". The resize adds the
    // missing size as an empty cell.
    std::vector<std::string> cells(1);
    for (const char character : name.text)
        character == ':' ? void(cells.emplace_back()) : void(cells.back() += character);
    cells.resize(Columns->size());

    const Drawing drawing = templates.draw(Row(name.where, Columns, cells));
    plan.addPicture({name.where, name.text, sheet, Hash(drawing.svg),
                     [svg = drawing.svg, where = name.where] { return renderSvg(svg, where); }, drawing.sliceX,
                     drawing.sliceY});
}

}  // namespace

void planLayouts(Plan& plan) {
    const Palette palette(plan.sources());
    Templates templates(plan.sources());
    Expander::Styles sharedStyles;
    for (const auto& file : plan.sources().named("styles.json")) addStyles(sharedStyles, Value::read(file));

    for (const auto& file : plan.sources().endingWith("layouts.json")) {
        const std::string sheet = "icons/" + fs::relative(file.parent_path(), plan.sources().root()).string();
        const auto requirePicture = [&](const Value& name) {
            // The name may be a picture of the plan or a whole file that it makes.
            if (plan.pictures().contains(name.text) || plan.makes(name.text)) return;
            if (name.text.find(':') == std::string::npos)
                throw Error(name.where, "nothing makes the picture \"{}\"", name.text);
            addDescribedPicture(plan, templates, name, sheet);
        };
        Value layouts = Value::read(file);
        // A fresh copy for each file, so that its own styles can replace shared ones without
        // reaching other files.
        Expander::Styles styles = sharedStyles;
        // Taken out before the loop below, which treats every remaining item as a layout.
        addStyles(styles, layouts.take("styles"));
        const PropertyResolver properties{palette, requirePicture};
        const Expander expander(std::move(styles), properties);
        for (const Value& layout : layouts.items) {
            plan.addFile(layout.where, layout.key, expander.expandRoot(layout).toJson());
        }
    }
}

}  // namespace bake
