#pragma once
#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace engine {

/// Orders header names without regard to letter case, as HTTP compares them.
struct HeaderNameLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

/// Header name to value; a name that came several times holds its values joined by ", ".
using HttpHeaders = std::map<std::string, std::string, HeaderNameLess>;

}  // namespace engine
