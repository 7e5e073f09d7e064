#pragma once

// Sanitizer builds hand every object to the general allocator and free
// everything before the process ends, so that use after free and leaks,
// of pooled objects too, are still caught. Release builds pool small
// objects and leave what lives until the end to the end.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWICK_PLAIN_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_PLAIN_ALLOCATION 1
#endif

#ifdef TARNWICK_PLAIN_ALLOCATION
inline constexpr bool kPlainAllocation = true;
#else
inline constexpr bool kPlainAllocation = false;
#endif
