#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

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
    std::string musicBytes;  // read by the music as it plays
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

// What a sound's header says of it: enough to know what the mixer will make of it before it decodes anything.
struct Format {
    uint32_t rate = 0;
    uint32_t channels = 0;
    uint64_t frames = 0;  // samples of each channel
};

// The number in `count` bytes from `at`, the least significant first.
uint64_t littleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// A RIFF WAVE of PCM samples of 8 to 32 bits, or of 32-bit floats: the kinds that the mixer reads without
// decompressing. It has one format and one chunk of samples, the format first: the mixer reads the first of each, so a
// second would let this check see other numbers than it. The samples are those the file holds, whatever their chunk
// claims.
std::optional<Format> waveFormat(std::string_view bytes) {
    constexpr size_t HeaderBytes = 12, ChunkBytes = 8, SizeAt = 4, FormatBytes = 16, SubKindAt = 24;
    // Within the format chunk.
    constexpr size_t KindAt = 0, ChannelsAt = 2, RateAt = 4, BitsAt = 14;
    constexpr uint64_t Pcm = 1, Float = 3, Extensible = 0xFFFE;
    if (bytes.size() < HeaderBytes || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<Format> format;
    std::optional<uint64_t> dataBytes;
    uint64_t frameBytes = 0;
    for (size_t at = HeaderBytes; at + ChunkBytes <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t length = std::min<uint64_t>(littleEndian(bytes, at + SizeAt, 4), bytes.size() - at - ChunkBytes);
        const std::string_view content = bytes.substr(at + ChunkBytes, length);
        if (id == "fmt ") {
            if (format || dataBytes || content.size() < FormatBytes) return std::nullopt;
            uint64_t kind = littleEndian(content, KindAt, 2);
            if (kind == Extensible && content.size() >= SubKindAt + 2) kind = littleEndian(content, SubKindAt, 2);
            const uint64_t bits = littleEndian(content, BitsAt, 2);
            const bool plain =
                (kind == Pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (kind == Float && bits == 32);
            if (!plain) return std::nullopt;
            format = Format{static_cast<uint32_t>(littleEndian(content, RateAt, 4)),
                            static_cast<uint32_t>(littleEndian(content, ChannelsAt, 2))};
            frameBytes = format->channels * bits / 8;
        } else if (id == "data") {
            if (dataBytes) return std::nullopt;
            dataBytes = length;
        }
        at += ChunkBytes + length + length % 2;
    }
    if (!format || !dataBytes || frameBytes == 0) return std::nullopt;
    format->frames = *dataBytes / frameBytes;
    return format;
}

// Ogg Vorbis: the rate, channels and block sizes from the identification header that starts the first page, and the
// most frames that its packets can give, each half a long block at most, counted on every page: a page's position
// may claim anything, and a checksum that fails hides the page from the decoder but not from a search. It is one
// stream: the mixer plays on into a second, chained or interleaved, whose own header this would not have read.
std::optional<Format> vorbisFormat(std::string_view bytes) {
    constexpr std::string_view Page("OggS"), Identification("\x01vorbis", 7);
    constexpr size_t VersionAt = 4, KindAt = 5, SegmentsAt = 26, SegmentTableAt = 27, ChannelsAt = 11, RateAt = 12,
                     BlockSizesAt = 28;
    constexpr char BeginsAStream = 0x02;
    constexpr uint8_t LastSegmentOfAPacket = 254;
    // The block sizes that Vorbis allows, as powers of two.
    constexpr int SmallestBlockBits = 6, LargestBlockBits = 13;
    if (!bytes.starts_with(Page) || bytes.size() <= SegmentsAt) return std::nullopt;
    const size_t packet = SegmentTableAt + static_cast<uint8_t>(bytes[SegmentsAt]);
    if (bytes.size() <= packet + BlockSizesAt || bytes.substr(packet, Identification.size()) != Identification) {
        return std::nullopt;
    }
    const auto blockBits = static_cast<uint8_t>(bytes[packet + BlockSizesAt]);
    const int shortBits = blockBits & 0xF, longBits = blockBits >> 4;
    if (shortBits < SmallestBlockBits || longBits > LargestBlockBits || shortBits > longBits) return std::nullopt;
    Format format{static_cast<uint32_t>(littleEndian(bytes, packet + RateAt, 4)),
                  static_cast<uint8_t>(bytes[packet + ChannelsAt])};
    uint64_t packets = 0;
    for (size_t at = 0; (at = bytes.find(Page, at)) != std::string_view::npos; ++at) {
        if (at + SegmentTableAt > bytes.size() || bytes[at + VersionAt] != 0) continue;  // not a page's start
        if (at > 0 && (bytes[at + KindAt] & BeginsAStream)) return std::nullopt;
        const std::string_view segments =
            bytes.substr(at + SegmentTableAt, static_cast<uint8_t>(bytes[at + SegmentsAt]));
        packets += std::ranges::count_if(segments,
                                         [](char size) { return static_cast<uint8_t>(size) <= LastSegmentOfAPacket; });
    }
    format.frames = packets << (longBits - 1);
    return format;
}

// Rates from a telephone's to a studio's, and mono or stereo: the package's sounds are mono at 22,050 Hz.
constexpr uint32_t LowestRate = 8000, HighestRate = 192000, MostChannels = 2;
// What an effect may take once the mixer has converted it, counted as the mixer works, in floats at the device's rate
// and channels: some three minutes of stereo at 44,100 Hz, where the longest sound of the package lasts 38 s.
constexpr uint64_t LargestEffect = uint64_t{64} << 20;

// Why the mixer must not be given the sound; empty when it may. The mixer's own conversion takes a size that
// overflows for a rate far below the device's, so that is never left to it.
std::string_view refusal(std::string_view bytes, bool isEffect) {
    auto format = waveFormat(bytes);
    if (!format) format = vorbisFormat(bytes);
    if (!format) return "not a sound that the game plays";
    if (format->rate < LowestRate || format->rate > HighestRate || format->channels < 1 ||
        format->channels > MostChannels) {
        return "a rate or channels that the game does not play";
    }
    int deviceRate = SampleRate, deviceChannels = Stereo;
    Uint16 deviceFormat = 0;
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    const uint64_t perFrame = (static_cast<uint64_t>(deviceRate) + format->rate - 1) / format->rate *
                              std::max<uint64_t>(format->channels, deviceChannels) * sizeof(float);
    if (isEffect && format->frames > LargestEffect / perFrame) return "too long for an effect";
    return {};
}

// Read whole and checked before the mixer sees it; the content and not the file's ending decides the format. The
// music reads its bytes as it plays, so they are kept in `keep`.
template <class Sound, class Load>
Sound loadSound(const std::string& file, Load load, std::string* keep = nullptr) {
    auto bytes = files::read(file, files::Kind::Sound);
    if (!bytes) return nullptr;
    if (const std::string_view why = refusal(*bytes, !keep); !why.empty()) {
        reportMissing(file, why);
        return nullptr;
    }
    std::string& held = keep ? (*keep = std::move(*bytes)) : *bytes;
    Sound sound(load(SDL_RWFromConstMem(held.data(), static_cast<int>(held.size())), SDL_TRUE));
    if (!sound) reportMissing(file, Mix_GetError());
    return sound;
}

}  // namespace

void playMusic(const std::string& file, bool loop) {
    Mixer& state = mixer();
    stopMusic();
    state.music = loadSound<Music>(file, Mix_LoadMUS_RW, &state.musicBytes);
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
