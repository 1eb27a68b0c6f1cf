#pragma once

#include <string>
#include <vector>

#include "image/Image.h"

namespace bake {

struct Frame {
    std::string name;
    Image image;
};

// Frames packed into one image, each with its edge repeated around it so that filtering never reaches a neighbour.
struct Sheet {
    struct Place {
        std::string name;
        PixelRect rect;
    };

    Image image;
    std::vector<Place> places;  // in the order of the frames given

    // Throws when the frames do not fit the largest texture.
    static Sheet pack(const std::vector<Frame>& frames);

    // The frame list that goes beside the image.
    std::string toPlist() const;
};

}  // namespace bake
