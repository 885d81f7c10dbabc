#pragma once

// While set, every allocation by operator new on this thread fails with std::bad_alloc, as
// when memory has run out. Speichermangel.cpp replaces the global operator new for it, except
// under ThreadSanitizer, whose own operator new cannot be replaced in part.
extern thread_local bool speicherVoll;

#if defined(__SANITIZE_THREAD__)
#define SPEICHERMANGEL_NACHSTELLBAR 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define SPEICHERMANGEL_NACHSTELLBAR 0
#endif
#endif
#if !defined(SPEICHERMANGEL_NACHSTELLBAR)
#define SPEICHERMANGEL_NACHSTELLBAR 1
#endif
