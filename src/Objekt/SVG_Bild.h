#pragma once
// SVG documents through librsvg. Documents are always given as bytes the
// program has read itself: the library never opens a file and, having no base
// location, never follows a reference outside the document.
#include <wx/image.h>
#include <cstddef>

// The document's intrinsic size in pixels (from width and height, else from
// the viewBox); false when the bytes are no SVG document or have no size.
bool svg_intrinsic_size(const unsigned char* bytes, size_t length, double& width, double& height);
// Renders the document stretched to exactly width x height on a transparent
// background into `image` (with alpha). A width or height of 0 or less takes
// the intrinsic one. False when the bytes are no usable SVG document.
bool svg_render(const unsigned char* bytes, size_t length, int width, int height, wxImage& image);
