"""The plan of the campaign: each level is a list of waves, one to a line.

A sector is ten levels, and its boss follows the last wave of the tenth. Most levels open lightly,
build, rest on a wave of unarmed enemies, and close on their idea at full strength.
"""

from formations import *
from units import *

CAMPAIGN = {}

# Azure Reach. Darts and raiders; every level teaches one thing. The Warden.

CAMPAIGN[1] = [  # First light: nothing aims, and whatever stays crosses the ship's nose.
    row(3, dart, 5, SWAY) + chevron(5, dart) @ 3,
    hairpin(5, dart) + mirror(hairpin(5, dart)) @ 5,
    carousel(7, dart),
    post(raider(forward), loop=SWAY) + eight(5, dart, 3.5),
    block(3, 3, dart, 3.5),
    both(serpent(5, dart), 5),
    looper(6, dart) + mirror(looper(6, dart)) @ 5,
    pair(raider(forward), 1.5, 6.6, SWAY) + trefoil(7, dart, 0, 3.4),
]
CAMPAIGN[2] = [  # Keep moving: crimson raiders aim.
    swoop(6, dart) + mirror(swoop(6, dart)) @ 4,
    pair(raider(aimed)) + vee(5, dart, 2.2),
    flanks(raider(aimed)) + slalom(5, dart) @ 3,
    pair(raider(forward), 1.8, loop=SWAY) + halo(8, dart),
    stairs(6, dart) + mirror(stairs(6, dart)) @ 4,
    arch(3, raider(aimed)) + row(6, dart, 3),
    looper(7, dart) + post(raider(aimed), y=7, loop=SWAY) @ 4,
    switchback(8, dart),
    row(4, raider(aimed)) + eight(7, dart, 3.5),
]
CAMPAIGN[3] = [  # Heavy weather: the first mantas, behind screens of darts.
    pair(raider(aimed)) + chevron(5, dart) @ 2,
    post(manta(forward), loop=SWAY) + row(5, dart, 3.5),
    serpent(7, dart) + mirror(serpent(7, dart)) @ 5,
    post(manta(forward), y=4.5) + halo(8, dart) + pair(raider(aimed), 3.3) @ 5,
    ripple(6, dart, 6) + mirror(ripple(6, dart, 3.5)) @ 5,
    vee(5, raider(forward), 3.5),
    pair(manta(forward), 2.4) + block(5, 2, dart) + flanks(raider(aimed)) @ 5,
]
CAMPAIGN[4] = [  # Wheels: everything turns, and ice raiders fire all round.
    both(whirl(4, dart)),
    carousel(8, dart) + post(raider(spokes), y=5),
    flanks(raider(spokes), 6) + eight(6, dart, 2.8),
    both(looper(6, dart), 3),
    mirror(carousel(5, raider(forward))) + post(manta(spokes), y=5) @ 2,
    both(patrol(4, dart), 2),
    carousel(10, dart) + post(manta(spokes, forward), y=5) + pair(raider(aimed), 3.3, 7) @ 4,
]
CAMPAIGN[5] = [  # The picket: bunkers sink towards the player and will not wait.
    bunkers(bunker(forward), 0) + hairpin(6, dart) @ 3,
    bunkers(bunker(forward), -2.5, 2.5) + row(5, dart, 6.6) @ 3,
    vee(5, raider(aimed), 3.5),
    both(swoop(6, dart), 3),
    bunkers(bunker(forward), -3, -1, 1, 3, step=2),
    bunkers(bunker(forward), 2, -2, step=3) + mirror(serpent(7, dart)) @ 5,
    block(5, 2, dart, 3) + post(manta(aimed), y=6.6, loop=SWAY),
    bunkers(bunker(aimed), -3, 3, 0, step=2.5) + eight(6, dart, 5) @ 1,
]
CAMPAIGN[6] = [  # Strafing run: raiders fire needles on the move.
    ripple(4, raider(aimed), 6) + mirror(ripple(6, dart, 3)) @ 3,
    hairpin(4, raider(needles)) + mirror(hairpin(6, dart)) @ 4,
    row(3, raider(needles)) + row(6, dart, 4),
    cascade(6, dart) + mirror(cascade(6, dart)) @ 4,
    switchback(5, raider(aimed)),
    pair(manta(needles), 1.8, loop=SWAY) + chevron(5, dart) @ 3,
    both(looper(4, raider(aimed)), 4) + post(manta(spokes), y=7) @ 2,
]
CAMPAIGN[7] = [  # Sawmill: saws have no guns; they come for the hull.
    slalom(3, saw) + slash(3, saw) @ 4,
    row(4, saw, 5, LUNGE) + pair(raider(aimed), 1.3, 7),
    both(slash(3, saw), 3.5),
    arch(7, dart) + post(manta(needles), y=4),
    rain(8, saw),
    bunkers(bunker(forward), -2.8, 2.8) + slalom(4, saw) @ 4,
    carousel(6, saw) + post(manta(aimed, needles), y=5) + spear(3, saw, -2) @ 7,
]
CAMPAIGN[8] = [  # Feints: files that seem to leave and come back; three-way fire.
    both(feint(6, dart), 4),
    flanks(raider(trident), 6) + row(5, dart, 2.5),
    pounce(6, dart) + mirror(pounce(6, dart)) @ 4,
    post(manta(trident), y=4.5) + saltire(dart),
    vee(5, raider(forward)) + mirror(feint(6, dart)) @ 4,
    both(feint(3, raider(aimed)), 4),
    trefoil(8, dart),
    row(3, raider(trident)) + pounce(5, dart) @ 2 + mirror(pounce(3, saw)) @ 6,
]
CAMPAIGN[9] = [  # The garrison: all of the sector in ranks, and mantas that fan.
    block(5, 3, dart) + pair(raider(aimed), 2, 7),
    walls(3, raider(forward)) + spear(5, dart) @ 3,
    bunkers(bunker(needles), -3, 3) + post(manta(fan)) + row(3, saw, 3) @ 2,
    both(serpent(6, dart), 3),
    pair(manta(spokes)) + eight(7, dart, 3),
    row(4, raider(aimed)) + row(4, saw, 4.6, LUNGE),
    mirror(switchback(8, dart)),
    row(3, manta(fan)) + vee(5, raider(aimed), 2.2) + ripple(6, dart, 4.5) @ 6,
]
CAMPAIGN[10] = [  # The Warden's gate.
    chevron(7, dart) + pair(raider(trident)) @ 3,
    bunkers(bunker(forward), -2.5, 2.5, step=0) + post(manta(fan), loop=SWAY),
    halo(10, dart) + post(manta(trident), y=4.5),
    both(hairpin(6, dart), 2),
]

# Shatter Belt. Beams, rockets and things that weave. The Gorgon.

