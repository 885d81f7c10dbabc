// Eight threads use every operation of the helper at once, on the process's own standard
// streams, which are pipes here: every text must come out whole and every line must be read
// exactly once.
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

namespace {

using einUndAusgabe::EinUndAusgabe;

// Plans draw a step as a number below anzahl, so the steps must run from 0 without gaps and anzahl
// must stay last.
enum class Schritt {
  ausgeben,
  formatiert,
  leseString,
  leseInteger,
  leseBoolean,
  leseFloat,
  leseDouble,
  zufall,
  zufallStarten,
  eingabeBeendet,
  schliessen,
  anzahl
};

constexpr int faeden = 8;
constexpr int schritteJeFaden = 400;
// Must match byte for byte what Schliessen writes. It starts with a line feed and the other texts
// with "[", so AusgabePruefen can tell them apart.
constexpr std::string_view hinweis =
    "\nDamit sich dieses Fenster nicht sofort schliesst"
    "\nmuss anders als bei Ihrem Java-Programm die "
    "\n<Return>-Taste zum Beenden und Schliessen des Fensters"
    "\ngedrueckt werden.\n";

std::atomic<bool> fehlerfrei = true;

// Records a failure and lets the run go on, so that the threads still empty the pipes. Workers
// call it at the same time, hence the atomic flag.
void Pruefen(bool bedingung, const char* was) {
  if (!bedingung) {
    static_cast<void>(std::fprintf(stderr, "gleichzeitig: %s\n", was));
    fehlerfrei = false;
  }
}

// Must name exactly the steps that take a line, since main feeds one line for each. With one
// missing here, a read would meet the end of input; schliessen counts because it waits for a line
// too.
bool Liest(Schritt schritt) {
  return schritt == Schritt::leseString || schritt == Schritt::leseInteger ||
         schritt == Schritt::leseBoolean || schritt == Schritt::leseFloat ||
         schritt == Schritt::leseDouble || schritt == Schritt::schliessen;
}

// Line k is the number k behind leading zeros, so that lines of many lengths cross the reads.
std::string Zeile(std::int64_t k) {
  // For k = 8 this is 300 zeros and "8"; for k = 7 it is "7" alone. At most 1800 zeros lead.
  return std::string(static_cast<std::size_t>(k % 7 * 300), '0') + std::to_string(k);
}

// The length of the filling of text i of a thread: mostly short, now and then far more than
// a pipe takes in one write.
// cppcheck-suppress constParameter ; each draw moves the generator on
std::size_t Fuellung(std::mt19937& wuerfel) {
  return wuerfel() % 10 == 0 ? wuerfel() % 200000 : wuerfel() % 100;
}

// Each worker fills one of its own, and main reads them only after the joins, so no lock is
// needed.
struct Ergebnis {
  std::vector<std::int64_t> gelesen;                       // the number of every line read
  std::map<std::pair<int, int>, std::size_t> geschrieben;  // (thread, text) to its filling
  int geschlossen = 0;
};

void Arbeiten(int faden, const std::vector<Schritt>& schritte, Ergebnis& ergebnis) {
  std::mt19937 wuerfel{static_cast<std::uint32_t>(faden)};
  int nummer = 0;
  for (const Schritt schritt : schritte) {
    EinUndAusgabe io = EinUndAusgabe::New();
    switch (schritt) {
      case Schritt::ausgeben:
      case Schritt::formatiert: {
        const std::size_t laenge = Fuellung(wuerfel);
        const std::string fuellung(laenge, 'x');
        // Noted under the raised number before the write; the pair of thread and number makes
        // every text unique.
        ergebnis.geschrieben[{faden, ++nummer}] = laenge;
        if (schritt == Schritt::ausgeben) {
          // The text is put together first, so that a single call has to bring it out whole.
          std::array<char, 32> kopf{};
          const int kopflaenge = std::snprintf(kopf.data(), kopf.size(), "[%d.%d", faden, nummer);
          std::string text{kopf.data(), static_cast<std::size_t>(kopflaenge)};
          text.append(fuellung).append("]\n");
          io.Ausgeben(text);
        } else {
          io.FormatiertAusgeben("[%d.%d%s]\n", faden, nummer, fuellung.c_str());
        }
        break;
      }
      case Schritt::leseString: {
        const std::string zeile = io.LeseString();
        // Stays -1 if the line does not start with a number, so an empty line fails the check
        // below.
        std::int64_t k = -1;
        std::from_chars(zeile.data(), zeile.data() + zeile.size(), k);
        Pruefen(k >= 2 && zeile == Zeile(k), "LeseString gave part of a line");
        ergebnis.gelesen.push_back(k);
        break;
      }
      case Schritt::leseInteger:
        ergebnis.gelesen.push_back(io.LeseInteger());
        break;
      case Schritt::leseBoolean:
        // Lines start at 2, so none reads as true. The number is lost here, and main can therefore
        // not expect to see every number.
        Pruefen(!io.LeseBoolean(), "LeseBoolean found a truth");
        break;
      case Schritt::leseFloat:
        // Line numbers stay below about 3,200, which a float holds exactly.
        ergebnis.gelesen.push_back(static_cast<std::int64_t>(io.LeseFloat()));
        break;
      case Schritt::leseDouble:
        ergebnis.gelesen.push_back(static_cast<std::int64_t>(io.LeseDouble()));
        break;
      case Schritt::zufall: {
        const std::int64_t zug = EinUndAusgabe::Zufall(-5, 5);
        Pruefen(zug >= -5 && zug <= 5, "Zufall left its range");
        break;
      }
      case Schritt::zufallStarten:
        EinUndAusgabe::ZufallStarten(wuerfel());
        break;
      case Schritt::eingabeBeendet:
        // Holds even after the last line is taken: the end counts as reached only once a read has
        // met it.
        Pruefen(!io.EingabeBeendet(), "input ended before its last line");
        break;
      case Schritt::schliessen:
        io.Schliessen();
        ++ergebnis.geschlossen;
        break;
      case Schritt::anzahl:
        break;
    }
  }
}

// Takes the output apart into the notice and the texts "[thread.text xxx]\n".
void AusgabePruefen(std::string_view ausgabe, const std::vector<Ergebnis>& ergebnisse) {
  std::map<std::pair<int, int>, std::size_t> erwartet;
  int hinweise = 0;
  for (const Ergebnis& ergebnis : ergebnisse) {
    erwartet.insert(ergebnis.geschrieben.begin(), ergebnis.geschrieben.end());
    hinweise += ergebnis.geschlossen;
  }
  // Stops at the first failure, since the place where the next text begins is then unknown.
  while (!ausgabe.empty() && fehlerfrei) {
    if (ausgabe.starts_with(hinweis)) {
      --hinweise;
      ausgabe.remove_prefix(hinweis.size());
      continue;
    }
    int faden = 0;
    int nummer = 0;
    const char* const ende = ausgabe.data() + ausgabe.size();
    const auto [nachFaden, fehlerFaden] = std::from_chars(ausgabe.data() + 1, ende, faden);
    // Without the check for the end, the step over the dot could pass the end of the output.
    const auto [nachNummer, fehlerNummer] =
        nachFaden == ende ? std::from_chars_result{ende, std::errc::invalid_argument}
                          : std::from_chars(nachFaden + 1, ende, nummer);
    if (!ausgabe.starts_with('[') || fehlerFaden != std::errc{} || *nachFaden != '.' ||
        fehlerNummer != std::errc{}) {
      Pruefen(false, "a text began in the middle");
      return;
    }
    const auto gelesen = static_cast<std::size_t>(nachNummer - ausgabe.data());
    const auto text = erwartet.find({faden, nummer});
    Pruefen(text != erwartet.end(), "a text came out twice or was never written");
    if (text == erwartet.end()) {
      return;
    }
    // For "[3.12xxx]\n" gelesen is 5, the filling 3 and the closing "]\n" 2, so the text takes 10
    // bytes.
    const std::size_t laenge = gelesen + text->second + 2;
    const std::string_view ganz = ausgabe.substr(0, laenge);
    Pruefen(ganz.size() == laenge && ganz.ends_with("]\n") &&
                ganz.substr(gelesen, text->second) == std::string(text->second, 'x'),
            "a text came out broken or mixed with another");
    // Once erased, a second copy of the text is no longer found, and whatever is left after the
    // loop never came out.
    erwartet.erase(text);
    ausgabe.remove_prefix(ganz.size());
  }
  Pruefen(erwartet.empty(), "a text never came out");
  Pruefen(hinweise == 0, "a closing notice is missing");
}

}  // namespace

