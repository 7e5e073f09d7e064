#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Converter {

// A fixed set of names, asked about every name of the input. Most input names are in
// none of the sets, so first and last character and length sift them out before any
// comparison.
template <std::size_t N> class NameSet {
public:
  constexpr explicit NameSet(const std::array<std::string_view, N> &names) : names(names) {
    for (std::string_view name : names) {
      mark(firstChars, name.front());
      mark(lastChars, name.back());
      lengths |= lengthBit(name.size());
    }
  }

  // The position of the name in the set's array, or N when it is not in the set.
  constexpr std::size_t indexOf(std::string_view name) const {
    if (name.empty() || !(lengths & lengthBit(name.size())) || !marked(firstChars, name.front()) ||
        !marked(lastChars, name.back()))
      return N;
    for (std::size_t i = 0; i < N; ++i)
      if (names[i] == name)
        return i;
    return N;
  }

  constexpr bool contains(std::string_view name) const { return indexOf(name) != N; }

private:
  using CharMask = std::array<std::uint64_t, 4>;

  static constexpr std::uint64_t lengthBit(std::size_t length) {
    return std::uint64_t{1} << (length < 63 ? length : 63);
  }
  static constexpr void mark(CharMask &mask, char c) {
    auto byte = static_cast<unsigned char>(c);
    mask[byte / 64] |= std::uint64_t{1} << (byte % 64);
  }
  static constexpr bool marked(const CharMask &mask, char c) {
    auto byte = static_cast<unsigned char>(c);
    return (mask[byte / 64] >> (byte % 64)) & 1;
  }

  std::array<std::string_view, N> names;
  CharMask firstChars{};
  CharMask lastChars{};
  std::uint64_t lengths = 0;
};

} // namespace Converter
