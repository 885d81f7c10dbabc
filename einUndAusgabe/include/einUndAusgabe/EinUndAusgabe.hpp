#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The compiler checks every call of FormatiertAusgeben against its format, as it does printf;
// MinGW-w64's C++ formats by the C standard, not by the Windows C library's rules.
#if defined(__MINGW32__)
#define EINUNDAUSGABE_PRINTF_FORMAT(formatstelle, argumentstelle) \
  __attribute__((__format__(gnu_printf, formatstelle, argumentstelle)))
#else
#define EINUNDAUSGABE_PRINTF_FORMAT(formatstelle, argumentstelle) \
  __attribute__((__format__(__printf__, formatstelle, argumentstelle)))
#endif

namespace einUndAusgabe {

namespace intern {
class Konsole;
}  // namespace intern

// The value of a line read as a decimal whole number in the signed 32-bit range: an
// optional sign, then digits and nothing else. -1 for anything else; never fails.
[[nodiscard]] constexpr std::int64_t ZahlAusText(std::string_view text) noexcept {
  constexpr std::int64_t grenze = std::int64_t{1} << 31;  // the magnitude of the smallest value
  const bool negativ = !text.empty() && text.front() == '-';
  if (negativ || (!text.empty() && text.front() == '+')) {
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

// A line read as a truth value: true for ja, j, wahr, true and 1 in any mix of upper and lower
// case, false for anything else; never fails.
[[nodiscard]] constexpr bool WahrheitAusText(std::string_view text) noexcept {
  constexpr std::array<std::string_view, 5> wahr{"ja", "j", "wahr", "true", "1"};
  for (const std::string_view wort : wahr) {
    bool gleich = text.size() == wort.size();
    for (std::size_t i = 0; gleich && i < wort.size(); ++i) {
      const char zeichen =
          text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      gleich = zeichen == wort[i];
    }
    if (gleich) {
      return true;
    }
  }
  return false;
}

// A line read as a decimal number of that type: an optional sign, digits with at most one
// decimal mark (a full stop or a comma), at least one digit, then an optional exponent; the
// nearest value of the type. -1 for anything else, and for a value beyond the type's range or
// one too small for it that is not zero; never fails.
[[nodiscard]] float FloatAusText(std::string_view text) noexcept;
[[nodiscard]] double DoubleAusText(std::string_view text) noexcept;

// The one way the program talks to the player: texts out, lines in. Helpers are cheap
// handles; all those made by New share the process's standard streams and what was read
// ahead of them. Nothing here reports a failure: a read that gets no line gives the empty
// text (or -1 as a number), a failed write is dropped. Every operation may be called at any
// time, from initialisers and destructors of static objects too, and from any number of
// threads at once: each text goes out whole, each line goes to exactly one reader. A fork
// waits while another thread writes, never for one that waits for a line; a child starts with
// no text halfway out and no line halfway taken, and reads on where its parent stood.
class EinUndAusgabe {
 public:
  // A helper over the process's standard input and output; cannot fail.
  [[nodiscard]] static EinUndAusgabe New() noexcept;
  // A helper over another console, as tests use it.
  explicit EinUndAusgabe(intern::Konsole& gemeinsam) noexcept : konsole{&gemeinsam} {}

  // Writes exactly these bytes, all of them out before it returns: in one write where the
  // output takes them whole, as pipes and files do. A Windows console is given at most 32,768
  // bytes per write, and an output that takes fewer is given the rest in further writes.
  void Ausgeben(std::string_view text) noexcept;
  // As above; a null pointer writes nothing.
  void Ausgeben(const char* text) noexcept {
    if (text != nullptr) {
      Ausgeben(std::string_view{text});
    }
  }
  // The next line without its line end; the empty text when no line came, or when there is
  // no memory left to hold it (the line is read all the same).
  [[nodiscard]] std::string LeseString() noexcept;
  // The next line as a number by ZahlAusText; -1 when no line came.
  [[nodiscard]] std::int64_t LeseInteger() noexcept;
  // Formats like printf and writes the result as Ausgeben does; writes nothing for a format
  // the C library refuses, or where no memory for the result can be had.
  void FormatiertAusgeben(const char* format, ...) noexcept EINUNDAUSGABE_PRINTF_FORMAT(2, 3);
  // The next line by WahrheitAusText; false when no line came.
  [[nodiscard]] bool LeseBoolean() noexcept;
  // The next line by FloatAusText or DoubleAusText; -1 when no line came.
  [[nodiscard]] float LeseFloat() noexcept;
  [[nodiscard]] double LeseDouble() noexcept;
  // A whole number drawn uniformly from unten to oben, both included, in either order, from
  // the process's one generator; every draw is independent of the others, whichever thread
  // makes it. The generator is seeded from the operating system's entropy at its first use,
  // unless ZufallStarten seeded it before. A child made by fork that draws without seeding
  // first is seeded afresh from the entropy, so that it does not repeat its parent's numbers.
  [[nodiscard]] static std::int64_t Zufall(std::int64_t unten, std::int64_t oben) noexcept;
  // Seeds the one generator. Drawn from one thread, the numbers that follow are the same on
  // every run; drawn from several threads, that same sequence is shared out among them in
  // no fixed order.
  static void ZufallStarten(std::uint64_t startwert) noexcept;
  // Writes the closing notice, in four writes with no other thread's text between them,
  // then waits for one line (none at the end of input).
  void Schliessen() noexcept;
  // True once a read got no line because no further line can come, or the reader of the
  // output has gone for good.
  [[nodiscard]] bool EingabeBeendet() const noexcept;

 private:
  intern::Konsole* konsole;
};

}  // namespace einUndAusgabe
