#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include <einUndAusgabe/EinUndAusgabe.hpp>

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

// Whether the text has the shape of a decimal number. from_chars takes more shapes than this
// (inf, nan, hexadecimal) and fewer (no plus sign, no comma), so the shape is settled here.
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

template <typename Zahl>
Zahl KommazahlAusText(std::string_view text) noexcept {
  if (!Zahlgestalt(text)) {
    return -1;
  }
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  // from_chars knows only the full stop; the copy is made only for a comma.
  std::string mitPunkt;
  if (const std::size_t komma = text.find(','); komma != std::string_view::npos) {
    mitPunkt = text;
    mitPunkt[komma] = '.';
    text = mitPunkt;
  }
  Zahl wert{};
  // Every text of that shape is read whole, so only a value beyond the type's range fails.
  const auto ergebnis = std::from_chars(text.data(), text.data() + text.size(), wert);
  return ergebnis.ec == std::errc{} ? wert : Zahl{-1};
}

}  // namespace

float FloatAusText(std::string_view text) noexcept { return KommazahlAusText<float>(text); }

double DoubleAusText(std::string_view text) noexcept { return KommazahlAusText<double>(text); }

}  // namespace einUndAusgabe