CAMPAIGN[11] = [  # Pillars of light: lances burn a lane, then drop down it.
    lances(0) + both(whirl(4, dart)) @ 1,
    lances(-2.5, 2.5) + slalom(6, dart) + post(raider(aimed), y=7) @ 4,
    vee(5, raider(aimed)) + row(3, dart),
    lances(-3, -1, 1, 3, step=1.2) + ripple(7, dart) @ 4,
    both(looper(6, dart), 2.5),
    lances(-1.5, 1.5) + row(3, manta(forward)),
    lances(-3.2, 3.2, 0, step=2) + block(5, 2, dart) + row(4, raider(aimed)),
]
CAMPAIGN[12] = [  # Snake pit: green raiders spit chains that weave.
    serpent(9, dart) + post(raider(snake), 2.5) @ 3,
    flanks(raider(snake), 6) + slalom(7, dart) @ 2,
    both(serpent(7, dart), 2) + post(manta(snake), y=7) @ 3,
    slalom(3, saw, -2) + slalom(3, saw, 2) @ 3,
    eight(5, raider(aimed), 5.5) + row(6, dart, 2.5),
    bunkers(bunker(snake), -2.5, 2.5, step=3) + trefoil(7, dart) @ 2,
    switchback(10, dart),
    arch(3, raider(snake)) + post(manta(fan), y=4.5) + mirror(serpent(8, dart)) @ 4,
]
CAMPAIGN[13] = [  # Rocket alley: batteries, with walls that keep the player in their lane.
    post(battery(aimed), loop=SWAY) + vee(7, dart, 2),
    walls(4, dart) + post(battery(needles)) + spear(3, saw) @ 4,
    pair(battery(aimed)) + eight(7, dart, 3),
    both(swoop(7, dart), 5),
    pair(battery(forward), 1.8, 6.6, SWAY) + switchback(8, dart) @ 2,
    lances(-3.2, 3.2) + post(battery(trident)) + row(3, raider(forward), 3.5),
    rain(8, dart),
    row(3, battery(aimed)) + walls(2, saw, 1.2) @ 6 + row(6, dart, 2.5),
]
CAMPAIGN[14] = [  # Ripples: full rings; find the gap and sit in it.
    post(manta(ring), y=5) + carousel(8, dart),
    both(hairpin(6, dart), 4) + post(raider(ring), y=3.5),
    row(4, raider(spokes), 5.5) + chevron(5, dart) @ 4,
    bunkers(bunker(spokes), -2, 2) + hairpin(7, dart) @ 4,
    both(whirl(5, dart)),
    pair(manta(ring), 2.4) + row(5, dart, 3),
    post(manta(ring), y=4.5) + halo(6, raider(aimed)) + both(slash(2, saw), 2) @ 6,
]
CAMPAIGN[15] = [  # Under the yoke: two guns with a beam between them.
    post(yoke, y=5, loop=SWAY) + looper(6, dart) @ 3,
    post(yoke, y=6.5) + block(5, 2, dart),
    stairs(5, raider(aimed)) + mirror(cascade(5, dart)) @ 4,
    post(yoke, y=3, loop=DRIFT) + row(3, raider(needles)),
    both(feint(7, dart), 3),
    lances(0) + flanks(battery(aimed), 6) + row(4, saw, 2.5),
    post(yoke, -1.8, 6.5) + post(yoke, 1.8, 3.8) @ 1 + mirror(swoop(8, dart)) @ 4,
]
CAMPAIGN[16] = [  # Hailstorm: sprays of pellets, and enemies that fall like them.
    rain(10, dart) + post(raider(scatter), y=7, loop=SWAY) @ 2,
    pair(manta(scatter)) + cascade(6, dart) @ 3,
    bunkers(bunker(scatter), 0, -3, 3, step=2.5),
    chevron(7, dart) + chevron(7, dart) @ 4,
    row(5, raider(forward)) + rain(5, saw) @ 3,
    lances(2.4, 0, -2.4, step=1) + vee(7, dart),
    row(3, manta(scatter)) + rain(12, dart) @ 2,
]
CAMPAIGN[17] = [  # Arrowheads: wedges that fire wedges.
    vee(7, dart, 2) + post(raider(arrowhead)),
    vee(5, raider(forward)) + post(manta(arrowhead), y=6.6),
    chevron(5, saw) + pair(raider(arrowhead), y=7) @ 3,
    both(pounce(7, dart), 3),
    arch(5, raider(aimed)) + post(battery(arrowhead), y=4),
    chevron(7, dart) + spear(5, dart) @ 3,
    vee(7, dart, 1.8) + vee(3, manta(arrowhead), 4.2) + chevron(5, dart) @ 6,
]
CAMPAIGN[18] = [  # The hunted: rockets that follow.
    post(battery(seekers), loop=SWAY) + mirror(carousel(8, dart)) @ 1,
    flanks(raider(seekers), 6.5) + block(5, 2, dart),
    switchback(6, raider(aimed)) + lances(-3, 3) @ 4,
    post(yoke, y=3.5) + post(battery(seekers), y=6.6),
    both(hairpin(7, dart), 2),
    row(3, raider(seekers)) + vee(7, dart, 2) + slalom(3, saw) @ 5,
    both(patrol(3, saw)) + post(raider(snake), y=7.2),
    pair(battery(seekers)) + post(manta(fan), y=5) + pounce(8, dart) @ 4,
]
CAMPAIGN[19] = [  # Flagship: a convoy, and the cruiser that it guards.
    ripple(5, raider(aimed), 6.5) + ripple(8, dart, 4) @ 1,
    mirror(ripple(3, manta(fan), 6)) + row(6, dart, 3) @ 3,
    post(cruiser, loop=SWAY),
    both(looper(7, dart), 2.5),
    walls(3, raider(aimed)) + post(battery(trident)),
    lances(-2, 2) + slalom(4, saw),
    post(cruiser, y=5) + carousel(10, dart) + pair(raider(snake), 3.3, 7) @ 5,
]
CAMPAIGN[20] = [  # The Gorgon's lair.
    both(serpent(7, dart), 2) + pair(raider(snake)) @ 3,
    lances(-3, 3) + post(yoke, y=4) + row(3, raider(aimed)),
    pair(manta(snake)) + eight(8, dart, 3),
    switchback(10, dart),
]

# Verdant Veil. Patterns that fill the screen and turn. The Carousel.

