// A small console program built on the helper alone, with every one of its operations.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.hpp>

int main(int argc, char** argv) {
  einUndAusgabe::EinUndAusgabe io = einUndAusgabe::EinUndAusgabe::New();
  io.Ausgeben("Wie heisst du? ");
  const std::string name = io.LeseString();
  if (io.EingabeBeendet()) {  // no line at all, not even an empty one
    io.Ausgeben("\n");
    return 1;
  }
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
  if (argc > 1) {  // a seed given: the same throw on every run
    einUndAusgabe::EinUndAusgabe::ZufallStarten(std::strtoull(argv[1], nullptr, 10));
  }
  const std::int64_t wurf = io.Zufall(6, 1);
  io.FormatiertAusgeben("Gewuerfelt: %s\n",
                        wurf >= 1 && wurf <= 6 ? "eine Zahl von 1 bis 6" : "nichts");
  io.Schliessen();
  return 0;
}
