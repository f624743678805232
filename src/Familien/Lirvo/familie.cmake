hv_familie(Lirvo)
