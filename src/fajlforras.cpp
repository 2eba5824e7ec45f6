// The loaders' source on std::FILE, and the one buffer that every reader reads through.
#include "fajlforras.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ios>
#include <system_error>
#include <utility>

FajlForras::FajlForras(const std::string& nev) : fajl_(std::fopen(nev.c_str(), "r")) {}

FajlForras::~FajlForras() {
    if (fajl_ != nullptr) {
        std::fclose(fajl_);
    }
}

std::size_t FajlForras::olvas(char* ide, std::size_t n) {
    errno = 0;
    const std::size_t kapott = std::fread(ide, 1, n, fajl_);
    if (std::ferror(fajl_)) {
        olvasasHiba(errno);
    }
    return kapott;
}

void olvasasHiba(int ok) {
    throw std::ios_base::failure("read",
                                 std::error_code(ok != 0 ? ok : EIO, std::generic_category()));
}

namespace {

// The most of a word's bytes that the buffer keeps once they left it: enough for any word
// shown, and a bound on a word that never ends.
constexpr std::size_t szoMultHatar = 4096;

}  // namespace

ForrasPuffer::ForrasPuffer(std::unique_ptr<Forras> forras, std::size_t darab)
    : forras_(std::move(forras)),
      puffer_(new char[std::max<std::size_t>(darab, 1)]),
      meret_(std::max<std::size_t>(darab, 1)) {
    setg(puffer_.get(), puffer_.get(), puffer_.get());
}

bool ForrasPuffer::tolt(const char* megtart) {
    if (koveti_) {
        jelHelye();
        sorokSzamol(megtart);
        szoMegorzes(megtart);
        if (megtart > eback()) {
            elozo_ = megtart[-1];
        }
    }
    const std::size_t marad = static_cast<std::size_t>(egptr() - megtart);
    alap_ += static_cast<std::size_t>(megtart - eback());
    if (marad > meret_ / 2) {
        // A number fills most of the buffer: twice the room, so that reading it on from
        // its start each time costs no more than reading it once more.
        std::unique_ptr<char[]> nagyobb(new char[2 * meret_]);
        std::memcpy(nagyobb.get(), megtart, marad);
        puffer_ = std::move(nagyobb);
        meret_ *= 2;
    } else if (marad > 0) {
        std::memmove(puffer_.get(), megtart, marad);
    }
    char* const eleje = puffer_.get();
    setg(eleje, eleje, eleje + marad);
    const std::size_t kapott = forras_->olvas(eleje + marad, meret_ - marad);
    setg(eleje, eleje, eleje + marad + kapott);
    return kapott > 0;
}

ForrasPuffer::int_type ForrasPuffer::underflow() {
    if (gptr() < egptr() || tolt(egptr())) {
        return traits_type::to_int_type(*gptr());
    }
    return traits_type::eof();
}

bool ForrasPuffer::tovabbOlvas() {
    return tolt(gptr());
}

bool ForrasPuffer::feherAtlep() {
    for (;;) {
        const char* p = gptr();
        const char* const vege = egptr();
        while (p != vege && feherBajt(*p)) {
            ++p;
        }
        lep(static_cast<std::size_t>(p - gptr()));
        if (p != vege) {
            return true;
        }
        if (!tolt(vege)) {
            return false;
        }
    }
}

std::size_t ForrasPuffer::hely() const {
    return alap_ + static_cast<std::size_t>(gptr() - eback());
}

namespace {

// The line feeds of [p, vege), thirty-two bytes at a time: a byte of a word x is zero
// exactly where ~(((x & 0x7F...) + 0x7F...) | x | 0x7F...) has its high bit; those bits,
// moved to each byte's low end, are added for four words, and multiplying by 0x0101...
// sums the bytes in the top one. A search per line would cost more than the line's
// numbers where lines are short.
std::size_t sorvegek(const char* p, const char* const vege) {
    constexpr std::uint64_t het = 0x7F7F7F7F7F7F7F7FU;
    constexpr std::uint64_t sorvegBajtok = 0x0A0A0A0A0A0A0A0AU;
    constexpr std::uint64_t egyek = 0x0101010101010101U;
    constexpr std::size_t szo = sizeof(std::uint64_t);
    std::size_t n = 0;
    for (; static_cast<std::size_t>(vege - p) >= 4 * szo; p += 4 * szo) {
        std::uint64_t bajtonkent = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t x = 0;
            std::memcpy(&x, p + k * szo, szo);
            x ^= sorvegBajtok;
            bajtonkent += ~(((x & het) + het) | x | het) >> 7;
        }
        n += static_cast<std::size_t>((bajtonkent * egyek) >> 56);
    }
    for (; p != vege; ++p) {
        n += *p == '\n' ? 1 : 0;
    }
    return n;
}

}  // namespace

// Counts the lines of the buffer from where counting stopped up to vege.
void ForrasPuffer::sorokSzamol(const char* vege) {
    const char* const p = eback() + (szamolt_ - alap_);
    if (p < vege) {
        if (const std::size_t n = sorvegek(p, vege); n > 0) {
            sor_ += n;
            const char* utolso = vege - 1;
            while (*utolso != '\n') {
                --utolso;
            }
            sorEleje_ = alap_ + static_cast<std::size_t>(utolso + 1 - eback());
        }
    }
    szamolt_ = alap_ + static_cast<std::size_t>(vege - eback());
}

// The last number's word's bytes before vege go before the buffer is read over.
void ForrasPuffer::szoMegorzes(const char* vege) {
    if (!volt_ || !gyujt_ || vege <= eback()) {
        return;
    }
    const std::size_t tol = szoEleje_ > alap_ ? szoEleje_ - alap_ : 0;
    const std::size_t meret = static_cast<std::size_t>(vege - eback());
    if (tol < meret && szoMult_.size() < szoMultHatar) {
        szoMult_.append(eback() + tol, std::min(meret - tol, szoMultHatar - szoMult_.size()));
    }
}

void ForrasPuffer::jelol() {
    if (sikertelen_) {
        return;
    }
    const char elotte = gptr() > eback() ? gptr()[-1] : elozo_;
    jel_ = hely();
    // A number right after another one, as the 5 of 2,5 is not, continues its word.
    if (!volt_ || feherBajt(elotte)) {
        szoEleje_ = jel_;
        szoMult_.clear();
    }
    volt_ = true;
    jelHelyen_ = false;
}

// The last number's line and column, counted once it is wanted: before the text before it
// leaves the buffer, or at the stop. Counting at every number would cost the reader a
// search of its text per number.
void ForrasPuffer::jelHelye() {
    if (!volt_ || jelHelyen_) {
        return;
    }
    sorokSzamol(eback() + (jel_ - alap_));
    jelSor_ = sor_;
    jelOszlop_ = jel_ - sorEleje_ + 1;
    jelHelyen_ = true;
}

OlvasasVege ForrasPuffer::megallas() {
    OlvasasVege m;
    if (!koveti_ || !sikertelen_) {
        return m;
    }
    jelHelye();
    const std::size_t hossz = OlvasasVege::olvasasVegeHossz;
    // The word from its start: what left the buffer, what is in it, and what follows
    // up to white space, which is read on without keeping it a second time.
    std::string szo = szoMult_;
    const std::size_t tol = szoEleje_ > alap_ ? szoEleje_ - alap_ : 0;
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
    m.maradt = true;
    m.sor = jelSor_;
    m.oszlop = jelOszlop_;
    m.beolvasott = szo.substr(0, std::min(elotte, hossz));
    m.szoveg = szo.substr(elotte, hossz);
    m.csonka = szo.size() > elotte + hossz;
    return m;
}
