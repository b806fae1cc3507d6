# Effects of the tricks in the air. Each trick has a colour of its own, and the later ones have more layers.

# What lies around the rider is pushed back with `front`, so that it never hides the trick.

# Around the whole rider, from the bike's origin.
effect trick_flourish
  use shockwave at 0 1 0 size 4.2 life 0.3 front -1.4
  use rays at 0 1 0 ball 0.8 front -1
  use twinkles rate 22 at 0 1 0 ball 1 1.6 front -1 local
effect trick_swirl
  use hoop shape arc every 0.2 life 0.42 size 3.3 front -0.8 grow 0.75 1 1.05 alpha 0 0.95 0.7 0 at 0 0.95 0 angle 0 360 spin 900
    glow 0.15
effect trick_stars
  use stars burst 8 rate 10 at 0 1 0 ball 0.8 outward 2 3.5 drag 2 front -1.2 local
# On a bone.
effect trick_trail
  use ribbon size 0.2 life 0.35 inherit 0.94
  use twinkles rate 10 size 0.14 0.24 ball 0.1 scatter 0.5 inherit 0.8
effect trick_aura
  use flash burst 0 rate 9 life 0.35 size 2.2 alpha 0 0.55 0 front -1.2
  use twinkles rate 18 ball 0.7 1 outward 1.2 front -1 local

effect FX_jump_air_skill_03 use trick_flourish at 0 0.4 0 color #5FDCFF #BFF6FF
effect FX_jump_air_skill_03_01
  use trick_trail at 0 -0.2 -0.7 color #5FDCFF
  use trick_trail at 0 -0.2 0.7 color #BFF6FF

effect FX_jump_air_skill_01
  use trick_flourish color #CCFF00 #F2FFB8
  use trick_swirl face forward color #CCFF00

effect FX_jump_air_skill_05_L use trick_trail color #FF6FB0
effect FX_jump_air_skill_05_R use trick_trail color #FFC2DE
effect FX_jump_air_skill_05
  use trick_flourish color #FF6FB0 #FFC2DE
  use trick_stars color #FF6FB0 #FFFFFF

effect FX_jump_air_skill_04_L use trick_trail color #FFD83A
effect FX_jump_air_skill_04_R use trick_trail color #FFF3B0
effect FX_jump_air_skill_04
  use trick_flourish color #FFD83A #FFF3B0
  use trick_swirl face ground at 0 1.1 0.4 size 1.7 every 0.12 spin 1300 color #FFD83A

effect FX_jump_air_skill_02 use trick_trail color #FF8A2A
effect FX_jump_air_skill_02_01
  use trick_flourish at 0 0.4 0 color #FF8A2A #FFD0A0
  use trick_trail at 0 -0.2 -0.8 color #FFB14A

effect FX_jump_air_skill_06_L use trick_trail color #3CF0B4
effect FX_jump_air_skill_06_R use trick_trail color #BFFFE9
effect FX_jump_air_skill_06
  use trick_flourish color #3CF0B4 #BFFFE9
  use trick_swirl face ground color #3CF0B4
  use trick_stars color #3CF0B4 #FFFFFF

effect FX_jump_air_skill_07_C01
  use trick_flourish color #6FB4FF #FFFFFF
  use speed_lines rate 60 ring 0.8 1.4 color #BFE0FF
  use cloud rate 14 size 0.4 0.7 life 0.4 at 0 1 1.5 turn 90 0 0 ring 1.7 2.2 velocity 0 -9 0 drag 0 local
effect FX_jump_air_skill_07_C02 use trick_aura color #8FC8FF
effect FX_jump_air_skill_07_L use trick_trail color #4F9DFF
effect FX_jump_air_skill_07_R use trick_trail color #FFFFFF

effect FX_jump_air_skill_08_C01
  use trick_flourish color #B97AFF #E6D0FF
  use trick_swirl face ground at 0 0.5 0 color #B97AFF
  use trick_swirl face ground at 0 1.4 0 size 2.2 color #FF8AE0
effect FX_jump_air_skill_08_C02 use trick_aura color #C99AFF
effect FX_jump_air_skill_08_L use trick_trail color #B97AFF
effect FX_jump_air_skill_08_R use trick_trail color #FF8AE0

effect FX_jump_air_skill_09_C01
  use trick_flourish color #FF5A3A #FFC83A
  use trick_swirl color #FF5A3A #FFC83A
  use sparks rate 50 at 0 1 0 ball 0.8 outward 4 6 gravity 2 local
effect FX_jump_air_skill_09_C02 use trick_aura color #FF9A3A
effect FX_jump_air_skill_09_L use trick_trail color #FF5A3A
effect FX_jump_air_skill_09_R use trick_trail color #FFC83A

effect FX_jump_air_skill_10_C01
  use trick_flourish color #FFD83A #FFFFFF
  use trick_swirl every 0.13 color #FF4F8B #FFD83A #CCFF00 #34C8FF
  use trick_stars
effect FX_jump_air_skill_10_C02 use trick_aura color #FFE680
effect FX_jump_air_skill_10_C03 use confetti burst 24 rate 40 life 0.7 1 ball 0.7 outward 3 5 front -1 local
effect FX_jump_air_skill_10_L use trick_trail shift #FF4F8B #FFD83A #CCFF00 #34C8FF color #FFFFFF
effect FX_jump_air_skill_10_R use trick_trail shift #34C8FF #CCFF00 #FFD83A #FF4F8B color #FFFFFF