CAMPAIGN[21] = [  # Jellyfish: medusas drift, and blow large rings.
    post(medusa(aimed), loop=PROWL) + halo(10, dart),
    pair(medusa(trident), 2.3, 6.5, CIRCLE) + ripple(8, dart, 2.8) @ 2,
    arch(5, raider(aimed)) + block(3, 2, dart),
    post(medusa(ring), y=5) + mirror(carousel(6, saw)),
    both(swoop(8, dart), 2),
    row(3, medusa(forward), 6.5, LUNGE) + lances(-1.7, 1.7) @ 3,
    vee(3, medusa(spokes), 4.2) + row(7, dart, 2) + both(feint(3, raider(aimed)), 2) @ 5,
]
CAMPAIGN[22] = [  # Pendulums: streams that swing; swing with them.
    post(manta(sweep)) + both(whirl(4, dart, -2.5, 4.5)),
    row(4, raider(needles), 6.6, SWAY) + block(5, 2, dart),
    pair(manta(sweep), 2.6) + slalom(8, dart) @ 2,
    switchback(10, dart) + mirror(switchback(4, saw)) @ 4,
    bunkers(bunker(sweep), 0) + flanks(raider(trident), 6.5) @ 2 + ripple(7, dart, 4) @ 5,
    post(yoke, y=3.2, loop=SWAY) + row(3, raider(trident)),
    both(hairpin(8, dart), 2),
    post(manta(sweep), y=6.8, loop=SWAY) + eight(6, raider(aimed)) + pair(medusa(aimed), 3.3) @ 5,
]
CAMPAIGN[23] = [  # Siege guns: a cannonball hangs at the muzzle; move when it goes.
    bunkers(bunker(cannonball), 0) + arch(7, dart) @ 2,
    pair(manta(cannonball)) + block(5, 2, dart),
    bunkers(bunker(cannonball), -3, 3, -1, 1, step=2),
    both(slash(4, saw), 3),
    post(cruiser, loop=DRIFT) + walls(4, dart),
    rain(10, dart),
    row(3, manta(cannonball)) + row(5, raider(forward), 4) + bunkers(bunker(fan), -2, 2) @ 5,
]
CAMPAIGN[24] = [  # Spirals: circle with the arms, not against them.
    post(manta(spiral), y=5) + carousel(10, dart),
    both(whirl(3, raider(aimed))) + spear(6, dart) @ 3,
    post(medusa(spiral), y=4.5) + saltire(dart),
    both(looper(8, dart), 2),
    bunkers(bunker(spiral), -2, 2, step=4) + mirror(switchback(9, dart)) @ 3,
    mirror(carousel(7, raider(forward))) + post(battery(seekers), y=5),
    lances(-3, 0, 3, step=1.5) + eight(6, saw),
    pair(manta(spiral), 2.5, 6.3) + vee(7, dart, 1.8) + post(raider(aimed), y=7) @ 3,
]
CAMPAIGN[25] = [  # The ballroom: partners on crossing loops, and raiders that burst.
    trefoil(9, dart) + pair(raider(aimed), 3.3, 7),
    eight(5, raider(aimed), 6) + mirror(eight(8, dart, 3)),
    both(patrol(4, raider(spokes)), 1),
    both(trefoil(6, dart, -1.9)),
    pair(manta(trident), 1.6, 6.6, SWAY) + both(serpent(7, dart), 3) @ 2,
    flanks(medusa(trident), 6.5) + eight(5, saw, 2.8),
    both(looper(4, raider(burst)), 2.5),
    trefoil(6, raider(trident)) + pair(manta(fan), 3.2, 6.8) + both(feint(5, dart), 2) @ 5,
]
CAMPAIGN[26] = [  # Ambush: stars that wait, and enemies that come late from the sides.
    post(raider(ambush), y=5) + both(ripple(6, dart, 3), 2) @ 1,
    row(5, dart, 4) + flanks(manta(ambush), 6.5) @ 3,
    post(yoke) + both(pounce(6, dart), 2) @ 2,
    vee(7, dart) + lances(-2.3, 2.3) @ 2 + flanks(raider(burst), 3.5) @ 4,
    mirror(serpent(10, dart)),
    bunkers(bunker(ambush), -2, 2) + slash(4, saw) @ 4,
    post(medusa(ambush), y=5) + flanks(battery(aimed), 7) @ 2 + flanks(raider(trident), 4) @ 4,
]
CAMPAIGN[27] = [  # Echoes: double rings, and every formation comes twice.
    post(manta(double_ring)) + row(6, dart, 3.5) + row(6, dart, 2.2) @ 3,
    vee(5, raider(aimed)) + vee(5, raider(aimed), 4.2) @ 4,
    chevron(5, saw) + chevron(5, saw) @ 4,
    post(manta(double_ring), -2.2) + post(manta(double_ring), 2.2) @ 3 + eight(8, dart, 3),
    hairpin(8, dart) + hairpin(8, dart) @ 4,
    post(yoke, y=3.5) + post(yoke, y=6.3) @ 2,
    post(medusa(double_ring), y=4.5) + halo(12, dart) + row(4, raider(burst)) @ 5,
]
CAMPAIGN[28] = [  # The watcher: its beam cannot be dodged, so it is a race.
    row(5, raider(forward)) + block(5, 2, dart),
    post(watcher, loop=DRIFT),
    both(swoop(8, dart), 1.5),
    bunkers(bunker(trident), -3, 3) + post(medusa(ring)) + row(4, dart, 3),
    lances(-3, 3, -1, 1, step=1) + arch(5, raider(aimed)) @ 2,
    cascade(7, dart) + mirror(cascade(7, dart)) @ 3.5,
    post(watcher, y=6.3, loop=SWAY) + vee(7, dart, 1.8) + pair(raider(aimed), 3.4, 7) @ 3,
]
CAMPAIGN[29] = [  # Fairground: rings inside rings.
    carousel(12, dart) + whirl(3, raider(spokes), 0),
    halo(8, raider(forward)) + post(medusa(spiral), y=4.5),
    both(whirl(4, saw)) + post(battery(seekers), y=7),
    both(looper(8, dart), 1.5),
    post(cruiser, y=5) + mirror(carousel(6, raider(aimed))),
    trefoil(10, dart),
    post(manta(double_ring, spiral), y=5) + carousel(8, saw) + pair(medusa(trident), 3.3, 7) @ 3,
]
CAMPAIGN[30] = [  # The Carousel's music.
    carousel(8, raider(forward)) + post(manta(sweep), y=5),
    pair(medusa(ring)) + eight(9, dart, 3),
    both(patrol(4, saw)) + lances(0) @ 2,
    mirror(carousel(12, dart)),
]

# Cinder Drift. Numbers: swarms of small craft, and the nests behind them. The Hive Mother.

