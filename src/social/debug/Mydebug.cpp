/*
 * Plays through the soldiers' battle figures and sounds, one a second, to show which files work. A
 * menu entry gathers file names from the soldier sheet without repeats and hands them to
 * stepThrough() with a function that presents one. step() then calls that function for each file
 * in turn until the list is used up.
 */
#include "social/debug/Mydebug.h"

#include "base/StrUtils.h"
#include "data/DatabaseMgr.h"
#include "data/sheets/CardRows.h"
#include "engine/armature/Armature.h"
#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "engine/widgets/MessageBox.h"

using namespace eng;

namespace {

constexpr const char* StepTimer = "step";

}  // namespace

void Mydebug::onEnter() {
    addChild(ColorLayer::create({255, 0, 0}))->setSize({1024, 768});
    const std::pair<const char*, std::function<void()>> menu[] = {
        {"donghua!", [this] { showFigures(); }},
        {"sound1", [this] { playSounds(&dic_data_soldier::voice); }},
        {"sound2", [this] { playSounds(&dic_data_soldier::chargeSounds); }},
        {"close", [this] { removeFromParent(); }},
    };
    for (Vec2 place(100, 500); const auto& [title, action] : menu) {
        addChild(createMenuItem(title, action))->setPosition(place);
        place.x += 100;
    }
    _status = addChild(Text::create(""));
    _status->setAnchor(anchor::Left);
    _status->setPosition({100, 100});
}

void Mydebug::showFigures() {
    std::map<std::string, std::string> names;
    // Soldiers that share a battle file give one entry, with the armature name of the first, as
    // emplace() leaves an existing key alone.
    for (const auto& [id, card] : DatabaseMgr::Data_soldier) names.emplace(card.battleFile, card.battleArmature);
    std::vector<std::string> files;
    for (const auto& [file, name] : names) files.push_back(file);

    // The names are captured by copy, because the timer calls this long after showFigures() has
    // returned.
    stepThrough(files, [this, names](const std::string& file) {
        if (_figure) _figure->removeFromParent();
        Armature* figure = addChild(Armature::create(file, names.at(file)));
        figure->play(0);
        figure->setPosition({265, 281});
        figure->setScaleX(-1);
        _figure = figure;
    });
}

void Mydebug::playSounds(std::string dic_data_soldier::*column) {
    std::set<std::string> paths;
    for (const auto& [id, card] : DatabaseMgr::Data_soldier) {
        for (const std::string& path : StrUtils::split(card.*column, ',')) {
            // Pieces that read as the number 1 are left out. A path that starts with a letter
            // reads as 0 and stays.
            if (std::atoi(path.c_str()) != 1) paths.insert(path);
        }
    }
    stepThrough({paths.begin(), paths.end()}, [this](const std::string& path) {
        audio::playEffect(path);
        // step() raises _index only after this returns, so 0 still means the first file.
        const std::string complaint = _index == 0 ? "first one error" : path;
        if (!files::exists(path)) showMessageBox(complaint, complaint);
    });
}

void Mydebug::stepThrough(std::vector<std::string> files, Show show) {
    _files = std::move(files);
    _show = std::move(show);
    _index = 0;
    // Set before the first step: an empty list finishes in that very step, and must find the timer
    // there to stop it.
    schedule(StepTimer, 1, [this](float) { step(); });
    step();
}

void Mydebug::step() {
    if (_index == _files.size()) {
        unschedule(StepTimer);
        return showMessageBox("FINISH", "OK");
    }
    _show(_files[_index]);
    // _index goes up before the lookup, so the text names the file that comes next, and is blank
    // after the last.
    _status->setText(++_index < _files.size() ? _files[_index] : "");
}
