"""The item catalogue and what each item looks like."""
from ids import ACTION_POINTS, BOXES, EXP, GEMS, GOLD, MAX_UPGRADE, RIDERS, STATS, TRICK_POINTS, TRICKS
from wardrobe import COMPANIONS, LINES, SETS, SLOTS, WEAR, WEARABLE_FROM_LEVEL

GOLD_PER_STAT_POINT = 250
CONSUMABLES = {22000000 + 10 * kind + number: f"{name}{number:02}"
               for kind, name in enumerate(["Active", "Passive"]) for number in range(3)}
STAT_KEYS = ["speed", "zerotohundred", "durability", "jump", "handling", "boostercharge"]


def default_id(slot):
    """What an empty slot shows. The ids of the shoes and the gloves have each other's part digits."""
    if slot.kind != WEAR:
        return slot.item_id(1, 3)
    return SLOTS[{"Shoes": "Gloves", "Gloves": "Shoes"}.get(slot.name, slot.name)].item_id(16, 1)


def other_items():
    keys = {GOLD: "Gold", GEMS: "Cash", EXP: "Exp", TRICK_POINTS: "Trick Point", ACTION_POINTS: "Health Point"}
    keys.update({10700000 + number: f"Material{number:02}" for number in range(1, 15)})
    keys.update({box: f"RandomBox{box % 10}" for box in BOXES})
    keys.update(zip(STATS, STAT_KEYS))
    keys.update({trick: f"Skill{trick % 100:02}" for trick in TRICKS})
    keys.update(zip(RIDERS.values(), ["Rudoz", "DeVito", "Marie"]))
    keys.update(CONSUMABLES)
    keys[30000001] = "MapDivodovor"
    return [{"ID": item, "ItemName": item, "Key": key} for item, key in keys.items()]


class Catalogue:
    """Only graded pieces come out of boxes, so defaults and the parts of sets have no grade."""

    def __init__(self):
        self.items, self.looks = other_items(), []
        for slot in SLOTS.values():
            self.add_defaults(slot)
            for line in LINES:
                self.add_graded_piece(slot, line)
        for gear_set in SETS:
            self.add_set(gear_set)
        self.items.sort(key=lambda row: row["ID"])
        self.looks.sort(key=lambda row: row["ID"])

    def add_item(self, item, name, key, looks, grade=None, level=1, attributes=()):
        row = {"ID": item, "ItemName": name, "Key": key, "LookOutInfo": ",".join(map(str, looks))}
        if grade:
            row.update(RestrictionLv=level, ItemGrade=grade, EnchantValueMax=MAX_UPGRADE,
                       FixPrice=GOLD_PER_STAT_POINT * sum(value for _, value in attributes))
        for number, (stat, value) in enumerate(attributes, 1):
            row.update({f"ItemAttribute{number}": stat, f"ItemAttributeVal{number}": value})
        self.items.append(row)

    def add_look(self, item, icon, model_of=None, scheme=None):
        row = {"ID": item}
        for prefix, rider in zip(["st", "de", "ma"], RIDERS):
            if model_of:
                row.update({f"{prefix}_look_info": model_of(rider), f"{prefix}_texture_info": scheme})
            row[f"{prefix}_icon_info"] = icon
        self.looks.append(row)

    def add_piece(self, slot, id_in, name, shape, scheme, **grading):
        """`id_in` gives the id of the matching piece in any slot; without a shape the piece is invisible."""
        looks = [id_in(slot)] + [id_in(SLOTS[other]) for other in COMPANIONS.get(slot.name, [])]
        self.add_item(id_in(slot), name, slot.key, looks, **grading)
        if shape:
            self.add_look(id_in(slot), f"Icon_{slot.name}_{shape}_{scheme}", lambda rider: slot.model(shape, rider), scheme)
        else:
            self.add_look(id_in(slot), "0")

    def add_defaults(self, slot):
        shape = None if slot.name == "Pads" else slot.shapes[0]
        self.add_piece(slot, default_id, slot.type_id, shape, "Chalk")
        if slot.kind == WEAR:
            # Pieces without stats, which the inventory's gauges use as a zero.
            self.add_piece(slot, lambda other: other.item_id(1, 1), slot.type_id, shape, "Chalk")

    def add_graded_piece(self, slot, line):
        def id_in(other):
            # Pads are dressed from their own slot too: gloves that brought a second pair would clash with them.
            return default_id(other) if other.name == "Pads" and other != slot else line.item_id(other)

        # The colours of a grade share the name of its first.
        name = next(first for first in LINES if first.grade == line.grade).item_id(slot)
        self.add_piece(slot, id_in, name, slot.shape(line.grade), line.scheme, grade=line.grade,
                       level=WEARABLE_FROM_LEVEL[line.grade], attributes=[(slot.stat, line.value)])

    def add_set(self, gear_set):
        def id_in(slot):
            return slot.item_id(gear_set.part_tier, 1)

        kind = gear_set.item_id // 1000000
        slots = [slot for slot in SLOTS.values() if slot.kind == kind]
        for slot in slots:
            shape = gear_set.headgear if slot.name == "Helmet" else slot.shape(gear_set.cut)
            self.add_piece(slot, id_in, gear_set.item_id, shape, gear_set.scheme)
        self.add_item(gear_set.item_id, gear_set.item_id, "costume" if kind == WEAR else "bikeset", map(id_in, slots),
                      gear_set.grade, attributes=[(stat, gear_set.value) for stat in STATS])
        picture = f"Outfit_{gear_set.headgear}" if kind == WEAR else f"Bike_{SLOTS['Frame'].shape(gear_set.cut)}"
        self.add_look(gear_set.item_id, f"Icon_{picture}_{gear_set.scheme}")


def tables():
    catalogue = Catalogue()
    keys = [{"Key": "key_" + row["Key"].lower().replace(" ", ""), "ID": row["ID"]} for row in other_items()]
    return {"ItemData": catalogue.items, "ItemLookOutData": catalogue.looks, "KeyData": keys}
