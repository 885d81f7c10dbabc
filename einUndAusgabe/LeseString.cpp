// Apart from the other operations, so that a program that never reads a line as text links no
// std::string, no operator new and no exceptions.
#include <einUndAusgabe/EinUndAusgabe.hpp>

#include "Konsole.hpp"

namespace einUndAusgabe {

std::string EinUndAusgabe::LeseString() noexcept {
  return konsole->ZeileLesen([](intern::Zeile zeile) noexcept {
    try {
      return std::string{zeile.text};
    } catch (...) {
      // No memory for the copy, the one thing that can fail here: the line is taken all
      // the same, as an over-long one is.
      return std::string{};
    }
  });
}

}  // namespace einUndAusgabe
