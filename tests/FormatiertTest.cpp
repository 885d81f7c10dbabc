#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"
#include "Skriptsystem.hpp"
#include "Speichermangel.hpp"

namespace {

#if defined(_WIN32)
constexpr long long fuerI64d = 5;
#else
constexpr int fuerI64d = 5;  // to glibc, I is a flag and 64 a width: %I64d takes an int
#endif

// The platform's own formatter in this program, the format unchecked; the empty text where it
// refuses the format.
// NOLINTNEXTLINE(cert-dcl50-cpp)
std::string Snprintf(const char* format, ...) {
  std::array<char, 1024> text{};
  std::va_list argumente;
  va_start(argumente, format);
  const int laenge = std::vsnprintf(text.data(), text.size(), format, argumente);
  va_end(argumente);
  return laenge < 0 ? std::string{} : std::string(text.data(), static_cast<std::size_t>(laenge));
}

class Formatiert : public testing::Test, protected Skripthelfer {
 protected:
  // The helper's text against snprintf's, byte for byte. Formats reach both unchecked, and
  // each with an argument at least, so that the compiler does not take them for a mistake.
  template <typename... Argumente>
  void WieSnprintf(const char* format, Argumente... argumente) {
    system.ausgabe.clear();
    const int schreibaufrufe = system.schreibaufrufe;
    io.FormatiertAusgeben(format, argumente...);
    const std::string erwartet = Snprintf(format, argumente...);
    EXPECT_EQ(system.ausgabe, erwartet) << format;
    EXPECT_EQ(system.schreibaufrufe - schreibaufrufe, erwartet.empty() ? 0 : 1) << format;
  }

  // These conversions, then a field wider than a thread's stack, which the width scan finds
  // only by stepping over their arguments.
  template <typename... Argumente>
  void BreitDanach(const char* vorn, Argumente... argumente) {
    constexpr int breit = 2100000;
    system.ausgabe.clear();
    const std::string format = std::string{vorn} + "%*d|";
    io.FormatiertAusgeben(format.c_str(), argumente..., breit, 7);
    EXPECT_EQ(system.ausgabe, Snprintf(vorn, argumente...) + std::string(breit - 1, ' ') + "7|")
        << vorn;
  }

  template <typename... Argumente>
  void Ungeprueft(const char* format, Argumente... argumente) {
    io.FormatiertAusgeben(format, argumente...);
  }
};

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
  // MinGW-w64's writes a text for it, the same as its snprintf.
  WieSnprintf("vorher %ls nachher", L"\u00e4");
#if !defined(_WIN32)
  EXPECT_EQ(system.schreibaufrufe, 0);
#endif
}

// Conversions of every kind, known to the platform's formatter or not.
TEST_F(Formatiert, JedesFormatWieDasSnprintfDerPlattform) {
  WieSnprintf("%2$s, %1$s!", "Welt", "Hallo");
  WieSnprintf("%I64d|%d", fuerI64d, 7);
  WieSnprintf("%I32d|%Id|%d", 5, std::size_t{6}, 7);
  WieSnprintf("%lld|%hhd|%hd|%ld|%d", 1LL << 40, 300, 70000, 8L, 9);
  WieSnprintf("%jd|%zu|%td|%d", std::intmax_t{-1}, std::size_t{2}, std::ptrdiff_t{3}, 4);
  WieSnprintf("%Lf|%Lg|%La|%d", 1.5L, 2.5L, 0.5L, 7);
  WieSnprintf("%f|%e|%G|%a|%.0f|%#.3g|%d", 3.25, 1e-10, 1e300, 1.0, 2.5, 1.0, 7);
  WieSnprintf("%-5d|%+d|% d|%#x|%#o|%05d|%'d|%X", 1, 2, 3, 255U, 8U, -4, 1234567, 0xabcU);
  WieSnprintf("100%%|%5%|%%d|%%n|%-3%|%d", 7);
  WieSnprintf("%*d|%-*d|%*d|%.*d|%.*f|%*.*s|", 4, 1, 4, 2, -4, 3, 3, 4, -1, 0.5, 5, 2, "xyz");
  WieSnprintf("%.3s|%10.2s|%s|%-4s|%c|%3c|", "abcdef", "abc", "", "a", 'z', 'y');
  WieSnprintf("%ls|%lc|%5ls|%d", L"wz", static_cast<std::wint_t>('v'), L"u", 7);
  WieSnprintf("%p|%d", static_cast<const void*>(nullptr), 7);
  // Null pointers, hidden from the compiler, which would warn.
  const char* volatile keinText = nullptr;
  const wchar_t* volatile keinBreiterText = nullptr;
  WieSnprintf("%s|%ls|%.1ls|%S|%hs|%d", keinText, keinBreiterText, L"ts", L"r", "q", 7);
  // Length modifiers that a conversion does not have, read as each formatter reads them; the
  // arguments fit every reading, and one that some take as narrower comes last.
  WieSnprintf("%hf|%hc|%lp|%Lx", 0.5, 'c', static_cast<const void*>(nullptr), 5LL);
  WieSnprintf("%Lc|%Ls|%lS|", 'b', L"", L"");
  errno = ERANGE;
  WieSnprintf("%m|%-12m|%d", 7);
  WieSnprintf("%k|%5y|%qd|%Zd|%I6d|%I|%U|%d", 1LL, std::size_t{2}, 3, 4);
  WieSnprintf("%5-d|%.3.2d|%ll.3d|%d", 1, 2, 3, 4);
  WieSnprintf("%*k|%d|%*%|%d", 9, 7, 3, 8);
  WieSnprintf("abc%", 0);
  WieSnprintf("abc%5", 0);
}

