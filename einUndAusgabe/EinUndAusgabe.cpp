#include "EinUndAusgabe.hpp"

#include <new>

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace einUndAusgabe {
namespace {

// One for the whole process, so that no helper loses what another read ahead. Made at the
// first New, whenever that comes, and never destroyed, so that initialisers and destructors
// of static objects may use it in any order.
union Standardkonsole {
  Standardkonsole() noexcept : konsole{Standardstroeme()} {}
  // Leaves the console alone, for any destructor that still writes after this one ran.
  ~Standardkonsole() {}  // NOLINT(modernize-use-equals-default): =default would destroy it
  Standardkonsole(const Standardkonsole&) = delete;
  Standardkonsole& operator=(const Standardkonsole&) = delete;

  Konsole konsole;
};

Konsole& Gemeinsam() noexcept {
  static Standardkonsole standard;
#if !defined(_WIN32)
  // A child of fork starts with no thread halfway through a line or a text of its parent's.
  static const bool gesichert = [] {
    static_cast<void>(::pthread_atfork([] { Gemeinsam().Sperren(); },
                                       [] { Gemeinsam().Freigeben(); },
                                       [] { Gemeinsam().Freigeben(); }));
    return true;
  }();
  static_cast<void>(gesichert);
#endif
  return standard.konsole;
}

}  // namespace

EinUndAusgabe EinUndAusgabe::New() noexcept { return EinUndAusgabe{Gemeinsam()}; }

std::string EinUndAusgabe::LeseString() noexcept {
  return konsole->ZeileLesen([](std::optional<std::string_view> zeile) noexcept {
    try {
      return std::string{zeile.value_or("")};
    } catch (const std::bad_alloc&) {
      return std::string{};  // the line is taken all the same, as a line too long would be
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
