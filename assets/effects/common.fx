# Emitters that effects in many places are built from. The format is in docs/effects.md.

# Light

emitter flash      shape glow burst 1 life 0.25 size 1.6 grow 0.5 1 1.1 alpha 1 0.8 0 glow 0.6 front 0.4 local
                   color #FFF3C4
emitter pop        shape burst burst 1 life 0.2 size 1.2 grow 0.3 1 1.1 0.6 angle 0 360 front 0.5 local color #FFE14A
emitter shockwave  shape wave burst 1 life 0.4 size 2.6 grow 0.15 0.65 0.9 1 alpha 1 0.8 0 glow 0.3 local
emitter hoop       shape ring burst 1 life 0.4 size 2.4 grow 0.2 0.7 0.92 1 alpha 1 1 0 local
emitter twinkles   shape spark life 0.45 0.8 size 0.22 0.42 grow 0 1 0.7 0 alpha 1 glow 0.25 front 0.1
                   color #FFFFFF #FFF1A0 #FFD84A
emitter sparks     shape streak face motion life 0.25 0.5 size 0.05 0.08 stretch 0.045 grow 1 1 0.3 gravity 9 drag 1.5
                   glow 0.2 shift #FFFBD0 #FFC928 #FF6A1A
emitter rays       shape streak face motion burst 12 life 0.22 0.32 size 0.08 0.12 stretch 0.09 grow 1 0.8 0 ball 0.3
                   outward 6 9 drag 6 front 0.3 local
emitter stars      shape star life 0.5 0.8 size 0.22 0.36 grow 0.3 1 1 0.8 0 alpha 1 angle 0 72 spin -240 240
                   color #FFE14A #FFC21F #FFF5B0
emitter ribbon     shape band face trail rate 60 life 0.4 size 0.2 grow 0.5 1 0.7 0.35 0 alpha 0.95 0.8 0 glow 0.2

# Matter

emitter dust       shape puff life 0.4 0.7 size 0.4 0.65 grow 0.35 0.85 1 1 0.7 alpha 0.9 0.8 0.5 0 angle -30 30
                   spin -50 50 drag 3.5 front 0.2 color #F0DDBB #E6CDA3 #F8ECD4
emitter clods      shape chip life 0.4 0.65 size 0.06 0.14 grow 1 1 1 0.3 alpha 1 angle 0 360 spin -500 500 gravity 14
                   color #8A5F3C #6E4A30 #B08558
emitter cloud      shape puff life 0.5 0.8 size 0.25 0.4 grow 0.3 0.9 1 0.9 0.3 alpha 0.95 0.9 0.7 0 angle -30 30
                   spin -40 40 drag 3 front 0.1
emitter smoke      shape puff life 0.9 1.4 size 0.5 0.8 grow 0.25 0.7 1 1.2 alpha 0.9 0.7 0.4 0 angle -30 30 spin -40 40
                   rise 0.8 1.4 scatter 0.3 color #5B5F6B #767B88 #484B56
emitter steam      shape wisp life 1.1 1.6 size 0.38 0.5 aspect 1.7 grow 0.5 1 1.3 alpha 0 1 0.8 0 rise 0.35 0.5
                   sway 0.03 box 0.2 0 0.2
emitter drops      shape drop face motion life 0.45 0.6 size 0.15 0.21 aspect 1.25 grow 0.4 1 1 0.6 gravity 6 front 0.15
                   color #8FDCFF #C4EEFF
emitter confetti   shape paper face tumble life 1.4 2.4 size 0.14 0.22 alpha 1 1 1 1 1 0 angle 0 360 spin -200 200
                   gravity 4 drag 2.2 sway 0.08 color #CCFF00 #FF4F8B #34C8FF #FFD21F #FFFFFF #FF7A2A

# Signs that float up

emitter sign       life 1.4 1.7 size 0.36 0.46 grow 0 1.1 1 1 1 1 alpha 1 1 1 1 0 rise 0.45 0.6 sway 0.08 angle -15 15
                   front 0.3

# For any scene

effect confetti_burst
  use confetti burst 70 velocity 0 7 0 scatter 4 3 4
  use twinkles burst 12 ball 0.2 outward 2 4 rise 2 drag 3
effect confetti_rain
  use confetti rate 45 life 3 4 at 0 5 0 box 9 0.5 9 scatter 0.6

# On the inventory's turntable.
effect gear_equipped
  use shockwave face ground at 0 0.04 0 size 2.4 life 0.5 color #CCFF00
  use twinkles rate 50 for 0.45 size 0.12 0.24 at 0 0.3 0 ring 0.5 0.9 rise 1 2.4 local color #FFFFFF #CCFF00

effect sparkle
  use twinkles rate 9 ball 0.3 0.8 rise 0.15 local

effect FX_screen_touch01
  use hoop size 0.9 life 0.3 color #CCFF00
  use twinkles burst 6 life 0.35 size 0.14 0.22 turn 90 0 0 ring 0.1 outward 2 drag 5 local

# The title's riders stand still while the trail slides by, so their dust is blown back.
emitter blown_dust  shape puff life 0.35 0.6 size 0.14 0.3 grow 0.5 1.6 alpha 0.55 0 color #F0CFA0 #E6B98A
effect title_dust
  use blown_dust rate 26 velocity 0 0.8 -4.5 scatter 0.5 0.4 1
