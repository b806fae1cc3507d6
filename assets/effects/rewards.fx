# The opening of a reward box, on a stage where the screen is 5.4 metres high and the box stands at y = -1.05. The show
# tints them, so most are white.

effect box_land
  use cloud burst 14 at 0 -1.15 0 ring 1.3 outward 3 4.5 size 0.6 0.9 color #6F7FA6 #55638A
effect box_knock
  use sparks burst 16 at 0 0.1 -0.9 box 2.2 0.05 0.1 scatter 4 2 1 rise 2 4 shift #FFFFFF #FFFFFF
  use twinkles burst 6 ball 1.4 2 size 0.4 0.7 color #FFFFFF
effect box_charge
  use rays burst 0 rate 70 for 0.55 ball 3.4 4 outward -11 -9 drag 0 life 0.24 0.28 stretch 0.06 color #FFFFFF
effect box_burst
  use flash size 9 life 0.5 front 2 color #FFFFFF
  use shockwave size 13 life 0.55 color #FFFFFF
  use rays burst 28 outward 16 26 size 0.12 0.2 life 0.3 0.45 color #FFFFFF
  use stars burst 26 size 0.3 0.55 life 0.9 1.4 velocity 0 6 0 scatter 7 3 1 gravity 9 color #FFFFFF
  use twinkles delay 0.7 rate 9 at 0 -1.5 -0.6 box 1.3 0.2 0.3 rise 0.5 1 life 0.7 1.1 color #FFFFFF

effect card_gear
  use hoop size 3.6 color #FFFFFF
  use twinkles burst 12 turn 90 0 0 ring 0.8 outward 2.5 4 drag 3 size 0.3 0.5 color #FFFFFF
effect card_rare
  use card_gear scale 1.3
  use rays burst 18 ball 0.9 outward 9 14 color #FFFFFF
  use stars burst 14 ball 0.7 outward 3 6 gravity 4 life 0.7 1.1 color #FFFFFF
  use twinkles delay 0.4 rate 4 box 1.2 1.8 0.1 color #FFFFFF

# Around the rider of the trick tree's preview.
effect trick_learnt
  use hoop size 3.4 color #CCFF00
  use stars burst 18 ball 0.5 outward 2.5 4 drag 2 life 0.7 1 local
