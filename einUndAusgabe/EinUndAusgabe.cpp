#include <einUndAusgabe/EinUndAusgabe.hpp>

namespace einUndAusgabe {
namespace {

// One for the whole process, so that no helper loses what another read ahead.
Konsole standardkonsole{Standardstroeme()};

}  // namespace

EinUndAusgabe EinUndAusgabe::New() noexcept { return EinUndAusgabe{standardkonsole}; }

std::string EinUndAusgabe::LeseString() { return std::string{konsole->ZeileLesen().value_or("")}; }

void EinUndAusgabe::Schliessen() noexcept {
  Ausgeben("\nDamit sich dieses Fenster nicht sofort schliesst");
  Ausgeben("\nmuss anders als bei Ihrem Java-Programm die ");
  Ausgeben("\n<Return>-Taste zum Beenden und Schliessen des Fensters");
  Ausgeben("\ngedrueckt werden.\n");
  static_cast<void>(konsole->ZeileLesen());  // any line ends the wait
}

}  // namespace einUndAusgabe
