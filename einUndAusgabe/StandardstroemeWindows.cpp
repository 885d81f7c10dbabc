#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Konsole.hpp"

namespace einUndAusgabe::intern {
namespace {

// Some consoles refuse larger transfers in one call: at most this many UTF-16 units, 32,768
// bytes, go to a console at once. Pipes and files take any size that a call can name.
constexpr std::size_t einheitenProKonsolenaufruf = 16384;
// Typed lines come in pieces of this many UTF-16 units; a longer line takes several reads.
constexpr std::size_t einheitenProKonsolenlesen = 4096;
constexpr char16_t ersatzzeichen = 0xFFFD;
constexpr wchar_t strgZ = 0x1A;

bool IstKonsole(HANDLE strom) noexcept {
  DWORD modus = 0;
  return GetConsoleMode(strom, &modus) != 0;
}

DWORD Beschraenkt(std::size_t laenge) noexcept {
  return static_cast<DWORD>(std::min<std::size_t>(laenge, MAXDWORD));
}

// UTF-8 into UTF-16, a byte at a time, so that a character cut between two writes is shown
// once its last byte comes. Each broken sequence, as far as it went, shows as one U+FFFD and
// the byte that broke it starts afresh, so that nothing after it is lost.
class Utf8Leser {
 public:
  // Writes at most one unit more than it is given bytes.
  std::size_t Lesen(const unsigned char* bytes, std::size_t anzahl, wchar_t* ziel) noexcept {
    wchar_t* weiter = ziel;
    for (const unsigned char* naechstes = bytes; naechstes != bytes + anzahl; ++naechstes) {
      if (fehlend > 0) {
        if (*naechstes >= unten && *naechstes <= oben) {
          wert = (wert << 6U) | (*naechstes & 0x3FU);
          unten = 0x80;
          oben = 0xBF;
          if (--fehlend == 0) {
            weiter = Ablegen(wert, weiter);
          }
          continue;
        }
        fehlend = 0;
        *weiter++ = ersatzzeichen;
      }
      weiter = Beginnen(*naechstes, weiter);
    }
    return static_cast<std::size_t>(weiter - ziel);
  }

 private:
  // The bounds of the second byte rule out overlong forms, surrogates and values past U+10FFFF.
  wchar_t* Beginnen(unsigned char erstes, wchar_t* ziel) noexcept {
    if (erstes < 0x80) {
      *ziel++ = static_cast<wchar_t>(erstes);
      return ziel;
    }
    unten = 0x80;
    oben = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
      Erwarten(erstes & 0x1FU, 1);
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
      Erwarten(erstes & 0x0FU, 2);
      unten = erstes == 0xE0 ? 0xA0 : 0x80;
      oben = erstes == 0xED ? 0x9F : 0xBF;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
      Erwarten(erstes & 0x07U, 3);
      unten = erstes == 0xF0 ? 0x90 : 0x80;
      oben = erstes == 0xF4 ? 0x8F : 0xBF;
    } else {
      *ziel++ = ersatzzeichen;
    }
    return ziel;
  }
  void Erwarten(unsigned int anfang, int folgebytes) noexcept {
    wert = anfang;
    fehlend = folgebytes;
  }
  static wchar_t* Ablegen(char32_t zeichen, wchar_t* ziel) noexcept {
    if (zeichen < 0x10000) {
      *ziel++ = static_cast<wchar_t>(zeichen);
    } else {
      zeichen -= 0x10000;
      *ziel++ = static_cast<wchar_t>(0xD800U + (zeichen >> 10U));
      *ziel++ = static_cast<wchar_t>(0xDC00U + (zeichen & 0x3FFU));
    }
    return ziel;
  }