CAMPAIGN[31] = [  # The swarm wakes: more darts than ever, and a few stings among them.
    both(hairpin(10, dart), 1.5) + pair(raider(aimed), 1.2, 7) @ 2,
    block(6, 3, dart) + row(4, raider(trident), 7),
    both(serpent(10, dart), 1.5) + post(medusa(ring), y=7) @ 2,
    halo(12, dart) + whirl(3, raider(burst), 0, 5.5),
    switchback(14, dart),
    both(swoop(9, dart), 4) + arch(5, raider(scatter), 7.2) @ 2,
    both(looper(6, raider(aimed)), 3),
    block(6, 3, dart, 1.8) + row(3, manta(fan)) + both(pounce(7, dart), 2) @ 6,
]
CAMPAIGN[32] = [  # Honeycomb: diamonds, flown and fired.
    both(patrol(5, dart)) + post(raider(diamond), y=7.2),
    saltire(raider(needles)) + post(manta(diamond), y=4.5),
    pair(manta(diamond)) + patrol(6, dart, 0, 5) + ripple(8, dart, 2.5) @ 4,
    chevron(7, dart) + arch(7, dart) @ 2,
    both(patrol(4, raider(trident))) + lances(0) @ 3,
    bunkers(bunker(trident), 0, -2.5, 2.5, 0, step=1.8),
    vee(3, medusa(diamond), 4.2) + vee(7, dart, 1.8) + both(slash(3, saw), 2) @ 6,
]
CAMPAIGN[33] = [  # Nests: each heavy sits in a whirl of its young.
    post(manta(scatter), y=5) + carousel(14, dart),
    pair(battery(trident), 2.3, 7) + both(whirl(5, dart, -2.3, 5)),
    bunkers(bunker(spokes), -3, 0, 3) + mirror(swoop(10, dart)) @ 4,
    post(medusa(ambush), y=4.5) + halo(8, raider(aimed)),
    both(feint(9, dart), 2),
    row(3, manta(snake), 7) + trefoil(9, dart, 0, 3.4),
    post(yoke, y=6.8) + both(whirl(4, saw, -2.3, 4.6)),
    pair(medusa(ring), 2.3, 7) + both(whirl(4, raider(trident), -2.3, 4.8)) + spear(8, dart) @ 5,
]
CAMPAIGN[34] = [  # Stingers: dives from all sides while the back rank fires.
    both(pounce(8, dart), 2) + row(3, raider(needles), 7),
    lances(-3, 3, -1.5, 1.5, 0, step=1) + row(5, raider(trident)) @ 2,
    row(5, saw, 4.8, LUNGE) + row(3, manta(trident), 7),
    both(slash(7, dart), 2.5),
    both(pounce(4, raider(burst)), 3),
    rain(9, saw) + pair(battery(aimed), 3.3, 7),
    post(cruiser, y=6.6, loop=SWAY) + row(7, dart, 4.6, LUNGE) + lances(-2.5, 2.5) @ 4,
]
CAMPAIGN[35] = [  # Flowers: pinwheels bloom behind hedges.
    post(manta(pinwheel), y=5) + halo(12, dart),
    arch(5, raider(spokes)) + block(4, 2, dart),
    post(medusa(pinwheel), y=6.6, loop=DRIFT) + trefoil(9, dart, 0, 3.4),
    both(ripple(9, dart, 6), 6) + slalom(4, saw) @ 12,
    walls(3, raider(trident)) + post(manta(pinwheel)),
    both(trefoil(7, dart, -1.9)),
    pair(manta(pinwheel), 2.6, 6.5) + row(5, raider(needles), 4) + row(7, dart, 2.4),
]
CAMPAIGN[36] = [  # Worker trails: long files cross the field, row under row.
    ripple(8, dart, 6.5) + ripple(8, dart, 4.5) + mirror(ripple(4, raider(aimed), 2.6)) @ 6,
    switchback(8, raider(needles)) + post(medusa(trident), y=7.2) @ 2,
    ripple(3, manta(fan), 6.5) + mirror(ripple(9, dart, 3.5)) @ 3,
    mirror(switchback(14, dart)),
    mirror(ripple(3, battery(aimed), 6.5)) + block(6, 2, dart) @ 2,
    switchback(6, saw) + pair(raider(snake), y=7.2),
    row(3, manta(sweep), 7) + ripple(5, raider(aimed), 4.8) + mirror(ripple(8, dart, 2.8)) @ 7,
]
CAMPAIGN[37] = [  # Wax walls: thick ranks to dig through, with guns behind.
    block(6, 3, dart, 1.8) + pair(battery(trident), 2, 6.8),
    block(5, 2, saw) + row(4, raider(scatter)),
    pair(yoke, 2.1, 3.5) + row(3, raider(arrowhead)),
    both(swoop(10, dart), 1.5),
    block(4, 3, raider(needles), 3.5) + lances(-3.4, 3.4) @ 3,
    chevron(7, dart) + chevron(5, saw) @ 3,
    block(6, 2, dart, 1.8) + row(5, saw, 4.6) + post(watcher, y=6.8, loop=DRIFT) @ 3,
]
CAMPAIGN[38] = [  # Pollen: slow shots from many small guns hang in the air.
    halo(8, raider(spokes)) + spear(7, dart) @ 4,
    row(5, raider(scatter)) + eight(10, dart, 3.5),
    vee(3, medusa(spokes), 4) + both(hairpin(7, dart), 2) @ 3,
    rain(12, dart),
    bunkers(bunker(ring), -2.5, 2.5) + arch(7, dart) @ 2,
    carousel(8, raider(spokes)) + post(manta(ambush), y=5),
    stairs(5, raider(spokes)) + mirror(stairs(4, medusa(trident))) @ 3 + looper(9, dart) @ 6,
]
CAMPAIGN[39] = [  # Royal guard: two cruisers, one after the other and then together.
    vee(5, raider(burst)) + arch(7, dart) @ 3,
    post(cruiser, -1.8, 6.3, CIRCLE) + whirl(5, dart, 2.4) + row(6, dart, 2.2),
    lances(-1.2, 1.2) + walls(3, raider(trident)),
    post(cruiser, 1.8, 6.3, CIRCLE) + whirl(4, saw, -2.4) + ripple(8, dart, 2.4) @ 3,
    both(looper(10, dart), 1.5),
    row(3, battery(seekers)) + block(6, 2, dart),
    pair(cruiser, 2.2, 6.4) + vee(7, dart, 1.8) + both(feint(7, dart), 2) @ 6,
]
CAMPAIGN[40] = [  # The Hive Mother's chamber.
    block(6, 3, dart, 1.8) + row(5, raider(trident)),
    both(pounce(9, dart), 1.5) + post(manta(diamond), y=7),
    pair(medusa(ambush), 2.3, 7) + both(whirl(5, dart, -2.3, 5)),
    both(serpent(10, dart), 1.5),
]

# Glacier Deep. Machines: saws, yokes and bunkers, and little room between them. The Grappler.

