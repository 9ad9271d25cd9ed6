#pragma once

// TIDEWAKE_ADDRESS_SANITIZER is defined when the address sanitizer watches the heap, which code with a pool
// of its own must then leave to it. g++ names the sanitizer with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define TIDEWAKE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIDEWAKE_ADDRESS_SANITIZER 1
#endif
#endif