int main() {
  // The plans are drawn before any thread starts, because the feeder must know the number of
  // lines. Fixed seeds give the same plans on every run.
  std::array<std::vector<Schritt>, faeden> plaene;
  std::int64_t zeilen = 0;
  for (int faden = 0; faden < faeden; ++faden) {
    std::mt19937 wuerfel{static_cast<std::uint32_t>(1000 + faden)};
    for (int i = 0; i < schritteJeFaden; ++i) {
      const auto schritt = static_cast<Schritt>(wuerfel() % static_cast<int>(Schritt::anzahl));
      plaene.at(static_cast<std::size_t>(faden)).push_back(schritt);
      zeilen += Liest(schritt) ? 1 : 0;
    }
  }

  std::array<int, 2> eingabe{};
  std::array<int, 2> ausgabe{};
  if (::pipe(eingabe.data()) != 0 || ::pipe(ausgabe.data()) != 0 ||
      ::dup2(eingabe[0], STDIN_FILENO) < 0 || ::dup2(ausgabe[1], STDOUT_FILENO) < 0) {
    std::perror("gleichzeitig");
    return 2;
  }
  ::close(eingabe[0]);
  ::close(ausgabe[1]);
  // Exactly one line for every read the threads will make, then the end of input.
  std::thread speiser{[&] {
    std::string alles;
    // Starts at 2 because a line "1" would read as true.
    for (std::int64_t k = 2; k < zeilen + 2; ++k) {
      alles += Zeile(k) + (k % 3 == 0 ? "\r\n" : "\n");
    }
    for (std::string_view rest = alles; !rest.empty();) {
      // Pieces of 3001 bytes end in the middle of lines, so readers have to join a line from
      // several reads.
      const ssize_t anzahl =
          ::write(eingabe[1], rest.data(), std::min<std::size_t>(rest.size(), 3001));
      if (anzahl <= 0) {
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(anzahl));
    }
    ::close(eingabe[1]);
  }};
  std::string ausgegeben;
  // Must run alongside the workers: a full pipe would otherwise block their writes, and the joins
  // below would never return.
  std::thread sammler{[&] {
    std::array<char, 65536> block{};
    for (;;) {
      const ssize_t anzahl = ::read(ausgabe[0], block.data(), block.size());
      if (anzahl <= 0) {
        break;
      }
      ausgegeben.append(block.data(), static_cast<std::size_t>(anzahl));
    }
  }};

  // Sized once and not changed while the workers hold references into it.
  std::vector<Ergebnis> ergebnisse(faeden);
  std::vector<std::thread> arbeiter;
  arbeiter.reserve(faeden);
  for (int faden = 0; faden < faeden; ++faden) {
    arbeiter.emplace_back(Arbeiten, faden, std::cref(plaene.at(static_cast<std::size_t>(faden))),
                          std::ref(ergebnisse.at(static_cast<std::size_t>(faden))));
  }
  for (std::thread& faden : arbeiter) {
    faden.join();
  }
  speiser.join();
  EinUndAusgabe io = EinUndAusgabe::New();
  Pruefen(!io.EingabeBeendet(), "input ended before its last line");
  // The read must come first: it finds no line, and only then is the end of input reported.
  Pruefen(io.LeseString().empty() && io.EingabeBeendet(), "a line was left unread");
  ::close(STDOUT_FILENO);
  // The collector ends when the last write end of the pipe is closed, as just done; ausgegeben may
  // be read only after this join.
  sammler.join();

  std::set<std::int64_t> gelesen;
  std::size_t lesungen = 0;
  for (const Ergebnis& ergebnis : ergebnisse) {
    gelesen.insert(ergebnis.gelesen.begin(), ergebnis.gelesen.end());
    lesungen += ergebnis.gelesen.size();
  }
  Pruefen(gelesen.size() == lesungen, "a line was read twice");
  Pruefen(gelesen.empty() || (*gelesen.begin() >= 2 && *gelesen.rbegin() < zeilen + 2),
          "a read gave a number that was no line");
  AusgabePruefen(ausgegeben, ergebnisse);
  static_cast<void>(std::fprintf(stderr, "gleichzeitig: %lld lines, %zu bytes written\n",
                                 static_cast<long long>(zeilen), ausgegeben.size()));
  return fehlerfrei ? 0 : 1;
}
