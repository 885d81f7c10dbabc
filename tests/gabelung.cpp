// A fork while another thread waits for a line, in each phase of its read, on the process's own
// standard streams (pipes here): fork must return, and the child must write, read its own input
// and draw, with no lock held and no buffer half updated. A writer must never wait for a reader
// either. Each case runs in a process of its own; a hang shows as SIGALRM.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace {

using einUndAusgabe::EinUndAusgabe;
using namespace std::chrono_literals;

enum class Phase {
  nichtsDa,        // in its read, with nothing buffered
  halbeZeile,      // in its read, with the start of a line buffered
  mittenImNehmen,  // holding a line that it has taken and not yet handed back
  ueberlang,       // in its read, halfway through dropping an over-long line
  schreiben,       // no fork: another thread writes meanwhile
};

struct Fall {
  const char* name;
  Phase phase;
  std::string_view vorher;        // what the parent's input holds before the read
  std::string_view gelesen;       // the line the parent's reader gets once "\n" follows
  std::string_view imKindZuerst;  // the child's first line, with "rest\nkind\n" as its input
};

constexpr std::array<Fall, 5> faelle{{
    {"nichtsDa", Phase::nichtsDa, "", "", "rest"},
    {"halbeZeile", Phase::halbeZeile, "halb", "halb", "halbrest"},
    {"mittenImNehmen", Phase::mittenImNehmen, "erste\nzweite\n", "erste", "zweite"},
    {"ueberlang", Phase::ueberlang, "", "", "kind"},
    {"schreiben", Phase::schreiben, "", "", ""},
}};

// A child of a parent with threads may not be able to run the checks that sanitizers make at
// exit; elsewhere exit, not _exit, so that coverage is kept.
[[noreturn]] void Enden(int status) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  ::_exit(status);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  ::_exit(status);
#endif
#endif
  std::exit(status);
}

// fork through a pointer: a build that counts coverage puts a wrapper of its own in place of
// every direct call, which zeroes the child's counts, those of the fork handlers included.
pid_t (*volatile gabeln)() = ::fork;

bool Schreiben(int ziel, std::string_view text) {
  while (!text.empty()) {
    const ssize_t anzahl = ::write(ziel, text.data(), text.size());
    if (anzahl <= 0) {
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(anzahl));
  }
  return true;
}

// The child of the fork, with input of its own. Its read runs on a thread of its own, so that
// the child takes the locks, as a parent with threads does.
[[noreturn]] void Kind(const Fall& fall) {
  ::alarm(5);
  std::array<int, 2> eingabe{};
  if (::pipe(eingabe.data()) != 0 || !Schreiben(eingabe[1], "rest\nkind\n") ||
      ::dup2(eingabe[0], STDIN_FILENO) < 0) {
    Enden(3);
  }
  ::close(eingabe[1]);
  EinUndAusgabe io = EinUndAusgabe::New();
  io.Ausgeben("das Kind schreibt\n");
  std::string zeile;
  std::thread{[&] { zeile = io.LeseString(); }}.join();
  const std::int64_t zug = EinUndAusgabe::Zufall(1, 6);
  if (zeile != fall.imKindZuerst) {
    static_cast<void>(
        std::fprintf(stderr, "gabelung: %s: the child read \"%s\"\n", fall.name, zeile.c_str()));
    Enden(1);
  }
  Enden(zug >= 1 && zug <= 6 ? 0 : 2);
}

int Versuch(const Fall& fall) {
  ::alarm(20);
  std::array<int, 2> eingabe{};
  const int nichts = ::open("/dev/null", O_WRONLY);
  if (::pipe(eingabe.data()) != 0 || ::dup2(eingabe[0], STDIN_FILENO) < 0 || nichts < 0 ||
      ::dup2(nichts, STDOUT_FILENO) < 0) {
    std::perror("gabelung");
    return 2;
  }
  ::close(eingabe[0]);
  if (!Schreiben(eingabe[1], fall.vorher)) {
    return 2;
  }
  EinUndAusgabe io = EinUndAusgabe::New();
  std::string gelesen;
  std::atomic<bool> genommen = false;
  std::atomic<bool> weiter = false;
  std::thread leser{[&] {
    if (fall.phase == Phase::mittenImNehmen) {
      einUndAusgabe::intern::Standardkonsole().ZeileLesen(
          [&](einUndAusgabe::intern::Zeile zeile) noexcept {
            gelesen = zeile.text;
            genommen = true;
            while (!weiter) {
              std::this_thread::sleep_for(1ms);
            }
          });
    } else {
      gelesen = io.LeseString();
    }
  }};
  if (fall.phase == Phase::ueberlang &&
      !Schreiben(eingabe[1], std::string(einUndAusgabe::intern::zeilengrenze + 5000, 'x'))) {
    return 2;
  }
  // Long enough for the reader to be in its read; a reader that is not there yet only makes the
  // case an easier one.
  std::this_thread::sleep_for(200ms);
  while (!genommen && fall.phase == Phase::mittenImNehmen) {
    std::this_thread::sleep_for(1ms);
  }

  bool richtig = true;
  if (fall.phase == Phase::schreiben) {
    io.Ausgeben("waehrend ein anderer Faden wartet\n");
  } else {
    const auto vorher = std::chrono::steady_clock::now();
    const pid_t kind = gabeln();
    if (kind == 0) {
      Kind(fall);
    }
    const auto dauer = std::chrono::steady_clock::now() - vorher;
    int status = 0;
    richtig = kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) &&
              WEXITSTATUS(status) == 0;
    static_cast<void>(
        std::fprintf(stderr, "gabelung: %s: fork returned after %.1f ms, the child %s\n", fall.name,
                     std::chrono::duration<double, std::milli>(dauer).count(),
                     richtig ? "ended well" : "failed"));
  }
  weiter = true;
  if (!Schreiben(eingabe[1], "\n")) {
    return 2;
  }
  leser.join();
  if (gelesen != fall.gelesen) {
    static_cast<void>(
        std::fprintf(stderr, "gabelung: %s: the parent read \"%s\"\n", fall.name, gelesen.c_str()));
    richtig = false;
  }
  return richtig ? 0 : 1;
}

}  // namespace

int main() {
  int fehlgeschlagen = 0;
  for (const Fall& fall : faelle) {
    const pid_t versuch = ::fork();
    if (versuch == 0) {
      std::exit(Versuch(fall));
    }
    int status = 0;
    const bool richtig = versuch > 0 && ::waitpid(versuch, &status, 0) == versuch &&
                         WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!richtig) {
      static_cast<void>(
          std::fprintf(stderr, "gabelung: %s failed (status %d)\n", fall.name, status));
      ++fehlgeschlagen;
    }
  }
  return fehlgeschlagen == 0 ? 0 : 1;
}
