#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Spielregel.hpp"

namespace {

using spielregel::Antwort;
using spielregel::Beurteilen;
using spielregel::Tippgrenzen;

struct Partie {
  const char* name;
  Tippgrenzen vorher;
  std::vector<std::int64_t> tipps;
  std::vector<Antwort> antworten;
  Tippgrenzen nachher;

  friend void PrintTo(const Partie& partie, std::ostream* aus) { *aus << partie.name; }
};

class SpielregelPartie : public testing::TestWithParam<Partie> {};

TEST_P(SpielregelPartie, AntwortetUndVerschiebtDieGrenzen) {
  const Partie& partie = GetParam();
  ASSERT_EQ(partie.tipps.size(), partie.antworten.size());
  Tippgrenzen grenzen = partie.vorher;
  for (std::size_t i = 0; i < partie.tipps.size(); ++i) {
    const auto urteil = Beurteilen(grenzen, partie.tipps[i]);
    EXPECT_EQ(urteil.antwort, partie.antworten[i]) << "tip " << i + 1 << ": " << partie.tipps[i];
    grenzen = urteil.grenzen;
  }
  EXPECT_EQ(grenzen, partie.nachher);
}

constexpr Tippgrenzen start = spielregel::startgrenzen;
constexpr auto tief = Antwort::zuTief;
constexpr auto hoch = Antwort::zuHoch;
constexpr auto tiefBekannt = Antwort::zuTiefBekannt;
constexpr auto hochBekannt = Antwort::zuHochBekannt;

INSTANTIATE_TEST_SUITE_P(
    Partien, SpielregelPartie,
    testing::Values(
        Partie{"EinsIstBekannt", start, {1}, {tiefBekannt}, start},
        Partie{"HundertIstBekannt", start, {100}, {hochBekannt}, start},
        Partie{"FuenfzigLiegtUnten", start, {50}, {tief}, {50, 100}},
        Partie{"EinundfuenfzigLiegtOben", start, {51}, {hoch}, {1, 51}},
        Partie{"MitteGiltAlsZuHoch", {50, 100}, {75}, {hoch}, {50, 75}},
        Partie{"NeunundvierzigDannFuenfzig", start, {49, 50}, {tief, tief}, {50, 100}},
        Partie{"BesteTippsVonUnten",
               start,
               {50, 75, 62, 68, 71, 73, 72},
               {tief, hoch, tief, tief, tief, hoch, Antwort::getroffen},
               {71, 73}},
        Partie{"BesteTippsVonOben",
               start,
               {51, 26, 14, 8, 5, 3, 2},
               {hoch, hoch, hoch, hoch, hoch, hoch, Antwort::getroffen},
               {1, 3}},
        Partie{"AmEndeSindBeideGrenzenBekannt",
               {71, 73},
               {71, 73},
               {tiefBekannt, hochBekannt},
               {71, 73}},
        Partie{"UnlesbaresIstZuTief",
               start,
               {-1, -1, 0},
               {tiefBekannt, tiefBekannt, tiefBekannt},
               start},
        Partie{"ExtremeAendernNichts",
               {40, 60},
               {INT32_MIN, INT32_MAX},
               {tiefBekannt, hochBekannt},
               {40, 60}},
        // the winning number wins only once it is the last one left
        Partie{"ZweiUebrigGewinntNicht", {70, 73}, {72, 71}, {hoch, Antwort::getroffen}, {70, 72}}),
    [](const auto& fall) { return fall.param.name; });

}  // namespace
