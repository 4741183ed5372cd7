#pragma once
// Outside text (a web answer, a value from the save) made fit for one log line: printable
// ASCII kept, every other byte (line breaks, escapes, non-ASCII) as \xNN, cut after `limit`
// bytes with "..." appended.
#include <cstddef>
#include <string>
#include <string_view>

std::string clippedForLog(std::string_view text, std::size_t limit = 120);
