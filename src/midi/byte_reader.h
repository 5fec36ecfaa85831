// A cursor over the bytes of a file that can never step outside them. Reading
// past the end (of the file or of the window a chunk allows) gives 0 and marks
// the reader as exhausted, so that callers can stop at the next check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmo {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // A reader over `length` bytes from `start`, cut at the end of this one.
    ByteReader window(std::size_t start, std::uint64_t length) const;

    std::uint8_t byte() {
        if (position_ < bytes_.size())
            return bytes_[position_++];
        exhausted_ = true;
        return 0;
    }
    // A big-endian number of `count` bytes (at most 4).
    std::uint32_t bigEndian(int count);
    // A variable-length quantity: seven bits per byte, the high bit set on all
    // but the last. Saturates at 2^32 - 1 instead of overflowing.
    std::uint32_t variableLength() { return variableLengthFrom(byte()); }
    // The same, when its first byte has already been read.
    std::uint32_t variableLengthFrom(std::uint8_t first);
    void skip(std::uint64_t count);

    std::size_t position() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    bool atEnd() const { return position_ >= bytes_.size(); }
    // True once a read wanted more bytes than there were.
    bool exhausted() const { return exhausted_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool exhausted_ = false;
};

}  // namespace velmo
