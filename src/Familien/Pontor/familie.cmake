hv_familie(Pontor)
