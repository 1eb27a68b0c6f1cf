/*
 * Plays music and effects according to two switches that are kept in the local store. play()
 * checks the switches, and setOpen() changes one and writes it out at once. _currentMusic links
 * the parts: it is what the switch and the return to the foreground start again. initAudioConfig()
 * reads the stored switches, so the store must be loaded before it.
 */
#include "core/AudioMgr.h"

#include "base/StrUtils.h"

namespace {

constexpr char FlagSeparator = ';';

// The sheets write the number 1 where there is no sound.
bool namesNoSound(const std::string& path) { return path.empty() || StrUtils::toInt(path) == 1; }

}  // namespace

// Music on and effects off gives "1;0;".
std::string AudioConfigData::serialize() const {
    return {musicOn ? '1' : '0', FlagSeparator, effectsOn ? '1' : '0', FlagSeparator};
}

void AudioConfigData::deserialization(const std::string& text) {
    auto flags = StrUtils::split(text, FlagSeparator);
    // Makes both indexes below valid for a short or empty text; a missing flag then reads as off.
    flags.resize(2);
    musicOn = flags[0] == "1";
    effectsOn = flags[1] == "1";
}

void AudioMgr::initAudioConfig() {
    _currentMusic.clear();
    _effects.clear();
    // With no stored record, select() leaves the switches as they are, which is on by default.
    StoreMgr::getInstance()->select(_config);
}

void AudioMgr::play(const std::string& path, AudioType type) {
    if (namesNoSound(path)) return;
    if (type == AudioType::Music) {
        // Remembered even while music is off, so that switching it on can start the piece the
        // current screen asked for.
        _currentMusic = path;
        if (_config.musicOn) eng::audio::playMusic(_currentMusic);
    } else if (_config.effectsOn) {
        // emplace() keeps the id already held for a path, though the new effect still plays.
        _effects.emplace(path, eng::audio::playEffect(path));
    }
}

void AudioMgr::stop(const std::string& path) {
    if (const auto effect = _effects.find(path); effect != _effects.end()) eng::audio::stopEffect(effect->second);
}

void AudioMgr::setOpen(bool on, AudioType type) {
    if (on == isOpen(type)) return;
    type == AudioType::Music ? switchMusic(on) : switchEffects(on);
    StoreMgr::getInstance()->save(_config);
    StoreMgr::getInstance()->flush();
}

void AudioMgr::switchMusic(bool on) {
    _config.musicOn = on;
    // The flag has to be set before this call, because play() checks it. With no remembered piece,
    // play() returns at once.
    if (on) return play(_currentMusic, AudioType::Music);
    _currentMusic.clear();
    eng::audio::pauseMusic();
}

void AudioMgr::switchEffects(bool on) {
    _config.effectsOn = on;
    on ? eng::audio::resumeAllEffects() : eng::audio::pauseAllEffects();
}

void AudioMgr::audioDidEnterBackground() { eng::audio::pauseMusic(); }

void AudioMgr::audioWillEnterForeground() {
    // With music off, resuming would bring back the piece that the switch paused.
    if (_currentMusic.empty() || !_config.musicOn) return;
    eng::audio::resumeMusic();
    play(_currentMusic, AudioType::Music);
}
