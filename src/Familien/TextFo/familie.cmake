hv_familie(TextFo)
