/*
 * Enciphers and deciphers Rijndael blocks a 32-bit column at a time, with look-up tables built at
 * compile time. The constructor expands the key into the forward round keys and then derives the
 * inverse ones from them. That lets one Transform serve both directions, with EncryptBlock and
 * DecryptBlock only picking the tables, row shifts and keys. The block calls only read the
 * object's state.
 */
#include "framework/security/Rijndael.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Qingya::Velk {

static_assert(std::endian::native == std::endian::little,
              "Columns are copied to and from words as they lie.");

namespace {

using ByteTable = std::array<std::uint8_t, 256>;

// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t FieldProduct(unsigned a, unsigned b) {
    unsigned product = 0;
    // Each set bit of b adds the current multiple of a by XOR, while a doubles and is reduced when
    // it overflows: 0x80 times 2 is 0x100 ^ 0x11B = 0x1B.
    for (; b != 0; b >>= 1) {
        product ^= (b & 1) != 0 ? a : 0;
        a = (a << 1) ^ ((a & 0x80) != 0 ? 0x11B : 0);
    }
    return static_cast<std::uint8_t>(product);
}

// Each byte's multiplicative inverse under the affine map. 3 generates the field and 0xF6 is its
// inverse, so their powers walk every pair of inverses.
constexpr ByteTable ForwardBox = [] {
    // Zero has no inverse and the loop never reaches it, so its entry is set here.
    ByteTable box{0x63};
    std::uint8_t value = 1;
    std::uint8_t inverse = 1;
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ 0x63;
        value = FieldProduct(value, 3);
        // The powers return to 1 after all 255 nonzero values. The test comes last because value
        // also starts at 1.
        inverse = FieldProduct(inverse, 0xF6);
    } while (value != 1);
    return box;
}();

constexpr ByteTable InverseBox = [] {
    ByteTable box{};
    for (unsigned value = 0; value < 256; ++value) {
        box[ForwardBox[value]] = static_cast<std::uint8_t>(value);
    }
    return box;
}();

constexpr std::uint8_t RowOf(std::uint32_t column, int row) {
    return static_cast<std::uint8_t>(column >> (8 * row));
}

std::uint32_t SubstituteWord(std::uint32_t word) {
    std::uint32_t result = 0;
    for (int row = 0; row < 4; ++row) {
        result |= std::uint32_t{ForwardBox[RowOf(word, row)]} << (8 * row);
    }
    return result;
}

std::size_t WordsIn(std::size_t bits) {
    if (bits != 128 && bits != 192 && bits != 256) {
        throw std::invalid_argument("A Rijndael key or block has 128, 192 or 256 bits.");
    }
    return bits / 32;
}

} // namespace

// One direction's substitution, alone and joined with its column mixing.
struct Rijndael::Tables {
    constexpr Tables(const ByteTable& box, std::array<unsigned, 4> mixing) : Box(box) {
        for (unsigned value = 0; value < 256; ++value) {
            for (int row = 0; row < 4; ++row) {
                // The mixed column that a byte in row 0 contributes; Transform rotates it for the
                // other rows. Forward turns byte 0 into 0x63 and then into 0xA56363C6.
                Mixed[value] |= std::uint32_t{FieldProduct(box[value], mixing[row])} << (8 * row);
            }
        }
    }

    static const Tables Forward;
    static const Tables Inverse;

    ByteTable Box;
    std::array<std::uint32_t, 256> Mixed{};
};

// The coefficients are the first column of the MixColumns matrix and of its inverse, from row 0
// down.
constinit const Rijndael::Tables Rijndael::Tables::Forward{ForwardBox, {2, 1, 1, 3}};
constinit const Rijndael::Tables Rijndael::Tables::Inverse{InverseBox, {14, 9, 13, 11}};

