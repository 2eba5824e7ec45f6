// Unit tests of the page's text widths and of breaking a caption line into rows.
#include "betu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string osszerak(const std::vector<std::string>& sorok) {
    std::string s;
    for (const std::string& sor : sorok) {
        s += sor;
    }
    return s;
}

// By DejaVu Sans's advances at 12 px: narrow letters less, wide ones more, and a line of
// the caption a little over its true width in that face, 1074.4 px (by FreeType).
TEST(BetuTest, WidthsFollowTheCharactersAdvances) {
    EXPECT_DOUBLE_EQ(szovegSzelesseg(""), 0);
    EXPECT_LT(szovegSzelesseg("iiii"), szovegSzelesseg("mmmm") / 2);
    EXPECT_NEAR(szovegSzelesseg("0"), 1303 * 12.0 / 2048 * 1.05, 1e-9);
    EXPECT_GT(szovegSzelesseg("\xC3\x97"), szovegSzelesseg("x"));  // beyond ASCII: wide
    const std::string sor =
        "Pontok: meresi_pontok_a_mas\xE2\x80\xA6"
        "armadik_orajarol.txt (3 darab, a beolvasas "
        "megallt: 3. sor), korok: korok_a_tanari_peld\xE2\x80\xA6"
        "dik_fejezet_2026.txt (3 "
        "darab, a beolvasas megallt: 4. sor)";
    EXPECT_GE(szovegSzelesseg(sor), 1074.4);
    EXPECT_LT(szovegSzelesseg(sor), 1074.4 * 1.06);
}

TEST(BetuTest, ALineBreaksAtSpacesIntoRowsWithinTheWidth) {
    const std::string s =
        "Ezt es a szukseges sugarakat a rajz szamolja, lebegopontosan; a valasz "
        "a korok program sajat vizsgalata.";
    for (const double szel : {50.0, 120.0, 300.0, 2000.0}) {
        SCOPED_TRACE(szel);
        const std::vector<std::string> sorok = tordel(s, szel);
        EXPECT_EQ(osszerak(sorok), s);
        for (std::size_t i = 0; i < sorok.size(); ++i) {
            const std::string szavak = sorok[i].substr(0, sorok[i].find_last_not_of(' ') + 1);
            if (szavak.find(' ') != std::string::npos) {
                EXPECT_LE(szovegSzelesseg(szavak), szel) << sorok[i];
            }
            if (i + 1 < sorok.size()) {
                EXPECT_EQ(sorok[i].back(), ' ');
            }
        }
    }
    EXPECT_EQ(tordel(s, 2000).size(), 1U);
    EXPECT_EQ(tordel("egyetlenhosszuszo", 10), std::vector<std::string>{"egyetlenhosszuszo"});
    EXPECT_EQ(tordel("", 10), std::vector<std::string>{""});
}

}  // namespace
