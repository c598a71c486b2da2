        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
:        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
x        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
b        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
v        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
g        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
#        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
v        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
#        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
v        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
_        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
#        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
g        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
_        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
"        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
#        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
<        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
g        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
g        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
>        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
:        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
:        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
3        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
2        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
_        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
[        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
]        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
=        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
:        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
x        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
6        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
6        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
5        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
6        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
5        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
x        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
2        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
9        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
9        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
5        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
x        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
u        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
0        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
3        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
2        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
h        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
w        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
f        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
&        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
:        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
{        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
X        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
P        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
C        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
_        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
N        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
A        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
R        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
S        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
o        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
d        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
1        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
-        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
4        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
<        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
<        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
X        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
P        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
C        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
_        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
E        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
Q        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
(        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
l        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
F        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
r        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
T        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
,        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
.        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
t        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
i        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
k        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
)        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
;        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
}        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
/        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
         {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
n        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
m        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
s        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
p        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
a        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
c        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
e        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap

        {0xFFFFE000u, 0.01f},   // first call: fixed
        {0xFFFFE000u, 0.0f},    // same tick
        {0xFFFFE010u, 0.016f},
        {0xFFFFF398u, 5.0f},    // a pause is not capped
        {0xFFFFFFF0u, 3.16f},
        {0x00000010u, 0.032f},  // across the wrap
