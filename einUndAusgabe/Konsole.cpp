#include <algorithm>
#include <cerrno>
#include <cstring>

#include <einUndAusgabe/Konsole.hpp>

namespace einUndAusgabe {

void Konsole::Schreiben(std::initializer_list<std::string_view> texte) noexcept {
  const std::lock_guard sperre{ausgabesperre};
  for (const std::string_view text : texte) {
    Hinausschreiben(text);
  }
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

// Reads behind `ende`, retrying interruptions and waiting out a non-blocking input;
// gives 0 once input has ended or failed for good.
std::size_t Konsole::Nachfuellen() noexcept {
  for (;;) {
    const auto [anzahl, fehler] = system.Lesen(puffer.data() + ende, puffer.size() - ende);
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
std::string_view Konsole::Abschneiden(std::size_t laenge, std::size_t verbraucht) noexcept {
  std::string_view zeile{puffer.data() + anfang, laenge};
  anfang += verbraucht;
  if (!zeile.empty() && zeile.back() == '\r') {
    zeile.remove_suffix(1);
  }
  return zeile;
}

// Consumes an over-long line through its line feed, or to the end of input, so that it
// counts as one line however many reads it took; holds no more than a buffer of it.
void Konsole::UeberlangeZeileVerwerfen() noexcept {
  anfang += zeilengrenze;  // these were searched already
  for (;;) {
    const void* zeilenende = std::memchr(puffer.data() + anfang, '\n', ende - anfang);
    if (zeilenende != nullptr) {
      anfang = static_cast<std::size_t>(static_cast<const char*>(zeilenende) - puffer.data()) + 1;
      return;
    }
    anfang = 0;
    ende = 0;
    ende = Nachfuellen();
    if (ende == 0) {
      quelleLeer = true;
      return;
    }
  }
}

std::optional<std::string_view> Konsole::NaechsteZeile() noexcept {
  if (Beendet()) {
    return std::nullopt;
  }
  std::size_t gesucht = anfang;  // no line feed stands between anfang and here
  for (;;) {
    const std::size_t fenster = std::min(ende, anfang + zeilengrenze);
    const void* zeilenende = std::memchr(puffer.data() + gesucht, '\n', fenster - gesucht);
    if (zeilenende != nullptr) {
      const auto laenge =
          static_cast<std::size_t>(static_cast<const char*>(zeilenende) - (puffer.data() + anfang));
      return Abschneiden(laenge, laenge + 1);
    }
    if (fenster - anfang == zeilengrenze) {
      UeberlangeZeileVerwerfen();
      return std::string_view{};
    }
    if (quelleLeer) {
      if (anfang == ende) {
        beendet.store(true, std::memory_order_relaxed);
        return std::nullopt;
      }
      return Abschneiden(ende - anfang, ende - anfang);
    }
    // The started line moves to the front, so that a whole block fits behind it.
    if (anfang > 0) {
      std::memmove(puffer.data(), puffer.data() + anfang, ende - anfang);
      ende -= anfang;
      anfang = 0;
    }
    gesucht = ende;
    const std::size_t neu = Nachfuellen();
    quelleLeer = neu == 0;
    ende += neu;
  }
}

}  // namespace einUndAusgabe
