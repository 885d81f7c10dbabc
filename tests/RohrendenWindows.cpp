#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <ostream>
#include <utility>

#include "Konsole.hpp"

namespace {

using einUndAusgabe::intern::Ergebnis;
using einUndAusgabe::intern::Standardstroeme;

// One end of a fresh pipe as standard input or output, the other end left open or closed.
struct Rohrfall {
  const char* name;
  bool lesen;
  bool leseendeAlsStrom;
  bool anderesEndeOffen;
  int fehler;

  friend void PrintTo(const Rohrfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class Rohrende : public testing::TestWithParam<Rohrfall> {
 protected:
  void SetUp() override { ASSERT_NE(CreatePipe(&leseende, &schreibende, nullptr, 0), 0); }
  void TearDown() override {
    SetStdHandle(STD_INPUT_HANDLE, eingabe);
    SetStdHandle(STD_OUTPUT_HANDLE, ausgabe);
    CloseHandle(leseende);
    CloseHandle(schreibende);
  }

  HANDLE leseende = nullptr;
  HANDLE schreibende = nullptr;
  const HANDLE eingabe = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE ausgabe = GetStdHandle(STD_OUTPUT_HANDLE);
};

TEST_P(Rohrende, GibtDenFehlerDesEndes) {
  const Rohrfall fall = GetParam();
  HANDLE& strom = fall.leseendeAlsStrom ? leseende : schreibende;
  if (!fall.anderesEndeOffen) {
    CloseHandle(std::exchange(fall.leseendeAlsStrom ? schreibende : leseende, nullptr));
  }
  SetStdHandle(fall.lesen ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE, strom);
  char byte = 'x';
  const Ergebnis ergebnis =
      fall.lesen ? Standardstroeme().Lesen(&byte, 1) : Standardstroeme().Schreiben(&byte, 1);
  EXPECT_EQ(ergebnis.anzahl, 0U);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
}

// A pipe without its writer is the end of input; one without its reader ends output for good;
// the wrong end fails.
INSTANTIATE_TEST_SUITE_P(
    Standardstroeme, Rohrende,
    testing::Values(Rohrfall{"OhneSchreiberEndetDieEingabe", true, true, false, 0},
                    Rohrfall{"SchreibendeLiestNicht", true, false, true, EIO},
                    Rohrfall{"OhneLeserIstDerLeserWeg", false, false, false, EPIPE},
                    Rohrfall{"LeseendeSchreibtNicht", false, true, true, EIO}),
    [](const auto& fall) { return fall.param.name; });

}  // namespace
