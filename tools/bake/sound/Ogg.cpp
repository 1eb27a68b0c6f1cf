/*
 * Encodes mono float samples as Ogg Vorbis into a string in memory, with libsndfile writing
 * through callbacks that get the string as their last argument. A failed open or a short write
 * throws with libsndfile's own message.
 */
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "sound/Synth.h"

namespace bake {

std::string encodeOgg(const std::vector<float>& samples) {
    // An Ogg stream is only ever appended to.
    constexpr auto size = [](void* bytes) -> sf_count_t { return std::ssize(*static_cast<std::string*>(bytes)); };
    SF_VIRTUAL_IO sink{.get_filelen = size,
                       .seek = [](sf_count_t, int, void* bytes) { return decltype(size)()(bytes); },
                       .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
                       .write =
                           [](const void* data, sf_count_t count, void* bytes) {
                               static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), count);
                               return count;
                           },
                       .tell = size};
    SF_INFO format{.samplerate = SampleRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::string bytes;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&sink, SFM_WRITE, &format, &bytes), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    // The encoder takes stack in proportion to what it is given at once.
    constexpr sf_count_t Chunk = 4096;
    for (sf_count_t done = 0; done < std::ssize(samples); done += Chunk) {
        // 10000 samples go out as 4096, 4096 and 1808.
        const auto count = std::min(Chunk, std::ssize(samples) - done);
        if (sf_write_float(file.get(), &samples[done], count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
    // Closing makes the encoder write out what it still holds, so it must come before the string
    // is returned. On a throw the file is likewise closed first, being declared after the string
    // it writes to.
    file.reset();
    return bytes;
}

}  // namespace bake
