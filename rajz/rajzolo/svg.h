// A small writer of SVG text: elements, attributes and character data, with every piece
// of text escaped for XML in one place. Nothing else in the picture program writes markup.
#ifndef SVG_H
#define SVG_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SvgIro {
public:
    using Jellemzok = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    // Starts the document with its root element of the given size in pixels.
    SvgIro(double szelesseg, double magassag);

    // Sets the root element's size anew: a picture whose size depends on what it holds
    // can be sized once that is written.
    void meret(double szelesseg, double magassag);

    // <nev a="v" ...> that a later zar() closes.
    void nyit(std::string_view nev, Jellemzok jellemzok = {});
    void zar();
    // <nev a="v" .../>
    void elem(std::string_view nev, Jellemzok jellemzok);
    // <nev a="v" ...>text</nev>
    void szovegElem(std::string_view nev, Jellemzok jellemzok, std::string_view szoveg);
    // <nev a="v" ...><tspan>row</tspan><tspan b="w" ...>row</tspan>...</nev> on one line: a
    // text of several rows, `tovabbi` the attributes of each row after the first, with no
    // white space between them, so that the rows put together are the text.
    void sorokElem(std::string_view nev, Jellemzok jellemzok, const std::vector<std::string>& sorok,
                   Jellemzok tovabbi);

    // Closes whatever is open and hands over the whole document.
    std::string kesz();

    // Text as XML character data or attribute value: the five special characters become
    // references, and what XML cannot hold (control characters, bytes that are not
    // UTF-8) becomes U+FFFD, so a file name of any bytes gives a well-formed picture.
    static std::string xmlSzoveg(std::string_view szoveg);

private:
    void kezdet(std::string_view nev, Jellemzok jellemzok);

    std::string fej_;  // the XML declaration and the root element's start tag
    std::string szoveg_;
    std::vector<std::string> nyitott_;
};

// A page coordinate or length with one decimal, the trailing ".0" dropped.
std::string oldalSzam(double v);

#endif  // SVG_H
