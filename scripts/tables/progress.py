"""Levels, home tasks, tricks, statistics, achievements and daily quests."""
from ids import ACCELERATION, ACTION_POINTS, CHARGE, EXP, GEMS, GOLD, JUMP, MAX_LEVEL, POWER, RIDERS, RUN, SPEED, TRICKS

OFFICE, GYM, HOME = 1, 2, 3
# The six tasks of a room in the order they open: level, action points, cool-down in minutes, gold, experience.
# The tutorial asks for two tasks a room, and its first one at home must be the one that brings level 2.
TASK_LINES = {
    OFFICE: [(1, 1, 1, 800, 0), (1, 2, 2, 1400, 0), (4, 2, 5, 2000, 15), (8, 3, 10, 3200, 30), (14, 3, 20, 4500, 50),
             (20, 4, 30, 7000, 80)],
    GYM: [(1, 1, 1, 0, 5), (1, 1, 2, 0, 5), (2, 1, 3, 0, 10), (5, 2, 5, 0, 15), (6, 2, 5, 0, 20), (9, 2, 5, 0, 30)],
    HOME: [(1, 1, 1, 0, 30), (1, 1, 2, 0, 40), (3, 2, 5, 0, 70), (7, 2, 10, 0, 120), (12, 3, 20, 0, 200),
           (18, 4, 30, 0, 320)],
}
# The gym's slots in the order they open (cycle, leg press, trampoline, bench, stretching, running) and their stats.
GYM_STATS = {5: SPEED, 6: ACCELERATION, 2: JUMP, 1: POWER, 3: CHARGE, 4: RUN}

# Trick points to learn it, seconds it takes, and the boost it gives at the first tier.
TRICK_ROWS = [(1, 0.6, 8), (2, 0.6, 10), (4, 0.7, 12), (5, 0.7, 13), (7, 0.8, 16), (9, 0.8, 18), (11, 0.9, 20),
              (13, 1.0, 22), (16, 1.1, 25), (20, 1.1, 28)]

# Statistics keys go by their last two digits here. Each total lists the keys that count into it.
STATISTICS_BASE = 500000000
STATISTICS_KEYS = range(1, 71)
TOTALS = {
    54: [4, 5],  # tricks tried
    6: [7, 8],  # boss races
    9: range(10, 15),  # map races
    16: [47, *range(63, 69)],  # equipment obtained
    **{63 + grade: [17 + grade, 56 + grade] for grade in range(6)},  # wear and bike parts of a grade
    55: range(48, 54),  # full upgrades
    23: [25, 27],  # consumables obtained
    24: [26, 28],  # consumables used
    37: range(32, 37),  # boxes obtained
    43: range(38, 43),  # boxes opened
}

SMALL, MEDIUM, LARGE = (5, 10, 20), (10, 20, 40), (20, 40, 80)
# Key: the text of its title, the three goals, the three rewards in gems.
ACHIEVEMENTS = {
    10: (60002162, (3, 30, 150), MEDIUM),  # first to fourth places
    11: (60002163, (3, 15, 50), SMALL),
    12: (60002164, (3, 15, 50), SMALL),
    13: (60002165, (3, 10, 30), SMALL),
    62: (60002166, (1, 10, 28), LARGE),  # bosses beaten, boss races won
    7: (60002167, (3, 25, 100), MEDIUM),
    45: (60002168, (3, 6, 10), MEDIUM),  # tricks learned and mastered
    46: (60002169, (1, 4, 10), MEDIUM),
    63: (60002170, (5, 20, 60), SMALL),  # equipment from D to SS, sets
    64: (60002171, (5, 20, 60), SMALL),
    65: (60002172, (3, 20, 60), SMALL),
    66: (60002173, (1, 15, 50), MEDIUM),
    67: (60002174, (1, 10, 30), MEDIUM),
    68: (60002175, (1, 6, 12), LARGE),
    47: (60002176, (2, 4, 8), LARGE),
    50: (60002177, (1, 3, 6), SMALL),  # full upgrades from B to SS
    51: (60002178, (1, 3, 6), MEDIUM),
    52: (60002179, (1, 3, 6), MEDIUM),
    53: (60002180, (1, 4, 12), LARGE),
    25: (60002181, (5, 25, 100), SMALL),  # consumables, materials, gold
    27: (60002182, (5, 25, 100), SMALL),
    29: (60002183, (50, 500, 3000), SMALL),
    31: (60002184, (20000, 200000, 1000000), MEDIUM),
    32: (60002185, (5, 25, 100), SMALL),  # boxes from bronze to diamond
    33: (60002186, (3, 20, 60), SMALL),
    34: (60002187, (3, 15, 50), MEDIUM),
    35: (60002188, (1, 10, 30), MEDIUM),
    36: (60002189, (1, 5, 15), LARGE),
    1: (60002190, (10, 100, 400), SMALL),  # office, gym and home tasks
    2: (60002191, (10, 100, 400), SMALL),
    3: (60002192, (10, 100, 400), SMALL),
    44: (60002193, (3, 30, 90), MEDIUM),  # daily quests
}
# The game service hears of these when their second goal is reached.
SERVICE_ACHIEVEMENTS = [1, 2, 3, 10, 31, 36, 45, 47, 62]

