// Writes, reads and draws from initialisers and destructors of static objects, before and
// after main, where no order of initialisation or destruction may break the helper.
#include <cstdint>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.hpp>

namespace {

using einUndAusgabe::EinUndAusgabe;

// Written to the output so that every value can be compared byte for byte.
void Melden(const char* wann) {
  EinUndAusgabe io = EinUndAusgabe::New();
  const std::string zeile = io.LeseString();
  const std::int64_t zahl = io.LeseInteger();
  const bool wahr = io.LeseBoolean();
  const double kommazahl = io.LeseDouble();
  io.FormatiertAusgeben("%s: %s %lld %d %.2f %lld\n", wann, zeile.c_str(),
                        static_cast<long long>(zahl), wahr ? 1 : 0, kommazahl,
                        static_cast<long long>(EinUndAusgabe::Zufall(0, 999999999)));
}

struct AmEnde {
  AmEnde() = default;
  AmEnde(const AmEnde&) = delete;
  AmEnde& operator=(const AmEnde&) = delete;
  ~AmEnde() {
    Melden("danach");
    EinUndAusgabe::New().Schliessen();
  }
};

// Constant-initialised, so destroyed after everything that main and the initialisers made.
AmEnde amEnde;

const int vorher = [] {
  EinUndAusgabe::ZufallStarten(12345);
  EinUndAusgabe::New().Ausgeben("Hallo\n");
  Melden("vorher");
  return 0;
}();

}  // namespace

int main() {
  // Made after the helper's first use, so destroyed before amEnde.
  static const struct Zwischendurch {
    Zwischendurch(const Zwischendurch&) = delete;
    Zwischendurch& operator=(const Zwischendurch&) = delete;
    Zwischendurch() { Melden("in main"); }
    ~Zwischendurch() { Melden("nach main"); }
  } zwischendurch;
  static_cast<void>(vorher);
  return 0;
}
