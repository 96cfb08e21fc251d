#pragma once
// Which sanitizer a build runs under, for the few places that must behave apart under one.

// SUITE_THREAD_SANITIZER: built with ThreadSanitizer (GCC says so by a macro, clang by a feature).
#if defined(__SANITIZE_THREAD__)
#define SUITE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SUITE_THREAD_SANITIZER 1
#endif
#endif
