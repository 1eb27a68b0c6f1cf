/*
 * Plans a picture for each row of the picture tables. All rows are read before any is drawn,
 * because a template "=name" may copy a row further down or in another file.
 */
#include "image/Svg.h"
#include "kinds/Kinds.h"
#include "pictures/Templates.h"

namespace bake {
namespace {

// The row with the cells that it leaves empty taken from the picture that its template names as "=name".
Row resolved(Row row, const std::map<std::string, Row>& rowsByName) {
    constexpr int LongestChain = 8;
    // Follows the chain one row at a time, since `rowsByName` holds the rows as written. Eight
    // copies in a row are allowed; a ninth counts as a circle.
    for (int step = 0; row["template"].starts_with('='); ++step) {
        const auto found = rowsByName.find(row["template"].substr(1));
        if (found == rowsByName.end()) throw Error(row.where(), "no row makes \"{}\"", row["template"].substr(1));
        if (step == LongestChain) throw Error(row.where(), "these pictures copy each other in a circle");

        const Row& original = found->second;
        const fs::path source = original["template"];
        // An SVG path is relative to the table it was written in, and the copying row may be in
        // another folder, so it is made absolute here. A further "=name" stays as it is for the
        // next round, even if that name ends in ".svg".
        row = row.with("template", source.extension() == ".svg" && !source.native().starts_with('=')
                                       ? fs::absolute(original.where().file.parent_path() / source)
                                       : source);
        // Options are joined rather than replaced, with the copied ones ahead of the row's own.
        row = row.with("options", original["options"] + " " + row["options"]);
        // Name and sheet are not in this list: those stay the row's own.
        for (const char* column : {"size", "icon", "colour", "words"}) {
            if (!row.has(column)) row = row.with(column, original[column]);
        }
    }
    return row;
}

}  // namespace

void planPictures(Plan& plan) {
    std::vector<Row> rows;
    std::map<std::string, Row> rowsByName;
    for (const auto& file : plan.sources().named("pictures.csv")) {
        const auto table = Table::read(file);
        table.allowOnly({"name", "sheet", "size", "template", "icon", "colour", "words", "options"});
        for (const Row& written : table) {
            for (const Row& row : written.expand("name")) {
                rows.push_back(row);
                // If a name occurs twice, "=name" refers to the first row.
                rowsByName.emplace(row.text("name"), row);
            }
        }
    }

    Templates templates(plan.sources());
    for (const Row& row : rows) {
        const auto drawing = templates.draw(resolved(row, rowsByName));
        // The job may run after this loop, so it keeps copies of the SVG text and the location.
        plan.addPicture({row.where(), row["name"], row["sheet"], Hash(drawing.svg),
                         [svg = drawing.svg, where = row.where()] { return renderSvg(svg, where); }, drawing.sliceX,
                         drawing.sliceY});
    }
}

}  // namespace bake
