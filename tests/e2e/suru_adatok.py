#!/usr/bin/env python3
"""Generated data for pictures at scale, the same on every run (fixed seeds).

Clustered points: five Gaussian clusters of spreads 1 to 25 and a sixth on the edge of
the circle that holds every point, so that its outline runs across the densest cells;
uniform points in a square; circles of radius 1 to 50 spread like the points. Used by
the browser test and to make the large sample picture (docs/suru_pelda.svg):

  suru_adatok.py FOLDER   writes suru_p.txt and suru_k.txt there, the sample's data
"""

import os
import random
import sys

# Centre x, centre y, spread, share of the points.
CLUSTERS = [(-60, -40, 1, 0.10), (-30, 50, 4, 0.25), (40, 30, 10, 0.25), (60, -50, 2.5, 0.15),
            (0, 0, 25, 0.15), (0, -98.5, 3, 0.10)]
RADIUS = 100  # of the circle, centred at the origin, that holds every point


def clustered(count, seed):
    """Points of the clusters within RADIUS of the origin, as (x, y) pairs."""
    generator = random.Random(seed)
    weights = [c[3] for c in CLUSTERS]
    points = []
    while len(points) < count:
        for cx, cy, spread, _ in generator.choices(CLUSTERS, weights=weights,
                                                   k=count - len(points)):
            x, y = generator.gauss(cx, spread), generator.gauss(cy, spread)
            # The text's own rounding, so that the test of distance is the file's.
            x, y = round(x, 4), round(y, 4)
            if x * x + y * y <= (RADIUS - 0.01) ** 2:
                points.append((x, y))
    return points


def uniform(count, seed, half=100):
    generator = random.Random(seed)
    return [(generator.uniform(-half, half), generator.uniform(-half, half)) for _ in range(count)]


def circles(count, seed, points):
    """Circles centred at points of the set, of radius 1 to 50 (each misses the farthest
    points of the set), as (x, y, r)."""
    generator = random.Random(seed)
    return [(*generator.choice(points), generator.uniform(1, 50)) for _ in range(count)]


def write(folder, points_name, points, circles_name, circles_list):
    with open(os.path.join(folder, points_name), "w") as f:
        f.writelines("%.4f %.4f\n" % p for p in points)
    with open(os.path.join(folder, circles_name), "w") as f:
        f.writelines("%.4f %.4f %.4f\n" % c for c in circles_list)


def sample(folder):
    """The large sample: 200,000 clustered points, 2,999 circles that fail and last the
    circle that holds them all."""
    points = clustered(200000, 16)
    write(folder, "suru_p.txt", points, "suru_k.txt",
          circles(2999, 17, points) + [(0.0, 0.0, float(RADIUS))])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: suru_adatok.py FOLDER")
    sample(sys.argv[1])