DAILY_QUESTS = [
    (7, 1, GEMS, 10),  # win a boss race
    (10, 3, GEMS, 10),  # finish on the podium
    (24, 2, GOLD, 3000),  # use consumables
    (29, 10, GOLD, 3000),  # obtain materials
    (30, 6, GEMS, 5),  # spend materials
    (31, 5000, GEMS, 5),  # earn gold
    (43, 2, GOLD, 4000),  # open boxes
    (69, 1, GEMS, 10),  # watch a video
    (70, 1, GEMS, 10),  # upgrade a trick
]


def level_rows():
    total_exp = total_points = action_points = 0
    for level in range(1, MAX_LEVEL + 1):
        steps = level - 2
        exp = 0 if level == 1 else 5 * round((30 + 20 * steps + 1.6 * steps ** 2) / 5)
        # The last level is reached without a level-up, so it could not hand out any.
        points = 0 if level in (1, MAX_LEVEL) else 3 + level // 5
        maximum = 20 + level // 2
        total_exp += exp
        total_points += points
        yield {"Lv": level, "levelUpExp": exp, "totalExp": total_exp, "getHealthPoint": maximum - action_points,
               "maxHealthPoint": maximum, "getTrickPoint": points, "totalTrickPoint": total_points}
        action_points = maximum


def task_rows():
    for rider, body in enumerate(RIDERS.values(), 1):
        for room, lines in TASK_LINES.items():
            for place, (level, cost, minutes, gold, exp) in enumerate(lines, 1):
                slot = list(GYM_STATS)[place - 1] if room == GYM else place
                task_type = 100 * rider + 10 * room + slot
                rewards = [(GYM_STATS[slot], 1)] if room == GYM else []
                rewards += [(item, count) for item, count in [(GOLD, gold), (EXP, exp)] if count]
                row = {"taskID": 70000001 + 100 * task_type, "charType": body, "taskType": task_type,
                       "TaskLocation": place, "tier": 1, "appearLv": level, "useResource": ACTION_POINTS,
                       "useResourceVal": cost, "processingTime": minutes, "rewardCount": len(rewards)}
                for number, (item, count) in enumerate(rewards, 1):
                    row.update({f"rewardItemIdx{number}": item, f"rewardItemCount{number}": count})
                yield row


def trick_rows():
    for trick, (price, seconds, boost) in zip(TRICKS, TRICK_ROWS):
        row = {"TrickID": trick, "TrickTime": seconds, "TrickBuyTrickPoint": price}
        for tier in range(1, 6):
            row[f"TrickReinforce{tier}TrickPoint"] = tier - 1 + price // 2
            row[f"getSkillPower{tier}St"] = boost + 2 * (tier - 1)
        yield row


def statistics_rows():
    upper = {key: STATISTICS_BASE + total for total, keys in TOTALS.items() for key in keys}
    return [{"key": STATISTICS_BASE + key, "upperKey": upper.get(key, 0)} for key in STATISTICS_KEYS]


def achievement_rows():
    for key, (title, goals, rewards) in ACHIEVEMENTS.items():
        row = {"id": STATISTICS_BASE + key, "achiveTextID": title, "RewardKey": GEMS}
        for tier, (goal, reward) in enumerate(zip(goals, rewards), 1):
            row.update({f"Count{tier}": goal, f"Reward{tier}": reward})
        yield row


def tables():
    service = [{"id": STATISTICS_BASE + key, "achievementgoal": ACHIEVEMENTS[key][1][1]} for key in SERVICE_ACHIEVEMENTS]
    quests = [{"index": STATISTICS_BASE + key, "GoalAmount": goal, "RewardKey": currency, "RewardAmount": amount}
              for key, goal, currency, amount in DAILY_QUESTS]
    return {"LevelUpInfoData": level_rows(), "CharacterTaskData": task_rows(), "SkillBuyPoint": trick_rows(),
            "StatisticsKey": statistics_rows(), "Achievement": achievement_rows(), "GameServiceAchievement": service,
            "DailyQuest": quests}
