// A header that reaches the toolkit's windows although it names none: the
// tree's item records draw in wx/window.h. Compiled alone under the ban of the
// model headers' check, it must fail with the ban's message.
#include <wx/treebase.h>