CAMPAIGN[41] = [  # Scrap line: saws on conveyors, past fixed guns.
    ripple(6, saw, 3) + row(4, raider(needles)),
    switchback(8, saw) + pair(battery(aimed), 3, 7.2),
    bunkers(bunker(fan), -3, 3, 0) + mirror(ripple(9, dart, 6)) @ 3,
    both(slalom(6, dart, -2), 2),
    eight(8, saw, 3) + row(3, manta(trident)),
    post(yoke, y=6.5, loop=SWAY) + block(5, 2, saw),
    carousel(9, saw) + post(cruiser, y=5) + pair(raider(burst), 3.4, 7.2) @ 4,
]
CAMPAIGN[42] = [  # Pistons: ranks that punch down and draw back.
    row(7, dart, 4.8, LUNGE) + row(4, raider(trident), 6.8),
    row(3, manta(fan), 6.5, LUNGE) + lances(-1.7, 1.7) @ 2 + ripple(8, dart, 2.4) @ 4,
    row(5, saw, 4.6, LUNGE) + pair(battery(arrowhead), 2, 7),
    spear(7, dart, -2.5) + spear(7, dart) @ 2 + spear(7, dart, 2.5) @ 4,
    post(yoke, y=5, loop=LUNGE) + row(5, raider(trident), 7),
    row(5, raider(needles), 6.8, LUNGE) + row(4, saw, 5, LUNGE) @ 2,
    post(cruiser, y=6.5, loop=LUNGE) + walls(3, raider(trident)) + lances(-1.8, 1.8) @ 5,
]
CAMPAIGN[43] = [  # Minefield: a slow fall of bunkers, each with a different charge.
    bunkers(bunker(aimed), -3, -1, 1, 3, step=1.2) + looper(8, dart) @ 4,
    bunkers(bunker(ring), 0) + bunkers(bunker(needles), -3, 3, step=0) @ 2 + arch(7, dart) @ 3,
    vee(5, raider(scatter)) + row(3, saw),
    bunkers(bunker(snake), 3, 0, -3) + bunkers(bunker(spokes), -1.5, 1.5) @ 5,
    both(hairpin(9, dart), 1.5),
    bunkers(bunker(cannonball), -2, 2, step=0) + post(medusa(spiral)) + row(6, dart, 3),
    bunkers(bunker(trident), 0, -1.7, 1.7, -3.3, 3.3, step=1.2) + row(3, manta(fan), 7) @ 5,
]
CAMPAIGN[44] = [  # Lock gates: walls of bullets with one way through.
    post(manta(gate), y=6.6) + block(6, 2, dart),
    walls(4, saw) + post(battery(trident)) + spear(7, dart) @ 3,
    post(manta(gate), y=7) + post(yoke, y=4) + row(6, dart, 2),
    both(swoop(9, dart), 1.5),
    lances(-3.3, -2, 2, 3.3) + post(medusa(fan)) + row(3, raider(trident), 3.5),
    bunkers(bunker(trident), -3, 3) + post(medusa(gate), y=7) + looper(9, dart) @ 4,
    arch(5, raider(arrowhead)) + eight(6, saw, 2.8),
    post(manta(gate), y=7) + pair(manta(trident), 3, 6) + block(5, 2, saw),
]
CAMPAIGN[45] = [  # Chain gang: yokes in pairs and ladders.
    pair(yoke, 2.1, 6) + vee(7, dart, 1.8),
    post(yoke, -1.8, 2.6) + post(yoke, 0, 4.6) @ 1 + post(yoke, 1.8, 6.6) @ 2,
    row(5, raider(needles)) + both(slash(4, saw), 2.5) @ 2,
    post(yoke, y=4.5, loop=CIRCLE) + row(3, medusa(spokes), 7),
    mirror(switchback(13, dart)),
    post(yoke, y=3, loop=SWAY) + pair(manta(sweep)) + lances(0) @ 3,
    both(post(yoke, -2, 6.6)) + post(yoke, y=4.2, loop=SWAY) @ 2 + ripple(7, saw, 2.2) @ 4,
]
CAMPAIGN[46] = [  # Cutting torches: lances sweep the field, lane by lane.
    lances(-3.2, -1.6, 0, 1.6, step=1) + stairs(5, raider(trident)) @ 2,
    lances(3.2, 1.6, 0, -1.6, step=1) + mirror(stairs(4, battery(aimed))) @ 2,
    block(6, 2, dart) + row(3, manta(scatter)),
    lances(-3, 3) + lances(-1.4, 1.4) @ 3 + post(medusa(trident)) + slalom(8, dart) @ 2,
    both(feint(9, dart), 2),
    lances(0, -2.4, 2.4, 0, step=2) + eight(7, raider(needles), 5),
    post(watcher, loop=DRIFT) + lances(-3, 3, -2, 2, step=1.5) + row(5, saw, 3),
]
CAMPAIGN[47] = [  # The foundry: heavy shells from heavy hulls.
    row(3, manta(cannonball)) + row(7, dart, 3.8),
    vee(3, battery(needles), 4) + both(pounce(7, dart), 2) @ 3,
    post(cruiser, loop=SWAY) + bunkers(bunker(cannonball), -3.3, 3.3) @ 2,
    cascade(7, dart) + mirror(cascade(5, saw)) @ 3.5,
    row(3, medusa(cannonball, fan)) + block(5, 2, saw),
    looper(7, raider(trident)),
    row(3, manta(arrowhead, cannonball), 7) + pair(battery(fan), 1.8, 4.8) + row(5, saw, 2.6),
]
CAMPAIGN[48] = [  # Gearbox: wheels of saws that mesh, with guns at their hubs.
    both(whirl(4, saw, -1.3, 4.5)) + row(4, raider(spokes), 6.8),
    carousel(10, saw) + post(medusa(pinwheel), y=5),
    both(patrol(4, saw, -1.9, 5)) + pair(battery(seekers), 2, 7),
    both(looper(10, dart), 1.5),
    post(yoke, y=6.6, loop=CIRCLE) + both(whirl(4, saw, -2.3, 3.6)) + looper(9, dart) @ 5,
    trefoil(7, saw) + pair(manta(ring), 3.2, 6.8),
    mirror(carousel(8, raider(needles))) + whirl(4, saw, 0),
    eight(8, saw, 2.8) + mirror(eight(6, raider(trident), 5)) + post(manta(spiral), y=7.2),
]
CAMPAIGN[49] = [  # The vice: pressure from both sides, closing in.
    walls(3, raider(trident)) + walls(4, dart, 1.5) @ 2,
    both(slash(5, saw), 1.5) + flanks(manta(trident), 7),
    lances(-3.4, 3.4) + lances(-2, 2) @ 2 + post(cruiser),
    both(swoop(10, dart), 1),
    flanks(battery(seekers), 7) + flanks(medusa(fan), 4) @ 2 + spear(8, dart) @ 4,
    bunkers(bunker(burst), -3.3, 3.3, -1.8, 1.8, step=0.8) + post(yoke, y=7) @ 4,
    post(watcher, y=6.5) + walls(3, raider(trident)) + both(pounce(4, saw), 2) @ 5,
]
CAMPAIGN[50] = [  # The Grappler's yard.
    row(5, saw, 4.8, LUNGE) + row(3, manta(cannonball), 7),
    pair(yoke, 2.1, 5) + lances(0) @ 2 + ripple(9, dart, 2.5) @ 3,
    bunkers(bunker(burst), -3, 3, 0) + both(slash(3, saw), 2) @ 4,
    both(hairpin(9, dart), 1.5),
]

# Storm Crown. Storms: fast files under slow, wide patterns. The Maelstrom.

