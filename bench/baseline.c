/* The floor for measuring the game: the same texts, the same rules and the same system calls
 * (one write per text, whole blocks read into a 64 KiB buffer), with nothing else around them.
 * Not shipped; it exists so that the game can be measured beside it. */

#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

/* Also the limit for a line: its line feed must come within this many bytes, so its text holds at
   most 65535. */
#define GRENZE 65536

/* The extra 4096 bytes leave room for a read even behind a started line of 65535 bytes. */
static char puffer[GRENZE + 4096];
static size_t anfang, ende;
static int quelle_leer;

static void schreiben(const char* text, size_t laenge) {
  while (laenge > 0) {
    ssize_t n = write(1, text, laenge);
    if (n > 0) {
      text += n;
      laenge -= (size_t)n;
    } else if (n < 0 && errno != EINTR) {
      return;
    }
  }
}

static void ausgeben(const char* text) { schreiben(text, strlen(text)); }

static size_t nachfuellen(void) {
  for (;;) {
    ssize_t n = read(0, puffer + ende, sizeof puffer - ende);
    if (n >= 0) return (size_t)n;
    if (errno != EINTR) return 0;
  }
}

/* The next line in *zeile, without its line end; 0 once input has ended. */
static int zeile_lesen(const char** zeile, size_t* laenge) {
  for (;;) {
    size_t fenster = ende - anfang < GRENZE ? ende : anfang + GRENZE;
    char* lf = memchr(puffer + anfang, '\n', fenster - anfang);
    if (lf == NULL &&
        fenster - anfang == GRENZE) { /* over-long: skip it, it gives the empty line */
      /* The window holds no line feed, so the search goes on behind it, then from the front after
         each refill. */
      for (size_t ab = anfang + GRENZE;; ab = 0) {
        lf = memchr(puffer + ab, '\n', ende - ab);
        if (lf != NULL) {
          anfang = (size_t)(lf - puffer) + 1;
          break;
        }
        anfang = ende = 0;
        ende = nachfuellen();
        if (ende == 0) {
          quelle_leer = 1;
          break;
        }
      }
      *zeile = puffer;
      *laenge = 0;
      return 1;
    }
    /* At the end of input, bytes left without a line feed still make a line. */
    if (lf != NULL || (quelle_leer && anfang < ende)) {
      size_t n = lf != NULL ? (size_t)(lf - (puffer + anfang)) : ende - anfang;
      *zeile = puffer + anfang;
      *laenge = n > 0 && puffer[anfang + n - 1] == '\r' ? n - 1 : n;
      anfang += lf != NULL ? n + 1 : n;
      return 1;
    }
    if (quelle_leer) return 0;
    /* Makes room behind the started line, but overwrites the line handed out before: callers must
       be done with *zeile by the next call. */
    memmove(puffer, puffer + anfang, ende - anfang);
    ende -= anfang;
    anfang = 0;
    size_t neu = nachfuellen();
    quelle_leer = neu == 0;
    ende += neu;
  }
}

static int64_t zahl(const char* text, size_t laenge) {
  int negativ = laenge > 0 && text[0] == '-';
  if (laenge > 0 && (text[0] == '-' || text[0] == '+')) text++, laenge--;
  if (laenge == 0) return -1;
  int64_t betrag = 0;
  for (size_t i = 0; i < laenge; i++) {
    if (text[i] < '0' || text[i] > '9') return -1;
    betrag = betrag * 10 + (text[i] - '0');
    /* Tested after each digit, so betrag cannot overflow however long the text is; 2147483648
       itself passes, for the negative case. */
    if (betrag > 2147483648) return -1;
  }
  if (negativ) return -betrag;
  return betrag < 2147483648 ? betrag : -1;
}

int main(void) {
  int64_t unten = 1, oben = 100;
  const char* zeile;
  size_t laenge;
  for (int64_t anzahl = 1;; anzahl++) {
    char aufforderung[48];
    char *p = aufforderung + 24, *ziffern = p;
    /* The digits are filled in backwards up to the text, so that both go out in one write. */
    for (int64_t n = anzahl; n > 0; n /= 10) *--ziffern = (char)('0' + n % 10);
    memcpy(p, ". Versuch: Zahl raten: ", 23);
    schreiben(ziffern, (size_t)(p + 23 - ziffern));
    if (!zeile_lesen(&zeile, &laenge)) {
      ausgeben("\n");
      return 1;
    }
    int64_t eingabe = zahl(zeile, laenge);
    /* The bounds are excluded themselves, so this is the last number left: 50 between 49 and 51. */
    if (oben - 2 == unten && eingabe == unten + 1) break;
    /* A line that is no number lands here as -1, because unten never falls below 1. */
    if (eingabe <= unten) {
      ausgeben("zu tief, sollte bekannt sein\n");
    } else if (eingabe >= oben) {
      ausgeben("zu hoch, sollte bekannt sein\n");
    } else if (eingabe - unten < oben - eingabe) {
      /* The answer keeps the larger side: 50 between 1 and 100 leaves the 49 numbers from 51 to
         99, not the 48 below. */
      unten = eingabe;
      ausgeben("zu tief\n");
    } else {
      oben = eingabe;
      ausgeben("zu hoch\n");
    }
  }
  ausgeben("Bravo, getroffen");
  ausgeben("\nDamit sich dieses Fenster nicht sofort schliesst");
  ausgeben("\nmuss anders als bei Ihrem Java-Programm die ");
  ausgeben("\n<Return>-Taste zum Beenden und Schliessen des Fensters");
  ausgeben("\ngedrueckt werden.\n");
  zeile_lesen(&zeile, &laenge);
  return 0;
}
