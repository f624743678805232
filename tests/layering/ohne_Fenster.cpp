// Toolkit headers the model uses that stay clear of the windows: compiled
// alone under the ban of the model headers' check, they pass.
#include <wx/clntdata.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/xml/xml.h>