CAMPAIGN[51] = [  # Squall line: fronts of raiders roll across.
    ripple(5, raider(needles), 6.5) + ripple(8, dart, 4),
    chevron(3, raider(fan)) + row(3, manta(fan), 7) @ 3,
    stairs(5, raider(trident)) + mirror(cascade(7, dart)) @ 3 + lances(-3) @ 2,
    both(switchback(9, dart), 3),
    row(3, manta(sweep)) + block(6, 2, dart),
    both(hairpin(5, raider(burst)), 3),
    row(5, raider(fan), 7) + row(3, medusa(trident), 4.8) + chevron(7, dart) @ 5,
]
CAMPAIGN[52] = [  # Twin cyclones: two centres, turning opposite ways.
    pair(manta(spiral), 2.3, 7) + both(whirl(5, dart, -2.3, 5)),
    both(trefoil(4, raider(aimed), -1.9)) + spear(8, dart) @ 4,
    pair(medusa(ring), 2.4, 6.5, CIRCLE) + eight(10, dart, 2.8),
    both(looper(11, dart), 1.2),
    pair(battery(seekers), 2.3, 7) + both(slalom(7, dart, -2), 3) @ 1,
    both(patrol(4, raider(trident))) + lances(0) @ 3,
    pair(cruiser, 2.3, 6.6, CIRCLE) + row(7, dart, 2.4),
    pair(manta(pinwheel), 2.4, 7) + both(whirl(4, saw, -2.3, 4.8)) + post(battery(burst)) @ 4,
]
CAMPAIGN[53] = [  # Lightning: lances strike while needles fall.
    lances(-2, 3, 0.5, -3.2, step=1.3) + row(5, raider(needles)) + rain(6, dart) @ 4,
    both(slash(5, raider(needles)), 3),
    lances(1.5, -1.5) + row(3, battery(burst)) + vee(7, dart, 1.8),
    switchback(14, dart),
    post(yoke, y=3.5, loop=SWAY) + arch(5, raider(burst), 7.2),
    rain(8, saw) + pair(medusa(trident), 3.3, 7),
    post(watcher, loop=SWAY) + lances(-3, 2, -1, 3.2, step=1.5) + block(6, 2, dart, 1.8),
]
CAMPAIGN[54] = [  # Undertow: everything hangs low, and the room to dodge shrinks.
    row(5, raider(fan), 2.2) + row(3, manta(trident), 5) + row(7, dart, 7),
    eight(8, saw, 2) + row(3, medusa(trident), 4.8),
    pair(yoke, 2.1, 2.2) + arch(5, raider(snake)),
    both(serpent(11, dart), 1.5),
    post(medusa(spiral), y=2.5) + arch(7, dart, 5) + row(4, raider(trident), 7),
    bunkers(bunker(fan), -3, 0, 3, step=0) + both(pounce(7, dart), 2) @ 4,
    post(cruiser, y=2.8, loop=SWAY) + row(3, battery(seekers), 5.2) + row(5, raider(fan), 7.2),
]
CAMPAIGN[55] = [  # Eye of the storm: one heavy in the middle, and all else circling it.
    post(medusa(double_ring), y=5) + carousel(14, dart),
    post(manta(pinwheel), y=5) + mirror(carousel(8, raider(needles))),
    post(battery(seekers), y=4.5) + halo(10, saw),
    both(feint(10, dart), 1.5),
    post(yoke, y=5, loop=DRIFT) + carousel(7, raider(trident)) + both(slash(4, saw), 3) @ 6,
    post(cruiser, y=5) + carousel(8, raider(aimed)),
    post(manta(gate), y=4.5) + saltire(raider(needles)),
    post(watcher, y=5) + mirror(carousel(9, saw)) + pair(raider(scatter), 3.4, 7.2) @ 3,
]
CAMPAIGN[56] = [  # Downpour: it never stops falling.
    rain(14, dart) + row(3, manta(scatter), 7),
    rain(8, raider(aimed)) + pair(medusa(fan), 3.2, 7),
    cascade(5, saw) + mirror(cascade(5, saw)) @ 3 + row(4, raider(needles), 7),
    chevron(7, dart) + chevron(7, dart) @ 2.5 + chevron(7, dart) @ 5,
    bunkers(bunker(scatter), -1, 3, -3, 1, step=1.3) + row(5, raider(fan), 7) @ 4,
    lances(-2.4, 0, 2.4, step=0.6) + block(6, 2, dart, 4),
    row(3, manta(sweep, scatter), 7) + row(5, raider(fan), 4.8) + rain(12, dart) @ 4,
]
CAMPAIGN[57] = [  # Crosswinds: each wave leans to one side, then the other answers.
    post(manta(sweep), -2.8) + whirl(4, raider(trident), 2.3) + swoop(10, dart) @ 3,
    post(manta(spiral), 2.8) + whirl(4, raider(trident)) + mirror(swoop(10, dart)) @ 3,
    stairs(4, battery(aimed)) + slash(5, saw) @ 3,
    mirror(stairs(4, medusa(spokes))) + mirror(slash(5, saw)) @ 3,
    ripple(10, dart, 6) + mirror(ripple(10, dart, 3)) @ 2,
    post(cruiser, -2.2) + lances(1.5, 3) + patrol(5, dart, 1.9, 5) @ 3,
    post(cruiser, 2.2) + post(yoke, -1.9, 4) + post(manta(diamond), -2.6, 7) + looper(9, dart) @ 5,
]
CAMPAIGN[58] = [  # Ball lightning: medusas everywhere.
    row(3, medusa(trident), 6.6, CIRCLE) + row(7, dart, 2.6),
    eight(4, medusa(trident), 5.5) + ripple(10, dart, 2.6) @ 3,
    vee(3, medusa(ring), 4) + lances(-1.7, 1.7) @ 3,
    both(hairpin(11, dart), 1.2),
    carousel(5, medusa(fan)) + post(raider(ambush), y=5),
    arch(5, raider(arrowhead)) + block(4, 2, saw),
    halo(6, medusa(spokes)) + post(manta(pinwheel), y=4.5),
]
CAMPAIGN[59] = [  # Storm fleet: capital ships ride the weather in.
    vee(5, raider(trident), 2.4) + post(cruiser, y=6.6),
    both(looper(6, raider(needles)), 2.5) + post(medusa(spiral), y=7.2),
    pair(yoke, 2.1, 3.2) + row(3, manta(arrowhead)),
    both(serpent(11, dart), 1.2),
    post(watcher, y=6.6) + pair(battery(trident), 3.2, 5) + row(7, dart, 2.6),
    rain(9, saw),
    pair(cruiser, 2.6, 6.6) + post(manta(double_ring), y=4.5) + eight(10, dart, 2.4) @ 2,
]
CAMPAIGN[60] = [  # Into the Maelstrom.
    carousel(9, raider(aimed)) + post(manta(spiral), y=5),
    both(whirl(4, saw, -2.3, 4.8)) + row(3, medusa(trident), 7),
    lances(-3, 3, 0, step=1.5) + both(looper(6, raider(needles)), 2.5),
    mirror(carousel(14, dart)),
]

# Iron Grave. A dead navy: capital ships in line of battle, and what returns. The Revenant.

