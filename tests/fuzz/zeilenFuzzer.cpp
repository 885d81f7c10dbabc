// Arbitrary bytes through the line reader and the readers of numbers and truth values, held
// against slow references that follow the rules their own way.
//
// The input is one byte n, then n % 8 + 1 bytes that cut the reads in turn (0 is an
// interruption and 1 a would-block, each before a read of one byte; any other value a read of
// up to so many bytes, or KiB from 128 on), then the text. In the text, 0xFE followed by two
// bytes c and b stands for c * 512 copies of b, so that short inputs reach lines far beyond
// the length limit; the text is cut off after 200,000 bytes.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace {

std::string Ausgerollt(std::string_view text) {
  std::string ergebnis;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xFE && i + 2 < text.size()) {
      ergebnis.append(static_cast<unsigned char>(text[i + 1]) * std::size_t{512}, text[i + 2]);
      i += 2;
    } else {
      ergebnis += text[i];
    }
  }
  return ergebnis;
}

std::string_view OhneWagenruecklauf(std::string_view zeile) {
  if (!zeile.empty() && zeile.back() == '\r') {
    zeile.remove_suffix(1);
  }
  return zeile;
}

// The lines as the rules word them: up to each line feed, or to the end; one carriage return
// at the end dropped; a line of 65,536 bytes or more before its line feed empty.
std::vector<std::string_view> Referenzzeilen(std::string_view eingabe) {
  std::vector<std::string_view> zeilen;
  while (!eingabe.empty()) {
    const std::size_t ende = std::min(eingabe.find('\n'), eingabe.size());
    const std::string_view zeile = eingabe.substr(0, ende);
    zeilen.push_back(zeile.size() >= 65536 ? std::string_view{} : OhneWagenruecklauf(zeile));
    eingabe.remove_prefix(std::min(ende + 1, eingabe.size()));
  }
  return zeilen;
}

std::int64_t Referenzzahl(const std::string& text) {
  std::string ziffern = text;
  bool negativ = false;
  if (!ziffern.empty() && (ziffern[0] == '+' || ziffern[0] == '-')) {
    negativ = ziffern[0] == '-';
    ziffern.erase(0, 1);
  }
  if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size() - 1));
  const std::string grenze = negativ ? "2147483648" : "2147483647";
  if (ziffern.size() > grenze.size() || (ziffern.size() == grenze.size() && ziffern > grenze)) {
    return -1;
  }
  const std::int64_t betrag = std::stoll(ziffern);
  return negativ ? -betrag : betrag;
}

// A decimal number by the C library, in the C locale that the fuzzer never leaves: the shape
// checked part by part first, since strtod takes more; beyond the type's range, or too small
// for it though not zero, it is -1.
template <typename Zahl, Zahl (*strtoZahl)(const char*, char**)>
Zahl Referenzkommazahl(std::string text) {
  const std::size_t e = std::min(text.find_first_of("eE"), text.size());
  std::string mantisse = text.substr(0, e);
  if (!mantisse.empty() && (mantisse[0] == '+' || mantisse[0] == '-')) {
    mantisse.erase(0, 1);
  }
  const auto marken = std::count(mantisse.begin(), mantisse.end(), '.') +
                      std::count(mantisse.begin(), mantisse.end(), ',');
  if (mantisse.find_first_not_of("0123456789.,") != std::string::npos || marken > 1 ||
      mantisse.size() == static_cast<std::size_t>(marken)) {
    return -1;
  }
  if (e < text.size()) {
    std::string exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      exponent.erase(0, 1);
    }
    if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string::npos) {
      return -1;
    }
  }
  std::replace(text.begin(), text.end(), ',', '.');
  const Zahl wert = strtoZahl(text.c_str(), nullptr);
  const bool nichtNull = mantisse.find_first_of("123456789") != std::string::npos;
  return std::isinf(wert) || (wert == 0 && nichtNull) ? Zahl{-1} : wert;
}

bool Referenzwahrheit(std::string text) {
  for (char& zeichen : text) {
    zeichen = static_cast<char>(std::tolower(static_cast<unsigned char>(zeichen)));
  }
  return text == "ja" || text == "j" || text == "wahr" || text == "true" || text == "1";
}

template <typename Zahl>
bool Gleich(Zahl a, Zahl b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

void Pruefen(bool bedingung) {
  if (!bedingung) {
    std::abort();
  }
}

// Standard input that hands out the text in reads cut as the input says.
class Schnittsystem final : public einUndAusgabe::intern::Betriebssystem {
 public:
  Schnittsystem(std::string_view text, std::string_view schnitte) : rest{text}, schnitt{schnitte} {}

  einUndAusgabe::intern::Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    Pruefen(laenge >= einUndAusgabe::intern::blockgroesse);
    if (rest.empty()) {
      return {0, 0};
    }
    const auto art = static_cast<std::uint8_t>(schnitt.empty() ? 255 : schnitt[naechster]);
    if (art < 2 && !gestoert) {
      gestoert = true;
      return {0, art == 0 ? EINTR : EAGAIN};
    }
    gestoert = false;
    naechster = schnitt.empty() ? 0 : (naechster + 1) % schnitt.size();
    const std::size_t stueck = art < 2 ? 1 : art < 128 ? art : (art - 127) * std::size_t{1024};
    const std::size_t anzahl = std::min({laenge, rest.size(), stueck});
    std::copy_n(rest.data(), anzahl, ziel);
    rest.remove_prefix(anzahl);
    return {anzahl, 0};
  }
  einUndAusgabe::intern::Ergebnis Schreiben(const char* /*daten*/,
                                            std::size_t laenge) noexcept override {
    return {laenge, 0};
  }
  void Warten(einUndAusgabe::intern::Richtung /*richtung*/) noexcept override {}

 private:
  std::string_view rest;
  std::string_view schnitt;
  std::size_t naechster = 0;
  bool gestoert = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) {
    return 0;
  }
  const std::string_view roh{reinterpret_cast<const char*>(daten), groesse};
  const std::size_t schnitte =
      std::min<std::size_t>(static_cast<std::uint8_t>(roh[0]) % 8 + 1, roh.size() - 1);
  const std::string_view schnitt = roh.substr(1, schnitte);
  // Three lines past the limit are enough; more would only slow the search down.
  const std::string eingabe = Ausgerollt(roh.substr(1 + schnitte)).substr(0, 200000);

  Schnittsystem system{eingabe, schnitt};
  auto konsole = std::make_unique<einUndAusgabe::intern::KonsoleMitPuffer>(system);
  einUndAusgabe::EinUndAusgabe io{*konsole};
  for (const std::string_view erwartet : Referenzzeilen(eingabe)) {
    konsole->ZeileLesen([erwartet](einUndAusgabe::intern::Zeile zeile) {
      Pruefen(zeile.Gekommen() && zeile.text == erwartet);
      const std::string text{erwartet};
      Pruefen(einUndAusgabe::ZahlAusText(zeile.text) == Referenzzahl(text));
      Pruefen(einUndAusgabe::WahrheitAusText(zeile.text) == Referenzwahrheit(text));
      Pruefen(Gleich(einUndAusgabe::DoubleAusText(zeile.text),
                     Referenzkommazahl<double, std::strtod>(text)));
      Pruefen(Gleich(einUndAusgabe::FloatAusText(zeile.text),
                     Referenzkommazahl<float, std::strtof>(text)));
    });
    Pruefen(!io.EingabeBeendet());
  }
  Pruefen(io.LeseString().empty() && io.EingabeBeendet());
  return 0;
}
