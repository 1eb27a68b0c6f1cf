/*
 * Turns the rows of the armature tables into build jobs. Each row opens a rig, and the rig decides
 * the path: a family goes back through `Planner::add` row by row, a layered rig becomes one flat
 * picture, and any other becomes an armature. For an armature all input is first gathered in a
 * `Blueprint`, which then serves twice: `key` hashes it for the plan, and `make` draws, packs and
 * writes it when the job runs. What `make` uses must therefore also reach `key`.
 */
#include <fmt/ranges.h>

#include "armature/Movements.h"
#include "armature/Parts.h"
#include "armature/Skin.h"
#include "core/Palette.h"
#include "core/Text.h"
#include "image/Sheet.h"
#include "kinds/Kinds.h"

namespace bake {
namespace {

// "hat.none" is how a skin goes without a part.
bool isLeftOut(const std::string& part) { return part.ends_with(".none"); }

// All that is needed to draw and write one armature.
struct Blueprint {
    // One part as a complete SVG document text; `detail` multiplies the pixels drawn for it, not
    // its size in the armature.
    struct Drawing {
        std::string svg;
        double detail = 1;
    };

    Location origin;
    std::string sheet;  // path without extension
    std::string head;   // the file's members but for the bones
    Skeleton skeleton;
    std::map<std::string, Drawing> drawings;

    Hash key() const;
    // The armature file, the sheet's picture and its frame list.
    std::vector<std::string> make() const;
};

// A box of the art in points around a pivot, y upwards.
std::string boxJson(const ArtBox& box, double pivotX, double pivotY, double pointsPerUnit) {
    // The art has y downwards, so the lower edge, y + height, becomes the box's y. With pivot (25,
    // 50) and 2 points per unit, a box at (10, 20) of 30 by 40 gives [-30,-20,60,80].
    return fmt::format("[{:.5g},{:.5g},{:.5g},{:.5g}]", (box.x - pivotX) * pointsPerUnit,
                       (pivotY - box.y - box.height) * pointsPerUnit, box.width * pointsPerUnit,
                       box.height * pointsPerUnit);
}

// `pictures` go in as they are, without quotes or escaping. `make` passes finished JSON objects;
// `key` passes bare part names, which is enough for a hash but is no valid JSON.
std::string boneJson(const Bone& bone, const std::vector<std::string>& pictures) {
    std::vector<std::string> rest;
    for (const auto& [channel, value] : bone.rest) rest.push_back(fmt::format(R"("{}":{:.5g})", channel, value));
    return fmt::format(R"({{"name":"{}","parent":{},"additive":{},"rest":{{{}}},"pictures":[{}]}})", bone.name,
                       bone.parent, bone.additive, fmt::join(rest, ","), fmt::join(pictures, ","));
}

// The sheet's path counts through the "texture" in `head`, and the part names through the bones.
// Pivots are added apart because `boneJson` doesn't write them, though the picture boxes depend on
// them. `drawings` is a sorted map, so equal input gives an equal key.
Hash Blueprint::key() const {
    Hash key(head, skeleton.pointsPerUnit());
    for (const auto& bone : skeleton.bones()) key.add(Hash(boneJson(bone, bone.parts), bone.pivotX, bone.pivotY));
    for (const auto& [part, drawing] : drawings) key.add(Hash(drawing.svg, drawing.detail));
    return key;
}

std::vector<std::string> Blueprint::make() const {
    std::vector<Frame> frames;
    std::map<std::string, std::pair<std::size_t, ArtBox>> drawn;
    for (const auto& [part, drawing] : drawings) {
        // `detail` raises the resolution alone: the box is later converted with `pointsPerUnit`
        // only, so a part with detail 2 has twice the pixels across but covers the same space.
        auto art = drawTrimmed(drawing.svg, PixelsPerPoint * skeleton.pointsPerUnit() * drawing.detail, origin);
        // The index is taken before the push, so it is the frame's own place in `frames`.
        drawn[part] = {frames.size(), art.box};
        frames.push_back({sheet + "/" + part, std::move(art.image)});
    }
    // `places` is read below with the indices of `frames`, so nothing may reorder the frames
    // between drawing and packing.
    const auto packed = Sheet::pack(frames);

    std::vector<std::string> bones;
    for (const auto& bone : skeleton.bones()) {
        std::vector<std::string> pictures;
        for (const auto& part : bone.parts) {
            if (isLeftOut(part)) break;
            // Throws if the part was never drawn, so `addArmature` has to fill `drawings` for
            // every bone's parts first.
            const auto& [frame, box] = drawn.at(part);
            const PixelRect& rect = packed.places[frame].rect;
            pictures.push_back(fmt::format(R"({{"pixels":[{},{},{},{}],"box":{}}})", rect.x, rect.y, rect.width,
                                           rect.height,
                                           boxJson(box, bone.pivotX, bone.pivotY, skeleton.pointsPerUnit())));
        }
        bones.push_back(boneJson(bone, pictures));
    }
    // The order must match the output names that `addArmature` gives the plan: armature file,
    // picture, frame list.
    return {fmt::format("{{{},\n\"bones\":[\n{}]}}\n", head, fmt::join(bones, ",\n")), packed.image.toPng(),
            packed.toPlist()};
}

// Adds the jobs of skin rows to a plan.
class Planner {
public:
    // The libraries are opened once and shared by all rows.
    explicit Planner(Plan& plan) : _plan(plan), _rigs(plan.sources()), _parts(plan.sources()) {}

