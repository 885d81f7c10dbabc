#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <einUndAusgabe/Konsole.hpp>

namespace einUndAusgabe {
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

// Constant-initialised and never destroyed (it has nothing to destroy), so that it serves
// at any time of the program's life.
constinit Posixstroeme stroeme;

}  // namespace

Betriebssystem& Standardstroeme() noexcept { return stroeme; }

}  // namespace einUndAusgabe
