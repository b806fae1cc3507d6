# What drifts in the air of a course. The node is at the camera and never turns; courses run roughly along +z.

emitter drifting  rate 120 life 1.6 2.2 alpha 0 1 1 1 0 at 0 1 16 box 26 7 26 sway 0.8

effect weather_snow       use drifting rate 220 shape dot size 0.1 0.2 velocity 1 -2.2 0 color #FFFFFF
effect weather_leaves     use drifting shape leaf face tumble size 0.22 0.34 velocity 1 -1.4 0 spin 90 260 color #E8641F #F7B52A #D9401F
effect weather_petals     use drifting rate 160 shape leaf face tumble size 0.14 0.22 velocity 1.4 -1 0 spin 90 260 color #FFC4DA #FFF0F4
effect weather_embers     use drifting shape dot size 0.07 0.16 velocity 0.6 1.6 0 glow 0.7 color #FFB02A #FF6A1A
effect weather_fireflies  use drifting rate 70 box 26 3 26 shape glow size 0.25 0.45 scatter 0.6 glow 1 color #E8FF7A #A8FFD0
