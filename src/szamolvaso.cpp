// The number reader: libstdc++'s rules of the standard extraction for which characters
// make a number and what value it has, applied to a buffer's text at once, or to the
// characters one by one.
#include "szamolvaso.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <streambuf>
#include <string>
#include <system_error>

#include "charconv.h"
#include "szamjegy.h"
#include "szamtartalek.h"
#include "tizhatvany.h"

namespace {

constexpr std::uint64_t pontosHatar = std::uint64_t{1} << 53;
// Where intermediate results are wider than a double they would round twice.
constexpr bool egyszerKerekit = FLT_EVAL_METHOD == 0;

// One number as the standard extraction takes it from the text.
struct Szam {
    const char* vege = nullptr;  // where it stops; nullptr when it would look past the text
    // When pontos, the value is mantissza times 10^kitevo, both of them doubles (the
    // mantissa below 2^53, the power at most 22), so that one multiplication or division
    // rounds once, correctly. Any other text is left to ertekel.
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

// The slot in every stream's storage for facets that names the SzamPuffer it reads
// through, or nothing.
int pufferHely() {
    static const int hely = std::ios_base::xalloc();
    return hely;
}

using Iterator = std::istreambuf_iterator<char>;

// The number at the iterator, taken character by character by the rules of szamOlvas, as
// a stream's extraction takes it; eofbit when the input ended.
Iterator betunkentOlvas(Iterator eleje, const Iterator vege, std::ios_base::iostate& allapot,
                        double& ertek) {
    std::string szoveg;
    const auto vesz = [&] {
        szoveg.push_back(*eleje);
        ++eleje;
    };
    if (eleje != vege && (*eleje == '+' || *eleje == '-')) {
        vesz();
    }
    bool jegy = false;
    bool pont = false;
    for (; eleje != vege; vesz()) {
        if (szamjegy(*eleje)) {
            jegy = true;
        } else if (*eleje == '.' && !pont) {
            pont = true;
        } else {
            break;
        }
    }
    if (eleje != vege && (*eleje == 'e' || *eleje == 'E') && jegy) {
        vesz();
        if (eleje != vege && (*eleje == '+' || *eleje == '-')) {
            vesz();
        }
        while (eleje != vege && szamjegy(*eleje)) {
            vesz();
        }
    }
    if (eleje == vege) {
        allapot |= std::ios_base::eofbit;
    }
    if (!ertekel(szoveg.data(), szoveg.data() + szoveg.size(), ertek)) {
        allapot |= std::ios_base::failbit;
    }
    return eleje;
}

// The number at the buffer's read position, from its text at once when it ends there.
Iterator pufferbolOlvas(Iterator eleje, const Iterator vege, std::ios_base::iostate& allapot,
                        double& ertek, SzamPuffer& puffer) {
    const char* const hely = puffer.olvasoHely();
    const Szam sz = szamOlvas(hely, puffer.pufferVege());
    if (sz.vege == nullptr) {
        return betunkentOlvas(eleje, vege, allapot, ertek);
    }
    if (sz.pontos) {
        ertek = pontosErtek(sz);
    } else if (!ertekel(hely, sz.vege, ertek)) {
        allapot |= std::ios_base::failbit;
    }
    puffer.lep(static_cast<std::size_t>(sz.vege - hely));
    // The iterator was never read, so it stands where the buffer now does.
    return eleje;
}

}  // namespace

SzamOlvaso::iter_type SzamOlvaso::do_get(iter_type eleje, iter_type vege, std::ios_base& io,
                                         std::ios_base::iostate& allapot, double& ertek) const {
    SzamPuffer* const puffer = static_cast<SzamPuffer*>(io.pword(pufferHely()));
    if (puffer == nullptr) {
        return betunkentOlvas(eleje, vege, allapot, ertek);
    }
    puffer->szamKezdodik();
    const iter_type tovabb = pufferbolOlvas(eleje, vege, allapot, ertek, *puffer);
    if ((allapot & std::ios_base::failbit) != 0) {
        puffer->szamSikertelen();
    }
    return tovabb;
}

const std::locale& olvasoLocale() {
    static const std::locale locale(std::locale::classic(), new SzamOlvaso);
    return locale;
}

namespace {

// The most of a word's bytes that HelyKoveto keeps once they left its buffer: enough for
// any word shown, and a bound on a word that never ends.
constexpr std::size_t szoMultHatar = 4096;

// White space as the extraction skips it in the classic locale.
bool feherBajt(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

SzamPuffer::SzamPuffer(std::streambuf& forras, std::size_t darab)
    : forras_(forras), puffer_(std::max<std::size_t>(darab, 1)) {
    setg(puffer_.data(), puffer_.data(), puffer_.data());
}

SzamPuffer::int_type SzamPuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    elhagyas();
    alap_ += static_cast<std::size_t>(egptr() - eback());
    const std::streamsize n =
        forras_.sgetn(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
    const std::size_t kapott = n > 0 ? static_cast<std::size_t>(n) : 0;
    setg(puffer_.data(), puffer_.data(), puffer_.data() + kapott);
    return kapott > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

SzamPufferrel::SzamPufferrel(std::istream& folyam, SzamPuffer& puffer)
    : folyam_(folyam), forras_(folyam.rdbuf()) {
    folyam_.rdbuf(&puffer);
    folyam_.pword(pufferHely()) = &puffer;
}

SzamPufferrel::~SzamPufferrel() {
    folyam_.pword(pufferHely()) = nullptr;
    folyam_.rdbuf(forras_);
}

HelyKoveto::HelyKoveto(std::streambuf& forras, std::size_t darab) : SzamPuffer(forras, darab) {}

std::size_t HelyKoveto::hely() const {
    return alap() + static_cast<std::size_t>(gptr() - eback());
}

// Counts the lines of the buffer from where counting stopped up to vege.
void HelyKoveto::sorokSzamol(const char* vege) {
    for (const char* p = eback() + (szamolt_ - alap()); p < vege; ++p) {
        if (*p == '\n') {
            ++sor_;
            sorEleje_ = alap() + static_cast<std::size_t>(p - eback()) + 1;
        }
    }
    szamolt_ = alap() + static_cast<std::size_t>(vege - eback());
}

void HelyKoveto::szamKezdodik() {
    if (sikertelen_) {
        return;
    }
    sorokSzamol(gptr());
    const char elotte = gptr() > eback() ? gptr()[-1] : elozo_;
    jel_ = hely();
    // A number right after another one, as the 5 of 2,5 is not, continues its word.
    if (!volt_ || feherBajt(elotte)) {
        szoEleje_ = jel_;
        szoMult_.clear();
    }
    volt_ = true;
    jelSor_ = sor_;
    jelOszlop_ = jel_ - sorEleje_ + 1;
}

void HelyKoveto::elhagyas() {
    sorokSzamol(egptr());
    if (volt_ && gyujt_ && egptr() > eback()) {
        // The word's bytes in this piece go before the buffer is read over.
        const std::size_t tol = szoEleje_ > alap() ? szoEleje_ - alap() : 0;
        const std::size_t meret = static_cast<std::size_t>(egptr() - eback());
        if (tol < meret && szoMult_.size() < szoMultHatar) {
            szoMult_.append(eback() + tol, std::min(meret - tol, szoMultHatar - szoMult_.size()));
        }
    }
    if (egptr() > eback()) {
        elozo_ = egptr()[-1];
    }
}

MegallasiHely HelyKoveto::megallas(std::size_t hossz) {
    MegallasiHely m;
    if (!sikertelen_) {
        return m;
    }
    // The word from its start: what left the buffer, what is in it, and what follows
    // up to white space, which is read on without keeping it a second time.
    std::string szo = szoMult_;
    const std::size_t tol = szoEleje_ > alap() ? szoEleje_ - alap() : 0;
    const char* const innen = eback() + tol;
    if (innen < gptr()) {
        szo.append(innen, static_cast<std::size_t>(gptr() - innen));
    }
    gyujt_ = false;
    const std::size_t kell = jel_ - szoEleje_ + hossz + 1;
    for (int_type c = sgetc();
         c != traits_type::eof() && !feherBajt(traits_type::to_char_type(c)) && szo.size() < kell;
         c = snextc()) {
        szo.push_back(traits_type::to_char_type(c));
    }
    const std::size_t elotte = std::min(jel_ - szoEleje_, szo.size());
    m.van = true;
    m.sor = jelSor_;
    m.oszlop = jelOszlop_;
    m.beolvasott = szo.substr(0, std::min(elotte, hossz));
    m.szoveg = szo.substr(elotte, hossz);
    m.csonka = szo.size() > elotte + hossz;
    return m;
}
