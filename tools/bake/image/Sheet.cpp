/*
 * Packs frames onto shelves, rows filled from left to right. pack picks a width, gives each frame
 * a place from the tallest down, and pastes the pixels once the final size is known. Places keep
 * the order of the frames given and leave out the margins, so toPlist can write them as they are.
 */
#include "image/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "core/Text.h"

namespace bake {
namespace {

constexpr int Margin = 2;
constexpr int LongestSide = 4096;

int withMargins(int length) { return length + 2 * Margin; }

// A width that makes the sheet roughly square.
int chooseWidth(const std::vector<Frame>& frames) {
    // Allows for gaps on the shelves: an area of 22500 has a side of 150 and gives a width of 172.
    // The widest frame overrides this and even the limit, so each frame fits a shelf, and pack
    // then refuses a sheet that is too large.
    constexpr double Slack = 1.15;
    double area = 0;
    int widest = 0;
    for (const auto& frame : frames) {
        area += withMargins(frame.image.width()) * withMargins(frame.image.height());
        widest = std::max(widest, withMargins(frame.image.width()));
    }
    return std::max(widest, std::min(int(std::sqrt(area) * Slack), LongestSide));
}

void pasteExtruded(const Image& frame, const PixelRect& rect, Image& sheet) {
    // An empty frame has no edge to repeat, and clamp needs an upper bound that is not below the
    // lower one.
    if (rect.width == 0 || rect.height == 0) return;
    for (int y = -Margin; y < rect.height + Margin; ++y) {
        for (int x = -Margin; x < rect.width + Margin; ++x) {
            // Clamping makes columns -2 and -1 repeat column 0, and likewise on the other sides.
            sheet.at(rect.x + x, rect.y + y) =
                frame.at(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
        }
    }
}

}  // namespace

Sheet Sheet::pack(const std::vector<Frame>& frames) {
    std::vector<std::size_t> tallestFirst(frames.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Sorts indices, not frames. Being stable, it keeps frames of equal height in their given
    // order.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](auto index) { return frames[index].image.height(); });

    Sheet sheet;
    sheet.places.resize(frames.size());
    const int shelfWidth = chooseWidth(frames);
    // Starting at 1 gives a list without frames an image of one pixel.
    int x = 0, shelfTop = 0, width = 1, height = 1;
    for (const auto index : tallestFirst) {
        const auto& [name, image] = frames[index];
        if (x + withMargins(image.width()) > shelfWidth) {
            x = 0;
            // The tallest frame opens a shelf, so height is already its bottom. After a first
            // frame 20 high, the next shelf starts at 24.
            shelfTop = height;
        }
        sheet.places[index] = {name, {x + Margin, shelfTop + Margin, image.width(), image.height()}};
        x += withMargins(image.width());
        width = std::max(width, x);
        height = std::max(height, shelfTop + withMargins(image.height()));
    }
    // Tested before the image is allocated.
    if (std::max(width, height) > LongestSide) {
        throw std::runtime_error(
            fmt::format("the sheet needs {} x {} pixels and may have {} a side; split it", width, height, LongestSide));
    }

    sheet.image = Image(width, height);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        pasteExtruded(frames[index].image, sheet.places[index].rect, sheet.image);
    }
    return sheet;
}

std::string Sheet::toPlist() const {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>frames</key>\n  <dict>\n";
    for (const auto& [name, rect] : places) {
        text += fmt::format("    <key>{}</key><string>{} {} {} {}</string>\n", escapeXml(name), rect.x, rect.y,
                            rect.width, rect.height);
    }
    return text + "  </dict>\n</dict>\n</plist>\n";
}

}  // namespace bake
