#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string_view>

// Where std::mutex is constant-initialised, so is a console; MinGW-w64's is made at run time.
#if defined(_WIN32)
#define EINUNDAUSGABE_KONSTANT
#else
#define EINUNDAUSGABE_KONSTANT constexpr
#endif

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
// Any number of threads may use one at once: like a C stream it has a lock for its input
// and one for its output, so that a thread waiting for a line does not hold up writers.
class Konsole {
 public:
  EINUNDAUSGABE_KONSTANT explicit Konsole(Betriebssystem& stroeme) noexcept : system{stroeme} {}
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;

  // Writes every byte, continuing short and interrupted writes; a failure drops the rest.
  // No other thread's text comes between its bytes.
  void Schreiben(std::string_view text) noexcept { Schreiben({text}); }
  // Each text in a write of its own as Schreiben does, with no other thread's text between.
  void Schreiben(std::initializer_list<std::string_view> texte) noexcept;
  // Hands the next line, without its line end, to `leser` and gives what that returns; no
  // other thread reads meanwhile, and the line is valid only during that call. An over-long
  // line gives the empty text once; nothing once no further line can come.
  template <typename Leser>
  auto ZeileLesen(Leser leser) noexcept(noexcept(leser(std::optional<std::string_view>{}))) {
    const std::lock_guard sperre{eingabesperre};
    return leser(NaechsteZeile());
  }
  // True once a read found no line left, or the reader of the output went away for good.
  [[nodiscard]] bool Beendet() const noexcept { return beendet.load(std::memory_order_relaxed); }

  // Both locks, for fork: taken just before it, so that no thread is halfway through a line
  // or a text, and given back in the parent and in the child.
  void Sperren() noexcept {
    ausgabesperre.lock();
    eingabesperre.lock();
  }
  void Freigeben() noexcept {
    eingabesperre.unlock();
    ausgabesperre.unlock();
  }

 private:
  void Hinausschreiben(std::string_view text) noexcept;
  [[nodiscard]] std::optional<std::string_view> NaechsteZeile() noexcept;
  [[nodiscard]] std::size_t Nachfuellen() noexcept;
  [[nodiscard]] std::string_view Abschneiden(std::size_t laenge, std::size_t verbraucht) noexcept;
  void UeberlangeZeileVerwerfen() noexcept;

  Betriebssystem& system;
  // Room for a whole line of the longest allowed length and a block behind what is left.
  // Only the bytes between anfang and ende are ever read; zeroed all the same, so that a
  // console can be constant-initialised, which costs the shared one nothing.
  std::array<char, zeilengrenze + blockgroesse> puffer{};
  std::size_t anfang = 0;
  std::size_t ende = 0;
  bool quelleLeer = false;
  // Set by either side, read without either lock: nothing else hangs on its order.
  std::atomic<bool> beendet = false;
  std::mutex eingabesperre;
  std::mutex ausgabesperre;
};

}  // namespace einUndAusgabe
