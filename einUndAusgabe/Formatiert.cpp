#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#if defined(_WIN32)
#include <windows.h>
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

// %n stores the count written so far through a pointer: one wrong argument writes anywhere,
// and _FORTIFY_SOURCE ends the program for it. Refused in any spelling, as the Windows C
// library does by default.
bool ZaehlerGefragt(std::string_view format) noexcept {
  for (std::size_t stelle = format.find('%'); stelle != std::string_view::npos;
       stelle = format.find('%', stelle + 1)) {
    stelle = format.find_first_not_of("0123456789$*.-+ #'IhlLqjzZt", stelle + 1);
    if (stelle == std::string_view::npos) {
      return false;
    }
    if (format[stelle] == 'n') {
      return true;
    }
  }
  return false;
}

// What the scan below takes from the format and its arguments, without formatting.
struct Vermessung {
  // Bounds of the result's length: at least, and at most. The upper one is checked on Windows
  // only, where a result that passes INT_MAX overflows the formatter's count.
  std::int64_t mindestens = 0;
  std::int64_t hoechstens = 0;
  // The widest field or precision that a conversion keeps whole.
  std::int64_t breitestes = 0;
  // False once a conversion came whose argument the scan could not step over as the formatter
  // does; the bounds then stop there.
  bool schritthaltend = true;
  // A star after that point: a width or precision the scan could not read.
  bool sternUngelesen = false;
};

// Beyond any result: the C library counts in an int.
constexpr std::int64_t ueberall = std::int64_t{INT_MAX} + 1;

