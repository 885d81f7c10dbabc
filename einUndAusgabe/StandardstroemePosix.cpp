#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "Konsole.hpp"

namespace einUndAusgabe::intern {
namespace {

Ergebnis Auswerten(ssize_t anzahl) noexcept {
  if (anzahl < 0) {
    return {0, errno};
  }
  return {static_cast<std::size_t>(anzahl), 0};
}

// Standard input and output exactly as the process received them: never reopened,
// never closed, and SIGPIPE left as it was, so that a reader that goes away ends the game.
class Posixstroeme final : public Betriebssystem {
 public:
  Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    return Auswerten(::read(STDIN_FILENO, ziel, laenge));
  }
  Ergebnis Schreiben(const char* daten, std::size_t laenge) noexcept override {
    return Auswerten(::write(STDOUT_FILENO, daten, laenge));
  }
  void Warten(Richtung richtung) noexcept override {
    pollfd strom = richtung == Richtung::lesen ? pollfd{STDIN_FILENO, POLLIN, 0}
                                               : pollfd{STDOUT_FILENO, POLLOUT, 0};
    // Not checked: a failed poll only means that the next read or write asks again.
    static_cast<void>(::poll(&strom, 1, -1));
  }
};

// Constant-initialised and never destroyed (they have nothing to destroy), so that they serve
// at any time of the program's life, and the console's buffer costs the program no bytes.
constinit Posixstroeme stroeme;
std::array<char, pufferlaenge> standardpuffer;
constinit Konsole standard{stroeme, standardpuffer.data()};

}  // namespace

Betriebssystem& Standardstroeme() noexcept { return stroeme; }

Konsole& Standardkonsole() noexcept { return standard; }

namespace {

// A child of fork starts with no thread of its parent's halfway through a line or a text.
// Registered before main, as a registration at the first lock could come while another thread
// forks, whose fork would then run none of these while that lock is taken.
[[maybe_unused]] const bool gabelungGesichert = [] {
  static_cast<void>(::pthread_atfork([] { standard.VorDerGabelung(); },
                                     [] { standard.NachDerGabelung(false); },
                                     [] { standard.NachDerGabelung(true); }));
  return true;
}();

}  // namespace

}  // namespace einUndAusgabe::intern
