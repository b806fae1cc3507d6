# Effects of the tasks at home. Most sit on a rider, whose origin is on the floor and who faces +z; those marked sit on
# a head or a hand, and use `rise` and `gravity`, which do not turn with it. The house is seen from afar, so all are
# larger than life.

effect sweat     use drops burst 3 every 0.4 ball 0.16 outward 0.8 1.3 rise 1.2 1.7
effect effort    use sign shape bolt rate 2.2 life 1 box 0.9 0.1 0.3 color #FFD83A #FFB02A
effect footfall  use cloud burst 2 every 0.3 size 0.26 0.43 at 0 0.2 -0.2 box 0.3 0 0.1 velocity 0 0.5 -1.6 scatter 0.3
effect notes     use sign shape note rate 2.4 box 0.7 0.1 0.3 scatter 0.2 0 0.2 color #FF6FB0 #5FDCFF #FFD83A #CCFF00
effect hearts    use sign shape heart rate 2 size 0.29 0.43 box 0.6 0.1 0.3 color #FF5A8A #FF8FB4
effect snores
  use sign shape snore rate 1.2 life 2.2 size 0.52 grow 0 0.6 0.8 1 1.1 rise 0.42 color #DCEBFF
effect bounce
  use hoop face ground every 0.8 life 0.7 size 1.7 at 0 0.4 0
  use twinkles burst 5 every 0.8 at 0 0.5 0 ring 0.5 outward 0.6 rise 1.2 2 drag 2
effect screen_light
  use flash burst 0 rate 5 life 0.5 0.8 size 1.3 1.7 grow 1 alpha 0 0.3 0 at 0 1 0.7 color #7FC8FF #B9A0FF #A0FFE0
effect laughter  use stars burst 4 every 0.9 size 0.23 0.35 at 0 1.5 0 ball 0.2 outward 0.9 rise 1 drag 2 front 0.3

# A task is done. These last one second at most.

effect FX_rest_at_home02
  use shockwave face ground size 2.6 life 0.6 color #CCFF00
  use rays burst 0 rate 40 for 0.45 life 0.4 ring 0.45 0.65 outward 0 velocity 0 5 0 drag 1 size 0.04 0.07 front 0
    color #F2FFB8
  use sign shape plus burst 7 life 0.7 0.95 at 0 0.7 0 ring 0.55 rise 0.8 2 color #CCFF00 #7BE83A
  use twinkles burst 10 at 0 1 0 ball 0.5 0.8 rise 1
effect energy_gained
  use flash size 1.8 life 0.6 front 0
  use hoop size 1.8 life 0.45
  use twinkles burst 10 ball 0.2 outward 1.8 2.8 drag 3
# These two are spawned well above the rider's head, and reach down to it.
effect FX_action_card01
  use energy_gained at 0 -0.9 0 color #8FE9FF #FFFFFF
  use sign shape bolt burst 1 life 0.95 at 0 -0.9 0 size 0.85 rise 0.3 sway 0 angle 0 color #FFD83A
effect FX_action_card01_De
  use energy_gained at 0 -0.9 0 color #FFC890 #FFFFFF
  use sign shape bolt burst 1 life 0.95 at 0 -0.9 0 size 0.85 rise 0.3 sway 0 angle 0 color #FFD83A
effect FX_gold_at_home01
  use energy_gained at 0 1.3 0 color #FFE680 #FFFFFF
  use sign shape coin face tumble burst 12 life 0.75 0.95 size 0.28 0.36 ring 0.1 outward 0.6 1.5 rise 2.6 4 gravity 8
    sway 0
    at 0 1.3 0 color #FFD21F #FFC21F

# The gym

effect FX_de_gym_benchpress_01 use sweat at 0 0.8 -0.4
effect FX_de_gym_benchpress_02 use effort at 0 1.3 -0.2 color #FF8A2A #FFB02A
effect FX_ma_gym_benchpress_01 use sweat at 0 0.8 -0.4
effect FX_ma_gym_benchpress_02 use effort at 0 1.3 -0.2

effect FX_st_gym_trampolin_01 use bounce color #8FE9FF #FFFFFF
effect FX_de_gym_trampolin_01 use bounce scale 1.15 color #FFC060 #FFFFFF
effect FX_ma_gym_trampolin_01 use bounce color #FF9CCB #FFFFFF
# On the hands.
effect FX_ma_gym_trampolin_L_02 use trick_trail scale 0.55 inherit 0 color #FF8FC4
effect FX_ma_gym_trampolin_R_02 use trick_trail scale 0.55 inherit 0 color #FFE680

# The first of each pair is on the head.
effect FX_st_gym_running_01 use sweat
effect FX_st_gym_running_02
  use footfall
  use speed_lines rate 9 life 0.3 size 0.04 0.06 at 0 1.1 0.4 ring 0.35 0.6 velocity 0 -4.5 0
