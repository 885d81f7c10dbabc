#if defined(_WIN32)
#define _CRT_RAND_S  // before any header, so that stdlib.h declares rand_s
#endif

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#if defined(_WIN32)
#include <stdlib.h>  // rand_s, which asks the system's own generator (RtlGenRandom)
#else
#include <unistd.h>  // getentropy
#endif

namespace einUndAusgabe {
namespace {

// Seeded before its first draw, from the system's entropy or by ZufallStarten.
std::mt19937_64 generator;  // NOLINT(cert-msc32-c,cert-msc51-cpp)
bool gesaet = false;

// 64 bits from the operating system's entropy. Where it gives none, the clock's are better
// than a fixed seed; the bits asked for are left alone on failure, so nothing needs checking.
std::uint64_t Entropie() noexcept {
  auto wert =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#if defined(_WIN32)
  unsigned int haelfte[2] = {static_cast<unsigned int>(wert),
                             static_cast<unsigned int>(wert >> 32)};
  static_cast<void>(rand_s(&haelfte[0]));
  static_cast<void>(rand_s(&haelfte[1]));
  wert = std::uint64_t{haelfte[1]} << 32 | haelfte[0];
#else
  // Taken, not checked: a fortified C library will not let the result be dropped.
  [[maybe_unused]] const int ergebnis = ::getentropy(&wert, sizeof wert);
#endif
  return wert;
}

}  // namespace

void EinUndAusgabe::ZufallStarten(std::uint64_t startwert) noexcept {
  generator.seed(startwert);
  gesaet = true;
}

std::int64_t EinUndAusgabe::Zufall(std::int64_t unten, std::int64_t oben) noexcept {
  if (!gesaet) {
    ZufallStarten(Entropie());
  }
  if (oben < unten) {
    std::swap(unten, oben);
  }
  // In unsigned arithmetic, which wraps, the span of the whole 64-bit range is the largest value.
  const std::uint64_t spanne = static_cast<std::uint64_t>(oben) - static_cast<std::uint64_t>(unten);
  std::uint64_t zug = generator();
  if (spanne < std::numeric_limits<std::uint64_t>::max()) {
    // Draws below 2^64 mod n would come up once more often than the rest; they are drawn again.
    const std::uint64_t anzahl = spanne + 1;
    const std::uint64_t verworfen = (0 - anzahl) % anzahl;
    while (zug < verworfen) {
      zug = generator();
    }
    zug %= anzahl;
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(unten) + zug);
}

}  // namespace einUndAusgabe
