#pragma once

// While set, every allocation by operator new on this thread fails with std::bad_alloc, as
// when memory has run out. Speichermangel.cpp replaces the global operator new for it.
extern thread_local bool speicherVoll;
