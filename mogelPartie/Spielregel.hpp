#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace spielregel {

// Exclusive bounds: every number strictly between them is still possible.
struct Tippgrenzen {
  std::int64_t unten;
  std::int64_t oben;
};

// 1 and 100 themselves already count as known to be wrong.
inline constexpr Tippgrenzen startgrenzen{1, 100};

enum class Antwort { getroffen, zuTiefBekannt, zuHochBekannt, zuTief, zuHoch };

struct Urteil {
  Antwort antwort;
  Tippgrenzen grenzen;  // after the guess
};

// Judges one guess; the first test that holds decides. A win needs the one number left,
// a guess on or beyond a bound moves nothing, and any other guess moves the nearer bound
// to itself, so that the larger part stays possible (on a tie the lower one).
[[nodiscard]] constexpr Urteil Beurteilen(Tippgrenzen grenzen, std::int64_t eingabe) noexcept {
  if (grenzen.oben - 2 == grenzen.unten && eingabe == grenzen.unten + 1) {
    return {Antwort::getroffen, grenzen};
  }
  if (eingabe <= grenzen.unten) {
    return {Antwort::zuTiefBekannt, grenzen};
  }
  if (eingabe >= grenzen.oben) {
    return {Antwort::zuHochBekannt, grenzen};
  }
  if (eingabe - grenzen.unten < grenzen.oben - eingabe) {
    return {Antwort::zuTief, {eingabe, grenzen.oben}};
  }
  return {Antwort::zuHoch, {grenzen.unten, eingabe}};
}

// What the game writes for each answer, in the order of Antwort; the win's text ends without a
// line feed because the closing notice begins with one.
inline constexpr std::array<std::string_view, 5> antworttexte{
    "Bravo, getroffen", "zu tief, sollte bekannt sein\n", "zu hoch, sollte bekannt sein\n",
    "zu tief\n", "zu hoch\n"};

[[nodiscard]] constexpr std::string_view Antworttext(Antwort antwort) noexcept {
  return antworttexte[static_cast<std::size_t>(antwort)];
}

}  // namespace spielregel
