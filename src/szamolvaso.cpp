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
// The most digits gathered: 19 of them always fit in 64 bits.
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
    bool pont = false;
    bool negativKitevo = false;
    std::int64_t jegyek = 0;   // digits seen, leading zeros too
    std::int64_t tizedes = 0;  // digits after the point
    int kitevoJegyek = 0;
    int e = 0;  // the exponent's first two digits
    std::uint64_t m = 0;

    // Where the number stops in [p, vege), going on from where the text before ran out;
    // vege when it may go on beyond. Compiled into each caller, where a fresh number's
    // state folds away and the state stays in registers.
    [[gnu::always_inline]] inline const char* tagol(const char* p, const char* vege);

    bool pontos() const {
        const std::int64_t k = ertekKitevo();
        return egyszerKerekit && jegyek > 0 && jegyek <= jegyHatar && m < pontosHatar &&
               (resz < kitevoJel || (kitevoJegyek > 0 && kitevoJegyek <= 2)) && k >= -22 && k <= 22;
    }
    std::int64_t ertekKitevo() const { return (negativKitevo ? -e : e) - tizedes; }

private:
    [[gnu::always_inline]] inline const char* jegyek_(const char* p, const char* vege,
                                                      std::int64_t utan);
};

// The digits from p on, in one pass, each into the mantissa; once more digits than fit in
// it were seen (leading zeros counted too), the mantissa is no longer the value's. They count after
// the point with utan 1. The loop works on a copy, which the text's characters cannot alias, so
// that it stays in a register.
[[gnu::always_inline]] inline const char* Szam::jegyek_(const char* p, const char* const vege,
                                                        const std::int64_t utan) {
    const char* const eleje = p;
    std::uint64_t mm = m;
    for (; p != vege; ++p) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (d > 9) {
            break;
        }
        mm = mm * 10 + d;
    }
    const std::int64_t n = p - eleje;
    m = mm;
    tizedes += utan * n;
    jegyek += n;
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
            if ((*p != 'e' && *p != 'E') || jegyek == 0) {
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
[[gnu::always_inline]] inline bool ertekAd(const Szam& sz, const char* eleje, const char* vege,
                                           double& ide) {
    if (!sz.pontos()) {
        return ertekel(eleje, vege, ide);
    }
    const double m = static_cast<double>(sz.m);
    const std::int64_t k = sz.ertekKitevo();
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

// szamBeolvas, compiled into the facet too: a call of its own, with its registers saved
// and restored, would cost the stream's reader a tenth of its time.
[[gnu::always_inline]] inline std::ios_base::iostate pufferbolOlvas(ForrasPuffer& puffer,
                                                                    double& ide) {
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

}  // namespace

std::ios_base::iostate szamBeolvas(ForrasPuffer& puffer, double& ide) {
    return pufferbolOlvas(puffer, ide);
}

SzamOlvaso::iter_type SzamOlvaso::do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                                         std::ios_base::iostate& allapot, double& ide) const {
    // This facet's streams are istreams; one that reads through its buffer gets the
    // number from the buffer's text, and the iterator, never read, stands where the
    // buffer now does.
    if (puffer_ != nullptr && static_cast<const std::ios&>(io).rdbuf() == puffer_) {
        allapot |= pufferbolOlvas(*puffer_, ide);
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
