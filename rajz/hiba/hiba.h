// One error of the picture program, and one result: a value, or the error that kept it
// from being made. The error is an std::error_code (the system's errno, or a library's own
// category, whose message says what it means) with the words that say what failed.
#ifndef HIBA_H
#define HIBA_H

#include <string>
#include <system_error>
#include <utility>
#include <variant>

struct Hiba {
    std::error_code kod;
    std::string mi;  // what failed, as a message shows it beside the code's own words
};

template <class T>
class Eredmeny {
public:
    Eredmeny(T ertek) : tartalom_(std::move(ertek)) {}
    Eredmeny(Hiba hiba) : tartalom_(std::move(hiba)) {}

    explicit operator bool() const { return std::holds_alternative<T>(tartalom_); }
    const T& operator*() const& { return std::get<T>(tartalom_); }
    T&& operator*() && { return std::get<T>(std::move(tartalom_)); }
    const T* operator->() const { return &std::get<T>(tartalom_); }
    const Hiba& hiba() const { return std::get<Hiba>(tartalom_); }

private:
    std::variant<T, Hiba> tartalom_;
};

#endif  // HIBA_H
