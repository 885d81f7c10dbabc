#include <cstddef>
#include <string>
#include <string_view>

#if defined(EINUNDAUSGABE_KOMMAZAHL_STRTOD)
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#if defined(__APPLE__) || defined(__FreeBSD__)
#include <xlocale.h>
#endif
#else
#include <charconv>
#include <system_error>
#endif

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace einUndAusgabe {
namespace {

// The length of the run of decimal digits at the start of the text.
std::size_t Ziffern(std::string_view text) noexcept {
  std::size_t laenge = 0;
  while (laenge < text.size() && text[laenge] >= '0' && text[laenge] <= '9') {
    ++laenge;
  }
  return laenge;
}

// Whether the text has the shape of a decimal number. The readers below take more shapes than
// this (inf, nan, hexadecimal) and fewer (no comma; from_chars no plus sign), so the shape is
// settled here.
bool Zahlgestalt(std::string_view text) noexcept {
  std::size_t stelle = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
  std::size_t ziffern = Ziffern(text.substr(stelle));
  stelle += ziffern;
  if (stelle < text.size() && (text[stelle] == '.' || text[stelle] == ',')) {
    const std::size_t nachkomma = Ziffern(text.substr(stelle + 1));
    ziffern += nachkomma;
    stelle += 1 + nachkomma;
  }
  if (ziffern == 0) {
    return false;
  }
  if (stelle < text.size() && (text[stelle] == 'e' || text[stelle] == 'E')) {
    ++stelle;
    if (stelle < text.size() && (text[stelle] == '+' || text[stelle] == '-')) {
      ++stelle;
    }
    const std::size_t exponent = Ziffern(text.substr(stelle));
    if (exponent == 0) {
      return false;
    }
    stelle += exponent;
  }
  return stelle == text.size();
}

#if defined(EINUNDAUSGABE_KOMMAZAHL_STRTOD)
// The C locale, made once, so that the system's own reader takes a full stop whatever locale
// the program set.
locale_t CGebietsschema() noexcept {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

float Einlesen(const char* text, locale_t gebiet, float /*art*/) noexcept {
  return strtof_l(text, nullptr, gebiet);
}
double Einlesen(const char* text, locale_t gebiet, double /*art*/) noexcept {
  return strtod_l(text, nullptr, gebiet);
}

// Where the C++ library cannot read floating-point numbers, the C library reads them, from a
// copy that ends in a zero and has a full stop for a comma.
template <typename Zahl>
Zahl Wert(std::string_view text) noexcept {
  const locale_t gebiet = CGebietsschema();
  std::string kopie;
  try {
    kopie = text;
  } catch (...) {
    return -1;  // no room for the copy, so no sound value
  }
  if (gebiet == locale_t{}) {
    return -1;
  }
  std::replace(kopie.begin(), kopie.end(), ',', '.');
  const Zahl wert = Einlesen(kopie.c_str(), gebiet, Zahl{});
  const bool nichtNull =
      text.substr(0, text.find_first_of("eE")).find_first_of("123456789") != std::string_view::npos;
  return std::isinf(wert) || (wert == 0 && nichtNull) ? Zahl{-1} : wert;
}
#else
template <typename Zahl>
Zahl Wert(std::string_view text) noexcept {
  // from_chars knows only the full stop; the copy is made only for a comma.
  std::string mitPunkt;
  if (const std::size_t komma = text.find(','); komma != std::string_view::npos) {
    try {
      mitPunkt = text;
    } catch (...) {
      return -1;  // no room for the copy, so no sound value
    }
    mitPunkt[komma] = '.';
    text = mitPunkt;
  }
  Zahl wert{};
  // Every text of that shape is read whole, so only a value beyond the type's range fails.
  const auto ergebnis = std::from_chars(text.data(), text.data() + text.size(), wert);
  return ergebnis.ec == std::errc{} ? wert : Zahl{-1};
}
#endif

template <typename Zahl>
Zahl KommazahlAusText(std::string_view text) noexcept {
  if (!Zahlgestalt(text)) {
    return -1;
  }
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  return Wert<Zahl>(text);
}

}  // namespace

float FloatAusText(std::string_view text) noexcept { return KommazahlAusText<float>(text); }

double DoubleAusText(std::string_view text) noexcept { return KommazahlAusText<double>(text); }

float EinUndAusgabe::LeseFloat() noexcept {
  return konsole->ZeileLesen([](intern::Zeile zeile) noexcept { return FloatAusText(zeile.text); });
}

double EinUndAusgabe::LeseDouble() noexcept {
  return konsole->ZeileLesen(
      [](intern::Zeile zeile) noexcept { return DoubleAusText(zeile.text); });
}

}  // namespace einUndAusgabe
