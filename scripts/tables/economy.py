"""Reward boxes, upgrade costs and the shop list."""
from typing import NamedTuple

from ids import BOXES, BRONZE_BOX, CRYSTAL_BOX, DIAMOND_BOX, GOLD_BOX, GRADES, MAX_UPGRADE, SILVER_BOX
from wardrobe import LINES, SLOTS

EQUIPMENT, MATERIAL, CONSUMABLE = 42999999, 10700100, 10900100


class Box(NamedTuple):
    # For each piece of equipment: the lowest of three grades in a row, and their odds.
    pieces: list
    material_rolls: int
    material_counts: tuple
    consumable_counts: list


COMMON, LUCKY = (65, 30, 5), (30, 55, 15)
BOX_CONTENTS = {
    BRONZE_BOX: Box([("D", LUCKY), ("D", COMMON)], 2, (3, 4, 6), [1]),
    SILVER_BOX: Box([("C", LUCKY), ("C", COMMON)], 3, (5, 7, 10), [1]),
    GOLD_BOX: Box([("B", LUCKY), ("B", COMMON), ("C", LUCKY)], 3, (9, 12, 18), [2]),
    CRYSTAL_BOX: Box([("A", LUCKY), ("A", COMMON), ("B", LUCKY)], 3, (16, 22, 30), [2, 1]),
    DIAMOND_BOX: Box([("A", (10, 50, 40)), ("A", LUCKY), ("A", LUCKY)], 3, (30, 40, 60), [3, 3]),
}
BOX_GEM_PRICES = [10, 25, 50, 100, 200]

# By grade: the pieces of material that a level takes, the gold for each piece, and the stat points it adds.
UPGRADES = {"D": (3, 100, 1), "C": (6, 150, 2), "B": (10, 250, 3), "A": (16, 400, 4), "S": (24, 600, 5),
            "SS": (36, 900, 6)}


def box_rows():
    for box_id, box in BOX_CONTENTS.items():
        rolls = [(EQUIPMENT, zip(GRADES[GRADES.index(lowest):], odds, [1, 1, 1])) for lowest, odds in box.pieces]
        rolls += [(MATERIAL, zip("000", (60, 30, 10), box.material_counts)) for _ in range(box.material_rolls)]
        # One band only, because the odds popup adds up the counts of a consumable's bands.
        rolls += [(CONSUMABLE, [("0", 100, count)]) for count in box.consumable_counts]
        for number, (kind, bands) in enumerate(rolls, 1):
            row = {"BoxID": box_id, "Number": number, "ItemID": kind, "TotalRate": 100}
            for band, (grade, rate, count) in enumerate(bands, 1):
                row.update({f"Class{band}": grade, f"Rate{band}": rate, f"Count{band}": count})
            yield row


def upgrade_rows():
    for grade, (need, price, gain) in UPGRADES.items():
        for slot in SLOTS.values():
            row = {"ItemGrade": grade, "ItemType": slot.key, "ReinforcePrice": price, "DismantlePrice": 2 * price,
                   "EnchantMaterialKey": slot.material, "StatAttributeKey": slot.stat}
            for level in range(1, MAX_UPGRADE + 1):
                # Half of what went in comes back, and half a level's worth for the piece itself.
                row[f"DismantleItemObtain{level}"] = (need * level + 1) // 2
                if level > 1:
                    row.update({f"ReinforceMaterialNeed_{level}": need, f"StatModifier{level}": gain})
            yield row


def upgrade_rows_by_item():
    for slot in SLOTS.values():
        for line in LINES:
            need, price, _ = UPGRADES[line.grade]
            yield {"ID": line.item_id(slot), "ReinforcePrice": need * price, "ItemAttributeCount": 1,
                   "ItemAttribute1": slot.material, "ItemAttributeVal1": need}


def shop_rows():
    for place, (box, gems) in enumerate(zip(BOXES, BOX_GEM_PRICES), 1):
        yield {"SellItemIndex": place, "ItemID": box, "ItemCount": 1, "PriceType": 2, "ItemPrice": gems,
               "StItemLocation": place, "DeItemLocation": place, "MaItemLocation": place}


def tables():
    return {"RandomBox": box_rows(), "ItemEnchantDisassemble": upgrade_rows(), "ItemEnchant": upgrade_rows_by_item(),
            "ShopItemListData": shop_rows()}
