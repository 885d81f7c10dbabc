#include <gtest/gtest.h>
#if !defined(_WIN32)  // the system's entropy taken away, and fork: POSIX's own
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#if defined(_WIN32)
namespace {
std::vector<unsigned int> randSGibt;  // what rand_s gives, one a call; it fails once none is left

errno_t RandSVorgegeben(unsigned int* wert) noexcept {
  if (randSGibt.empty()) {
    return EINVAL;
  }
  *wert = randSGibt.front();
  randSGibt.erase(randSGibt.begin());
  return 0;
}
}  // namespace

// MinGW-w64 calls rand_s, as every function of a DLL, through a pointer of this name; the
// test's own pointer takes its place, so that the test chooses what the system gives.
#if defined(_WIN64)
extern "C" errno_t (*randSZeiger)(unsigned int*) __asm__("__imp_rand_s");
#else
extern "C" errno_t (*randSZeiger)(unsigned int*) __asm__("__imp__rand_s");
#endif
errno_t (*randSZeiger)(unsigned int*) = RandSVorgegeben;
#else
namespace {
bool entropieFehlt = false;
std::optional<std::uint64_t> entropieVorgegeben;  // the bytes the system gives, where set
}  // namespace

// Takes the C library's place, so that a test can take the system's entropy away or choose
// its bytes; its parameters are named as the C library's headers name them.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int getentropy(void* __buffer, std::size_t __length) {
  void* const ziel = __buffer;
  const std::size_t laenge = __length;
  if (entropieFehlt) {
    errno = ENOSYS;
    return -1;
  }
  if (entropieVorgegeben && laenge == sizeof *entropieVorgegeben) {
    std::memcpy(ziel, &*entropieVorgegeben, laenge);
    return 0;
  }
  return ::getrandom(ziel, laenge, 0) == static_cast<ssize_t>(laenge) ? 0 : -1;
}
#endif