  char32_t wert = 0;
  int fehlend = 0;
  unsigned int unten = 0x80;
  unsigned int oben = 0xBF;
};

// UTF-16 into UTF-8. A high surrogate at the end of one read waits for its other half in
// the next; a surrogate without its other half becomes U+FFFD.
class Utf16Leser {
 public:
  // Writes at most three bytes for each unit it is given, and three more.
  std::size_t Lesen(const wchar_t* einheiten, std::size_t anzahl, char* ziel) noexcept {
    char* weiter = ziel;
    for (const wchar_t* einheit = einheiten; einheit != einheiten + anzahl; ++einheit) {
      const auto wert = static_cast<char32_t>(*einheit);
      if (hoch != 0) {
        const char32_t vorne = std::exchange(hoch, 0);
        if (wert >= 0xDC00 && wert <= 0xDFFF) {
          weiter = Ablegen(0x10000 + ((vorne - 0xD800) << 10U) + (wert - 0xDC00), weiter);
          continue;
        }
        weiter = Ablegen(ersatzzeichen, weiter);
      }
      if (wert >= 0xD800 && wert <= 0xDBFF) {
        hoch = wert;
      } else {
        weiter = Ablegen(wert >= 0xDC00 && wert <= 0xDFFF ? ersatzzeichen : wert, weiter);
      }
    }
    return static_cast<std::size_t>(weiter - ziel);
  }

 private:
  static char* Ablegen(char32_t zeichen, char* ziel) noexcept {
    const auto alsByte = [](char32_t wert) {
      return static_cast<char>(static_cast<unsigned char>(wert));
    };
    if (zeichen < 0x80) {
      *ziel++ = alsByte(zeichen);
    } else if (zeichen < 0x800) {
      *ziel++ = alsByte(0xC0U | (zeichen >> 6U));
      *ziel++ = alsByte(0x80U | (zeichen & 0x3FU));
    } else if (zeichen < 0x10000) {
      *ziel++ = alsByte(0xE0U | (zeichen >> 12U));
      *ziel++ = alsByte(0x80U | ((zeichen >> 6U) & 0x3FU));
      *ziel++ = alsByte(0x80U | (zeichen & 0x3FU));
    } else {
      *ziel++ = alsByte(0xF0U | (zeichen >> 18U));
      *ziel++ = alsByte(0x80U | ((zeichen >> 12U) & 0x3FU));
      *ziel++ = alsByte(0x80U | ((zeichen >> 6U) & 0x3FU));
      *ziel++ = alsByte(0x80U | (zeichen & 0x3FU));
    }
    return ziel;
  }

  char32_t hoch = 0;
};

// Standard input and output through the handles themselves, not the C library's descriptors.
// Pipes and files get the bytes unchanged in both directions (no carriage return added, no
// Ctrl-Z looked for), exactly as on other systems. A console holds characters, not bytes: it
// gets and gives UTF-8 through the console's UTF-16 functions, whatever its code page, which
// stays as it was. There Ctrl-Z ends input, as a read of no bytes, like the end of a pipe.
// What one call leaves for the next needs no lock of its own: the helper's locks let one
// thread read and one write at a time.
class Windowsstroeme final : public Betriebssystem {
 public:
  Ergebnis Lesen(char* ziel, std::size_t laenge) noexcept override {
    const HANDLE eingabe = GetStdHandle(STD_INPUT_HANDLE);
    if (vorratAnfang != vorratEnde || IstKonsole(eingabe)) {
      return KonsoleLesen(eingabe, ziel, laenge);
    }
    DWORD gelesen = 0;
    if (ReadFile(eingabe, ziel, Beschraenkt(laenge), &gelesen, nullptr) != 0) {
      return {gelesen, 0};
    }
    // A pipe whose writer has gone is the end of input, as on other systems.
    return GetLastError() == ERROR_BROKEN_PIPE ? Ergebnis{0, 0} : Ergebnis{0, EIO};
  }
  Ergebnis Schreiben(const char* daten, std::size_t laenge) noexcept override {
    const HANDLE ausgabe = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IstKonsole(ausgabe)) {
      return KonsoleSchreiben(ausgabe, daten, laenge);
    }
    DWORD geschrieben = 0;
    if (WriteFile(ausgabe, daten, Beschraenkt(laenge), &geschrieben, nullptr) != 0) {
      return {geschrieben, 0};
    }
    // Each of these says that the reader of a pipe has gone for good.
    const DWORD fehler = GetLastError();
    // GCOVR_EXCL_BR_START: wine's WriteFile never gives ERROR_BROKEN_PIPE
    const bool leserWeg = fehler == ERROR_NO_DATA || fehler == ERROR_BROKEN_PIPE ||
                          fehler == ERROR_PIPE_NOT_CONNECTED;
    // GCOVR_EXCL_BR_STOP
    return {0, leserWeg ? EPIPE : EIO};
  }
  // Windows' standard handles block; nothing ever asks to wait.
  void Warten(Richtung /*richtung*/) noexcept override {}  // GCOVR_EXCL_LINE: never asked

