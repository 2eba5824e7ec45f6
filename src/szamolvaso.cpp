// The number reader: libstdc++'s rules of the standard extraction for which characters
// make a number and what value it has, written once, as a scan that can go on where the
// text ran out; applied to a buffer's text at once, or to the characters one by one.
#include "szamolvaso.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <ios>
#include <iterator>
#include <string>
#include <system_error>

#include "charconv.h"
#include "szamjegy.h"
#include "szamtartalek.h"
#include "tizhatvany.h"

namespace {

constexpr std::uint64_t pontosHatar = std::uint64_t{1} << 53;
// The most significant digits gathered: 19 of them always fit in 64 bits.
constexpr int jegyHatar = 19;
// Where intermediate results are wider than a double they would round twice.
constexpr bool egyszerKerekit = FLT_EVAL_METHOD == 0;

// One number as the standard extraction takes it from the text, and what its digits
// say of its value, gathered on the way: a sign, then digits with at most one decimal
// point, then, once a digit was seen, an 'e' or 'E' with an optional sign and whatever
// digits follow. When pontos ends true, the value is mantissza times 10^kitevo, both of
// them doubles (the mantissa below 2^53, the power at most 22), so that one
// multiplication or division rounds once, correctly; any other text is left to ertekel.
struct Szam {
    enum Resz : unsigned char { elojel, mantissza, kitevoJel, kitevo };
    Resz resz = elojel;
    bool negativ = false;
    bool jegy = false;
    bool pont = false;
    bool tul = false;  // more significant digits than gathered
    bool negativKitevo = false;
    int jegyek = 0;   // significant digits gathered
    int tizedes = 0;  // digits after the point
    int kitevoJegyek = 0;
    int e = 0;  // the exponent's first two digits
    std::uint64_t m = 0;

    // Where the number stops in [p, vege), going on from where the text before ran out;
    // vege when it may go on beyond.
    const char* tagol(const char* p, const char* vege);

    bool pontos() const {
        const int k = ertekKitevo();
        return egyszerKerekit && jegy && !tul && m < pontosHatar &&
               (resz < kitevoJel || (kitevoJegyek > 0 && kitevoJegyek <= 2)) && k >= -22 && k <= 22;
    }
    int ertekKitevo() const { return (negativKitevo ? -e : e) - tizedes; }

private:
    const char* jegyek_(const char* p, const char* vege, int utan);
};

// The digits from p on, in one pass: each goes into the mantissa while it fits, and
// counts after the point with utan 1.
const char* Szam::jegyek_(const char* p, const char* const vege, const int utan) {
    for (; p != vege && szamjegy(*p); ++p) {
        const unsigned d = static_cast<unsigned>(*p - '0');
        jegy = true;
        tizedes += utan;
        if (jegyek < jegyHatar) {
            m = m * 10 + d;
            jegyek += m != 0 ? 1 : 0;
        } else {
            tul = true;
        }
    }
    return p;
}

const char* Szam::tagol(const char* p, const char* const vege) {
    switch (resz) {
        case elojel:
            if (p == vege) {
                return vege;
            }
            if (*p == '+' || *p == '-') {
                negativ = *p == '-';
                ++p;
            }
            resz = mantissza;
            [[fallthrough]];
        case mantissza:
            if (!pont) {
                p = jegyek_(p, vege, 0);
                if (p == vege) {
                    return vege;
                }
                if (*p == '.') {
                    pont = true;
                    ++p;
                }
            }
            if (pont) {
                p = jegyek_(p, vege, 1);
                if (p == vege) {
                    return vege;
                }
            }
            // The sign of the exponent belongs to the number; any other character after
            // the 'e' is looked at again as the next one.
            if ((*p != 'e' && *p != 'E') || !jegy) {
                return p;
            }
            ++p;
            resz = kitevoJel;
            [[fallthrough]];
        case kitevoJel:
            if (p == vege) {
                return vege;
            }
            if (*p == '+' || *p == '-') {
                negativKitevo = *p == '-';
                ++p;
            }
            resz = kitevo;
            [[fallthrough]];
        case kitevo:
            for (; p != vege && szamjegy(*p); ++p, ++kitevoJegyek) {
                e = kitevoJegyek < 2 ? e * 10 + (*p - '0') : e;
            }
            return p;
    }
    return p;
}

// The value of the characters [eleje, vege) as the standard extraction converts them:
// the whole text must be a number; overflow gives the largest finite double of its sign,
// and both are failures; underflow keeps the tiny or zero result and is none.
bool ertekel(const char* eleje, const char* vege, double& ertek) {
#if KOROK_FROM_CHARS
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
#endif
    // Out of range, or no from_chars: strtod in the C locale, which the program never
    // changes, tells overflow from underflow and gives the stream's own value for each.
    return szamtartalek::ertekel(eleje, vege, ertek);
}

// The value of the number sz, whose text is [eleje, vege); false for a failure.
bool ertekAd(const Szam& sz, const char* eleje, const char* vege, double& ide) {
    if (!sz.pontos()) {
        return ertekel(eleje, vege, ide);
    }
    const double m = static_cast<double>(sz.m);
    const int k = sz.ertekKitevo();
    const double abszolut = k < 0 ? m / tizHatvanyai[-k] : m * tizHatvanyai[k];
    ide = sz.negativ ? -abszolut : abszolut;
    return true;
}

using Iterator = std::istreambuf_iterator<char>;

// The number at the iterator, taken character by character by the same scan, as a
// stream's extraction takes it; eofbit when the input ended.
Iterator betunkentOlvas(Iterator eleje, const Iterator vege, std::ios_base::iostate& allapot,
                        double& ide) {
    Szam sz;
    std::string szoveg;
    for (; eleje != vege; ++eleje) {
        const char c = *eleje;
        if (sz.tagol(&c, &c + 1) != &c + 1) {
            break;
        }
        szoveg.push_back(c);
    }
    if (eleje == vege) {
        allapot |= std::ios_base::eofbit;
    }
    if (!ertekAd(sz, szoveg.data(), szoveg.data() + szoveg.size(), ide)) {
        allapot |= std::ios_base::failbit;
    }
    return eleje;
}

}  // namespace

