#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Konsole.hpp"

namespace einUndAusgabe {

// The value of a line read as a decimal whole number in the signed 32-bit range: an
// optional sign, then digits and nothing else. -1 for anything else; never fails.
[[nodiscard]] constexpr std::int64_t ZahlAusText(std::string_view text) noexcept {
  constexpr std::int64_t grenze = std::int64_t{1} << 31;  // the magnitude of the smallest value
  const bool negativ = text.starts_with('-');
  if (negativ || text.starts_with('+')) {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return -1;
  }
  std::int64_t betrag = 0;
  for (const char zeichen : text) {
    if (zeichen < '0' || zeichen > '9') {
      return -1;
    }
    betrag = betrag * 10 + (zeichen - '0');
    if (betrag > grenze) {  // stopping here keeps any number of further digits from overflowing
      return -1;
    }
  }
  if (negativ) {
    return -betrag;
  }
  return betrag < grenze ? betrag : -1;
}

// The one way the program talks to the player: texts out, lines in. Helpers are cheap
// handles; all those made by New share the process's standard streams and what was read
// ahead of them. Nothing here reports a failure: a read that gets no line gives the empty
// text (or -1 as a number), a failed write is dropped.
class EinUndAusgabe {
 public:
  // A helper over the process's standard input and output; cannot fail.
  [[nodiscard]] static EinUndAusgabe New() noexcept;
  // A helper over other streams, as tests use it.
  explicit EinUndAusgabe(Konsole& gemeinsam) noexcept : konsole{&gemeinsam} {}

  // Writes exactly these bytes, all of them out before it returns.
  void Ausgeben(std::string_view text) noexcept { konsole->Schreiben(text); }
  // The next line without its line end; the empty text when no line came.
  [[nodiscard]] std::string LeseString();
  // The next line as a number by ZahlAusText; -1 when no line came.
  [[nodiscard]] std::int64_t LeseInteger() noexcept {
    return ZahlAusText(konsole->ZeileLesen().value_or(""));
  }
  // Writes the closing notice, then waits for one line (none at the end of input).
  void Schliessen() noexcept;
  // True once a read got no line because no further line can come, or the reader of the
  // output has gone for good.
  [[nodiscard]] bool EingabeBeendet() const noexcept { return konsole->Beendet(); }

 private:
  Konsole* konsole;
};

}  // namespace einUndAusgabe
