// A small console program built on the helper alone, with every one of its operations.
#include <cstdint>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.hpp>

int main() {
  einUndAusgabe::EinUndAusgabe io = einUndAusgabe::EinUndAusgabe::New();
  io.Ausgeben("Wie heisst du? ");
  const std::string name = io.LeseString();
  io.Ausgeben("Wie alt bist du? ");
  const std::int64_t alter = io.LeseInteger();
  io.Ausgeben("Magst du Raetsel? ");
  const bool raetsel = io.LeseBoolean();
  io.Ausgeben("Wie gross bist du in Metern? ");
  const float groesse = io.LeseFloat();
  io.Ausgeben("Wie viel ist ein Drittel? ");
  const double drittel = io.LeseDouble();
  io.FormatiertAusgeben("Hallo %s, %lld Jahre, %s, %.2f m, ein Drittel ist %.6f.\n", name.c_str(),
                        static_cast<long long>(alter), raetsel ? "mit Raetseln" : "ohne Raetsel",
                        static_cast<double>(groesse), drittel);
  const std::int64_t wurf = io.Zufall(6, 1);
  io.FormatiertAusgeben("Gewuerfelt: %s\n",
                        wurf >= 1 && wurf <= 6 ? "eine Zahl von 1 bis 6" : "nichts");
  io.Schliessen();
  return 0;
}
