#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Hash.h"
#include "image/Image.h"

namespace bake {

// Work that is done only when its key differs from the last bake's. Jobs run side by side, in any order.
struct Job {
    Location origin;
    std::vector<std::string> outputs;                // paths inside the package
    Hash key;                                        // of everything that `make` reads
    std::function<std::vector<std::string>()> make;  // the bytes of each output, in the same order
};

// A frame of a sheet, or a PNG or JPEG file of its own.
struct Picture {
    Location origin;
    std::string name;   // the frame's name, or the file's path inside the package
    std::string sheet;  // the sheet's path without extension; empty for a file of its own
    Hash key;           // of everything that `draw` reads
    std::function<Image()> draw;
    double sliceX = 0;  // corner size in points of a picture that stretches
    double sliceY = 0;
};

// What the package is to hold. Planning runs on every bake, so a kind leaves all slow work to its jobs.
class Plan {
public:
    explicit Plan(fs::path assets) : _sources(std::move(assets)) {}

    const Sources& sources() const { return _sources; }

    void add(Job job);
    // A job with one output.
    void add(Location origin, std::string output, Hash key, std::function<std::string()> make);
    // An output whose bytes are at hand already.
    void addFile(Location origin, std::string output, std::string bytes);
    // Pictures of any kind may share a sheet; all are listed in the package's picture index.
    void addPicture(Picture picture);

    const std::vector<Job>& jobs() const { return _jobs; }
    const std::map<std::string, Picture>& pictures() const { return _pictures; }
    bool makes(const std::string& output) const { return _origins.contains(output); }

private:
    Sources _sources;
    std::vector<Job> _jobs;
    std::map<std::string, Location> _origins;
    std::map<std::string, Picture> _pictures;
};

// One kind of source: finds its files in `plan.sources()` and adds what they make.
using Kind = std::function<void(Plan& plan)>;

}  // namespace bake
