/*
 * Passes a helper's calls on to the console it points to, and turns a line into a number or a
 * truth value inside the callback given to ZeileLesen, without copying the text.
 */
#include <array>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace einUndAusgabe {

EinUndAusgabe EinUndAusgabe::New() noexcept { return EinUndAusgabe{intern::Standardkonsole()}; }

void EinUndAusgabe::Ausgeben(std::string_view text) noexcept { konsole->Schreiben(text); }

std::int64_t EinUndAusgabe::LeseInteger() noexcept {
  return konsole->ZeileLesen([](intern::Zeile zeile) noexcept { return ZahlAusText(zeile.text); });
}

bool EinUndAusgabe::LeseBoolean() noexcept {
  return konsole->ZeileLesen(
      [](intern::Zeile zeile) noexcept { return WahrheitAusText(zeile.text); });
}

bool EinUndAusgabe::EingabeBeendet() const noexcept { return konsole->Beendet(); }

void EinUndAusgabe::Schliessen() noexcept {
  static constexpr std::array<std::string_view, 4> hinweis{
      "\nDamit sich dieses Fenster nicht sofort schliesst",
      "\nmuss anders als bei Ihrem Java-Programm die ",
      "\n<Return>-Taste zum Beenden und Schliessen des Fensters", "\ngedrueckt werden.\n"};
  // All four parts go out under one hold of the output lock, so no other thread's text on this
  // console comes between them.
  konsole->Schreiben(hinweis);
  // Any line ends the wait.
  konsole->ZeileLesen([](intern::Zeile /*zeile*/) noexcept {});
}

}  // namespace einUndAusgabe
