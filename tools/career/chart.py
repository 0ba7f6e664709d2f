#!/usr/bin/env python3
"""Draws the table that `career` prints: career | tools/career/chart.py > docs/images/career.svg"""

import sys

LEFT, STEP, PANEL, GAP = 20, 9, 70, 34
# A title, the table's column, the value at the top of the panel, and a colour.
PANELS = [
    ("Seconds (orange: the boss's share)", "seconds", 150, "#3fa9ff"),
    ("Hull left, %", "hull", 100, "#3fe08a"),
    ("Ship level", "ship", 70, "#a56bff"),
]


def bars(rows, column, most, colour, floor):
    for row in rows:
        height = PANEL * int(row[column]) / most
        if height > 0:
            yield (f'<rect x="{LEFT + (int(row["level"]) - 1) * STEP}" y="{floor - height:.0f}" '
                   f'width="{STEP - 2}" height="{height:.0f}" fill="{colour}"/>')


def chart(rows):
    width, height = 2 * LEFT + len(rows) * STEP, len(PANELS) * (PANEL + GAP) + 28
    yield (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           'font-family="sans-serif" font-size="13" fill="#dfe8ff">')
    yield f'<rect width="{width}" height="{height}" fill="#0b1230"/>'
    for index, (title, column, most, colour) in enumerate(PANELS, 1):
        floor = index * (PANEL + GAP)
        yield f'<text x="{LEFT}" y="{floor - PANEL - 8}">{title}, 0 to {most}</text>'
        yield from bars(rows, column, most, colour, floor)
        if column == "seconds":
            yield from bars(rows, "boss", most, "#ff7433", floor)
    for level in range(10, len(rows) + 1, 10):
        yield f'<text x="{LEFT + level * STEP - 13}" y="{height - 10}">{level}</text>'
    yield "</svg>"


if __name__ == "__main__":
    heading, *lines = (line.split() for line in sys.stdin)
    print("\n".join(chart([dict(zip(heading, line)) for line in lines])))