std::ios_base::iostate szamBeolvas(ForrasPuffer& puffer, double& ide) {
    puffer.szamKezdodik();
    Szam sz;
    const char* eleje = puffer.olvasoHely();
    const char* p = sz.tagol(eleje, puffer.pufferVege());
    std::ios_base::iostate allapot = std::ios_base::goodbit;
    // A number that runs to the end of the text held is scanned on where it ran out,
    // in the larger piece that the buffer reads with its start kept.
    while (p == puffer.pufferVege()) {
        const std::size_t olvasott = static_cast<std::size_t>(p - eleje);
        const bool tobb = puffer.tovabbOlvas();
        // The number's text moved to the buffer's front.
        eleje = puffer.olvasoHely();
        p = eleje + olvasott;
        if (!tobb) {
            allapot |= std::ios_base::eofbit;
            break;
        }
        p = sz.tagol(p, puffer.pufferVege());
    }
    if (!ertekAd(sz, eleje, p, ide)) {
        allapot |= std::ios_base::failbit;
        puffer.szamSikertelen();
    }
    puffer.lep(static_cast<std::size_t>(p - eleje));
    return allapot;
}

SzamOlvaso::iter_type SzamOlvaso::do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                                         std::ios_base::iostate& allapot, double& ide) const {
    // This facet's streams are istreams; one that reads through its buffer gets the
    // number from the buffer's text, and the iterator, never read, stands where the
    // buffer now does.
    if (puffer_ != nullptr && static_cast<const std::ios&>(io).rdbuf() == puffer_) {
        allapot |= szamBeolvas(*puffer_, ide);
        return eleje;
    }
    return betunkentOlvas(eleje, vege, allapot, ide);
}

const std::locale& olvasoLocale() {
    static const std::locale locale(std::locale::classic(), new SzamOlvaso);
    return locale;
}

std::locale olvasoLocale(ForrasPuffer& puffer) {
    return std::locale(std::locale::classic(), new SzamOlvaso(&puffer));
}
