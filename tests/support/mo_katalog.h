#pragma once
#include <string>
#include <utility>
#include <vector>

namespace hvtest {
// The bytes of a gettext catalogue (.mo) holding the given UTF-8 pairs of source
// text and translation.
std::string make_mo(const std::vector<std::pair<std::string, std::string>>& pairs);
}
