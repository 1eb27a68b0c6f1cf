#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "core/StoreMgr.h"
#include "engine/services/Audio.h"

enum class AudioType { Music = 0, Effect = 1 };

// The player's two sound switches, as the local store keeps them.
struct AudioConfigData : Serializable {
    std::string serialize() const override;
    std::string serialVersionUID() const override { return "audioconfig"; }
    void deserialization(const std::string& text) override;

    bool musicOn = true;
    bool effectsOn = true;
};

// The one way the game plays sound. It honours the player's switches.
class AudioMgr : public Singleton<AudioMgr> {
public:
    void initAudioConfig();

    // Music loops and takes the place of the last; an effect plays once.
    void play(const std::string& path, AudioType type);
    // Stops the first effect that was played from the path.
    void stop(const std::string& path);

    bool isOpen(AudioType type) const { return type == AudioType::Music ? _config.musicOn : _config.effectsOn; }
    // Switching music off forgets the current music: it is silent again until a screen plays its own.
    void setOpen(bool on, AudioType type);

    void audioDidEnterBackground();
    void audioWillEnterForeground();

private:
    void switchMusic(bool on);
    void switchEffects(bool on);

    std::string _currentMusic;
    AudioConfigData _config;
    std::map<std::string, eng::audio::EffectId> _effects;
};
