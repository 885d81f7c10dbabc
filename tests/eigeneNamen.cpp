// Must compile in C++17: a program may name its own types as the helper's inside does, and
// bring the helper's namespace in all the same.
#include <einUndAusgabe/EinUndAusgabe.hpp>

using namespace einUndAusgabe;

struct Ergebnis {
  int punkte;
};
enum class Richtung { links, rechts };
class Konsole {
 public:
  explicit Konsole(EinUndAusgabe& helfer) : io{helfer} {}
  Ergebnis Fragen(Richtung richtung) {
    io.Ausgeben(richtung == Richtung::links ? "links? " : "rechts? ");
    return {static_cast<int>(io.LeseInteger())};
  }

 private:
  EinUndAusgabe& io;
};

int main() {
  EinUndAusgabe io = EinUndAusgabe::New();
  Konsole konsole{io};
  return konsole.Fragen(Richtung::links).punkte == ZahlAusText("7") ? 0 : 1;
}
