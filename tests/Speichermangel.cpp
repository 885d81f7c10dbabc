#include "Speichermangel.hpp"

#include <cstdlib>
#include <new>

thread_local bool speicherVoll = false;

#if SPEICHERMANGEL_NACHSTELLBAR
// In a file of its own, so that no compiler sees a new expression and this free together.
void* operator new(std::size_t groesse) {
  // cppcheck-suppress knownConditionTrueFalse ; tests set it from another file
  void* platz = speicherVoll ? nullptr : std::malloc(groesse == 0 ? 1 : groesse);
  if (platz == nullptr) {
    throw std::bad_alloc{};
  }
  return platz;
}
void operator delete(void* platz) noexcept { std::free(platz); }
void operator delete(void* platz, std::size_t /*groesse*/) noexcept { std::free(platz); }
#endif
