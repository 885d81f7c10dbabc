#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace einUndAusgabe {

// What one read or write did: `anzahl` bytes moved when `fehler` is 0 (a read of
// no bytes is the end of input), otherwise nothing moved and `fehler` is the errno value.
struct Ergebnis {
  std::size_t anzahl;
  int fehler;
};

enum class Richtung { lesen, schreiben };

// Standard input and output as the operating system offers them: the one seam that
// tests replace, so that everything above it is plain logic.
class Betriebssystem {
 public:
  virtual Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept = 0;
  virtual Ergebnis Schreiben(const char* daten, std::size_t laenge) noexcept = 0;
  // Blocks until a non-blocking stream may be ready again; may return early.
  virtual void Warten(Richtung richtung) noexcept = 0;

 protected:
  Betriebssystem() = default;
  Betriebssystem(const Betriebssystem&) = default;
  Betriebssystem& operator=(const Betriebssystem&) = default;
  ~Betriebssystem() = default;
};

// The process's own standard input and output.
[[nodiscard]] Betriebssystem& Standardstroeme() noexcept;

// A line whose line feed is not among its first this many bytes is over-long.
inline constexpr std::size_t zeilengrenze = 65536;
// Every read asks for at least this much, so that piped input is never taken byte by byte.
inline constexpr std::size_t blockgroesse = 4096;

// Standard input cut into lines and standard output written whole. Every helper over
// the same streams shares one of these, so that bytes read ahead of a line are kept.
class Konsole {
 public:
  explicit Konsole(Betriebssystem& stroeme) noexcept : system{stroeme} {}
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;

  // Writes every byte, continuing short and interrupted writes; a failure drops the rest.
  void Schreiben(std::string_view text) noexcept;
  // The next line without its line end, valid until the next call; an over-long line
  // gives the empty text once. Nothing once no further line can come.
  [[nodiscard]] std::optional<std::string_view> ZeileLesen() noexcept;
  // True once a read found no line left, or the reader of the output went away for good.
  [[nodiscard]] bool Beendet() const noexcept { return beendet; }

 private:
  [[nodiscard]] std::size_t Nachfuellen() noexcept;
  [[nodiscard]] std::string_view Abschneiden(std::size_t laenge, std::size_t verbraucht) noexcept;
  void UeberlangeZeileVerwerfen() noexcept;

  Betriebssystem& system;
  // Room for a whole line of the longest allowed length and a block behind what is left.
  // Left uninitialised: only the bytes between anfang and ende are ever read.
  std::array<char, zeilengrenze + blockgroesse> puffer;
  std::size_t anfang = 0;
  std::size_t ende = 0;
  bool quelleLeer = false;
  bool beendet = false;
};

}  // namespace einUndAusgabe
