// The helper in a real Windows console window, driven by konsolenfenster.py: what it shows of
// the texts it writes, read back from the console's own buffer, and the bytes of every line it
// reads, all written to a log as hex. With its standard streams on pipes it echoes each line.

#include <windows.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace {

namespace E = einUndAusgabe;

class Protokoll {
 public:
  explicit Protokoll(const char* pfad) : datei{std::fopen(pfad, "wb")} {}
  Protokoll(const Protokoll&) = delete;
  Protokoll& operator=(const Protokoll&) = delete;
  ~Protokoll() { static_cast<void>(std::fclose(datei)); }

  // Each line at once, so that the driver may wait for it.
  template <typename Einheit>
  void Zeile(std::string_view art, const std::basic_string<Einheit>& inhalt,
             std::string_view rest = "") {
    // A failed write shows as a missing line, which the driver reports.
    static_cast<void>(std::fprintf(datei, "%.*s ", static_cast<int>(art.size()), art.data()));
    for (const Einheit einheit : inhalt) {
      static_cast<void>(std::fprintf(
          datei, sizeof(Einheit) == 1 ? "%02x" : "%04x",
          static_cast<unsigned int>(static_cast<std::make_unsigned_t<Einheit>>(einheit))));
    }
    static_cast<void>(std::fprintf(datei, " %.*s\n", static_cast<int>(rest.size()), rest.data()));
    static_cast<void>(std::fflush(datei));
  }
  void Zeile(std::string_view text) { Zeile(text, std::string{}); }

 private:
  std::FILE* datei;
};

std::string AusHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string{hex.substr(i, 2)}, nullptr, 16));
  }
  return bytes;
}

const HANDLE ausgabe = GetStdHandle(STD_OUTPUT_HANDLE);

COORD Schreibmarke() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(ausgabe, &info);
  return info.dwCursorPosition;
}

// What the window shows of what `schreiben` writes on one line.
std::wstring Gezeigt(E::EinUndAusgabe& io, auto schreiben) {
  const COORD vorher = Schreibmarke();
  schreiben();
  const COORD nachher = Schreibmarke();
  std::wstring zeichen(static_cast<std::size_t>(nachher.X - vorher.X), L' ');
  DWORD gelesen = 0;
  ReadConsoleOutputCharacterW(ausgabe, zeichen.data(), static_cast<DWORD>(zeichen.size()), vorher,
                              &gelesen);
  zeichen.resize(gelesen);
  io.Ausgeben("\n");
  return zeichen;
}

// Code pages and modes of both sides, which the helper must leave as it found them.
std::string Zustand() {
  DWORD eingabemodus = 0;
  DWORD ausgabemodus = 0;
  GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &eingabemodus);
  GetConsoleMode(ausgabe, &ausgabemodus);
  return std::to_string(GetConsoleCP()) + " " + std::to_string(GetConsoleOutputCP()) + " " +
         std::to_string(eingabemodus) + " " + std::to_string(ausgabemodus);
}

// Lines into the console's input as a paste puts them there, one key per UTF-16 unit: far
// faster than typing, and through the same line editing.
void Einspeisen(const std::wstring& zeilen) {
  std::vector<INPUT_RECORD> tasten;
  for (const wchar_t einheit : zeilen) {
    INPUT_RECORD taste{};
    taste.EventType = KEY_EVENT;
    taste.Event.KeyEvent.bKeyDown = TRUE;
    taste.Event.KeyEvent.wRepeatCount = 1;
    taste.Event.KeyEvent.wVirtualKeyCode = einheit == L'\r' ? VK_RETURN : 0;
    taste.Event.KeyEvent.uChar.UnicodeChar = einheit;
    tasten.push_back(taste);
  }
  DWORD geschrieben = 0;
  WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), tasten.data(),
                     static_cast<DWORD>(tasten.size()), &geschrieben);
}

int Rohr() {
  E::EinUndAusgabe io = E::EinUndAusgabe::New();
  for (std::string zeile = io.LeseString(); !io.EingabeBeendet(); zeile = io.LeseString()) {
    io.Ausgeben(zeile + "\n");
  }
  return 0;
}

}  // namespace

// konsolenfenster LOG [TEXTS [lang]]: TEXTS holds a text to show on each line, in hex.
int main(int argc, char** argv) {
  if (argc < 2) {
    return Rohr();
  }
  Protokoll protokoll{argv[1]};
  const std::string vorher = Zustand();
  E::EinUndAusgabe io = E::EinUndAusgabe::New();
  if (argc > 2) {
    std::ifstream texte{argv[2]};
    for (std::string hex; std::getline(texte, hex);) {
      const std::string text = AusHex(hex);
      protokoll.Zeile("ganz", Gezeigt(io, [&] { io.Ausgeben(text); }));
      protokoll.Zeile("einzeln", Gezeigt(io, [&] {
                        for (const char zeichen : text) {
                          io.Ausgeben(std::string_view{&zeichen, 1});
                        }
                      }));
    }
    // One write of the layer below the helper, and the helper's write of all of it.
    const std::string lang(40000, 'm');
    const E::intern::Ergebnis stueck =
        E::intern::Standardstroeme().Schreiben(lang.data(), lang.size());
    protokoll.Zeile("stueck", std::string{}, std::to_string(stueck.anzahl));
    io.Ausgeben(lang + "\n");
  }
  if (argc > 3) {
    // At the edge of the longest line, 65,535 UTF-8 bytes before the line feed with the
    // carriage return of Return, and one byte past it; then a line of surrogate pairs long
    // enough to straddle two reads of the console, and one of surrogates without their other
    // half. Before them a line that the layer below the helper hands out in two pieces.
    const std::wstring euro(21844, L'\u20ac');
    std::wstring lachen = L"x";
    for (int i = 0; i < 3000; ++i) {
      lachen += L"\U0001F600";
    }
    const std::wstring halbe{0xD800, L'a', 0xDC00, 0xD800, 0xFFFD};
    Einspeisen(L"ab\r" + euro + L"xx\r" + euro + L"xxx\r" + lachen + L"\r" + halbe + L"\r");
    char erstes = 0;
    std::array<char, 8> rest{};
    const E::intern::Ergebnis eins = E::intern::Standardstroeme().Lesen(&erstes, 1);
    const E::intern::Ergebnis zwei = E::intern::Standardstroeme().Lesen(rest.data(), rest.size());
    protokoll.Zeile("stuecke", std::string{erstes} + std::string{rest.data(), zwei.anzahl},
                    std::to_string(eins.anzahl));
  }
  protokoll.Zeile("bereit");
  for (;;) {
    const std::string zeile = io.LeseString();
    const bool beendet = io.EingabeBeendet();
    protokoll.Zeile("zeile", zeile, beendet ? "beendet" : "");
    if (beendet) {
      break;
    }
    if (zeile.size() <= 40) {
      protokoll.Zeile("echo", Gezeigt(io, [&] { io.Ausgeben(zeile); }));
    }
  }
  protokoll.Zeile("zustand", std::string{}, vorher + " " + Zustand());
  protokoll.Zeile("fertig");
  return 0;
}