CAMPAIGN[61] = [  # Outriders: a screen, a line, and the first hulls.
    both(feint(6, raider(aimed)), 2) + row(7, dart, 7) @ 3,
    row(5, raider(arrowhead)) + block(6, 2, dart),
    post(cruiser, y=6.6, loop=DRIFT) + vee(5, raider(trident), 2.2),
    both(swoop(11, dart), 1.2),
    row(3, battery(seekers), 7) + row(3, manta(fan), 4.8) + row(7, dart, 2.6),
    lances(-2.2, 2.2) + walls(3, raider(burst)) + slalom(5, saw) @ 3,
    pair(cruiser, 2.3, 6.6) + row(5, raider(fan), 4) + ripple(10, dart, 2.2) @ 4,
]
CAMPAIGN[62] = [  # Broadside: ships cross in line ahead, firing as they pass.
    ripple(4, manta(fan), 6.5) + mirror(ripple(10, dart, 3.5)) @ 2,
    mirror(ripple(4, battery(trident), 6.5)) + block(5, 2, saw) @ 2,
    row(3, manta(sweep), 7) + ripple(7, raider(needles), 4.5) @ 2,
    both(switchback(10, dart), 2.5),
    switchback(4, manta(trident)) + pair(raider(snake), 3.2, 7.2),
    pair(yoke, 2.1, 6.6) + mirror(ripple(7, saw, 3.5)) @ 2,
    row(3, cruiser, 6.6) + ripple(12, dart, 3.5) @ 3,
]
CAMPAIGN[63] = [  # Second coming: each formation returns as something worse.
    vee(7, dart) + vee(5, raider(trident)) @ 3 + vee(3, manta(arrowhead), 4.2) @ 6,
    halo(12, dart) + halo(8, raider(spokes)) @ 4,
    row(5, saw, 4) + row(3, battery(burst)) @ 2 + pair(yoke, 2.1, 4) @ 6,
    hairpin(11, dart) + hairpin(6, saw) @ 4,
    stairs(7, dart) + stairs(5, raider(scatter)) @ 3 + mirror(stairs(4, medusa(trident))) @ 6,
    post(manta(diamond)) + saltire(dart) + post(cruiser, y=4.5) @ 3,
    post(cruiser, loop=SWAY) + row(5, raider(trident), 3) + post(watcher, loop=PROWL) @ 7,
]
CAMPAIGN[64] = [  # Will-o'-the-wisp: seekers and hanging stars, all in green.
    flanks(raider(seekers), 7) + trefoil(10, dart) + post(medusa(ambush), y=7.2) @ 2,
    row(3, manta(ambush)) + eight(8, saw, 3),
    arch(5, raider(snake)) + post(battery(seekers), y=4) + row(7, dart, 2),
    both(serpent(12, dart), 1.2),
    bunkers(bunker(seekers), -3, 3) + vee(3, medusa(scatter), 4) @ 2,
    carousel(7, raider(snake)) + post(manta(diamond), y=5),
    row(3, battery(seekers), 7) + pair(manta(ambush), 1.8, 4.8) + both(pounce(8, dart), 2) @ 4,
]
CAMPAIGN[65] = [  # Prison bars: beams and gates leave one cell at a time.
    lances(-3, 0, 3) + row(4, raider(trident)) + row(7, dart, 3.5) @ 2,
    post(manta(gate), y=7) + pair(yoke, 2.1, 4.4) + row(7, dart, 2.2),
    lances(-1.5, 1.5) + lances(-3.3, 3.3) @ 3 + row(3, medusa(fan)) + spear(8, dart) @ 3,
    both(slalom(8, dart, -2), 2),
    walls(4, saw, 1.3) + walls(3, raider(trident)),
    post(watcher, y=6.6) + lances(-2.4, 2.4) @ 2 + block(6, 2, dart, 1.8),
    post(medusa(gate), y=7) + pair(cruiser, 2.8, 5.2) + row(5, saw, 2.4),
]
CAMPAIGN[66] = [  # Graveyard: wrecks drift down, and their guns still work.
    bunkers(bunker(trident), -3, 1, -1, 3, step=1) + chevron(7, dart) @ 5,
    chevron(3, manta(fan)) + row(5, raider(trident), 7) @ 4,
    bunkers(bunker(spiral), 0) + halo(10, saw) @ 1,
    rain(13, dart),
    bunkers(bunker(diamond), -2.5, 2.5) + post(yoke, y=7) @ 3 + ripple(9, dart, 5) @ 4,
    chevron(5, raider(burst)) + pair(medusa(ring), y=7) @ 3,
    bunkers(bunker(arrowhead), -3.2, 3.2, -1.6, 1.6, 0, step=1) + post(cruiser, y=7) @ 6,
]
CAMPAIGN[67] = [  # Wolf pack: raiders only, from every side; one pack comes unarmed.
    both(swoop(6, raider(aimed)), 2),
    saltire(raider(trident)) + post(raider(ring), y=4.5),
    both(pounce(6, raider(needles)), 2.5) + row(3, raider(snake), 7.2),
    both(looper(7, raider), 2),
    block(4, 3, raider(needles), 2.4) + row(5, raider(arrowhead), 7),
    both(patrol(4, raider(burst))) + post(raider(pinwheel), y=7.2) @ 2,
    halo(10, raider(aimed)) + whirl(3, raider(scatter), 0, 5.5) + switchback(7, raider(fan)) @ 6,
]
CAMPAIGN[68] = [  # Night watch: three watchers, each better guarded.
    post(watcher, loop=SWAY) + row(7, dart, 3),
    both(hairpin(6, raider(trident)), 2),
    post(watcher, y=6.6) + post(yoke, y=4) + walls(4, dart),
    both(feint(11, dart), 1.5),
    row(3, manta(double_ring)) + eight(8, saw, 3),
    pair(cruiser, 2.3, 6.6) + switchback(10, dart) @ 2,
    lances(-3, 3, 0, step=1.5) + vee(5, raider(burst)),
    post(watcher, y=6.8) + pair(medusa(spiral), 3.1) + block(5, 2, saw, 2),
]
CAMPAIGN[69] = [  # Line of battle: the whole fleet, rank behind rank.
    row(7, dart, 2.2) + row(5, raider(trident), 4.2) + row(3, manta(fan), 6.6),
    row(5, saw, 2.2) + pair(yoke, 2.1, 4.4) + row(3, battery(seekers), 6.8),
    both(slash(6, saw), 2),
    row(5, raider(fan), 2.2) + row(3, medusa(trident), 4.4) + post(cruiser, y=7, loop=SWAY),
    both(looper(12, dart), 1.2),
    bunkers(bunker(cannonball), -3, 0, 3, step=0) + row(3, manta(sweep), 7) @ 4,
    row(7, dart, 2) + pair(cruiser, 2.8, 4.4) + post(watcher, y=6.8) @ 3,
]
CAMPAIGN[70] = [  # The Revenant rises.
    pair(cruiser, 2.3, 6.6) + vee(7, dart, 1.8),
    lances(-2.5, 0, 2.5) + row(4, raider(seekers)) + ripple(7, saw, 3.5) @ 3,
    post(manta(gate), y=7) + halo(8, raider(aimed)),
    both(serpent(12, dart), 1.2),
]

# Ember Heart. Everything at once, in rings and rays. The Eclipse.

