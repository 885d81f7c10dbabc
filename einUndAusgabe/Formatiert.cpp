#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#if defined(_WIN32)
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#endif

namespace einUndAusgabe {
namespace {

// A formatted result: in the room on the stack when it fits, otherwise in room of its exact
// size; none when the C library refused the format or no room could be had for the result.
struct Ergebnistext {
  // Most texts fit here. Left uninitialised: only the formatted bytes are read.
  std::array<char, 512> kurz;
  std::string lang;
  std::size_t laenge = 0;
  bool fertig = false;

  [[nodiscard]] std::string_view Text() const noexcept {
    return {lang.empty() ? kurz.data() : lang.data(), laenge};
  }
};

void Formatieren(Ergebnistext& ergebnis, const char* format, std::va_list argumente) noexcept {
  std::va_list nochmal;
  va_copy(nochmal, argumente);
  const int laenge = std::vsnprintf(ergebnis.kurz.data(), ergebnis.kurz.size(), format, argumente);
  if (laenge >= 0) {  // a refused format writes nothing, as a failed write does
    ergebnis.laenge = static_cast<std::size_t>(laenge);
    if (ergebnis.laenge < ergebnis.kurz.size()) {
      ergebnis.fertig = true;
    } else {
      try {
        ergebnis.lang.resize(ergebnis.laenge);
        // The same format and arguments again: the same length, so the result needs no check.
        // The terminating zero lands on the string's own.
        static_cast<void>(
            std::vsnprintf(ergebnis.lang.data(), ergebnis.laenge + 1, format, nochmal));
        ergebnis.fertig = true;
      } catch (...) {
        // Without room for the result nothing is written either; the program goes on.
      }
    }
  }
  va_end(nochmal);
}

#if defined(_WIN32)
// MinGW-w64's formatter keeps an integer's whole field on the stack, so a field wider than the
// stack ends the process. Such a format is formatted on a thread of its own whose stack is
// reserved for the widest field; where that cannot be had, nothing is written.

// Fields up to this width or precision are formatted where the caller stands.
constexpr std::int64_t breiteHier = 16384;
// The stack reserved for a wider one: the field twice over, and a mebibyte for the rest.
constexpr std::uint64_t stapelJeBreite = 2;
constexpr std::uint64_t stapelSockel = std::uint64_t{1} << 20;

template <typename Typ>
void Ueberspringen(std::va_list& argumente) noexcept {
  static_cast<void>(va_arg(argumente, Typ));
}

// Steps over the argument of one conversion with these length modifiers; false for a
// conversion this does not know.
bool ArgumentUeberspringen(std::string_view laenge, char umwandlung,
                           std::va_list& argumente) noexcept {
  switch (umwandlung) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      if (laenge.empty() || laenge == "hh" || laenge == "h") {
        Ueberspringen<int>(argumente);
      } else if (laenge == "l") {
        Ueberspringen<long>(argumente);
      } else if (laenge == "ll") {
        Ueberspringen<long long>(argumente);
      } else if (laenge == "j") {
        Ueberspringen<std::intmax_t>(argumente);
      } else if (laenge == "z") {
        Ueberspringen<std::size_t>(argumente);
      } else if (laenge == "t") {
        Ueberspringen<std::ptrdiff_t>(argumente);
      } else {
        return false;
      }
      return true;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (laenge == "L") {
        Ueberspringen<long double>(argumente);
      } else if (laenge.empty() || laenge == "l") {
        Ueberspringen<double>(argumente);
      } else {
        return false;
      }
      return true;
    case 'c':
    case 'C':
      Ueberspringen<int>(argumente);  // a char or a wint_t, both passed as an int
      return laenge.empty() || laenge == "l";
    case 's':
    case 'S':
    case 'p':
    case 'n':
      Ueberspringen<const void*>(argumente);
      return true;
    case 'm':  // the text of errno, without an argument
      return true;
    default:
      return false;
  }
}

// Reads a run of digits as a width or precision, held at INT_MAX.
std::int64_t Zahl(const char*& stelle) noexcept {
  std::int64_t wert = 0;
  while (*stelle >= '0' && *stelle <= '9') {
    wert = std::min<std::int64_t>(wert * 10 + (*stelle - '0'), INT_MAX);
    ++stelle;
  }
  return wert;
}

// Beyond any field: a format that holds anything the scan below does not know.
constexpr std::int64_t unbekannt = std::int64_t{INT_MAX} + 1;

// The widest field or precision the format asks for, its stars read from the arguments.
std::int64_t BreitestesFeld(const char* format, std::va_list argumente) noexcept {
  std::int64_t breitestes = 0;
  for (const char* stelle = format; *stelle != '\0'; ++stelle) {
    if (*stelle != '%') {
      continue;
    }
    ++stelle;
    if (*stelle == '%') {
      continue;
    }
    while (std::string_view{"-+ #0'"}.find(*stelle) != std::string_view::npos) {
      ++stelle;
    }
    for (bool genauigkeit = false;; genauigkeit = true) {
      if (*stelle == '*') {
        // A negative width is a wide field flushed left; a negative precision none at all.
        const std::int64_t stern = va_arg(argumente, int);
        breitestes = std::max(breitestes, genauigkeit ? stern : std::abs(stern));
        ++stelle;
      } else {
        breitestes = std::max(breitestes, Zahl(stelle));
      }
      if (genauigkeit || *stelle != '.') {
        break;
      }
      ++stelle;
    }
    const char* laengeAnfang = stelle;
    while (std::string_view{"hljztL"}.find(*stelle) != std::string_view::npos) {
      ++stelle;
    }
    const std::string_view laenge{laengeAnfang, static_cast<std::size_t>(stelle - laengeAnfang)};
    if (*stelle == '\0' || *stelle == '$' || !ArgumentUeberspringen(laenge, *stelle, argumente)) {
      return unbekannt;
    }
  }
  return breitestes;
}

struct Auftrag {
  Ergebnistext* ergebnis;
  const char* format;
  std::va_list* argumente;
};

DWORD WINAPI AufEigenemStapel(void* daten) noexcept {
  const auto* auftrag = static_cast<const Auftrag*>(daten);
  Formatieren(*auftrag->ergebnis, auftrag->format, *auftrag->argumente);
  return 0;
}

void Erstellen(Ergebnistext& ergebnis, const char* format, std::va_list argumente) noexcept {
  std::va_list vermessen;
  va_copy(vermessen, argumente);
  const std::int64_t feld = BreitestesFeld(format, vermessen);
  va_end(vermessen);
  if (feld <= breiteHier) {
    Formatieren(ergebnis, format, argumente);
    return;
  }
  // The formatter's own count of a field of INT_MAX overflows; it cannot be formatted.
  if (feld == INT_MAX) {
    return;
  }
  const std::uint64_t stapel =
      static_cast<std::uint64_t>(std::min<std::int64_t>(feld, INT_MAX)) * stapelJeBreite +
      stapelSockel;
  if (stapel > SIZE_MAX) {  // more than a 32-bit process can ask for
    return;
  }
  Auftrag auftrag{&ergebnis, format, &argumente};
  HANDLE faden = CreateThread(nullptr, static_cast<SIZE_T>(stapel), AufEigenemStapel, &auftrag,
                              STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (faden == nullptr) {
    return;
  }
  WaitForSingleObject(faden, INFINITE);
  CloseHandle(faden);
}
#else
void Erstellen(Ergebnistext& ergebnis, const char* format, std::va_list argumente) noexcept {
  Formatieren(ergebnis, format, argumente);
}
#endif

}  // namespace

// printf's own way of taking arguments, so that the compiler checks them against the format.
// NOLINTNEXTLINE(cert-dcl50-cpp)
void EinUndAusgabe::FormatiertAusgeben(const char* format, ...) noexcept {
  Ergebnistext ergebnis;
  std::va_list argumente;
  va_start(argumente, format);
  Erstellen(ergebnis, format, argumente);
  va_end(argumente);
  if (ergebnis.fertig) {
    Ausgeben(ergebnis.Text());
  }
}

}  // namespace einUndAusgabe
