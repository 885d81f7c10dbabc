#pragma once

// The helper's inside: not installed, so that programs see only <einUndAusgabe/EinUndAusgabe.hpp>.
// Tests and benchmarks of this tree reach it through the target einUndAusgabeIntern.

#include <array>
#include <atomic>
#include <cstddef>
#include <span>
#include <string_view>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#endif
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace einUndAusgabe::intern {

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
  constexpr Betriebssystem() = default;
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
// Room for a whole line of the longest allowed length and a block behind what is left.
inline constexpr std::size_t pufferlaenge = zeilengrenze + blockgroesse;

// A lock that the compiler sets up and nothing tears down, so that it serves before main and
// after it. It is skipped while the process has a single thread (the C library knows), as the C
// library's own streams do: that thread cannot start another while it is inside the helper.
class Sperre {
 public:
  constexpr Sperre() noexcept = default;
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;

  // What `tun` gives, done under the lock where another thread could meet this one. Decided
  // once, so that it gives back what it took.
  template <typename Tun>
  auto Unter(Tun tun) noexcept(noexcept(tun())) {
    if (EinFaden()) {
      return tun();
    }
    const Gehalten gehalten{*this};
    return tun();
  }

  // True while the process has a single thread, which needs no lock.
  static bool EinFaden() noexcept {
#if __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }

#if defined(_WIN32)
  void Sperren() noexcept { AcquireSRWLockExclusive(&sperre); }
  void Freigeben() noexcept { ReleaseSRWLockExclusive(&sperre); }
#else
  void Sperren() noexcept { static_cast<void>(::pthread_mutex_lock(&sperre)); }
  void Freigeben() noexcept { static_cast<void>(::pthread_mutex_unlock(&sperre)); }
  // Free again, in a child of fork, where the thread that held it does not exist.
  void Erneuern() noexcept { static_cast<void>(::pthread_mutex_init(&sperre, nullptr)); }
#endif

  class Gehalten {
   public:
    explicit Gehalten(Sperre& gehalten) noexcept : sperre{gehalten} { sperre.Sperren(); }
    ~Gehalten() { sperre.Freigeben(); }
    Gehalten(const Gehalten&) = delete;
    Gehalten& operator=(const Gehalten&) = delete;

   private:
    Sperre& sperre;
  };

 private:
#if defined(_WIN32)
  SRWLOCK sperre = SRWLOCK_INIT;
#else
  pthread_mutex_t sperre = PTHREAD_MUTEX_INITIALIZER;
#endif
};

// A line as the console hands it over, without its line end: always set whole, whether a
// line came or not, and small enough to be handed over in registers.
struct Zeile {
  std::string_view text;  // no bytes at all (a null pointer) once no further line can come

  [[nodiscard]] bool Gekommen() const noexcept { return text.data() != nullptr; }
};

// Standard input cut into lines and standard output written whole. Every helper over
// the same streams shares one of these, so that bytes read ahead of a line are kept.
// Any number of threads may use one at once: like a C stream it has a lock for its input,
// held across a read, and one for its output, so that a thread waiting for a line does not
// hold up writers; a third, held only for moments, guards what the buffer holds.
class Konsole {
 public:
  // `platz` holds pufferlaenge bytes for as long as the console lives; it need not be set.
  constexpr Konsole(Betriebssystem& stroeme, char* platz) noexcept
      : system{stroeme}, puffer{platz} {}
  Konsole(const Konsole&) = delete;
  Konsole& operator=(const Konsole&) = delete;

  // Writes every byte, continuing short and interrupted writes; a failure drops the rest.
  // No other thread's text comes between its bytes.
  void Schreiben(std::string_view text) noexcept {
    // Decided here, so that a single thread goes straight on to the write.
    if (Sperre::EinFaden()) {
      Hinausschreiben(text);
    } else {
      GesperrtSchreiben(text);
    }
  }
  // Each text in a write of its own as Schreiben does, with no other thread's text between.
  void Schreiben(std::span<const std::string_view> texte) noexcept;
  // Hands the next line to `leser` and gives what that returns; no other thread reads
  // meanwhile, and the line is valid only during that call. An over-long line gives the empty
  // text once; no line once no further line can come.
  template <typename Leser>
  auto ZeileLesen(Leser leser) noexcept(noexcept(leser(Zeile{}))) {
    return lesesperre.Unter(
        [&]() noexcept(noexcept(leser(Zeile{}))) { return leser(NaechsteZeile()); });
  }
  // True once a read found no line left, or the reader of the output went away for good.
  [[nodiscard]] bool Beendet() const noexcept { return beendet.load(std::memory_order_relaxed); }

#if !defined(_WIN32)
  // For fork. A thread waiting for a line holds the reader's lock across its read, so the
  // fork takes only the locks under which the buffer and the output change: no child starts
  // halfway through a text or with a buffer half updated. The child has no reader, so its
  // reader's lock starts free.
  void VorDerGabelung() noexcept {
    ausgabesperre.Sperren();
    zustandssperre.Sperren();
  }
  void NachDerGabelung(bool imKind) noexcept {
    if (imKind) {
      lesesperre.Erneuern();
    }
    zustandssperre.Freigeben();
    ausgabesperre.Freigeben();
  }
#endif

 private:
  void GesperrtSchreiben(std::string_view text) noexcept;
  void Hinausschreiben(std::string_view text) noexcept;
  [[nodiscard]] Zeile NaechsteZeile() noexcept;
  [[nodiscard]] Zeile ZeileSuchen() noexcept;
  [[nodiscard]] std::size_t Nachfuellen(std::size_t ab) noexcept;
  [[nodiscard]] Zeile Abschneiden(std::size_t laenge, std::size_t verbraucht) noexcept;
  void UeberlangeZeileVerwerfen() noexcept;

  Betriebssystem& system;
  char* puffer;
  // The buffer holds the bytes from anfang to ende; those before anfang are consumed. These
  // four change only under zustandssperre, which no read holds, so that a fork meets them whole.
  std::size_t anfang = 0;
  std::size_t ende = 0;
  bool quelleLeer = false;
  bool verwerfen = false;  // the bytes up to the next line feed end an over-long line
  // Set by either side, read without either lock: nothing else hangs on its order.
  std::atomic<bool> beendet = false;
  Sperre lesesperre;
  Sperre zustandssperre;
  Sperre ausgabesperre;
};

// A console with a buffer of its own, as tests and benchmarks make them; best on the heap.
struct Pufferplatz {
  std::array<char, pufferlaenge> platz;
};
class KonsoleMitPuffer : private Pufferplatz, public Konsole {
 public:
  explicit KonsoleMitPuffer(Betriebssystem& stroeme) noexcept : Konsole{stroeme, platz.data()} {}
};

// The console over the process's standard streams, shared by every helper made by New.
[[nodiscard]] Konsole& Standardkonsole() noexcept;

}  // namespace einUndAusgabe::intern
