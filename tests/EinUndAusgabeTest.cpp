/*
 * Checks how text becomes numbers and truth values, then how the helper `io` reads lines, writes
 * text and closes. The conversions are tested alone, partly at compile time, with -1 both as a
 * value and as the answer for text that is no 32-bit number. The fixtures put scripted input into
 * `system`, call `io`, and compare its results, the collected output and the number of reads or
 * writes. Each read consumes one line, so the expectations must keep the order of the input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Skriptsystem.hpp"
#include "Speichermangel.hpp"

namespace {

using einUndAusgabe::WahrheitAusText;
using einUndAusgabe::ZahlAusText;
using namespace std::string_literals;

static_assert(ZahlAusText("-2147483648") == INT32_MIN);
static_assert(ZahlAusText("2147483648") == -1);

// The text is a std::string, not a C string, so that a case can hold a zero byte, as "4\0"s "2"
// does.
struct Fall {
  std::string text;
  std::int64_t wert;

  // googletest finds this by argument-dependent lookup to describe a case; 24 characters keep the
  // 400-digit one short.
  friend void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << testing::PrintToString(fall.text.substr(0, 24));
  }
};

class ZahlAusTextFall : public testing::TestWithParam<Fall> {};

TEST_P(ZahlAusTextFall, GibtDenWertOderMinusEins) {
  EXPECT_EQ(ZahlAusText(GetParam().text), GetParam().wert) << '"' << GetParam().text << '"';
}

// One case a line, which clang-format would pack several to a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zeilen, ZahlAusTextFall,
    testing::Values(
        Fall{"42", 42},
        Fall{"+17", 17},
        Fall{"007", 7},
        Fall{"-0", 0},
        Fall{"+0", 0},
        Fall{"-5", -5},
        Fall{"-1", -1},
        Fall{"0000000000000000000000042", 42},
        Fall{"2147483647", INT32_MAX},
        Fall{"-2147483648", INT32_MIN},
        Fall{"+2147483647", INT32_MAX},
        Fall{"00002147483647", INT32_MAX},
        // each of these is not a number
        Fall{"", -1},
        Fall{" 42", -1},
        Fall{"42 ", -1},
        Fall{"4 2", -1},
        Fall{"\t42", -1},
        Fall{"42\r", -1},
        Fall{"4_2", -1},
        Fall{"4.2", -1},
        Fall{"4,2", -1},
        Fall{"0x1A", -1},
        Fall{"1e3", -1},
        Fall{"--1", -1},
        Fall{"+-1", -1},
        Fall{"-+1", -1},
        Fall{"+", -1},
        Fall{"-", -1},
        Fall{"- 1", -1},
        Fall{"+ 1", -1},
        Fall{"1-", -1},
        Fall{"\xef\xbc\x91", -1},
        Fall{"/", -1},
        Fall{":", -1},
        Fall{"4\0"s "2", -1},
        Fall{"\0"s "42", -1},
        // out of range, however written
        Fall{"2147483648", -1},
        Fall{"-2147483649", -1},
        Fall{"+2147483648", -1},
        Fall{"4294967296", -1},
        Fall{"9223372036854775807", -1},
        Fall{"9223372036854775808", -1},
        Fall{"-9223372036854775808", -1},
        Fall{"18446744073709551617", -1},
        Fall{std::string(400, '9'), -1}));
// clang-format on

// Every value around zero and both ends of the range reads back as itself.
TEST(ZahlAusText, LiestJedenWertInDenRandbereichen) {
  for (const std::int64_t mitte :
       {std::int64_t{0}, std::int64_t{INT32_MIN}, std::int64_t{INT32_MAX}}) {
    // Counting in 64 bits lets the loop step past both ends without overflow: INT32_MAX + 1 is
    // 2147483648, for which -1 is expected.
    for (std::int64_t wert = mitte - 50000; wert <= mitte + 50000; ++wert) {
      const std::string text = std::to_string(wert);
      const bool imBereich = wert >= INT32_MIN && wert <= INT32_MAX;
      // ASSERT stops at the first wrong value, where EXPECT could report 100001 of them for each
      // centre.
      ASSERT_EQ(ZahlAusText(text), imBereich ? wert : -1) << text;
    }
  }
}

static_assert(WahrheitAusText("JA") && !WahrheitAusText("nein"));

TEST(WahrheitAusText, NurDieFuenfWoerterInJederSchreibungSindWahr) {
  for (const char* wahr : {"ja", "j", "wahr", "true", "1", "JA", "Ja", "jA", "J", "WaHr", "TRUE"}) {
    EXPECT_TRUE(WahrheitAusText(wahr)) << wahr;
  }
  // Near misses: a letter too few or too many, a space, a carriage return. The line reader removes
  // the return of a "\r\n" before converting, so here it still counts as text.
  for (const char* falsch : {"", "nein", "n", "false", "0", " ja", "ja ", "jaa", "wah", "truee",
                             "2", "yes", "j\r", "\xc3\xa4"}) {
    EXPECT_FALSE(WahrheitAusText(falsch)) << falsch;
  }
}

class Lesen : public testing::Test, protected Skripthelfer {};

TEST_F(Lesen, JederLeserNimmtGenauEineZeileNachDenZeilenregeln) {
  // Exactly `zeilengrenze` digits put the line feed one byte too late, so each such line is
  // over-long and reads as empty: -1 for the numbers, false for the truth value.
  const std::string zuLang(einUndAusgabe::intern::zeilengrenze, '1');
  system.Eingeben("ja\r\n2,5\r\n" + zuLang + "\n" + zuLang + "\n" + zuLang + "\n-0,5\n1");
  EXPECT_TRUE(io.LeseBoolean());
  EXPECT_EQ(io.LeseDouble(), 2.5);
  EXPECT_EQ(io.LeseFloat(), -1);
  EXPECT_EQ(io.LeseDouble(), -1);
  EXPECT_FALSE(io.LeseBoolean());
  EXPECT_EQ(io.LeseFloat(), -0.5F);
  EXPECT_TRUE(io.LeseBoolean());  // the last line, without its line feed
  // Reading the last line does not end the input yet; only the next read, which finds no line,
  // does.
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
  // Memory is given back before the checks, which may allocate themselves.
  speicherVoll = false;
  EXPECT_EQ(ohne, "");
  // Getting the second long line shows that the failed read consumed only its own.
  EXPECT_EQ(io.LeseString(), lang);
  static_assert(noexcept(io.LeseString()));
}

TEST_F(Lesen, DieLaengsteZeileIstEineZahl) {
  // 65533 zeros and "25" make 65535 digits, so the line feed is byte 65536, the last place
  // allowed.
  system.Eingeben(std::string(einUndAusgabe::intern::zeilengrenze - 3, '0') + "25\n");
  EXPECT_EQ(io.LeseDouble(), 25);
}

class Ausgeben : public testing::Test, protected Skripthelfer {};

TEST_F(Ausgeben, EinNullzeigerSchreibtNichts) {
  const char* keiner = nullptr;
  io.Ausgeben(keiner);
  io.Ausgeben(nullptr);
  io.Ausgeben("zu tief\n");
  EXPECT_EQ(system.ausgabe, "zu tief\n");
  // A null pointer must not cause even an empty write, so only the real text counts.
  EXPECT_EQ(system.schreibaufrufe, 1);
}

class Schliessen : public testing::Test, protected Skripthelfer {};

// Starts with a line feed because the text before it, such as the game's win, may end without one.
constexpr const char* hinweis =
    "\nDamit sich dieses Fenster nicht sofort schliesst"
    "\nmuss anders als bei Ihrem Java-Programm die "
    "\n<Return>-Taste zum Beenden und Schliessen des Fensters"
    "\ngedrueckt werden.\n";

TEST_F(Schliessen, WartetAufEineZeile) {
  system.Eingeben("egal\nnoch eine\n");
  io.Schliessen();
  EXPECT_EQ(system.ausgabe, hinweis);
  EXPECT_EQ(system.schreibaufrufe, 4);
  EXPECT_EQ(io.LeseString(), "noch eine");
}

// With no input scripted, the first read reports the end, and no second one may follow.
TEST_F(Schliessen, KehrtAmEndeDerEingabeSofortZurueck) {
  io.Schliessen();
  EXPECT_EQ(system.ausgabe, hinweis);
  EXPECT_EQ(system.leseaufrufe, 1);
}

}  // namespace