// The longer of block and key sets the rounds: a 128-bit key with a 256-bit block gives 8 + 6 = 14
// rounds and 8 * 15 = 120 key words. The initializers build on one another, so the members must
// stay declared in this order.
Rijndael::Rijndael(std::string_view key, int blockBits)
    : _columns(WordsIn(blockBits)),
      _rounds(std::max(_columns, WordsIn(key.size() * 8)) + 6),
      _forwardKeys(_columns * (_rounds + 1)) {
    for (std::size_t row = 0; row < 4; ++row) {
        // Blocks of 256 bits shift rows 2 and 3 by 3 and 4 columns instead of 2 and 3.
        const std::size_t shift = _columns == 8 && row >= 2 ? row + 1 : row;
        for (std::size_t column = 0; column < _columns; ++column) {
            _forwardShifts[row][column] = static_cast<std::uint8_t>((column + shift) % _columns);
            // Adding _columns before subtracting keeps the unsigned index from wrapping when shift
            // exceeds column.
            _inverseShifts[row][column] = static_cast<std::uint8_t>((column + _columns - shift) % _columns);
        }
    }

    const std::size_t keyWords = key.size() / 4;
    std::memcpy(_forwardKeys.data(), key.data(), key.size());
    std::uint8_t roundConstant = 1;
    for (std::size_t i = keyWords; i < _forwardKeys.size(); ++i) {
        std::uint32_t word = _forwardKeys[i - 1];
        if (i % keyWords == 0) {
            // Rotating right by 8 moves each byte up one row, so a0 a1 a2 a3 becomes a1 a2 a3 a0.
            // The round constant then lands on row 0.
            word = SubstituteWord(std::rotr(word, 8)) ^ roundConstant;
            roundConstant = FieldProduct(roundConstant, 2);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Only 256-bit keys come here, for an extra substitution halfway through each 8 words.
            word = SubstituteWord(word);
        }
        _forwardKeys[i] = _forwardKeys[i - keyWords] ^ word;
    }

    // Deciphering has the shape of enciphering once the round keys are reversed and the inner ones unmixed.
    for (std::size_t round = _rounds + 1; round-- > 0;) {
        // Rounds run from last to first, but the columns within a round keep their order.
        for (const std::uint32_t word : std::span(_forwardKeys).subspan(round * _columns, _columns)) {
            std::uint32_t unmixed = 0;
            for (int row = 0; row < 4; ++row) {
                // Inverse.Mixed applies InverseBox first; ForwardBox cancels that and leaves the
                // inverse mixing alone.
                unmixed ^= std::rotl(Tables::Inverse.Mixed[ForwardBox[RowOf(word, row)]], 8 * row);
            }
            // Only keys added after a mixing step need unmixing, and in Transform the first and
            // last are not.
            _inverseKeys.push_back(round == 0 || round == _rounds ? word : unmixed);
        }
    }
}

void Rijndael::EncryptBlock(char* block) const {
    Transform(block, Tables::Forward, _forwardShifts, _forwardKeys);
}

void Rijndael::DecryptBlock(char* block) const {
    Transform(block, Tables::Inverse, _inverseShifts, _inverseKeys);
}

void Rijndael::Transform(char* block, const Tables& tables, const Shifts& shifts,
                         std::span<const std::uint32_t> keys) const {
    State state{};
    std::memcpy(state.data(), block, BlockBytes());
    for (std::size_t column = 0; column < _columns; ++column) {
        state[column] ^= keys[column];
    }
    for (std::size_t round = 1; round <= _rounds; ++round) {
        // Each new column takes bytes from several old ones, so the round reads from a copy.
        const State before = state;
        for (std::size_t column = 0; column < _columns; ++column) {
            const auto contribution = [&](int row) {
                const std::uint8_t byte = RowOf(before[shifts[row][column]], row);
                // The last round skips the column mixing. The conditional widens its Box byte to
                // 32 bits, so the rotation can place it: in row 2, 0x63 becomes 0x630000.
                return std::rotl(round < _rounds ? tables.Mixed[byte] : tables.Box[byte], 8 * row);
            };
            state[column] = keys[round * _columns + column] ^ contribution(0) ^ contribution(1) ^
                            contribution(2) ^ contribution(3);
        }
    }
    std::memcpy(block, state.data(), BlockBytes());
}

} // namespace Qingya::Velk
