"""Race stats, the rivals of the fifty stages and the boss ladder."""
import pathlib
from typing import NamedTuple

from ids import (BRONZE_BOX, CHAMPION, CRYSTAL_BOX, DIAMOND_BOX, FIRST_RUNG, GOLD, GOLD_BOX, GRADES, RIDERS, SILVER_BOX,
                 TRICKS)
from wardrobe import LINES, SLOTS, outfit

STAGES = 50
LAST_STAT_INDEX = 400
# The race shows and compares speeds as metres a second times this.
SPEED_UNIT = 2.7
# New riders start at 13 to 17. The steep parts of the stats below that are for the first rivals.
NEW_RIDER_INDEX = 13
# Top speed in m/s by stat index.
TOP_SPEED = [(0, 14.9), (NEW_RIDER_INDEX, 16.9), (300, 27.0), (LAST_STAT_INDEX, 28.5)]
# Zero-to-hundred on the line through stat indices 0 and 300, from a new rider's index up. A rival's engine pulls with
# three times it and a player's bike with twice, so a rival leaves the line slower than a new rider only on the steep
# part below, which falls to SLOWEST_LAUNCH at index 0.
ZERO_TO_HUNDRED = (225, 380)
SLOWEST_LAUNCH = 63

# The share of the usual top speed with which a rival takes as long as the expert bot: by chapter, and by rung.
# docs/balance.md says how to find them.
CHAPTER_PAR = [1.087, 1.108, 1.072, 1.079, 1.118, 1.184, 1.134, 1.167, 1.130, 1.130]
RUNG_PAR = [1.099, 1.119, 1.134, 1.128, 1.135, 1.118, 1.185, 1.160, 1.146, 1.120, 1.120, 1.104, 1.103, 1.104,
            1.081, 1.060, 1.126, 1.104, 1.093, 1.082, 1.070, 1.067, 1.076, 1.070, 1.064, 1.080, 1.074, 1.077]
# The share of its top speed that costs a rival one second.
SPEED_PER_SECOND = 0.016


class Role(NamedTuple):
    # The seconds that its top speed loses to the expert, at the first and at the last stage or rung.
    lag: tuple
    # Added to the usual stat indices: acceleration and boost gauge, and boost charge.
    punch: int = 0
    stamina: int = 0
    # Tricks pay at random, so a rider without them keeps to its time.
    does_tricks: bool = True
    # Its lag on the first stage, which a newcomer who only steers should win, and its acceleration index there, below a
    # new rider's. Over the first chapter they give way to `lag` and to the usual acceleration with `punch`, and the
    # boost's punch grows from nothing.
    opening_lag: float = 0
    opening_launch: int = NEW_RIDER_INDEX
    # Seconds more that it trails on the rest of the first chapter. The next chapter opens once a newcomer has made the
    # podium on each of its stages, so while the first stage's ease fades the slowest rival has to stay behind him.
    newcomer_lag: float = 0


# The slowest of a stage is the first off the line and the fastest the last, so they have to pass each other. On the
# first stage, where all three leave the line behind the newcomer, they keep the order of their acceleration.
STAGE_ROLES = [Role((8.4, 6.2), punch=200, does_tricks=False, opening_lag=5.1, opening_launch=3, newcomer_lag=1.2),
               Role((7.6, 5.4), punch=60, opening_lag=5.8, opening_launch=2),
               Role((5.6, 2.6), punch=-60, stamina=60, opening_lag=6.3, opening_launch=1)]
STAGES_PER_CHAPTER = 5
BOSS_ROLE = Role((5, 2.5), punch=60)

FIRST_NAMES = {
    "Rudoz": "Arlo Finn Kenji Mateo Niko Jasper Ravi Theo Emil Dario Sven Tariq Luca Oskar Remy Idris Joon".split(),
    "Devito": "Bruno Otto Hank Gus Boris Moses Ivo Duke Tavita Ruben Bjorn Omar Hugo Kofi Walt Enzo Magnus".split(),
    "Marie": "Ada Nia Yuna Freya Lola Mika Zara Ines Tess Suki Petra Amara Cleo Romy Signe Priya Wren".split(),
}
SURNAMES = ("Alder Brook Costa Dunn Eklund Ferro Gale Holt Ito Juarez Keel Lund Mori Novak Okoro Pike Quill Rook Sato "
            "Thorn Uribe Vale Wilde Yoon Zeller Ashby Birch Crane Dufour").split()

