#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "Konsole.hpp"

namespace einUndAusgabe::intern {
namespace {

// Some consoles refuse larger transfers in one call; a block or more still goes per call.
// Pipes and files take any size that a call can name.
constexpr DWORD hoechstensProKonsolenaufruf = 32768;

DWORD Beschraenkt(std::size_t laenge, DWORD hoechstens) noexcept {
  return static_cast<DWORD>(std::min<std::size_t>(laenge, hoechstens));
}

DWORD HoechstensProAufruf(HANDLE strom) noexcept {
  DWORD modus = 0;
  return GetConsoleMode(strom, &modus) != 0 ? hoechstensProKonsolenaufruf : MAXDWORD;
}

// Standard input and output through the handles themselves, not the C library's descriptors:
// bytes pass unchanged in both directions (no carriage return added, no Ctrl-Z looked for),
// exactly as on other systems. The console's own end of input, Ctrl-Z at the start of a
// line, arrives as a read of no bytes, like the end of a pipe.
class Windowsstroeme final : public Betriebssystem {
 public:
  Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    DWORD gelesen = 0;
    const HANDLE eingabe = GetStdHandle(STD_INPUT_HANDLE);
    if (ReadFile(eingabe, ziel, Beschraenkt(laenge, HoechstensProAufruf(eingabe)), &gelesen,
                 nullptr) != 0) {
      return {gelesen, 0};
    }
    // A pipe whose writer has gone is the end of input, as on other systems.
    return GetLastError() == ERROR_BROKEN_PIPE ? Ergebnis{0, 0} : Ergebnis{0, EIO};
  }
  Ergebnis Schreiben(const char* daten, std::size_t laenge) noexcept override {
    DWORD geschrieben = 0;
    const HANDLE ausgabe = GetStdHandle(STD_OUTPUT_HANDLE);
    if (WriteFile(ausgabe, daten, Beschraenkt(laenge, HoechstensProAufruf(ausgabe)), &geschrieben,
                  nullptr) != 0) {
      return {geschrieben, 0};
    }
    // Each of these says that the reader of a pipe has gone for good.
    const DWORD fehler = GetLastError();
    const bool leserWeg = fehler == ERROR_NO_DATA || fehler == ERROR_BROKEN_PIPE ||
                          fehler == ERROR_PIPE_NOT_CONNECTED;
    return {0, leserWeg ? EPIPE : EIO};
  }
  // Windows' standard handles block; nothing ever asks to wait.
  void Warten(Richtung /*richtung*/) noexcept override {}
};

// Constant-initialised and never destroyed (they have nothing to destroy), so that they serve
// at any time of the program's life.
constinit Windowsstroeme stroeme;
std::array<char, pufferlaenge> standardpuffer;
constinit Konsole standard{stroeme, standardpuffer.data()};

}  // namespace

Betriebssystem& Standardstroeme() noexcept { return stroeme; }

Konsole& Standardkonsole() noexcept { return standard; }

}  // namespace einUndAusgabe::intern