CAMPAIGN[71] = [  # Penumbra: arcs within arcs.
    arch(5, raider(ring), 7.2) + arch(7, dart, 5.2) + arch(5, saw, 3.6),
    vee(5, raider(arrowhead), 4) + vee(7, dart, 2) + post(medusa(spiral), y=7) @ 2,
    both(hairpin(7, raider(trident)), 2) + post(manta(double_ring), y=7),
    both(swoop(12, dart), 1),
    arch(3, manta(pinwheel), 7.2) + block(5, 2, saw, 2),
    lances(-3, 3, -1.5, 1.5, step=0.8) + arch(3, battery(trident)) + slalom(9, dart) @ 3,
    post(cruiser, y=4) + arch(5, raider(fan), 7.2) + both(pounce(9, dart), 1.5) @ 4,
    arch(3, medusa(double_ring), 7.2) + arch(5, raider(trident), 4.8) + row(7, dart, 1.8),
]
CAMPAIGN[72] = [  # Solar wind: streams, and files that blow through them.
    row(3, manta(sweep), 7) + both(ripple(10, dart, 4), 2) @ 1,
    both(slash(6, raider(needles)), 2.5) + pair(medusa(fan), 3, 7.2),
    row(5, raider(snake), 7) + switchback(9, saw) @ 1,
    both(serpent(12, dart), 1),
    pair(manta(sweep), 3) + post(cruiser) + block(6, 2, dart, 2),
    both(looper(7, raider(burst)), 2),
    bunkers(bunker(sweep), -2.5, 2.5) + row(3, battery(needles), 7) @ 3,
    row(3, medusa(sweep), 7) + eight(7, raider(trident), 4.2) + mirror(ripple(8, saw, 2.2)) @ 4,
]
CAMPAIGN[73] = [  # Binary stars: pairs of giants.
    pair(medusa(spiral), 2.2, 6.6, CIRCLE) + eight(11, dart, 2.8),
    pair(cruiser, 2.3, 6.6, CIRCLE) + both(whirl(4, saw, -2.3, 3.4)),
    pair(yoke, 2.1, 3.6) + pair(manta(diamond), 2.1, 6.6),
    both(feint(12, dart), 1.2),
    pair(battery(seekers), 3.2, 7) + pair(manta(pinwheel), 1.5, 5.2) + row(7, dart, 2.6),
    both(trefoil(5, raider(trident), -1.9)),
    both(slalom(5, saw, -2), 2),
    pair(watcher, 2.3, 6.6) + vee(7, dart, 1.8),
]
CAMPAIGN[74] = [  # Meteor shower: saws, lances and cannonballs out of the dark.
    rain(10, saw) + row(3, manta(cannonball), 7),
    lances(-3, 1, -1, 3, 0, step=0.9) + stairs(5, raider(scatter)) @ 2,
    both(slash(6, saw), 1.8) + pair(battery(burst), 2, 7),
    chevron(7, dart) + cascade(7, dart) @ 3 + mirror(cascade(7, dart)) @ 6,
    bunkers(bunker(cannonball), 3, -1, 1, -3, step=1) + row(5, raider(needles), 7) @ 4,
    row(5, saw, 4.6, LUNGE) + row(3, medusa(scatter), 7),
    chevron(5, saw) + chevron(3, raider(trident)) @ 4,
    post(cruiser, y=6.8, loop=SWAY) + lances(-3, 3) + flanks(manta(fan)) @ 2 + rain(8, saw) @ 5,
]
CAMPAIGN[75] = [  # Orrery: orbits within orbits.
    carousel(14, dart) + whirl(3, raider(ring), 0),
    mirror(carousel(6, medusa(trident))) + whirl(5, dart, 0),
    halo(10, raider(spokes)) + post(manta(spiral), y=4.5),
    both(looper(12, dart), 1),
    both(whirl(3, raider(trident), -2.4, 7)) + eight(8, saw, 2.8) + post(battery(seekers), y=7),
    trefoil(5, manta(fan)) + pair(raider(ambush), 3.4, 7),
    both(patrol(6, dart)),
    post(watcher, y=5) + carousel(9, raider(trident)) + pair(medusa(ring), 3.3, 7.2) @ 4,
]
CAMPAIGN[76] = [  # Hall of mirrors: the heavies change their shot at random.
    pair(manta(ring, fan, trident)) + saltire(dart) + post(medusa(aimed, spokes), y=4.5),
    row(5, raider(snake, burst)) + block(5, 2, saw),
    vee(3, medusa(spiral, diamond), 4.2) + row(7, dart, 2),
    both(switchback(11, dart), 2),
    row(3, battery(seekers, arrowhead, fan), 7) + pair(yoke, 2.1, 4.2),
    bunkers(bunker(ambush, scatter), -3, 0, 3) + looper(11, dart) @ 4,
    halo(8, raider(aimed, needles, spokes)) + lances(0) @ 2,
    row(3, manta(pinwheel, sweep, double_ring), 7) + vee(5, raider(trident, cannonball), 2.2),
]
CAMPAIGN[77] = [  # The gauntlet: a corridor of guns, and something always coming down it.
    walls(3, raider(trident)) + spear(10, dart) + spear(5, saw) @ 4,
    walls(2, battery(aimed), 3.1) + lances(0) + slalom(9, dart) @ 4,
    walls(2, manta(fan), 3) + bunkers(bunker(burst), 0, 0, step=3),
    both(slalom(9, dart, -1.5), 1.5),
    walls(2, medusa(spokes), 3.1) + post(yoke, y=2.4) + post(manta(gate), y=7),
    walls(4, saw) + post(cruiser, loop=LUNGE),
    both(hairpin(7, raider(needles)), 1.5),
    walls(3, raider(arrowhead)) + post(watcher, y=6.8) + block(3, 3, dart, 1.8),
]
CAMPAIGN[78] = [  # Old enemies: a wave in the manner of each sector in turn.
    row(3, manta(fan), 7) + row(5, raider(trident), 4.8) + block(6, 2, dart, 1.8),
    lances(-3, 3) + arch(5, raider(snake)) + post(yoke, y=3.4) + serpent(10, dart) @ 4,
    post(medusa(double_ring), y=5) + carousel(9, raider(spokes)),
    both(hairpin(12, dart), 1) + block(6, 2, dart, 4) @ 5,
    row(5, saw, 4.6, LUNGE) + bunkers(bunker(cannonball), -2.6, 2.6) + post(manta(gate), y=7),
    pair(manta(spiral), 2.4, 7) + both(whirl(4, raider(needles), -2.3, 4.8)),
    pair(cruiser, 2.6, 5) + row(3, battery(seekers), 7.2),
    post(watcher, y=4.5) + halo(8, raider(ring)),
]
CAMPAIGN[79] = [  # Corona: the last guard, at full strength.
    halo(12, dart) + post(cruiser, y=4.5) + pair(raider(arrowhead), 3.4, 7.2) @ 3,
    lances(-3, -1, 1, 3, step=0.7) + row(3, medusa(ring)) + row(5, saw, 3.4),
    row(3, manta(pinwheel), 7) + pair(yoke, 2.1, 4.4) + row(7, dart, 2.2),
    both(looper(12, dart), 1),
    row(3, cruiser, 6.6) + eight(8, saw, 3),
    saltire(raider(trident)) + post(medusa(double_ring), y=4.5),
    both(feint(12, dart), 1),
    post(watcher, y=7) + pair(cruiser, 2.9, 5.4) + vee(5, raider(trident), 1.8),
]
CAMPAIGN[80] = [  # Totality.
    post(manta(double_ring), y=4.5) + halo(10, raider(aimed)),
    lances(-3, 3, -1.5, 1.5, step=1) + pair(cruiser, 2.3, 6.6) + row(7, dart, 3),
    post(watcher, y=5) + carousel(10, saw) + pair(medusa(spiral), 3.3, 7.2),
    both(serpent(12, dart), 1),
]

# An endless stage is a tour of two sectors: {sector: the boss half-way, and the boss at its end}.
ENDLESS = {
    1: {1: (1, 1), 2: (2, 3)},
    2: {2: (1, 2), 3: (3, 4)},
    3: {3: (2, 3), 4: (4, 5)},
    4: {5: (4, 5), 6: (6, 7)},
    5: {7: (5, 6), 8: (7, 8)},
}
