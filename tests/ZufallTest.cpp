#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>

#include <einUndAusgabe/EinUndAusgabe.hpp>

namespace {

using einUndAusgabe::EinUndAusgabe;
constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();

// Death tests run before all others, so the child process starts with the generator unseeded.
TEST(ZufallDeathTest, OhneStartwertZiehtEsAusDerEntropieDesSystems) {
  EXPECT_EXIT(
      {
        const auto zug = static_cast<std::uint64_t>(EinUndAusgabe::Zufall(kleinste, groesste));
        // An unseeded generator would give its fixed first number; entropy does so once in 2^64.
        const std::uint64_t ungesaet = std::mt19937_64{}();  // NOLINT(cert-msc32-c,cert-msc51-cpp)
        std::exit(zug == ungesaet - (std::uint64_t{1} << 63) ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(Zufall, ErreichtJedenWertEinesKleinenBereichsUndKeinenAnderen) {
  EinUndAusgabe::ZufallStarten(1);
  for (const auto [unten, oben] : {std::array<std::int64_t, 2>{-3, 3}, {3, -3}}) {
    std::set<std::int64_t> gezogen;
    for (int i = 0; i < 1000; ++i) {
      gezogen.insert(EinUndAusgabe::Zufall(unten, oben));
    }
    EXPECT_EQ(gezogen, (std::set<std::int64_t>{-3, -2, -1, 0, 1, 2, 3}));
  }
  EXPECT_EQ(EinUndAusgabe::Zufall(7, 7), 7);
  EXPECT_EQ(EinUndAusgabe::Zufall(groesste, groesste), groesste);
}

// Over a range that does not divide 2^64, a plain remainder would favour the low values.
TEST(Zufall, IstGleichverteilt) {
  EinUndAusgabe::ZufallStarten(20261221);
  constexpr int faecher = 10;
  constexpr int zuege = 100000;
  std::array<int, faecher> anzahl{};
  for (int i = 0; i < zuege; ++i) {
    ++anzahl.at(static_cast<std::size_t>(EinUndAusgabe::Zufall(1, faecher) - 1));
  }
  double chiQuadrat = 0;
  for (const int n : anzahl) {
    const double abweichung = n - double{zuege} / faecher;
    chiQuadrat += abweichung * abweichung / (double{zuege} / faecher);
  }
  EXPECT_LT(chiQuadrat, 27.88);  // chi-square, 9 degrees of freedom, p = 0.001
}

TEST(Zufall, DieGrossenBereicheLaufenNichtUeber) {
  EinUndAusgabe::ZufallStarten(5);
  bool negativ = false;
  bool positiv = false;
  int obereHaelfte = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t ganz = EinUndAusgabe::Zufall(groesste, kleinste);
    negativ = negativ || ganz < 0;
    positiv = positiv || ganz > 0;
    // Just over half of the 64-bit values: nearly every other draw is thrown back.
    const std::int64_t gross = EinUndAusgabe::Zufall(kleinste, 1);
    ASSERT_LE(gross, 1);
    obereHaelfte += gross > kleinste / 2 ? 1 : 0;
    const std::int64_t oben = EinUndAusgabe::Zufall(groesste - 1, groesste);
    ASSERT_GE(oben, groesste - 1);
    const std::int64_t unten = EinUndAusgabe::Zufall(kleinste, kleinste + 1);
    ASSERT_LE(unten, kleinste + 1);
  }
  EXPECT_TRUE(negativ && positiv);
  EXPECT_GT(obereHaelfte, 400);
  EXPECT_LT(obereHaelfte, 600);
}

TEST(Zufall, DerselbeStartwertZiehtDieselbenZahlen) {
  EinUndAusgabe::ZufallStarten(99);
  const std::int64_t erste = EinUndAusgabe::Zufall(kleinste, groesste);
  EinUndAusgabe::ZufallStarten(99);
  EXPECT_EQ(EinUndAusgabe::Zufall(kleinste, groesste), erste);
}

}  // namespace
