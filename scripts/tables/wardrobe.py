"""What there is to wear and ride: slots, shapes, product lines and sets. docs/tables.md says how each looks."""
from typing import NamedTuple

from ids import ACCELERATION, CHARGE, GRADES, JUMP, POWER, RUN, SPEED

BIKE, WEAR = 41, 42


class Slot(NamedTuple):
    name: str
    kind: int
    part: int
    key: str
    # The stat gauges show one worn and one ridden item a stat, so no two slots of a kind share theirs.
    stat: int
    material: int
    # From plain to showy.
    shapes: list

    @property
    def type_id(self):
        return (20700100 if self.kind == WEAR else 20700200) + self.part

    def item_id(self, tier, variant):
        return self.kind * 1000000 + self.part * 10000 + tier * 100 + variant

    def shape(self, grade):
        by_grade = [0, 1, 2, 2, 3, 3] if len(self.shapes) == 4 else [0, 0, 1, 1, 2, 2]
        return self.shapes[by_grade[GRADES.index(grade)]]

    def model(self, shape, rider):
        return f"{self.name}_{shape}_{rider}" if self.kind == WEAR else f"{self.name}_{shape}"


TIRES = ["Knobby", "DeepRim", "TriSpoke"]
SLOTS = {slot.name: slot for slot in [
    Slot("Helmet", WEAR, 2, "helmet", SPEED, 10700009, ["Bowl", "Visor", "FullFace", "Raptor"]),
    Slot("Jersey", WEAR, 3, "jersey", ACCELERATION, 10700013, ["Tee", "Racer", "Hoodie", "Armor"]),
    Slot("Pants", WEAR, 4, "pants", RUN, 10700013, ["Shorts", "Cargo", "Moto"]),
    Slot("Shoes", WEAR, 5, "shoes", JUMP, 10700014, ["Sneaker", "HighTop", "Boot"]),
    Slot("Gloves", WEAR, 6, "gloves", POWER, 10700014, ["Fingerless", "Grip", "Gauntlet"]),
    Slot("Pads", WEAR, 7, "pad", CHARGE, 10700009, ["Soft", "Shell", "Plated"]),
    Slot("Frame", BIKE, 2, "bikeframe", SPEED, 10700007, ["Hardtail", "Enduro", "Downhill", "Blade"]),
    Slot("Fork", BIKE, 3, "bikesus", JUMP, 10700002, ["Coil", "Air", "DualCrown"]),
    Slot("Gear", BIKE, 4, "bikegear", ACCELERATION, 10700002, ["Ring", "Spider", "Sawblade"]),
    Slot("FrontWheel", BIKE, 5, "bikefront", CHARGE, 10700006, TIRES),
    Slot("RearWheel", BIKE, 6, "bikerear", RUN, 10700006, TIRES),
    Slot("Saddle", BIKE, 7, "bikesad", POWER, 10700007, ["Comfy", "Sport", "Arrow"]),
]}

# A piece in one of these slots dresses the rider or the bike in the matching pieces of others as well.
COMPANIONS = {"Jersey": ["Pants"], "Gloves": ["Shoes", "Pads"], "Frame": ["Fork", "Saddle"], "FrontWheel": ["RearWheel"]}


class Line(NamedTuple):
    """One piece for every slot in one colour scheme. `wear` and `bike` are the tier and variant digits of its ids."""
    grade: str
    scheme: str
    value: int
    wear: tuple
    bike: tuple

    def item_id(self, slot):
        return slot.item_id(*(self.wear if slot.kind == WEAR else self.bike))


LINES = [
    # What Rudoz, Devito and Marie start in.
    Line("D", "Ember", 6, (2, 2), (1, 1)),
    Line("D", "Moss", 6, (2, 4), (1, 2)),
    Line("D", "Blossom", 6, (2, 5), (1, 4)),
    Line("D", "Denim", 10, (3, 1), (2, 1)),
    Line("C", "Clay", 16, (4, 1), (4, 1)),
    Line("C", "Lagoon", 19, (4, 2), (4, 2)),
    # The tutorial's box holds this line's helmet.
    Line("C", "Sunflower", 22, (4, 3), (4, 3)),
    Line("B", "Glacier", 32, (5, 1), (5, 1)),
    Line("B", "Cherry", 38, (5, 2), (5, 2)),
    Line("A", "Venom", 52, (6, 1), (6, 1)),
    Line("A", "Sunset", 60, (6, 2), (6, 2)),
    Line("S", "Midnight", 76, (7, 1), (7, 1)),
    Line("S", "Magma", 86, (7, 2), (7, 2)),
    Line("SS", "Aurora", 104, (8, 1), (8, 1)),
    Line("SS", "Gilded", 116, (8, 2), (8, 2)),
]
WEARABLE_FROM_LEVEL = {"D": 1, "C": 1, "B": 4, "A": 10, "S": 18, "SS": 28}


class GearSet(NamedTuple):
    item_id: int
    part_tier: int
    grade: str
    # Added to each of the six stats.
    value: int
    scheme: str
    # Its parts have the shapes of this grade, apart from an outfit's headgear.
    cut: str
    headgear: str = ""


SETS = [
    GearSet(42010001, 11, "A", 48, "Silverback", "A", "Gorilla"),
    GearSet(42010002, 12, "A", 56, "Sunset", "A", "Fox"),
    GearSet(42010003, 13, "S", 70, "Cherry", "S", "Teardrop"),
    GearSet(42010004, 14, "S", 90, "Midnight", "S", "Bat"),
    GearSet(42010005, 15, "S", 100, "Glacier", "S", "Astro"),
    GearSet(42010099, 99, "SS", 145, "Gilded", "SS", "Crown"),
    GearSet(41011101, 11, "A", 48, "Silverback", "A"),
    GearSet(41011201, 12, "S", 70, "Cherry", "S"),
    GearSet(41011301, 13, "S", 90, "Midnight", "S"),
    GearSet(41010099, 99, "SS", 145, "Gilded", "SS"),
]


def outfit(grade, scheme, bike_scheme, rider):
    """The model and material of all twelve slots."""
    return {name: (slot.model(slot.shape(grade), rider), scheme if slot.kind == WEAR else bike_scheme)
            for name, slot in SLOTS.items()}
