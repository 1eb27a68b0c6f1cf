/*
 * Groups the plan's pictures by sheet, then plans a job for each sheet and for each picture
 * without one, and lists sheet and slice data in an index. Planning reads names and keys; drawing
 * waits until a job runs. The jobs hold pointers and references to the plan's pictures, so these
 * must stay in place until then.
 */
#include "image/PictureJobs.h"

#include "image/Sheet.h"

namespace bake {
namespace {

void planOwnFile(Plan& plan, const Picture& picture) {
    const bool isJpeg = picture.name.ends_with(".jpg");
    if (!isJpeg && !picture.name.ends_with(".png")) {
        throw Error(picture.origin, "\"{}\" is on no sheet, so it must end in .png or .jpg", picture.name);
    }
    plan.add(picture.origin, picture.name, picture.key,
             [&picture, isJpeg] { return isJpeg ? picture.draw().toJpeg() : picture.draw().toPng(); });
}

void planSheet(Plan& plan, const std::string& path, const std::vector<const Picture*>& pictures) {
    Hash key;
    // The names count too, because they appear in the plist: a renamed frame changes the key.
    for (const auto* picture : pictures) key.add(picture->name).add(picture->key);
    plan.add({pictures.front()->origin, {path + ".png", path + ".plist"}, key, [pictures] {
                  std::vector<Frame> frames;
                  for (const auto* picture : pictures) frames.push_back({picture->name, picture->draw()});
                  const auto sheet = Sheet::pack(frames);
                  // In the order of the two paths above, image first.
                  return std::vector{sheet.image.toPng(), sheet.toPlist()};
              }});
}

}  // namespace

void planPictureJobs(Plan& plan) {
    std::map<std::string, std::vector<const Picture*>> sheets;
    std::string index;
    for (const auto& [name, picture] : plan.pictures()) {
        sheets[picture.sheet].push_back(&picture);
        // A picture with its own file and no slices gets no line.
        if (!picture.sheet.empty() || picture.sliceX > 0 || picture.sliceY > 0) {
            index += fmt::format("{}\t{}\t{} {}\n", name, picture.sheet, picture.sliceX, picture.sliceY);
        }
    }
    for (const auto& [path, pictures] : sheets) {
        if (!path.empty()) planSheet(plan, path, pictures);
    }
    // The empty name gathers the pictures without a sheet; if there are none, the lookup makes an
    // empty group.
    for (const auto* picture : sheets[""]) planOwnFile(plan, *picture);
    plan.addFile({plan.sources().root()}, "pictures.index", std::move(index));
}

}  // namespace bake
