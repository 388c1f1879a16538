#!/usr/bin/env python3
"""Whether the lowest line of a picture's notice rows is a line the picture before did not hold.

Both arguments are plain PGM masks of the notice rows' ink. The notice rows scroll: a new line can push
the oldest out, so ink counted before and after can fall while a line was added. A line is told by its
ink per column, whatever row it stands in. Prints how far the lowest line after is from the nearest
line before (0: it is one of them; a line of other words is some hundreds off).
"""
import sys


def read_mask(path):
    with open(path) as f:
        words = [w for line in f if not line.startswith('#') for w in line.split()]
    if len(words) < 4 or words[0] != 'P2':
        sys.exit(f"{path}: not a plain PGM")
    width, height = int(words[1]), int(words[2])
    pixels = [int(v) > 0 for v in words[4:4 + width * height]]
    if len(pixels) != width * height:
        sys.exit(f"{path}: cut short")
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def line_profiles(rows):
    bands, band = [], []
    for row in rows + [[False]]:
        if any(row):
            band.append(row)
        elif band:
            bands.append(band)
            band = []
    # A few stray pixels are no line.
    return [[sum(col) for col in zip(*b)] for b in bands if sum(map(sum, b)) > 40]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: notice_lines.py BEFORE.pgm AFTER.pgm")
    before = line_profiles(read_mask(sys.argv[1]))
    after = line_profiles(read_mask(sys.argv[2]))
    if not after:
        print(0)
        return
    last = after[-1]
    print(min((sum(abs(a - b) for a, b in zip(last, old)) for old in before), default=sum(last)))


main()
