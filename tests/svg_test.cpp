// Unit tests of the SVG writer: escaping of any bytes, nesting, and page numbers.
#include "svg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SvgTest, TextIsEscapedAndWhatXmlCannotHoldIsReplaced) {
    struct Eset {
        std::string be;
        std::string ki;
    };
    const std::string csere = "\xEF\xBF\xBD";
    const Eset esetek[] = {
        {"p.txt", "p.txt"},
        {"<a&b>\"c'", "&lt;a&amp;b&gt;&quot;c&apos;"},
        {"pont\xc3\xa9.txt", "pont\xc3\xa9.txt"},  // UTF-8 stays
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // four bytes
        {"a\xffz", "a" + csere + "z"},             // not UTF-8
        {"\xc3", csere},                           // cut short
        {"\xc0\xaf", csere + csere},               // overlong
        {"\xed\xa0\x80", csere + csere + csere},   // a surrogate
        {std::string("a\0b\x01\x1b", 5), "a" + csere + "b" + csere + csere},
        {"tab\there\nnew", "tab\there\nnew"},
        {"1 < 2 & x\x7f\xc3\xa9y > 0", "1 &lt; 2 &amp; x\x7f\xc3\xa9y &gt; 0"},  // runs between
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.be);
        EXPECT_EQ(SvgIro::xmlSzoveg(e.be), e.ki);
    }
}

TEST(SvgTest, ElementsNestAndCloseInOrder) {
    SvgIro svg(10, 20.5);
    svg.nyit("g", {{"id", "a<b"}});
    svg.szovegElem("title", {}, "1 & 2");
    svg.elem("circle", {{"cx", "1"}, {"r", "2"}});
    svg.meret(30, 40.25);  // the size set once the content is known
    EXPECT_EQ(svg.kesz(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"40.2\" "
              "viewBox=\"0 0 30 40.2\">\n"
              "<g id=\"a&lt;b\">\n<title>1 &amp; 2</title>\n<circle cx=\"1\" r=\"2\"/>\n"
              "</g>\n</svg>\n");
}

// A text of several rows on one line: no white space between the rows would show.
TEST(SvgTest, RowsOfATextAreItsPartsWithNothingBetween) {
    SvgIro svg(10, 10);
    svg.sorokElem("text", {{"x", "5"}, {"y", "7"}}, {"egy ", "ketto & ", "harom"},
                  {{"x", "5"}, {"dy", "18"}});
    EXPECT_EQ(svg.kesz(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
              "viewBox=\"0 0 10 10\">\n"
              "<text x=\"5\" y=\"7\"><tspan>egy </tspan><tspan x=\"5\" dy=\"18\">ketto &amp; "
              "</tspan><tspan x=\"5\" dy=\"18\">harom</tspan></text>\n</svg>\n");
}

TEST(SvgTest, PageNumbersHaveOneDecimalAtMost) {
    EXPECT_EQ(oldalSzam(419.2), "419.2");
    EXPECT_EQ(oldalSzam(20), "20");
    EXPECT_EQ(oldalSzam(101.64), "101.6");
    EXPECT_EQ(oldalSzam(-0.04), "0");
    EXPECT_EQ(oldalSzam(-3.25), "-3.2");
}

}  // namespace
