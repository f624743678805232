#pragma once
// Headers of the touch display (this folder) are for the family's own code, for the
// families whose familie.cmake names it and for the tests; the build defines
// HV_FAMILIE_Lirvo for those (cmake/modules/01_familien.cmake). Everything
// else reaches the family through its row in the family table.
#if !defined(HV_FAMILIE_Lirvo)
#error "a header of the family Lirvo is included outside the family and the families that use it"
#endif
