// The unit tests' check of the bare error values that the program throws, with a
// message that says what happened instead.
#ifndef DOBJA_H
#define DOBJA_H

#include <gtest/gtest.h>

#include <exception>

// Succeeds when the operation throws exactly the bare error value vart. Otherwise it
// says whether the operation threw nothing, another value of that type, a standard
// exception or something else.
template <class Hiba, class Muvelet>
::testing::AssertionResult dobja(Hiba vart, Muvelet muvelet) {
    try {
        muvelet();
    } catch (Hiba hiba) {
        if (hiba == vart) {
            return ::testing::AssertionSuccess() << "threw " << ::testing::PrintToString(hiba);
        }
        return ::testing::AssertionFailure() << "threw " << ::testing::PrintToString(hiba)
                                             << " instead of " << ::testing::PrintToString(vart);
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "threw a standard exception: " << e.what();
    } catch (...) {
        return ::testing::AssertionFailure() << "threw something of another type";
    }
    return ::testing::AssertionFailure()
           << "threw nothing, expected " << ::testing::PrintToString(vart);
}

#endif  // DOBJA_H