effect FX_de_gym_running_01 use sweat burst 5 every 0.45
effect FX_de_gym_running_02 use FX_st_gym_running_02 scale 1.15
effect FX_ma_gym_running_01 use sweat burst 2
effect FX_ma_gym_running_02 use FX_st_gym_running_02 scale 0.9

effect FX_st_gym_legpress_01 use sweat at 0 1.1 -0.3
effect FX_st_gym_legpress_02 use effort at 0 0.9 0.6 box 0.6 0.1 0.3
effect FX_de_gym_legpress_01 use sweat at 0 1.1 -0.3 burst 5
effect FX_de_gym_legpress_02 use FX_st_gym_legpress_02 color #FF8A2A #FFB02A
effect FX_ma_gym_legpress_01 use sweat at 0 1.05 -0.3 burst 2
effect FX_ma_gym_legpress_02 use FX_st_gym_legpress_02 color #FF8FC4 #FFD83A

effect FX_st_gym_cycle_01
  use sweat at 0 1.55 0.25
  use trick_swirl face side at 0 0.34 0.52 size 0.75 spin 800 alpha 0 0.8 0
effect FX_de_gym_cycle_01 use FX_st_gym_cycle_01 scale 1.1
effect FX_ma_gym_cycle_01 use FX_st_gym_cycle_01 scale 0.92

# Rudoz

effect FX_st_home_tv_01 use screen_light
effect FX_st_home_tv_02
  use screen_light delay 0.5
  use laughter delay 4.2 at 0 1.6 0
effect FX_st_home_music_01
  use notes rate 1.7 at 0.75 1.6 0 box 0.3
  use notes rate 1.7 delay 0.3 at -0.75 1.6 0 box 0.3
# On the head.
effect FX_st_home_sleep_01 use snores delay 1.5
effect FX_st_home_rc_01 use cloud rate 10 size 0.2 0.32 at 0 0.06 -0.2 velocity 0 0.4 -0.5 scatter 0.15

effect drone_propellers
  use trick_swirl face ground every 0.1 for 5 local life 0.2 size 0.28 spin 1800 burst 4 at 0 0.08 0 turn 0 45 0 ring 0.24
    alpha 0 0.7 0
effect drone_dust
  use cloud burst 9 every 0.25 for 1 size 0.23 0.38 at 0 0.04 0 ring 0.2 outward 1.4 1.9 rise 0.1
effect FX_drone_at_home_01
  use drone_propellers
  use drone_dust

# Devito

effect simmer use steam rate 1.2 scale 0.8
# On the hand.
effect FX_de_kitchen_repair_01
  use sparks burst 8 rate 25 delay 0.15 every 0.48 for 2.7 at 0 -0.2 0.15 ball 0.05 outward 1.5 3 rise 0.6 front 0.2
    glow 0 shift #FFD83A #FF7A1E
  use twinkles burst 1 local delay 3.4 life 0.6 size 0.7 at 0 -0.3 0.3 front 0.3
effect FX_de_kitchen_cut_01
  use clods burst 2 every 0.21 for 3.2 size 0.09 0.14 at 0.05 0.92 0.6 rise 1.2 2 scatter 0.9 0 0.4 gravity 8
    color #FF8A2A #FFB04A
effect FX_de_kitchen_cut_02
  use clods shape leaf burst 1 every 0.42 for 3.2 size 0.16 0.22 at -0.3 0.92 0.6 rise 1.2 1.8 scatter 0.8 0 0.4 gravity 6
    color #6CD04A #A6E85A
effect FX_de_kitchen_soup_01
  use steam rate 1.6 scale 0.8 at 0.3 1.15 0.6
  use steam rate 1.6 scale 0.8 at -0.3 1.15 0.6
  use cloud burst 7 delay 3.4 at 0 2 0 ring 0.3 outward 1.8 rise 1
  use hearts delay 4.5 at 0 2.1 0
effect FX_de_kitchen_soup_02
  use sign shape bubble rate 7 life 0.5 0.9 size 0.1 0.18 at 0 1.08 0.56 box 0.28 0 0.28 rise 0.2 0.4 sway 0.01
    color #FFD9A0
# On the hand that holds the pan, where -y is forward and +z up.
effect FX_de_kitchen_cook_01
  use steam rate 1.5 scale 0.7 at 0 -0.38 0.1
  use cloud rate 22 life 0.22 0.32 size 0.13 0.2 grow 0.6 1 0.2 at 0 -0.38 -0.06 turn 90 0 0 ring 0.22 rise 0.6 1
    drag 0 front 0 shift #FFE14A #FF8A1E #FF3D2E
  use cloud burst 10 delay 3.1 life 0.25 0.4 size 0.22 0.34 grow 0.6 1 0.2 at 0 -0.38 0 ball 0.15 rise 1.2 2.8
    drag 0 shift #FFE14A #FF8A1E #FF3D2E
