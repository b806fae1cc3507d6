# Effects on a bike, whose origin is on the ground between its wheels. It rushes along +z, so whatever should stay in
# the picture for a moment is local or inherits some of its speed.

# Speed

emitter speed_lines  shape streak face motion rate 45 life 0.22 0.3 size 0.025 0.045 stretch 0.1 alpha 0 0.8 0.6 0 local
                     at 0 1 2.6 turn 90 0 0 ring 0.9 1.9 velocity 0 -22 0
emitter wheel_dust   shape puff per_metre 1.5 life 0.3 0.45 size 0.22 0.42 grow 0.3 0.9 1.1 1.2 alpha 0.6 0.4 0
                     angle -30 30
                     at 0 0.1 -0.75 velocity 0 0.9 0 scatter 1 0.5 0.8 inherit 0.78 front 0.15 color #F0DDBB #F8ECD4

# Every racer has one, and stops it in the air.
effect racer_dust use wheel_dust

effect FX_highspeed_ride_01 use speed_lines
effect FX_highspeed_ride_02 use speed_lines rate 22 ring 0.7 1.2

effect FX_booster01
  use speed_lines rate 40 color #BFF2FF #FFFFFF
  use shockwave face forward at 0 0.8 0 size 2.8 life 0.3 front 1.2 color #7FE4FF
  use flash burst 0 rate 25 life 0.1 size 1.1 1.4 alpha 0.5 at 0 0.5 -1.05 front 0 color #FF9A2A
  use cloud rate 90 life 0.16 0.26 size 0.36 0.5 grow 0.6 1 0.7 0.15 alpha 1 1 0.8 angle 0 360 at 0 0.5 -1 local
    velocity 0 0.5 -8 scatter 0.9 0.9 1 drag 0 front 0 glow 0.15 shift #FFD83A #FF8A1E #FF3D2E
  use cloud rate 60 life 0.1 0.16 size 0.22 0.3 grow 0.8 1 0.3 alpha 1 angle 0 360 at 0 0.5 -1 local
    velocity 0 0.5 -7 scatter 0.4 drag 0 front 0.1 glow 0.3 shift #FFFFFF #FFF08A
  use sparks rate 40 at 0 0.5 -1 velocity 0 1 -7 scatter 2.6 2 2 gravity 3 local
# At the handlebar: a streak from each grip.
effect FX_booster02
  use ribbon at 0.36 0 0 size 0.09 life 0.28 inherit 0.6 shift #FFFFFF #5FDCFF #3C8BFF
  use ribbon at -0.36 0 0 size 0.09 life 0.28 inherit 0.6 shift #FFFFFF #5FDCFF #3C8BFF

# Braking and drifting. In a left drift the tail slides out to the right, and throws the dirt that way.

emitter skid_mark  shape band face trail rate 60 life 0.5 size 0.16 alpha 0.4 0.35 0 at 0 0.04 -0.58 color #4A3220

effect FX_brake_highspeed02
  use skid_mark
  use dust per_metre 2.2 rate 6 at 0 0.12 -0.7 velocity 0 1.4 0 scatter 1.6 0.6 0.6 inherit 0.75 drag 1
  use clods per_metre 1.5 at 0 0.1 -0.6 velocity 0 2.6 0 scatter 1.6 1 1 inherit 0.85

effect FX_drift_L_lowspeed01
  use skid_mark
  use dust rate 24 size 0.3 0.5 at 0.15 0.1 -0.65 velocity 1.6 1.1 0 scatter 0.6 inherit 0.7 drag 1
effect FX_drift_L_lowspeed02
  use clods rate 22 at 0.1 0.1 -0.6 velocity 2.2 2.6 0 scatter 1 inherit 0.85
effect FX_drift_L_highspeed01
  use skid_mark size 0.22
  use dust rate 36 life 0.35 0.55 size 0.4 0.75 at 0.2 0.12 -0.65 velocity 3.6 1.7 0 scatter 1.6 1.2 1 inherit 0.85
    drag 0.8
effect FX_drift_L_highspeed02
  use clods rate 42 at 0.1 0.1 -0.6 velocity 3.6 3.6 0 scatter 1.5 inherit 0.88
  use sparks rate 55 life 0.18 0.32 at 0.05 0.06 -0.6 velocity 3.4 2.4 -4 scatter 1.8 1.5 1.5 local
effect FX_drift_R_lowspeed01 use FX_drift_L_lowspeed01 mirror
effect FX_drift_R_lowspeed02 use FX_drift_L_lowspeed02 mirror
effect FX_drift_R_highspeed01 use FX_drift_L_highspeed01 mirror
effect FX_drift_R_highspeed02 use FX_drift_L_highspeed02 mirror

# Jumps: the first of each pair is the dirt, the second the air.

effect FX_jump_flatland01
  use dust burst 10 at 0 0.1 -0.3 ring 0.3 outward 2.4 3.4 rise 0.3 0.9 inherit 0.9 drag 0.6 life 0.3 0.45
  use clods burst 8 at 0 0.1 -0.5 velocity 0 3 0 scatter 1.8 1 1.5 inherit 0.8
effect FX_jump_flatland02
  use hoop face ground at 0 0.12 0 life 0.3 alpha 0.9 0.7 0
  use rays burst 8 at 0 0.9 0 ring 0.65 outward 0 velocity 0 -6 -2 scatter 0 2 0 size 0.04 0.06 drag 2 front 0
effect FX_jump_normal01 use FX_jump_flatland01 scale 1.25
effect FX_jump_normal02 use FX_jump_flatland02 scale 1.25 color #BFF2FF
effect FX_jump_high01 use FX_jump_flatland01 scale 1.55
effect FX_jump_high02
  use FX_jump_flatland02 scale 1.5 color #CCFF00
  use twinkles rate 30 for 0.6 at 0 0.5 0 ball 0.4 0.9 inherit 0.85

