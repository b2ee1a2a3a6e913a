#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Qingya::Velk {

// The Rijndael block cipher with blocks and keys of 128, 192 or 256 bits. AES is only its 128-bit
// block, and the save files use the 256-bit one.
//
// It works by table look-ups, which suits keys that the player holds anyway.
class Rijndael {
public:
    static constexpr std::size_t LargestBlock = 32;

    // Throws std::invalid_argument for any other size.
    Rijndael(std::string_view key, int blockBits);

    std::size_t BlockBytes() const { return _columns * 4; }

    // In place, on BlockBytes() bytes.
    void EncryptBlock(char* block) const;
    void DecryptBlock(char* block) const;

private:
    // One word a column, its first row in the lowest byte.
    using State = std::array<std::uint32_t, LargestBlock / 4>;

    // For each row, the column that each column takes its byte from.
    using Shifts = std::array<std::array<std::uint8_t, LargestBlock / 4>, 4>;

    struct Tables;
    void Transform(char* block, const Tables& tables, const Shifts& shifts,
                   std::span<const std::uint32_t> keys) const;

    std::size_t _columns;
    std::size_t _rounds;
    Shifts _forwardShifts{};
    Shifts _inverseShifts{};
    std::vector<std::uint32_t> _forwardKeys;
    std::vector<std::uint32_t> _inverseKeys;
};

} // namespace Qingya::Velk
