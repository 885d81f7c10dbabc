/*
 * Checks line reading and text output over scripted streams, so that partial reads, errno values
 * and short writes come in a chosen order. The tests script `system` where they need to, then call
 * `io` or take lines straight from `konsole`, and compare results as well as counts of system
 * calls. A script has to be in place before the call that uses it up. The parameterised part feeds
 * one input in pieces of a set size and compares the whole list of lines, its end included.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"
#include "Skriptsystem.hpp"

namespace {

using einUndAusgabe::EinUndAusgabe;
using namespace std::string_literals;

// `system`, `konsole` and `io` come from Skripthelfer, built in that order because each is made
// from the one before. GoogleTest makes a new fixture for each test, so call counts start at 0.
class Konsole : public testing::Test, protected Skripthelfer {
 protected:
  // What the helper reads, line by line, until it gives no line; at most `hoechstens`.
  // The next line, copied while the console still holds it.
  std::optional<std::string> ZeileLesen() {
    return konsole->ZeileLesen([](einUndAusgabe::intern::Zeile zeile) noexcept {
      return zeile.Gekommen() ? std::optional<std::string>{zeile.text} : std::nullopt;
    });
  }

  // The missing line at the end of input is stored as the last element, so expected lists end with
  // `ende` too. The bound stops the loop if the end is never reported; the list then lacks that
  // element and the comparison fails.
  std::vector<std::optional<std::string>> AlleZeilen(std::size_t hoechstens = 1000) {
    std::vector<std::optional<std::string>> zeilen;
    while (zeilen.size() < hoechstens) {
      const auto zeile = ZeileLesen();
      zeilen.emplace_back(zeile);
      if (!zeile) {
        break;
      }
    }
    return zeilen;
  }
};

struct Zeilenfall {
  const char* name;
  std::string eingabe;
  std::size_t stueck;  // bytes per read
  std::vector<std::optional<std::string>> zeilen;

  friend void PrintTo(const Zeilenfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class ZeileLesenFall : public Konsole, public testing::WithParamInterface<Zeilenfall> {};

TEST_P(ZeileLesenFall, GibtJedeZeileOhneZeilenendeUndDannKeine) {
  system.Eingeben(GetParam().eingabe, GetParam().stueck);
  EXPECT_EQ(AlleZeilen(), GetParam().zeilen);
  // Once input has ended, it stays ended without asking the system again.
  const int aufrufe = system.leseaufrufe;
  EXPECT_EQ(ZeileLesen(), std::nullopt);
  EXPECT_EQ(system.leseaufrufe, aufrufe);
  // Holds also for reads made while part of a line is already buffered, as with pieces of 1 byte.
  for (const std::size_t erbeten : system.erbeten) {
    EXPECT_GE(erbeten, einUndAusgabe::intern::blockgroesse);
  }
}

const auto ende = std::nullopt;
// The longest line has one byte fewer than the limit before its line feed, and a carriage return
// counts as one of them. So `laengste` followed by "\r\n" is already too long, while one x fewer
// still fits.
const std::string laengste(einUndAusgabe::intern::zeilengrenze - 1, 'x');
const std::string zuLang(einUndAusgabe::intern::zeilengrenze, 'x');

// Lines of many lengths, so that reads end everywhere within them.
std::string Zeile(int nummer) {
  return std::string(static_cast<std::size_t>(nummer * 37 % 1500), 'a') + std::to_string(nummer);
}

std::string VieleZeilen() {
  std::string eingabe;
  for (int i = 0; i < 300; ++i) {
    eingabe += Zeile(i) + "\n";
  }
  return eingabe;
}

std::vector<std::optional<std::string>> VieleZeilenGelesen() {
  std::vector<std::optional<std::string>> zeilen(300);
  for (int i = 0; i < 300; ++i) {
    zeilen[static_cast<std::size_t>(i)] = Zeile(i);
  }
  zeilen.emplace_back(ende);
  return zeilen;
}

// A line that is too long comes out as an empty one, not as the end, and its remainder is skipped:
// after 300000 x the next line is still "7". The null byte cases are split into two literals
// because "\02" in one would be read as a single octal escape. The test names come from `name`, so
// each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeileLesenFall,
    testing::Values(
        Zeilenfall{"Zeilenvorschub", "42\n", 100, {"42", ende}},
        Zeilenfall{"WagenruecklaufUndZeilenvorschub", "42\r\n", 100, {"42", ende}},
        Zeilenfall{"WagenruecklaufInDerZeileBleibt", "abc\rdef\n", 100, {"abc\rdef", ende}},
        Zeilenfall{"NurEinWagenruecklaufFaellt", "42\r\r\n", 100, {"42\r", ende}},
        Zeilenfall{"LeerzeichenUndTabsBleiben", " 4 \t\n", 100, {" 4 \t", ende}},
        Zeilenfall{"NullbyteBleibt",
                   "4\0"s
                   "2\n",
                   100,
                   {"4\0"s
                    "2",
                    ende}},
        Zeilenfall{"LetzteZeileOhneZeilenvorschub", "17", 100, {"17", ende}},
        Zeilenfall{"LetzteZeileMitWagenruecklauf", "17\r", 100, {"17", ende}},
        Zeilenfall{"LeereZeileIstNichtDasEnde", "\n\r\n", 100, {"", "", ende}},
        Zeilenfall{"KeineEingabe", "", 100, {ende}},
        Zeilenfall{"VorausGelesenesBleibt", "1\n2\n3\n", 100, {"1", "2", "3", ende}},
        Zeilenfall{"ByteFuerByte", "12\r\n34\n5", 1, {"12", "34", "5", ende}},
        Zeilenfall{"LaengsteZeile", laengste + "\n7\n", 100000, {laengste, "7", ende}},
        Zeilenfall{"LaengsteZeileInStuecken", laengste + "\n7\n", 999, {laengste, "7", ende}},
        Zeilenfall{"LaengsteZeileAmEnde", laengste, 100000, {laengste, ende}},
        Zeilenfall{"LaengsteZeileMitWagenruecklauf",
                   laengste.substr(1) + "\r\n",
                   100000,
                   {laengste.substr(1), ende}},
        Zeilenfall{"WagenruecklaufZaehltZurLaenge", laengste + "\r\n", 100000, {"", ende}},
        Zeilenfall{"EinByteZuLang", zuLang + "\n7\n", 100000, {"", "7", ende}},
        Zeilenfall{"EinByteZuLangInStuecken", zuLang + "\n7\n", 999, {"", "7", ende}},
        Zeilenfall{"ZuLangAmEnde", zuLang + "yyyyy", 3000, {"", ende}},
        Zeilenfall{"VielZuLang", std::string(300000, 'x') + "\r\n7\n", 5000, {"", "7", ende}},
        Zeilenfall{"VielZuLangAmEnde", std::string(300000, 'x'), 70000, {"", ende}},
        Zeilenfall{"ZeilenUeberPuffergrenzen", VieleZeilen(), 7001, VieleZeilenGelesen()}),
    [](const auto& fall) { return fall.param.name; });

TEST_F(Konsole, UnterbrochenesLesenWirdWiederholt) {
  system.lesungen = {{"", EINTR}, {"5\n"}};
  EXPECT_EQ(io.LeseInteger(), 5);
  EXPECT_FALSE(io.EingabeBeendet());
}

TEST_F(Konsole, BlockierendesLesenWartetStattZuEnden) {
  // The first wait comes before any byte, the second in the middle of the line: "5" has no line
  // feed yet, so the console has to read on.
  system.lesungen = {{"", EAGAIN}, {"5"}, {"", EAGAIN}, {"\n"}};
  EXPECT_EQ(io.LeseInteger(), 5);
  EXPECT_EQ(system.gewartetLesen, 2);
  EXPECT_FALSE(io.EingabeBeendet());
}

TEST_F(Konsole, LesefehlerBeendetDieEingabe) {
  // The "1" read before the error still counts as a last line, and the end is reported only once a
  // reader finds nothing. The scripted "2\n" stays unread, hence two read calls.
  system.lesungen = {{"1"}, {"", EIO}, {"2\n"}};
  EXPECT_EQ(io.LeseString(), "1");
  EXPECT_FALSE(io.EingabeBeendet());
  EXPECT_EQ(io.LeseInteger(), -1);
  EXPECT_TRUE(io.EingabeBeendet());
  EXPECT_EQ(system.leseaufrufe, 2);
}

TEST_F(Konsole, LesefehlerVorDerZeileGibtKeine) {
  system.lesungen = {{"", EIO}, {"2\n"}};
  // An empty string alone could also be an empty line; only `EingabeBeendet` tells the two apart.
  EXPECT_EQ(io.LeseString(), "");
  EXPECT_TRUE(io.EingabeBeendet());
}

TEST_F(Konsole, AlleHelferTeilenDasVorausGelesene) {
  system.Eingeben("1\n2\n3");
  // Read-ahead and the end of input belong to the console, not to the helper. The first read
  // fetches all five bytes, the second finds the end, and the failed read through `zweiter`
  // therefore ends input for `io` as well.
  EinUndAusgabe zweiter{*konsole};
  EXPECT_EQ(io.LeseInteger(), 1);
  EXPECT_EQ(zweiter.LeseInteger(), 2);
  EXPECT_EQ(io.LeseInteger(), 3);
  EXPECT_FALSE(zweiter.EingabeBeendet());
  EXPECT_EQ(zweiter.LeseInteger(), -1);
  EXPECT_TRUE(io.EingabeBeendet());
  EXPECT_EQ(system.leseaufrufe, 2);
}

TEST_F(Konsole, JederTextGehtInEinemSchreibenHinaus) {
  io.Ausgeben("");
  EXPECT_EQ(system.schreibaufrufe, 0);
  io.Ausgeben("1. Versuch: Zahl raten: ");
  EXPECT_EQ(system.schreibaufrufe, 1);
  EXPECT_EQ(system.ausgabe, "1. Versuch: Zahl raten: ");
}

TEST_F(Konsole, KurzesUndUnterbrochenesSchreibenWirdFortgesetzt) {
  // Six bytes go out in the scripted pieces of 1, 3 and 2, and the remaining 23 in one unscripted
  // write. EINTR is retried at once; only EAGAIN leads to a wait.
  system.schreibungen = {{1}, {0, EINTR}, {3}, {0, EAGAIN}, {2}};
  io.Ausgeben("zu tief, sollte bekannt sein\n");
  EXPECT_EQ(system.ausgabe, "zu tief, sollte bekannt sein\n");
  EXPECT_EQ(system.gewartetSchreiben, 1);
}

TEST_F(Konsole, SchreibfehlerWirdUebergangen) {
  for (const int fehler : {ENOSPC, EBADF, EIO}) {
    system.ausgabe.clear();
    // Four bytes, "zu h", get out before the error drops the rest of that text. The next text is
    // written in full, so a failure does not carry over.
    system.schreibungen = {{4}, {0, fehler}};
    io.Ausgeben("zu hoch\n");
    io.Ausgeben("zu tief\n");
    EXPECT_EQ(system.ausgabe, "zu hzu tief\n") << fehler;
    EXPECT_FALSE(io.EingabeBeendet()) << fehler;
  }
  system.schreibungen = {{0}};  // nothing written and no cause given: dropped, not spun on
  io.Ausgeben("zu hoch\n");
  // Three rounds of three writes each, and one more for the write that took nothing.
  EXPECT_EQ(system.schreibaufrufe, 10);
}

TEST_F(Konsole, VerschwundenerLeserBeendetDasSpiel) {
  system.Eingeben("50\n");
  // Unlike the other write errors, EPIPE ends input too: the waiting "50\n" is not even asked for.
  system.schreibungen = {{0, EPIPE}};
  io.Ausgeben("1. Versuch: Zahl raten: ");
  EXPECT_TRUE(io.EingabeBeendet());
  EXPECT_EQ(io.LeseInteger(), -1);
  EXPECT_EQ(system.leseaufrufe, 0);
}

}  // namespace
