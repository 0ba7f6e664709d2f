#!/usr/bin/env python3
"""Writes the level records from the plan in levels.py.

    compose.py              every campaign level and endless stage
    compose.py 12 13        only those campaign levels

The records are what ships. Composing a level replaces whatever the map editor did to it.
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from formations import DRIFT, PROWL
from levels import CAMPAIGN, ENDLESS
from units import battery, yoke

RESOURCES = Path(__file__).resolve().parents[2] / "assets" / "Resources"

CAMPAIGN_TYPE, ENDLESS_TYPE = 0, 2
GEMS, SHIP_PIECES, EQUIPMENT = 2, 4, 7
FIRST_BOSS_ID = 12
SECTOR_LENGTH = 10
LIVERIES = 4
GUEST_SHIPS = (2, 3, 4, 5, 6)
# A unit picks among its shots by thresholds that the battle derives from these.
PERCENTS = {0: (), 1: (100,), 2: (50, 100), 3: (33, 66, 34)}


def bullet_speed(level):
    return 4.4 + 1.8 * level / len(CAMPAIGN)


def slowness_of(wave, level):
    """What its shots' pauses are multiplied by. In a crowd each gun waits longer, early on."""
    guns = sum(group.amount for group in wave if group.unit.shots)
    progress = level / len(CAMPAIGN)
    crowding = 1 + min(0.06 * max(guns - 2, 0), 0.6) * (1 - progress)
    return crowding * (1 - 0.4 * progress**0.5)


def column_of(group):
    # The battle spawns these two kinds two units nearer the middle than their record says.
    if group.unit.id in (battery.id, yoke.id):
        return group.x + (2 if group.x >= 0 else -2)
    return group.x


def group_record(group, level, slowness, plain_livery):
    unit, shots = group.unit, group.unit.shots
    record = {
        "ID": unit.id,
        "IdSprite": f"{unit.id}-{shots[0].livery if shots else plain_livery}",
        "Type": group.type,
        "PathName": group.path,
        "LoopName": group.loop,
        "MoveSpeedPath": group.speed,
        "MoveSpeedLoop": group.loop_speed,
        "Amount": group.amount,
        "MoveDelay": group.delay,
        "Timing": group.timing,
        "column": column_of(group),
        "row": group.y,
        "BulletWay": [
            {"id": shot.id, "percent": percent, "timeDelayAfter": round(shot.pause * slowness, 1)}
            for shot, percent in zip(shots, PERCENTS[len(shots)])
        ],
        "BulletSpeed": bullet_speed(level) * min((shot.pace for shot in shots), default=1),
    }
    rounded = {k: round(v, 2) if isinstance(v, float) else v for k, v in record.items()}
    return {key: value for key, value in rounded.items() if value}


def wave_record(wave, level, index):
    livery = (level + index - 1) % LIVERIES + 1
    return [group_record(group, level, slowness_of(wave, level), livery) for group in wave]


def rewards(level):
    """The first ship's pieces evolve it in time for bosses 2, 4 and 6; the others take turns."""
    sector, step = divmod(level - 1, SECTOR_LENGTH)
    is_boss = step == SECTOR_LENGTH - 1
    if step % 3 == 0 and level > 1:
        grade = min(1 + (sector + is_boss) // 2, 4)
        prize = (EQUIPMENT, 1, f"EBox_{grade}")
    else:
        prize = (GEMS, 5 + 2 * sector, "Diamond")
    own = (5, 7, 9, 12, 15, 17, 17, 17)[sector]
    guest = GUEST_SHIPS[(level - 1) % len(GUEST_SHIPS)]
    entries = [prize, (SHIP_PIECES, own, "Piece1"), (SHIP_PIECES, 20 + 5 * sector, f"Piece{guest}")]
    return [{"id": kind, "number": number, "name": name} for kind, number, name in entries]


def campaign_record(level):
    boss = (level - 1) // SECTOR_LENGTH + 1
    header = {
        "Type": CAMPAIGN_TYPE,
        "Reward": rewards(level),
        "Boss": boss,
        "WaveBoss": int(level % SECTOR_LENGTH == 0),
        "column_b": 0,
        "row_b": 15.5,
        "LoopName_b": DRIFT if boss % 2 else PROWL,
        "speedBoss": 1,
    }
    return header, [wave_record(wave, level, i) for i, wave in enumerate(CAMPAIGN[level])]


def endless_record(stage):
    """Nine levels lend a middle wave each, a boss follows, then their last waves and another."""
    waves = []
    for sector, bosses in ENDLESS[stage].items():
        first = (sector - 1) * SECTOR_LENGTH + 1
        for pick, boss in zip((2, -1), bosses):
            for level in range(first, first + SECTOR_LENGTH - 1):
                waves.append(wave_record(CAMPAIGN[level][pick], level, stage))
            waves.append([{"ID": FIRST_BOSS_ID + boss - 1, "Amount": 1}])
    return {"Type": ENDLESS_TYPE}, waves


def write(path, header, waves):
    """One group to a line, so that a change reads well."""
    fields = header | {"Wave": len(waves)}
    lines = [f'"{key}": {json.dumps(value)}' for key, value in fields.items()]
    blocks = (",\n".join(json.dumps(g, separators=(",", ":")) for g in wave) for wave in waves)
    lines.append('"waves": [' + ", ".join(f'{{"enemies": [\n{b}\n]}}' for b in blocks) + "]")
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n")


def main(arguments):
    unknown = [each for each in arguments if not each.isdigit() or int(each) not in CAMPAIGN]
    if unknown:
        sys.exit(__doc__)
    for level in map(int, arguments) if arguments else CAMPAIGN:
        write(RESOURCES / "Map" / f"{level}.txt", *campaign_record(level))
    for stage in () if arguments else ENDLESS:
        write(RESOURCES / "EndLess" / f"{stage}.txt", *endless_record(stage))


if __name__ == "__main__":
    main(sys.argv[1:])
