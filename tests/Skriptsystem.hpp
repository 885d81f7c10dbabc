#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

// Streams whose every read and write does what the test scripted, and that record what
// the code above them asked for.
class Skriptsystem final : public einUndAusgabe::intern::Betriebssystem {
 public:
  // One read: up to these bytes, or, where fehler is set, nothing but that errno value.
  // Once the script is used up, every read finds the end of input.
  struct Lesung {
    std::string daten;
    int fehler = 0;
  };
  // One write: at most `hoechstens` bytes, or, where fehler is set, that errno value.
  // Once the script is used up, every write takes all it is given.
  struct Schreibung {
    std::size_t hoechstens = 0;
    int fehler = 0;
  };

  std::deque<Lesung> lesungen;
  std::deque<Schreibung> schreibungen;
  std::string ausgabe;
  std::vector<std::size_t> erbeten;  // the length each read asked for
  int leseaufrufe = 0;
  int schreibaufrufe = 0;
  int gewartetLesen = 0;
  int gewartetSchreiben = 0;

  // Input cut into reads of `stueck` bytes.
  void Eingeben(const std::string& eingabe, std::size_t stueck = 1 << 20) {
    for (std::size_t ab = 0; ab < eingabe.size(); ab += stueck) {
      lesungen.push_back({eingabe.substr(ab, stueck)});
    }
  }

  einUndAusgabe::intern::Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    ++leseaufrufe;
    erbeten.push_back(laenge);
    if (lesungen.empty()) {
      return {0, 0};
    }
    Lesung& naechste = lesungen.front();
    if (naechste.fehler != 0) {
      const int fehler = naechste.fehler;
      lesungen.pop_front();
      return {0, fehler};
    }
    const std::size_t anzahl = std::min(laenge, naechste.daten.size());
    std::copy_n(naechste.daten.data(), anzahl, ziel);
    naechste.daten.erase(0, anzahl);
    if (naechste.daten.empty()) {
      lesungen.pop_front();
    }
    return {anzahl, 0};
  }

  einUndAusgabe::intern::Ergebnis Schreiben(const char* daten,
                                            std::size_t laenge) noexcept override {
    ++schreibaufrufe;
    std::size_t anzahl = laenge;
    if (!schreibungen.empty()) {
      const Schreibung naechste = schreibungen.front();
      schreibungen.pop_front();
      if (naechste.fehler != 0) {
        return {0, naechste.fehler};
      }
      anzahl = std::min(laenge, naechste.hoechstens);
    }
    ausgabe.append(daten, anzahl);
    return {anzahl, 0};
  }

  void Warten(einUndAusgabe::intern::Richtung richtung) noexcept override {
    ++(richtung == einUndAusgabe::intern::Richtung::lesen ? gewartetLesen : gewartetSchreiben);
  }
};

// The helper over scripted streams, as the tests of what lies above the seam use it; the
// console, with its large buffer, on the heap.
struct Skripthelfer {
  Skriptsystem system;
  std::unique_ptr<einUndAusgabe::intern::KonsoleMitPuffer> konsole =
      std::make_unique<einUndAusgabe::intern::KonsoleMitPuffer>(system);
  einUndAusgabe::EinUndAusgabe io{*konsole};
};
