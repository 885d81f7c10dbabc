// The helper on the process's real standard output at the edges of what a system gives: fields
// wider than a thread's stack, a text of a mebibyte, no memory left. grenzfaelle.py names the
// case and checks what comes out. Exit status 77 is a case this system cannot set up.

#include <cstddef>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

#if !defined(_WIN32)
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#endif

namespace {

namespace E = einUndAusgabe;

constexpr int uebersprungen = 77;

int Breit() {
  E::EinUndAusgabe io = E::EinUndAusgabe::New();
  io.FormatiertAusgeben("%*d\n", 2100000, 1);
  io.FormatiertAusgeben("%.*d\n", 2100000, 1);
  io.FormatiertAusgeben("%*d|\n", -2100000, 7);
  io.FormatiertAusgeben("%3000000x\n", 255U);
  // Arguments of every size before the wide field, which the helper must step over.
  io.FormatiertAusgeben("%hhd %lld %Lg %s %c %zu %.*f %*u\n", static_cast<signed char>(1),
                        1LL << 40, 2.5L, "s", 'c', std::size_t{9}, 2, 0.5, 2100000, 3U);
  io.Ausgeben("weiter\n");
  return 0;
}

// One call of the layer under the helper: how much one write took.
int Megabyte() {
  const std::string text(std::size_t{1} << 20, 'm');
  const E::intern::Ergebnis ergebnis =
      E::intern::Standardstroeme().Schreiben(text.data(), text.size());
  return ergebnis.fehler == 0 && ergebnis.anzahl == text.size() ? 0 : 1;
}

int OhneSpeicher() {
  // The sanitizers' runtimes map more memory than any limit of the address space leaves them.
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return uebersprungen;
#else
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  return uebersprungen;
#endif
#endif
  // A number that reads as 1 where there is room for a copy of it.
  std::string eins(std::size_t{32} << 20, '0');
  eins.replace(0, 2, "1,");
  // What is mapped now and 16 MiB more, so that the results below cannot be had.
  rlim_t seiten = 0;
  std::ifstream{"/proc/self/statm"} >> seiten;
  const rlim_t grenze = seiten * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{16} << 20);
  const rlimit begrenzt{grenze, grenze};
  if (seiten == 0 || setrlimit(RLIMIT_AS, &begrenzt) != 0) {
    return uebersprungen;
  }
  // An emulator may ignore the limit; then the case cannot be tried.
  char* volatile probe = static_cast<char*>(std::malloc(std::size_t{128} << 20));
  const bool unbegrenzt = probe != nullptr;
  std::free(probe);
  if (unbegrenzt) {
    return uebersprungen;
  }
  E::EinUndAusgabe io = E::EinUndAusgabe::New();
  io.FormatiertAusgeben("%*s\n", 40000000, "y");
  io.FormatiertAusgeben("%g %g\n", E::DoubleAusText(eins),
                        static_cast<double>(E::FloatAusText(eins)));
  io.Ausgeben("weiter\n");
  return 0;
#endif
}

// Prompts written by C's stdio and by iostream, which a pipe holds in their buffers, must be out
// before the helper waits for the answer.
int Aufforderung() {
  E::EinUndAusgabe io = E::EinUndAusgabe::New();
  static_cast<void>(std::printf("Name: "));
  std::cout << "und Alter: ";
  const std::string antwort = io.LeseString();
  io.Ausgeben("[" + antwort + "]\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view fall = argc > 1 ? argv[1] : "";
  if (fall == "breit") {
    return Breit();
  }
  if (fall == "megabyte") {
    return Megabyte();
  }
  if (fall == "ohneSpeicher") {
    return OhneSpeicher();
  }
  if (fall == "aufforderung") {
    return Aufforderung();
  }
  return 2;
}
