// The number reader: the standard extraction's rules for which characters make a number
// and what value it has, applied to the buffered text.
#include "szamolvaso.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <streambuf>
#include <string>
#include <system_error>
#include <typeinfo>

#include "szamjegy.h"
#include "tizhatvany.h"

namespace {

// The get area of a stream buffer is protected; a pointer to member formed in a derived
// class reaches it on any buffer, without touching anything private.
class PufferNyito : public std::streambuf {
public:
    static const char* olvasoHely(std::streambuf& sb) { return (sb.*&PufferNyito::gptr)(); }
    static const char* pufferVege(std::streambuf& sb) { return (sb.*&PufferNyito::egptr)(); }
    static void lep(std::streambuf& sb, int n) { (sb.*&PufferNyito::gbump)(n); }
};

constexpr std::uint64_t pontosHatar = std::uint64_t{1} << 53;
// Where intermediate results are wider than a double they would round twice.
constexpr bool egyszerKerekit = FLT_EVAL_METHOD == 0;

// One number as the standard extraction takes it from the text.
struct Szam {
    const char* vege = nullptr;  // where it stops; nullptr when it would look past the text
    // When pontos, the value is mantissza times 10^kitevo, both of them doubles (the
    // mantissa below 2^53, the power at most 22), so that one multiplication or division
    // rounds once, correctly. Any other text is left to from_chars.
    std::uint64_t mantissza = 0;
    int kitevo = 0;
    bool negativ = false;
    bool pontos = true;
};

// Where the standard extraction stops on the text [p, vege): a sign, then digits with at
// most one decimal point, then, once a digit was seen, an 'e' or 'E' with an optional
// sign and whatever digits follow. The value's parts are gathered on the way. vege stays
// nullptr when the number may go on beyond the buffered text.
Szam szamOlvas(const char* p, const char* const vege) {
    Szam sz;
    if (p != vege && (*p == '+' || *p == '-')) {
        sz.negativ = *p == '-';
        ++p;
    }
    bool jegy = false;
    bool pont = false;
    for (; p != vege; ++p) {
        if (szamjegy(*p)) {
            jegy = true;
            sz.kitevo -= pont ? 1 : 0;
            if (sz.pontos) {
                sz.mantissza = sz.mantissza * 10 + static_cast<std::uint64_t>(*p - '0');
                sz.pontos = sz.mantissza < pontosHatar;
            }
        } else if (*p == '.' && !pont) {
            pont = true;
        } else {
            break;
        }
    }
    if (p == vege) {
        return Szam();
    }
    if ((*p == 'e' || *p == 'E') && jegy) {
        // The sign of the exponent belongs to the number; any other character after the
        // 'e' is looked at again as the next one.
        if (++p == vege) {
            return Szam();
        }
        const bool negativKitevo = *p == '-';
        p += (*p == '+' || *p == '-') ? 1 : 0;
        int e = 0;
        int jegyek = 0;
        for (; p != vege && szamjegy(*p); ++p, ++jegyek) {
            e = jegyek < 2 ? e * 10 + (*p - '0') : e;
        }
        if (p == vege) {
            return Szam();
        }
        sz.pontos = sz.pontos && jegyek > 0 && jegyek <= 2;
        sz.kitevo += negativKitevo ? -e : e;
    }
    sz.pontos = egyszerKerekit && sz.pontos && jegy && sz.kitevo >= -22 && sz.kitevo <= 22;
    sz.vege = p;
    return sz;
}

double pontosErtek(const Szam& sz) {
    const double m = static_cast<double>(sz.mantissza);
    const double abszolut =
        sz.kitevo < 0 ? m / tizHatvanyai[-sz.kitevo] : m * tizHatvanyai[sz.kitevo];
    return sz.negativ ? -abszolut : abszolut;
}

// The value of the characters [eleje, vege) as the standard extraction converts them:
// the whole text must be a number; overflow gives the largest finite double of its sign,
// and both are failures; underflow keeps the tiny or zero result and is none.
bool ertekel(const char* eleje, const char* vege, double& ertek) {
    const bool negativ = eleje != vege && *eleje == '-';
    const char* szam = (eleje != vege && (*eleje == '-' || *eleje == '+')) ? eleje + 1 : eleje;
    double abszolut = 0;
    const std::from_chars_result r = std::from_chars(szam, vege, abszolut);
    if (r.ptr != vege || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
        ertek = 0.0;
        return false;
    }
    if (r.ec == std::errc()) {
        ertek = negativ ? -abszolut : abszolut;
        return true;
    }
    // Out of range: strtod in the C locale, which the program never changes, tells
    // overflow from underflow and gives the stream's own value for each.
    const std::string szoveg(eleje, vege);
    ertek = std::strtod(szoveg.c_str(), nullptr);
    if (ertek == std::numeric_limits<double>::infinity()) {
        ertek = DBL_MAX;
        return false;
    }
    if (ertek == -std::numeric_limits<double>::infinity()) {
        ertek = -DBL_MAX;
        return false;
    }
    return true;
}

}  // namespace

SzamOlvaso::iter_type SzamOlvaso::do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                                         std::ios_base::iostate& allapot, double& ertek) const {
    // The standard extraction hands the stream itself over as io. For a std::ifstream its
    // ios_base is a base of a std::basic_ios<char>, which owns the buffer.
    if (typeid(io) == typeid(std::ifstream)) {
        std::streambuf* const sb = static_cast<std::basic_ios<char>&>(io).rdbuf();
        if (sb != nullptr) {
            const char* const hely = PufferNyito::olvasoHely(*sb);
            const Szam sz = szamOlvas(hely, PufferNyito::pufferVege(*sb));
            if (sz.vege != nullptr && sz.vege - hely <= INT_MAX) {
                if (sz.pontos) {
                    ertek = pontosErtek(sz);
                } else if (!ertekel(hely, sz.vege, ertek)) {
                    allapot = std::ios_base::failbit;
                }
                PufferNyito::lep(*sb, static_cast<int>(sz.vege - hely));
                // The iterator was never read, so it stands where the buffer now does.
                return eleje;
            }
        }
    }
    return std::num_get<char>::do_get(eleje, vege, io, allapot, ertek);
}

const std::locale& olvasoLocale() {
    static const std::locale locale(std::locale::classic(), new SzamOlvaso);
    return locale;
}