# By the number of the head: name, body and colour scheme. Number 1 is the champion; the others return stronger.
BOSSES = {
    1: ("King Crag", "Rudoz", "Gilded"),
    2: ("Lady Nocturne", "Marie", "Midnight"),
    3: ("Baron Cinder", "Devito", "Magma"),
    4: ("Vex Voltage", "Marie", "Venom"),
    5: ("Yorg Frost", "Devito", "Glacier"),
    6: ("Dusty Spurs", "Rudoz", "Clay"),
    7: ("Nana Gravel", "Marie", "Cherry"),
    8: ("Coral Kai", "Rudoz", "Lagoon"),
    9: ("Big Barrow", "Devito", "Denim"),
    10: ("Pip Sprocket", "Marie", "Sunflower"),
}

RIVAL_COLUMNS = dict(zip(SLOTS, "helmat jersey pants shoes gloves safePad bFrame bSus bGear bFrontWheel bRearWheel "
                                "bSaddle".split()))
OUTFIT_COLUMNS = dict(zip(SLOTS, "mHelmat mJersey mPant mShose mGlove mSafePad mFrame mSus mCrank mFrontW mRearW "
                                 "mSeat".split()))


def mix(ends, share):
    return ends[0] + (ends[1] - ends[0]) * share


def by_index(curve, index):
    for (low, below), (high, above) in zip(curve, curve[1:]):
        if index <= high:
            return mix((below, above), (index - low) / (high - low))


def top_speed(index):
    return by_index(TOP_SPEED, index)


def zero_to_hundred(index):
    if index < NEW_RIDER_INDEX:
        return mix((SLOWEST_LAUNCH, zero_to_hundred(NEW_RIDER_INDEX)), index / NEW_RIDER_INDEX)
    return mix(ZERO_TO_HUNDRED, index / 300)


def stat_row(index):
    # 1 with the best gear, fully upgraded. Jumps grow little, so that every course suits every rider.
    share = index / 300
    return {"index": index, "indexspeed": round(top_speed(index) * SPEED_UNIT, 2),
            "indexztoh": round(zero_to_hundred(index), 1), "indexrun": round(mix((14, 26), share)),
            "indexjump": round(mix((3.8, 4.8), share), 3), "indexpower": round(mix((28, 55), share), 2),
            "indexPcharge": round(mix((0.56, 1.1), share), 3)}


def usual_gear(kind, place):
    """The speed index and the mean of the other indices that a player has at a "stage" or a "rung", counted from 1."""
    lines = pathlib.Path(__file__).with_name("usual_gear.txt").read_text().splitlines()
    rows = [[int(number) for number in line.split()[1::2]] for line in lines if line.startswith(kind)]
    low, high = next(pair for pair in zip(rows, rows[1:]) if place <= pair[1][0])
    return [int(mix((low[column], high[column]), (place - low[0]) / (high[0] - low[0]))) for column in (1, 2)]


def index_for(value, stat=top_speed):
    return min(range(1, LAST_STAT_INDEX + 1), key=lambda index: abs(stat(index) - value))


def grade_at(progress):
    return GRADES[min(int(progress * len(GRADES)), len(GRADES) - 1)]