void Dazu(std::int64_t& summe, std::int64_t wert) noexcept {
  summe = std::min(summe + wert, ueberall);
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

enum class Art {
  ohne,
  ganz,
  lang,
  langLang,
  groesse,
  komma,
  langKomma,
  text,
  breitText,
  zeiger,
  unbekannt
};

// The argument of each conversion with each of its length modifiers; anything else is unknown.
struct Umwandlungsart {
  std::string_view umwandlungen;
  std::string_view laenge;
  Art art;
};
constexpr std::string_view ganzzahlig = "diouxX";
constexpr std::string_view kommazahlig = "fFeEgGaA";
constexpr std::array umwandlungsarten {
  Umwandlungsart{ganzzahlig, "", Art::ganz}, Umwandlungsart{ganzzahlig, "hh", Art::ganz},
      Umwandlungsart{ganzzahlig, "h", Art::ganz}, Umwandlungsart{ganzzahlig, "l", Art::lang},
      Umwandlungsart{ganzzahlig, "ll", Art::langLang},
      Umwandlungsart{ganzzahlig, "j", Art::langLang}, Umwandlungsart{ganzzahlig, "z", Art::groesse},
      Umwandlungsart{ganzzahlig, "t", Art::groesse},
#if defined(_WIN32)
      Umwandlungsart{ganzzahlig, "I32", Art::ganz},
      Umwandlungsart{ganzzahlig, "I64", Art::langLang},
      Umwandlungsart{ganzzahlig, "I", Art::groesse},
#else
      Umwandlungsart{ganzzahlig, "q", Art::langLang}, Umwandlungsart{ganzzahlig, "Z", Art::groesse},
#endif
      Umwandlungsart{kommazahlig, "", Art::komma}, Umwandlungsart{kommazahlig, "l", Art::komma},
      Umwandlungsart{kommazahlig, "L", Art::langKomma},
      // A char or a wint_t, both passed as an int.
      Umwandlungsart{"cC", "", Art::ganz}, Umwandlungsart{"c", "l", Art::ganz},
      Umwandlungsart{"s", "", Art::text}, Umwandlungsart{"s", "h", Art::text},
      Umwandlungsart{"s", "l", Art::breitText}, Umwandlungsart{"S", "", Art::breitText},
      Umwandlungsart{"p", "", Art::zeiger},
      Umwandlungsart{"m", "", Art::ohne},  // the text of errno, without an argument
};

Art ArtDerUmwandlung(std::string_view laenge, char umwandlung) noexcept {
  for (const Umwandlungsart& zeile : umwandlungsarten) {
    // cppcheck-suppress useStlAlgorithm ; the loop says it more plainly than find_if and a test
    if (zeile.laenge == laenge && zeile.umwandlungen.find(umwandlung) != std::string_view::npos) {
      return zeile.art;
    }
  }
  return Art::unbekannt;
}

#if defined(_WIN32)
constexpr std::string_view laengenzeichen = "hlLjztI";
#else
constexpr std::string_view laengenzeichen = "hlLjztqZ";
#endif

template <typename Typ>
void Ueberspringen(std::va_list& argumente) noexcept {
  static_cast<void>(va_arg(argumente, Typ));
}

// The bytes a conversion of this argument gives at most, before its width.
std::int64_t Hoechstens(Art art, std::int64_t genauigkeit, const void* text) noexcept {
  constexpr std::int64_t ziffern = 48;  // any integer in any base, its sign, prefix and groups
  constexpr std::int64_t kommaziffern = 400;  // DBL_MAX in full, its sign and exponent
  switch (art) {
    case Art::ganz:
    case Art::lang:
    case Art::langLang:
    case Art::groesse:
      return std::max<std::int64_t>(genauigkeit, 0) + ziffern;
    case Art::komma:
    case Art::langKomma:
      // A long double reaches 4933 digits before the point.
      return std::max<std::int64_t>(genauigkeit, 6) + (art == Art::komma ? kommaziffern : 5000);
    case Art::text: {
      const std::size_t grenze = genauigkeit < 0 ? SIZE_MAX : static_cast<std::size_t>(genauigkeit);
      if (text == nullptr) {
        return 6;  // "(null)"
      }
      const auto* anfang = static_cast<const char*>(text);
      const void* ende = std::memchr(anfang, '\0', std::min<std::size_t>(grenze, INT_MAX));
      return ende == nullptr ? std::min<std::int64_t>(static_cast<std::int64_t>(grenze), ueberall)
                             : static_cast<const char*>(ende) - anfang;
    }
    case Art::breitText: {
      if (text == nullptr) {
        return 6;
      }
      const std::int64_t zeichen =
          static_cast<std::int64_t>(std::wcslen(static_cast<const wchar_t*>(text))) * MB_LEN_MAX;
      return genauigkeit < 0 ? zeichen : std::min(zeichen, genauigkeit);
    }
    default:
      return 256;  // a pointer, a character, or the text of errno
  }
}

// Reads the format as the platform's formatter does, stepping over each argument: the widest
// field, and how long the result can be.
Vermessung Vermessen(const char* format, std::va_list& argumente) noexcept {
  Vermessung vermessung;
  for (const char* stelle = format; *stelle != '\0'; ++stelle) {
    if (*stelle != '%') {
      Dazu(vermessung.mindestens, 1);
      Dazu(vermessung.hoechstens, 1);
      continue;
    }
    [[maybe_unused]] const char* anfang = stelle++;  // what a conversion unknown to Windows writes
    while (std::string_view{"-+ #0'"}.find(*stelle) != std::string_view::npos) {
      ++stelle;
    }
    std::int64_t breite = 0;
    std::int64_t genauigkeit = -1;
    for (bool punkt = false;; punkt = true) {
      std::int64_t wert = 0;
      if (*stelle == '*') {
        ++stelle;
        if (!vermessung.schritthaltend) {
          vermessung.sternUngelesen = true;
        } else {
          // A negative width is a wide field flushed left; a negative precision none at all.
          const std::int64_t stern = va_arg(argumente, int);
          wert = punkt ? std::max<std::int64_t>(stern, -1) : std::abs(stern);
        }
      } else {
        wert = Zahl(stelle);
      }
      (punkt ? genauigkeit : breite) = wert;  // a point alone is a precision of 0
      if (punkt || *stelle != '.') {
        break;
      }
      ++stelle;
    }
    const char* laengeAnfang = stelle;
    while (laengenzeichen.find(*stelle) != std::string_view::npos) {
#if defined(_WIN32)
      if (std::strncmp(stelle, "I64", 3) == 0 || std::strncmp(stelle, "I32", 3) == 0) {
        stelle += 2;
      }
#endif
      ++stelle;
    }
    const std::string_view laenge{laengeAnfang, static_cast<std::size_t>(stelle - laengeAnfang)};
    if (*stelle == '\0') {
      break;
    }
    const std::int64_t feld = std::max(breite, genauigkeit);
    if (*stelle == '%') {
      Dazu(vermessung.mindestens, 1);
      Dazu(vermessung.hoechstens, std::max<std::int64_t>(breite, 1));
      continue;
    }
    Art art = ArtDerUmwandlung(laenge, *stelle);
#if defined(_WIN32)
    // MinGW-w64's formatter writes a conversion it does not know as it stands, and takes no
    // argument for it; one whose parts come in another order it reads on in ways of its own.
    const bool bekannt =
        std::string_view{"diouxXfFeEgGaAcCsSpm"}.find(*stelle) != std::string_view::npos;
    if (!bekannt && std::string_view{"-+ #0'.*123456789"}.find(*stelle) == std::string_view::npos) {
      Dazu(vermessung.hoechstens, stelle - anfang + 1);
      continue;
    }
#if defined(_WIN64)
    // A known conversion with length modifiers of its own takes one argument, and every
    // argument one slot of 8 bytes, whatever its type.
    if (art == Art::unbekannt && bekannt) {
      art = Art::zeiger;
    }
#endif
#endif
    if (art == Art::unbekannt || !vermessung.schritthaltend) {
      vermessung.schritthaltend = false;
      vermessung.breitestes = std::max(vermessung.breitestes, feld);
      continue;
    }
    const void* text = nullptr;
    switch (art) {
      case Art::ganz:
        Ueberspringen<int>(argumente);
        break;
      case Art::lang:
        Ueberspringen<long>(argumente);
        break;
      case Art::langLang:
        Ueberspringen<long long>(argumente);
        break;
      case Art::groesse:
        Ueberspringen<std::size_t>(argumente);
        break;
      case Art::komma:
        Ueberspringen<double>(argumente);
        break;
      case Art::langKomma:
        Ueberspringen<long double>(argumente);
        break;
      case Art::text:
      case Art::breitText:
        text = va_arg(argumente, const void*);
        break;
      case Art::zeiger:
        Ueberspringen<const void*>(argumente);
        break;
      default:
        break;
    }
    // A text is copied, not kept whole: its precision is only a limit.
    const bool textartig = art == Art::text || art == Art::breitText;
    vermessung.breitestes = std::max(vermessung.breitestes, textartig ? breite : feld);
    const bool ziffernartig = art != Art::ohne && art != Art::zeiger && !textartig;
    Dazu(vermessung.mindestens, std::max(breite, ziffernartig ? genauigkeit : 0));
    Dazu(vermessung.hoechstens, std::max(breite, Hoechstens(art, genauigkeit, text)));
  }
  return vermessung;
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
  const Vermessung vermessung = Vermessen(format, vermessen);
  va_end(vermessen);
  // The formatter's count overflows past INT_MAX, and a field it cannot be told is unsafe.
  if (vermessung.sternUngelesen ||
      (vermessung.schritthaltend && vermessung.hoechstens >= INT_MAX)) {
    return;
  }
  if (vermessung.breitestes <= breiteHier) {
    Formatieren(ergebnis, format, argumente);
    return;
  }
  const std::uint64_t stapel =
      static_cast<std::uint64_t>(vermessung.breitestes) * stapelJeBreite + stapelSockel;
  if (stapel > SIZE_MAX) {  // more than a 32-bit process can ask for
    return;
  }
  Auftrag auftrag{&ergebnis, format, &argumente};
  HANDLE faden = CreateThread(nullptr, static_cast<SIZE_T>(stapel), AufEigenemStapel, &auftrag,
                              STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  // WIN64_EXCL_START: a 64-bit process always has the room for any reservation asked here
  if (faden == nullptr) {
    return;
  }
  // WIN64_EXCL_STOP
  WaitForSingleObject(faden, INFINITE);
  CloseHandle(faden);
}
#else
void Erstellen(Ergebnistext& ergebnis, const char* format, std::va_list argumente) noexcept {
  std::va_list vermessen;
  va_copy(vermessen, argumente);
  const Vermessung vermessung = Vermessen(format, vermessen);
  va_end(vermessen);
  // The C library refuses it too, but only after counting every byte of it.
  if (vermessung.mindestens > INT_MAX) {
    return;
  }
  Formatieren(ergebnis, format, argumente);
}
#endif

}  // namespace

// printf's own way of taking arguments, so that the compiler checks them against the format.
// NOLINTNEXTLINE(cert-dcl50-cpp)
void EinUndAusgabe::FormatiertAusgeben(const char* format, ...) noexcept {
  if (ZaehlerGefragt(format)) {
    return;
  }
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
