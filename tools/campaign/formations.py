"""The shapes that waves are made of.

`a + b` flies two formations in one wave, `a @ 3` holds one back for three seconds, and `mirror(a)`
and `both(a)` turn a left-handed one round. The field is 18 tall and at least 7.7 wide, with the
origin in its middle.
"""

import math
from dataclasses import dataclass, replace

from units import Unit, lance

ABOVE = 12.5  # Far enough out that the shots of units waiting their turn never arrive.
BESIDE = 9
REACH = 3.5  # How far from the middle a unit may stay on the narrowest screen.
STAGGER = 0.18  # Between neighbours, so that a rank arrives and fires as a ripple.

HOVER, SWAY, LUNGE = "Loop3", "Loop4", "Loop10"
CIRCLE, DRIFT, PROWL = "Loop1", "Loop18", "Loop19"

_TWINS = [(f"Path{n}", f"Path{n + 1}") for n in range(1, 20, 2)]
_TWINS += [(f"Loop{n}", f"Loop{n + 1}") for n in (1, 4, 6, 8, 12, 14, 16)]
_MIRRORED = dict(_TWINS) | {right: left for left, right in _TWINS}


@dataclass(frozen=True)
class Group:
    unit: Unit
    x: float
    y: float
    path: str
    type: str = "Path"
    loop: str = "None"
    speed: float = 0  # 0 is the path's own.
    loop_speed: float = 0
    amount: int = 1
    timing: float = 0
    delay: float = 0


class Wave(tuple):
    """Groups that are spawned together."""

    def __add__(self, other):
        return Wave((*self, *other))

    def __matmul__(self, seconds):
        return Wave(replace(group, delay=group.delay + seconds) for group in self)


def mirror(wave):
    return Wave(
        replace(g, x=-g.x, path=_MIRRORED.get(g.path, g.path), loop=_MIRRORED.get(g.loop, g.loop))
        for g in wave
    )


def both(wave, lag=0):
    return wave + mirror(wave) @ lag


def _in_turn(waves, step):
    return sum((wave @ (i * step) for i, wave in enumerate(waves)), Wave())


def _across(count, unit, reach=REACH):
    """Evenly spaced places, from left to right."""
    gap = min(2 * reach / max(count - 1, 1), 1.7 * unit.width)
    return [(i - (count - 1) / 2) * gap for i in range(count)]


# Files that fly through. One that gets away costs the player a star.


def _file(count, unit, path, x, y, speed):
    spacing = unit.width * 1.35
    speed *= unit.haste
    return Wave([Group(unit, x, y, path, speed=speed, amount=count, timing=spacing / speed)])


def swoop(count, unit):
    """Down the left and out at the right."""
    return _file(count, unit, "Path1", -3.5, ABOVE, 3.5)


def serpent(count, unit):
    """A long S to the bottom."""
    return _file(count, unit, "Path3", -3, ABOVE, 4)


def looper(count, unit):
    """Left to right, with a loop in the middle."""
    return _file(count, unit, "Path5", -BESIDE, 6, 4.3)


def hairpin(count, unit):
    """Down the left and back up the right."""
    return _file(count, unit, "Path7", -3.2, ABOVE, 4.2)


def ripple(count, unit, y=5):
    """Straight across, bobbing."""
    return _file(count, unit, "Path9", -BESIDE, y, 2.8)


def switchback(count, unit):
    """Three passes, each lower than the last."""
    return _file(count, unit, "Path11", -BESIDE, 7.6, 4.8)


def slash(count, unit):
    """Corner to corner, through the player."""
    return _file(count, unit, "Path13", -5, ABOVE, 4.8)


def slalom(count, unit, x=0):
    return _file(count, unit, "Path24", x, ABOVE, 3.6)


def spear(count, unit, x=0):
    return _file(count, unit, "Path25", x, ABOVE, 4)


def chevron(count, unit):
    """A V that sinks through the field, point first."""
    return Wave(
        Group(unit, x, 10.5 + abs(x) * 0.9, "Path25", speed=2.4 * unit.haste)
        for x in _across(count, unit, 3.2)
    )


def rain(count, unit):
    """One at a time, each in a new lane."""
    lanes = (0, -2.2, 1.1, 3.2, -1.1, -3.2, -0.5, 2.2)
    drops = (spear(1, unit, lanes[i % len(lanes)]) for i in range(count))
    return _in_turn(drops, 0.85 / unit.haste)


def cascade(count, unit):
    """A slanted line that falls from left to right."""
    return _in_turn((spear(1, unit, x) for x in _across(count, unit, 3.2)), 0.6)


