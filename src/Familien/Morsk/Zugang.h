#pragma once
// Headers of the controller display (this folder) are for the family's own code, for the
// families whose familie.cmake names it and for the tests; the build defines
// HV_FAMILIE_Morsk for those (cmake/modules/01_familien.cmake). Everything
// else reaches the family through its row in the family table.
#if !defined(HV_FAMILIE_Morsk)
#error "a header of the family Morsk is included outside the family and the families that use it"
#endif
