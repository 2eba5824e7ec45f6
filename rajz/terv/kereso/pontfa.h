// The points as a tree of boxes, for each circle's first point outside in file order: the
// answer the plain search gives, found without testing the points of a box that lies
// wholly inside the circle or wholly outside it.
#ifndef PONTFA_H
#define PONTFA_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Kor.h"
#include "Pont.h"
#include "kereses.h"

class PontFa {
public:
    // Points in a leaf, tested one by one: few enough that a leaf on a circle's outline
    // costs little, many enough that the boxes take a few bytes a point.
    static constexpr std::size_t levelMeret = 32;
    // Positions between the boxes of the points before them, which confirm a guess with
    // at most this many points tested one by one, at 2 bytes a point.
    static constexpr std::size_t elotagLepes = 16;

    // Builds the tree of the points; the list must outlive it, since the circles the tree
    // cannot decide by boxes (a radius below 2^-510, not a number, or a centre that is not
    // finite) are searched over the list itself.
    explicit PontFa(const std::vector<Pont>& pontok);

    // The position of the first point outside k, or the number of points when every point
    // lies in it: always what elsoKulsoPont(k, pontok) gives. sejtes is a position that
    // may be the answer, as the previous circle's often is: tried first, it only saves
    // time when it is, and changes no answer.
    std::size_t elsoKulsoPont(const Kor& k, std::size_t sejtes = SIZE_MAX) const;

    // The memory the tree holds beside the list.
    std::size_t bajtok() const;

private:
    // A box of points; one that holds none has xMin above xMax.
    struct Doboz {
        double xMin;
        double xMax;
        double yMin;
        double yMax;
    };
    // A point in the tree, with its position in the list.
    struct Elem {
        Pont p;
        std::size_t hely;
    };
    // The exact bounding box of a node's points and the smallest position among them.
    struct Csucs {
        Doboz d;
        std::size_t elsoHely;
    };
    class Kereso;

    void epit(std::size_t csucs, std::size_t eleje, std::size_t vege);
    bool sejtesIgaz(const Kereso& k, std::size_t sejtes, std::size_t& elso) const;
    void bejar(const Kereso& k, std::size_t csucs, std::size_t eleje, std::size_t vege,
               std::size_t& elso) const;

    const std::vector<Pont>* pontok_;
    // The finite points, each leaf's in file order; the nodes in the order of a heap (the
    // children of node i are 2i+1 and 2i+2), each covering half of its parent's points.
    std::vector<Elem> elemek_;
    std::vector<Csucs> csucsok_;
    // The box of the finite points before each multiple of elotagLepes positions, so that
    // a guess is confirmed by one box and fewer than elotagLepes points.
    std::vector<Doboz> elotagok_;
    // The positions of the points with a coordinate that is infinite or not a number, kept
    // out of the boxes and tested directly, in file order.
    std::vector<std::size_t> kulonallok_;
};

// The search's answer as valaszKeres gives it. The circles are searched plainly until the
// tests spent reach about the cost of building the tree, so that a search the plain loop
// ends soon builds none; the rest go through the tree.
Valasz valaszKeresFaval(const std::vector<Kor>& korok, const std::vector<Pont>& pontok);

#endif  // PONTFA_H
