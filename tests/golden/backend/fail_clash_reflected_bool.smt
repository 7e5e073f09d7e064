(benchmark clash3
:logic FiniteSetWithCard
:extrasorts ((ReflectedBool 0))
:extrafuns ((u ReflectedBool))
:formula (= u u)
)