 private:
  // Takes all the bytes it names as written, the start of a character cut off at their end
  // included, which shows with the write that completes it.
  Ergebnis KonsoleSchreiben(HANDLE ausgabe, const char* daten, std::size_t laenge) noexcept {
    const std::size_t anzahl = std::min(laenge, einheitenProKonsolenaufruf - 1);
    std::size_t offen = ausgabeLeser.Lesen(reinterpret_cast<const unsigned char*>(daten), anzahl,
                                           ausgabeEinheiten.data());
    const wchar_t* naechste = ausgabeEinheiten.data();
    while (offen > 0) {
      DWORD geschrieben = 0;
      // GCOVR_EXCL_START: wine's console takes every write of a console handle, all of it
      if (WriteConsoleW(ausgabe, naechste, static_cast<DWORD>(offen), &geschrieben, nullptr) == 0 ||
          geschrieben == 0) {
        return {0, EIO};
      }
      // GCOVR_EXCL_STOP
      naechste += geschrieben;
      offen -= std::min<std::size_t>(geschrieben, offen);
    }
    return {anzahl, 0};
  }

  // Hands out no more than asked; the rest of a typed line waits for the next read.
  Ergebnis KonsoleLesen(HANDLE eingabe, char* ziel, std::size_t laenge) noexcept {
    while (vorratAnfang == vorratEnde) {
      if (eingabeBeendet) {
        return {0, 0};
      }
      DWORD gelesen = 0;
      // GCOVR_EXCL_START: wine's console fails no read of a console handle
      if (ReadConsoleW(eingabe, eingabeEinheiten.data(),
                       static_cast<DWORD>(eingabeEinheiten.size()), &gelesen, nullptr) == 0) {
        return {0, EIO};
      }
      // GCOVR_EXCL_STOP
      // Ctrl-Z ends input where it stands: what came before it on its line is the last line.
      const wchar_t* const anfang = eingabeEinheiten.data();
      const wchar_t* const ende = anfang + gelesen;
      const wchar_t* strgZStelle = std::find(anfang, ende, strgZ);
      eingabeBeendet = strgZStelle != ende;
      vorratAnfang = 0;
      vorratEnde =
          eingabeLeser.Lesen(anfang, static_cast<std::size_t>(strgZStelle - anfang), vorrat.data());
    }
    const std::size_t anzahl = std::min(laenge, vorratEnde - vorratAnfang);
    std::memcpy(ziel, vorrat.data() + vorratAnfang, anzahl);
    vorratAnfang += anzahl;
    return {anzahl, 0};
  }

  // Here rather than on the stack: a frame of 16 KiB makes MinGW-w64's g++ 12 fail with
  // -fstack-clash-protection, an internal compiler error.
  std::array<wchar_t, einheitenProKonsolenaufruf> ausgabeEinheiten{};
  Utf8Leser ausgabeLeser;
  std::array<wchar_t, einheitenProKonsolenlesen> eingabeEinheiten{};
  Utf16Leser eingabeLeser;
  std::array<char, 3 * einheitenProKonsolenlesen + 3> vorrat{};
  std::size_t vorratAnfang = 0;
  std::size_t vorratEnde = 0;
  bool eingabeBeendet = false;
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
