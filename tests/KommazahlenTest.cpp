#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#if defined(EINUNDAUSGABE_KOMMAZAHL_STRTOD)
#include <dlfcn.h>
#include <locale.h>

#include <cerrno>

namespace {
bool gebietFehlt = false;
int gebieteVerlangt = 0;
}  // namespace

// Takes the C library's place, so that a test can make the C locale fail; its parameters are
// named as the C library's header names them.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" locale_t newlocale(int __category_mask, const char* __locale, locale_t __base) noexcept {
  ++gebieteVerlangt;
  if (gebietFehlt) {
    errno = ENOMEM;
    return locale_t{};
  }
  using Echt = locale_t (*)(int, const char*, locale_t);
  static const auto echt = reinterpret_cast<Echt>(::dlsym(RTLD_NEXT, "newlocale"));
  return echt(__category_mask, __locale, __base);
}
#endif

namespace {

using einUndAusgabe::DoubleAusText;
using einUndAusgabe::FloatAusText;

struct Kommafall {
  std::string text;
  double wertDouble;  // -1 where the text is not a number of that type
  float wertFloat;

  friend void PrintTo(const Kommafall& fall, std::ostream* aus) {
    *aus << testing::PrintToString(fall.text.substr(0, 30));
  }
};

class KommazahlFall : public testing::TestWithParam<Kommafall> {};

TEST_P(KommazahlFall, GibtDenNaechstenWertOderMinusEins) {
  // Compared bit for bit: the nearest value is meant, and -0 is kept as the sign says.
  const double d = DoubleAusText(GetParam().text);
  const float f = FloatAusText(GetParam().text);
  EXPECT_EQ(d, GetParam().wertDouble) << GetParam().text;
  EXPECT_EQ(std::signbit(d), std::signbit(GetParam().wertDouble)) << GetParam().text;
  EXPECT_EQ(f, GetParam().wertFloat) << GetParam().text;
}

const std::string vieleZiffern = "0." + std::string(65000, '0') + "1e65001";

// One case a line, which clang-format would pack several to a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zeilen, KommazahlFall,
    testing::Values(
        Kommafall{"3,5", 3.5, 3.5F},
        Kommafall{"3.5", 3.5, 3.5F},
        Kommafall{"+3,5", 3.5, 3.5F},
        Kommafall{"-3,5", -3.5, -3.5F},
        Kommafall{"42", 42, 42},
        Kommafall{",5", 0.5, 0.5F},
        Kommafall{"5,", 5, 5},
        Kommafall{"-.5", -0.5, -0.5F},
        Kommafall{"1e3", 1000, 1000},
        Kommafall{"1E+3", 1000, 1000},
        Kommafall{"2,5e-1", 0.25, 0.25F},
        Kommafall{"007,50", 7.5, 7.5F},
        Kommafall{"0,1", 0.1, 0.1F},
        Kommafall{"0", 0, 0},
        Kommafall{"-0", -0.0, -0.0F},
        Kommafall{"0,0e999999", 0, 0},
        Kommafall{"-1", -1, -1},
        Kommafall{vieleZiffern, 1, 1},
        // the range edges: the largest finite values, the smallest ones that are not zero
        Kommafall{"1.7976931348623157e308", DBL_MAX, -1},
        Kommafall{"-1,7976931348623157e308", -DBL_MAX, -1},
        Kommafall{"1.7976931348623159e308", -1, -1},
        Kommafall{"1e309", -1, -1},
        Kommafall{"3.4028235e38", 3.4028235e38, FLT_MAX},
        Kommafall{"3.4028236e38", 3.4028236e38, -1},
        Kommafall{"4.9e-324", 4.9e-324, -1},
        Kommafall{"2e-324", -1, -1},
        Kommafall{"1.4e-45", 1.4e-45, 1.4e-45F},
        Kommafall{"1e-46", 1e-46, -1},
        Kommafall{"1e99999999999999999999", -1, -1},
        Kommafall{"1e-99999999999999999999", -1, -1},
        // not such a number
        Kommafall{"", -1, -1},
        Kommafall{"+", -1, -1},
        Kommafall{"-", -1, -1},
        Kommafall{",", -1, -1},
        Kommafall{".", -1, -1},
        Kommafall{"-,", -1, -1},
        Kommafall{"1,2,3", -1, -1},
        Kommafall{"1.2,3", -1, -1},
        Kommafall{"1..2", -1, -1},
        Kommafall{"1e", -1, -1},
        Kommafall{"1e+", -1, -1},
        Kommafall{"e5", -1, -1},
        Kommafall{",e5", -1, -1},
        Kommafall{"1e5,5", -1, -1},
        Kommafall{"1e5e5", -1, -1},
        Kommafall{" 1", -1, -1},
        Kommafall{"1 ", -1, -1},
        Kommafall{"1 000", -1, -1},
        Kommafall{"1.000,5", -1, -1},
        Kommafall{"1_000", -1, -1},
        Kommafall{"++1", -1, -1},
        Kommafall{"+-1", -1, -1},
        Kommafall{"0x1p3", -1, -1},
        Kommafall{"inf", -1, -1},
        Kommafall{"-inf", -1, -1},
        Kommafall{"nan", -1, -1},
        Kommafall{"1f", -1, -1},
        Kommafall{"1\r", -1, -1},
        Kommafall{"\xef\xbc\x91", -1, -1}));
// clang-format on

#if !defined(_WIN32)
// The German locale that tests/CMakeLists.txt compiles where this machine cannot read the
// host's.
void DeutschesGebietsschemaFinden() {
#if defined(EINUNDAUSGABE_GEBIETSSCHEMATA)
  ::setenv("LOCPATH", EINUNDAUSGABE_GEBIETSSCHEMATA, 1);
#endif
}

// Death tests run before all others, so the child makes the reader's locale afresh, in a
// German program and environment, whose decimal mark is the comma. Windows names its
// locales otherwise and takes none from the environment.
TEST(KommazahlDeathTest, LiestDenPunktAuchImDeutschenGebietsschema) {
  EXPECT_EXIT(
      {
        DeutschesGebietsschemaFinden();
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        if (std::setlocale(LC_ALL, "") == nullptr || *std::localeconv()->decimal_point != ',') {
          static_cast<void>(
              std::fputs("no de_DE.UTF-8: localedef -i de_DE -f UTF-8 de_DE.UTF-8\n", stderr));
          std::exit(2);
        }
        const bool gleich = DoubleAusText("2.5") == 2.5 && FloatAusText("2.5") == 2.5F &&
                            DoubleAusText("2,5") == 2.5 && FloatAusText("-1,5e1") == -15;
        std::exit(gleich ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
#endif

#if defined(EINUNDAUSGABE_KOMMAZAHL_STRTOD)
TEST(KommazahlDeathTest, OhneCGebietsschemaGibtEsMinusEins) {
  EXPECT_EXIT(
      {
        gebietFehlt = true;
        const bool minusEins = DoubleAusText("2.5") == -1 && FloatAusText("2,5") == -1;
        std::exit(minusEins && gebieteVerlangt > 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
#endif

TEST(Kommazahl, FloatWirdDirektGerundetNichtUeberDouble) {
  // Nearer to 1 + 2^-23 than to 1 as a float, but rounded to double first it would be a tie
  // that goes to 1.
  EXPECT_EQ(FloatAusText("1.00000005960464477550"), 1.0F + FLT_EPSILON);
}

}  // namespace
