// Unit tests of the console program's output buffer: it stands in for std::cout's buffer
// only while it lives, passes every byte on, and keeps the first write error.
#include "kimenet.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "seged.h"

namespace {

// A target that takes nothing: each write fails with the next of the given causes.
class HibasCel : public std::streambuf {
public:
    explicit HibasCel(std::vector<int> okok) : okok_(std::move(okok)) {}

    int irasok() const { return irasok_; }

protected:
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = okok_[static_cast<std::size_t>(irasok_++) % okok_.size()];
        return 0;
    }
    int_type overflow(int_type) override {
        xsputn(nullptr, 1);
        return traits_type::eof();
    }

private:
    std::vector<int> okok_;
    int irasok_ = 0;
};

TEST(KimenetTest, StandsInForCoutsBufferWhileItLives) {
    std::streambuf* const eredeti = std::cout.rdbuf();
    {
        Kimenet kimenet;
        EXPECT_EQ(std::cout.rdbuf(), &kimenet);
    }
    EXPECT_EQ(std::cout.rdbuf(), eredeti);
}

TEST(KimenetTest, GathersTextUntilAFlushAndPassesEveryByteOn) {
    KimenetElfogo elfogo;
    std::string hosszu;
    for (int i = 0; i < 5000; ++i) {
        hosszu += std::to_string(i) + ' ';  // several times the buffer's size
    }
    Kimenet kimenet;
    std::cout << "elso sor\n";
    EXPECT_EQ(elfogo.szoveg(), "");
    std::cout << std::flush;
    EXPECT_EQ(elfogo.szoveg(), "elso sor\n");
    std::cout << hosszu << "vege";
    EXPECT_EQ(kimenet.kiurit(), std::nullopt);
    EXPECT_EQ(elfogo.szoveg(), "elso sor\n" + hosszu + "vege");
}

TEST(KimenetTest, DestructorHandsOnWhatIsLeft) {
    KimenetElfogo elfogo;
    {
        Kimenet kimenet;
        std::cout << "maradek";
    }
    EXPECT_EQ(elfogo.szoveg(), "maradek");
}

TEST(KimenetTest, ReportsTheFirstFailedWriteWithItsCause) {
    HibasCel cel({ENOSPC, EBADF});
    std::streambuf* const eredeti = std::cout.rdbuf(&cel);
    {
        Kimenet kimenet;
        // A failed flush sets the stream's bad bit; cleared, the next write fails again.
        std::cout << "egy" << std::flush;
        std::cout.clear();
        std::cout << "ketto" << std::flush;
        const std::optional<std::string> hiba = kimenet.kiurit();
        EXPECT_GE(cel.irasok(), 2);
        EXPECT_EQ(hiba, std::string(std::strerror(ENOSPC)));
        std::cout.clear();
    }
    std::cout.rdbuf(eredeti);
}

TEST(KimenetTest, AFailureWithoutACauseIsStillReported) {
    HibasCel cel({0});
    std::streambuf* const eredeti = std::cout.rdbuf(&cel);
    {
        Kimenet kimenet;
        std::cout << "egy";
        EXPECT_EQ(kimenet.kiurit(), std::string("ismeretlen hiba"));
        std::cout.clear();
    }
    std::cout.rdbuf(eredeti);
}

}  // namespace
