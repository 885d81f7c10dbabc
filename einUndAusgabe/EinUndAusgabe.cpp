#include <einUndAusgabe/EinUndAusgabe.hpp>

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace einUndAusgabe {
namespace {

// The process's standard streams, looked up at each call, so that the console over them
// needs no initialiser that runs: the platform's file makes the streams themselves.
class Weiterleitung final : public Betriebssystem {
 public:
  Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    return Standardstroeme().Lesen(ziel, laenge);
  }
  Ergebnis Schreiben(const char* daten, std::size_t laenge) noexcept override {
    return Standardstroeme().Schreiben(daten, laenge);
  }
  void Warten(Richtung richtung) noexcept override { Standardstroeme().Warten(richtung); }
};
constinit Weiterleitung weiterleitung;

// One for the whole process, so that no helper loses what another read ahead.
// Constant-initialised, so that no initialiser of a static object can come before it, and
// never destroyed, so that destructors of static objects may still use it.
union Standardkonsole {
  EINUNDAUSGABE_KONSTANT Standardkonsole() noexcept : konsole{weiterleitung} {}
  ~Standardkonsole() {}  // NOLINT(modernize-use-equals-default): =default would destroy it
  Standardkonsole(const Standardkonsole&) = delete;
  Standardkonsole& operator=(const Standardkonsole&) = delete;

  Konsole konsole;
};
#if defined(_WIN32)
// Made at its first use where it cannot be constant-initialised.
Konsole& Gemeinsam() noexcept {
  static Standardkonsole standard;
  return standard.konsole;
}
#else
constinit Standardkonsole standard;
Konsole& Gemeinsam() noexcept { return standard.konsole; }
#endif

#if !defined(_WIN32)
// A child of fork starts with no thread of its parent's halfway through a line or a text.
// Registered before main, as a registration at the first use could race with a fork.
[[maybe_unused]] const bool forkGesichert = [] {
  static_cast<void>(::pthread_atfork([] { Gemeinsam().Sperren(); }, [] { Gemeinsam().Freigeben(); },
                                     [] { Gemeinsam().Freigeben(); }));
  return true;
}();
#endif

}  // namespace

EinUndAusgabe EinUndAusgabe::New() noexcept { return EinUndAusgabe{Gemeinsam()}; }

std::string EinUndAusgabe::LeseString() noexcept {
  return konsole->ZeileLesen([](std::optional<std::string_view> zeile) noexcept {
    try {
      return std::string{zeile.value_or("")};
    } catch (...) {
      // No memory for the copy, the one thing that can fail here: the line is taken all
      // the same, as an over-long one is.
      return std::string{};
    }
  });
}

void EinUndAusgabe::Schliessen() noexcept {
  konsole->Schreiben({"\nDamit sich dieses Fenster nicht sofort schliesst",
                      "\nmuss anders als bei Ihrem Java-Programm die ",
                      "\n<Return>-Taste zum Beenden und Schliessen des Fensters",
                      "\ngedrueckt werden.\n"});
  // Any line ends the wait.
  konsole->ZeileLesen([](std::optional<std::string_view> /*zeile*/) noexcept {});
}

}  // namespace einUndAusgabe
