// Must not compile: the format asks for an int and gets a text.
#include <einUndAusgabe/EinUndAusgabe.hpp>

void Falsch(einUndAusgabe::EinUndAusgabe& io) { io.FormatiertAusgeben("%d. Versuch", "sieben"); }
