hv_familie(Quendel)
