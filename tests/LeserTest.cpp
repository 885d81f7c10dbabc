/*
 * Checks how text becomes a truth value, a double or a float, first through the plain conversion
 * functions and then through the readers of `io`, which take their lines from a scripted console.
 * The conversions get text without its line ending and trim nothing themselves. Anything that is
 * not a number of the wanted type gives -1, and anything that is not a word for true gives false.
 * The reader tests add what the conversions cannot show: one line used up per call, the end of
 * input, and a shortage of memory.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "EinUndAusgabe.hpp"
#include "Konsole.hpp"
#include "Skriptsystem.hpp"
#include "Speichermangel.hpp"

namespace {

using einUndAusgabe::DoubleAusText;
using einUndAusgabe::EinUndAusgabe;
using einUndAusgabe::FloatAusText;
using einUndAusgabe::WahrheitAusText;

// Fails to compile if the function can no longer be evaluated at compile time.
static_assert(WahrheitAusText("JA") && !WahrheitAusText("nein"));

TEST(WahrheitAusText, NurDieFuenfWoerterInJederSchreibungSindWahr) {
  for (const char* wahr : {"ja", "j", "wahr", "true", "1", "JA", "Ja", "jA", "J", "WaHr", "TRUE"}) {
    EXPECT_TRUE(WahrheitAusText(wahr)) << wahr;
  }
  // Near misses: spaces around a word, a word cut short or one letter too long, and a carriage
  // return, which the console removes before a line gets here.
  for (const char* falsch : {"", "nein", "n", "false", "0", " ja", "ja ", "jaa", "wah", "truee",
                             "2", "yes", "j\r", "\xc3\xa4"}) {
    EXPECT_FALSE(WahrheitAusText(falsch)) << falsch;
  }
}

struct Kommafall {
  std::string text;
  // The text "-1" gives the same value as a failure, so a caller cannot tell them apart by the
  // result.
  double wertDouble;  // -1 where the text is not a number of that type
  float wertFloat;

  // Cut to 30 characters, since one case is over 65000 long.
  friend void PrintTo(const Kommafall& fall, std::ostream* aus) {
    *aus << testing::PrintToString(fall.text.substr(0, 30));
  }
};

class Kommazahl : public testing::TestWithParam<Kommafall> {};

TEST_P(Kommazahl, GibtDenNaechstenWertOderMinusEins) {
  // Compared bit for bit: the nearest value is meant, and -0 is kept as the sign says.
  const double d = DoubleAusText(GetParam().text);
  const float f = FloatAusText(GetParam().text);
  EXPECT_EQ(d, GetParam().wertDouble) << GetParam().text;
  // -0.0 and 0.0 compare equal, so the check above would miss a lost sign.
  EXPECT_EQ(std::signbit(d), std::signbit(GetParam().wertDouble)) << GetParam().text;
  EXPECT_EQ(f, GetParam().wertFloat) << GetParam().text;
}

// The 1 stands at the 65001st decimal place and the exponent moves it back by as many, so the
// value is exactly 1. Neither part may be cut off or judged out of range alone.
const std::string vieleZiffern = "0." + std::string(65000, '0') + "1e65001";

// Type limits apply separately: 1e-46 is a fine double but rounds to zero as a float, so only the
// float is -1. A written zero stays 0 whatever its exponent, as in "0,0e999999", whereas 2e-324 is
// refused because a nonzero number would turn into zero.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Kommazahl,
    testing::Values(
        Kommafall{"3,5", 3.5, 3.5F}, Kommafall{"3.5", 3.5, 3.5F}, Kommafall{"+3,5", 3.5, 3.5F},
        Kommafall{"-3,5", -3.5, -3.5F}, Kommafall{"42", 42, 42}, Kommafall{",5", 0.5, 0.5F},
        Kommafall{"5,", 5, 5}, Kommafall{"-.5", -0.5, -0.5F}, Kommafall{"1e3", 1000, 1000},
        Kommafall{"1E+3", 1000, 1000}, Kommafall{"2,5e-1", 0.25, 0.25F},
        Kommafall{"007,50", 7.5, 7.5F}, Kommafall{"0,1", 0.1, 0.1F}, Kommafall{"0", 0, 0},
        Kommafall{"-0", -0.0, -0.0F}, Kommafall{"0,0e999999", 0, 0}, Kommafall{"-1", -1, -1},
        Kommafall{vieleZiffern, 1, 1},
        // the range edges: the largest finite values, the smallest ones that are not zero
        Kommafall{"1.7976931348623157e308", DBL_MAX, -1},
        Kommafall{"-1,7976931348623157e308", -DBL_MAX, -1},
        Kommafall{"1.7976931348623159e308", -1, -1}, Kommafall{"1e309", -1, -1},
        Kommafall{"3.4028235e38", 3.4028235e38, FLT_MAX},
        Kommafall{"3.4028236e38", 3.4028236e38, -1}, Kommafall{"4.9e-324", 4.9e-324, -1},
        Kommafall{"2e-324", -1, -1}, Kommafall{"1.4e-45", 1.4e-45, 1.4e-45F},
        Kommafall{"1e-46", 1e-46, -1}, Kommafall{"1e99999999999999999999", -1, -1},
        Kommafall{"1e-99999999999999999999", -1, -1},
        // not such a number
        Kommafall{"", -1, -1}, Kommafall{"+", -1, -1}, Kommafall{"-", -1, -1},
        Kommafall{",", -1, -1}, Kommafall{".", -1, -1}, Kommafall{"-,", -1, -1},
        Kommafall{"1,2,3", -1, -1}, Kommafall{"1.2,3", -1, -1}, Kommafall{"1..2", -1, -1},
        Kommafall{"1e", -1, -1}, Kommafall{"1e+", -1, -1}, Kommafall{"e5", -1, -1},
        Kommafall{",e5", -1, -1}, Kommafall{"1e5,5", -1, -1}, Kommafall{"1e5e5", -1, -1},
        Kommafall{" 1", -1, -1}, Kommafall{"1 ", -1, -1}, Kommafall{"1 000", -1, -1},
        Kommafall{"1.000,5", -1, -1}, Kommafall{"1_000", -1, -1}, Kommafall{"++1", -1, -1},
        Kommafall{"+-1", -1, -1}, Kommafall{"0x1p3", -1, -1}, Kommafall{"inf", -1, -1},
        Kommafall{"-inf", -1, -1}, Kommafall{"nan", -1, -1}, Kommafall{"1f", -1, -1},
        Kommafall{"1\r", -1, -1}, Kommafall{"\xef\xbc\x91", -1, -1}));

TEST(Kommazahl, FloatWirdDirektGerundetNichtUeberDouble) {
  // Nearer to 1 + 2^-23 than to 1 as a float, but rounded to double first it would be a tie
  // that goes to 1.
  EXPECT_EQ(FloatAusText("1.00000005960464477550"), 1.0F + FLT_EPSILON);
}

class Lesen : public testing::Test {
 protected:
  // Declared before `konsole`, which reads from it, so that it is built first and destroyed last.
  Skriptsystem system;
  std::unique_ptr<einUndAusgabe::Konsole> konsole =
      std::make_unique<einUndAusgabe::Konsole>(system);
  EinUndAusgabe io{*konsole};
};

TEST_F(Lesen, JederLeserNimmtGenauEineZeileNachDenZeilenregeln) {
  const std::string zuLang(einUndAusgabe::zeilengrenze, '1');
  system.Eingeben("ja\r\n2,5\r\n" + zuLang + "\n" + zuLang + "\n" + zuLang + "\n-0,5\n1");
  EXPECT_TRUE(io.LeseBoolean());
  EXPECT_EQ(io.LeseDouble(), 2.5);
  EXPECT_EQ(io.LeseFloat(), -1);
  EXPECT_EQ(io.LeseDouble(), -1);
  EXPECT_FALSE(io.LeseBoolean());
  EXPECT_EQ(io.LeseFloat(), -0.5F);
  EXPECT_TRUE(io.LeseBoolean());  // the last line, without its line feed
  // Taking the last line does not end input; the first read that finds no line does. From then on
  // each reader gives its own failure value.
  EXPECT_FALSE(io.EingabeBeendet());
  EXPECT_FALSE(io.LeseBoolean());
  EXPECT_EQ(io.LeseFloat(), -1);
  EXPECT_EQ(io.LeseDouble(), -1);
  EXPECT_TRUE(io.EingabeBeendet());
}

TEST_F(Lesen, OhneSpeicherIstDieZeileLeerUndVerbraucht) {
  if (!SPEICHERMANGEL_NACHSTELLBAR) {
    GTEST_SKIP() << "no memory shortage can be made here";
  }
  const std::string lang(1000, 'x');  // too long for a string's own room
  system.Eingeben("erste\n" + lang + "\n" + lang + "\n");
  EXPECT_EQ(io.LeseString(), "erste");  // all lines are in the buffer now, and no read allocates
  speicherVoll = true;
  const std::string ohne = io.LeseString();
  // Cleared before the checks, because GoogleTest may allocate on this thread too.
  speicherVoll = false;
  EXPECT_EQ(ohne, "");
  // The failed call used up the second line, so this is the third.
  EXPECT_EQ(io.LeseString(), lang);
  static_assert(noexcept(io.LeseString()));
}

TEST_F(Lesen, DieLaengsteZeileIstEineZahl) {
  // Zeros and "25" together make one character fewer than the limit, the most a line may hold.
  system.Eingeben(std::string(einUndAusgabe::zeilengrenze - 3, '0') + "25\n");
  EXPECT_EQ(io.LeseDouble(), 25);
}

}  // namespace
