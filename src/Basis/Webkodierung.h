#pragma once
// Values of a project written into web pages: one encoder per context (text
// and attribute values, script strings, style sheets, URLs), so that no page
// name, text, colour, file name or link from a project file can end its
// context or turn into script in the viewer's browser. Ordinary values come
// out as they went in.
#include <wx/string.h>
#include <string>

// Text content and double-quoted attribute values: "&", "<", ">" and '"' as
// entities.
wxString html_Text(const wxString& text);
// The same appended to `aus` as UTF-8, as html_Text(text).utf8_string() gives
// it; false, with `aus` as it was, for a character that has no UTF-8 form.
bool haenge_html_Text_an(std::string& aus, const wxString& text);

// Inside a double-quoted script string: '"' and '\' with a backslash, line
// breaks as \n and \r, "<" as \x3C (so that neither "</script" nor "<!--"
// can appear). `im_Kommentar`: the script sits inside a comment, so the
// second of two hyphens is written as \x2D as well.
wxString Skript_Text(const wxString& text, bool im_Kommentar = true);

// A colour as the program writes it: "#RRGGBB", "rgb(r, g, b)" with each
// value 0 to 255, or "rgba(r, g, b, a)" with an alpha of 0 to 1. No other
// text is ever placed into a style sheet.
bool ist_Farbtext(const wxString& text);
// The colour text when it is one of those forms, otherwise `sonst`.
wxString CSS_Farbe(const wxString& text, const wxString& sonst);

// A font family name in a style sheet: letters, digits, blanks, "-", "_",
// "." and "," as they are, any other character as a CSS escape.
wxString CSS_Name(const wxString& name);

// A link target the viewer may follow: http, https or a relative address,
// judged as the browser reads the attribute (character references decoded,
// tabs and line breaks dropped, leading and trailing blanks and control
// characters ignored). False for any other scheme, for a text that still
// holds a reference that could hide a colon, and for control characters.
bool ist_erlaubtes_Linkziel(const wxString& url);

// A relative address of a file the export writes beside the page: the
// characters that would end or change the path ("%", "#", "?", "\", '"',
// control characters, blanks at either end) percent-encoded as UTF-8, and
// "./" in front when the text before its first colon could read as a scheme.
wxString relative_URL(const wxString& pfad);
