hv_familie(Oriel)