def _raid(count, unit, way_out):
    (file,) = _file(count, unit, "Path17", -4, ABOVE, 4.5)
    return Wave([replace(file, type="PathFollow", loop=way_out, loop_speed=4)])


def feint(count, unit):
    """Dips, climbs to the right, and peels away to the left."""
    return _raid(count, unit, "Loop14")


def pounce(count, unit):
    """Dips, climbs to the right, and dives through the player's half."""
    return _raid(count, unit, "Loop16")


# Shapes that stay until they are shot.


def post(unit, x=0, y=6, loop=HOVER):
    """One unit that drops into its place."""
    drops = (("Path21", 6), ("Path22", 8), ("Path23", 10))
    path, drop = next((each for each in drops if y + each[1] >= ABOVE), drops[-1])
    return Wave([Group(unit, x, y + drop, path, "PathLoop", loop, speed=5.5)])


def _shape(unit, places, loop=HOVER):
    return _in_turn((post(unit, x, y, loop) for x, y in places), STAGGER)


def pair(unit, x=2.7, y=6, loop=HOVER):
    return both(post(unit, -x, y, loop), 0.6)


def flanks(unit, y=5):
    """Two that glide in from the sides, and circle."""
    return both(Wave([Group(unit, -BESIDE, y + 3, "Path15", "PathLoop", CIRCLE)]), 0.6)


def row(count, unit, y=6.6, loop=HOVER):
    reach = REACH - 1 if loop == SWAY else REACH
    return _shape(unit, [(x, y) for x in _across(count, unit, reach)], loop)


def vee(count, unit, y=3):
    """Its point is at `y`."""
    return _shape(unit, [(x, y + abs(x) * 0.8) for x in sorted(_across(count, unit), key=abs)])


def arch(count, unit, y=6.8):
    """Its crown is at `y`."""
    return _shape(unit, [(x, y - x * x * 0.2) for x in sorted(_across(count, unit), key=abs)])


def stairs(count, unit):
    return _shape(unit, [(x, 4.6 + x * 0.62) for x in _across(count, unit)])


def block(columns, rows, unit, y=2.4):
    """Ranks that march from side to side; the front one is at `y`."""
    xs = _across(columns, unit, (columns - 1) * unit.width / 2)
    return Wave(
        Group(unit, x, y + 10 + rank * 1.3, "Path23", "PathLoop", DRIFT, speed=5.5)
        for rank in range(rows)
        for x in xs
    )


def walls(count, unit, x=3.3):
    """A column down each side."""
    return both(_shape(unit, [(-x, 6.8 - i * unit.width) for i in reversed(range(count))]))


def halo(count, unit):
    """A still ring round (0, 4.5)."""
    angles = [2 * math.pi * (i + 0.5) / count for i in range(count)]
    return _shape(unit, [(3.3 * math.sin(a), 4.5 - 2.5 * math.cos(a)) for a in angles])


def saltire(unit):
    """An X of eight round (0, 4.5)."""
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    return _shape(unit, [(x * 1.6 * r, 4.5 + y * 1.1 * r) for r in (1, 2) for x, y in corners])


def _chain(count, entry, loop, lap, seconds):
    """Units spread evenly over a loop that is `lap` long and takes `seconds`."""
    (group,) = entry
    timing = seconds / count
    return Wave([replace(group, loop=loop, loop_speed=lap / seconds, amount=count, timing=timing)])


def carousel(count, unit):
    """Wheels in from the left and rides a wide ring round (0, 5)."""
    entry = [Group(unit, -BESIDE, 1, "Path19", "PathLoop", speed=6.5)]
    return _chain(count, entry, "Loop9", 17.6, 5.5)


def whirl(count, unit, x=-2.3, y=6):
    """A tight ring that hangs from (x, y)."""
    return _chain(count, post(unit, x, y), CIRCLE, 6.3, 3)


def eight(count, unit, y=4):
    return _chain(count, post(unit, 0, y), "Loop6", 14, 5)


def trefoil(count, unit, x=0, y=4.5):
    return _chain(count, post(unit, x, y), "Loop11", 15, 5.5)


def patrol(count, unit, x=-1.9, y=6.6):
    """A diamond that hangs from (x, y)."""
    return _chain(count, post(unit, x, y), "Loop12", 8.3, 3.6)


# Divers.


def bunkers(unit, *lanes, step=1.5):
    """Turrets that sink slowly, one after another."""
    return _in_turn((Wave([Group(unit, x, 10.5, "Path25", speed=1.3)]) for x in lanes), step)


def lances(*lanes, step=0):
    """Each burns its lane for three seconds, then drops down it."""
    return _in_turn((Wave([Group(lance, x, 9.6, "Path25", speed=9)]) for x in lanes), step) @ 0.5
