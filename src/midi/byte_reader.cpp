/*
 * Keeps the position within the bytes by cutting each window and skip to what is left; numbers are
 * built from single-byte reads, which do their own check.
 */
#include "midi/byte_reader.h"

#include <algorithm>

namespace velmo {

ByteReader ByteReader::window(std::size_t start, std::uint64_t length) const {
    std::size_t from = std::min(start, bytes_.size());
    // A start past the end was cut first, so the subtraction cannot wrap and the window is empty.
    std::size_t count = std::size_t(std::min<std::uint64_t>(length, bytes_.size() - from));
    return ByteReader(bytes_.subspan(from, count));
}

std::uint32_t ByteReader::bigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | byte();
    return value;
}

std::uint32_t ByteReader::variableLengthFrom(std::uint8_t first) {
    constexpr std::uint64_t kLimit = 0xFFFFFFFFu;
    std::uint64_t value = first & 0x7F;
    // The bytes 81 48 give 1, then 1 * 128 + 72 = 200.
    for (std::uint8_t b = first; b >= 0x80 && !exhausted_;) {
        b = byte();
        value = std::min(kLimit, (value << 7) | (b & 0x7F));
    }
    return std::uint32_t(value);
}

void ByteReader::skip(std::uint64_t count) {
    std::uint64_t left = bytes_.size() - position_;
    if (count > left) {
        exhausted_ = true;
        count = left;
    }
    position_ += std::size_t(count);
}

}  // namespace velmo
