#!/usr/bin/env python3
"""Draws Mr. Lee's poses into assets/sprites/tutorial/: one body, with the arms and the face of each pose."""
from pathlib import Path

INK, WHITE, LIME = "#16203a", "#ffffff", "#ccff00"
SKIN, SKIN_SHADE, BLUSH = "#ffcfa3", "#eda878", "#ff8f7a"
JACKET, JACKET_SHADE = "#1fa8f0", "#147bc9"
CAP, CAP_SHADE = "#ff7a2e", "#dd531c"
HAIR, HAIR_SHADE, SHORTS, GOLD = "#f6f8ff", "#c3cee6", "#34466e", "#ffc531"


def solid(d, fill, width=7):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def flat(d, fill):
    return f'<path d="{d}" fill="{fill}"/>'


def line(d, color=INK, width=7):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def limb(d, color, width):
    return line(d, INK, width + 14) + line(d, color, width)


def disc(x, y, r, fill, more=""):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {more}/>'


def placed(transform, *parts):
    return f'<g transform="{transform}">' + "".join(parts) + "</g>"


def paired(*parts):
    """The parts, and their mirror image across the body's middle."""
    return "".join(parts) + placed("scale(-1 1)", *parts)


def hand(x, y, turn, fingers, fist=False):
    """A palm at the origin with the wrist below it. All outlines come first, so that the pieces melt into one."""
    pieces = [("M0-2V0", 46)] + [(finger, 15) for finger in fingers]
    return placed(
        f"translate({x} {y}) rotate({turn})",
        *[line(d, INK, width + 13) for d, width in pieces],
        *[line(d, SKIN, width) for d, width in pieces],
        line("M2-8h16M2 3h17M2 13h12", SKIN_SHADE, 4) if fist else line("M-9 2q9 8 18-2", SKIN_SHADE, 4),
    )


OPEN = ["M-13-10L-22-38", "M0-12L-1-46", "M12-10L20-39", "M14 6L37-7"]
INDEX, THUMB = ["M-10-10L-11-52"], ["M-9-8Q-8-28-15-41"]


def arm(d):
    return limb(d, JACKET, 40) + line(d, WHITE, 7)


def on_hip(side):
    return placed(f"scale({side} 1)", arm("M66 352Q132 384 128 408Q124 428 104 440"), hand(88, 452, 200, [], True))


CLIPBOARD = arm("M-66 352Q-122 392-112 432") + placed(
    "translate(-98 430) rotate(-12)",
    solid("M-48-62h96v128h-96z", "#b9793f"), flat("M-36-46h72v100h-72z", WHITE), solid("M-20-72h40v20h-40z", HAIR_SHADE, 6),
    line("M-24 6l16-26 12 16 10-10 12 20", CAP, 6), line("M-24 24h48M-24 38h30", HAIR_SHADE, 6),
) + hand(-132, 478, 30, [], True)

LEGS = paired(
    limb("M38 520V584", SKIN, 30), limb("M38 566V586", WHITE, 32), line("M22 566h32", CAP, 7),
    solid("M14 588q24-12 48 0q34 6 36 28v10H12z", CAP), solid("M10 616h90v16H10z", WHITE),
) + solid("M-76 462H76l4 72H8L0 510l-8 24h-72z", SHORTS) + paired(line("M66 480l3 46", LIME, 7))

JACKET_OUTLINE = "M-58 322H58q24 10 26 50q12 56-2 102q-82 18-164 0q-14-46-2-102q2-40 26-50z"
TORSO = (
    flat(JACKET_OUTLINE, JACKET) + flat("M58 322q24 10 26 50q12 56-2 102q-20 5-42 7q28-70 4-159z", JACKET_SHADE)
    + flat("M-88 402l44-22 26 22 22-30 36 36 18-16 31 14v22l-31-12-20 16-34-32-20 28-28-24-45 20z", WHITE)
    + line("M-80 462q80 16 160 0", INK, 5) + line(JACKET_OUTLINE)
    + line("M-30 330L-2 412L30 330", INK, 5)
    + placed("translate(-2 428) rotate(18)", solid("M0-15h38v15H16a16 16 0 1 1-16-15z", GOLD, 6), disc(-1, 1, 5, INK))
)


def eye(x, kind):
    if kind == "shut":
        return line(f"M{x - 15} 216q15-20 30 0", INK, 8)
    return f'<ellipse cx="{x + 3}" cy="211" rx="11" ry="15" fill="{INK}"/>' + disc(x + 7, 204, 4.5, WHITE)


