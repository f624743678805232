hv_familie(Morsk)