TEST_F(Formatiert, BreitesFeldNachJederArtVonUmwandlung) {
  BreitDanach("%I64d|", fuerI64d);
  BreitDanach("%lld|%Lf|%zu|%hhd|%s|%c|", 1LL << 40, 0.5L, std::size_t{3}, 4, "t", 'c');
  BreitDanach("%%d|");
  BreitDanach("%-3d|", 1);
  BreitDanach("%5%|");
  BreitDanach("%k|");
}

#if defined(_WIN32)
// MinGW-w64's formatter reads on past parts in an order of its own in ways the scan does not
// follow: a width read from the arguments after them cannot be known, so nothing is written.
TEST_F(Formatiert, UngelesenerSternSchreibtNichts) {
  Ungeprueft("%5-d|%*d|", 1, 2, 3);
  Ungeprueft("%3.2.1d|%.*d|", 1, 2, 3);
#if SIZE_MAX == UINT32_MAX
  // Where arguments differ in size, one of a length its conversion does not take too.
  Ungeprueft("%Ld|%*d|", 1LL, 2, 3);
#endif
  EXPECT_EQ(system.schreibaufrufe, 0);
#if SIZE_MAX != UINT32_MAX
  WieSnprintf("%Ld|%*d|", 1LL, 2, 3);
#endif
  WieSnprintf("%5-d|%3d|", 1, 2);
}
#endif

TEST_F(Formatiert, OhneSpeicherFuerEinenLangenTextSchreibtNichts) {
  if (!SPEICHERMANGEL_NACHSTELLBAR) {
    GTEST_SKIP() << "operator new cannot be replaced here";
  }
  const std::string lang(1000, 'l');
  speicherVoll = true;
  io.FormatiertAusgeben("%s", lang.c_str());
  speicherVoll = false;
  EXPECT_EQ(system.schreibaufrufe, 0);
  io.FormatiertAusgeben("%s", lang.c_str());
  EXPECT_EQ(system.ausgabe, lang);
}

// %n would store through its argument; in any spelling the call writes nothing and stores
// nothing, as for a format that the C library refuses.
TEST_F(Formatiert, ZaehlerWirdNichtGeschrieben) {
  int zahl = 17;
  long long langeZahl = 17;
  const std::array<const char*, 8> formate{"%n",   "Zahl: %d%n\n", "%hhn",     "%ln",
                                           "%1$n", "%-5n",         "x%5.2lln", "%I64n"};
  for (const char* format : formate) {
    Ungeprueft(format, &zahl, &langeZahl);
  }
  io.FormatiertAusgeben("Zahl: %d%n\n", 42, &zahl);
  EXPECT_EQ(zahl, 17);
  EXPECT_EQ(langeZahl, 17);
  EXPECT_EQ(system.schreibaufrufe, 0);
  Ungeprueft("%%n|%d%%%n", 5);
  EXPECT_EQ(system.ausgabe, "");
  io.FormatiertAusgeben("%%n|%d%%n", 5);
  EXPECT_EQ(system.ausgabe, "%n|5%n");
}

// A result longer than INT_MAX bytes, made by any number of fields: nothing is written, at
// once and without the memory for it, and the helper goes on.
TEST_F(Formatiert, UeberIntMaxSchreibtNichts) {
  volatile int fastGanz = INT_MAX - 1;
  volatile int gut1Milliarde = 1100000000;
  io.FormatiertAusgeben("%*d|\n", fastGanz, 1);
  io.FormatiertAusgeben("%.*d|\n", fastGanz, 1);
  io.FormatiertAusgeben("%*d%*d|\n", gut1Milliarde, 1, gut1Milliarde, 2);
  io.FormatiertAusgeben("%s%*d%-*s|\n", "a", gut1Milliarde, 1, gut1Milliarde, "b");
#if defined(_WIN32) && SIZE_MAX == UINT32_MAX
  // A stack for this field is more than a 32-bit process can name.
  volatile int zuBreitFuer32Bit = 2147000000;
  io.FormatiertAusgeben("%*d|\n", zuBreitFuer32Bit, 1);
  // One that it can ask for but not have.
  volatile int ohneRaumFuer32Bit = 1500000000;
  io.FormatiertAusgeben("%*d|\n", ohneRaumFuer32Bit, 1);
#endif
  io.Ausgeben("weiter\n");
  EXPECT_EQ(system.ausgabe, "weiter\n");
}

}  // namespace
