// The console program's output buffer.
#include "kimenet.h"

#include <cerrno>
#include <cstring>
#include <iostream>

Kimenet::Kimenet() : cel_(std::cout.rdbuf()) {
    setp(puffer_, puffer_ + sizeof puffer_);
    std::cout.rdbuf(this);
}

Kimenet::~Kimenet() {
    atad();
    std::cout.rdbuf(cel_);
}

std::optional<std::string> Kimenet::kiurit() {
    std::cout.flush();
    if (!hibas_) {
        return std::nullopt;
    }
    return hibaSzam_ != 0 ? std::strerror(hibaSzam_) : "ismeretlen hiba";
}

Kimenet::int_type Kimenet::overflow(int_type c) {
    if (!atad()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int Kimenet::sync() {
    if (!atad()) {
        return -1;
    }
    errno = 0;
    if (cel_->pubsync() != 0) {
        return hibaJegyez();
    }
    return 0;
}

// Hands what is gathered to the target buffer; false, with the cause kept, when it does
// not take all of it.
bool Kimenet::atad() {
    const std::streamsize hossz = pptr() - pbase();
    errno = 0;
    if (hossz > 0 && cel_->sputn(pbase(), hossz) != hossz) {
        hibaJegyez();
        return false;
    }
    setp(puffer_, puffer_ + sizeof puffer_);
    return true;
}

int Kimenet::hibaJegyez() {
    if (!hibas_) {
        hibas_ = true;
        hibaSzam_ = errno;
    }
    return -1;
}
