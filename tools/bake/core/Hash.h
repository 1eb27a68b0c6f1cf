/*
 * Folds any number of texts, numbers and other hashes into one 64-bit value, where the order of
 * the parts matters. Nothing marks the type of a part.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace bake {

// A fingerprint of everything that an output is made from: `Hash(svg, width, height)`.
class Hash {
public:
    Hash() = default;

    template <typename... Parts>
    explicit Hash(const Parts&... parts) {
        (add(parts), ...);
    }

    Hash& add(std::string_view text) { return mix(std::hash<std::string_view>{}(text)); }
    Hash& add(const Hash& other) { return mix(other._value); }

    // All numbers pass through double, so 2 and 2.0 give the same hash.
    template <typename Number>
    requires std::is_arithmetic_v<Number> Hash& add(Number number) {
        return mix(std::hash<double>{}(static_cast<double>(number)));
    }

    std::uint64_t value() const { return _value; }

private:
    Hash& mix(std::uint64_t part) {
        constexpr std::uint64_t OddMultiplier = 0x9e3779b97f4a7c15;
        // Adding 1 lets a part of 0 change even a fresh hash, which would otherwise stay 0.
        _value = (_value + part + 1) * OddMultiplier;
        // Brings the high bits, where multiplying mixes best, down into the low ones.
        _value ^= _value >> 32;
        return *this;
    }

    std::uint64_t _value = 0;
};

}  // namespace bake