effect FX_jump_end01
  use shockwave face ground at 0 0.1 0 size 3.6 life 0.35 glow 0 color #FFF6E0
  use dust burst 16 size 0.5 0.8 at 0 0.15 0 ring 0.45 outward 5 7 rise 0.4 1.6 drag 4 life 0.3 0.45 local
  use clods burst 14 at 0 0.1 0 ring 0.3 outward 1.5 3.5 rise 2.5 4.5 inherit 0.9

# Crashes

effect FX_cha_R_hit01
  use pop at 0.4 1 0 size 1.4 color #FF8A2A
  use pop at 0.4 1 0 size 0.9 front 0.55 color #FFF6B8
  use rays at 0.4 1 0 color #FFF6B8
  use stars burst 5 at 0.4 1 0 ball 0.2 outward 2.5 4 rise 1.5 drag 2.5 gravity 4 local
effect FX_cha_R_hit02
  use hoop at 0.4 0.8 0 size 2 life 0.28 front 0.4
  use pop at 0.4 0.8 0
  use pop at 0.4 0.8 0 size 0.65 front 0.55 color #FFFFFF
  use sparks burst 24 at 0.4 0.8 0 ball 0.1 outward 4 8 velocity 2 2 0 local
effect FX_cha_L_hit01 use FX_cha_R_hit01 mirror
effect FX_cha_L_hit02 use FX_cha_R_hit02 mirror

effect FX_wall_hit01
  use dust burst 10 size 0.6 0.9 at 0 0.6 0.9 ball 0.3 outward 2.5 4 inherit 0.4
  use pop at 0 0.8 0.9 size 2.1 color #FF8A2A
  use pop at 0 0.8 0.9 size 1.4 color #FFF6B8
  use clods burst 16 size 0.1 0.2 at 0 0.7 0.9 velocity 0 4 -1.5 scatter 3.5 2 1.5 inherit 0.4
  use stars burst 5 at 0 1 0.8 ball 0.3 outward 3 4.5 rise 2 drag 2.5 gravity 4 local
effect FX_wall_hit02
  use dust burst 8 size 0.6 0.9 at 0 0.4 0.9 ball 0.3 outward 2.5 4 inherit 0.4
  use hoop at 0 0.8 0.9 size 3 life 0.3
  use pop at 0 0.8 0.9 size 1.9
  use sparks burst 32 at 0 0.7 0.9 ball 0.1 outward 5 9 velocity 0 2.5 -1 local

# On the head.
effect FX_stun_star01
  use hoop face ground at 0 0.38 0 size 0.95 every 0.6 life 0.9 grow 1 alpha 0 0.6 0.6 0 color #FFF5B0
  use stars burst 4 every 4 life 4 size 0.26 grow 1 at 0 0.38 0 ring 0.4 orbit 330 local

effect FX_critical_001_bike_smoke
  use smoke rate 14 at 0 0.5 0 box 0.3 0.1 0.6 inherit 0.8
  use sparks burst 5 every 0.45 at 0 0.45 0 velocity 0 2.5 0 scatter 2 1 2 local

effect FX_cha_respawn01
  use flash at 0 0.9 0 size 3.2 life 0.45 front -0.6 color #8FE9FF
  use shockwave face ground at 0 0.08 0 size 3.6 life 0.6 color #5FDCFF
  use hoop face ground every 0.16 for 0.5 life 0.6 size 2 grow 1.1 1 0.6 at 0 0.1 0 velocity 0 3.4 0 color #BFF6FF
  use rays burst 0 rate 45 for 0.6 life 0.4 ring 0.6 0.9 outward 0 velocity 0 6 0 drag 1 size 0.04 0.07 front 0
    color #E4FCFF
  use twinkles rate 26 for 0.9 at 0 0.4 0 ring 0.5 1 rise 1 2.4 local color #FFFFFF #8FE9FF #CCFF00

# The start

effect count_beat
  use flash at 0 1.2 0 size 3.2 life 0.6 front 0
  use hoop at 0 1.2 0 size 3.4 life 0.5
emitter count_digit  burst 1 at 0 1.2 0 life 0.9 size 1.9 grow 0.3 1.15 1 1 1 1 1 0.8
                     alpha 1 1 1 1 1 0 front 0.4 local

effect FX_TrafficCount_03
  use count_beat color #FF5A4A
  use count_digit shape three color #FF5A4A
effect FX_TrafficCount_02
  use count_beat color #FF9A2A
  use count_digit shape two color #FF9A2A
effect FX_TrafficCount_01
  use count_beat color #FFD83A
  use count_digit shape one color #FFD83A
effect FX_TrafficCount_GO
  use count_beat color #CCFF00
  use rays burst 18 at 0 1.2 0 scale 1.5 front 0 color #F2FFB8
  use count_digit shape go size 2.6 color #CCFF00

# On the start gate: a fountain at either side of the trail.
effect start_fountain
  use flash at 6.2 0.4 0 size 2.4 life 0.4
  use sparks rate 110 for 1.6 life 0.6 1 size 0.05 0.08 stretch 0.02 at 6.2 0.2 0 velocity -1.2 11 0
    scatter 2 3 2
  use confetti burst 45 size 0.18 0.28 at 6.2 0.5 0 velocity -7 11 3 scatter 3.5 3 3.5
effect FX_start_spark01
  use start_fountain
  use start_fountain mirror

# Running on foot.
effect FX_move_at_home02
  use dust rate 7 size 0.25 0.4 at 0 0.08 -0.15 box 0.25 0 0 velocity 0 0.7 -0.5 scatter 0.3
