#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

namespace einUndAusgabe {

// printf's own way of taking arguments, so that the compiler checks them against the format.
// NOLINTNEXTLINE(cert-dcl50-cpp)
void EinUndAusgabe::FormatiertAusgeben(const char* format, ...) noexcept {
  // Most texts fit here; a longer one is formatted again into room of its exact size.
  std::array<char, 512> puffer;
  std::va_list argumente;
  va_start(argumente, format);
  std::va_list nochmal;
  va_copy(nochmal, argumente);
  const int laenge = std::vsnprintf(puffer.data(), puffer.size(), format, argumente);
  va_end(argumente);
  if (laenge < 0) {  // a format the C library refuses: nothing is written, as for a failed write
    va_end(nochmal);
    return;
  }
  const auto groesse = static_cast<std::size_t>(laenge);
  if (groesse < puffer.size()) {
    va_end(nochmal);
    Ausgeben({puffer.data(), groesse});
    return;
  }
  std::string gross(groesse, '\0');
  // The same format and arguments again: the same length, so the result needs no check. The
  // terminating zero lands on the string's own.
  static_cast<void>(std::vsnprintf(gross.data(), groesse + 1, format, nochmal));
  va_end(nochmal);
  Ausgeben(gross);
}

}  // namespace einUndAusgabe