namespace {

using einUndAusgabe::EinUndAusgabe;
constexpr std::int64_t kleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t groesste = std::numeric_limits<std::int64_t>::max();

// The first draw over the whole range, as a generator seeded so would give it.
std::int64_t ErsterZug(std::uint64_t startwert) {
  return static_cast<std::int64_t>(std::mt19937_64{startwert}() - (std::uint64_t{1} << 63));
}

// Whether a draw is the first of a fixed seed: the generator's default, or the 0 that entropy
// ignored would leave. Entropy or the clock gives one of them once in 2^63.
bool FesterStartwert(std::int64_t zug) {
  return zug == ErsterZug(std::mt19937_64::default_seed) || zug == ErsterZug(0);
}

#if defined(_WIN32)
// Death tests run before all others, each in a process of its own, whose generator is unseeded.
TEST(ZufallDeathTest, OhneStartwertZiehtEsAusZweiHaelftenVonRandS) {
  EXPECT_EXIT(
      {
        randSGibt.assign({0x9abcdef0, 0x12345678});
        const std::int64_t zug = EinUndAusgabe::Zufall(kleinste, groesste);
        // In either order: what counts is that both halves are the system's.
        const bool beide =
            zug == ErsterZug(0x123456789abcdef0) || zug == ErsterZug(0x9abcdef012345678);
        std::exit(beide ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // Where rand_s fails, the clock's bits, which are never a fixed seed.
  EXPECT_EXIT(std::exit(FesterStartwert(EinUndAusgabe::Zufall(kleinste, groesste)) ? 1 : 0),
              testing::ExitedWithCode(0), "");
}
#else
// Death tests run before all others, so the child process starts with the generator unseeded.
TEST(ZufallDeathTest, OhneStartwertZiehtEsAusDerEntropieDesSystems) {
  EXPECT_EXIT(std::exit(FesterStartwert(EinUndAusgabe::Zufall(kleinste, groesste)) ? 1 : 0),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        entropieVorgegeben = 20261221;
        std::exit(EinUndAusgabe::Zufall(kleinste, groesste) == ErsterZug(20261221) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ZufallDeathTest, OhneEntropieZiehtEsAusDerUhr) {
  EXPECT_EXIT(
      {
        entropieFehlt = true;
        std::exit(FesterStartwert(EinUndAusgabe::Zufall(kleinste, groesste)) ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

// What a child of fork draws first, from the whole 64-bit range, and whether its output
// still went through; `startwert` seeds it first where not 0.
struct Kindzug {
  std::int64_t zug = 0;
  bool sauber = false;
};

// With `sofort`, the child ends by _exit, with none of the checks that sanitizers make at
// exit, which a child of a parent with other threads may not be able to make.
Kindzug ImKindGezogen(std::uint64_t startwert, bool sofort = false) {
  std::array<int, 2> rohr{};
  EXPECT_EQ(::pipe(rohr.data()), 0);
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::alarm(20);  // a lock left held by a thread that the child does not have shows as SIGALRM
    EinUndAusgabe::New().Ausgeben("");
    if (startwert != 0) {
      EinUndAusgabe::ZufallStarten(startwert);
    }
    const std::int64_t zug = EinUndAusgabe::Zufall(kleinste, groesste);
    const bool geschrieben = ::write(rohr[1], &zug, sizeof zug) == sizeof zug;
    if (sofort) {
      ::_exit(geschrieben ? 0 : 1);
    }
    std::exit(geschrieben ? 0 : 1);  // exit, not _exit, so that coverage is kept
  }
  ::close(rohr[1]);
  Kindzug ergebnis;
  const bool gelesen = ::read(rohr[0], &ergebnis.zug, sizeof ergebnis.zug) == sizeof ergebnis.zug;
  ::close(rohr[0]);
  int status = 0;
  ::waitpid(kind, &status, 0);
  ergebnis.sauber = gelesen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ergebnis;
}

TEST(Zufall, EinKindNachForkZiehtAndereZahlenAlsSeinElternteil) {
  EinUndAusgabe::ZufallStarten(42);
  const Kindzug kind = ImKindGezogen(0);
  ASSERT_TRUE(kind.sauber);
  EXPECT_NE(kind.zug, EinUndAusgabe::Zufall(kleinste, groesste));
  // Unless it seeds itself: then it repeats that seed's numbers.
  const Kindzug gesaet = ImKindGezogen(7);
  ASSERT_TRUE(gesaet.sauber);
  EinUndAusgabe::ZufallStarten(7);
  EXPECT_EQ(gesaet.zug, EinUndAusgabe::Zufall(kleinste, groesste));
}

// Other threads hold the helper's locks again and again while this one forks: the child must
// never inherit one that no thread of its own will give back.
TEST(Zufall, ForkMittenImBetriebLaesstKeineSperreZurueck) {
  std::atomic<bool> weiter = true;
  std::thread schreiber{[&] {
    while (weiter) {
      EinUndAusgabe::New().Ausgeben("");
    }
  }};
  std::thread zieher{[&] {
    while (weiter) {
      static_cast<void>(EinUndAusgabe::Zufall(1, 6));
    }
  }};
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(ImKindGezogen(0, true).sauber) << i;
  }
  weiter = false;
  schreiber.join();
  zieher.join();
}

#endif

// Over 3 * 2^62 values a plain remainder would give the lowest third half of all draws, as
// the top quarter of the 64-bit draws would fall into it again.
TEST(Zufall, VerwirftDieZuegeDieDenAnfangBevorzugten) {
  EinUndAusgabe::ZufallStarten(3);
  constexpr std::int64_t viertel = std::int64_t{1} << 62;  // kleinste is -2 * viertel
  constexpr int zuege = 30000;
  int imErstenDrittel = 0;
  for (int i = 0; i < zuege; ++i) {
    imErstenDrittel += EinUndAusgabe::Zufall(kleinste, viertel - 1) < kleinste + viertel ? 1 : 0;
  }
  // A third is 10,000 with a standard deviation of 82; half would be 15,000.
  EXPECT_GT(imErstenDrittel, 9500);
  EXPECT_LT(imErstenDrittel, 10500);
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