def head(tilt, eyes, brows, laughing):
    face = "M-112 170Q-112 70 0 70T112 170V236Q112 338 0 338T-112 236z"
    mouth = "M-34 282H34Q30 324 0 324T-34 282z" if laughing else "M-24 284H24Q20 313 0 313T-24 284z"
    brow = "M16 168q6-20 28-19q24-4 44 14q-12 0-16 6q-26-8-56-1z"
    return placed(
        f"rotate({tilt} 0 320)",
        paired(solid("M100 140l36 4-10 16 22 14-18 10 12 20-40 8z", HAIR),
               disc(116, 228, 22, SKIN, f'stroke="{INK}" stroke-width="7"'), line("M120 218q8 8 0 18", SKIN_SHADE, 5)),
        flat(face, SKIN), flat("M112 150V236Q112 338 0 338Q90 316 92 226V166H-112V150z", SKIN_SHADE), line(face),
        paired(f'<ellipse cx="80" cy="260" rx="19" ry="12" fill="{BLUSH}" opacity=".6"/>'),
        paired(disc(47, 212, 35, "#eaf8ff", f'stroke="{INK}" stroke-width="7"'), line("M82 206l28-6"), line("M0 204q7 0 12 4")),
        eye(-47, eyes[0]), eye(47, eyes[1]),
        solid(mouth, "#8a2038", 6), flat(f"M-14 {317 if laughing else 307}q14-14 28 0q-14 7-28 0z", BLUSH),
        paired(solid("M0 256q26-12 46 6q16 12 34-2q4 36-38 36q-28 0-42-14z", HAIR, 6), line("M22 280q18 9 38 3", HAIR_SHADE, 5)),
        f'<ellipse cy="246" rx="21" ry="18" fill="#ffb68c" stroke="{INK}" stroke-width="6"/>', disc(-6, 240, 5, "#ffe3cb"),
        flat("M-116 146Q-122 36 0 36T116 146Q0 116-116 146z", CAP), flat("M44 41Q122 56 116 146L84 139Q88 74 44 41z", CAP_SHADE),
        flat("M-22 37h44l8 94h-60z", WHITE), flat("M-7 36h14l3 94h-20z", JACKET), line("M-116 146Q-122 36 0 36T116 146Q0 116-116 146z"),
        solid("M-98 140Q-84 80 0 80T98 140Q0 118-98 140z", WHITE), solid("M-30 120l20-26 12 14 10-9 18 21q-30-3-60 0z", LIME, 5),
        placed(f"translate(0 {brows[1]})", solid(brow, HAIR, 6)), placed(f"translate(0 {brows[0]}) scale(-1 1)", solid(brow, HAIR, 6)),
    )


def spark(x, y, size):
    return placed(f"translate({x} {y}) scale({size})", solid("M0-24Q4-4 24 0Q4 4 0 24Q-4 4-24 0Q-4-4 0-24z", GOLD, 5))


OPEN_EYES = ("open", "open")
# Behind the body, the head, and in front of both.
POSES = [
    # Waving.
    (on_hip(-1) + arm("M66 352Q150 356 176 290"), head(-5, OPEN_EYES, (0, 0), True),
     hand(186, 256, 14, OPEN) + line("M222 186q16 10 20 28M150 186q10-10 22-12", WHITE, 6)),
    # Explaining.
    (arm("M66 352Q158 400 168 330"), head(4, OPEN_EYES, (4, -5), False), CLIPBOARD + hand(170, 298, 6, INDEX, True)),
    # Pointing ahead.
    (on_hip(-1) + arm("M66 352Q116 374 156 356"), head(-3, OPEN_EYES, (2, 2), False), hand(182, 346, 76, INDEX, True)),
    # Thumbs up.
    (on_hip(-1) + arm("M66 352Q130 410 160 362"), head(6, ("open", "shut"), (-4, 5), True),
     hand(174, 336, 12, THUMB, True) + spark(208, 250, 1)),
    # Cheering.
    (paired(arm("M66 352Q150 350 174 284")), head(-4, ("shut", "shut"), (-3, -3), True),
     paired(hand(184, 250, 14, OPEN)) + spark(-186, 130, 1) + spark(180, 96, 1.2) + spark(214, 160, 0.7)),
]


def write(name, view, body):
    head_tag = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {view}" stroke-linecap="round" stroke-linejoin="round">'
    text = f"{head_tag}\n<!-- Written by scripts/draw_tutor.py. -->\n{body}\n</svg>\n"
    (Path(__file__).resolve().parent.parent / "assets/sprites/tutorial" / f"{name}.svg").write_text(text)


SHADOW = '<ellipse cy="632" rx="140" ry="18" opacity=".3"/>'
for number, (behind, face, in_front) in enumerate(POSES, 1):
    write(f"boss_01_pose_L0{number}", "500 630", placed("translate(250 -24)", SHADOW, LEGS, behind, TORSO, face, in_front))
write("Tutor_Face", "330 330", placed("translate(165 -22)", head(-5, OPEN_EYES, (0, 0), True)))
