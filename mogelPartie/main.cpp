#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Spielregel.hpp"

namespace {

using einUndAusgabe::EinUndAusgabe;

// The prompt "%d. Versuch: Zahl raten: " for attempt 1, 2, 3 and so on. The attempt number
// lives only as the digits in front of the fixed text and counts on in place, most often by
// changing one digit; the whole prompt goes out in one write.
class Aufforderung {
 public:
  Aufforderung() noexcept { rest.copy(platz.data() + ziffernende, rest.size()); }

  [[nodiscard]] std::string_view Naechste() noexcept {
    std::size_t ziffer = ziffernende;
    while (ziffer > anfang && platz[ziffer - 1] == '9') {
      platz[--ziffer] = '0';
    }
    if (ziffer == anfang) {
      platz[--anfang] = '1';
    } else {
      ++platz[ziffer - 1];
    }
    return {platz.data() + anfang, platz.size() - anfang};
  }

 private:
  static constexpr std::string_view rest = ". Versuch: Zahl raten: ";
  static constexpr std::size_t ziffernende = 20;  // more digits than any game can count to
  std::array<char, ziffernende + rest.size()> platz{};
  std::size_t anfang = ziffernende;  // the first digit; none before the first attempt
};

}  // namespace

// Plays one game; true once won, false when input ended first, after a line feed so
// that the shell's prompt starts on a fresh line.
[[nodiscard]] bool mogelPartie() {
  EinUndAusgabe io = EinUndAusgabe::New();
  spielregel::Tippgrenzen grenzen = spielregel::startgrenzen;
  Aufforderung aufforderung;
  for (;;) {
    io.Ausgeben(aufforderung.Naechste());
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
  const bool gewonnen = mogelPartie();
  if (!gewonnen) {
    return 1;
  }
  EinUndAusgabe::New().Schliessen();
  return 0;
}
