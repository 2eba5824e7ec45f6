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

namespace {

// The get area of a stream buffer is protected; a pointer to member formed in a derived
// class reaches it on any buffer, without touching anything private.
class PufferNyito : public std::streambuf {
public:
    static const char* olvasoHely(std::streambuf& sb) { return (sb.*&PufferNyito::gptr)(); }
    static const char* pufferVege(std::streambuf& sb) { return (sb.*&PufferNyito::egptr)(); }
    static void lep(std::streambuf& sb, int n) { (sb.*&PufferNyito::gbump)(n); }
};

bool szamjegy(char c) {
    return c >= '0' && c <= '9';
}

// Where the standard extraction stops on the text [eleje, vege): a sign, then digits with
// at most one decimal point, then, once a digit was seen, an 'e' or 'E' with an optional
// sign and whatever digits follow. nullptr when it would look at vege, that is, when the
// number may go on beyond the buffered text.
const char* szamVege(const char* p, const char* vege) {
    if (p == vege) {
        return nullptr;
    }
    if (*p == '+' || *p == '-') {
        ++p;
    }
    bool mantissza = false;
    bool pont = false;
    bool kitevo = false;
    while (p != vege) {
        const char c = *p;
        if (szamjegy(c)) {
            mantissza = true;
        } else if (c == '.' && !pont && !kitevo) {
            pont = true;
        } else if ((c == 'e' || c == 'E') && !kitevo && mantissza) {
            kitevo = true;
            // The sign of the exponent belongs to the number; any other character is
            // looked at again as the next one.
            if (++p == vege) {
                return nullptr;
            }
            if (*p != '+' && *p != '-') {
                continue;
            }
        } else {
            return p;
        }
        ++p;
    }
    return nullptr;
}

// Exact powers of ten: every one of them up to 1e22 is a double.
constexpr double tizHatvanyai[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of an unsigned decimal number when it is m times 10^k with m < 2^53 and
// |k| <= 22: both are doubles, so one multiplication or division rounds once, correctly.
// False for any other text, which from_chars then decides.
bool pontosErtek(const char* p, const char* vege, double& ertek) {
#if FLT_EVAL_METHOD != 0
    return false;  // wider intermediate results would round twice
#endif
    constexpr std::uint64_t hatar = std::uint64_t{1} << 53;
    std::uint64_t m = 0;
    int kitevo = 0;
    bool jegy = false;
    for (; p != vege && szamjegy(*p); ++p, jegy = true) {
        m = m * 10 + static_cast<std::uint64_t>(*p - '0');
        if (m >= hatar) {
            return false;
        }
    }
    if (p != vege && *p == '.') {
        for (++p; p != vege && szamjegy(*p); ++p, jegy = true) {
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');
            --kitevo;
            if (m >= hatar) {
                return false;
            }
        }
    }
    if (!jegy) {
        return false;
    }
    if (p != vege) {  // the exponent: 'e' or 'E', a sign, at most two digits
        ++p;
        const bool negativ = p != vege && *p == '-';
        p += (p != vege && (*p == '-' || *p == '+')) ? 1 : 0;
        int e = 0;
        int jegyek = 0;
        for (; p != vege && szamjegy(*p) && jegyek < 3; ++p, ++jegyek) {
            e = e * 10 + (*p - '0');
        }
        if (p != vege || jegyek == 0 || jegyek == 3) {
            return false;
        }
        kitevo += negativ ? -e : e;
    }
    if (kitevo < -22 || kitevo > 22) {
        return false;
    }
    const double mantissza = static_cast<double>(m);
    ertek = kitevo < 0 ? mantissza / tizHatvanyai[-kitevo] : mantissza * tizHatvanyai[kitevo];
    return true;
}

// The value of the characters [eleje, vege) as the standard extraction converts them:
// the whole text must be a number; overflow gives the largest finite double of its sign,
// and both are failures; underflow keeps the tiny or zero result and is none.
bool ertekel(const char* eleje, const char* vege, double& ertek) {
    const bool negativ = eleje != vege && *eleje == '-';
    const char* szam = (eleje != vege && (*eleje == '-' || *eleje == '+')) ? eleje + 1 : eleje;
    double abszolut = 0;
    if (pontosErtek(szam, vege, abszolut)) {
        ertek = negativ ? -abszolut : abszolut;
        return true;
    }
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
            const char* const szoveg = szamVege(hely, PufferNyito::pufferVege(*sb));
            if (szoveg != nullptr && szoveg - hely <= INT_MAX) {
                if (!ertekel(hely, szoveg, ertek)) {
                    allapot = std::ios_base::failbit;
                }
                PufferNyito::lep(*sb, static_cast<int>(szoveg - hely));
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
