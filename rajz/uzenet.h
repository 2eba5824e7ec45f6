// What the picture program says, in one place: its help, its usage errors, the reports of
// an input that cannot be read or an output that cannot be written, and the warning of a
// reading that stopped early, on standard error with the program's name; with the rule
// that shows a name so that no byte of it acts on the terminal nor reorders what the user
// reads.
#ifndef UZENET_H
#define UZENET_H

#include <string>
#include <string_view>
#include <system_error>

#include "hiba.h"
#include "lathato.h"
#include "olvasasvege.h"

// The exit statuses, as the help text names them. An input that cannot be read or holds
// a bad radius, or a picture that cannot be written, is a failure.
constexpr int sikerKod = 0;
constexpr int sikertelenKod = 1;
constexpr int hasznalatiHibaKod = 2;

// The name that starts every message line, and that --version gives.
extern const char* const programNev;

// --help's text, on standard output.
void sugoKiir();

// Why the command line makes no sense, each given to hasznalatiHiba: an option that needs
// a name and has none, a long option given a value it does not take, an unknown option
// (as the user wrote it), an empty output name, a count of files other than two; a view
// option without its value, a view that is not four finite numbers XMIN,YMIN,XMAX,YMAX,
// and one without width or height (each as the user wrote it).
std::string nevKellUtana(const std::string& kapcsolo);
std::string nezetKellUtana(const std::string& kapcsolo);
std::string rosszNezet(const std::string& nezet);
std::string uresNezet(const std::string& nezet);
std::string nemVarErteket(const std::string& kapcsolo);
std::string ismeretlenKapcsolo(const std::string& kapcsolo);
extern const char* const uresKimenetiNev;
extern const char* const ketFajlKell;

// The usage error with its reason and the usage line; gives hasznalatiHibaKod.
int hasznalatiHiba(const std::string& ok);

// A line of the program's on standard error.
void hibaKiir(const std::string& uzenet);

// The console program's message for a file that cannot be opened or read, and the
// system's reason why (none when it gave none).
void bemenetiHiba(const std::string& fajl, const std::error_code& ok);

// The warning, without the program's name and the line break, for a stop that left text
// behind: the file, the line and column where reading stopped, the first bytes of the text
// found there with control bytes escaped, what of the same word was read as numbers, and
// a hint for a decimal comma or a byte-order mark, as in
//   p.txt:3:5: figyelmeztetes: itt megallt a beolvasas, a fajl tobbi resze kimaradt: ",5"
//   (a "2" meg beolvasva); a tizedesjel pont, nem vesszo
// (one line).
std::string megallasUzenet(const std::string& fajl, const OlvasasVege& vege);

// A file whose reading stopped before its end gets that warning as one line.
void megallasJelzes(const std::string& fajl, const OlvasasVege& vege);

// The output named on the command line could not be written ("-" is standard output):
// the error's own words, and the writer's where it gives them (hiba.mi); gives
// sikertelenKod.
int kimenetHiba(const std::string& nev, const Hiba& hiba);

// A picture that could not be made: the error's own words and what failed; gives
// sikertelenKod.
int kepHiba(const Hiba& hiba);

// What the writing of the output named on the command line waits for, or why it writes in
// place, as the writer says it.
void celJelzes(const std::string& nev, const std::string& mit);

// An input that is the output named on the command line is refused before it is read.
void ugyanazAFajl(const std::string& kimenet, const std::string& bemenet);

#endif  // UZENET_H
