/*
 * Holds the judging of guesses against tables of whole games and then against every state
 * reachable from the start. `Beurteilen` takes the current bounds and a guess and gives an answer
 * with the bounds that follow, which the tests pass into the next call; no other state is kept
 * between guesses. Both bounds are exclusive: they are numbers already ruled out, and only those
 * strictly between them can still win.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "Spielregel.hpp"

namespace {

using spielregel::Antwort;
using spielregel::Beurteilen;
using spielregel::Tippgrenzen;

// Makes both bounds comparable in a single check, which prints both numbers when it fails.
std::pair<std::int64_t, std::int64_t> Paar(Tippgrenzen grenzen) {
  return {grenzen.unten, grenzen.oben};
}

struct Partie {
  const char* name;
  Tippgrenzen vorher;
  // One answer belongs to each guess, at the same index; `nachher` holds the bounds after the last
  // one.
  std::vector<std::int64_t> tipps;
  std::vector<Antwort> antworten;
  Tippgrenzen nachher;

  friend void PrintTo(const Partie& partie, std::ostream* aus) { *aus << partie.name; }
};

class SpielregelFall : public testing::TestWithParam<Partie> {};

TEST_P(SpielregelFall, AntwortetUndVerschiebtDieGrenzen) {
  const Partie& partie = GetParam();
  // Fatal, because the loop indexes `antworten` by the position of the guess.
  ASSERT_EQ(partie.tipps.size(), partie.antworten.size());
  Tippgrenzen grenzen = partie.vorher;
  for (std::size_t i = 0; i < partie.tipps.size(); ++i) {
    const auto urteil = Beurteilen(grenzen, partie.tipps[i]);
    EXPECT_EQ(urteil.antwort, partie.antworten[i]) << "tip " << i + 1 << ": " << partie.tipps[i];
    grenzen = urteil.grenzen;
  }
  EXPECT_EQ(Paar(grenzen), Paar(partie.nachher));
}

constexpr Tippgrenzen start = spielregel::startgrenzen;
constexpr auto tief = Antwort::zuTief;
constexpr auto hoch = Antwort::zuHoch;
constexpr auto tiefBekannt = Antwort::zuTiefBekannt;
constexpr auto hochBekannt = Antwort::zuHochBekannt;

// The larger part stays in play. From 1 and 100, guess 50 has 48 numbers below and 49 above, so it
// is too low; 51 has 49 below and 48 above, so it is too high. With 75 between 50 and 100 there
// are 24 on either side, and the tie goes to too high.
INSTANTIATE_TEST_SUITE_P(
    Partien, SpielregelFall,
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

// Walks every state the game can reach and every guess in and around it, holding the rule
// against what must be true of it, counted in possible numbers rather than distances.
TEST(Spielregel, HaeltInJedemErreichbarenZustand) {
  // Breadth first: each state is stored with the number of guesses that led to it, and as the
  // queue is first in, first out, the first way found is a shortest one.
  std::map<std::pair<std::int64_t, std::int64_t>, int> tiefe{{{start.unten, start.oben}, 0}};
  std::queue<Tippgrenzen> offen{{start}};
  std::int64_t beurteilt = 0;
  int kuerzesterSieg = 1000;
  while (!offen.empty()) {
    const Tippgrenzen grenzen = offen.front();
    offen.pop();
    const int versuche = tiefe.at({grenzen.unten, grenzen.oben});
    std::vector<std::int64_t> tipps{-1, INT32_MIN, INT32_MAX};
    // Three numbers beyond each bound cover the bounds themselves and guesses just outside them.
    for (std::int64_t tipp = grenzen.unten - 3; tipp <= grenzen.oben + 3; ++tipp) {
      tipps.push_back(tipp);
    }
    for (const std::int64_t tipp : tipps) {
      ++beurteilt;
      const auto [antwort, danach] = Beurteilen(grenzen, tipp);
      // With bounds 71 and 73 only 72 is left.
      const bool einerUebrig = grenzen.oben - grenzen.unten == 2;
      const bool drinnen = tipp > grenzen.unten && tipp < grenzen.oben;
      ASSERT_EQ(antwort == Antwort::getroffen, einerUebrig && drinnen)
          << grenzen.unten << ' ' << grenzen.oben << ' ' << tipp;
      // A guess at or outside a bound, like the winning one, must leave the bounds alone, so it
      // leads to no new state.
      if (!drinnen || antwort == Antwort::getroffen) {
        EXPECT_EQ(Paar(danach), Paar(grenzen));
        if (antwort == Antwort::getroffen) {
          kuerzesterSieg = std::min(kuerzesterSieg, versuche + 1);
        } else {
          EXPECT_EQ(antwort, tipp <= grenzen.unten ? tiefBekannt : hochBekannt);
        }
        continue;
      }
      // The guess itself belongs to neither part, hence the 1 taken off: for 50 between 1 and 100
      // that gives 48 and 49.
      const std::int64_t darunter = tipp - grenzen.unten - 1;
      const std::int64_t darueber = grenzen.oben - tipp - 1;
      const bool obenBleibt = darueber > darunter;  // on a tie the lower part stays
      EXPECT_EQ(antwort, obenBleibt ? tief : hoch);
      const Tippgrenzen erwartet =
          obenBleibt ? Tippgrenzen{tipp, grenzen.oben} : Tippgrenzen{grenzen.unten, tipp};
      EXPECT_EQ(Paar(danach), Paar(erwartet));
      // A smaller gap would leave no number to guess, and the game could not be won.
      ASSERT_GE(danach.oben - danach.unten, 2);
      // Only a state not seen before is inserted and queued, which is why the walk comes to an
      // end.
      if (tiefe.emplace(std::pair{danach.unten, danach.oben}, versuche + 1).second) {
        offen.push(danach);
      }
    }
  }
  // Since the larger part stays, the 98 numbers shrink at best to 49, 24, 12, 6, 3 and 1 in six
  // guesses; the seventh wins.
  EXPECT_EQ(kuerzesterSieg, 7);
  std::cout << tiefe.size() << " states, " << beurteilt << " guesses judged\n";
}

}  // namespace
