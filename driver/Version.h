#pragma once

#include <array>
#include <cstddef>

// Which program this is and where to read about it, as the banner of every
// run and the note at the head of every output benchmark state it.
namespace Version {

inline constexpr char kName[] = "Tarnwick pre-processor";
inline constexpr char kDate[] = "2009-09-08";
inline constexpr char kWebAddress[] = "https://tarnwick.example.org";

namespace detail {

// The parts end to end as one zero-terminated text, made at compile time so
// that the banner lines stay plain constants.
template <std::size_t... Sizes> constexpr auto joined(const char (&...parts)[Sizes]) {
  std::array<char, (Sizes + ... + 0) - sizeof...(Sizes) + 1> text{};
  std::size_t at = 0;
  for (const char *part : {static_cast<const char *>(parts)...})
    for (; *part; ++part)
      text[at++] = *part;
  return text;
}

} // namespace detail

// The two lines that every run writes first to standard error.
inline constexpr auto kBannerLine = detail::joined("The ", kName, ", version ", kDate, "\n");
inline constexpr auto kWebAddressLine = detail::joined("(", kWebAddress, ")\n");

} // namespace Version
