#if defined(_WIN32)
#define _CRT_RAND_S  // before any header, so that stdlib.h declares rand_s
#endif

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <utility>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

#if defined(_WIN32)
#include <stdlib.h>  // rand_s, which asks the system's own generator (RtlGenRandom)
#else
#include <pthread.h>
#include <unistd.h>  // getentropy
#endif

namespace einUndAusgabe {
namespace {

// The process's one generator, empty until its first draw or ZufallStarten, under a lock of
// its own. Constant-initialised, so that no initialiser of a static object can come before
// it, and with nothing to destroy, so that destructors of static objects may still draw.
struct Quelle {
  intern::Sperre sperre;
  std::optional<std::mt19937_64> generator;
};
constinit Quelle quelle;

// 64 bits from the operating system's entropy. Where it gives none, the clock's are better
// than a fixed seed.
std::uint64_t Entropie() noexcept {
  const auto uhr =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#if defined(_WIN32)
  // The bits asked for are left alone on failure.
  unsigned int haelfte[2] = {static_cast<unsigned int>(uhr), static_cast<unsigned int>(uhr >> 32)};
  static_cast<void>(rand_s(&haelfte[0]));
  static_cast<void>(rand_s(&haelfte[1]));
  return std::uint64_t{haelfte[1]} << 32 | haelfte[0];
#else
  std::uint64_t wert = 0;
  if (::getentropy(&wert, sizeof wert) != 0) {
    return uhr;
  }
  return wert;
#endif
}

#if !defined(_WIN32)
// A child of fork gets the generator as its parent left it, never halfway through a draw,
// and seeds it afresh at its first draw unless it calls ZufallStarten first. Registered
// before main, as a registration at the first draw could race with a fork.
[[maybe_unused]] const bool forkBeachtet = [] {
  static_cast<void>(::pthread_atfork([] { quelle.sperre.Sperren(); },
                                     [] { quelle.sperre.Freigeben(); },
                                     [] {
                                       quelle.generator.reset();
                                       quelle.sperre.Freigeben();
                                     }));
  return true;
}();
#endif

}  // namespace

void EinUndAusgabe::ZufallStarten(std::uint64_t startwert) noexcept {
  quelle.sperre.Unter([&]() noexcept { quelle.generator.emplace(startwert); });
}

std::int64_t EinUndAusgabe::Zufall(std::int64_t unten, std::int64_t oben) noexcept {
  if (oben < unten) {
    std::swap(unten, oben);
  }
  // In unsigned arithmetic, which wraps, the span of the whole 64-bit range is the largest value.
  const std::uint64_t spanne = static_cast<std::uint64_t>(oben) - static_cast<std::uint64_t>(unten);
  const std::uint64_t zug = quelle.sperre.Unter([&]() noexcept {
    if (!quelle.generator) {
      quelle.generator.emplace(Entropie());
    }
    // cppcheck-suppress constVariable ; each draw moves the generator on
    std::mt19937_64& generator = *quelle.generator;
    std::uint64_t wert = generator();
    if (spanne < std::numeric_limits<std::uint64_t>::max()) {
      // Draws below 2^64 mod n would come up once more often than the rest; they are drawn again.
      const std::uint64_t anzahl = spanne + 1;
      const std::uint64_t verworfen = (0 - anzahl) % anzahl;
      while (wert < verworfen) {
        wert = generator();
      }
      wert %= anzahl;
    }
    return wert;
  });
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(unten) + zug);
}

}  // namespace einUndAusgabe
