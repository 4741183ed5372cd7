#pragma once
// Splits a UTF-8 text into its characters for the typing effects, so that no partial byte
// sequence is ever shown. A stray or cut-off byte counts as one character of its own.
#include <string>
#include <vector>

struct TextCharacters {
    static std::vector<std::string> Split(const std::string& text);
};
