#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "EinUndAusgabe.hpp"
#include "Spielregel.hpp"

namespace {

using einUndAusgabe::EinUndAusgabe;

// "%d. Versuch: Zahl raten: " built in `platz`, so that the prompt goes out in one write.
std::string_view Aufforderung(std::int64_t anzahl, std::array<char, 48>& platz) noexcept {
  constexpr std::string_view rest = ". Versuch: Zahl raten: ";
  char* const ende =
      std::to_chars(platz.data(), platz.data() + platz.size() - rest.size(), anzahl).ptr;
  rest.copy(ende, rest.size());
  return {platz.data(), static_cast<std::size_t>(ende - platz.data()) + rest.size()};
}

}  // namespace

// Plays one game; true once won, false when input ended first, after a line feed so
// that the shell's prompt starts on a fresh line.
[[nodiscard]] bool mogelPartie() {
  EinUndAusgabe io = EinUndAusgabe::New();
  spielregel::Tippgrenzen grenzen = spielregel::startgrenzen;
  std::array<char, 48> platz{};
  for (std::int64_t anzahl = 1;; ++anzahl) {
    io.Ausgeben(Aufforderung(anzahl, platz));
    const std::int64_t eingabe = io.LeseInteger();
    if (io.EingabeBeendet()) {
      io.Ausgeben("\n");
      return false;
    }
    const spielregel::Urteil urteil = spielregel::Beurteilen(grenzen, eingabe);
    grenzen = urteil.grenzen;
    io.Ausgeben(spielregel::Antworttext(urteil.antwort));
    if (urteil.antwort == spielregel::Antwort::getroffen) {
      return true;
    }
  }
}

int main() {
  if (!mogelPartie()) {
    return 1;
  }
  EinUndAusgabe::New().Schliessen();
  return 0;
}
