#include <gtest/gtest.h>

#include <array>
#include <cwchar>
#include <memory>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"
#include "Skriptsystem.hpp"

namespace {

class Formatiert : public testing::Test, protected Skripthelfer {};

TEST_F(Formatiert, SchreibtWiePrintfInEinemSchreiben) {
  io.FormatiertAusgeben("%d. Versuch: Zahl raten: ", 7);
  EXPECT_EQ(system.ausgabe, "7. Versuch: Zahl raten: ");
  io.FormatiertAusgeben("%s|%5.2f|%c%%\n", "x", 3.14159, 'z');
  EXPECT_EQ(system.ausgabe, "7. Versuch: Zahl raten: x| 3.14|z%\n");
  EXPECT_EQ(system.schreibaufrufe, 2);
}

TEST_F(Formatiert, LangerTextGehtGanzUndInEinemSchreibenHinaus) {
  // Results of these lengths, around the 512 bytes that are formatted on the stack.
  const std::array<std::size_t, 6> laengen{511, 512, 513, 514, 515, 100002};
  for (const std::size_t laenge : laengen) {
    system.ausgabe.clear();
    const std::string lang(laenge - 2, 'x');
    io.FormatiertAusgeben("<%s>", lang.c_str());
    EXPECT_EQ(system.ausgabe, "<" + lang + ">");
    EXPECT_EQ(system.ausgabe.size(), laenge);
  }
  EXPECT_EQ(system.schreibaufrufe, 6);
}

TEST_F(Formatiert, LeererTextUndAbgelehntesFormatSchreibenNichts) {
  io.FormatiertAusgeben("%s", "");
  // A wide character that the C locale cannot write: the C library refuses the whole text.
  io.FormatiertAusgeben("vorher %ls nachher", L"\u00e4");
  EXPECT_EQ(system.schreibaufrufe, 0);
}

}  // namespace
