#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Tasks.h"

namespace eng::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 24;
constexpr int AnyChannel = -1, AllChannels = -1, Forever = -1;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

// The open sound device, or SDL's silent one in its place.
class Device {
public:
    Device() {
        if (open()) return;
        log("no sound: %s", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open();
    }
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(ChannelCount);
        return true;
    }
};

struct Mixer {
    Device device;
    Music music;
    std::string musicFile;
    std::map<std::string, Chunk> effects;  // null for a file that cannot be played
    std::array<EffectId, ChannelCount> effectOnChannel{};
    EffectId lastEffect = NoEffect;
};

std::unique_ptr<Mixer> g_mixer;

Mixer& mixer() {
    if (!g_mixer) g_mixer = std::make_unique<Mixer>();
    return *g_mixer;
}

// Loads through a stream, so that the content and not the file's ending decides the format.
template <class Sound, class Load>
Sound loadSound(const std::string& file, Load load) {
    const std::string path = files::fullPath(file);
    SDL_RWops* stream = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    Sound sound(stream ? load(stream, SDL_TRUE) : nullptr);
    if (!sound) reportMissing(file, stream ? Mix_GetError() : "");
    return sound;
}

}  // namespace

void playMusic(const std::string& file, bool loop) {
    Mixer& state = mixer();
    stopMusic();
    state.music = loadSound<Music>(file, Mix_LoadMUS_RW);
    state.musicFile = file;
    if (state.music) Mix_PlayMusic(state.music.get(), loop ? Forever : 0);
}

void stopMusic() {
    if (g_mixer) g_mixer->music.reset();
}

void pauseMusic() {
    if (g_mixer) Mix_PauseMusic();
}

void resumeMusic() {
    if (g_mixer) Mix_ResumeMusic();
}

std::string playingMusic() { return g_mixer && Mix_PlayingMusic() && !Mix_PausedMusic() ? g_mixer->musicFile : ""; }

void preloadEffect(const std::string& file) {
    const auto [entry, isNew] = mixer().effects.try_emplace(file);
    if (isNew) entry->second = loadSound<Chunk>(file, Mix_LoadWAV_RW);
}

void preloadEffectInBackground(const std::string& file) {
    if (mixer().effects.contains(file)) return;
    // Decoding converts to the open device's format, so the device is opened first, here.
    auto sound = std::make_shared<Chunk>();
    runInBackground([file, sound] { *sound = loadSound<Chunk>(file, Mix_LoadWAV_RW); },
                    [file, sound] {
                        if (g_mixer) g_mixer->effects.try_emplace(file, std::move(*sound));
                    });
}

EffectId playEffect(const std::string& file) {
    preloadEffect(file);
    Mixer& state = mixer();
    const Chunk& effect = state.effects[file];
    const int channel = effect ? Mix_PlayChannel(AnyChannel, effect.get(), 0) : -1;
    if (channel < 0) return NoEffect;
    return state.effectOnChannel[channel] = ++state.lastEffect;
}

void stopEffect(EffectId effect) {
    if (!g_mixer || effect == NoEffect) return;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (g_mixer->effectOnChannel[channel] == effect) Mix_HaltChannel(channel);
    }
}

void pauseAllEffects() {
    if (g_mixer) Mix_Pause(AllChannels);
}

void resumeAllEffects() {
    if (g_mixer) Mix_Resume(AllChannels);
}

int playingEffects() { return g_mixer ? Mix_Playing(AllChannels) - Mix_Paused(AllChannels) : 0; }

void shutDown() { g_mixer.reset(); }

}  // namespace eng::audio
