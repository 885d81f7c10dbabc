#include "Konsole.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <stdio_ext.h>
#endif
#if defined(EINUNDAUSGABE_SPEICHERPRUEFUNG)
#include <valgrind/memcheck.h>
#endif

namespace einUndAusgabe::intern {
namespace {

// What a program wrote with printf or std::cout shows before the helper waits for input, as C
// shows it before its own reads; a stream with nothing in it costs no call.
void CAusgabeLeeren() noexcept {
#if defined(__GLIBC__)
  if (__fpending(stdout) == 0) {
    return;
  }
#endif
  static_cast<void>(std::fflush(stdout));
}

}  // namespace

void Konsole::GesperrtSchreiben(std::string_view text) noexcept {
  const Sperre::Gehalten gehalten{ausgabesperre};
  Hinausschreiben(text);
}

void Konsole::Schreiben(std::span<const std::string_view> texte) noexcept {
  ausgabesperre.Unter([&]() noexcept {
    for (const std::string_view text : texte) {
      Hinausschreiben(text);
    }
  });
}

void Konsole::Hinausschreiben(std::string_view text) noexcept {
  while (!text.empty()) {
    const auto [anzahl, fehler] = system.Schreiben(text.data(), text.size());
    if (fehler == 0 && anzahl > 0) {
      text.remove_prefix(anzahl);
    } else if (fehler == EAGAIN) {  // the same value as EWOULDBLOCK on Linux; Windows gives neither
      system.Warten(Richtung::schreiben);
    } else if (fehler != EINTR) {
      // The player must never see a failure message, so the rest of the text is dropped
      // and the game goes on; only a reader that is gone for good ends it.
      if (fehler == EPIPE) {
        beendet.store(true, std::memory_order_relaxed);
      }
      return;
    }
  }
}

// Reads behind `ab`, retrying interruptions and waiting out a non-blocking input; gives 0 once
// input has ended or failed for good. Called only when no whole line is buffered, so that the
// read may block; the caller owns the bytes behind `ab` until it counts them.
std::size_t Konsole::Nachfuellen(std::size_t ab) noexcept {
  CAusgabeLeeren();
#if defined(EINUNDAUSGABE_SPEICHERPRUEFUNG)
  // What no read filled is unset for memcheck, however the buffer was set up.
  VALGRIND_MAKE_MEM_UNDEFINED(puffer + ab, pufferlaenge - ab);
#endif
  for (;;) {
    const auto [anzahl, fehler] = system.Lesen(puffer + ab, pufferlaenge - ab);
    if (fehler == 0) {
      return anzahl;
    }
    if (fehler == EAGAIN) {
      system.Warten(Richtung::lesen);
    } else if (fehler != EINTR) {
      return 0;
    }
  }
}

// Hands out the next `laenge` bytes as a line, less one carriage return at its end,
// and consumes `verbraucht` bytes.
Zeile Konsole::Abschneiden(std::size_t laenge, std::size_t verbraucht) noexcept {
  std::string_view text{puffer + anfang, laenge};
  zustandssperre.Unter([&]() noexcept { anfang += verbraucht; });
  if (!text.empty() && text.back() == '\r') {
    text.remove_suffix(1);
  }
  return {text};
}

// Consumes the rest of an over-long line through its line feed, or to the end of input, so
// that it counts as one line however many reads it took; holds no more than a buffer of it.
void Konsole::UeberlangeZeileVerwerfen() noexcept {
  for (;;) {
    const void* zeilenende = std::memchr(puffer + anfang, '\n', ende - anfang);
    if (zeilenende != nullptr) {
      zustandssperre.Unter([&]() noexcept {
        anfang = static_cast<std::size_t>(static_cast<const char*>(zeilenende) - puffer) + 1;
        verwerfen = false;
      });
      return;
    }
    zustandssperre.Unter([&]() noexcept {
      anfang = 0;
      ende = 0;
    });
    const std::size_t neu = Nachfuellen(0);
    zustandssperre.Unter([&]() noexcept {
      ende = neu;
      quelleLeer = neu == 0;
      verwerfen = neu != 0;
    });
    if (neu == 0) {
      return;
    }
  }
}

// The common case, a whole line already in the buffer, in few steps.
Zeile Konsole::NaechsteZeile() noexcept {
  if (!verwerfen && !Beendet()) {
    const std::size_t fenster = std::min(ende, anfang + zeilengrenze);
    const void* zeilenende = std::memchr(puffer + anfang, '\n', fenster - anfang);
    if (zeilenende != nullptr) {
      const auto laenge =
          static_cast<std::size_t>(static_cast<const char*>(zeilenende) - (puffer + anfang));
      return Abschneiden(laenge, laenge + 1);
    }
  }
  return ZeileSuchen();
}

Zeile Konsole::ZeileSuchen() noexcept {
  if (verwerfen) {  // only in a child of fork that came while an over-long line was read
    UeberlangeZeileVerwerfen();
  }
  if (Beendet()) {
    return {};
  }
  std::size_t gesucht = anfang;  // no line feed stands between anfang and here
  for (;;) {
    const std::size_t fenster = std::min(ende, anfang + zeilengrenze);
    const void* zeilenende = std::memchr(puffer + gesucht, '\n', fenster - gesucht);
    if (zeilenende != nullptr) {
      const auto laenge =
          static_cast<std::size_t>(static_cast<const char*>(zeilenende) - (puffer + anfang));
      return Abschneiden(laenge, laenge + 1);
    }
    if (fenster - anfang == zeilengrenze) {
      zustandssperre.Unter([&]() noexcept {
        anfang += zeilengrenze;  // these were searched already
        verwerfen = true;
      });
      UeberlangeZeileVerwerfen();
      return {""};
    }
    if (quelleLeer) {
      if (anfang == ende) {
        beendet.store(true, std::memory_order_relaxed);
        return {};
      }
      return Abschneiden(ende - anfang, ende - anfang);
    }
    // The started line moves to the front, so that a whole block fits behind it.
    if (anfang > 0) {
      zustandssperre.Unter([&]() noexcept {
        std::memmove(puffer, puffer + anfang, ende - anfang);
        ende -= anfang;
        anfang = 0;
      });
    }
    gesucht = ende;
    const std::size_t neu = Nachfuellen(ende);
    zustandssperre.Unter([&]() noexcept {
      quelleLeer = neu == 0;
      ende += neu;
    });
  }
}

}  // namespace einUndAusgabe::intern
