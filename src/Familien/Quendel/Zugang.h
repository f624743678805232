#pragma once
// Headers of the logger's online schema (this folder) are for the family's own code, for the
// families whose familie.cmake names it and for the tests; the build defines
// HV_FAMILIE_Quendel for those (cmake/modules/01_familien.cmake). Everything
// else reaches the family through its row in the family table.
#if !defined(HV_FAMILIE_Quendel)
#error "a header of the family Quendel is included outside the family and the families that use it"
#endif
