"""The enemies and the shots that a plan can name."""

from dataclasses import dataclass, replace

CRIMSON, GREEN, AMBER, ICE = 1, 2, 3, 4


@dataclass(frozen=True)
class Shot:
    """One of EnemyShot (src/content/templates/enemy_shots.h)."""

    id: int
    livery: int  # What its bearer wears, so that a colour tells the player what is coming.
    pause: float  # Seconds from one shot to the next, for a lone enemy early in the campaign.
    pace: float  # Of the level's bullet speed: the more bullets, the slower.


# Crimson fires at the player.
aimed = Shot(4, CRIMSON, 1.7, 1.0)
burst = Shot(5, CRIMSON, 2.3, 1.1)
trident = Shot(6, CRIMSON, 2.1, 0.95)
arrowhead = Shot(11, CRIMSON, 2.5, 0.95)
cannonball = Shot(20, CRIMSON, 2.5, 1.1)
# Amber fires ahead.
forward = Shot(1, AMBER, 1.4, 1.0)
needles = Shot(3, AMBER, 2.0, 1.15)
fan = Shot(7, AMBER, 2.0, 0.85)
sweep = Shot(13, AMBER, 3.2, 0.8)
gate = Shot(19, AMBER, 5.0, 0.7)
# Ice fires all round.
spokes = Shot(2, ICE, 2.5, 0.8)
ring = Shot(8, ICE, 3.0, 0.75)
spiral = Shot(14, ICE, 3.2, 0.7)
double_ring = Shot(15, ICE, 3.6, 0.7)
pinwheel = Shot(17, ICE, 3.6, 0.68)
# Green plays tricks.
scatter = Shot(9, GREEN, 3.0, 0.9)
snake = Shot(10, GREEN, 3.0, 0.9)
seekers = Shot(12, GREEN, 3.8, 0.8)
ambush = Shot(16, GREEN, 3.5, 0.85)
diamond = Shot(18, GREEN, 3.5, 0.85)


@dataclass(frozen=True)
class Unit:
    """An enemy kind (Stats/Enemy). Call it to arm it: `raider(aimed)`, `manta(fan, ring)`."""

    id: int
    width: float  # The room it needs in a formation.
    haste: float  # Of a file's speed: the tough fly slowly, so that all of them can be shot.
    shots: tuple = ()

    def __call__(self, *shots):
        return replace(self, shots=shots)


dart = Unit(1, 1.2, 1)
raider = Unit(2, 1.7, 0.62)
manta = Unit(3, 2.4, 0.4)
bunker = Unit(4, 1.8, 1)
lance = Unit(5, 1.2, 1)
battery = Unit(6, 2.2, 0.4)
saw = Unit(7, 1.5, 0.9)
yoke = Unit(8, 4.2, 0.5)
medusa = Unit(9, 2.1, 0.4)
cruiser = Unit(10, 3.0, 0.4)
watcher = Unit(11, 3.0, 0.4)