def trick_columns(progress, favourite):
    """Rivals know the first six tricks: more of them, and more often, the further the game has come."""
    known = TRICKS[:2 + round(4 * progress)]
    columns = {}
    for height, rates in {"H": (30, 60), "M": (20, 45), "L": (0, 20)}.items():
        rate = round(mix(rates, progress))
        for slot, share in enumerate([rate, rate // 2] if rate else []):
            stem = f"Skill{slot:02}{height}"
            columns.update({stem + "ID": known[(favourite + slot) % len(known)], stem + "Tier": 1 + round(4 * progress),
                            stem + "Rate": share})
    return columns


def skill_columns(index, gear, par, role, progress, opening=0.0):
    """`opening` is how far the first stage's ease still holds, from 1 there to 0 once the first chapter is over."""
    speed, others = gear
    lag = mix((mix(role.lag, progress), role.opening_lag), opening)
    lag += role.newcomer_lag if 0 < opening < 1 else 0
    pace = par * (1 - SPEED_PER_SECOND * lag)
    # Only the first chapter's rivals accelerate slower than a new rider.
    launch = zero_to_hundred(min(max(others + role.punch, NEW_RIDER_INDEX), LAST_STAT_INDEX))
    launch = mix((launch, zero_to_hundred(role.opening_launch)), opening)
    punch = round(role.punch * (1 - opening))
    bonuses = {"runIdx": 0, "jumpIdx": 0, "powerIdx": punch, "ChargeIdx": role.stamina}
    return {"speedIdx": index_for(top_speed(speed) * pace), "zToHIdx": index_for(launch, zero_to_hundred),
            **{column: min(max(others + bonus, 1), LAST_STAT_INDEX) for column, bonus in bonuses.items()},
            **(trick_columns(progress, index) if role.does_tricks else {})}


def rider_row(index, name, level, body, skills, parts):
    row = {"Index": index, "aiName": name, "VsPlayerLv": level, **skills, "bodyID": RIDERS[body]}
    for slot, (model, scheme) in parts.items():
        row.update({RIVAL_COLUMNS[slot]: model, RIVAL_COLUMNS[slot] + "Texture": scheme})
    return row


def rivals():
    for stage in range(STAGES):
        progress = stage / (STAGES - 1)
        grade = grade_at(progress)
        # Colours up to one grade above the stage's, but never the three that the players start in.
        schemes = [line.scheme for line in LINES[3:] if GRADES.index(line.grade) <= GRADES.index(grade) + 1][-7:]
        for place, role in enumerate(STAGE_ROLES):
            number = stage * len(STAGE_ROLES) + place
            body = list(RIDERS)[(stage + place) % 3]
            name = f"{FIRST_NAMES[body][stage % 17]} {SURNAMES[number % len(SURNAMES)]}"
            parts = outfit(grade, schemes[(stage + place) % len(schemes)],
                           schemes[(stage + place + stage // 3) % len(schemes)], body)
            parts["Helmet"] = ("Rival" + parts["Helmet"][0], parts["Helmet"][1])
            opening = max(0.0, 1 - stage / STAGES_PER_CHAPTER)
            skills = skill_columns(number, usual_gear("stage", stage + 1), CHAPTER_PAR[stage // STAGES_PER_CHAPTER],
                                   role, progress, opening)
            yield rider_row(28000001 + number, name, stage + 1, body, skills, parts)


def boss_head(boss):
    """Follows the map of each rung, as WorldGrandPrixBossData does."""
    return 1 if boss == CHAMPION else 2 + (boss - CHAMPION - 1) % 9


def ladder():
    """Each rung's row of the boss table and of the rider table."""
    for boss in range(CHAMPION, FIRST_RUNG + 1):
        rung = FIRST_RUNG - boss
        progress = rung / (FIRST_RUNG - CHAMPION)
        head = boss_head(boss)
        name, body, scheme = BOSSES[head]
        level = round(mix((1, 45), progress))
        prize = [SILVER_BOX, GOLD_BOX, CRYSTAL_BOX, DIAMOND_BOX][rung // 7]
        repeat_prize = [BRONZE_BOX, SILVER_BOX, GOLD_BOX, CRYSTAL_BOX][rung // 7]
        rules = {"BossID": boss, "BossNameID": 29000000 + head, "BossLv": level + 5, "BossLvCap": level,
                 "ChallengeCost": GOLD, "ChallengeCostVal": 2000 + 700 * rung, "RewardIdx01": prize, "RewardVal01": 1,
                 "RewardIdx02": repeat_prize, "RewardVal02": 1}
        parts = outfit(grade_at(progress), scheme, scheme, body)
        parts["Helmet"] = (f"boss_{head:02}_h", scheme)
        skills = skill_columns(boss, usual_gear("rung", rung + 1), RUNG_PAR[rung], BOSS_ROLE, progress)
        yield rules, {**rider_row(boss, name, level, body, skills, parts), "icon_info": f"boss_{head:02}"}


def racing_outfits():
    """Numbered from 1: a row under a rider's own id would hide that rider's equipment in every race."""
    teams = [(body, scheme) for body in RIDERS for scheme in ["Cherry", "Glacier", "Venom", "Sunflower"]]
    for index, (body, scheme) in enumerate(teams, 1):
        row = {"Index": index, "bodyID": RIDERS[body]}
        for slot, (model, material) in outfit("B", scheme, scheme, body).items():
            row.update({OUTFIT_COLUMNS[slot] + "Model": model, OUTFIT_COLUMNS[slot] + "Mat": material})
        yield row


def tables():
    rules, boss_riders = zip(*ladder())
    return {"IndexPerInGameStat": map(stat_row, range(LAST_STAT_INDEX + 1)), "AIData": [*rivals(), *boss_riders],
            "WorldGrandPrixBoss": rules, "MultyModeRacingCloth": racing_outfits()}
