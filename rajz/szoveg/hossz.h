// A text's length in bytes, counted as a writer appends its pieces, the text itself not
// kept: a writer of a text to a std::string or to a Hossz gives the same count either way,
// so that what a text would take is known without making it.
#ifndef HOSSZ_H
#define HOSSZ_H

#include <cstddef>
#include <string_view>

class Hossz {
public:
    Hossz& operator+=(std::string_view darab) {
        bajt_ += darab.size();
        return *this;
    }
    std::size_t size() const { return bajt_; }

private:
    std::size_t bajt_ = 0;
};

#endif  // HOSSZ_H
