/*
 * Measures how fast the console hands out lines and how fast a text becomes a number, without any
 * real system call. A source in memory takes the place of the operating system and feeds one
 * console for a whole run, so the cost of refilling its buffer is spread over the lines. The
 * number benchmarks call the parser directly.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace {

// Standard input that repeats one line for ever, in reads as large as asked for.
class Endlosquelle final : public einUndAusgabe::intern::Betriebssystem {
 public:
  // The line must not be empty, or the pattern would never grow to its length.
  explicit Endlosquelle(std::string_view zeile) {
    while (muster.size() < 2 * einUndAusgabe::intern::zeilengrenze) {
      muster += zeile;
    }
    muster.resize(muster.size() - muster.size() % zeile.size());
  }
  einUndAusgabe::intern::Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    const std::size_t anzahl = std::min(laenge, muster.size() - ab);
    std::copy_n(muster.data() + ab, anzahl, ziel);
    // Wraps to 0 at the pattern's end, where a line ends too, so the next read starts a fresh line
    // and never gives 0, which would mean the end of input.
    ab = (ab + anzahl) % muster.size();
    return {anzahl, 0};
  }
  einUndAusgabe::intern::Ergebnis Schreiben(const char* /*daten*/,
                                            std::size_t laenge) noexcept override {
    return {laenge, 0};
  }
  void Warten(einUndAusgabe::intern::Richtung /*richtung*/) noexcept override {}

 private:
  std::string muster;
  std::size_t ab = 0;
};

void Zeilenlesen(benchmark::State& state, const std::string& zeile) {
  Endlosquelle quelle{zeile};
  auto konsole = std::make_unique<einUndAusgabe::intern::KonsoleMitPuffer>(quelle);
  for (auto _ : state) {
    konsole->ZeileLesen(
        [](einUndAusgabe::intern::Zeile gelesen) noexcept { benchmark::DoNotOptimize(gelesen); });
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(zeile.size()));
}

void Zahlenlesen(benchmark::State& state, std::string_view text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(einUndAusgabe::ZahlAusText(text));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Zeilenlesen, kurz, std::string{"42\n"});
BENCHMARK_CAPTURE(Zeilenlesen, crlf, std::string{"42\r\n"});
// The line feed is the last byte of the search window, so this line is still handed out whole.
BENCHMARK_CAPTURE(Zeilenlesen, laengste,
                  std::string(einUndAusgabe::intern::zeilengrenze - 1, '7') + "\n");
// No line feed falls within the window, so this measures skipping an over-long line.
BENCHMARK_CAPTURE(Zeilenlesen, ueberlang,
                  std::string(einUndAusgabe::intern::zeilengrenze + 1000, '7') + "\n");
BENCHMARK_CAPTURE(Zahlenlesen, zweiZiffern, std::string_view{"42"});
BENCHMARK_CAPTURE(Zahlenlesen, kleinste, std::string_view{"-2147483648"});
// Fails at the first character, the shortest way through the parser.
BENCHMARK_CAPTURE(Zahlenlesen, keineZahl, std::string_view{"zweiundvierzig"});

}  // namespace

BENCHMARK_MAIN();
