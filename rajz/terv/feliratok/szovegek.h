// The picture's own words: the texts of its hovers, its numbers, its key and the notes of
// its caption, which the plan decides once and the layers write as they are. Numbers are
// written as the console program writes them, or in the shortest form that reads back
// where the picture's own figure must not be rounded.
#ifndef SZOVEGEK_H
#define SZOVEGEK_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "befoglalo.h"
#include "feltoltsorok.h"
#include "olvasasvege.h"
#include "suruseg.h"
#include "tervadat.h"

// A point as the console program lists it: "(1,2)".
std::string pontSzoveg(const Pont& p);

// Circle i's line of the console program's listing.
std::string korSzoveg(const Kor& k, std::size_t i);

// A dot's hover below the first point's listing: what tells the point apart, the points
// the dot stands for, each distinct one with its copies, or beyond legtobbKulonbozo their
// count and ranges; empty when the listing says it all.
std::string pontHoverSor(const std::vector<Pont>& pontok, const PontJel& j);

// Its length, counted by the same writer without composing it.
std::size_t pontHoverSorHossz(const std::vector<Pont>& pontok, const PontJel& j);

// A dot's whole hover: the first point's listing, and pontHoverSor below it where that
// is not empty; and its length, counted so.
std::string pontHover(const std::vector<Pont>& pontok, const PontJel& j);
std::size_t pontHoverHossz(const std::vector<Pont>& pontok, const PontJel& j);

// A heavy dot's count as written beside it: "×200000".
std::string darabSzoveg(std::size_t darab);

// Circle i's line of the listing, with the exact forms below it where they say more.
std::string korSor(const Kor& k, std::size_t i);

// The smallest number at six significant digits, as the console program writes numbers,
// whose value as its reader reads it is at least r.
std::string hatJegyFelfele(double r);

// The radius circle i (of radius `korSugar`) would need around its own centre, given as
// the smallest double that holds every point: the smallest figure at six digits that
// reads back at least as large, so that it holds too; where those six digits would write
// the circle's own radius, the needed radius's own digits.
std::string szuksegesSzoveg(std::size_t kor, double sugar, double korSugar);

// The smallest circle that holds every point, in the shortest forms that read back.
std::string legkisebbSzoveg(const BefoglaloKor& legkisebb);

// The smallest circle's hover: that, marked as the picture's figure.
std::string legkisebbHover(const BefoglaloKor& legkisebb);

// A circle's number as it is written: "2.".
std::string szamCimke(std::size_t kor);

// The numbers of `darab` circles drawn as one, the first and the later ones listed:
// "1., 2., 3."; beyond four, the first three and how many more ("1., 2., 3. +997"), so
// that a label stays a label.
std::string szamCimke(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab);

// An outline's or a circle dot's hover: the listing's line of each circle it lists (`kor`
// and the `tobbi`), with its second line where that says more and the radius a failing
// one would need, and how many more circles it stands for.
std::string korHover(const KorJel& k, const std::vector<Kor>& korok,
                     const SzuksegesSugarak& szuksegesek);

// The hover of a failing circle's number: the radius that it and the later ones of its
// outline would need.
std::string szuksegesHover(std::size_t kor, const std::vector<std::size_t>& tobbi,
                           const SzuksegesSugarak& szuksegesek, const std::vector<Kor>& korok);

// The hover of a line to a first point outside, or of a ring there: the circles that
// fail at the point, and the point.
std::string kivulHover(std::size_t kor, const std::vector<std::size_t>& tobbi, std::size_t darab,
                       const Pont& p);

// Appends a rectangle of the plane, "x: x0 .. x1, y: y0 .. y1", each bound in the shortest
// form that reads back.
void teglalapIr(std::string& s, double x0, double x1, double y0, double y1);

// A density class's count range for the key: "1", "2-3", "140000-1000000".
std::string tartomanySzoveg(const SurusegOsztaly& o);

// A coarse cell's hover text: "1234 pont a 18 x 20 keppontos cellaban: x: 10 .. 20, y: -5
// .. 5", numbers as the console program writes them; the cell's size on the page, as the
// key names the density's own cells, so that their counts are not read as one scale.
std::string durvaCellaSzoveg(std::uint64_t darab, double szel, double mag, double x0, double x1,
                             double y0, double y1);

// The key's sentence for a kind of mark of t; for the density, what its ranges count.
std::string jelmagyarazatSzoveg(const Terv& t, Jelfajta fajta);

// The caption's note after a file's count, such as ", a beolvasas megallt: 3. sor";
// empty when only white space was left.
std::string megallasMegjegyzes(const OlvasasVege& vege);

#endif  // SZOVEGEK_H