    void add(const Row& row) {
        const Rig rig(_rigs, row);
        if (rig["makes"]) {
            addFamily(rig);
        } else if (rig["layers"]) {
            addStill(rig);
        } else {
            addArmature(rig);
        }
    }

private:
    // A rig that stands for several rows, such as a heroine's figures and her head icon.
    void addFamily(const Rig& rig) {
        // Each member overrides some columns of the family's row. The changed row goes through
        // `add` again and so gets its own `Rig`, which may be of any of the three sorts.
        for (const auto& member : rig.all("makes")) {
            Row row = rig.skin();
            for (const auto& [column, value] : member.members()) row = row.with(column, value.text());
            add(row);
        }
    }

    // A plain picture put together from parts.
    void addStill(const Rig& rig) {
        // Layers are appended in their written order, and SVG paints later elements over earlier
        // ones, so the last layer ends on top.
        std::string svg;
        for (const auto& layer : rig.all("layers")) {
            const auto part = layer["part"].text();
            if (isLeftOut(part)) continue;
            svg += fmt::format(R"(<g transform="{}">{}</g>)", layer["transform"].text(), partOf(rig, part));
        }
        const auto view = rig["box"].numbers(4);
        const ArtBox box{view[0], view[1], view[2], view[3]};
        // The joined layers are clipped to the box with rounded corners. The style stays outside
        // the clipped group but in the same document, where its classes reach all layers.
        svg = fmt::format(
            R"svg({}<clipPath id="corners"><rect x="{}" y="{}" width="{}" height="{}" rx="{}"/></clipPath>)svg"
            R"svg(<g clip-path="url(#corners)">{}</g>)svg",
            styleOf(rig), box.x, box.y, box.width, box.height, rig["radius"].number(), svg);
        // Without a "width" one unit of the box is one point. A box 200 units wide with a width of
        // 100 gets half as many pixels per unit.
        const double pixelsPerUnit = PixelsPerPoint * rig["width"].number(box.width) / box.width;
        // The hash covers the three values that shape the picture. The job holds copies of them,
        // since `rig` is gone once the row has been planned.
        _plan.addPicture({rig.where(), rig.skin().text("file"), rig.skin()["sheet"],
                          Hash(svg, rig["box"].text(), pixelsPerUnit),
                          [=, where = rig.where()] { return drawArt(svg, box, pixelsPerUnit, where); }});
    }

    void addArmature(const Rig& rig) {
        const Row& skin = rig.skin();
        const fs::path file = skin.text("file");
        // "a/hero.json" without a "page" gives the sheet "a/hero0", from which both sheet files
        // take their names.
        const auto sheet = (file.parent_path() / file.stem()).string() + skin.text("page", "0");
        Blueprint blueprint{rig.where(), sheet, {}, Skeleton(rig), {}};

        const auto box = rig["box"].numbers(4), origin = rig["origin"].numbers(2);
        blueprint.head = fmt::format(
            "\"name\":\"{}\",\"texture\":\"{}.png\",\"box\":{},\n{}", skin.text("name", file.stem().string()), sheet,
            boxJson({box[0], box[1], box[2], box[3]}, origin[0], origin[1], blueprint.skeleton.pointsPerUnit()),
            movementsJson(rig, blueprint.skeleton));

        const auto style = styleOf(rig);
        for (const auto& bone : blueprint.skeleton.bones()) {
            for (const auto& part : bone.parts) {
                // A part used by several bones is drawn once, with the detail of the first bone
                // that names it.
                if (isLeftOut(part) || blueprint.drawings.contains(part)) continue;
                blueprint.drawings[part] = {style + partOf(rig, part), bone.detail};
            }
        }
        // Must come before the job below moves the blueprint away.
        const Hash key = blueprint.key();
        _plan.add(
            {rig.where(), {file.string(), sheet + ".png", sheet + ".plist"}, key, [blueprint = std::move(blueprint)] {
                 return blueprint.make();
             }});
    }

    // Every drawing is rendered as a document of its own, so each needs the shared styles and the
    // skin's colour classes in it.
    std::string styleOf(const Rig& rig) const {
        return "<style>" + _parts.css() + colourClasses(rig.skin()) + "</style>";
    }

    std::string partOf(const Rig& rig, const std::string& part) {
        return fillInSvg(_parts.svg(part, rig.where()), rig.skin());
    }

    Plan& _plan;
    RigLibrary _rigs;
    PartLibrary _parts;
};

}  // namespace

void planArmatures(Plan& plan) {
    const Palette palette(plan.sources());
    Planner planner(plan);
    for (const auto& file : plan.sources().endingWith("armatures.csv")) {
        for (const Row& listed : Table::read(file)) {
            for (const Row& row : listed.expand("file")) {
                // A colour name becomes its hex value here, before any rig or part is filled in
                // from the row.
                planner.add(row.has("colour") ? row.with("colour", palette.hex(row["colour"], row.where())) : row);
            }
        }
    }
}

}  // namespace bake
