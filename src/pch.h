// Precompiled header of the library: the toolkit headers nearly every unit uses.
#pragma once
#include <wx/wx.h>
#include <wx/string.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xml/xml.h>
#include <string>
#include <vector>
#include <memory>
#include <cstdint>