effect FX_de_kitchen_plating_01
  use twinkles delay 3.5 for 0.9 rate 9 size 0.23 0.41 at 0 1.05 0.55 box 0.6 0.2 0.4 rise 0.2
  use hearts delay 4.05 rate 0 burst 3 at -0.5 1.75 0.3 box 0.3
effect FX_de_kitchen_plating_02
  use clods shape leaf delay 2.2 for 1 rate 22 life 0.5 size 0.08 0.12 at -0.1 1.45 0.5 scatter 0.2 gravity 3
    color #6CD04A #3E9A3A
effect FX_de_home_tv_01 use screen_light delay 0.5 at 1.3 0.9 0.9 alpha 0 0.2 0
effect FX_de_home_tv_02 use laughter delay 3 at 0 1.85 -0.1
effect FX_de_home_tv_03 use sweat delay 3.1 every 0.4 at 0 1.25 0.05 outward 1.4 1.9
effect FX_de_home_sleep_01 use snores delay 0.4 at 0.6 1.15 0 scale 1.2
# On the hand.
effect FX_de_home_food_01
  use clods burst 4 delay 0.55 every 0.55 for 1.9 size 0.06 0.1 scatter 0.6 rise 0.6 gravity 6 color #FFD45A #DE9A4A
effect FX_de_home_food_02
  use steam rate 1.5 scale 0.6 at 0.15 0.75 0.75
  use hearts delay 2.6 rate 3 at 0 1.6 0 box 1 0.1 0.2
effect FX_de_home_ukulele_01
  use notes rate 1.5 at 0.7 1 0.3 box 0.2 color #FFB02A #FF6A4A
  use notes rate 1.5 delay 0.3 at -0.75 1.2 0.3 box 0.2 color #3CF0B4 #FFE680
# On the hand, where -y is forward and +z up.
effect FX_de_home_spray_01
  use drops burst 6 rate 26 delay 0.2 every 0.5 for 2.7 size 0.1 0.15 at 0 -0.2 0.08 velocity 0 -1.4 0 scatter 0.35 gravity 3
  use cloud shape smoke burst 3 delay 0.2 every 0.5 for 2.7 alpha 0.6 0.4 0 at 0 -0.25 0.08 velocity 0 -1.4 0 scatter 0.25
    color #DFF6FF

# Marie

effect photo_flash
  use flash size 2 life 0.25 color #FFFFFF
  use twinkles burst 1 life 0.35 size 1.1 front 0.45 color #FFFFFF
effect FX_ma_office_photographic_01
  use photo_flash delay 0.3 at 0 1.62 0.45
  use photo_flash delay 1.42 at -0.45 1.45 0.4
  use photo_flash delay 2.57 at 0 1.3 0.25
  use hearts delay 4.1 rate 5 at 0 1.9 0 box 0.9 0.1 0.9
effect FX_ma_office_scissoring_01
  use confetti rate 8 delay 0.3 for 3 life 0.7 1 size 0.1 0.17 at -0.8 0.8 0.7 rise 0.6 1.1 scatter 1 0 0.4
    color #FFC83D #FF6FB0 #FFFFFF
effect FX_ma_office_scissoring_02 use twinkles delay 4.2 rate 12 size 0.23 0.38 at -0.85 0.9 0.45 box 1.1 0.3 0.1
# On the hand.
effect FX_ma_office_iron_01
  use cloud burst 6 delay 0.7 every 2 for 2.2 size 0.2 0.34 alpha 0.8 0.6 0 ball 0.1 outward 0.6 rise 0.4 0.9 drag 1.5
  use steam rate 2 for 3.5 scale 0.6
effect FX_ma_home_catsleep_01 use snores at 0 0.3 0 scale 0.6
effect FX_ma_home_sleep_01
  use snores delay 1.6 color #B98CFF
  use twinkles delay 1.6 rate 2 size 0.2 0.32 ball 0.3 0.5 rise 0.2

# The car in the street

effect FX_st_street_car_starting_01
  use smoke burst 5 rate 9 for 2.5 size 0.4 0.7 at 0.4 0.3 -1.1 velocity 0 0 -1.8 drag 1.5
    color #C9CED8 #AEB4C2 #E6E9F0
effect FX_st_street_car_starting_02
  use dust rate 12 for 1.5 at 0.6 0.12 -0.7 velocity 0.6 0.8 -1.5 scatter 0.4
  use dust rate 12 for 1.5 at 0.6 0.12 -0.7 velocity 0.6 0.8 -1.5 scatter 0.4 mirror
